#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The File menu's most recently used projects, newest first, at most the
// given number (four for the program). Kept in the profile section
// "Recent File List" as "File1", "File2", ...
class CRecentFileList {
public:
    explicit CRecentFileList(int size);

    int Size() const { return m_size; }
    int Count() const { return static_cast<int>(m_files.size()); }
    // Empty past the end.
    QString At(int index) const;
    const QStringList& Files() const { return m_files; }

    // Puts the path first, dropping an older entry of the same file and the
    // oldest entry past the size. An empty path is ignored.
    void Add(const QString& path);
    void Remove(int index);

    void ReadList(QSettings& profile);
    void WriteList(QSettings& profile) const;

private:
    int m_size;
    QStringList m_files;
};
