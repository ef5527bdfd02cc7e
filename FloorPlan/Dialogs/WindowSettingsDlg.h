#pragma once

#include <QDialog>

#include <string>

class CLineItem;
class CLineItemCombo;
class CObjectList;
class CSystemMeasureEdit;
class CWindowShape;
class QComboBox;

// "Window Settings": the line item, width, height, depth, distance from the
// floor, label and style (common or French) of a window. The caller sets the
// values of an existing window before the run (SetNewWindow(0) and the
// setters) and reads them after an accepted one; the dialog only collects
// and checks them and changes no shape. Lengths are tenths of a millimetre;
// the depth may not be smaller than the wall thickness.
class CWindowSettingsDlg : public QDialog {
public:
    explicit CWindowSettingsDlg(CWindowShape* window = nullptr, QWidget* parent = nullptr);

    int GetStyle() const { return m_style == 1 ? 1 : 0; }
    // 1 sets a French window, anything else a common one.
    void SetStyle(int type) { m_style = type == 1 ? 1 : 0; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    int GetDepth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    int GetDistanceFromFloor() const { return m_distance; }
    void SetDistanceFromFloor(int distance) { m_distance = distance; }
    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }
    void SetPreviousLabel(const std::string& label) { m_previousLabel = label; }
    void SetNewWindow(int isNew) { m_newWindow = isNew; }
    CLineItem* GetLineItem() const { return m_lineItem; }
    void SetLineItem(CLineItem* item) { m_lineItem = item; }
    CWindowShape* GetWindow() const { return m_window; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void OnStyleChange();
    void OnOK();

    std::string m_depthText;
    std::string m_distanceText;
    std::string m_heightText;
    std::string m_widthText;
    std::string m_label;
    std::string m_previousLabel;
    int m_depth = 0;
    int m_width = 0;
    int m_height = 0;
    int m_distance = 0;
    int m_style = 0;
    CObjectList* m_labels = nullptr;
    int m_newWindow = 1;
    CLineItem* m_lineItem = nullptr;
    CWindowShape* m_window = nullptr;
    int m_wallThickness = 0;
    bool m_initialised = false;

    CLineItemCombo* m_lineItemCombo = nullptr;
    CSystemMeasureEdit* m_widthEdit = nullptr;
    CSystemMeasureEdit* m_heightEdit = nullptr;
    CSystemMeasureEdit* m_depthEdit = nullptr;
    CSystemMeasureEdit* m_distanceEdit = nullptr;
    QComboBox* m_labelCombo = nullptr;
    QComboBox* m_styleList = nullptr;
};
