#include "widgets/HyperlinkStatic.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's browser.
class CUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_opened;
public slots:
    void Open(const QUrl& url) { m_opened << url; }
};

TEST(HyperlinkStatic, ShowsTheAddressOpensItAndTurnsVisited)
{
    CUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("tsltest"), &catcher, "Open");
    QWidget window;
    auto* link = new CHyperlinkStatic(QString(), &window);
    link->move(10, 10);
    link->SetURL(QStringLiteral("tsltest://maker/home"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(link->text(), QStringLiteral("tsltest://maker/home"));
    EXPECT_EQ(link->toolTip(), link->text());
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->pos(), QPoint(10, 10));
    EXPECT_EQ(link->size(), link->sizeHint());
    EXPECT_EQ(link->TextColor(), CHyperlinkStatic::kLinkColor);

    QEnterEvent enter(QPointF(2, 2), QPointF(12, 12), QPointF(12, 12));
    QApplication::sendEvent(link, &enter);
    EXPECT_TRUE(link->IsHover());
    EXPECT_EQ(link->TextColor(), link->palette().color(QPalette::Highlight));
    // Off the control, though the mouse may still be held by it.
    QMouseEvent away(QEvent::MouseMove, QPointF(link->width() + 5, 2), QPointF(link->width() + 15, 12),
        QPointF(link->width() + 15, 12), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link, &away);
    EXPECT_FALSE(link->IsHover());

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(catcher.m_opened.size(), 1);
    EXPECT_EQ(catcher.m_opened.front(), QUrl(QStringLiteral("tsltest://maker/home")));
    EXPECT_TRUE(link->IsVisited());
    EXPECT_EQ(link->TextColor(), CHyperlinkStatic::kVisitedColor);
    QDesktopServices::unsetUrlHandler(QStringLiteral("tsltest"));
}

TEST(HyperlinkStatic, NamesTheFailureCodes)
{
    EXPECT_EQ(CHyperlinkStatic::ErrorText(2), QStringLiteral("The specified file was not found."));
    EXPECT_EQ(CHyperlinkStatic::ErrorText(99), QStringLiteral("Unknown Error (99) occurred."));
}

} // namespace

#include "HyperlinkStaticTest.moc"
