#pragma once

#include "reports/accounting/QbRequestProcessor.h"

#include <string>

// A request processor for a QuickBooks that this computer cannot reach: the
// request sets go into a folder as files that the contractor carries to
// QuickBooks' own qbXML importer, and QuickBooks' answers come back as files
// beside them.
//
// The requests of one export are numbered in order: "001-CustomerQueryRq.qbxml"
// and so on, the answer to each expected as "001-CustomerQueryRq.response.xml".
// An export goes as far as the answers already in the folder carry it: a
// request whose file is there unchanged and answered gets the answer read
// back; the first request without an answer is written (if it is not there
// yet) and the export stops with a CQuickBooksError whose detail names both
// files. When a request differs from the file of its number, the export has
// taken another turn and the files from that number on are moved into a
// subfolder "earlier-N" before the new request is written; so is the whole
// exchange when an export ran to its end, so that the next export starts
// afresh. Nothing is ever deleted.
class CFolderRequestProcessor : public CQbRequestProcessor {
public:
    // An answer file larger than this is refused as no answer.
    static constexpr long long kMaxAnswerSize = 64ll << 20;

    explicit CFolderRequestProcessor(std::string folder);

    // Creates the folder when missing; fails when it cannot be written.
    void OpenConnection(const std::string& appId, const std::string& appName, int connectionType) override;
    void BeginSession(const std::string& companyFile, int openMode) override;
    std::string ProcessRequest(const std::string& requestSet) override;
    // Marks the exchange finished when every request of the session was
    // answered.
    void EndSession() override;
    void CloseConnection() override;

    const std::string& GetFolder() const { return m_folder; }

private:
    [[noreturn]] void FolderUnusable(const std::string& reason) const;
    // Moves the exchange files numbered `from` or higher, and the finished
    // mark, into a new subfolder.
    void MoveAsideFrom(int from) const;

    std::string m_folder;
    int m_next = 1;
    int m_answered = 0;
};
