#include "app/ProgressReporter.h"

#include "app/ProgStatusBar.h"

#include <QApplication>
#include <QProgressBar>
#include <QThread>

namespace {

// The engine's readers report progress wherever they run; only reports of
// the user-interface thread reach the status bar (a template scan reads its
// files on a worker).
bool OnUserInterfaceThread()
{
    return QCoreApplication::instance() == nullptr
        || QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void CProgressReporter::AttachStatusBar(CProgStatusBar* bar)
{
    m_bar = bar;
    m_attached = bar != nullptr;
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
    m_bar->ProgressControl()->setRange(low, high);
    m_bar->ProgressControl()->setValue(0);
}

void CProgressReporter::SetPos(int position)
{
    if (!OnUserInterfaceThread())
        return;
    UpdateBusyCursor();
    if (m_attached && m_active) {
        if (!HasControl())
            return;
        m_bar->ShowProgress(position);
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
        QProgressBar* control = m_bar->ProgressControl();
        long long next = static_cast<long long>(control->value()) + m_step;
        if (next >= control->maximum()) {
            // The wrapped run starts again from the bottom at the next step.
            next = 0;
            control->setValue(0);
        }
        m_bar->ShowProgress(static_cast<int>(next));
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

void CProgressReporter::PumpPaint()
{
    // The operation holds the thread: only the bar is repainted, so no input
    // (and no other command) can start in the middle of it.
    if (!m_bar.isNull())
        m_bar->repaint();
}

CProgressReporter* GetProgressReporter()
{
    static CProgressReporter reporter;
    return &reporter;
}
