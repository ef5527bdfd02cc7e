#pragma once

#include <QDialog>

#include <string>

class CModelingLayer;
class QCheckBox;
class QLineEdit;

// "Layer Settings": the name and the two flags of one floor layer, or of a
// new one (null layer: an empty name, both flags on). OK refuses an empty
// name and a name another layer has; for an existing layer it stores the
// values in the layer name list and the layer. A new layer is made by the
// caller from the values.
class CLayerSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CLayerSettingsDlg(CModelingLayer* layer, QWidget* parent = nullptr);

    std::string GetName() const;
    int GetEnable() const;
    int GetVisible() const;

    QLineEdit* NameEdit() const { return m_name; }
    QCheckBox* EnableCheck() const { return m_enable; }
    QCheckBox* VisibleCheck() const { return m_visible; }

    void accept() override;

private:
    bool IsNameTaken(const std::string& name) const;

    CModelingLayer* m_layer;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_enable = nullptr;
    QCheckBox* m_visible = nullptr;
};
