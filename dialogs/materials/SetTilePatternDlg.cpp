#include "dialogs/materials/SetTilePatternDlg.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "dialogs/materials/TilePatternPreview.h"
#include "materials/Material.h"
#include "materials/MaterialFactory.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRegistry.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

CSetTilePatternDlg::CSetTilePatternDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Set Tile Pattern"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("patterns"));
    m_preview = new CTilePatternPreview(this);
    CTilePatternRegistry* registry = GetTilePatternRegistry();
    for (int i = 0; i < registry->GetPatternCount(1); ++i)
        m_list->addItem(QString::fromStdString(registry->GetPattern(i, 1)->GetNameText()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list);
    row->addWidget(m_preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetTilePatternDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSetTilePatternDlg::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { m_preview->SetPattern(SelectedPattern()); });
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

CTilePattern* CSetTilePatternDlg::SelectedPattern() const
{
    return GetTilePatternRegistry()->GetPattern(m_list->currentRow(), 1);
}

CMaterial* CSetTilePatternDlg::PatternMaterialOf(CTilePattern* pattern)
{
    CTilePatternRegistry* registry = GetTilePatternRegistry();
    for (int i = 0; i < registry->GetPatternMaterialCount(); ++i)
        if (registry->GetPatternMaterial(i)->GetTilePattern() == pattern)
            return registry->GetPatternMaterial(i);
    CMaterial* material = GetMaterialFactory()->Create();
    material->SetTilePattern(pattern);
    registry->AddPatternMaterial(material);
    return material;
}

void CSetTilePatternDlg::accept()
{
    CTilePattern* pattern = SelectedPattern();
    if (pattern == nullptr) {
        GetMessageHelper()->ShowText(
            tr("Choose a tile pattern, or make one in the Tile Editor first.").toStdString(), kWarningCaptionId,
            MB_ICONEXCLAMATION);
        return;
    }
    CModelManager* model = GetModelManager();
    CMaterial* material = PatternMaterialOf(pattern);
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        auto* room = dynamic_cast<CRoomShape*>(model->GetSelectedAt(i));
        if (room != nullptr && room->GetFloor() != nullptr)
            room->GetFloor()->SetMaterial(material);
    }
    QDialog::accept();
}
