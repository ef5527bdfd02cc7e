#include "dialogs/materials/LineItemEditDlg.h"

#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "materials/LineItemTypes.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

template <typename Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QDoubleSpinBox* MakeNumber(QWidget* parent, const char* name, double maximum)
{
    auto* box = Named(new QDoubleSpinBox(parent), name);
    box->setRange(0.0, maximum);
    box->setDecimals(2);
    return box;
}

} // namespace

CLineItemEditDlg::CLineItemEditDlg(const CLineItem* source, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Line Item"));
    m_work = GetLineItemFactory()->Create();
    if (source != nullptr)
        m_work->CopyFrom(*source);

    auto* form = new QFormLayout;
    m_type = Named(new QComboBox(this), "type");
    m_type->setEditable(true);
    for (int i = 0; i < GetLineItemTypeCount(); ++i)
        m_type->addItem(Q(GetLineItemTypeName(i)));
    form->addRow(tr("Item &Type:"), m_type);
    form->addRow(tr("Style &Code:"), m_styleCode = Named(new QLineEdit(this), "styleCode"));
    form->addRow(tr("Style &Name:"), m_styleName = Named(new QLineEdit(this), "styleName"));
    form->addRow(tr("C&olor:"), m_colorCode = Named(new QLineEdit(this), "colorCode"));
    m_basis = Named(new QComboBox(this), "basis");
    for (int i = 0; i < GetQuantityBasisCount(); ++i)
        m_basis->addItem(Q(GetQuantityBasisName(i)));
    form->addRow(tr("&Quantity From:"), m_basis);
    m_autoCalc = Named(new QCheckBox(tr("Calculate the quantity from the layout"), this), "autoCalc");
    form->addRow(QString(), m_autoCalc);
    m_unit = Named(new QComboBox(this), "unit");
    m_unit->setEditable(true);
    m_unit->addItems({ QStringLiteral("SF"), QStringLiteral("SY"), QStringLiteral("SM"), QStringLiteral("LF"),
        QStringLiteral("MR"), QStringLiteral("EA") });
    form->addRow(tr("&Unit:"), m_unit);
    form->addRow(tr("C&ost:"), m_cost = MakeNumber(this, "cost", 1e7));
    form->addRow(tr("&Price:"), m_price = MakeNumber(this, "price", 1e7));
    form->addRow(tr("Wa&ste %:"), m_waste = MakeNumber(this, "waste", 100.0));
    form->addRow(tr("Per Box:"), m_sfBox = MakeNumber(this, "sfBox", 1e6));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    setLayout(form);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLineItemEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLineItemEditDlg::reject);

    m_type->setEditText(Q(m_work->GetType()));
    m_styleCode->setText(Q(m_work->GetStyleCode()));
    m_styleName->setText(Q(m_work->GetStyleName()));
    m_colorCode->setText(Q(m_work->GetColorCode()));
    m_basis->setCurrentIndex(GetQuantityBasisIndex(m_work));
    m_autoCalc->setChecked(m_work->GetAutoCalc() != 0);
    m_unit->setEditText(Q(m_work->GetUnit()));
    m_cost->setValue(m_work->GetUnitCost());
    m_price->setValue(m_work->GetUnitPrice());
    m_waste->setValue(m_work->GetWasteMargin());
    m_sfBox->setValue(m_work->GetSfBox());
}

CLineItemEditDlg::~CLineItemEditDlg()
{
    GetLineItemFactory()->Release(m_work);
}

void CLineItemEditDlg::accept()
{
    const std::string type = m_type->currentText().trimmed().toStdString();
    if (type.empty()) {
        GetMessageHelper()->ShowText(tr("Enter the item type.").toStdString(), kWarningCaptionId, MB_ICONEXCLAMATION);
        m_type->setFocus();
        return;
    }
    m_work->SetType(type);
    m_work->SetStyleCode(m_styleCode->text().trimmed().toStdString());
    m_work->SetStyleName(m_styleName->text().trimmed().toStdString());
    m_work->SetColorCode(m_colorCode->text().trimmed().toStdString());
    m_work->SetCalcMethod(m_basis->currentText().toStdString());
    m_work->SetAutoCalc(m_autoCalc->isChecked() ? 1 : 0);
    m_work->SetUnit(m_unit->currentText().trimmed().toStdString());
    m_work->SetUnitCost(m_cost->value());
    m_work->SetUnitPrice(m_price->value());
    m_work->SetWasteMargin(m_waste->value());
    m_work->SetSfBox(m_sfBox->value());
    m_accepted = true;
    QDialog::accept();
}

CLineItem* CLineItemEditDlg::TakeResult()
{
    if (!m_accepted || m_work == nullptr)
        return nullptr;
    CLineItem* result = m_work;
    m_work = nullptr;
    return result;
}
