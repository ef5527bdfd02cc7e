#include "app/ProgressReporter.h"

#include "app/ProgStatusBar.h"

#include <QApplication>
#include <QProgressBar>
#include <QThread>

#include <algorithm>

namespace {

// The engine's readers report progress wherever they run; only reports of
// the user-interface thread reach the status bar (a template scan reads its
// files on a worker).
bool OnUserInterfaceThread()
{
    return QCoreApplication::instance() == nullptr
        || QThread::currentThread() == QCoreApplication::instance()->thread();
}

// About 30 paints a second look continuous and cost the operation nothing.
constexpr std::chrono::milliseconds kPumpInterval { 33 };

std::chrono::milliseconds SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

CProgressReporter::CProgressReporter(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(&SteadyNow))
{
}

void CProgressReporter::AttachStatusBar(CProgStatusBar* bar)
{
    m_bar = bar;
    m_attached = bar != nullptr;
    m_shownPercent = kUnknown;
}

bool CProgressReporter::HasControl() const
{
    return !m_bar.isNull() && m_bar->ProgressControl() != nullptr;
}

void CProgressReporter::Begin()
{
    m_active = true;
}

void CProgressReporter::Enable(bool enable)
{
    if (!OnUserInterfaceThread())
        return;
    if (enable)
        Begin();
    else
        End();
}

void CProgressReporter::SetRange(int low, int high)
{
    if (!OnUserInterfaceThread())
        return;
    if (!HasControl())
        return;
    m_bar->SetProgressRange(low, high);
    m_position = 0;
    m_shownPercent = kUnknown;
}

void CProgressReporter::SetPos(int position)
{
    if (!OnUserInterfaceThread())
        return;
    UpdateBusyCursor();
    if (m_attached && m_active) {
        if (!HasControl())
            return;
        m_position = position;
        Show(position);
    }
    PumpPaint();
}

void CProgressReporter::SetStep(int step)
{
    if (!OnUserInterfaceThread())
        return;
    m_step = step;
}

void CProgressReporter::StepIt()
{
    if (!OnUserInterfaceThread())
        return;
    UpdateBusyCursor();
    if (m_attached && m_active) {
        if (!HasControl())
            return;
        long long next = static_cast<long long>(m_position) + m_step;
        // The wrapped run starts again from the bottom at the next step.
        if (next >= m_bar->ProgressControl()->maximum())
            next = 0;
        m_position = static_cast<int>(next);
        Show(m_position);
    }
    PumpPaint();
}

void CProgressReporter::SetText(const std::string& text)
{
    if (!OnUserInterfaceThread())
        return;
    if (!m_active || !m_attached || !HasControl() || text.empty())
        return;
    m_bar->SetMessageText(QString::fromStdString(text));
}

void CProgressReporter::End()
{
    if (!OnUserInterfaceThread())
        return;
    if (m_attached) {
        if (!HasControl())
            return;
        m_bar->ShowProgress(0);
        m_position = 0;
        m_shownPercent = kHidden;
    }
    m_active = false;
    UpdateBusyCursor();
}

void CProgressReporter::UpdateBusyCursor()
{
    if (m_active) {
        // The first call of a run replaces the cursor; later calls keep the
        // one remembered from before the run.
        if (!m_cursorShown) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            m_cursorShown = true;
        }
    } else if (m_cursorShown) {
        QApplication::restoreOverrideCursor();
        m_cursorShown = false;
    }
}

void CProgressReporter::Show(int position)
{
    const QProgressBar* control = m_bar->ProgressControl();
    const long long low = control->minimum();
    const long long high = control->maximum();
    int percent = kHidden;
    if (position >= 1)
        percent = high > low ? static_cast<int>(std::clamp((position - low) * 100 / (high - low), 0LL, 100LL)) : 0;
    // The top always goes through: it shows the full bar for a moment.
    if (percent == m_shownPercent && position < high)
        return;
    m_visibilityChanged = m_visibilityChanged || (percent == kHidden) != (m_shownPercent == kHidden);
    m_bar->ShowProgress(position);
    m_shownPercent = percent;
    m_paintWaiting = true;
}

void CProgressReporter::PumpPaint()
{
    if (!m_paintWaiting || m_bar.isNull())
        return;
    const std::chrono::milliseconds now = m_clock();
    // The paints are those of the whole window: a large plan waiting to be
    // painted is painted too, and the operation is given nine times as long
    // as that took before the next.
    const std::chrono::milliseconds interval = std::max(kPumpInterval, 9 * m_lastPumpTook);
    if (!m_visibilityChanged && now - m_lastPump < interval)
        return;
    m_paintWaiting = false;
    m_visibilityChanged = false;
    m_pumping = true;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    m_pumping = false;
    // A window's paint may have set its own cursor.
    UpdateBusyCursor();
    m_lastPump = m_clock();
    m_lastPumpTook = m_lastPump - now;
}

CProgressReporter* GetProgressReporter()
{
    static CProgressReporter reporter;
    return &reporter;
}
