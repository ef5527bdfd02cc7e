#include "projectfile/xml/XMLReader.h"

#include "platform/ProgressReporter.h"
#include "projectfile/xml/AttrString.h"
#include "projectfile/xml/AttributeMap.h"
#include "projectfile/xml/SameBytes.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TagPool.h"
#include "projectfile/xml/TextEncoding.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned int kDamaged = 41448u;
constexpr unsigned int kInvalidName = 41447u;
constexpr std::size_t npos = std::string::npos;
// End-tag names longer than this are refused.
constexpr std::size_t kMaxEndTagName = CAttrString::kMaxNameLength;

[[noreturn]] void Damaged()
{
    ThrowTextException(kDamaged);
}

bool IsBlank(char c)
{
    return CAttrString::IsOf(c, CAttrString::kBlankByte);
}

// Letters of the old code page came as bytes above 0x7F; taking every such
// byte as a name character sends names holding them to the name check, which
// refuses them.
bool IsNameChar(char c)
{
    return CAttrString::IsOf(c, CAttrString::kNameStart) || (c >= '0' && c <= '9')
        || static_cast<unsigned char>(c) >= 0x80;
}

bool Holds(std::string_view text, char c)
{
    return !text.empty() && std::memchr(text.data(), c, text.size()) != nullptr;
}

// Whether a value needs more than a copy: an escape to decode or a control
// character to drop.
bool NeedsDecoding(std::string_view text)
{
    for (char c : text) {
        if (CAttrString::IsOf(c, CAttrString::kDecodeByte))
            return true;
    }
    return false;
}

// Every name read must be one the writer can write back: the writer's rule,
// not only the lenient check of SetName, which allows blanks at the ends.
// Without an escape the bytes are the name, checked as they stand.
std::string_view CheckedPlainName(std::string_view name)
{
    if (!CAttrString::IsStrictName(name))
        ThrowTextException(kInvalidName);
    return name;
}

CAttrString CheckedName(std::string_view escaped)
{
    if (!Holds(escaped, '&'))
        return CAttrString(std::string(CheckedPlainName(escaped)));
    CAttrString name = CAttrString::FromEscaped(escaped);
    if (!CAttrString::IsStrictName(name.str()))
        ThrowTextException(kInvalidName);
    return name;
}

// Writes the text with its escapes decoded (as CAttrString::FromEscaped
// decodes them) and without control characters other than tab and line
// breaks from `to` on, which has room for the whole text (decoding never
// lengthens it); returns the end of what it wrote. No text the program
// writes holds such a character: one in a file is damage or someone's
// escape sequence, and must never reach a dialog or a saved file. Byte by
// byte into place: a value is a few dozen bytes with an escape every few,
// and a string's append per run cost more than the bytes.
char* DecodeInto(char* to, std::string_view text)
{
    const char* from = text.data();
    const char* const end = from + text.size();
    while (from < end) {
        const char c = *from;
        if (!CAttrString::IsOf(c, CAttrString::kDecodeByte)) {
            *to++ = c;
            ++from;
            continue;
        }
        if (c == '&') {
            char decoded = '&';
            const std::size_t length
                = CAttrString::MatchEscape(std::string_view(from, static_cast<std::size_t>(end - from)), decoded);
            *to++ = length > 0 ? decoded : '&';
            from += length > 0 ? length : 1;
        } else {
            ++from;
        }
    }
    return to;
}

// Appends the text decoded (see DecodeInto).
void AppendDecoded(std::string& out, std::string_view text)
{
    const std::size_t from = out.size();
    out.resize(from + text.size());
    char* const end = DecodeInto(out.data() + from, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// The text as it stands, or decoded when `decode` says it holds an escape
// or a control character.
CAttrString ValueText(std::string_view escaped, bool decode)
{
    if (!decode)
        return CAttrString(std::string(escaped));
    // A text of a few dozen bytes is decoded on the stack and made once, in
    // its own size: a string grown to the escaped size and cut back took two
    // passes through the library.
    char room[256];
    if (escaped.size() <= sizeof(room))
        return CAttrString(std::string(room, DecodeInto(room, escaped)));
    std::string text;
    AppendDecoded(text, escaped);
    return CAttrString(std::move(text));
}

CAttrString ValueText(std::string_view escaped)
{
    return ValueText(escaped, NeedsDecoding(escaped));
}

// Attributes the one-pass scanner holds for one tag; a tag with more is read
// the general way.
constexpr int kMaxPlainAttributes = 24;
static_assert(kMaxPlainAttributes <= CAttributeMap::kMaxScanned);

std::size_t FindIn(std::string_view text, char c, std::size_t from, std::size_t end)
{
    if (from >= end)
        return npos;
    // Most searches end within a few bytes (the "=" and quotes of an
    // attribute, the next tag); a plain look at those beats a call.
    const char* const data = text.data();
    const std::size_t near = std::min(end, from + 16);
    for (std::size_t i = from; i < near; ++i) {
        if (data[i] == c)
            return i;
    }
    if (near == end)
        return npos;
    const void* hit = std::memchr(data + near, c, end - near);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : npos;
}

// The first "<" or byte that needs decoding (CAttrString::kDecodeByte) at or
// after `from`: where an element's text ends or first needs decoding, in one
// pass instead of a search for the end and more for escapes. The text has a
// byte 0 at `size`, which stops the search at the latest; sixteen bytes at a
// time while they lie inside it (a text is mostly a few dozen bytes).
[[gnu::always_inline]] inline std::size_t FindTextStop(const char* text, std::size_t from, [[maybe_unused]] std::size_t size)
{
#if defined(__SSE2__)
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i below = _mm_set1_epi8(0x1F);
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i del = _mm_set1_epi8(0x7F);
    for (; from + 16 <= size; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
        const __m128i breaks = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, lf)), _mm_cmpeq_epi8(bytes, cr));
        const __m128i controls
            = _mm_andnot_si128(breaks, _mm_cmpeq_epi8(_mm_max_epu8(bytes, below), below));
        const __m128i stops = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lt), _mm_cmpeq_epi8(bytes, amp)), controls),
            _mm_cmpeq_epi8(bytes, del));
        if (const int mask = _mm_movemask_epi8(stops))
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned int>(mask)));
    }
#endif
    while (text[from] != '<' && !CAttrString::IsOf(text[from], CAttrString::kDecodeByte))
        ++from;
    return from;
}

// The first byte at or after `from` that is no blank; at `size` at the
// latest, where the text's byte 0 is. The blanks after a tag are a line feed
// and the next line's indent, a dozen bytes or more deep in a file: sixteen
// at a time while they lie inside the text.
[[gnu::always_inline]] inline std::size_t SkipBlankRun(const char* text, std::size_t from, [[maybe_unused]] std::size_t size)
{
#if defined(__SSE2__)
    if (!CAttrString::IsOf(text[from], CAttrString::kBlankByte))
        return from;
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; from + 16 <= size; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
        const __m128i blanks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, space), _mm_cmpeq_epi8(bytes, tab)),
            _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (const int mask = _mm_movemask_epi8(blanks) ^ 0xFFFF)
            return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned int>(mask)));
    }
#endif
    while (CAttrString::IsOf(text[from], CAttrString::kBlankByte))
        ++from;
    return from;
}


class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

CXMLReader::CXMLReader(const std::string& path, CXMLFormatList& list)
{
    Load(path);
    Parse(list);
}

CXMLReader::CXMLReader(std::string text)
    : m_owned(std::move(text))
{
    m_text = m_owned;
}

void CXMLReader::ReadText(std::string text, CXMLFormatList& list)
{
    if (text.size() > kMaxFileSize)
        Damaged();
    CXMLReader reader(std::move(text));
    if (!IsValidUtf8(reader.m_text)) {
        reader.m_owned = Windows1252ToUtf8(reader.m_text);
        reader.m_text = reader.m_owned;
    }
    reader.Parse(list);
}

void CXMLReader::ReadFileAsIs(const std::string& path, CXMLFormatList& list)
{
    CXMLReader reader { std::string() };
    reader.m_asIs = true;
    reader.Load(path);
    reader.Parse(list);
}

void CXMLReader::Load(const std::string& path)
{
    // Non-blocking, so that a named pipe given as the path is refused below
    // instead of waiting for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        Damaged();
    struct stat info { };
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        Damaged();
    if (static_cast<unsigned long long>(info.st_size) > kMaxFileSize)
        Damaged();
    // The bytes go straight to memory that nothing filled before: a large
    // file would otherwise be written twice.
    const auto size = static_cast<std::size_t>(info.st_size);
    m_file = std::make_unique_for_overwrite<char[]>(size + 1);
    // Read a piece at a time and each piece checked for UTF-8 while it is
    // still in the cache: a check of the whole file after it was read fetched
    // it from memory once more. A piece is checked up to the start of its
    // last sequence, which may go on in the next: cut where a sequence
    // starts, the pieces are valid exactly when the whole is.
    constexpr std::size_t kPiece = std::size_t(1) << 20;
    const auto continues = [this](std::size_t at) { return (static_cast<unsigned char>(m_file[at]) & 0xC0) == 0x80; };
    std::size_t done = 0;
    std::size_t checked = 0;
    bool valid = true;
    while (done < size) {
        const ssize_t got = ::read(file.get(), m_file.get() + done, std::min(kPiece, size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Damaged();
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
        // The last sequence's start, within the longest sequence's reach;
        // four continuing bytes in a row are never valid.
        std::size_t cut = done - 1;
        while (cut > checked && done - cut < 4 && continues(cut))
            --cut;
        if (valid && cut > checked) {
            valid = IsValidUtf8(std::string_view(m_file.get() + checked, cut - checked));
            checked = cut;
        }
    }
    m_file[done] = '\0';
    m_text = std::string_view(m_file.get(), done);
    if (!m_asIs && (!valid || !IsValidUtf8(m_text.substr(checked)))) {
        m_owned = Windows1252ToUtf8(m_text);
        m_text = m_owned;
        m_file.reset();
    }
}

std::string_view CXMLReader::View(std::size_t from, std::size_t end) const
{
    return m_text.substr(from, end - from);
}

std::string_view CXMLReader::Trimmed(std::size_t from, std::size_t end) const
{
    from = SkipBlanks(from, end);
    while (end > from && IsBlank(m_text[end - 1]))
        --end;
    return View(from, end);
}

std::size_t CXMLReader::SkipBlanks(std::size_t from, std::size_t end) const
{
    while (from < end && IsBlank(m_text[from]))
        ++from;
    return from;
}

void CXMLReader::Parse(CXMLFormatList& list)
{
    const std::size_t size = m_text.size();
    CProgressPlatform* progress = ProgressPlatformSlot::Get();
    if (progress) {
        progress->SetRange(0, static_cast<int>(size));
        progress->SetText("Preparing for loading project");
    }
    ParseTags(list);
    // A failure leaves the progress where it stopped; the caller reports it.
    if (progress)
        progress->End();
}

[[gnu::always_inline]] inline void CXMLReader::AdoptChild(CTagList& parent, CTagList* node)
{
    if (CXMLFormatList* children = parent.m_children)
        children->AddTail(node);
    else
        parent.AddChildNode(node);
}

void CXMLReader::ParseTags(CXMLFormatList& list)
{
    const std::size_t size = m_text.size();
    CProgressPlatform* progress = ProgressPlatformSlot::Get();
    const std::size_t firstByte = SkipBlanks(0, size);
    if (firstByte == size)
        return;
    if (m_text[firstByte] != '<')
        Damaged();

    // The declaration, comments and a document type before the first element
    // are skipped unread.
    std::size_t position = npos;
    for (std::size_t lt = FindIn(m_text, '<', firstByte, size); lt != npos;
         lt = FindIn(m_text, '<', lt + 1, size)) {
        if (lt + 1 < size && CAttrString::IsOf(m_text[lt + 1], CAttrString::kNameStart)) {
            position = lt;
            break;
        }
    }

    m_knownNames.assign(kKnownTags, {});
    // The open elements, innermost last.
    std::vector<CTagList*> open;
    open.reserve(16);
    const auto innermost = [&open]() { return open.empty() ? nullptr : open.back(); };
    std::size_t previous = npos;
    while (position != npos && position < size && position != previous) {
        previous = position;
        std::unique_ptr<CTagList> node;
        TagKind kind = ReadPlainTag(position, innermost(), node);
        if (kind == TagKind::Declined)
            kind = ReadTag(position, innermost(), node);
        switch (kind) {
        case TagKind::Start: {
            if (static_cast<int>(open.size()) >= kMaxDepth)
                Damaged();
            CTagList* parent = innermost();
            open.push_back(node.get());
            if (parent)
                AdoptChild(*parent, node.release());
            else
                list.AddTail(node.release());
            break;
        }
        case TagKind::Empty:
            if (CTagList* parent = innermost())
                AdoptChild(*parent, node.release());
            else
                list.AddTail(node.release());
            break;
        case TagKind::End:
            if (!node) {
                open.pop_back();
            } else if (open.empty()) {
                list.AddTail(node.release());
            } else {
                // A stray end tag stays in the tree as an element of that name.
                AdoptChild(*open.back(), node.release());
            }
            break;
        case TagKind::Nothing:
        case TagKind::Declined:
            break;
        }
        if (progress)
            progress->SetPos(static_cast<int>(position == npos ? size : position));
    }
    if (!open.empty())
        Damaged();
}

[[gnu::always_inline]] inline CXMLReader::TagKind CXMLReader::ReadPlainTag(std::size_t& position, const CTagList* open, std::unique_ptr<CTagList>& node)
{
    // The text ends in a byte 0, which stops every scan below: no scan needs a bound of its own.
    const char* const text = m_text.data();
    const std::size_t size = m_text.size();
    std::size_t i = position;
    if (text[i] != '<')
        return TagKind::Declined;
    ++i;
    const auto after = [&](std::size_t gt) {
        const std::size_t next = SkipBlankRun(text, gt + 1, size);
        return next < size ? next : npos;
    };

    if (text[i] == '/') {
        const std::size_t start = ++i;
        if (!open || !CAttrString::IsOf(text[i], CAttrString::kNameStart))
            return TagKind::Declined;
        while (CAttrString::IsOf(text[i], CAttrString::kNameByte))
            ++i;
        const std::string& name = open->Name().str();
        if (text[i] != '>' || name.size() != i - start || !SameBytes(name.data(), text + start, i - start))
            return TagKind::Declined;
        position = after(i);
        return TagKind::End;
    }

    const std::size_t nameStart = i;
    if (!CAttrString::IsOf(text[i], CAttrString::kNameStart))
        return TagKind::Declined;
    while (CAttrString::IsOf(text[i], CAttrString::kNameByte))
        ++i;
    const std::size_t nameEnd = i;
    if (nameEnd - nameStart > CAttrString::kMaxNameLength)
        return TagKind::Declined;

    // The attributes as the map takes them, made as they are scanned;
    // filled for the tag's attributes only, as an array of them would be
    // cleared whole for every tag first. Values with an escape or a control
    // have their bits in `decodeBits` and are decoded once the tag is known
    // to be plain.
    union Texts {
        Texts() { }
        CAttributeMap::Scanned items[kMaxPlainAttributes];
    } texts;
    static_assert(kMaxPlainAttributes <= 32);
    static_assert(kMaxPlainAttributes <= kKnownNames);
    std::uint32_t decodeBits = 0;
    // Where the last attribute's value ends (at its closing quote).
    std::size_t spanEnd = 0;
    int count = 0;
    bool empty = false;
    if (text[i] == ' ') {
        static_assert((kKnownTags & (kKnownTags - 1)) == 0);
        std::array<KnownName, kKnownNames>& knownNames
            = m_knownNames[((nameEnd - nameStart) * 7 + static_cast<unsigned char>(text[nameStart])
                               + 3u * static_cast<unsigned char>(text[nameEnd - 1]))
                & (kKnownTags - 1)];
        for (;;) {
            while (CAttrString::IsOf(text[i], CAttrString::kBlankByte))
                ++i;
            if (text[i] == '>' || text[i] == '/')
                break;
            if (!CAttrString::IsOf(text[i], CAttrString::kNameStart) || count == kMaxPlainAttributes)
                return TagKind::Declined;
            const std::size_t from = i;
            std::uint32_t bucket = 0;
            // The name a tag before had in this place, when the bytes here
            // are the same and end where it did (the text's byte 0 lies at
            // `size`, past every byte compared): all of them name bytes, so
            // the scan below would stop at the same "=" with the same hash.
            KnownName& known = knownNames[static_cast<std::size_t>(count)];
            if (known.length != 0 && known.length <= size - from && text[from + known.length] == '='
                && SameBytes(text + from, known.bytes, known.length)) {
                i = from + known.length;
                bucket = known.bucket;
            } else {
                // The map's hash of the name, taken on the way.
                std::uint32_t hash = 0;
                while (CAttrString::IsOf(text[i], CAttrString::kNameByte)) {
                    hash = hash * 33u + static_cast<unsigned char>(text[i]);
                    ++i;
                }
                bucket = hash % CAttributeMap::kBucketCount;
                if (i - from >= kShortestKnown)
                    known = { text + from, i - from, bucket };
            }
            const std::size_t nameLength = i - from;
            if (text[i] != '=' || text[i + 1] != '"' || nameLength > CAttrString::kMaxNameLength)
                return TagKind::Declined;
            i += 2;
            std::size_t valueStart = i;
            bool decode = false;
            for (;;) {
                while (!CAttrString::IsOf(text[i], CAttrString::kValueStop))
                    ++i;
                if (text[i] == '"')
                    break;
                // An escape or a control character inside the value; the
                // end of the text, a "<" or a ">" (which ends the tag) are
                // not plain.
                if (i >= size || !CAttrString::IsOf(text[i], CAttrString::kDecodeByte))
                    return TagKind::Declined;
                decode = true;
                ++i;
            }
            std::size_t valueEnd = i;
            while (valueStart < valueEnd && CAttrString::IsOf(text[valueStart], CAttrString::kBlankByte))
                ++valueStart;
            while (valueEnd > valueStart && CAttrString::IsOf(text[valueEnd - 1], CAttrString::kBlankByte))
                --valueEnd;
            new (&texts.items[count]) CAttributeMap::Scanned { std::string_view(text + from, nameLength),
                std::string_view(text + valueStart, valueEnd - valueStart), bucket };
            if (decode)
                decodeBits |= 1u << count;
            ++count;
            spanEnd = i;
            ++i;
        }
    }
    if (text[i] == '/') {
        if (text[i + 1] != '>')
            return TagKind::Declined;
        empty = true;
        ++i;
    } else if (text[i] != '>') {
        return TagKind::Declined;
    }
    const std::size_t gt = i;

    // The element's text runs to the next "<", without blanks at its ends.
    std::size_t next = gt + 1;
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0;
    bool decodeValue = false;
    if (!empty) {
        next = SkipBlankRun(text, next, size);
        if (text[next] != '<') {
            std::size_t stop = FindTextStop(text, next, size);
            if (stop < size && text[stop] != '<') {
                decodeValue = true;
                const void* lt = std::memchr(text + stop, '<', size - stop);
                stop = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - text) : size;
            }
            if (stop >= size)
                return TagKind::Declined;
            valueStart = next;
            next = stop;
            valueEnd = next;
            while (CAttrString::IsOf(text[valueEnd - 1], CAttrString::kBlankByte))
                --valueEnd;
        }
    }

    // The scan above checked the names against the strict rule.
    node.reset(new CTagList(std::string_view(text + nameStart, nameEnd - nameStart), CTagList::CheckedName {}));
    // The names and the values as they stand lie in the text from the
    // first name to the last value's closing quote; decoded values are kept
    // behind that.
    const std::string_view span = count > 0
        ? std::string_view(texts.items[0].name.data(), static_cast<std::size_t>(text + spanEnd - texts.items[0].name.data()))
        : std::string_view();
    std::size_t bytes = span.size();
    if (decodeBits != 0) {
        // Decoded values go to one buffer first, since it may move while
        // it grows; the others stay views of the text as it stands.
        m_decoded.clear();
        // Where each decoded value starts in the buffer, and its length.
        std::array<std::pair<std::size_t, std::size_t>, kMaxPlainAttributes> decoded;
        for (int a = 0; a < count; ++a) {
            if (decodeBits & (1u << a)) {
                const std::size_t from = m_decoded.size();
                AppendDecoded(m_decoded, texts.items[a].value);
                decoded[static_cast<std::size_t>(a)] = { from, m_decoded.size() - from };
            }
        }
        for (int a = 0; a < count; ++a) {
            if (decodeBits & (1u << a)) {
                const auto [from, length] = decoded[static_cast<std::size_t>(a)];
                texts.items[a].value = std::string_view(m_decoded.data() + from, length);
                bytes += length;
            }
        }
    }
    if (count > 0)
        node->SetScannedAttributes(span, texts.items, count, bytes);
    if (empty) {
        position = after(gt);
        return TagKind::Empty;
    }
    if (valueEnd > valueStart)
        node->AppendValue(ValueText(View(valueStart, valueEnd), decodeValue));
    position = next;
    return TagKind::Start;
}

CXMLReader::TagKind CXMLReader::ReadTag(std::size_t& position, const CTagList* open, std::unique_ptr<CTagList>& node)
{
    const std::size_t size = m_text.size();
    const std::size_t lt = FindIn(m_text, '<', position, size);
    if (lt == npos)
        return TagKind::Nothing;
    // Text outside an element's own text, such as text after a child, is
    // refused.
    if (SkipBlanks(position, size) != lt)
        Damaged();
    // The tag ends at the first ">", and no "<" may come before it. Tags are
    // short: one plain pass finds both.
    std::size_t gt = lt + 1;
    const char* const text = m_text.data();
    while (gt < size && text[gt] != '>' && text[gt] != '<')
        ++gt;
    if (gt >= size || text[gt] == '<')
        Damaged();

    const auto afterTag = [&]() {
        const std::size_t next = SkipBlanks(gt + 1, size);
        return next < size ? next : npos;
    };

    if (m_text[lt + 1] == '/') {
        std::size_t start = lt + 2;
        while (start < gt && !IsNameChar(m_text[start]))
            ++start;
        if (start >= gt || gt - start > kMaxEndTagName)
            Damaged();
        // The end tag of the open element needs no node of its own.
        const std::string_view escaped = View(start, gt);
        if (!Holds(escaped, '&')) {
            CheckedPlainName(escaped);
            if (open && open->Name().str() == escaped) {
                position = afterTag();
                return TagKind::End;
            }
        }
        CAttrString name = CheckedName(escaped);
        if (open && open->Name() == name) {
            position = afterTag();
            return TagKind::End;
        }
        node = std::make_unique<CTagList>();
        node->SetName(std::move(name));
        position = afterTag();
        return TagKind::End;
    }

    if (m_text[gt - 1] == '/') {
        if (!ReadTagBody(lt, gt, node))
            Damaged();
        position = afterTag();
        return TagKind::Empty;
    }

    if (!ReadTagBody(lt, gt, node))
        return TagKind::Nothing;
    const std::size_t next = FindIn(m_text, '<', gt + 1, size);
    if (next == npos)
        Damaged();
    if (SkipBlanks(gt + 1, next) != next)
        node->AppendValue(ValueText(Trimmed(gt + 1, next)));
    position = next;
    return TagKind::Start;
}

bool CXMLReader::ReadTagBody(std::size_t lt, std::size_t gt, std::unique_ptr<CTagList>& node)
{
    // A comment or processing instruction is the whole tag (no "<" lies
    // between lt and gt); it names nothing, but must be closed properly.
    if (m_text.compare(lt, 4, "<!--") == 0) {
        if (gt - lt < 6 || (m_text[gt - 1] != '-' && m_text[gt - 2] != '-'))
            Damaged();
        return false;
    }
    if (m_text[lt + 1] == '?') {
        if (m_text[gt - 1] != '?')
            Damaged();
        return false;
    }

    std::size_t start = lt + 1;
    while (start < gt && !IsNameChar(m_text[start]))
        ++start;
    if (start >= gt)
        return false;
    std::size_t end = FindIn(m_text, ' ', start, gt);
    if (end == npos)
        end = FindIn(m_text, '/', start, gt);
    if (end == npos)
        end = gt;
    // The name passed the strict rule, which is stricter than SetName's.
    node.reset(new CTagList(CheckedName(View(start, end)).str(), CTagList::CheckedName {}));
    if (end < gt) {
        // Room for every attribute at once: at most one per "=".
        const std::string_view body = View(end + 1, gt);
        node->ReserveAttributes(static_cast<int>(std::count(body.begin(), body.end(), '=')), body.size());
        ReadAttributes(end + 1, gt, *node);
    }
    return true;
}

void CXMLReader::ReadAttributes(std::size_t from, std::size_t gt, CTagList& node)
{
    for (;;) {
        std::size_t start = from;
        while (start < gt && !IsNameChar(m_text[start]))
            ++start;
        if (start >= gt)
            return;
        const std::size_t equals = FindIn(m_text, '=', start, gt);
        if (equals == npos)
            Damaged();
        const std::size_t open = FindIn(m_text, '"', equals + 1, gt);
        if (open == npos)
            Damaged();
        std::size_t close = FindIn(m_text, '"', open + 1, gt);
        if (close == npos)
            Damaged();
        std::size_t valueEnd = close;
        const std::size_t after = SkipBlanks(close + 1, gt);
        if (after < gt && m_text[after] == '"') {
            // A doubled quote keeps the first of the pair in the value.
            valueEnd = close + 1;
            close = after;
        }

        const std::string_view escaped = Trimmed(start, equals);
        if (escaped.empty())
            return;
        const std::string_view value = Trimmed(open + 1, valueEnd);
        // Plain bytes go in as they stand; only escapes and control
        // characters need a decoded copy.
        if (!Holds(escaped, '&') && !NeedsDecoding(value))
            node.SetAttributeText(CheckedPlainName(escaped), value);
        else
            node.SetAttribute(CheckedName(escaped), ValueText(value));
        from = close + 1;
    }
}
