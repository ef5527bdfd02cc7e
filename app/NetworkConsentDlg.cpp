#include "app/NetworkConsentDlg.h"

#include "app/Profile.h"
#include "platform/qt/DialogRunner.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char* const kKey = "Network/AllowAtStartup";
} // namespace

CNetworkConsentDlg::CNetworkConsentDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Tessaline"));
    auto* text = new QLabel(tr("Tessaline can look for a newer version each time it starts. To do so it connects "
                               "to the update server and sends it the activity logs of the last four days, with "
                               "an identifier of this installation and of your online account.\n\n"
                               "Allow Tessaline to connect at start-up?"),
        this);
    text->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    // Saying nothing is the answer that sends nothing.
    buttons->button(QDialogButtonBox::No)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // A wrapped label's own size hint is for a width of its choosing: the
    // height comes from the width the dialog opens at, or the first and
    // last lines fall outside it. Narrower or lower would cut them again.
    const int width = std::max(440, text->fontMetrics().averageCharWidth() * 60);
    setMinimumSize(width, heightForWidth(width));
    resize(minimumSize());
}

bool CNetworkConsentDlg::IsGiven()
{
    return CProfile().value(kKey, false).toBool();
}

bool CNetworkConsentDlg::WasAsked()
{
    return CProfile().contains(kKey);
}

void CNetworkConsentDlg::SetGiven(bool given)
{
    CProfile().setValue(kKey, given);
}

bool CNetworkConsentDlg::AskOnce(QWidget* parent)
{
    if (!WasAsked()) {
        CNetworkConsentDlg dialog(parent);
        SetGiven(RunDialog(dialog) == QDialog::Accepted);
    }
    return IsGiven();
}
