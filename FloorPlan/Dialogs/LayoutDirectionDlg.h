#pragma once

#include <QDialog>
#include <QString>

#include <array>

class CShape;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// "Set Layout Direction": one layout angle in degrees for every selected
// room, ceiling and wall layer, typed, chosen with one of eight direction
// buttons or taken from an edge of the plan picked with the mouse while the
// dialog stays open. One modeless window for the whole run, shown and hidden
// again; every showing starts from empty fields. OK applies the angle as one
// undo step and hides the window.
class CLayoutDirectionDlg : public QDialog {
public:
    explicit CLayoutDirectionDlg(QWidget* parent = nullptr);

    // Shows the window reset to its empty state, or hides it. Ignored while
    // the pick-edge box is being handled.
    void Show(bool show);
    // The edge the pick-edge tool hit (a side with a head and a tail); its
    // angle goes into the field. Null is ignored.
    void SetPickedEdge(CShape* edge);
    // The pick-edge tool has ended: the box is cleared and the buttons
    // enabled again, without ending the tool a second time.
    void LeavePickMode();

    bool IsPicking() const;
    QString GetAngleText() const;

    // The angle of a text folded into [0, 360): empty or non-numeric text is
    // 0, the fraction is kept (450 gives 90, -30 gives 330, 360 gives 0).
    static double NormalizeAngle(const QString& text);
    static double NormalizeAngle(double value);

    // The eight direction buttons' angles, in button order.
    static constexpr std::array<int, 8> kButtonAngles { 270, 0, 45, 90, 135, 180, 225, 315 };

private:
    void EnableDirectionButtons(bool enable);
    void OnDirectionButton(int angle);
    void OnPickEdgeChanged();
    void ShowEdgeAngle();
    void OnOK();
    void OnCancel();
    void FinishPicking();

    QLineEdit* m_angleEdit = nullptr;
    QCheckBox* m_pickEdge = nullptr;
    QLabel* m_caption = nullptr;
    std::array<QToolButton*, 8> m_buttons {};
    QRadioButton* m_counterClockwise = nullptr;
    QRadioButton* m_clockwise = nullptr;
    bool m_handlingPick = false;
    CShape* m_edge = nullptr;
};

// The one dialog, made on first use as a child of the main window.
CLayoutDirectionDlg* GetLayoutDirectionDlg();
// "Set Layout Direction...": shows the dialog for the selection.
void ShowLayoutDirectionDialog();
// Registers "Set Layout Direction..." with the command manager: the command
// shows the dialog (it records nothing; the dialog's OK is the undo step).
void RegisterLayoutDirectionCommand();
