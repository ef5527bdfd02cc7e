#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QPushButton;

// One panel of a stacked panel window: a caption button across the top and
// one content window below it. The panel owns its content (destroying the
// panel destroys it). A panel no higher than its caption shows the caption
// alone and hides the content.
class CCaptionPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultCaptionHeight = 30;

    explicit CCaptionPanel(QWidget* parent = nullptr);
    ~CCaptionPanel() override;

    // Refuses (false) a null content; the content becomes a child of the
    // panel and is placed at once.
    bool SetContent(QWidget* content);
    QWidget* GetContent() const { return m_content; }
    void SetCaption(const QString& text);
    QString GetCaption() const;
    // Answers the previous height.
    int SetCaptionHeight(int height);
    int GetCaptionHeight() const { return m_captionHeight; }
    QPushButton* CaptionButton() const { return m_button; }

signals:
    // The caption button was clicked: the stack opens this content's panel.
    void CaptionClicked(QWidget* content);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place();

    int m_captionHeight = kDefaultCaptionHeight;
    QWidget* m_content = nullptr;
    QFont m_captionFont;
    QPushButton* m_button = nullptr;
};
