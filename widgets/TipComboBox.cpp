#include "widgets/TipComboBox.h"

#include "widgets/TrackingTip.h"

#include <QCursor>
#include <QMouseEvent>
#include <QStyle>

namespace {

// A text this much narrower than the field is not cut.
constexpr int kFieldSlack = 6;

} // namespace

CTipComboBox::CTipComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setMouseTracking(true);
    m_timer.setInterval(kTipCheckMs);
    connect(&m_timer, &QTimer::timeout, this, &CTipComboBox::CheckCursor);
}

CTipComboBox::~CTipComboBox()
{
    delete m_tip;
}

QRect CTipComboBox::GetTipArea() const
{
    QRect area = rect();
    area.setRight(area.right() - (style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2));
    return area;
}

void CTipComboBox::HideTip()
{
    if (m_tip)
        m_tip->hide();
}

void CTipComboBox::mouseMoveEvent(QMouseEvent* event)
{
    const QRect area = GetTipArea();
    const QString text = currentText();
    if (!area.contains(event->position().toPoint())
        || fontMetrics().horizontalAdvance(text) <= area.width() - kFieldSlack) {
        HideTip();
    } else {
        if (!m_tip)
            m_tip = new CTrackingTip(this);
        // The tip copies the field: highlighted while the box has the focus.
        const QPalette& colours = palette();
        const bool focused = hasFocus();
        m_tip->setFont(font());
        m_tip->ShowAt(mapToGlobal(area.topLeft() + QPoint(1, 3)), text,
            colours.color(focused ? QPalette::Highlight : QPalette::Base),
            colours.color(focused ? QPalette::HighlightedText : QPalette::Text));
        m_timer.start();
    }
    QComboBox::mouseMoveEvent(event);
}

void CTipComboBox::CheckCursor()
{
    if (GetTipArea().contains(mapFromGlobal(QCursor::pos())))
        return;
    m_timer.stop();
    HideTip();
}
