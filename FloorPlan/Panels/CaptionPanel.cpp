#include "FloorPlan/Panels/CaptionPanel.h"

#include <QFontDatabase>
#include <QPushButton>
#include <QResizeEvent>

CCaptionPanel::CCaptionPanel(QWidget* parent)
    : QWidget(parent)
    , m_captionFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont))
    , m_button(new QPushButton(this))
{
    m_captionFont.setBold(true);
    m_button->setFlat(true);
    m_button->setFont(m_captionFont);
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QPushButton::clicked, this, [this] { emit CaptionClicked(m_content); });
}

CCaptionPanel::~CCaptionPanel() = default;

bool CCaptionPanel::SetContent(QWidget* content)
{
    if (content == nullptr)
        return false;
    m_content = content;
    if (content->parentWidget() != this)
        content->setParent(this);
    Place();
    return true;
}

void CCaptionPanel::SetCaption(const QString& text)
{
    m_button->setText(text);
}

QString CCaptionPanel::GetCaption() const
{
    return m_button->text();
}

int CCaptionPanel::SetCaptionHeight(int height)
{
    const int previous = m_captionHeight;
    m_captionHeight = height;
    Place();
    return previous;
}

void CCaptionPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void CCaptionPanel::Place()
{
    m_button->setGeometry(0, 0, width(), m_captionHeight);
    if (m_content == nullptr)
        return;
    if (height() > m_captionHeight) {
        m_content->setGeometry(0, m_captionHeight, width(), height() - m_captionHeight);
        m_content->show();
    } else {
        m_content->hide();
    }
}
