// NameBox: a winners' circle name box as wide as the longest name a table may hold.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace tolvix {

// A line edit of fixed width that shows kMaxNameChars of the widest letter whole in its own
// font, so that no name of the table is ever cut.
class NameBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit NameBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace tolvix
