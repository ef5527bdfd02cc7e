#include "FloorPlan/Panels/LayerSettingsDlg.h"

#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kEmptyNameId = 41492u;
constexpr unsigned int kNameUsedId = 41493u;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

} // namespace

CLayerSettingsDlg::CLayerSettingsDlg(CModelingLayer* layer, QWidget* parent)
    : QDialog(parent)
    , m_layer(layer)
    , m_name(new QLineEdit(this))
    , m_enable(new QCheckBox(tr("Enable"), this))
    , m_visible(new QCheckBox(tr("Is the layer visible to other layer(s)"), this))
{
    setWindowTitle(tr("Layer Settings"));
    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("Layer Name:"), this), m_name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLayerSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLayerSettingsDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_enable);
    layout->addWidget(m_visible);
    layout->addWidget(buttons);

    if (layer != nullptr) {
        m_name->setText(QString::fromStdString(layer->GetName()));
        m_enable->setChecked(layer->GetEnabled() != 0);
        m_visible->setChecked(layer->GetVisible() != 0);
    } else {
        m_enable->setChecked(true);
        m_visible->setChecked(true);
    }
}

std::string CLayerSettingsDlg::GetName() const
{
    return m_name->text().toStdString();
}

int CLayerSettingsDlg::GetEnable() const
{
    return m_enable->isChecked() ? 1 : 0;
}

int CLayerSettingsDlg::GetVisible() const
{
    return m_visible->isChecked() ? 1 : 0;
}

bool CLayerSettingsDlg::IsNameTaken(const std::string& name) const
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetLayerCount(); ++i) {
        CModelingLayer* layer = model->GetLayerAt(i);
        if (layer != nullptr && layer->GetName() == name)
            return true;
    }
    return false;
}

void CLayerSettingsDlg::accept()
{
    const std::string name = GetName();
    if (Trimmed(name).empty()) {
        GetMessageHelper()->Warning(kEmptyNameId, 0, ToTslWindow(this));
        m_name->setFocus();
        return;
    }
    // The name is compared as typed: renaming a layer to its own name is no
    // clash, nor is the same name with other blanks around it.
    const bool renamed = m_layer == nullptr || name != m_layer->GetName();
    if (renamed && IsNameTaken(name)) {
        GetMessageHelper()->Warning(kNameUsedId, 0, ToTslWindow(this));
        m_name->setFocus();
        return;
    }
    if (m_layer != nullptr) {
        const int index = GetModelManager()->GetLayerIndex(m_layer);
        if (index >= 0)
            GetLayerNameList()->SetAt(index, name, GetVisible(), GetEnable());
    }
    QDialog::accept();
}
