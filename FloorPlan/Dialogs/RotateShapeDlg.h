#pragma once

#include <QDialog>

#include <string>
#include <vector>

class CCommandGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// "Rotate Shape": turns the selected shapes of the current floor layer by an
// arbitrary angle in degrees. Typed mode turns by the typed angle on OK;
// arrow-key mode turns live, 1 degree per Up or Down key (0.1 with Shift),
// and Cancel or leaving the mode takes the live turns back. Every turn is one
// run of "Rotate Shapes", so each is an undo step of its own.
class CRotateShapeDlg : public QDialog {
public:
    explicit CRotateShapeDlg(QWidget* parent = nullptr);

    // The angle in degrees modulo a whole turn, keeping its sign, to four
    // decimals.
    static double Normalise(double degrees);
    // At most one full stop, and digits or stops after an optional leading
    // minus; the empty text passes.
    static bool IsAngleText(const std::string& text);

    double GetAccumulatedAngle() const { return m_accumulated; }
    int IsArrowKeyMode() const { return m_arrowKeyMode; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct LiveStep {
        CCommandGroup* group;
        // Counter-clockwise positive, degrees.
        double degrees;
    };

    // direction 1 turns clockwise, 0 counter-clockwise.
    void Rotate(int direction, double degrees);
    void OnModeSwitch();
    void OnDirection(int direction);
    void OnOK();
    void ArrowKey(bool up, bool fine);
    // Undoes the live turns, newest first, so that the shapes end exactly
    // where they were; turns about a centre that moved between the steps do
    // not cancel out as one turn by their sum would.
    void TakeBackLiveSteps();
    void ShowAccumulated();

    int m_arrowKeyMode = 0;
    double m_accumulated = 0.0;
    std::string m_typedAngle { "0.0000" };
    int m_direction = 0;
    double m_lastStep = 0.0;
    std::vector<LiveStep> m_liveSteps;

    QCheckBox* m_modeCheck = nullptr;
    QLineEdit* m_accumulatedEdit = nullptr;
    QLineEdit* m_angleEdit = nullptr;
    QRadioButton* m_clockwise = nullptr;
    QRadioButton* m_counterClockwise = nullptr;
};
