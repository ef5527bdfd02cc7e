#pragma once

#include <cstdint>
#include <span>

// One resource built into the program: the bytes of a file of the build's
// resource list under a numeric name and a type name ("Picture" 365 is the
// reports' own logo). See docs/resources.md.
struct TslResource {
    int name = 0;
    const char* type = "";
    // Null when the file was empty.
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
};

// The resources that LoadResourceBlock finds. The program installs the table
// its build generated (InstallBuiltInResources) at start-up; tests install
// their own. The table is not copied: it must outlive its installation. An
// empty span (the default) means no resources.
void InstallResourceTable(std::span<const TslResource> table);
std::span<const TslResource> GetResourceTable();

// Installs the program's own table; made by the build from app/resources.
void InstallBuiltInResources();
