#include "app/AgreementViewDlg.h"

#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/AppUtil.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTextBrowser>

CAgreementViewDlg::CAgreementViewDlg(int documentId, QWidget* parent)
    : QDialog(parent)
    , m_documentId(documentId)
{
    setWindowTitle(QStringLiteral("EULA"));
    setWindowIcon(QApplication::windowIcon());
    setSizeGripEnabled(true);
    m_viewer = new QTextBrowser(this);
    m_viewer->setReadOnly(true);
    m_viewer->setOpenLinks(false);
    m_viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_viewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = m_viewer->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    m_viewer->setPalette(palette);
    m_viewer->move(2, 2);
}

void CAgreementViewDlg::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

int CAgreementViewDlg::LoadTextResource(int id, const std::string& type, std::string& text)
{
    std::uint32_t size = 0;
    const std::uint8_t* bytes = LoadResourceBlock(id, type, size);
    if (bytes == nullptr)
        return 0;
    text.assign(reinterpret_cast<const char*>(bytes), size);
    return 1;
}

QSize CAgreementViewDlg::TextAreaSize(const QSize& screen)
{
    return QSize(screen.width() / 2, screen.height() * 2 / 3);
}

void CAgreementViewDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        InitDialog();
    }
    QDialog::showEvent(event);
}

void CAgreementViewDlg::InitDialog()
{
    std::string text;
    if (m_documentId == 0 || LoadTextResource(m_documentId, "RTF", text) == 0) {
        GetMessageHelper()->ShowText(
            "Failed to load RTF from resources!", kWarningCaptionId, MB_ICONEXCLAMATION, ToTslWindow(this));
        return;
    }
    m_viewer->setHtml(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QSize area = TextAreaSize(screen != nullptr ? screen->availableSize() : QSize(1024, 768));
    m_viewer->resize(area);
    resize(area.width() + 14, area.height() + 60);
}

void CAgreementViewDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_viewer->setGeometry(2, 2, qMax(0, width() - 3), qMax(0, height() - 3));
}

void ShowSoftwareAgreement()
{
    CAgreementViewDlg dialog(CAgreementViewDlg::kLicenseDocument);
    dialog.SetCaption(QStringLiteral("Software License Agreement"));
    RunDialog(dialog);
}
