#include "reports/accounting/FolderRequestProcessor.h"

#include "core/StringTable.h"
#include "reports/accounting/AccountingStrings.h"
#include "reports/accounting/QbxmlResponse.h"
#include "reports/accounting/QuickBooksError.h"
#include "reports/accounting/SdkText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRequestExtension = ".qbxml";
constexpr const char* kAnswerExtension = ".response.xml";
constexpr const char* kFinishedMark = "finished";

// The name of the first request in the set, for the file name.
std::string RequestName(const std::string& requestSet)
{
    const std::size_t messages = requestSet.find("<QBXMLMsgsRq");
    const std::size_t lt = messages == std::string::npos ? std::string::npos : requestSet.find('<', messages + 1);
    std::string name;
    for (std::size_t i = lt == std::string::npos ? requestSet.size() : lt + 1; i < requestSet.size(); ++i) {
        const char c = requestSet[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            break;
        name += c;
    }
    return name.empty() ? std::string("Request") : name;
}

std::string NumberedName(int number, const std::string& requestName)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%03d-", number);
    return prefix + requestName;
}

// The number a file of the exchange starts with, or 0 for any other file.
int FileNumber(const std::string& fileName)
{
    if (fileName.size() < 5 || fileName[3] != '-')
        return 0;
    int number = 0;
    for (int i = 0; i < 3; ++i) {
        if (fileName[static_cast<std::size_t>(i)] < '0' || fileName[static_cast<std::size_t>(i)] > '9')
            return 0;
        number = number * 10 + (fileName[static_cast<std::size_t>(i)] - '0');
    }
    return number;
}

bool ReadWhole(const fs::path& path, std::string& text, long long limit)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false;
    const auto size = fs::file_size(path, error);
    if (error || static_cast<long long>(size) > limit)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

} // namespace

CFolderRequestProcessor::CFolderRequestProcessor(std::string folder)
    : m_folder(std::move(folder))
{
}

void CFolderRequestProcessor::FolderUnusable(const std::string& reason) const
{
    throw CQuickBooksError(kQbErrorFailed, FillText(GetTslString(kQbStringFolderUnusable), { m_folder, reason }));
}

void CFolderRequestProcessor::OpenConnection(const std::string&, const std::string&, int)
{
    std::error_code error;
    fs::create_directories(m_folder, error);
    if (error)
        FolderUnusable(error.message());
    if (!fs::is_directory(m_folder, error))
        FolderUnusable(std::strerror(ENOTDIR));
    if (::access(m_folder.c_str(), W_OK | X_OK) != 0)
        FolderUnusable(std::strerror(errno));
}

void CFolderRequestProcessor::BeginSession(const std::string&, int)
{
    m_next = 1;
    m_answered = 0;
    std::error_code error;
    if (fs::exists(fs::path(m_folder) / kFinishedMark, error))
        MoveAsideFrom(1);
}

std::string CFolderRequestProcessor::ProcessRequest(const std::string& requestSet)
{
    const std::string base = NumberedName(m_next, RequestName(requestSet));
    const fs::path requestPath = fs::path(m_folder) / (base + kRequestExtension);
    const fs::path answerPath = fs::path(m_folder) / (base + kAnswerExtension);

    std::string stored;
    bool haveRequest = ReadWhole(requestPath, stored, kMaxAnswerSize) && stored == requestSet;
    if (!haveRequest) {
        bool anyAtNumber = false;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_folder, error)) {
            if (FileNumber(entry.path().filename().string()) == m_next)
                anyAtNumber = true;
        }
        if (anyAtNumber)
            MoveAsideFrom(m_next);
        // Written beside and renamed, so the importer never picks up half a file.
        const fs::path temporary = fs::path(m_folder) / (".writing-" + base);
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << requestSet;
            out.close();
            if (!out)
                FolderUnusable(std::strerror(errno));
        }
        fs::rename(temporary, requestPath, error);
        if (error) {
            fs::remove(temporary, error);
            FolderUnusable(error.message());
        }
    }

    std::string answer;
    std::error_code error;
    if (!fs::exists(answerPath, error)) {
        throw CQuickBooksError(kQbErrorFailed,
            FillText(GetTslString(kQbStringAnswerAwaited), { requestPath.string(), answerPath.filename().string() }));
    }
    const auto damaged = [&] {
        return CQuickBooksError(
            kQbErrorFailed, FillText(GetTslString(kQbStringAnswerFileDamaged), { answerPath.string() }));
    };
    if (!ReadWhole(answerPath, answer, kMaxAnswerSize))
        throw damaged();
    try {
        CQbxmlResponse::Parse(answer);
    } catch (const CQuickBooksError&) {
        throw damaged();
    }
    ++m_next;
    ++m_answered;
    return answer;
}

void CFolderRequestProcessor::EndSession()
{
    if (m_answered == 0)
        return;
    std::ofstream mark(fs::path(m_folder) / kFinishedMark, std::ios::trunc);
    mark << m_answered << " requests answered\n";
}

void CFolderRequestProcessor::CloseConnection()
{
}

void CFolderRequestProcessor::MoveAsideFrom(int from) const
{
    std::error_code error;
    std::vector<fs::path> moving;
    for (const auto& entry : fs::directory_iterator(m_folder, error)) {
        const std::string name = entry.path().filename().string();
        if (FileNumber(name) >= from || name == kFinishedMark)
            moving.push_back(entry.path());
    }
    if (moving.empty())
        return;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = fs::path(m_folder) / ("earlier-" + std::to_string(n));
        if (!fs::exists(aside, error))
            break;
    }
    fs::create_directory(aside, error);
    if (error)
        FolderUnusable(error.message());
    for (const fs::path& path : moving) {
        fs::rename(path, aside / path.filename(), error);
        if (error)
            FolderUnusable(error.message());
    }
}
