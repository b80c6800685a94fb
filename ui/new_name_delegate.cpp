#include "ui/new_name_delegate.h"

#include "ui/file_list_model.h"
#include "ui/name_diff.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace morvane {

void NameDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const Qt::LayoutDirection view = option->direction;
    option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    option->displayAlignment = QStyle::visualAlignment(view, option->displayAlignment) | Qt::AlignAbsolute;
}

void NewNameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString fullText = opt.text;
    const QString oldName = index.siblingAtColumn(FileListModel::OriginalNameColumn).data().toString();
    if (fullText.isEmpty() || fullText == oldName) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // background, selection, focus

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = area.adjusted(margin, 0, -margin, 0);
    // A name longer than the cell ends in an ellipsis, as the other columns do; the tool tip has it whole.
    const QString text = QFontMetrics(opt.font).elidedText(fullText, opt.textElideMode, textRect.width());
    const int kept = text == fullText ? int(text.size()) : int(text.size()) - 1;

    // One unwrapped line laid out in the name's direction; the marks are its format ranges,
    // so a changed part split over several visual runs is marked on each of them.
    QTextOption textOption(Qt::AlignLeft | Qt::AlignAbsolute);
    textOption.setTextDirection(opt.direction);
    textOption.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, opt.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    // Aligned as the column is; a name too long for the cell shows its beginning.
    const bool right =
        width > textRect.width() ? opt.direction == Qt::RightToLeft : bool(opt.displayAlignment & Qt::AlignRight);
    const qreal x = right ? textRect.right() + 1 - width : textRect.left();
    const qreal y = textRect.top() + (textRect.height() - line.height()) / 2;

    // A translucent mark reads on light and dark themes and under the selection.
    const QColor mark(255, 170, 0, 110);
    QList<QTextLayout::FormatRange> marks;
    for (const TextRange &range : changedRanges(oldName, fullText)) {
        if (range.start >= kept)
            break;
        QTextLayout::FormatRange format;
        format.start = range.start;
        format.length = std::min(range.end, kept) - range.start;
        format.format.setBackground(mark);
        marks.append(format);
    }
    const bool selected = opt.state & QStyle::State_Selected;
    QColor pen = selected ? opt.palette.color(QPalette::HighlightedText) : opt.palette.color(QPalette::Text);
    if (!selected) {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.canConvert<QColor>() && foreground.value<QColor>().isValid())
            pen = foreground.value<QColor>();
    }
    painter->save();
    painter->setClipRect(area);
    painter->setPen(pen);
    layout.draw(painter, QPointF(x, y), marks);
    painter->restore();
}

} // namespace morvane
