#pragma once

#include <string>

// The user's own files (settings, customers, tile patterns) are read at start and
// written back whole at exit. One that fails to read must not be replaced
// unseen by the little that was read of it: the failure is logged, and the
// first save over it in this run keeps a copy beside it as
// "<file>.damaged".

// Logs the failure to read the file at path and remembers the file.
void NoteDamagedFile(const std::string& path, const std::string& reason);
// Copies the file at path to "<path>.damaged" when it was noted as damaged,
// then forgets it; nothing otherwise. Never throws.
void SetAsideDamagedFile(const std::string& path);
