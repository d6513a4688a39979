/*
 * Looks up a key in the table. The event form filters out modifier keys first; the plain key form
 * is also open to direct calls.
 */
#include "shell/keytable.hpp"

#include <algorithm>

namespace marrowick::shell {

bool KeyTable::handle(const QKeyEvent& event) const {
    // Shift is not in the mask, so Shift with a key still reaches the rows.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return handle(event.key());
}

bool KeyTable::handle(int key) const {
    // Keypad Enter is folded into Return, so rows need to list only Return.
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    for (const KeyRow& row : rows_) {
        if (std::find(row.keys.begin(), row.keys.end(), key) == row.keys.end()) continue;
        if (row.when && !row.when()) continue;
        row.action();
        return true;
    }
    return false;
}

}  // namespace marrowick::shell
