#pragma once

#include <QLineEdit>

// The field of the editable combo: a push button with a plus sign at its
// right end, where the text never runs. Releasing the button over it, or
// Enter, asks the combo to add the typed text (AddRequested).
class CComEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CComEdit(QWidget* parent = nullptr);

    QRect GetButtonRect() const;
    bool IsButtonPressed() const { return m_pressed; }

signals:
    void AddRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_pressed = false;
};
