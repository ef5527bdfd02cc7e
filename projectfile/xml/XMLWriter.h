#pragma once

#include <string>

class CXMLFormatList;

// Writes a tag tree to a file as indented XML: two spaces per level, lines
// ending in a line feed, no final line feed, texts in UTF-8. What it writes the
// reader reads back unchanged, every text included.
//
// The file is written as an unnamed file in the target's folder (or, where the
// file system has none, under a temporary name beside the target) and renamed
// over the target only once every byte is on disk, so a failure leaves the
// previous file as it was and a killed save leaves nothing behind. Temporary
// files of the same target that a killed save left are removed by the next
// one. The caller keeps its tree.
class CXMLWriter {
public:
    // Prepares the write. Throws CTextException 32888 when a file exists at the
    // path and is read-only, 41448 when it is no regular file, CFileException
    // with the system's reason when the folder cannot be written (no
    // permission, no such folder, a read-only file system).
    explicit CXMLWriter(const std::string& path);
    CXMLWriter(const CXMLWriter&) = delete;
    CXMLWriter& operator=(const CXMLWriter&) = delete;
    // Removes the temporary file of a write that did not finish.
    ~CXMLWriter();

    // Writes the nodes of the list and returns 1. With the header, the list is
    // wrapped in the document header: the declaration "xml" (version 1.0) and a
    // root "project" with a new "id", the file's "name" without its extension,
    // "application", "ver" and "xmlspecversion". Throws CTextException 41447 for
    // a node or attribute whose name the reader would refuse, CFileException when
    // the system fails to write. The installed progress pane gets the range of
    // the list's nodes (all levels) and one step per node written.
    int WriteDocument(CXMLFormatList& list, bool withHeader);

    // The text WriteDocument writes for the list, without the header.
    static std::string Format(const CXMLFormatList& list);

    // The "id" of the document header; without one (or with an empty one)
    // every write makes a new id.
    void SetDocumentId(const std::string& id) { m_documentId = id; }

    // The new file may be read and written by its owner only, whatever the
    // file it replaces allowed: for files that hold personal data.
    void SetOwnerOnly();

private:
    void CreateTemporary();
    void LinkTemporary();
    void DiscardTemporary();
    void RemoveStaleTemporaries() const;
    std::string TemporaryName(unsigned int suffix) const;
    bool IsTemporaryName(const std::string& name) const;

    std::string m_path;
    // The header's "name": from the path as given, also when it is a link.
    std::string m_documentName;
    // The target's folder (with its final "/", empty for the current one) and
    // its file name.
    std::string m_folder;
    std::string m_fileName;
    std::string m_temporaryPath;
    std::string m_documentId;
    int m_fd = -1;
    unsigned int m_mode = 0666;
    bool m_keepMode = false;
};
