/*
 * Keeps each row's check status in the file list and their counts in the status bar. It holds
 * references to the items, options, list and bar, so these must outlive it. Each event method
 * first updates the model's checks, stale flag or outcomes, then calls showCounts, which writes
 * the bar text and then calls the optional listener. m_afterBatch tells a list made stale by a
 * batch, which still shows counts, from one made stale by an edit, which shows the out-of-date
 * message.
 */
#include "ui/preview_status.h"

#include "batch/preflight.h"
#include "engine/option_panel.h"
#include "engine/pattern_check.h"
#include "engine/rename_item_list.h"
#include "ui/file_list_model.h"
#include "ui/file_list_view.h"
#include "ui/status_bar.h"

#include <QCoreApplication>

namespace morvane {

PreviewStatus::PreviewStatus(const RenameItemList &items, const OptionPanel &options, FileListView &list,
                             StatusBar &bar)
    : m_items(items), m_options(options), m_list(list), m_bar(bar)
{
}

bool PreviewStatus::checked() const
{
    // The model has checks only after a preview; an empty list counts as unchecked, so it shows no
    // counts.
    return m_list.fileModel()->hasChecks() && !m_items.isEmpty();
}

void PreviewStatus::namesBuilt()
{
    m_afterBatch = false;
    // The stale flag and stale checks are cleared before the fresh checks go in.
    m_list.fileModel()->setStale(false);
    m_list.fileModel()->dropStaleChecks();
    m_list.fileModel()->setChecks(checkPreview(m_items, m_options));
    m_list.statusesChanged();
    showCounts();
}

void PreviewStatus::rowsChanged()
{
    // With no checks yet there is nothing to refresh; showCounts then clears the bar.
    if (checked()) {
        m_list.fileModel()->refreshChecks(checkPreview(m_items, m_options));
        m_list.statusesChanged();
    }
    showCounts();
}

void PreviewStatus::filesRenamed(const PreviewCheck &before)
{
    using Outcome = FileListModel::RowOutcome;
    QList<Outcome> outcomes(m_items.count(), Outcome::None);
    // The loop is bounded by both lists, so rows added after the check keep Outcome::None.
    for (int i = 0; i < m_items.count() && i < before.rows.size(); ++i) {
        const RowCheck &row = before.rows.at(i);
        switch (row.action) {
        case RowAction::Skipped:
            outcomes[i] = Outcome::Skipped;
            break;
        case RowAction::LeftOut:
            // Rows left out because they were never built, or by the user's choice, show no
            // outcome.
            outcomes[i] = row.status == RowStatus::NotBuilt || row.status == RowStatus::LeftOutByUser
                ? Outcome::None
                : Outcome::LeftOut;
            break;
        default:
            if (row.status == RowStatus::Unchanged)
                break;
            // A rename or move rewrote the item to its new name; a copy leaves it.
            outcomes[i] =
                m_options.batchMode == BatchMode::CopyToFolder || m_items.at(i).fileName() == m_items.at(i).newName
                ? Outcome::Done
                : Outcome::NotDone;
            break;
        }
    }
    if (checked())
        m_list.fileModel()->refreshChecks(checkPreview(m_items, m_options));
    m_list.fileModel()->setOutcomes(std::move(outcomes), m_options.batchMode);
    m_list.fileModel()->setStale(true);
    // Stale but after a batch, so showCountText keeps the outcome counts instead of the
    // out-of-date message.
    m_afterBatch = true;
    showCounts();
}

void PreviewStatus::markStale()
{
    // It returns early when nothing is checked or the list is already stale, so repeated edits do
    // not rewrite the bar.
    if (!checked() || m_list.fileModel()->isStale())
        return;
    m_list.fileModel()->setStale(true);
    m_afterBatch = false;
    showCounts();
}

bool PreviewStatus::isStale() const
{
    return m_list.fileModel()->isStale();
}

void PreviewStatus::showInstead(const QString &text)
{
    m_bar.setCounts(text);
}

int PreviewStatus::filesToChange() const
{
    if (!checked() || isStale())
        return int(m_items.count());
    const PreviewCheck &check = m_list.fileModel()->checks();
    // For example, 5 landing rows of which 2 are unchanged, plus 1 numbered and 0 overwrites,
    // gives 5 − 2 + 1 + 0 = 4.
    return check.count(RowAction::Lands) - check.count(RowStatus::Unchanged) + check.count(RowAction::Numbered)
        + check.count(RowAction::Overwrites);
}

void PreviewStatus::showCounts()
{
    showCountText();
    if (m_countsShown)
        m_countsShown();
}

void PreviewStatus::showCountText()
{
    if (!checked()) {
        m_bar.setCounts(QString());
        return;
    }
    if (m_list.fileModel()->isStale() && !m_afterBatch) {
        m_bar.setCounts(QCoreApplication::translate(
            "PreviewStatus", "Preview out of date: press Preview (F5), or Rename to rebuild it and confirm"));
        return;
    }
    QString text = rowStatusCountText(m_list.fileModel()->checks());
    // What the pattern will leave as typed, or a counter that outgrows its digits.
    const QStringList warnings = patternWarnings(m_options, m_items.count());
    // Only the first warning is shown, joined with an em dash, and never over the counts of a
    // finished batch.
    if (!warnings.isEmpty() && !m_afterBatch)
        text = warnings.first() + QStringLiteral(" \u2014 ") + text;
    m_bar.setCounts(text);
}

} // namespace morvane
