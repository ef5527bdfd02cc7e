#include "widgets/HyperlinkStatic.h"

#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QUrl>

namespace {

// The desktop's opener gives no reason; this is the one that fits a refusal.
constexpr int kNoAssociation = 31;

} // namespace

CHyperlinkStatic::CHyperlinkStatic(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    m_address = text;
    setToolTip(m_address);
    UpdateColor();
    FitToText();
}

void CHyperlinkStatic::SetURL(const QString& address)
{
    m_address = address;
    if (text().isEmpty())
        setText(address);
    else if (m_address.isEmpty())
        m_address = text();
    setToolTip(m_address);
    FitToText();
}

void CHyperlinkStatic::SetVisited(bool visited)
{
    m_visited = visited;
    UpdateColor();
}

QColor CHyperlinkStatic::TextColor() const
{
    if (m_hover)
        return palette().color(QPalette::Highlight);
    return m_visited ? kVisitedColor : kLinkColor;
}

bool CHyperlinkStatic::OpenLink()
{
    if (QDesktopServices::openUrl(QUrl::fromUserInput(m_address))) {
        SetVisited(true);
        return true;
    }
    QApplication::beep();
    const QString message = QStringLiteral("Unable to open hyperlink:\n\n") + ErrorText(kNoAssociation);
    GetMessageHelper()->ShowText(message.toStdString(), kWarningCaptionId, MB_ICONEXCLAMATION, ToTslWindow(this));
    return false;
}

QString CHyperlinkStatic::ErrorText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("The operating system is out\nof memory or resources.");
    case 2:
        return QStringLiteral("The specified file was not found.");
    case 3:
        return QStringLiteral("The specified path was not found.");
    case 5:
        return QStringLiteral("The operating system denied\naccess to the specified file.");
    case 8:
        return QStringLiteral("There was not enough memory to complete the operation.");
    case 11:
        return QStringLiteral("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26:
        return QStringLiteral("A sharing violation occurred. ");
    case 27:
        return QStringLiteral("The filename association is\nincomplete or invalid.");
    case 28:
        return QStringLiteral("The DDE transaction could not\nbe completed because the request timed out.");
    case 29:
        return QStringLiteral("The DDE transaction failed.");
    case 30:
        return QStringLiteral(
            "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.");
    case 31:
        return QStringLiteral("There is no application associated\nwith the given filename extension.");
    case 32:
        return QStringLiteral("The specified dynamic-link library was not found.");
    default:
        return QStringLiteral("Unknown Error (%1) occurred.").arg(code);
    }
}

void CHyperlinkStatic::enterEvent(QEnterEvent* event)
{
    SetHover(true);
    QLabel::enterEvent(event);
}

void CHyperlinkStatic::leaveEvent(QEvent* event)
{
    SetHover(false);
    QLabel::leaveEvent(event);
}

void CHyperlinkStatic::mouseMoveEvent(QMouseEvent* event)
{
    SetHover(rect().contains(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void CHyperlinkStatic::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenLink();
    QLabel::mouseReleaseEvent(event);
}

void CHyperlinkStatic::SetHover(bool hover)
{
    if (m_hover == hover)
        return;
    m_hover = hover;
    UpdateColor();
    repaint();
}

void CHyperlinkStatic::UpdateColor()
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, TextColor());
    setPalette(colours);
    update();
}

void CHyperlinkStatic::FitToText()
{
    // Keeps the edge (or centre) that the alignment pins.
    const QRect before = geometry();
    const QSize size = sizeHint();
    QRect after(before.topLeft(), size);
    if (alignment() & Qt::AlignRight)
        after.moveRight(before.right());
    else if (alignment() & Qt::AlignHCenter)
        after.moveLeft(before.center().x() - size.width() / 2);
    setGeometry(after);
}
