#include "app/ProgStatusBar.h"

#include "app/ProgressReporter.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QResizeEvent>
#include <QTimer>

// The stretching first pane: the message text, with the progress control
// over its right fifth so that the text stays readable to its left.
class CMessagePane : public QWidget {
public:
    explicit CMessagePane(QWidget* parent)
        : QWidget(parent)
        , m_label(new QLabel(this))
        , m_progress(new QProgressBar(this))
    {
        m_label->setTextFormat(Qt::PlainText);
        m_progress->setObjectName(QStringLiteral("progress"));
        m_progress->setRange(0, 100);
        m_progress->setValue(0);
        m_progress->setTextVisible(false);
        m_progress->hide();
        setMinimumHeight(m_label->sizeHint().height());
    }

    QLabel* Label() const { return m_label; }
    QProgressBar* Progress() const { return m_progress; }

    void PlaceProgress()
    {
        const QRect pane = rect();
        const int left = pane.right() - (pane.right() - pane.left()) / 5;
        m_progress->setGeometry(QRect(QPoint(left, pane.top()), pane.bottomRight()));
        m_label->setGeometry(pane);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        PlaceProgress();
    }

private:
    QLabel* m_label;
    QProgressBar* m_progress;
};

namespace {

// QProgressBar repaints at once inside setValue whenever the bar would look
// different; posting the paint instead lets the reporter decide how often the
// screen follows a long operation.
void SetValueWithoutRepaint(QProgressBar* progress, int value)
{
    progress->setUpdatesEnabled(false);
    progress->setValue(value);
    progress->setUpdatesEnabled(true);
}

QLabel* MakePane(QWidget* parent, const QString& name, const QString& widthText)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widthText) + 8);
    return label;
}

} // namespace

CProgStatusBar::CProgStatusBar(QWidget* parent)
    : QStatusBar(parent)
    , m_message(new CMessagePane(this))
{
    setObjectName(QStringLiteral("statusBar"));
    m_message->Label()->setText(IdlePrompt());
    addWidget(m_message, 1);

    m_x = MakePane(this, QStringLiteral("xPosition"), QStringLiteral("x position"));
    addPermanentWidget(m_x);
    m_y = MakePane(this, QStringLiteral("yPosition"), QStringLiteral("y position"));
    addPermanentWidget(m_y);
    m_scrollLock = MakePane(this, QStringLiteral("scrollLock"), QStringLiteral("SCRL"));
    m_scrollLock->setText(QStringLiteral("SCRL"));
    // Scroll lock plays no part in the plan view; the pane only keeps its place.
    m_scrollLock->setEnabled(false);
    addPermanentWidget(m_scrollLock);

    m_emptyAfterTop = new QTimer(this);
    m_emptyAfterTop->setSingleShot(true);
    m_emptyAfterTop->setInterval(20);
    connect(m_emptyAfterTop, &QTimer::timeout, this, [this] { SetValueWithoutRepaint(m_message->Progress(), 0); });

    GetProgressReporter()->AttachStatusBar(this);
}

CProgStatusBar::~CProgStatusBar() = default;

QString CProgStatusBar::IdlePrompt()
{
    return QStringLiteral("For Help, press F1");
}

void CProgStatusBar::ShowProgress(int position)
{
    QProgressBar* progress = m_message->Progress();
    m_emptyAfterTop->stop();
    if (position < 1) {
        progress->hide();
        SetMessageText(IdlePrompt());
        return;
    }
    progress->show();
    SetValueWithoutRepaint(progress, position);
    // Long enough for the full bar to be seen, without holding the thread:
    // the estimator reaches the top once for every layout it solves.
    if (position >= progress->maximum())
        m_emptyAfterTop->start();
}

void CProgStatusBar::SetProgressRange(int low, int high)
{
    QProgressBar* progress = m_message->Progress();
    progress->setUpdatesEnabled(false);
    progress->setRange(low, high);
    progress->setValue(0);
    progress->setUpdatesEnabled(true);
}

QString CProgStatusBar::MessageText() const
{
    return m_message->Label()->text();
}

void CProgStatusBar::SetMessageText(const QString& text)
{
    m_message->Label()->setText(text);
}

QProgressBar* CProgStatusBar::ProgressControl() const
{
    return m_message->Progress();
}

void CProgStatusBar::SetPaneText(int paneId, const QString& text)
{
    if (paneId == kPaneXPosition)
        m_x->setText(text);
    else if (paneId == kPaneYPosition)
        m_y->setText(text);
}

QString CProgStatusBar::PaneText(int paneId) const
{
    if (paneId == kPaneXPosition)
        return m_x->text();
    if (paneId == kPaneYPosition)
        return m_y->text();
    return QString();
}

void CProgStatusBar::PositionProgressCtrl(int paneId, int width)
{
    QWidget* pane = nullptr;
    if (paneId == kPaneXPosition)
        pane = m_x;
    else if (paneId == kPaneYPosition)
        pane = m_y;
    if (pane)
        pane->setMinimumWidth(width);
    // The layout moves the panes at once, so the control follows pane 0 now.
    if (layout())
        layout()->activate();
    m_message->PlaceProgress();
}
