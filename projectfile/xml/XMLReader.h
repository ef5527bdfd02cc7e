#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CTagList;
class CXMLFormatList;

// Reads one whole XML file into a tag tree. Constructing the reader does all
// the work: the top-level nodes are appended to the caller's list, which keeps
// them (also those appended before a failure; the caller frees the list).
// Every failure throws CTextException: 41448 for a file that cannot be read or
// is not in the accepted dialect, 41447 for an invalid element or attribute
// name.
//
// The dialect is the writer's plus a little more: a declaration, comments and
// processing instructions only before the first element and after the last;
// one text per element, before its first child; values in double quotes; the
// escapes of CAttrString only. A file that is not valid UTF-8 is taken as
// Windows-1252, the code page of the Windows program's files.
//
// While it reads, the reader drives the installed progress pane: the range is
// the text's size, the position the offset reached after each tag.
//
// Files are untrusted: larger than kMaxFileSize, or with elements nested deeper
// than kMaxDepth, they are refused with 41448, and nothing recurses per level.
class CXMLReader {
public:
    static constexpr std::size_t kMaxFileSize = std::size_t(256) << 20;
    static constexpr int kMaxDepth = 256;

    CXMLReader(const std::string& path, CXMLFormatList& list);
    CXMLReader(const CXMLReader&) = delete;
    CXMLReader& operator=(const CXMLReader&) = delete;

    // The same parse over a text in memory (for callers that already hold one).
    static void ReadText(std::string text, CXMLFormatList& list);
    // The same read of a file whose values are taken byte for byte, without
    // the code page's conversion of a file that is not UTF-8: for a caller
    // that judges each value by itself.
    static void ReadFileAsIs(const std::string& path, CXMLFormatList& list);

private:
    enum class TagKind { Nothing, Start, Empty, End, Declined };

    explicit CXMLReader(std::string text);
    void Load(const std::string& path);
    void Parse(CXMLFormatList& list);
    void ParseTags(CXMLFormatList& list);
    // The common tag in one pass: a plain start, empty or matching end tag
    // at the position, with plain names, blanks between attributes, values
    // in double quotes and a text up to the next "<". Declined, with nothing
    // made or moved, for any other form, which ReadTag then reads.
    inline TagKind ReadPlainTag(std::size_t& position, const CTagList* open, std::unique_ptr<CTagList>& node);
    // The tag at the position; `node` is made for every tag but the end tag
    // of the open element.
    TagKind ReadTag(std::size_t& position, const CTagList* open, std::unique_ptr<CTagList>& node);
    // Makes the node of a start or empty tag; false for a comment or a
    // processing instruction, which make none.
    bool ReadTagBody(std::size_t lt, std::size_t gt, std::unique_ptr<CTagList>& node);
    void ReadAttributes(std::size_t from, std::size_t gt, CTagList& node);
    // Appends the node to the parent's children, inline once the parent has
    // a child list.
    static inline void AdoptChild(CTagList& parent, CTagList* node);
    std::size_t SkipBlanks(std::size_t from, std::size_t end) const;
    std::string_view View(std::size_t from, std::size_t end) const;
    // The bytes from `from` to `end` without blanks at either end.
    std::string_view Trimmed(std::size_t from, std::size_t end) const;

    // The text being read, with a byte 0 behind its last byte: a file's
    // bytes as read (m_file), or a text given or converted (m_owned).
    std::string_view m_text;
    std::unique_ptr<char[]> m_file;
    std::string m_owned;
    bool m_asIs = false;
    // The decoded values of the tag being read.
    std::string m_decoded;
    // The attribute names that plain tags of a name had before, by their
    // place in the tag, each with its bucket in the attribute map: a file's
    // tags of one name mostly list the same names in the same order, which a
    // tag then finds in place instead of scanning and hashing them a byte at
    // a time. Tag names share the slots by their length and end bytes,
    // unchecked: a slot's names are names all the same, only less often the
    // ones found. Names shorter than kShortestKnown are scanned as fast as
    // they are compared, and not kept.
    struct KnownName {
        const char* bytes = nullptr;
        std::size_t length = 0;
        std::uint32_t bucket = 0;
    };
    static constexpr int kKnownNames = 24;
    static constexpr std::size_t kKnownTags = 32;
    static constexpr std::size_t kShortestKnown = 4;
    std::vector<std::array<KnownName, kKnownNames>> m_knownNames;
};
