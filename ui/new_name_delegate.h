#pragma once

#include <QStyledItemDelegate>

namespace morvane {

// Paints a file name in its own direction: a Latin name in an Arabic window
// and an Arabic name in an English one keep their order of letters, brackets
// and digits, while the cell stays aligned with the window's columns.
class NameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// Paints the New Name column with the part that differs from the old name
// marked, so a rule that does the wrong thing stands out in a long list. The
// marks follow the name's visual runs, so they stay on the changed letters of
// right-to-left and mixed names.
class NewNameDelegate : public NameDelegate {
    Q_OBJECT
public:
    using NameDelegate::NameDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace morvane
