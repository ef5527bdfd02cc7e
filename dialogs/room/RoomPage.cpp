#include "dialogs/room/RoomPage.h"

#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <QLineEdit>

CRoomPage::CRoomPage(CRoomShape* room, QWidget* parent)
    : QWidget(parent)
    , m_room(room)
{
}

void CRoomPage::OnSetActive()
{
    m_shown = true;
}

void CRoomPage::FocusField(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

QString CRoomPage::FormatLength(int length)
{
    std::string text;
    GetUnitService()->FormatLength(text, length, GetSystemSetting()->GetMeasurementSystem());
    return QString::fromStdString(text);
}
