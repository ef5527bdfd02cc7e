#include "projectfile/xml/XMLWriter.h"

#include "core/StringTable.h"
#include "platform/GuidGenerator.h"
#include "platform/ProgressReporter.h"
#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/FileException.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned int kDamaged = 41448u;
constexpr unsigned int kInvalidName = 41447u;
constexpr unsigned int kReadOnly = 32888u;

// How a byte goes to a file: as it is, left out (a byte 0, which is no
// character of a text; the reader leaves it out too), or as one of the seven
// escapes of CAttrString::Escape.
enum : unsigned char { kPlain = 0, kDropped = 1 };
struct ByteRule {
    unsigned char kind[256] {};
    const char* escape[256] {};
    constexpr ByteRule()
    {
        kind[0] = kDropped;
        const char* const sequences[][2]
            = { { "'", "&apos;" }, { "\"", "&quot;" }, { "<", "&lt;" }, { "&", "&amp;" }, { ">", "&gt;" },
                  { "\r", "&#xD;" }, { "\n", "&#xA;" } };
        for (const auto& pair : sequences) {
            const auto byte = static_cast<unsigned char>(pair[0][0]);
            kind[byte] = 2;
            escape[byte] = pair[1];
        }
    }
};
constexpr ByteRule kByteRule;

void AppendEscapedByte(std::string& out, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (kByteRule.kind[byte] == kPlain)
        out += c;
    else if (kByteRule.kind[byte] != kDropped)
        out += kByteRule.escape[byte];
}

// A blank at either end of a value is written as a character reference,
// since the reader trims plain ones away.
void AppendEnd(std::string& out, char c)
{
    if (c == ' ')
        out += "&#x20;";
    else if (c == '\t')
        out += "&#x9;";
    else
        AppendEscapedByte(out, c);
}

// Appends the escaped text of a value or attribute, runs of plain bytes at
// once; false when nothing was written (an empty text or bytes 0 only).
bool AppendForFile(std::string& out, std::string_view text)
{
    const std::size_t size = text.size();
    std::size_t first = 0;
    while (first < size && text[first] == '\0')
        ++first;
    if (first == size)
        return false;
    std::size_t last = size - 1;
    while (text[last] == '\0')
        --last;
    AppendEnd(out, text[first]);
    if (first == last)
        return true;
    std::size_t i = first + 1;
    while (i < last) {
        std::size_t run = i;
        while (run < last && kByteRule.kind[static_cast<unsigned char>(text[run])] == kPlain)
            ++run;
        out.append(text, i, run - i);
        if (run < last)
            AppendEscapedByte(out, text[run++]);
        i = run;
    }
    AppendEnd(out, text[last]);
    return true;
}

// A name is written as it is; one the reader would refuse or read differently
// must not reach the file. The reader refuses such a name with the same
// message, so a tree read from a file is always written back.
std::string_view CheckedName(std::string_view name)
{
    if (!CAttrString::IsStrictName(name))
        ThrowTextException(kInvalidName);
    return name;
}

std::string_view CheckedName(const CAttrString& name)
{
    return CheckedName(std::string_view(name.str()));
}

void AppendAttributes(std::string& out, const CTagList& node)
{
    POSITION position = node.GetFirstAttributePosition();
    while (position) {
        const auto& [name, value] = node.GetNextAttributeEntry(position);
        out += ' ';
        out += CheckedName(name);
        out += "=\"";
        AppendForFile(out, value);
        out += '"';
    }
}

// Whether the value writes anything at all.
bool WritesSomething(const CAttrString& value)
{
    return value.str().find_first_not_of('\0') != std::string::npos;
}

void FormatList(std::string& out, const CXMLFormatList& top, CProgressPlatform* progress)
{
    // An explicit stack of open lists, so that depth costs no call stack.
    struct Frame {
        const CXMLFormatList* list;
        POSITION position;
        int depth;
        const CTagList* owner;
    };
    std::vector<Frame> frames { { &top, top.GetHeadPosition(), 0, nullptr } };
    bool first = true;
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (!frame.position) {
            if (frame.owner) {
                out += '\n';
                out.append(static_cast<std::size_t>(2 * (frame.depth - 1)), ' ');
                out += "</";
                out += frame.owner->Name().str();
                out += '>';
            }
            frames.pop_back();
            continue;
        }
        const CTagList* node = frame.list->GetNext(frame.position);
        const int depth = frame.depth;
        if (!first) {
            out += '\n';
            out.append(static_cast<std::size_t>(2 * depth), ' ');
        }
        first = false;

        const std::string_view name = CheckedName(node->Name());
        const CXMLFormatList* children = node->GetChildList();
        if (progress)
            progress->StepIt();
        if (!children && node->GetAttributeCount() > 0 && !WritesSomething(node->Value())) {
            out += node->IsDeclaration() ? "<?" : "<";
            out += name;
            AppendAttributes(out, *node);
            out += node->IsDeclaration() ? "?>" : "/>";
            continue;
        }
        out += '<';
        out += name;
        AppendAttributes(out, *node);
        out += '>';
        AppendForFile(out, node->Value().str());
        if (children) {
            frames.push_back({ children, children->GetHeadPosition(), depth + 1, node });
            continue;
        }
        out += "</";
        out += name;
        out += '>';
    }
}

// The last path component without its last four characters (the extension).
std::string DocumentName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

// Lends the caller's list to the header's root for one write and always takes
// it back, so that the caller's tree is never freed with the header.
class LentChildList {
public:
    LentChildList(CTagList& owner, CXMLFormatList& list)
        : m_owner(owner)
    {
        m_owner.SetChildList(&list);
    }
    ~LentChildList() { m_owner.SetChildList(nullptr); }
    LentChildList(const LentChildList&) = delete;
    LentChildList& operator=(const LentChildList&) = delete;

private:
    CTagList& m_owner;
};

// Makes the rename itself durable; a folder that cannot be synced (some file
// systems refuse) leaves the file written all the same.
void SyncFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

CXMLWriter::CXMLWriter(const std::string& path)
    : m_path(path)
    , m_documentName(DocumentName(path))
{
    // Through a symbolic link the file it points to is replaced, not the link.
    struct stat link { };
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            m_path = resolved;
            std::free(resolved);
        }
    }
    struct stat info { };
    if (::stat(m_path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            throw CFileException(m_path, EISDIR);
        if (!S_ISREG(info.st_mode))
            ThrowTextException(kDamaged);
        // Read-only here means no write permission for the owner, which holds
        // for every user; a file the current user may not write is refused the
        // same way, since renaming over it would bypass that protection.
        if ((info.st_mode & S_IWUSR) == 0 || ::access(m_path.c_str(), W_OK) != 0)
            ThrowTextException(kReadOnly);
        m_mode = info.st_mode & 07777;
        m_keepMode = true;
    } else if (errno != ENOENT) {
        throw CFileException(m_path, errno);
    }
    const std::size_t slash = m_path.rfind('/');
    m_folder = slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1);
    m_fileName = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    RemoveStaleTemporaries();
    CreateTemporary();
}

CXMLWriter::~CXMLWriter()
{
    DiscardTemporary();
}

std::string CXMLWriter::TemporaryName(unsigned int suffix) const
{
    char text[16];
    std::snprintf(text, sizeof(text), ".%08X", suffix);
    return m_folder + "." + m_fileName + text + ".tmp";
}

bool CXMLWriter::IsTemporaryName(const std::string& name) const
{
    // "." + target + "." + eight upper-case hexadecimal digits + ".tmp"
    const std::string prefix = "." + m_fileName + ".";
    if (name.size() != prefix.size() + 8 + 4 || name.compare(0, prefix.size(), prefix) != 0
        || name.compare(name.size() - 4, 4, ".tmp") != 0)
        return false;
    for (std::size_t i = prefix.size(); i < prefix.size() + 8; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

void CXMLWriter::RemoveStaleTemporaries() const
{
    // Left by a save of this target that was killed before it could clean up.
    DIR* folder = ::opendir(m_folder.empty() ? "." : m_folder.c_str());
    if (!folder)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder)) {
        if (IsTemporaryName(entry->d_name))
            stale.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    for (const std::string& name : stale) {
        const std::string path = m_folder + name;
        struct stat info { };
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.c_str());
    }
}

void CXMLWriter::SetOwnerOnly()
{
    m_mode = 0600;
    m_keepMode = true;
    if (m_fd >= 0)
        ::fchmod(m_fd, m_mode);
}

void CXMLWriter::CreateTemporary()
{
    // An unnamed file in the target's folder: a save killed before it is
    // linked into place leaves nothing behind.
    const int anonymous
        = ::open(m_folder.empty() ? "." : m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, m_mode);
    if (anonymous >= 0) {
        if (m_keepMode)
            ::fchmod(anonymous, m_mode);
        m_fd = anonymous;
        return;
    }
    // File systems without unnamed files get a named one.
    std::random_device source;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        const std::string candidate = TemporaryName(static_cast<unsigned>(source()));
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, m_mode);
        if (fd >= 0) {
            if (m_keepMode)
                ::fchmod(fd, m_mode);
            m_fd = fd;
            m_temporaryPath = candidate;
            return;
        }
        error = errno;
    }
    throw CFileException(m_path, error);
}

void CXMLWriter::LinkTemporary()
{
    if (!m_temporaryPath.empty())
        return;
    // The unnamed file gets a temporary name first, since linking cannot
    // replace the target; the rename then does so in one step.
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    std::random_device source;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = TemporaryName(static_cast<unsigned>(source()));
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0
            || ::linkat(m_fd, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH) == 0) {
            m_temporaryPath = candidate;
            return;
        }
        if (errno != EEXIST)
            throw CFileException(m_path, errno);
    }
    throw CFileException(m_path, EEXIST);
}

void CXMLWriter::DiscardTemporary()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporaryPath.empty()) {
        ::unlink(m_temporaryPath.c_str());
        m_temporaryPath.clear();
    }
}

std::string CXMLWriter::Format(const CXMLFormatList& list)
{
    std::string out;
    FormatList(out, list, nullptr);
    return out;
}

int CXMLWriter::WriteDocument(CXMLFormatList& list, bool withHeader)
{
    if (m_fd < 0)
        CreateTemporary();

    CProgressPlatform* progress = ProgressPlatformSlot::Get();
    if (progress) {
        progress->SetRange(0, list.CountAll());
        progress->SetStep(1);
        progress->SetText("Saving project");
    }

    std::string out;
    if (withHeader) {
        CXMLFormatList header;
        auto* declaration = new CTagList(CAttrString("xml"));
        declaration->MarkAsDeclaration();
        declaration->SetAttribute("version", "1.0");
        header.AddTail(declaration);
        auto* project = new CTagList(CAttrString("project"));
        header.AddTail(project);
        project->SetAttribute("id", m_documentId.empty() ? GetGuidGenerator()->GetGuidText() : m_documentId);
        project->SetAttribute("name", m_documentName);
        project->SetAttribute("application", "TSL");
        project->SetAttribute("ver", GetTslString(41596u));
        project->SetAttribute("xmlspecversion", GetTslString(41597u));
        LentChildList lent(*project, list);
        FormatList(out, header, progress);
    } else {
        FormatList(out, list, progress);
    }

    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t wrote = ::write(m_fd, out.data() + done, out.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            throw CFileException(m_path, errno);
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(m_fd) != 0)
        throw CFileException(m_path, errno);
    LinkTemporary();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        throw CFileException(m_path, errno);
    if (::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0)
        throw CFileException(m_path, errno);
    m_temporaryPath.clear();
    SyncFolder(m_path);
    if (progress)
        progress->End();
    return 1;
}
