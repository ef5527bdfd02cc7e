#include "app/FrameTestSupport.h"
#include "app/MainFrame.h"
#include "platform/qt/WindowTitleFit.h"
#include "tools/gallery/WindowCatalog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

constexpr int kButtonInset = 4;

QString Shown(QString text, bool mnemonics)
{
    if (mnemonics) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return text;
}

int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

bool Seen(const QWidget* widget)
{
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

// Every label, button, group title, tab, column header and window title of
// the window that shows less than its whole text, one line each.
QStringList ClippedTexts(const QString& name, QWidget& window)
{
    QStringList faults;
    auto fault = [&](const QWidget* widget, const QString& text, int needed, int has) {
        faults << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                      .arg(name, QString::fromLatin1(widget->metaObject()->className()), text)
                      .arg(needed)
                      .arg(has);
    };
    if (window.isWindow() && !window.windowTitle().isEmpty() && qobject_cast<QMenu*>(&window) == nullptr) {
        const int needed = TitleBarWidth(window);
        if (needed > window.width())
            fault(&window, window.windowTitle(), needed, window.width());
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!Seen(label) || label->text().isEmpty())
            continue;
        if (label->wordWrap()) {
            // A wrapped text cut shows as too few lines: its first and last
            // fall outside the label.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                fault(label, label->text().left(40) + QStringLiteral("..."), needed, label->height());
            continue;
        }
        if (Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText)
            continue;
        const QString text = Shown(label->text(), label->buddy() != nullptr);
        const int needed = TextWidth(label->fontMetrics(), text) + 2 * label->margin() + std::max(label->indent(), 0);
        if (needed > label->contentsRect().width())
            fault(label, text, needed, label->contentsRect().width());
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!Seen(button) || button->text().isEmpty())
            continue;
        const QString text = Shown(button->text(), true);
        int needed = 0;
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
            needed = button->sizeHint().width();
        } else if (qobject_cast<QPushButton*>(button)) {
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            // The frame and a pixel of air on either side.
            needed = TextWidth(button->fontMetrics(), text) + icon + 2 * kButtonInset;
        } else {
            continue;
        }
        if (needed > button->width())
            fault(button, text, needed, button->width());
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (!Seen(group) || group->title().isEmpty())
            continue;
        const QString text = Shown(group->title(), true);
        const int needed = TextWidth(group->fontMetrics(), text) + 16;
        if (needed > group->width())
            fault(group, text, needed, group->width());
    }
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        if (!Seen(tabs))
            continue;
        const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = Shown(tabs->tabText(i), true);
            const QRect rect = tabs->tabRect(i);
            const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 4;
            const int needed = TextWidth(tabs->fontMetrics(), text) + space + icon;
            const int has = std::min(rect.right(), tabs->width() - 1) - std::max(rect.left(), 0) + 1;
            if (needed > has)
                fault(tabs, text, needed, has);
        }
    }
    for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
        // The sections are painted on the header's viewport.
        if (!header->isVisible() || !Seen(header->viewport()) || !header->model())
            continue;
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
                continue;
            const QString text = header->model()->headerData(logical, header->orientation()).toString();
            if (text.isEmpty())
                continue;
            // A column scrolled out of the view is not cut: only one too
            // narrow for its title is.
            const int has = header->sectionSize(logical);
            const int needed = header->orientation() == Qt::Horizontal
                ? TextWidth(header->fontMetrics(), text) + margin
                : header->fontMetrics().height();
            if (needed > has)
                fault(header, text, needed, has);
        }
    }
    return faults;
}

class WindowTextsTest : public FrameTest { };

TEST_F(WindowTextsTest, EveryWindowShowsItsWholeTexts)
{
    CMainFrame frame;
    CWindowCatalog catalog(frame);
    ASSERT_TRUE(catalog.OpenProject(TSL_EXAMPLES_DIR "/SampleHouse.tsl"));
    QStringList faults;
    const QStringList empty = catalog.VisitAll([&](const QString& name, QWidget& window) {
        faults << ClippedTexts(name, window);
    });
    EXPECT_TRUE(empty.isEmpty()) << qPrintable(empty.join(QLatin1Char(' ')));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts cut:\n" << qPrintable(faults.join(QLatin1Char('\n')));
}

} // namespace
