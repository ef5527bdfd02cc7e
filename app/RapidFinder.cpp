#include "app/RapidFinder.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class CFinderWalk {
public:
    CFinderWalk(CRapidFinder& finder, int search, std::string pattern, std::stop_token stop)
        : m_finder(finder)
        , m_search(search)
        , m_pattern(std::move(pattern))
        , m_stop(std::move(stop))
    {
    }

    // False when the search was stopped inside the folder.
    bool SearchFolder(const fs::path& folder)
    {
        std::error_code error;
        fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        if (error)
            return true; // a folder that cannot be listed is skipped
        for (; it != fs::directory_iterator(); it.increment(error)) {
            if (error)
                return true;
            if (m_stop.stop_requested())
                return false;
            const fs::directory_entry& entry = *it;
            const fs::file_status own = entry.symlink_status(error);
            if (error)
                continue;
            if (fs::is_directory(own)) {
                if (!SearchFolder(entry.path()))
                    return false;
                continue;
            }
            // A link is taken as a file only when it leads to one.
            if (fs::is_symlink(own) && !fs::is_regular_file(entry.status(error)))
                continue;
            if (!fs::is_symlink(own) && !fs::is_regular_file(own))
                continue;
            const QString path = QString::fromStdString(entry.path().string());
            ReportProgress(path);
            if (CRapidFinder::MatchName(entry.path().filename().string(), m_pattern))
                emit m_finder.Match(m_search, path);
        }
        return true;
    }

private:
    void ReportProgress(const QString& path)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastProgress < std::chrono::milliseconds(100))
            return;
        m_lastProgress = now;
        emit m_finder.Progress(m_search, path);
    }

    CRapidFinder& m_finder;
    int m_search;
    std::string m_pattern;
    std::stop_token m_stop;
    std::chrono::steady_clock::time_point m_lastProgress {};
};

std::vector<std::string> SplitFolders(const std::string& folders)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = folders.find(';', start);
        const std::string piece = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty())
            pieces.push_back(piece);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

} // namespace

CRapidFinder::CRapidFinder(QObject* parent)
    : QObject(parent)
{
}

CRapidFinder::~CRapidFinder()
{
    Stop();
}

void CRapidFinder::Start(const QString& folders, const QString& pattern)
{
    m_worker.Stop();
    const int search = ++m_search;
    m_worker.Start([this, search, folders = folders.toStdString(), pattern = pattern.toStdString()](std::stop_token stop) {
        CFinderWalk walk(*this, search, pattern, stop);
        for (const std::string& folder : SplitFolders(folders)) {
            if (!walk.SearchFolder(fs::path(folder)))
                break;
        }
        emit Finished(search);
    });
}

void CRapidFinder::Stop()
{
    m_worker.Stop();
}

bool CRapidFinder::MatchName(const std::string& name, const std::string& pattern)
{
    const bool starts = !pattern.empty() && pattern.front() == '*';
    const bool ends = !pattern.empty() && pattern.back() == '*';
    if (starts && !ends) {
        const std::string rest = pattern.substr(pattern.find_first_not_of('*'));
        const std::size_t dot = name.rfind('.');
        const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
        return EndsWith(name, rest) || EndsWith(stem, rest);
    }
    if (starts && ends) {
        const std::size_t first = pattern.find_first_not_of('*');
        const std::string rest
            = first == std::string::npos ? std::string() : pattern.substr(first, pattern.find_last_not_of('*') - first + 1);
        return name.find(rest) != std::string::npos;
    }
    if (pattern.find('?') == std::string::npos)
        return name.find(pattern) != std::string::npos;
    if (name.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (pattern[i] != '?' && pattern[i] != name[i])
            return false;
    }
    return true;
}
