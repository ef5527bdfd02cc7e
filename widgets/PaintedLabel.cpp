#include "widgets/PaintedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

CPaintedLabel::CPaintedLabel(QWidget* parent)
    : QWidget(parent)
{
}

void CPaintedLabel::SetText(const QString& text)
{
    m_text = text;
    update();
}

void CPaintedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    const QFontMetrics metrics(font());
    const int width = rect().width();
    const int lineHeight = metrics.height();

    QTextLayout layout(m_text, font());
    layout.beginLayout();
    int y = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The last line that fits takes the rest of the text, cut with an
        // ellipsis.
        if (y + 2 * lineHeight > rect().height()) {
            const QString rest = m_text.mid(line.textStart()).simplified();
            painter.drawText(QPoint(0, y + metrics.ascent()), metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        const QString text = m_text.mid(line.textStart(), line.textLength());
        painter.drawText(QPoint(0, y + metrics.ascent()), text.trimmed());
        y += lineHeight;
    }
    layout.endLayout();
}
