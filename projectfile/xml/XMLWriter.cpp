#include "projectfile/xml/XMLWriter.h"

#include "core/StringTable.h"
#include "platform/GuidGenerator.h"
#include "platform/ProgressReporter.h"
#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/CopyBytes.h"
#include "projectfile/xml/FileException.h"
#include "projectfile/xml/FileText.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/WrittenTag.h"
#include "projectfile/xml/XMLFormatList.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace FileText;

constexpr unsigned int kDamaged = 41448u;
constexpr unsigned int kInvalidName = 41447u;
constexpr unsigned int kReadOnly = 32888u;

// The text being written, into a string or to a file. Room is made ahead
// and filled through a cursor, so that a piece is copied without a check of
// its own. A string grows by doubling and is cut to what was written at the
// end; a file's text goes out each time a chunk is full: the whole text of a
// large plan, held at once, was megabytes of fresh memory, zeroed and copied
// at every doubling, for bytes that are written once.
class Output {
public:
    explicit Output(std::string& text)
        : m_text(&text)
        , m_data(text.data())
        , m_capacity(text.size())
        , m_used(text.size())
    {
    }
    explicit Output(int fd)
        : m_fd(fd)
    {
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output()
    {
        if (m_text)
            m_text->resize(m_used);
    }

    // A cursor with room for `bytes`; Commit moves the text's end to it.
    char* Room(std::size_t bytes)
    {
        if (m_capacity - m_used < bytes) [[unlikely]]
            Grow(bytes);
        return m_data + m_used;
    }
    void Commit(char* end) { m_used = static_cast<std::size_t>(end - m_data); }

    // Writes what the file has not had yet; returns the errno of the first
    // write that failed (nothing is written after it), 0 for none.
    int Finish()
    {
        Flush();
        return m_error;
    }

private:
    static constexpr std::size_t kChunk = std::size_t(64) << 10;

    [[gnu::noinline]] void Grow(std::size_t bytes)
    {
        if (m_text) {
            m_text->resize(std::max(2 * m_text->size(), m_used + bytes + 4096));
            m_data = m_text->data();
            m_capacity = m_text->size();
            return;
        }
        Flush();
        if (m_capacity < bytes) {
            m_chunk = std::make_unique_for_overwrite<char[]>(std::max(bytes, kChunk));
            m_data = m_chunk.get();
            m_capacity = std::max(bytes, kChunk);
        }
    }
    void Flush()
    {
        std::size_t done = 0;
        while (m_error == 0 && done < m_used) {
            const ssize_t wrote = ::write(m_fd, m_data + done, m_used - done);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0)
                m_error = errno;
            else
                done += static_cast<std::size_t>(wrote);
        }
        m_used = 0;
    }

    std::string* m_text = nullptr;
    int m_fd = -1;
    std::unique_ptr<char[]> m_chunk;
    char* m_data = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
    int m_error = 0;
};

void AppendForFile(Output& out, std::string_view text)
{
    out.Commit(PutForFile(out.Room(kMaxEscape * text.size()), text));
}

// A name is written as it is; one the reader would refuse or read differently
// must not reach the file. The reader refuses such a name with the same
// message, so a tree read from a file is always written back. Names are
// checked when they are given; here only that finding is looked at.
void CheckAttributeNames(const CTagList& node)
{
    if (node.HasStrictAttributeNames())
        return;
    POSITION position = node.GetFirstAttributePosition();
    while (position) {
        if (!CAttrString::IsStrictName(node.GetNextAttributeEntry(position).first))
            ThrowTextException(kInvalidName);
    }
}

using AttributeTable = std::vector<std::pair<std::string_view, std::string_view>>;

// `table` is room for the node's attributes, kept from one node to the next.
void AppendAttributes(Output& out, const CTagList& node, AttributeTable& table)
{
    const int count = node.GetAttributeCount();
    if (count == 0)
        return;
    CheckAttributeNames(node);
    if (table.size() < static_cast<std::size_t>(count))
        table.resize(static_cast<std::size_t>(count));
    node.GetAttributeEntries(table.data(), count);
    // Room for all of them at once: a node's attributes are a few dozen
    // bytes.
    std::size_t room = 0;
    for (int i = 0; i < count; ++i)
        room += AttributeRoom(table[static_cast<std::size_t>(i)].first, table[static_cast<std::size_t>(i)].second);
    char* at = out.Room(room);
    for (int i = 0; i < count; ++i)
        at = PutAttribute(at, table[static_cast<std::size_t>(i)].first, table[static_cast<std::size_t>(i)].second);
    out.Commit(at);
}

// An element written before (see CWrittenTag): written for the level it
// lands at, its text goes as it is; for another, each line below its first
// loses the blanks of the level it was written for and takes those of its
// own, as the writer would have indented it as a tree.
void PutWritten(Output& out, std::string_view text, int level, int depth, bool first)
{
    if (level == depth) {
        char* at = out.Room(text.size() + static_cast<std::size_t>(2 * depth) + 1 + kIndentSlack);
        if (!first)
            at = PutIndent(at, depth);
        std::memcpy(at, text.data(), text.size());
        out.Commit(at + text.size());
        return;
    }
    const auto indent = static_cast<std::size_t>(2 * depth);
    const auto written = static_cast<std::size_t>(2 * level);
    const char* from = text.data();
    const char* const end = from + text.size();
    bool firstLine = true;
    while (from < end) {
        const void* found = std::memchr(from, '\n', static_cast<std::size_t>(end - from));
        const char* const lineEnd = found ? static_cast<const char*>(found) : end;
        const auto size = static_cast<std::size_t>(lineEnd - from);
        char* at = out.Room(size + indent + 1 + kIndentSlack);
        if (!firstLine || !first)
            at = PutIndent(at, depth);
        // Every line below the first starts with at least the blanks of
        // the level it was written for.
        const std::size_t skip = firstLine ? 0 : std::min(written, size);
        std::memcpy(at, from + skip, size - skip);
        out.Commit(at + size - skip);
        firstLine = false;
        // Past the line feed, which the indent has put again.
        from = lineEnd + 1;
    }
}

// The nodes of the list at all levels, an element written before counted
// as the nodes it stands for.
int CountNodes(const CXMLFormatList& top)
{
    int count = 0;
    std::vector<const CXMLFormatList*> pending { &top };
    while (!pending.empty()) {
        const CXMLFormatList* list = pending.back();
        pending.pop_back();
        POSITION position = list->GetHeadPosition();
        while (position) {
            const CTagList* node = list->GetNext(position);
            if (node->IsWritten()) {
                count += static_cast<const CWrittenTag*>(node)->NodeCount();
                continue;
            }
            ++count;
            if (const CXMLFormatList* children = node->GetChildList())
                pending.push_back(children);
        }
    }
    return count;
}

void FormatList(Output& out, const CXMLFormatList& top, CProgressPlatform* progress)
{
    // An explicit stack of open lists, so that depth costs no call stack.
    struct Frame {
        const CXMLFormatList* list;
        POSITION position;
        int depth;
        const CTagList* owner;
    };
    std::vector<Frame> frames { { &top, top.GetHeadPosition(), 0, nullptr } };
    AttributeTable table;
    bool first = true;
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (!frame.position) {
            if (frame.owner) {
                const std::string_view name = frame.owner->Name().str();
                char* at = out.Room(name.size() + static_cast<std::size_t>(2 * frame.depth) + 4 + kIndentSlack);
                at = PutIndent(at, frame.depth - 1);
                *at++ = '<';
                *at++ = '/';
                at = Put(at, name);
                *at++ = '>';
                out.Commit(at);
            }
            frames.pop_back();
            continue;
        }
        const CTagList* node = frame.list->GetNext(frame.position);
        const int depth = frame.depth;
        if (node->IsWritten()) {
            const auto* written = static_cast<const CWrittenTag*>(node);
            if (written->Refused())
                ThrowTextException(kInvalidName);
            if (progress) {
                for (int i = 0; i < written->NodeCount(); ++i)
                    progress->StepIt();
            }
            PutWritten(out, written->Text(), written->Level(), depth, first);
            first = false;
            continue;
        }
        if (!node->HasStrictName())
            ThrowTextException(kInvalidName);
        const std::string_view name = node->Name().str();
        const CXMLFormatList* children = node->GetChildList();
        if (progress)
            progress->StepIt();
        const bool declaration = node->IsDeclaration();
        const CAttrString& value = node->Value();
        const bool empty = !children && node->GetAttributeCount() > 0 && !WritesSomething(value.str());

        char* at = out.Room(name.size() + static_cast<std::size_t>(2 * depth) + 4 + kIndentSlack);
        if (!first)
            at = PutIndent(at, depth);
        first = false;
        *at++ = '<';
        if (empty && declaration)
            *at++ = '?';
        out.Commit(Put(at, name));
        AppendAttributes(out, *node, table);
        if (empty) {
            at = out.Room(2);
            *at++ = declaration ? '?' : '/';
            *at++ = '>';
            out.Commit(at);
            continue;
        }
        at = out.Room(1);
        *at++ = '>';
        out.Commit(at);
        AppendForFile(out, value.str());
        if (children) {
            frames.push_back({ children, children->GetHeadPosition(), depth + 1, node });
            continue;
        }
        at = out.Room(name.size() + 3);
        *at++ = '<';
        *at++ = '/';
        at = Put(at, name);
        *at++ = '>';
        out.Commit(at);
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
    std::string text;
    {
        Output out(text);
        FormatList(out, list, nullptr);
    }
    return text;
}

int CXMLWriter::WriteDocument(CXMLFormatList& list, bool withHeader)
{
    if (m_fd < 0)
        CreateTemporary();

    CProgressPlatform* progress = ProgressPlatformSlot::Get();
    if (progress) {
        progress->SetRange(0, CountNodes(list));
        progress->SetStep(1);
        progress->SetText("Saving project");
    }

    Output out(m_fd);
    try {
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
        if (const int error = out.Finish())
            throw CFileException(m_path, error);
        if (::fsync(m_fd) != 0)
            throw CFileException(m_path, errno);
    } catch (...) {
        // The chunks written so far go, refused or failed, so that the file
        // is as it was made when the next write to it starts.
        if (::ftruncate(m_fd, 0) == 0)
            ::lseek(m_fd, 0, SEEK_SET);
        throw;
    }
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
