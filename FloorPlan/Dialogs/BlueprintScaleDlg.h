#pragma once

#include <QDialog>

class CModelManager;
class QComboBox;

// "Blueprint Scale": the scale the plan was drawn at and the scale it should
// have. After a confirmation every shape of every layer is rescaled by their
// quotient and the plan moved back so that its bounding rectangle keeps its
// top-left corner. A scale is a ratio "a/b"; an empty, unreadable, zero or
// negative one changes nothing and keeps the dialog open.
class CBlueprintScaleDlg : public QDialog {
public:
    explicit CBlueprintScaleDlg(QWidget* parent = nullptr, CModelManager* model = nullptr);

    // The ratio of a scale text; -1 for one that is empty (after a warning),
    // that does not read as two integers around a "/", or that is not above 0.
    double ParseScale(const QString& text);

private:
    void OnOK();

    CModelManager* m_model = nullptr;
    QComboBox* m_currentCombo = nullptr;
    QComboBox* m_changedCombo = nullptr;
};
