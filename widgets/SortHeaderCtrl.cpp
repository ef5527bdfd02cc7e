#include "widgets/SortHeaderCtrl.h"

#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>

CSortHeaderCtrl::CSortHeaderCtrl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
}

void CSortHeaderCtrl::SetSortArrow(int column, bool ascending)
{
    m_sortColumn = column;
    m_ascending = ascending;
    m_ownerDrawn.insert(column);
    viewport()->update();
}

void CSortHeaderCtrl::Serialize(QDataStream& archive, bool storing)
{
    if (storing) {
        archive << static_cast<qint32>(count());
        for (int i = 0; i < count(); ++i)
            archive << static_cast<qint32>(sectionSize(i));
        return;
    }
    qint32 columns = 0;
    archive >> columns;
    if (archive.status() != QDataStream::Ok || columns != count())
        return;
    for (int i = 0; i < columns; ++i) {
        qint32 width = 0;
        archive >> width;
        if (archive.status() != QDataStream::Ok)
            return;
        resizeSection(i, width);
    }
}

void CSortHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = logicalIndexAt(event->position().toPoint());
    QHeaderView::mousePressEvent(event);
}

void CSortHeaderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = -1;
    QHeaderView::mouseReleaseEvent(event);
    viewport()->update();
}

void CSortHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!m_ownerDrawn.contains(logicalIndex)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, palette().color(QPalette::Button));

    const int w = rect.height() / 4;
    QRect text = rect.adjusted(w, 0, -w, 0);
    if (logicalIndex == m_sortColumn)
        text.adjust(0, 0, -3 * w, 0);
    if (logicalIndex == m_pressed)
        text.translate(1, 2);
    if (text.width() > 0 && text.height() > 0) {
        const QString caption = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        const int format = model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt() : 0;
        Qt::Alignment align = Qt::AlignLeft;
        if (format & Qt::AlignHCenter)
            align = Qt::AlignHCenter;
        else if (format & Qt::AlignRight)
            align = Qt::AlignRight;
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(text, align | Qt::AlignVCenter | Qt::TextSingleLine,
            painter->fontMetrics().elidedText(caption, Qt::ElideRight, text.width()));
    }

    if (logicalIndex == m_sortColumn) {
        // Win32-style far edges: one past the last pixel.
        const int r = rect.left() + rect.width();
        const int b = rect.top() + rect.height();
        const int t = rect.top();
        const QPen light(palette().color(QPalette::Light), 1);
        const QPen shadow(palette().color(QPalette::Dark), 1);
        if (m_ascending) {
            painter->setPen(light);
            painter->drawLine(r - 2 * w, t + w, r - w, b - w - 1);
            painter->drawLine(r - w, b - w - 1, r - 3 * w - 2, b - w - 1);
            painter->setPen(shadow);
            painter->drawLine(r - 3 * w - 1, b - w - 1, r - 2 * w, t + w - 1);
        } else {
            painter->setPen(light);
            painter->drawLine(r - w - 1, t + w, r - 2 * w - 1, b - w);
            painter->setPen(shadow);
            painter->drawLine(r - 2 * w - 2, b - w, r - 3 * w - 1, t + w);
            painter->drawLine(r - 3 * w - 1, t + w, r - w - 1, t + w);
        }
    }
    painter->restore();
}
