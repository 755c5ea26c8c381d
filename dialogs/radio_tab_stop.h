// A radio group's one stop for Tab and Shift+Tab: its checked button.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractButton;
class QButtonGroup;

namespace tolvix {

// Watches the buttons that `group` holds when it is called: Tab or Shift+Tab into the group
// focuses its checked button, and from there leaves the group, so that Space never lands on a
// button the user did not choose. While no button is checked, every button stays a stop. The
// arrow keys still move inside the group. The watcher belongs to the group.
void TabStopAtChecked(QButtonGroup& group);

class RadioTabStop : public QObject {
    Q_OBJECT

  public:
    explicit RadioTabStop(QButtonGroup& group);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Holds(QObject* watched) const;
    void LeaveGroup(QAbstractButton* from, QEvent* key);

    QButtonGroup& group_;
    bool leaving_ = false;
};

} // namespace tolvix
