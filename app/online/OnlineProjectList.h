#pragma once

#include "app/online/WebServiceClient.h"

#include <string>
#include <vector>

class CWebServiceUrls;

// One page of the account's project list as the server sent it.
struct TslOnlineProjectPage {
    int totalPages = 0;
    int currentPage = 0;
    std::string order;
    // The column names, in order; "Name" holds the project's name and "ID"
    // the identifier it is downloaded by.
    std::vector<std::string> headers;
    // One text per header and row.
    std::vector<std::vector<std::string>> rows;
};

// One visible column of the online list: which header it shows, its width
// and its alignment.
struct TslOnlineColumn {
    enum class Align { Left, Right, Center };
    int header = 0;
    int width = 0;
    Align align = Align::Left;
};

// The columns of the online list for the headers in a list of the client
// width: every header but "ID" (which is only looked up), 95 % of the width
// shared evenly; the first shown left-aligned, the next two right-aligned,
// the rest centred. A list whose only header is "ID" shows that one.
std::vector<TslOnlineColumn> ComputeOnlineListColumns(const std::vector<std::string>& headers, int clientWidth);

// Asks the account for one page of its project list and downloads a listed
// project. Blocks the calling thread for every exchange: run it on a worker
// (CWebServiceTask); cancelling the worker's token ends the exchange.
//
// The reply is checked before anything is taken from it: page numbers that
// are not numbers, rows with more values than there are columns, a reply
// without columns for its rows, or a list far beyond any account's size
// are a clear error and leave the last page as it was. The name a project
// is saved under is made from the server's text but never leaves the
// download folder.
class COnlineProjectList {
public:
    enum Order { kByName = 0, kByDate = 1 };
    static constexpr int kItemsPerPage = 20;

    // The program's address table and temporary folder.
    COnlineProjectList();
    // Another address table and work folder (the table is not owned).
    COnlineProjectList(CWebServiceUrls& urls, std::string workFolder);

    void SetSession(const std::string& sessionId, const std::string& userId);
    void SetCancel(CRequestCancel* cancel) { m_client.SetCancel(cancel); }

    // Requests the page (from 1) of the projects whose names match the
    // filter, in the order. False with the reason in GetErrorText; the last
    // good page then stays.
    bool RequestPage(const std::string& nameFilter, int order, int page);

    const TslOnlineProjectPage& GetPage() const { return m_page; }
    void SetPage(TslOnlineProjectPage page) { m_page = std::move(page); }
    int GetColumnCount() const { return static_cast<int>(m_page.headers.size()); }
    // Empty out of range.
    std::string GetColumnName(int index) const;
    int GetRowCount() const { return static_cast<int>(m_page.rows.size()); }
    // Empty for an unknown column or a row out of range.
    std::string GetCell(const std::string& column, int row) const;
    int GetTotalPages() const { return m_page.totalPages; }
    int GetCurrentPage() const { return m_page.currentPage; }

    // Downloads the row's project into the folder, as the row's name (made
    // safe) with ".tsl"; the path it was stored under goes to path. False
    // with the reason in GetErrorText; an older file of that name stays.
    // The folder must be an absolute path.
    bool DownloadProject(int row, const std::string& downloadFolder, std::string& path);

    // The reason of the last failure, for the user.
    const std::string& GetErrorText() const { return m_errorText; }

    // The file name the server's project name is stored under in the
    // download folder: one name of its own (no folder part, no control
    // characters, never "." or ".."), or the fallback when nothing of it
    // is left.
    static std::string SafeProjectFileName(const std::string& name, const std::string& fallback);

private:
    bool ReadReply(const std::string& headers, const std::string& bodyPath, TslOnlineProjectPage& page);

    CWebServiceClient m_client;
    CWebServiceUrls* m_urls = nullptr;
    std::string m_workFolder;
    std::string m_sessionId;
    std::string m_userId;
    TslOnlineProjectPage m_page;
    std::string m_errorText;
};
