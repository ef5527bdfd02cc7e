#include "dialogs/room/RoomCeilingPage.h"

#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/RoomShape.h"
#include "widgets/MaterialCombo.h"
#include "materials/Material.h"
#include "platform/MessageHelper.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kNoDirectionMessageId = 41462u;

} // namespace

CRoomCeilingPage::CRoomCeilingPage(CRoomShape* room, QWidget* parent)
    : CRoomPage(room, parent)
{
    BuildControls();
    ReadCeiling();
}

void CRoomCeilingPage::BuildControls()
{
    m_missing = new QCheckBox(QStringLiteral("Missing ceiling"));
    m_display = new QCheckBox(QStringLiteral("Display ceiling"));
    m_materialCombo = new CMaterialCombo;
    auto* directions = new QHBoxLayout;
    MakeRadioGroup(m_direction, kDirectionNames, directions, [this](int) { SetModified(); });
    auto* box = new QGroupBox(QStringLiteral("Ceiling Properties"));
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("Ceiling Material:"), m_materialCombo);
    form->addRow(QStringLiteral("Layout Direction: "), directions);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_missing);
    layout->addWidget(m_display);
    layout->addWidget(box);
    layout->addStretch(1);

    connect(m_missing, &QCheckBox::clicked, this, [this] {
        SetModified();
        m_display->setEnabled(!m_missing->isChecked());
    });
    connect(m_display, &QCheckBox::clicked, this, [this] { SetModified(); });
    connect(m_materialCombo, &QComboBox::currentIndexChanged, this, [this] { SetModified(); });
}

void CRoomCeilingPage::ReadCeiling()
{
    if (m_room == nullptr)
        return;
    m_materialCombo->setCurrentIndex(-1);
    CCeilingShape* ceiling = m_room->GetCeiling();
    if (ceiling == nullptr)
        return;
    if (CMaterial* material = ceiling->GetMaterial()) {
        if (material->GetType() == CMaterial::kTilePattern) {
            m_materialCombo->SelectMaterial(material);
        } else {
            for (int i = 0; i < m_materialCombo->count(); ++i) {
                CMaterial* entry = m_materialCombo->GetItemMaterial(i);
                if (entry != nullptr && entry->GetId() == material->GetId()) {
                    m_materialCombo->setCurrentIndex(i);
                    break;
                }
            }
        }
    } else {
        m_materialCombo->setCurrentIndex(m_materialCombo->count() - 1);
    }
    const int direction = ceiling->GetDirection();
    m_direction[direction == 8 ? 2 : (direction == 0 ? 1 : 0)]->setChecked(true);
    m_missing->setChecked(ceiling->GetUsed() == 0);
    m_display->setChecked(ceiling->GetVisible() != 0);
    m_display->setEnabled(!m_missing->isChecked());
}

int CRoomCeilingPage::Choice() const
{
    for (int i = 0; i < 3; ++i)
        if (m_direction[i]->isChecked())
            return i;
    return -1;
}

bool CRoomCeilingPage::OnKillActive()
{
    if (Choice() < 0) {
        GetMessageHelper()->Warning(kNoDirectionMessageId);
        return false;
    }
    m_material = m_materialCombo->GetSelectedMaterial();
    m_validated = true;
    return true;
}

bool CRoomCeilingPage::OnApply()
{
    OnKillActive();
    return true;
}

void CRoomCeilingPage::ApplyToRoom()
{
    CCeilingShape* ceiling = m_room != nullptr ? m_room->GetCeiling() : nullptr;
    if (ceiling == nullptr || !m_validated)
        return;
    ceiling->SetMaterial(m_material);
    ceiling->SetUsed(m_missing->isChecked() ? 0 : 1);
    ceiling->SetVisible(m_display->isChecked() ? 1 : 0);
    const int choice = Choice();
    ceiling->SetDirection(choice == 2 ? 8 : (choice == 1 ? 0 : 1));
}
