#pragma once

#include <QDialog>
#include <QString>

#include <string>

class QTextBrowser;

// Shows one of the program's text documents (the license and its two
// companions), read-only, in a resizable window. The documents are rich
// text built into the program.
class CAgreementViewDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWarrantyDocument = 311;
    static constexpr int kLicenseDocument = 330;
    static constexpr int kOnlineTermsDocument = 346;

    // Document 0 opens the window empty.
    explicit CAgreementViewDlg(int documentId, QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QTextBrowser* Viewer() const { return m_viewer; }

    // Copies every byte of the resource (zero bytes too) into text; 1 on
    // success, 0 when there is no such resource.
    static int LoadTextResource(int id, const std::string& type, std::string& text);
    // The text area for a screen of that size: half its width by two thirds
    // of its height.
    static QSize TextAreaSize(const QSize& screen);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitDialog();

    int m_documentId;
    bool m_initialised = false;
    QTextBrowser* m_viewer = nullptr;
};

// The body of the agreement command: the license in its viewer, modal.
void ShowSoftwareAgreement();
