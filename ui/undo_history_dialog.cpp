/*
 * Lists the undo batches the caller hands over, one row per entry in the order received, and lets
 * the user choose one. Rows are appended in order with no sorting, so a row's index equals its
 * entry's index in the list passed in. Accepting through the undo button stores that index in
 * m_chosen; closing rejects the dialog and leaves m_chosen untouched.
 */
#include "ui/undo_history_dialog.h"

#include "ui/app_texts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvane {

UndoHistoryDialog::UndoHistoryDialog(const QList<UndoHistoryEntry> &entries, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUndoHistory"));
    setWindowTitle(tr("Undo history"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *hint =
        new QLabel(tr("Newest first. Undoing a batch undoes every newer batch first, one after another."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvUndoHistory"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Time"), tr("Files"), tr("Mode"), tr("Folders")});
    for (const UndoHistoryEntry &entry : entries) {
        auto *row = new QTreeWidgetItem(m_list);
        // Stored times are converted to local time before being formatted in the user's locale.
        row->setText(0, shortDateTimeText(QLocale(), entry.time.toLocalTime()));
        row->setText(1, QString::number(entry.count));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(2, entry.inPlace ? tr("Rename in place") : tr("Copy or move to folder"));
        // The cell joins the folders with commas; the tooltip puts one folder per line so long
        // lists stay readable.
        row->setText(3, entry.folders.join(QStringLiteral(", ")));
        row->setToolTip(3, entry.folders.join(u'\n'));
    }
    // Preselects the first row so the undo button works without a click.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 1);

    auto *buttons = new QDialogButtonBox(this);
    auto *undo = buttons->addButton(tr("Undo through selected"), QDialogButtonBox::AcceptRole);
    undo->setObjectName(QStringLiteral("btnUndoThrough"));
    // With no entries the button is disabled, as there is nothing to undo.
    undo->setEnabled(m_list->topLevelItemCount() > 0);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    // Wired to the button's clicked signal rather than the box's accepted signal, so acceptance
    // always passes through the slot that records the choice.
    connect(undo, &QPushButton::clicked, this, &UndoHistoryDialog::undoThroughSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(720, 360);
}

void UndoHistoryDialog::undoThroughSelected()
{
    // With no current row nothing happens and the dialog stays open.
    if (QTreeWidgetItem *current = m_list->currentItem()) {
        m_chosen = m_list->indexOfTopLevelItem(current);
        accept();
    }
}

} // namespace morvane
