#include "dialogs/room/RoomPage.h"

#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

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

void CRoomPage::MakeRadioGroup(QRadioButton* (&buttons)[3], const char* const (&names)[3], QBoxLayout* layout,
    std::function<void(int)> onClick)
{
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QRadioButton(QString::fromLatin1(names[i]));
        group->addButton(buttons[i], i);
        layout->addWidget(buttons[i]);
        connect(buttons[i], &QRadioButton::clicked, this, [onClick, i] { onClick(i); });
    }
}
