#pragma once

#include <QLabel>

// How often a shown tip checks that the cursor is still over its text.
constexpr int kTipCheckMs = 80;

// The tip window that shows a truncated text whole, laid exactly over it:
// no frame, no margins, the text's own font and colours.
class CTrackingTip : public QLabel {
    Q_OBJECT
public:
    // owner gives the font; the tip is a window of its own.
    explicit CTrackingTip(QWidget* owner);

    // Shows the text with its top-left corner at the screen point.
    void ShowAt(const QPoint& screenPoint, const QString& text, const QColor& background, const QColor& foreground);
};
