#include "app/online/OnlineProjectList.h"

#include "app/online/OnlineStrings.h"
#include "app/online/OnlineText.h"
#include "app/online/WebServiceBase.h"
#include "app/online/WebServiceUrls.h"
#include "core/AppFolders.h"
#include "core/StringTable.h"
#include "core/TextCase.h"
#include "core/Utf8Text.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

constexpr char kSeparator = '\x07';
constexpr const char* kReplyFile = "filelist.xml";
constexpr const char* kIdColumn = "ID";
constexpr const char* kNameColumn = "Name";
// Far beyond any account: a reply larger than this is not a list.
constexpr int kMaxPages = 1000000;
constexpr std::size_t kMaxRows = 10000;
constexpr std::size_t kMaxLineLength = 65536;
constexpr std::size_t kMaxFileNameLength = 200;

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(kSeparator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// A page number as the server writes it: decimal digits only.
bool ReadNumber(const std::string& text, int& number)
{
    if (text.empty() || text.size() > 7)
        return false;
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    return number <= kMaxPages;
}

// The reply line of the key, or nothing when the reply has none.
bool FindAnswer(const std::string& headers, const std::string& name, std::string& value)
{
    const std::string key = name + ":";
    if (headers.find(key) == std::string::npos)
        return false;
    value.clear();
    CWebServiceClient::ParseReplyLine(headers, key, value);
    return true;
}

} // namespace

std::vector<TslOnlineColumn> ComputeOnlineListColumns(const std::vector<std::string>& headers, int clientWidth)
{
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(headers.size()); ++i) {
        if (headers[i] != kIdColumn)
            shown.push_back(i);
    }
    // A list of nothing but identifiers still shows them.
    if (shown.empty() && !headers.empty())
        shown.push_back(0);
    std::vector<TslOnlineColumn> columns;
    if (shown.empty())
        return columns;
    const int width = (clientWidth * 19 / 20) / static_cast<int>(shown.size());
    for (std::size_t position = 0; position < shown.size(); ++position) {
        TslOnlineColumn column;
        column.header = shown[position];
        column.width = width;
        column.align = position == 0 ? TslOnlineColumn::Align::Left
            : position <= 2          ? TslOnlineColumn::Align::Right
                                     : TslOnlineColumn::Align::Center;
        columns.push_back(column);
    }
    return columns;
}

COnlineProjectList::COnlineProjectList()
    : COnlineProjectList(GetWebServiceUrls(), GetAppTempFolder())
{
}

COnlineProjectList::COnlineProjectList(CWebServiceUrls& urls, std::string workFolder)
    : m_urls(&urls)
    , m_workFolder(WithTrailingSlash(std::move(workFolder)))
{
}

void COnlineProjectList::SetSession(const std::string& sessionId, const std::string& userId)
{
    m_sessionId = sessionId;
    m_userId = userId;
}

std::string COnlineProjectList::GetColumnName(int index) const
{
    if (index < 0 || index >= GetColumnCount())
        return std::string();
    return m_page.headers[static_cast<std::size_t>(index)];
}

std::string COnlineProjectList::GetCell(const std::string& column, int row) const
{
    if (row < 0 || row >= GetRowCount())
        return std::string();
    const std::vector<std::string>& values = m_page.rows[static_cast<std::size_t>(row)];
    for (std::size_t i = 0; i < m_page.headers.size() && i < values.size(); ++i) {
        if (m_page.headers[i] == column)
            return values[i];
    }
    return std::string();
}

bool COnlineProjectList::RequestPage(const std::string& nameFilter, int order, int page)
{
    m_errorText.clear();
    const std::string bodyPath = m_workFolder + kReplyFile;
    const bool received = m_client.ReceiveToFile(m_urls->GetBrowseProjectsUrl(),
        { { "SessionID:", m_sessionId }, { "UserID:", m_userId }, { "NameFilter:", nameFilter },
            { "ItemsPerPage:", std::to_string(kItemsPerPage) }, { "CurrentPage:", std::to_string(page) },
            { "OrderBy:", order == kByDate ? "DD" : "N" }, { "Version:", CWebServiceBase().GetVersionText() } },
        std::string(), bodyPath);
    if (!received) {
        m_errorText = m_client.GetErrorText();
        return false;
    }
    TslOnlineProjectPage reply;
    const bool read = ReadReply(m_client.GetRawHeaders(), bodyPath, reply);
    std::error_code ignored;
    std::filesystem::remove(bodyPath, ignored);
    if (!read)
        return false;
    m_page = std::move(reply);
    return true;
}

bool COnlineProjectList::ReadReply(const std::string& headers, const std::string& bodyPath, TslOnlineProjectPage& page)
{
    std::string result;
    if (FindAnswer(headers, "Result", result) && !EqualIgnoringCase(result, "OK")) {
        m_errorText = result.empty() ? GetTslString(kUnreadableReplyTextId) : ToDialogText(result);
        return false;
    }
    std::string total;
    std::string current;
    std::string columns;
    const bool readable = FindAnswer(headers, "TotalPages", total) && ReadNumber(total, page.totalPages)
        && FindAnswer(headers, "CurrentPages", current) && ReadNumber(current, page.currentPage);
    FindAnswer(headers, "OrderBy", page.order);
    if (FindAnswer(headers, "Headers", columns) && !columns.empty())
        page.headers = Split(columns);
    // The list shows every column name and cell as the server wrote it, less
    // what no list may show.
    for (std::string& header : page.headers)
        header = ToDialogText(header);
    m_errorText = GetTslString(kUnreadableReplyTextId);
    if (!readable)
        return false;

    std::ifstream body(bodyPath, std::ios::binary);
    if (!body)
        return false;
    std::string line;
    while (std::getline(body, line)) {
        std::erase(line, '\r');
        std::erase(line, '\n');
        if (line.empty())
            continue;
        if (line.size() > kMaxLineLength || page.rows.size() >= kMaxRows || page.headers.empty())
            return false;
        std::vector<std::string> values = Split(line);
        if (values.size() > page.headers.size())
            return false;
        for (std::string& value : values)
            value = ToDialogText(value);
        values.resize(page.headers.size());
        page.rows.push_back(std::move(values));
    }
    m_errorText.clear();
    return true;
}

std::string COnlineProjectList::SafeProjectFileName(const std::string& name, const std::string& fallback)
{
    for (const std::string* text : { &name, &fallback }) {
        std::string safe = *text;
        std::erase_if(safe, [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
        // Only the last part of anything that looks like a path.
        safe = ProjectTitleOf(safe);
        if (safe.size() > kMaxFileNameLength) {
            // Back off the continuation bytes of a character the cut would split.
            std::size_t end = kMaxFileNameLength;
            while (end > 0 && (static_cast<unsigned char>(safe[end]) & 0xC0u) == 0x80u)
                --end;
            safe.resize(end);
        }
        if (safe.find_first_not_of('.') != std::string::npos)
            return safe;
    }
    return GetTslString(kUntitledTextId);
}

bool COnlineProjectList::DownloadProject(int row, const std::string& downloadFolder, std::string& path)
{
    m_errorText.clear();
    const std::string id = GetCell(kIdColumn, row);
    if (id.empty()) {
        m_errorText = GetTslString(kUnreadableReplyTextId);
        return false;
    }
    // Without a folder the file would land wherever the program was started.
    if (downloadFolder.empty() || downloadFolder.front() != '/') {
        m_errorText = GetTslString(kUploadFileErrorTextId);
        return false;
    }
    const std::string folder = WithTrailingSlash(downloadFolder);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string target
        = folder + SafeProjectFileName(GetCell(kNameColumn, row), id) + GetTslString(kProjectExtensionId);
    if (!m_client.ReceiveToFile(m_urls->GetLoadProjectUrl(),
            { { "SessionID:", m_sessionId }, { "UserID:", m_userId }, { "ProjectID:", id } }, std::string(), target)) {
        m_errorText = m_client.GetErrorText();
        return false;
    }
    path = target;
    return true;
}
