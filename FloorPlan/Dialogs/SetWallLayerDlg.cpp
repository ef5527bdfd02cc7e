#include "FloorPlan/Dialogs/SetWallLayerDlg.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/SetWallLayersCommand.h"
#include "FloorPlan/Dialogs/DialogFields.h"
#include "FloorPlan/Dialogs/WallLayerPicker.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "widgets/MaterialCombo.h"
#include "widgets/SystemMeasureEdit.h"
#include "core/UnitService.h"
#include "materials/Material.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/AppUtil.h"
#include "projectfile/FieldValidators.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

using namespace DialogFields;

namespace {

constexpr int kMaximumLayers = 100;
constexpr int kSizeId = 1180;
constexpr int kBlinkOnMs = 1000;
constexpr int kBlinkOffMs = 500;

const char* const kStartNames[4] = { "from floor", "from ceiling", "from left", "from right" };

bool IsHorizontal(int mode)
{
    return mode == 0 || mode == 1;
}

} // namespace

CSetWallLayerDlg::CSetWallLayerDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set Wall Layer"));
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape == nullptr)
            continue;
        SavedShape saved { shape, nullptr };
        if (shape->GetType() == TSL_SHAPE_WALLLAYER)
            saved.wall = dynamic_cast<CWallShape*>(shape->GetParent());
        m_savedSelection.push_back(saved);
    }
    model->ClearSelection();
    m_blinkOn.setInterval(kBlinkOnMs);
    m_blinkOff.setInterval(kBlinkOffMs);
    m_blinkOff.setSingleShot(true);
    connect(&m_blinkOn, &QTimer::timeout, this, [this] { OnBlinkOn(); });
    connect(&m_blinkOff, &QTimer::timeout, this, [this] { OnBlinkOff(); });
    BuildControls();
}

CSetWallLayerDlg::~CSetWallLayerDlg()
{
    RestoreSelection();
    GetAppUtil()->RepaintActiveView(1);
}

void CSetWallLayerDlg::BuildControls()
{
    m_wallCombo = new QComboBox(this);
    m_wallCombo->setObjectName(QStringLiteral("wallCombo"));
    SetControlId(m_wallCombo, 1269);
    m_horizontal = new QRadioButton(tr("Horizontal"), this);
    m_horizontal->setObjectName(QStringLiteral("horizontalRadio"));
    m_vertical = new QRadioButton(tr("Vertical"), this);
    m_vertical->setObjectName(QStringLiteral("verticalRadio"));
    auto* directions = new QButtonGroup(this);
    directions->addButton(m_horizontal);
    directions->addButton(m_vertical);
    m_startCombo = new QComboBox(this);
    m_startCombo->setObjectName(QStringLiteral("startCombo"));
    m_countEdit = new QLineEdit(this);
    m_countEdit->setObjectName(QStringLiteral("countEdit"));
    SetControlId(m_countEdit, 1101);
    m_countUp = new QPushButton(QStringLiteral("+"), this);
    m_countUp->setObjectName(QStringLiteral("countUp"));
    m_countDown = new QPushButton(QStringLiteral("-"), this);
    m_countDown->setObjectName(QStringLiteral("countDown"));
    for (QPushButton* button : { m_countUp, m_countDown }) {
        button->setAutoDefault(false);
        button->setFixedWidth(24);
    }
    m_layerCombo = new QComboBox(this);
    m_layerCombo->setObjectName(QStringLiteral("layerCombo"));
    m_sizeEdit = MakeLengthEdit(this, "sizeEdit", kSizeId);
    m_materialCombo = new CMaterialCombo(this);
    m_materialCombo->setObjectName(QStringLiteral("materialCombo"));
    m_update = new QPushButton(tr("Update"), this);
    m_update->setObjectName(QStringLiteral("updateButton"));
    m_update->setAutoDefault(false);
    m_picker = new CWallLayerPicker(this);
    m_picker->setObjectName(QStringLiteral("picker"));
    m_picker->setMinimumSize(320, 200);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(tr("Wall(s) of Selected:"), this), 0, 0);
    form->addWidget(m_wallCombo, 0, 1, 1, 3);
    auto* cut = new QGroupBox(tr("Cut Direction"), this);
    auto* cutLayout = new QHBoxLayout(cut);
    cutLayout->addWidget(m_horizontal);
    cutLayout->addWidget(m_vertical);
    form->addWidget(cut, 1, 0, 1, 4);
    form->addWidget(new QLabel(tr("Start:"), this), 2, 0);
    form->addWidget(m_startCombo, 2, 1, 1, 3);
    form->addWidget(new QLabel(tr("Number of Layers:"), this), 3, 0);
    form->addWidget(m_countEdit, 3, 1);
    form->addWidget(m_countUp, 3, 2);
    form->addWidget(m_countDown, 3, 3);
    form->addWidget(new QLabel(tr("Layer:"), this), 4, 0);
    form->addWidget(m_layerCombo, 4, 1, 1, 3);
    form->addWidget(new QLabel(tr("Layer Size:"), this), 5, 0);
    form->addWidget(m_sizeEdit, 5, 1, 1, 3);
    form->addWidget(new QLabel(tr("Material:"), this), 6, 0);
    form->addWidget(m_materialCombo, 6, 1, 1, 3);
    form->addWidget(m_update, 7, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(m_picker, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(MakeOkCancelRow(this, [this] { OnOK(); }));

    connect(m_wallCombo, &QComboBox::activated, this, [this] { OnWallSelChange(); });
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { OnDirection(false); });
    connect(m_vertical, &QRadioButton::clicked, this, [this] { OnDirection(true); });
    connect(m_startCombo, &QComboBox::activated, this, [this] { OnStartChange(); });
    connect(m_countUp, &QPushButton::clicked, this, [this] { OnSpin(1); });
    connect(m_countDown, &QPushButton::clicked, this, [this] { OnSpin(-1); });
    connect(m_countEdit, &QLineEdit::editingFinished, this, [this] { OnCountKillFocus(); });
    connect(m_layerCombo, &QComboBox::activated, this, [this] { OnLayerChange(); });
    connect(m_sizeEdit, &QLineEdit::editingFinished, this, [this] { OnSizeKillFocus(); });
    connect(m_materialCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            OnMaterialChange();
    });
    connect(m_update, &QPushButton::clicked, this, [this] { OnUpdate(); });
    connect(m_picker, &CWallLayerPicker::Notify, this, [this](int kind, int value) { OnPickerNotify(kind, value); });
}

void CSetWallLayerDlg::SetWalls(CShape* const* shapes, int count)
{
    m_table.LoadWalls(shapes, count);
    m_hasWalls = m_table.GetWallCount() > 0;
}

int CSetWallLayerDlg::Run()
{
    if (!m_hasWalls)
        return QDialog::Rejected;
    InitDialog();
    return RunDialog(*this);
}

void CSetWallLayerDlg::InitDialog()
{
    m_filling = true;
    m_wallCombo->clear();
    const bool several = m_table.HasWall(CWallLayerTable::kAllSelected);
    auto addKey = [this](CShape* key) {
        std::string name;
        m_table.GetWallName(key, name);
        m_wallCombo->addItem(ToQt(name), QVariant::fromValue(reinterpret_cast<quintptr>(key)));
    };
    if (several)
        addKey(CWallLayerTable::kAllSelected);
    for (CShape* key : m_table.GetWalls())
        addKey(key);
    m_current = several ? CWallLayerTable::kAllSelected : m_table.GetWallAt(0);
    m_filling = false;
    FillForKey();
    m_wallCombo->setCurrentIndex(0);
    OnWallSelChange();
    ShowLayer();
    RefreshPicker();
}

void CSetWallLayerDlg::FillStartCombo(int mode)
{
    const bool horizontal = IsHorizontal(mode);
    m_startCombo->clear();
    m_startCombo->addItem(QString::fromLatin1(kStartNames[horizontal ? 0 : 2]));
    m_startCombo->addItem(QString::fromLatin1(kStartNames[horizontal ? 1 : 3]));
    m_horizontal->setChecked(horizontal);
    m_vertical->setChecked(!horizontal);
    m_startCombo->setCurrentIndex(mode == 1 || mode == 3 ? 1 : 0);
}

void CSetWallLayerDlg::FillForKey()
{
    FillStartCombo(m_table.GetCutMode(m_current));
    m_countEdit->setText(QString::number(m_table.GetLayerCount(m_current)));
    FillLayerCombo();
}

void CSetWallLayerDlg::FillLayerCombo()
{
    m_layerCombo->clear();
    for (int i = 0; i < m_table.GetLayerCount(m_current); ++i)
        m_layerCombo->addItem(ToQt(CWallLayerTable::GetLayerName(i)));
    m_layerCombo->setCurrentIndex(0);
    ShowLayer();
}

int CSetWallLayerDlg::CurrentLayer() const
{
    return std::max(0, m_layerCombo->currentIndex());
}

int CSetWallLayerDlg::StartComboMode() const
{
    const QString text = m_startCombo->currentText();
    for (int mode = 0; mode < 3; ++mode)
        if (text == QLatin1String(kStartNames[mode]))
            return mode;
    return 3;
}

void CSetWallLayerDlg::ShowLayer()
{
    const int layer = CurrentLayer();
    m_sizeEdit->setText(ToQt(FormatLength(m_table.GetLayerSize(m_current, layer))));
    m_filling = true;
    m_materialCombo->SelectMaterial(m_table.GetLayerMaterial(m_current, layer));
    m_filling = false;
    m_picker->SelectLayer(layer);
}

void CSetWallLayerDlg::RefreshPicker()
{
    TslRect rect {};
    m_table.GetWallRect(m_current, rect);
    const std::vector<CWallLayerTable::Layer> layers = m_table.GetLayers(m_current);
    m_picker->SetWallRect(rect);
    m_picker->SetLayerCount(static_cast<int>(layers.size()));
    m_picker->SetCutMode(m_table.GetCutMode(m_current));
    std::vector<int> sizes;
    for (size_t i = 0; i < layers.size(); ++i) {
        sizes.push_back(layers[i].size);
        if (layers[i].material != nullptr)
            m_picker->SetLayerColor(static_cast<int>(i), layers[i].material->GetDisplayColor());
    }
    m_picker->SetLayerSizes(sizes.data(), static_cast<int>(sizes.size()));
    m_picker->SelectLayer(CurrentLayer());
    m_picker->update();
}

void CSetWallLayerDlg::OnWallSelChange()
{
    m_blinkOn.start();
    auto* chosen = reinterpret_cast<CShape*>(m_wallCombo->currentData().value<quintptr>());
    if (chosen == nullptr || chosen == m_current)
        return;
    if (m_current == CWallLayerTable::kAllSelected && m_modified)
        m_table.ApplyAllSelected();
    m_current = chosen;
    FillForKey();
    RefreshPicker();
    m_modified = false;
}

void CSetWallLayerDlg::OnDirection(bool vertical)
{
    if (IsHorizontal(m_table.GetCutMode(m_current)) == !vertical)
        return;
    FillStartCombo(vertical ? 2 : 0);
    m_table.SetCutMode(m_current, vertical ? 2 : 0);
    m_modified = true;
    FillLayerCombo();
    RefreshPicker();
}

void CSetWallLayerDlg::OnStartChange()
{
    m_table.SetCutMode(m_current, StartComboMode());
    m_modified = true;
    ShowLayer();
    RefreshPicker();
}

void CSetWallLayerDlg::OnSpin(int delta)
{
    const int count = std::clamp(m_table.GetLayerCount(m_current) + delta, 1, kMaximumLayers);
    m_table.SetLayerCount(m_current, count);
    m_modified = true;
    FillForKey();
    RefreshPicker();
}

void CSetWallLayerDlg::OnCountKillFocus()
{
    const int old = m_table.GetLayerCount(m_current);
    bool ok = false;
    const int count = m_countEdit->text().trimmed().toInt(&ok);
    if (ok && count >= 1 && count != old) {
        m_table.SetLayerCount(m_current, std::min(count, kMaximumLayers));
        m_modified = true;
        FillLayerCombo();
        RefreshPicker();
    }
    m_countEdit->setText(QString::number(m_table.GetLayerCount(m_current)));
}

void CSetWallLayerDlg::OnLayerChange()
{
    ShowLayer();
}

void CSetWallLayerDlg::OnSizeKillFocus()
{
    const int layer = CurrentLayer();
    int size = 0;
    const std::string text = ToStd(m_sizeEdit->text().trimmed());
    if (GetUnitService()->ParseLength(text, size) && size >= 1
        && size < m_table.GetWallExtent(m_current, StartComboMode())) {
        if (m_table.SetLayerSize(m_current, layer, size))
            m_modified = true;
        RefreshPicker();
    }
    m_sizeEdit->setText(ToQt(FormatLength(m_table.GetLayerSize(m_current, layer))));
}

void CSetWallLayerDlg::OnMaterialChange()
{
    const int layer = CurrentLayer();
    CMaterial* material = m_materialCombo->GetSelectedMaterial();
    m_table.SetLayerMaterial(m_current, layer, material);
    m_modified = true;
    m_picker->SetLayerColor(layer, material != nullptr ? material->GetDisplayColor() : TslRgb(255, 255, 255));
    m_picker->update();
}

void CSetWallLayerDlg::OnUpdate()
{
    if (m_current == CWallLayerTable::kAllSelected)
        m_table.ApplyAllSelected();
    RefreshPicker();
}

void CSetWallLayerDlg::OnPickerNotify(int kind, int value)
{
    m_layerCombo->setCurrentIndex(value);
    ShowLayer();
    if (kind != 1)
        return;
    // Every layer but the last takes the picker's size; the last keeps the
    // rest of the wall, so the layers still cover it exactly.
    for (int i = 0; i + 1 < m_picker->GetLayerCount(); ++i)
        m_table.SetLayerSize(m_current, i, m_picker->GetLayerSize(i));
    m_modified = true;
    ShowLayer();
    RefreshPicker();
}

void CSetWallLayerDlg::OnBlinkOn()
{
    if (m_current != nullptr) {
        CModelManager* model = GetModelManager();
        model->ClearSelection();
        const int layer = CurrentLayer();
        for (CWallShape* wall : m_table.GetWalls()) {
            if (m_current != CWallLayerTable::kAllSelected && wall != m_current)
                continue;
            CWallLayerManager* manager = wall->GetLayerManager();
            if (CWallLayer* shape = manager != nullptr ? manager->GetLayerAt(layer) : nullptr)
                model->Select(shape);
        }
        m_blinkOff.start();
    }
    GetAppUtil()->RepaintActiveView(1);
}

void CSetWallLayerDlg::OnBlinkOff()
{
    if (m_current != nullptr)
        GetModelManager()->ClearSelection();
    GetAppUtil()->RepaintActiveView(1);
}

void CSetWallLayerDlg::OnOK()
{
    std::string text = ToStd(m_sizeEdit->text());
    if (ValidateTextField(text, 1, kSizeId, ToTslWindow(this), kInvalidFieldMessageId, 1, 0) == 0)
        return;
    if (m_current == CWallLayerTable::kAllSelected)
        m_table.ApplyAllSelected();
    Store();
    accept();
}

void CSetWallLayerDlg::Store()
{
    m_blinkOn.stop();
    m_blinkOff.stop();
    // No blinking layer may stay selected while layers are made again.
    GetModelManager()->ClearSelection();
    std::vector<CWallShape*> walls = m_table.GetWalls();
    std::vector<CWallLayerSettings> before;
    std::vector<CWallLayerSettings> after;
    for (CWallShape* wall : walls) {
        before.push_back(CWallLayerSettings::Read(wall));
        CWallLayerSettings settings;
        settings.anchor = m_table.GetCutMode(wall);
        const bool sameCount = m_table.GetLayerCount(wall) == static_cast<int>(before.back().layers.size());
        const std::vector<CWallLayerTable::Layer> layers = m_table.GetLayers(wall);
        for (size_t i = 0; i < layers.size(); ++i) {
            CWallLayerSettings::Layer layer { layers[i].size, layers[i].material, 1, 0.0 };
            // Layers that stay keep their layout direction.
            if (sameCount) {
                layer.direction = before.back().layers[i].direction;
                layer.angle = before.back().layers[i].angle;
            }
            settings.layers.push_back(layer);
        }
        after.push_back(std::move(settings));
    }
    if (!m_recordsCommand) {
        for (size_t i = 0; i < walls.size(); ++i)
            after[i].Apply(walls[i]);
        return;
    }
    if (before == after)
        return;
    if (auto* command = new (std::nothrow)
            CSetWallLayersCommand("Set Wall Layer", std::move(walls), std::move(before), std::move(after)))
        GetCommandManager()->Execute(command, 0);
}

void CSetWallLayerDlg::done(int result)
{
    RestoreSelection();
    QDialog::done(result);
}

void CSetWallLayerDlg::RestoreSelection()
{
    m_blinkOn.stop();
    m_blinkOff.stop();
    if (m_selectionRestored)
        return;
    m_selectionRestored = true;
    CModelManager* model = GetModelManager();
    model->ClearSelection();
    for (const SavedShape& saved : m_savedSelection) {
        if (saved.wall != nullptr) {
            CWallLayerManager* manager = saved.wall->GetLayerManager();
            bool held = false;
            for (int i = 0; manager != nullptr && i < manager->GetCount() && !held; ++i)
                held = manager->GetLayerAt(i) == saved.shape;
            if (!held)
                continue;
        }
        model->Select(saved.shape);
    }
}

int RunSetWallLayerForSelection(QWidget* parent)
{
    std::vector<CShape*> walls;
    for (CShape* shape : GetSelectedShapes())
        if (shape->GetType() == TSL_SHAPE_WALLLAYER && shape->GetParent() != nullptr)
            walls.push_back(shape->GetParent());
    CSetWallLayerDlg dialog(parent);
    dialog.SetWalls(walls.data(), static_cast<int>(walls.size()));
    const int result = dialog.Run();
    GetAppUtil()->RepaintActiveView(1);
    return result;
}

bool RunSetWallLayerForWalls(CWallShape** walls, int count, QWidget* parent)
{
    std::vector<CShape*> shapes(walls, walls + std::max(0, count));
    CSetWallLayerDlg dialog(parent);
    dialog.SetRecordsCommand(false);
    dialog.SetWalls(shapes.data(), static_cast<int>(shapes.size()));
    return dialog.Run() == QDialog::Accepted;
}
