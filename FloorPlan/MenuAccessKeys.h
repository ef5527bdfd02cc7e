#pragma once

#include <QChar>
#include <QString>

class QMenu;

// Access keys for menus whose texts come from tables without them (the
// plan's pop-up menus): every item and submenu that has none gets one,
// unique within its menu, on the first free letter that starts a word, else
// on the first free letter. Keys an item already has are kept.
class CMenuAccessKeys {
public:
    static void Assign(QMenu* menu);
    // The key of a menu text, lower case; null for none ("&&" is an
    // ampersand shown, not a key).
    static QChar KeyOf(const QString& text);
};
