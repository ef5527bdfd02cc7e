#include "platform/qt/QtProgressBar.h"

#include <QProgressBar>
#include <QString>

void CQtProgressBar::Enable(bool enable)
{
    m_bar->setEnabled(enable);
    m_bar->setVisible(enable);
}

void CQtProgressBar::SetRange(int low, int high)
{
    m_bar->setRange(low, high);
    m_bar->setValue(low);
}

void CQtProgressBar::SetPos(int position)
{
    m_bar->setValue(position);
}

void CQtProgressBar::SetStep(int step)
{
    m_step = step;
}

void CQtProgressBar::StepIt()
{
    const long long next = static_cast<long long>(m_bar->value()) + m_step;
    m_bar->setValue(next > m_bar->maximum() ? m_bar->minimum() : static_cast<int>(next));
}

void CQtProgressBar::SetText(const std::string& text)
{
    if (text.empty())
        return;
    m_bar->setFormat(QString::fromStdString(text) + QStringLiteral(" %p%"));
    m_bar->setTextVisible(true);
}

void CQtProgressBar::End()
{
    m_bar->setValue(m_bar->minimum());
    Enable(false);
}
