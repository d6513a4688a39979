#pragma once
// A screen's keys as one table: rows are tried in order and the first row whose key
// matches and whose condition holds acts, and the key is used up. Keys no row takes
// go on to the control that has the focus.

#include <QKeyEvent>
#include <functional>
#include <initializer_list>
#include <vector>

namespace marrowick::shell {

struct KeyRow {
    std::vector<int> keys;       // Qt::Key values; Enter stands for Return and Enter
    std::function<bool()> when;  // empty: always
    std::function<void()> action;
};

class KeyTable {
  public:
    KeyTable() = default;
    KeyTable(std::initializer_list<KeyRow> rows) : rows_(rows) {}

    // Whether a row acted. Keys held with Ctrl or Alt are left to the controls.
    bool handle(const QKeyEvent& event) const;
    bool handle(int key) const;

  private:
    std::vector<KeyRow> rows_;
};

}  // namespace marrowick::shell
