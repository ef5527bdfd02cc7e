#pragma once

#include <QWidget>

// A plain label that paints its text in black on white, word-wrapped, with
// an ellipsis when the text does not fit.
class CPaintedLabel : public QWidget {
    Q_OBJECT
public:
    explicit CPaintedLabel(QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString GetText() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
