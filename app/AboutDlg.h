#pragma once

#include <QDialog>

class CHyperlinkStatic;
class QLabel;

// "About Tessaline": the program's icon, its version and edition, and a link
// to the maker's web site.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QString VersionText() const;
    QString EditionText() const;
    CHyperlinkStatic* Hyperlink() const { return m_link; }

    // "Version " and the program's version.
    static QString MakeVersionText();

private:
    QLabel* m_version = nullptr;
    QLabel* m_edition = nullptr;
    CHyperlinkStatic* m_link = nullptr;
};
