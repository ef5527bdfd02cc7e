#pragma once

#include "platform/ProgressReporter.h"

class QProgressBar;

// Progress on a QProgressBar of the shell's status bar, which the shell owns
// and keeps alive while this reporter is installed. The text is shown inside
// the bar, followed by the percentage.
class CQtProgressBar : public CProgressPlatform {
public:
    explicit CQtProgressBar(QProgressBar* bar)
        : m_bar(bar)
    {
    }

    void Enable(bool enable) override;
    void SetRange(int low, int high) override;
    void SetPos(int position) override;
    void SetStep(int step) override;
    void StepIt() override;
    void SetText(const std::string& text) override;
    void End() override;

private:
    QProgressBar* m_bar = nullptr;
    int m_step = 1;
};
