#include "dialogs/materials/MaterialEditDlg.h"

#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"
#include "materials/LineItemFactory.h"
#include "materials/Material.h"
#include "materials/MaterialFactory.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QLineEdit* edit)
{
    return edit->text().trimmed().toStdString();
}

QDoubleSpinBox* MakeNumber(QWidget* parent, const char* name, double maximum, int decimals)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0.0, maximum);
    box->setDecimals(decimals);
    return box;
}

QString LineItemText(const CLineItem* item)
{
    return Q(item->GetType() + " " + item->GetStyleCode() + " " + item->GetStyleName()).simplified();
}

} // namespace

CMaterialEditDlg::CMaterialEditDlg(const CMaterial* source, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Material"));
    m_work = GetMaterialFactory()->Create();
    if (source != nullptr)
        m_work->CopyFrom(*source);

    auto* describe = new QGroupBox(tr("Material"), this);
    auto* form = new QFormLayout(describe);
    m_type = new QComboBox(describe);
    m_type->setObjectName(QStringLiteral("type"));
    for (int i = 0; i < GetMaterialTypeCount(); ++i)
        m_type->addItem(Q(GetMaterialTypeNameAt(i)), i);
    form->addRow(tr("&Type:"), m_type);
    form->addRow(tr("Style &Code:"), m_styleCode = AddLine("styleCode"));
    form->addRow(tr("Style &Name:"), m_styleName = AddLine("styleName"));
    form->addRow(tr("&Manufacturer:"), m_manufacturer = AddLine("manufacturer"));
    form->addRow(tr("C&olor:"), m_colorCode = AddLine("colorCode"));
    m_colorButton = new QPushButton(describe);
    m_colorButton->setObjectName(QStringLiteral("displayColor"));
    form->addRow(tr("Display Color:"), m_colorButton);

    auto* sizes = new QGroupBox(tr("Size"), this);
    auto* sizeForm = new QFormLayout(sizes);
    sizeForm->addRow(tr("&Width:"), m_width = AddLine("width"));
    sizeForm->addRow(tr("&Length:"), m_length = AddLine("length"));
    sizeForm->addRow(tr("&Grout:"), m_grout = AddLine("grout"));
    sizeForm->addRow(tr("Vertical Repeat:"), m_verticalRepeat = AddLine("verticalRepeat"));
    sizeForm->addRow(tr("Horizontal Repeat:"), m_horizontalRepeat = AddLine("horizontalRepeat"));
    sizeForm->addRow(tr("Vertical Drop:"), m_verticalDrop = AddLine("verticalDrop"));
    sizeForm->addRow(tr("Horizontal Drop:"), m_horizontalDrop = AddLine("horizontalDrop"));
    m_tSeams = new QSpinBox(sizes);
    m_tSeams->setObjectName(QStringLiteral("tSeams"));
    m_tSeams->setRange(0, 99);
    sizeForm->addRow(tr("Max T-Seams:"), m_tSeams);

    auto* prices = new QGroupBox(tr("Price"), this);
    auto* priceForm = new QFormLayout(prices);
    m_unit = new QComboBox(prices);
    m_unit->setObjectName(QStringLiteral("unit"));
    m_unit->setEditable(true);
    m_unit->addItems({ QStringLiteral("SY"), QStringLiteral("SF"), QStringLiteral("SM"), QStringLiteral("LF"),
        QStringLiteral("MR"), QStringLiteral("EA"), QStringLiteral("BX") });
    priceForm->addRow(tr("Sales &Unit:"), m_unit);
    priceForm->addRow(tr("C&ost:"), m_cost = MakeNumber(prices, "cost", 1e7, 2));
    priceForm->addRow(tr("&Price:"), m_price = MakeNumber(prices, "price", 1e7, 2));
    priceForm->addRow(tr("Wa&ste %:"), m_waste = MakeNumber(prices, "waste", 100.0, 1));
    m_autoWaste = new QCheckBox(tr("Waste from counted tiles"), prices);
    m_autoWaste->setObjectName(QStringLiteral("autoWaste"));
    priceForm->addRow(QString(), m_autoWaste);
    priceForm->addRow(tr("Per Box:"), m_sfBox = MakeNumber(prices, "sfBox", 1e6, 2));
    priceForm->addRow(tr("Pieces per Carton:"), m_carton = MakeNumber(prices, "carton", 1e6, 0));

    auto* items = new QGroupBox(tr("Line Items"), this);
    auto* itemLayout = new QVBoxLayout(items);
    m_lineItems = new QListWidget(items);
    m_lineItems->setObjectName(QStringLiteral("lineItems"));
    m_lineItemChoice = new QComboBox(items);
    m_lineItemChoice->setObjectName(QStringLiteral("lineItemChoice"));
    CLineItemDatabase* lineItems = GetLineItemDatabase();
    for (int i = 0; i < lineItems->GetCount(); ++i)
        m_lineItemChoice->addItem(LineItemText(lineItems->GetAt(i)), i);
    auto* attach = new QPushButton(tr("A&ttach"), items);
    auto* detach = new QPushButton(tr("&Remove"), items);
    attach->setObjectName(QStringLiteral("attach"));
    detach->setObjectName(QStringLiteral("detach"));
    auto* choose = new QHBoxLayout;
    choose->addWidget(m_lineItemChoice, 1);
    choose->addWidget(attach);
    choose->addWidget(detach);
    itemLayout->addWidget(m_lineItems);
    itemLayout->addLayout(choose);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(describe);
    left->addWidget(prices);
    auto* right = new QVBoxLayout;
    right->addWidget(sizes);
    right->addWidget(items);
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &CMaterialEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMaterialEditDlg::reject);
    connect(attach, &QPushButton::clicked, this, &CMaterialEditDlg::OnAttach);
    connect(detach, &QPushButton::clicked, this, &CMaterialEditDlg::OnDetach);
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        QColorDialog picker(QColor(TslRedOf(m_color), TslGreenOf(m_color), TslBlueOf(m_color)), this);
        if (RunDialog(picker) == QDialog::Accepted) {
            const QColor chosen = picker.currentColor();
            m_color = TslRgb(chosen.red(), chosen.green(), chosen.blue());
            ShowColor();
        }
    });
    Load();
}

CMaterialEditDlg::~CMaterialEditDlg()
{
    GetMaterialFactory()->Release(m_work);
}

QLineEdit* CMaterialEditDlg::AddLine(const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

void CMaterialEditDlg::Load()
{
    m_type->setCurrentIndex(std::max(0, m_type->findData(m_work->GetType())));
    m_styleCode->setText(Q(m_work->GetStyleCode()));
    m_styleName->setText(Q(m_work->GetStyleName()));
    m_manufacturer->setText(Q(m_work->GetManufacturer()));
    m_colorCode->setText(Q(m_work->GetColorCode()));
    m_color = m_work->GetDisplayColor();
    ShowColor();
    m_width->setText(Q(m_work->GetWidthText()));
    m_length->setText(Q(m_work->GetLengthText()));
    m_grout->setText(Q(m_work->GetGroutText()));
    const CPatternRepeat* repeat = m_work->GetPatternRepeat();
    m_verticalRepeat->setText(Q(repeat->GetVerticalRepeat()));
    m_horizontalRepeat->setText(Q(repeat->GetHorizontalRepeat()));
    m_verticalDrop->setText(Q(repeat->GetVerticalDrop()));
    m_horizontalDrop->setText(Q(repeat->GetHorizontalDrop()));
    m_tSeams->setValue(m_work->GetMaxTSeamCount());
    m_unit->setEditText(Q(m_work->GetUnit()));
    m_cost->setValue(m_work->GetUnitCost());
    m_price->setValue(m_work->GetUnitPrice());
    m_waste->setValue(m_work->GetWasteMargin());
    m_autoWaste->setChecked(m_work->GetAutoWaste() != 0);
    m_sfBox->setValue(m_work->GetSfBox());
    m_carton->setValue(m_work->GetCartonCount());
    FillLineItems();
}

void CMaterialEditDlg::ShowColor()
{
    const QColor color(TslRedOf(m_color), TslGreenOf(m_color), TslBlueOf(m_color));
    m_colorButton->setText(color.name());
    m_colorButton->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
}

void CMaterialEditDlg::FillLineItems()
{
    m_lineItems->clear();
    for (int i = 0; i < m_work->GetLineItemCount(); ++i)
        m_lineItems->addItem(LineItemText(m_work->GetLineItem(i)));
}

void CMaterialEditDlg::OnAttach()
{
    const CLineItem* item = GetLineItemDatabase()->GetAt(m_lineItemChoice->currentData().toInt());
    if (item == nullptr)
        return;
    CLineItem* copy = GetLineItemFactory()->Create();
    copy->CopyFrom(*item);
    m_work->AddLineItem(copy);
    FillLineItems();
    m_lineItems->setCurrentRow(m_lineItems->count() - 1);
}

void CMaterialEditDlg::OnDetach()
{
    const int row = m_lineItems->currentRow();
    if (m_work->RemoveLineItem(row)) {
        FillLineItems();
        m_lineItems->setCurrentRow(std::min(row, m_lineItems->count() - 1));
    }
}

bool CMaterialEditDlg::Store()
{
    auto refuse = [](QLineEdit* field, const QString& message) {
        GetMessageHelper()->ShowText(message.toStdString(), kWarningCaptionId, 0x30u);
        field->setFocus();
        field->selectAll();
        return false;
    };
    auto length = [&](QLineEdit* field, auto set, const QString& label) {
        if (!set(S(field)))
            return refuse(field, tr("%1 \"%2\" is not a length.").arg(label, field->text()));
        return true;
    };
    const int type = m_type->currentData().toInt();
    m_work->SetType(type);
    m_work->SetStyleCode(S(m_styleCode));
    m_work->SetStyleName(S(m_styleName));
    m_work->SetManufacturer(S(m_manufacturer));
    m_work->SetColorCode(S(m_colorCode));
    m_work->SetDisplayColor(m_color);
    CPatternRepeat* repeat = m_work->GetPatternRepeat();
    if (!length(m_width, [&](const std::string& t) { return m_work->SetWidthText(t); }, tr("Width"))
        || !length(m_length, [&](const std::string& t) { return m_work->SetLengthText(t); }, tr("Length"))
        || !length(m_grout, [&](const std::string& t) { return m_work->SetGroutText(t); }, tr("Grout"))
        || !length(m_verticalRepeat, [&](const std::string& t) { return repeat->SetVerticalRepeat(t); },
            tr("Vertical repeat"))
        || !length(m_horizontalRepeat, [&](const std::string& t) { return repeat->SetHorizontalRepeat(t); },
            tr("Horizontal repeat"))
        || !length(m_verticalDrop, [&](const std::string& t) { return repeat->SetVerticalDrop(t); },
            tr("Vertical drop"))
        || !length(m_horizontalDrop, [&](const std::string& t) { return repeat->SetHorizontalDrop(t); },
            tr("Horizontal drop")))
        return false;
    // The estimator divides by these: a roll or a tile without a size cannot
    // be laid out.
    if (m_work->GetWidth() <= 0)
        return refuse(m_width, tr("Enter the width of the material."));
    if (type == CMaterial::kTile && m_work->GetLength() <= 0)
        return refuse(m_length, tr("Enter the length of the tile."));
    m_work->SetMaxTSeamCount(m_tSeams->value());
    m_work->SetUnit(m_unit->currentText().trimmed().toStdString());
    m_work->SetUnitCost(m_cost->value());
    m_work->SetUnitPrice(m_price->value());
    m_work->SetWasteMargin(m_waste->value());
    m_work->SetAutoWaste(m_autoWaste->isChecked() ? 1 : 0);
    m_work->SetSfBox(m_sfBox->value());
    m_work->SetCartonCount(m_carton->value());
    return true;
}

void CMaterialEditDlg::accept()
{
    if (!Store() || (m_check && !m_check(m_work)))
        return;
    m_accepted = true;
    QDialog::accept();
}

CMaterial* CMaterialEditDlg::TakeResult()
{
    if (!m_accepted || m_work == nullptr)
        return nullptr;
    CMaterial* result = m_work;
    m_work = nullptr;
    return result;
}
