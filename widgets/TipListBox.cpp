#include "widgets/TipListBox.h"

#include "widgets/TrackingTip.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QMouseEvent>

namespace {

// Entries leave room for their image on the left.
constexpr int kImageSpace = 20;

} // namespace

CTipListBox::CTipListBox(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(kTipCheckMs);
    connect(&m_timer, &QTimer::timeout, this, &CTipListBox::CheckCursor);
}

CTipListBox::~CTipListBox()
{
    DetachTip();
}

void CTipListBox::Attach(QAbstractItemView* list, TipText tipText)
{
    DetachTip();
    m_list = list;
    m_tipText = std::move(tipText);
    list->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
    m_tip = new CTrackingTip(list);
    m_tip->setFont(list->font());
}

void CTipListBox::DetachTip()
{
    m_timer.stop();
    if (m_list)
        m_list->viewport()->removeEventFilter(this);
    m_list = nullptr;
    delete m_tip.data();
}

bool CTipListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (m_list && watched == m_list->viewport() && event->type() == QEvent::MouseMove)
        OnMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QObject::eventFilter(watched, event);
}

void CTipListBox::HideTip()
{
    if (m_tip)
        m_tip->hide();
}

void CTipListBox::OnMouseMove(const QPoint& at)
{
    QWidget* viewport = m_list->viewport();
    if (!viewport->rect().contains(at)) {
        HideTip();
        return;
    }
    const QModelIndex index = m_list->indexAt(at);
    if (!index.isValid())
        return;
    const QString text = m_tipText ? m_tipText(index.row()) : QString();
    const QRect entry = m_list->visualRect(index);
    if (m_tip->fontMetrics().horizontalAdvance(text) <= entry.width() - kImageSpace) {
        HideTip();
        return;
    }
    const QPalette& colours = m_list->palette();
    m_tip->ShowAt(viewport->mapToGlobal(entry.topLeft() + QPoint(kImageSpace, 0)), text,
        colours.color(QPalette::Highlight), colours.color(QPalette::HighlightedText));
    m_timer.start();
}

void CTipListBox::CheckCursor()
{
    QWidget* viewport = m_list ? m_list->viewport() : nullptr;
    if (viewport && viewport->isVisible() && viewport->rect().contains(viewport->mapFromGlobal(QCursor::pos())))
        return;
    m_timer.stop();
    HideTip();
}
