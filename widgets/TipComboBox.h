#pragma once

#include <QComboBox>
#include <QTimer>

class CTrackingTip;

// A drop-down list whose field shows its whole text in a tip laid over it
// when the text is wider than the field. The tip follows the mouse over the
// field (not over the drop-down button) and goes within 80 ms once the
// cursor has left.
class CTipComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CTipComboBox(QWidget* parent = nullptr);
    ~CTipComboBox() override;

    // The field less the drop-down button: where the tip is offered.
    QRect GetTipArea() const;
    // The field's tip; null until the first mouse move over the field.
    CTrackingTip* GetFieldTip() const { return m_tip; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void HideTip();
    void CheckCursor();

    CTrackingTip* m_tip = nullptr;
    QTimer m_timer;
};
