#include "dialogs/room/RoomPropertySheet.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/EditRoomCommand.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/RoomShape.h"
#include "dialogs/room/RoomBasicPage.h"
#include "dialogs/room/RoomCeilingPage.h"
#include "dialogs/room/RoomFloorPage.h"
#include "dialogs/room/RoomWallPage.h"
#include "platform/qt/DialogRunner.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CRoomPropertySheet::CRoomPropertySheet(
    CRoomShape* room, const QString& caption, QWidget* parent, int firstPage)
    : QDialog(parent)
    , m_room(room)
{
    setWindowTitle(caption);
    m_before = CRoomPropertiesState::Capture(room);
    m_basic = new CRoomBasicPage(room);
    m_wall = new CRoomWallPage(room);
    m_floor = new CRoomFloorPage(room);
    m_ceiling = new CRoomCeilingPage(room);
    m_tabs = new QTabWidget;
    m_tabs->addTab(m_basic, QStringLiteral("Room Basic"));
    m_tabs->addTab(m_floor, QStringLiteral("Border(s)"));
    m_tabs->addTab(m_wall, QStringLiteral("Wall(s)"));
    m_tabs->addTab(m_ceiling, QStringLiteral("Ceiling"));
    auto* buttons
        = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_apply = buttons->button(QDialogButtonBox::Apply);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CRoomPropertySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CRoomPropertySheet::reject);
    connect(m_apply, &QPushButton::clicked, this, &CRoomPropertySheet::OnApplyNow);
    for (CRoomPage* page : { static_cast<CRoomPage*>(m_basic), static_cast<CRoomPage*>(m_floor),
             static_cast<CRoomPage*>(m_wall), static_cast<CRoomPage*>(m_ceiling) })
        connect(page, &CRoomPage::Modified, m_apply, [this] { m_apply->setEnabled(true); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    m_tabs->setCurrentIndex(firstPage >= 0 && firstPage < m_tabs->count() ? firstPage : 0);
    m_current = m_tabs->currentIndex();
    PageAt(m_current)->OnSetActive();
    connect(m_tabs, &QTabWidget::currentChanged, this, &CRoomPropertySheet::OnPageChanged);
    m_apply->setEnabled(true);
}

CRoomPropertySheet::~CRoomPropertySheet() = default;

CRoomPage* CRoomPropertySheet::PageAt(int index) const
{
    return static_cast<CRoomPage*>(m_tabs->widget(index));
}

void CRoomPropertySheet::OnPageChanged(int index)
{
    if (m_restoring || index == m_current)
        return;
    if (m_current >= 0 && !PageAt(m_current)->OnKillActive()) {
        // The page refused to be left: it comes back to the front.
        m_restoring = true;
        m_tabs->setCurrentIndex(m_current);
        m_restoring = false;
        return;
    }
    m_current = index;
    PageAt(index)->OnSetActive();
    m_apply->setEnabled(true);
}

int CRoomPropertySheet::DoModal()
{
    const int result = RunDialog(*this);
    if (result == QDialog::Accepted) {
        ApplyPages();
        Commit();
    } else {
        // Leaving a page writes into the room at once; Cancel takes all of
        // it back, so the room is exactly as it was when the sheet opened
        // (or at the last Apply).
        if (!(CRoomPropertiesState::Capture(m_room) == m_before))
            m_before.Restore(m_room);
    }
    return result;
}

void CRoomPropertySheet::ApplyPages()
{
    m_floor->ApplyToRoom();
    m_wall->ApplyToRoom();
    m_ceiling->ApplyToRoom();
    m_basic->ApplyToRoom();
}

void CRoomPropertySheet::Commit()
{
    CRoomPropertiesState after = CRoomPropertiesState::Capture(m_room);
    if (after == m_before)
        return;
    GetCommandManager()->Execute(new CEditRoomCommand(m_room, m_before, after), 0);
    m_before = std::move(after);
}

void CRoomPropertySheet::OnApplyNow()
{
    if (!PageAt(m_tabs->currentIndex())->OnApply())
        return;
    m_apply->setEnabled(false);
    ApplyPages();
    Commit();
}

void CRoomPropertySheet::accept()
{
    CRoomPage* active = PageAt(m_tabs->currentIndex());
    if (!active->OnKillActive())
        return;
    for (int i = 0; i < m_tabs->count(); ++i) {
        CRoomPage* page = PageAt(i);
        if (page->WasShown() && !page->OnApply()) {
            m_restoring = true;
            m_tabs->setCurrentIndex(i);
            m_restoring = false;
            m_current = i;
            return;
        }
    }
    QDialog::accept();
}

int RunRoomPropertySheet(CRoomShape* room, QWidget* parent)
{
    if (room == nullptr)
        return QDialog::Rejected;
    int result = QDialog::Rejected;
    {
        CRoomPropertySheet sheet(room, QStringLiteral("Room Properties"), parent, 0);
        result = sheet.DoModal();
    }
    if (CCeilingShape* ceiling = room->GetCeiling())
        ceiling->NotifyChanged();
    return result;
}
