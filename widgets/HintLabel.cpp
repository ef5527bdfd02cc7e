#include "widgets/HintLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPainter>

#include <algorithm>

CHintLabel::CHintLabel(QWidget* parent)
    : QWidget(parent)
{
    m_font.setFamily(QStringLiteral("Arial"));
    m_font.setPixelSize(14);
    // Unfilled, so what the parent painted shows through the blended
    // background.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    hide();
}

void CHintLabel::ShowAt(
    const QString& text, int x, int y, const QColor& background, int margin, const QFont* font, int alpha)
{
    if (text.isEmpty())
        return;
    m_margin = margin;
    m_alpha = std::clamp(alpha, 0, 255);
    m_background = background;
    m_position = QPoint(x, y);
    if (font)
        m_font = *font;
    m_text = text;
    m_lines = m_separator.isEmpty() ? QStringList { text } : text.split(m_separator);
    const QFontMetrics metrics(m_font);
    int width = 0;
    for (const QString& line : m_lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    m_textSize = QSize(width, metrics.height() * static_cast<int>(m_lines.size()));
    Place();
}

void CHintLabel::MoveTo(int x, int y)
{
    m_position = QPoint(x, y);
    Place();
}

void CHintLabel::Place()
{
    if (!parentWidget()) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(window)) {
                setParent(window);
                break;
            }
        }
    }
    const int width = m_textSize.width() + 4 * m_margin;
    const int height = m_textSize.height() + 2 * m_margin;
    setGeometry(m_position.x() - 1, m_position.y() - 1, width + 1, height + 1);
    show();
    raise();
    update();
}

void CHintLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor fill = m_background;
    fill.setAlpha(m_alpha);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inside, fill);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(m_font);
    const QFontMetrics metrics(m_font);
    // The height of the text "A": the font's full line height.
    const int lineHeight = metrics.height();
    for (int k = 0; k < m_lines.size(); ++k) {
        const QRect line(inside.left() + m_margin, inside.top() + k * lineHeight, inside.width(), lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_lines[k]);
    }
}
