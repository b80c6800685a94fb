/*
 * Shows the shared RenameItemList through a FileListModel and, in problems-only mode, through a
 * ProblemRowsFilter over that model, switching the view between the two. Selected rows are mapped
 * back to model rows before any leave-out or move. Header clicks and most menu actions emit
 * requests (sort, remove, clear, reset, move) for the owner to carry out, while leave-out toggles
 * go straight to the model. Columns are refit on each viewport resize, model switch and toggle of
 * the Date taken column, and the Folder column takes whatever width is left.
 */
#include "ui/file_list_view.h"

#include "engine/item_order.h"
#include "engine/metadata_keywords.h"
#include "engine/rename_item_list.h"
#include "ui/file_list_model.h"
#include "ui/new_name_delegate.h"
#include "ui/problem_rows_filter.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace morvane {

namespace {
// Fixed width of the Status column, in pixels.
constexpr int kStatusWidth = 190;
} // namespace

FileListView::FileListView(RenameItemList &items, QWidget *parent)
    : QTableView(parent), m_items(items), m_model(new FileListModel(items, this)), m_filter(new ProblemRowsFilter(this))
{
    // The filter is attached once; the view uses it only while problems-only mode is on.
    m_filter->setSourceModel(m_model);
    setObjectName(QStringLiteral("lvFiles"));
    setAccessibleName(tr("Files"));
    setAccessibleDescription(tr("The files to rename with their new names; Delete removes the selected ones"));
    setModel(m_model);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editing starts only from the edit key or a double click; edit() redirects both to the new
    // name.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control, not from cell to cell: the arrows walk the rows.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One fixed row height: 100,000 rows scroll without measuring any of them.
    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The font height plus 6 pixels of padding.
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView *columns = horizontalHeader();
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setItemDelegateForColumn(FileListModel::OriginalNameColumn, new NameDelegate(this));
    setItemDelegateForColumn(FileListModel::NewNameColumn, new NewNameDelegate(this));
    setItemDelegateForColumn(FileListModel::FolderColumn, new NameDelegate(this));
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(false);
    // Clicking a header does not sort the view itself; headerClicked turns the click into
    // sortRequested.
    connect(columns, &QHeaderView::sectionClicked, this, &FileListView::headerClicked);
    m_headerMenu = new QMenu(this);
    m_headerMenu->setObjectName(QStringLiteral("HeaderMenu"));
    m_takenColumnAction = m_headerMenu->addAction(tr("Date taken"));
    m_takenColumnAction->setObjectName(QStringLiteral("miTakenColumn"));
    m_takenColumnAction->setCheckable(true);
    // triggered fires only on the user's click, not on setChecked, so it records that the user
    // chose, and showTakenColumnFor stops setting the column after that.
    connect(m_takenColumnAction, &QAction::triggered, this, [this] { m_takenColumnChosen = true; });
    // toggled fires both ways, so fitColumns shows or hides the column.
    connect(m_takenColumnAction, &QAction::toggled, this, &FileListView::fitColumns);
    columns->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(columns, &QWidget::customContextMenuRequested, this,
            [this, columns](const QPoint &pos) { m_headerMenu->popup(columns->mapToGlobal(pos)); });

    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_removeSelectedAction = m_contextMenu->addAction(tr("Remove selected"));
    m_removeSelectedAction->setObjectName(QStringLiteral("miRemoveSelected"));
    m_clearListAction = m_contextMenu->addAction(tr("Clear list"));
    m_clearListAction->setObjectName(QStringLiteral("Clearlist1"));
    m_contextMenu->addSeparator();
    m_leaveOutAction = m_contextMenu->addAction(tr("Leave out"));
    m_leaveOutAction->setObjectName(QStringLiteral("miLeaveOut"));
    m_takePartAction = m_contextMenu->addAction(tr("Take part"));
    m_takePartAction->setObjectName(QStringLiteral("miTakePart"));
    // Both act on the selected rows, mapped back to model rows.
    connect(m_leaveOutAction, &QAction::triggered, this, [this] { m_model->setLeftOut(selectedRowNumbers(), true); });
    connect(m_takePartAction, &QAction::triggered, this, [this] { m_model->setLeftOut(selectedRowNumbers(), false); });
    m_resetNameAction = m_contextMenu->addAction(tr("Reset name"));
    m_resetNameAction->setObjectName(QStringLiteral("miResetName"));
    connect(m_resetNameAction, &QAction::triggered, this, [this] {
        if (hasSelectedRows())
            emit resetNamesRequested();
    });
    m_contextMenu->addSeparator();
    // Ctrl+Up and Ctrl+Down move the selected rows wherever the focus is in the list.
    m_moveUpAction = m_contextMenu->addAction(tr("Move up"));
    m_moveUpAction->setObjectName(QStringLiteral("miMoveUp"));
    m_moveUpAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    m_moveDownAction = m_contextMenu->addAction(tr("Move down"));
    m_moveDownAction->setObjectName(QStringLiteral("miMoveDown"));
    m_moveDownAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    for (QAction *move : {m_moveUpAction, m_moveDownAction}) {
        // Added to the view with this context, so the shortcuts work while focus is in the table
        // or in an open editor.
        move->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(move);
    }
    // The step is -1 for up and +1 for down; the owner performs the move.
    connect(m_moveUpAction, &QAction::triggered, this, [this] { emit moveRequested(-1); });
    connect(m_moveDownAction, &QAction::triggered, this, [this] { emit moveRequested(1); });
    connect(m_removeSelectedAction, &QAction::triggered, this, &FileListView::removeRequested);
    connect(m_clearListAction, &QAction::triggered, this, [this] {
        if (hasSelectedRows())
            emit clearRequested();
    });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_contextMenu->popup(viewport()->mapToGlobal(pos)); });
    fitColumns();
}

// The action belongs to the caller; the view gives it the Delete key, scopes it to itself and its
// children, and emits removeRequested only when rows are selected.
void FileListView::setDeleteAction(QAction *action)
{
    // Habits of the desktop: Delete in the list removes the selected rows.
    action->setShortcut(QKeySequence::Delete);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this] {
        if (hasSelectedRows())
            emit removeRequested();
    });
}

// If every selected row is already left out, all of them take part again; otherwise all are left
// out. Example: three selected rows with one left out are all left out.
void FileListView::toggleSelectedLeftOut()
{
    const QList<int> rows = selectedRowNumbers();
    const bool allOut = std::all_of(rows.cbegin(), rows.cend(), [this](int row) { return m_items.at(row).leftOut; });
    m_model->setLeftOut(rows, !allOut);
}

void FileListView::keyPressEvent(QKeyEvent *event)
{
    // Space without modifiers toggles the selection; other keys, and Space with nothing selected,
    // go to the table.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && hasSelectedRows()) {
        toggleSelectedLeftOut();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// The base class is tried first. If it refuses, as on a cell that is not editable, the edit key or
// a double click opens the same row's new name; other triggers are not redirected. siblingAtColumn
// stays on whichever model is shown, so this also works under the filter.
bool FileListView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The check box takes its own clicks first; elsewhere the row's new name opens.
    if (QTableView::edit(index, trigger, event))
        return true;
    if (!index.isValid() || index.column() == FileListModel::NewNameColumn
        || (trigger != EditKeyPressed && trigger != DoubleClicked))
        return false;
    return QTableView::edit(index.siblingAtColumn(FileListModel::NewNameColumn), trigger, event);
}

QList<int> FileListView::selectedRowNumbers() const
{
    QList<int> rows;
    // selectedRows() indexes belong to the model being shown, so filter rows are mapped back to
    // model rows.
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.append(m_problemsOnly ? m_filter->mapToSource(index).row() : index.row());
    return rows;
}

// The filter is refreshed before it is shown, so it reflects the current statuses. setModel also
// shows every section again, hence the refit.
void FileListView::setProblemsOnly(bool on)
{
    if (on == m_problemsOnly)
        return;
    m_problemsOnly = on;
    // The whole list is shown through the model itself: 100,000 rows pay nothing for the filter.
    if (on)
        m_filter->refilter();
    setModel(on ? static_cast<QAbstractItemModel *>(m_filter) : m_model);
    fitColumns();
}

void FileListView::statusesChanged()
{
    // Only the filter needs rebuilding; the full model repaints through its own dataChanged.
    if (m_problemsOnly)
        m_filter->refilter();
}

void FileListView::showSortIndicator(int column, Qt::SortOrder order)
{
    // A column of -1 hides the indicator.
    m_sortColumn = column;
    m_sortOrder = order;
    horizontalHeader()->setSortIndicatorShown(column >= 0);
    horizontalHeader()->setSortIndicator(column, order);
}

void FileListView::headerClicked(int column)
{
    // A second click on the column sorted ascending turns it descending; any other click sorts
    // ascending. Example: clicking Size twice gives ascending, then descending.
    const Qt::SortOrder order =
        column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    emit sortRequested(column, order);
}

void FileListView::sortByColumn(int column, Qt::SortOrder order)
{
    // Indexed by column for the columns before Status, and the static_assert ties the table to
    // that enum. Status and unknown columns are ignored, and Date taken sorts with the context
    // from m_takenContext.
    static const SortKey keys[] = {SortKey::Name, SortKey::NewName, SortKey::Folder, SortKey::Size, SortKey::Date};
    static_assert(std::size(keys) == FileListModel::StatusColumn);
    const bool taken = column == FileListModel::TakenColumn;
    if (!taken && (column < 0 || column >= FileListModel::StatusColumn))
        return;
    const NameContext context = taken ? m_takenContext() : NameContext();
    m_model->reorder(
        sortedOrder(m_items, taken ? SortKey::Taken : keys[column], order == Qt::DescendingOrder, context));
    showSortIndicator(column, order);
}

void FileListView::showTakenColumnFor(const QString &pattern)
{
    // Shows the column once a pattern uses photo keywords, unless the user has used the menu
    // entry; it never hides the column.
    if (!m_takenColumnChosen && !m_takenColumnAction->isChecked() && hasPhotoKeywords(pattern))
        m_takenColumnAction->setChecked(true);
}

void FileListView::moveSelected(int step)
{
    const QList<int> rows = selectedRowNumbers();
    if (rows.isEmpty())
        return;
    // The list is no longer in sorted order, so the indicator goes, and the current row is
    // scrolled into view.
    m_model->reorder(movedOrder(m_items.count(), rows, step));
    clearSortIndicator();
    if (const QModelIndex current = currentIndex(); current.isValid())
        scrollTo(current);
}

void FileListView::fitColumns()
{
    if (m_model->columnCount() < FileListModel::ColumnCount)
        return;
    QHeaderView *header = horizontalHeader();
    // Widths in pixels.
    header->resizeSection(FileListModel::OriginalNameColumn, 280);
    header->resizeSection(FileListModel::NewNameColumn, 280);
    header->resizeSection(FileListModel::SizeColumn, 90);
    header->resizeSection(FileListModel::ModifiedColumn, 130);
    header->resizeSection(FileListModel::StatusColumn, kStatusWidth);
    // Set again each time: a new model (the problem filter) shows every section.
    const bool taken = m_takenColumnAction && m_takenColumnAction->isChecked();
    setColumnHidden(FileListModel::TakenColumn, !taken);
    if (taken)
        header->resizeSection(FileListModel::TakenColumn, 130);
    int fixed = 0;
    for (int column : {FileListModel::OriginalNameColumn, FileListModel::NewNameColumn, FileListModel::SizeColumn,
                       FileListModel::ModifiedColumn, FileListModel::StatusColumn})
        fixed += header->sectionSize(column);
    if (taken)
        fixed += header->sectionSize(FileListModel::TakenColumn);
    // The Folder column takes the rest. Example: a 1200-pixel viewport minus 280+280+90+130+190 =
    // 970 fixed, minus 6, gives 224; narrower viewports keep at least 150 and scroll sideways.
    header->resizeSection(FileListModel::FolderColumn, std::max(150, viewport()->width() - fixed - 6));
}

QString FileListView::placeholderText()
{
    return tr("Drop files or folders here, or press Ctrl+O / Ctrl+Shift+O");
}

void FileListView::paintEvent(QPaintEvent *event)
{
    // The placeholder is drawn over the empty table after the base paint.
    QTableView::paintEvent(event);
    // Tests the list itself, so the hint also shows while the problem filter is on.
    if (!m_items.isEmpty())
        return;
    // The empty list says where to start.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     placeholderText());
}

// Column widths are refit before the base class handles the resize.
bool FileListView::viewportEvent(QEvent *event)
{
    // The client width also changes when the scroll bar comes or goes.
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTableView::viewportEvent(event);
}

} // namespace morvane
