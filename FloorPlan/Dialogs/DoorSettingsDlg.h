#pragma once

#include <QDialog>

#include <string>

class CDoorShape;
class CLineItem;
class CLineItemCombo;
class CObjectList;
class CSystemMeasureEdit;
class QCheckBox;
class QComboBox;

// "Door Settings": the line item, width, height, depth, label and style of a
// door, whether its area is ignored and whether its leaf is switched. Given a
// door, the sizes, style and ignore-area flag start from it; the caller sets
// the rest before the run and reads the values after an accepted one. The
// dialog changes no shape. The depth may not be smaller than the wall
// thickness.
class CDoorSettingsDlg : public QDialog {
public:
    explicit CDoorSettingsDlg(CDoorShape* door = nullptr, QWidget* parent = nullptr);

    // 0 common door, 1 door without leaf, 2 French door; other values are
    // ignored.
    void SetDoorType(int type);
    int GetDoorType() const { return m_doorType; }
    void SetIgnoreArea(int ignore) { m_ignoreArea = ignore; }
    int GetIgnoreArea() const { return m_ignoreArea; }
    void SetSwitchLeaf(int switchLeaf) { m_switchLeaf = switchLeaf; }
    int GetSwitchLeaf() const { return m_switchLeaf; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    int GetDepth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }
    void SetPreviousLabel(const std::string& label) { m_previousLabel = label; }
    void SetNewDoor(int isNew) { m_newDoor = isNew; }
    CLineItem* GetLineItem() const { return m_lineItem; }
    void SetLineItem(CLineItem* item) { m_lineItem = item; }
    CDoorShape* GetDoor() const { return m_door; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void OnStyleChange();
    void OnOK();

    std::string m_depthText;
    std::string m_widthText;
    std::string m_heightText;
    int m_ignoreArea = 0;
    int m_switchLeaf = 0;
    int m_styleIndex = 0;
    std::string m_label;
    std::string m_previousLabel;
    int m_depth = 0;
    int m_width = 0;
    int m_height = 0;
    int m_doorType = 0;
    CObjectList* m_labels = nullptr;
    int m_newDoor = 1;
    CLineItem* m_lineItem = nullptr;
    CDoorShape* m_door = nullptr;
    int m_wallThickness = 0;
    bool m_initialised = false;

    CLineItemCombo* m_lineItemCombo = nullptr;
    CSystemMeasureEdit* m_widthEdit = nullptr;
    CSystemMeasureEdit* m_heightEdit = nullptr;
    CSystemMeasureEdit* m_depthEdit = nullptr;
    QComboBox* m_labelCombo = nullptr;
    QComboBox* m_styleList = nullptr;
    QCheckBox* m_ignoreAreaCheck = nullptr;
    QCheckBox* m_switchLeafCheck = nullptr;
};
