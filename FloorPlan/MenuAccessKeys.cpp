#include "FloorPlan/MenuAccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QHash>
#include <QSet>

#include <algorithm>

#include <vector>

namespace {

// The positions of the text's letters and digits: word starts first, then
// the rest, each in reading order.
std::vector<qsizetype> Candidates(const QString& text)
{
    std::vector<qsizetype> starts;
    std::vector<qsizetype> others;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isLetterOrNumber())
            continue;
        const bool start = i == 0 || !text.at(i - 1).isLetterOrNumber();
        (start ? starts : others).push_back(i);
    }
    starts.insert(starts.end(), others.begin(), others.end());
    return starts;
}

// Gives item i a key, taking one from an earlier item when that item can
// move to another of its letters (an augmenting path), so that a long menu
// does not run out of letters for its last items.
bool Place(std::size_t item, const std::vector<std::vector<QChar>>& keys, QHash<QChar, std::size_t>& owner,
    QSet<QChar>& visited)
{
    for (const QChar key : keys[item]) {
        if (visited.contains(key))
            continue;
        visited.insert(key);
        const auto held = owner.constFind(key);
        if (held == owner.constEnd() || Place(*held, keys, owner, visited)) {
            owner.insert(key, item);
            return true;
        }
    }
    return false;
}

} // namespace

QChar CMenuAccessKeys::KeyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

void CMenuAccessKeys::Assign(QMenu* menu)
{
    if (menu == nullptr)
        return;
    QSet<QChar> fixed;
    std::vector<QAction*> open;
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu())
            Assign(sub);
        const QString text = action->text();
        if (const QChar key = KeyOf(text); !key.isNull()) {
            fixed.insert(key);
        } else if (!action->isSeparator() && !text.isEmpty() && !text.contains(QLatin1Char('&'))) {
            // Text with an ampersand of its own is left as it is: a name
            // in it may hold one.
            open.push_back(action);
        }
    }
    std::vector<std::vector<QChar>> keys(open.size());
    std::vector<std::vector<qsizetype>> positions(open.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        const QString text = open[i]->text();
        for (const qsizetype at : Candidates(text)) {
            const QChar key = text.at(at).toLower();
            if (fixed.contains(key) || std::find(keys[i].begin(), keys[i].end(), key) != keys[i].end())
                continue;
            keys[i].push_back(key);
            positions[i].push_back(at);
        }
    }
    QHash<QChar, std::size_t> owner;
    for (std::size_t i = 0; i < open.size(); ++i) {
        QSet<QChar> visited;
        Place(i, keys, owner, visited);
    }
    for (auto it = owner.constBegin(); it != owner.constEnd(); ++it) {
        const std::size_t i = it.value();
        const auto found = std::find(keys[i].begin(), keys[i].end(), it.key());
        const qsizetype at = positions[i][static_cast<std::size_t>(found - keys[i].begin())];
        open[i]->setText(QString(open[i]->text()).insert(at, QLatin1Char('&')));
    }
}
