#include "reports/print/PrintOptionsDlg.h"

#include "FloorPlan/Painter/LabelManager.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "widgets/SwatchIcon.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "projectfile/AppUtil.h"
#include "reports/print/ReportRowCollector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool EstimateValid()
{
    return GetViewFlags()->GetEstimateState() == 1;
}

} // namespace

CPrintOptionsDlg::CPrintOptionsDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Options"));
    auto* items = new QGroupBox(QStringLiteral("Print Items"));
    auto* itemLayout = new QGridLayout(items);
    m_seamDiagram = new QCheckBox(QStringLiteral("Seam diagram"));
    m_cutSheet = new QCheckBox(QStringLiteral("Cut sheet"));
    m_estimationData = new QCheckBox(QStringLiteral("Estimation data"));
    m_cutList = new QCheckBox(QStringLiteral("Cut list"));
    itemLayout->addWidget(m_seamDiagram, 0, 0);
    itemLayout->addWidget(m_cutSheet, 0, 1);
    itemLayout->addWidget(m_estimationData, 1, 0);
    itemLayout->addWidget(m_cutList, 1, 1);

    auto* materialBox = new QGroupBox(QStringLiteral("Select Estimated Material "));
    auto* materialLayout = new QHBoxLayout(materialBox);
    materialLayout->addWidget(new QLabel(QStringLiteral("Material:")));
    m_material = new QComboBox;
    m_material->setIconSize(QSize(16, 16));
    materialLayout->addWidget(m_material, 1);

    auto* scaleBox = new QGroupBox(QStringLiteral("Select Scale Mode"));
    auto* scaleLayout = new QHBoxLayout(scaleBox);
    m_normal = new QRadioButton(QStringLiteral("Normal print"));
    m_blueprint = new QRadioButton(QStringLiteral("Blueprint"));
    scaleLayout->addWidget(m_normal);
    scaleLayout->addWidget(m_blueprint);

    m_preview = new QPushButton(QStringLiteral("Preview"));
    m_print = new QPushButton(QStringLiteral("Print"));
    m_print->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_preview);
    buttons->addWidget(m_print);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(items);
    layout->addWidget(materialBox);
    layout->addWidget(scaleBox);
    layout->addLayout(buttons);

    connect(m_preview, &QPushButton::clicked, this, &CPrintOptionsDlg::OnPreview);
    connect(m_print, &QPushButton::clicked, this, &CPrintOptionsDlg::OnPrint);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QCheckBox* box : { m_seamDiagram, m_cutSheet, m_estimationData, m_cutList })
        connect(box, &QCheckBox::clicked, this, &CPrintOptionsDlg::UpdateMaterialCombo);

    // Every opening starts from the same choices: the dialog does not read
    // an earlier one back.
    FillMaterials();
    for (QCheckBox* box : { m_seamDiagram, m_cutSheet, m_estimationData, m_cutList })
        box->setChecked(true);
    m_normal->setChecked(true);
    UpdateMaterialCombo();
    if (!EstimateValid()) {
        for (QCheckBox* box : { m_seamDiagram, m_cutSheet, m_estimationData, m_cutList })
            box->setEnabled(false);
        m_material->setEnabled(false);
    }
}

void CPrintOptionsDlg::FillMaterials()
{
    m_materials = CReportRowCollector::MaterialsInUse();
    CMaterial* current = EstimateValid() ? GetLayoutCache()->GetCurrentKey() : nullptr;
    if (!EstimateValid()) {
        CMaterialDatabase* database = GetMaterialDatabase();
        current = database->GetCurrentMaterial();
    }
    int selected = 0;
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        CMaterial* material = m_materials[i];
        const std::string text = material->GetSizeText() + " " + GetMaterialTypeName(material->GetType()) + " "
            + material->GetStyleCode() + " " + material->GetColorCode();
        m_material->addItem(MakeSwatchIcon(material->GetColor()), QString::fromStdString(text),
            QVariant::fromValue(static_cast<void*>(material)));
        if (material == current)
            selected = static_cast<int>(i);
    }
    if (m_material->count() > 0)
        m_material->setCurrentIndex(selected);
}

bool CPrintOptionsDlg::IsMaterialComboWanted() const
{
    // The seam diagram shows every material; the other items show one.
    return m_cutList->isChecked() || m_cutSheet->isChecked() || m_estimationData->isChecked();
}

void CPrintOptionsDlg::UpdateMaterialCombo()
{
    m_material->setEnabled(IsMaterialComboWanted());
}

void CPrintOptionsDlg::SaveOptions()
{
    const int scaleMode = m_blueprint->isChecked() ? 1 : 0;
    if (EstimateValid()) {
        CLayoutCache* cache = GetLayoutCache();
        CEstimateRecord* record = cache->GetCurrentRecord();
        if (record == nullptr)
            return;
        int flags = 0;
        if (m_seamDiagram->isChecked())
            flags += 1;
        if (m_cutSheet->isChecked())
            flags += 2;
        if (m_estimationData->isChecked())
            flags += 4;
        if (m_cutList->isChecked())
            flags += 8;
        if (IsMaterialComboWanted() && m_material->currentIndex() >= 0) {
            auto* chosen = static_cast<CMaterial*>(m_material->currentData().value<void*>());
            if (chosen != nullptr && chosen != cache->GetCurrentKey()) {
                // A material without a layout keeps the current one.
                cache->SelectLayout(chosen);
                record = cache->GetCurrentRecord();
                if (record != nullptr)
                    record->m_printing = 1;
            }
        }
        if (record != nullptr)
            record->m_printItems = flags;
        GetLabelManager()->m_displayFlags = flags;
    }
    GetAppUtil()->SetPrintOption(scaleMode);
}

void CPrintOptionsDlg::OnPrint()
{
    SaveOptions();
    m_printChosen = 1;
    accept();
}

void CPrintOptionsDlg::OnPreview()
{
    SaveOptions();
    m_printChosen = 0;
    accept();
}
