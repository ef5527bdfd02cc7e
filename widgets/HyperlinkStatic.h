#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

// A text label that behaves as a web link: underlined link-blue text, a hand
// cursor, the highlight colour while the mouse is over it, the address as
// its tooltip, and a click that opens the address in the desktop's browser.
// An opened link turns to the visited colour.
class CHyperlinkStatic : public QLabel {
    Q_OBJECT
public:
    explicit CHyperlinkStatic(const QString& text = QString(), QWidget* parent = nullptr);

    // An empty text shows the address; an empty address is the text.
    void SetURL(const QString& address);
    QString GetURL() const { return m_address; }
    void SetVisited(bool visited);
    bool IsVisited() const { return m_visited; }
    bool IsHover() const { return m_hover; }
    // The colour the text is drawn in now.
    QColor TextColor() const;
    // Opens the address; on failure beeps and says why. True when opened.
    bool OpenLink();

    // The reason shown for a failure code of the desktop's opener.
    static QString ErrorText(int code);

    static inline const QColor kLinkColor { 0, 0, 238 };
    static inline const QColor kVisitedColor { 85, 26, 139 };

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetHover(bool hover);
    void UpdateColor();
    void FitToText();

    QString m_address;
    bool m_hover = false;
    bool m_visited = false;
};
