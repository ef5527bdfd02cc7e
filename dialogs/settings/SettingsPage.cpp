#include "dialogs/settings/SettingsPage.h"

#include "platform/qt/QtDialogControls.h"
#include "platform/qt/QtMessageBox.h"

#include <QVariant>

CSettingsPage::CSettingsPage(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
{
}

TslWindow* CSettingsPage::Window()
{
    return ToTslWindow(this);
}

void CSettingsPage::SetControlId(QWidget* control, int id)
{
    control->setProperty(kControlIdProperty, id);
}
