#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

// A small bordered box of one or more lines of text that a window shows on
// demand at a point (beside the cursor in the floor-plan view, say). Its
// background colour is blended over what lies beneath with a constant alpha;
// the text stays opaque. Hidden until shown; without a parent it goes into
// the program's main window.
class CHintLabel : public QWidget {
    Q_OBJECT
public:
    explicit CHintLabel(QWidget* parent = nullptr);

    // Does nothing for an empty text. Otherwise stores the look, splits the
    // text at the separator, measures it and shows the box with its top-left
    // corner one pixel above and left of (x, y). A null font keeps the one
    // there is ("Arial", 14 pixels, at first).
    void ShowAt(const QString& text, int x, int y, const QColor& background, int margin, const QFont* font,
        int alpha);
    // Moves the box, with the text it has, and shows it.
    void MoveTo(int x, int y);
    void SetFont(const QFont& font) { m_font = font; }
    void SetLineSeparator(const QString& separator) { m_separator = separator; }
    void Hide() { hide(); }
    QPoint GetPosition() const { return m_position; }
    const QStringList& GetLines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Place();

    QString m_text;
    QString m_separator = QStringLiteral("\n");
    QPoint m_position;
    QSize m_textSize;
    int m_margin = 0;
    int m_alpha = 255;
    QColor m_background = Qt::white;
    QFont m_font;
    QStringList m_lines;
};
