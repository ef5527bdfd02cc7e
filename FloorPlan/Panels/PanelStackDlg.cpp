#include "FloorPlan/Panels/PanelStackDlg.h"

#include "FloorPlan/Panels/CaptionPanel.h"

#include <QResizeEvent>

#include <algorithm>

CPanelStackDlg::CPanelStackDlg(QWidget* parent)
    : QWidget(parent)
{
    m_animationTimer.setInterval(kAnimationDelayMs);
    connect(&m_animationTimer, &QTimer::timeout, this, [this] {
        if (!AnimationStep())
            m_animationTimer.stop();
    });
}

CPanelStackDlg::~CPanelStackDlg()
{
    m_animationTimer.stop();
    RemoveAllPanels();
}

CCaptionPanel* CPanelStackDlg::AddPanel()
{
    auto* panel = new CCaptionPanel(this);
    panel->setGeometry(0, 0, 1, 1);
    panel->show();
    connect(panel, &CCaptionPanel::CaptionClicked, this, [this](QWidget* content) { OpenPanel(content); });
    m_panels.push_back(panel);
    return panel;
}

CCaptionPanel* CPanelStackDlg::GetPanelAt(int index) const
{
    if (index < 0 || index >= GetPanelCount())
        return nullptr;
    return m_panels[static_cast<std::size_t>(index)];
}

CCaptionPanel* CPanelStackDlg::PanelOf(QWidget* content) const
{
    if (content == nullptr)
        return nullptr;
    for (CCaptionPanel* panel : m_panels) {
        if (content->parentWidget() == panel)
            return panel;
    }
    return nullptr;
}

int CPanelStackDlg::IndexOf(CCaptionPanel* panel) const
{
    const auto it = std::find(m_panels.begin(), m_panels.end(), panel);
    return it == m_panels.end() ? -1 : static_cast<int>(it - m_panels.begin());
}

bool CPanelStackDlg::SetPanelContent(const QString& caption, QWidget* content, int captionHeight)
{
    CCaptionPanel* panel = PanelOf(content);
    if (panel == nullptr)
        return false;
    panel->SetContent(content);
    panel->SetCaption(caption);
    panel->SetCaptionHeight(captionHeight);
    m_openContent = content;
    Layout();
    return true;
}

bool CPanelStackDlg::OpenPanel(QWidget* content)
{
    if (m_animating)
        return false;
    CCaptionPanel* opening = PanelOf(content);
    if (opening == nullptr || !opening->isVisible())
        return false;
    CCaptionPanel* closing = PanelOf(m_openContent);
    m_openContent = content;
    StartAnimation(closing, opening);
    return true;
}

bool CPanelStackDlg::RemovePanel(QWidget* content)
{
    CCaptionPanel* panel = PanelOf(content);
    if (panel == nullptr)
        return false;
    if (panel == m_closing || panel == m_opening) {
        m_animationTimer.stop();
        m_animating = false;
        m_closing = m_opening = nullptr;
    }
    if (PanelOf(m_openContent) == panel)
        m_openContent = nullptr;
    m_panels.erase(std::find(m_panels.begin(), m_panels.end(), panel));
    delete panel;
    return true;
}

void CPanelStackDlg::RemoveAllPanels()
{
    m_animationTimer.stop();
    m_animating = false;
    m_closing = m_opening = nullptr;
    m_openContent = nullptr;
    std::vector<CCaptionPanel*> panels;
    panels.swap(m_panels);
    for (CCaptionPanel* panel : panels)
        delete panel;
}

void CPanelStackDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void CPanelStackDlg::Layout()
{
    CCaptionPanel* open = PanelOf(m_openContent);
    if (open == nullptr)
        return;
    const int openIndex = IndexOf(open);
    const int width = this->width();
    int top = 0;
    for (int i = 0; i < openIndex; ++i) {
        CCaptionPanel* panel = m_panels[static_cast<std::size_t>(i)];
        panel->setGeometry(0, top, width, panel->GetCaptionHeight());
        top += panel->GetCaptionHeight();
    }
    int bottom = height();
    for (int i = GetPanelCount() - 1; i > openIndex; --i) {
        CCaptionPanel* panel = m_panels[static_cast<std::size_t>(i)];
        bottom -= panel->GetCaptionHeight();
        panel->setGeometry(0, bottom, width, panel->GetCaptionHeight());
    }
    open->setGeometry(0, top, width, std::max(0, bottom - top));
}

void CPanelStackDlg::StartAnimation(CCaptionPanel* closing, CCaptionPanel* opening)
{
    // Nothing was open: the new panel takes its place at the next layout.
    if (closing == nullptr || opening == nullptr || closing == opening)
        return;
    m_closing = closing;
    m_opening = opening;
    m_animating = true;
    m_animationTimer.start();
}

bool CPanelStackDlg::AnimationStep()
{
    if (!m_animating)
        return false;
    const int closing = IndexOf(m_closing);
    const int opening = IndexOf(m_opening);
    bool more = false;
    if (closing >= 0 && opening >= 0 && closing != opening) {
        // The panel that opens lies below when the closing one's bottom
        // edge is not below the opening one's.
        if (m_closing->geometry().bottom() <= m_opening->geometry().bottom())
            more = StepDown(closing, opening);
        else
            more = StepUp(closing, opening);
    }
    if (!more) {
        m_animating = false;
        m_closing = m_opening = nullptr;
    }
    return more;
}

bool CPanelStackDlg::StepDown(int closing, int opening)
{
    const int width = this->width();
    CCaptionPanel* shrinking = m_panels[static_cast<std::size_t>(closing)];
    const QRect was = shrinking->geometry();
    int height = was.height() - kAnimationStep;
    bool more = true;
    if (height <= shrinking->GetCaptionHeight()) {
        height = shrinking->GetCaptionHeight();
        more = false;
    }
    shrinking->setGeometry(0, was.top(), width, height);
    int top = was.top() + height;
    for (int i = closing + 1; i < opening; ++i) {
        CCaptionPanel* panel = m_panels[static_cast<std::size_t>(i)];
        panel->setGeometry(0, top, width, panel->GetCaptionHeight());
        top += panel->GetCaptionHeight();
    }
    CCaptionPanel* growing = m_panels[static_cast<std::size_t>(opening)];
    const int bottom = growing->geometry().top() + growing->geometry().height();
    growing->setGeometry(0, top, width, std::max(0, bottom - top));
    return more;
}

bool CPanelStackDlg::StepUp(int closing, int opening)
{
    const int width = this->width();
    CCaptionPanel* shrinking = m_panels[static_cast<std::size_t>(closing)];
    const QRect was = shrinking->geometry();
    const int bottomEdge = was.top() + was.height();
    int height = was.height() - kAnimationStep;
    bool more = true;
    if (height <= shrinking->GetCaptionHeight()) {
        height = shrinking->GetCaptionHeight();
        more = false;
    }
    shrinking->setGeometry(0, bottomEdge - height, width, height);
    int bottom = bottomEdge - height;
    for (int i = closing - 1; i > opening; --i) {
        CCaptionPanel* panel = m_panels[static_cast<std::size_t>(i)];
        bottom -= panel->GetCaptionHeight();
        panel->setGeometry(0, bottom, width, panel->GetCaptionHeight());
    }
    CCaptionPanel* growing = m_panels[static_cast<std::size_t>(opening)];
    const int top = growing->geometry().top();
    growing->setGeometry(0, top, width, std::max(0, bottom - top));
    return more;
}
