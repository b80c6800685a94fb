/*
 * Sorts and moves rename items by building a permutation of their indexes and handing it to
 * RenameItemList::reorder, where item i afterwards is item order[i] before. sortedOrder ranks
 * names and folders once, then compares by the chosen key and breaks ties on those ranks.
 * sortItems first calls readMissingFacts when the key compares sizes, dates or fallback times.
 * movedOrder and moveItems share moveRows, which cleans the row list, steps selected items one
 * place and reports where they land.
 */
#include "engine/item_order.h"

#include "engine/ascii.h"
#include "engine/metadata_keywords.h"
#include "engine/natural_order.h"
#include "engine/paths.h"

#include <algorithm>
#include <numeric>

namespace morvane {

std::optional<SortKey> sortKeyFromWord(QStringView word)
{
    // Matched ASCII-insensitively; NewName and Folder have no word here, so a command line cannot
    // choose them.
    static const std::pair<QStringView, SortKey> words[] = {{u"name", SortKey::Name},
                                                            {u"date", SortKey::Date},
                                                            {u"size", SortKey::Size},
                                                            {u"taken", SortKey::Taken},
                                                            {u"none", SortKey::None}};
    for (const auto &[text, key] : words)
        if (asciiEqualsIgnoreCase(word, text))
            return key;
    return std::nullopt;
}

QList<int> sortedOrder(const RenameItemList &items, SortKey key, bool descending, const NameContext &context)
{
    const QList<RenameItem> &list = items.items();
    const qsizetype n = list.size();
    // The identity permutation; None returns it untouched, so descending has no effect on it.
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (key == SortKey::None)
        return order;

    // Ranks are computed once, so each comparison subtracts two ints instead of comparing strings
    // again.
    const QList<int> nameRank = naturalRanks(n, [&](qsizetype i) { return QStringView(list[i].fileName()); });
    const QList<int> folderRank = naturalRanks(n, [&](qsizetype i) { return QStringView(list[i].folder()); });
    QList<int> newNameRank;
    // Built only for NewName, the one case of byKey that reads it.
    if (key == SortKey::NewName)
        newNameRank = naturalRanks(n, [&](qsizetype i) { return QStringView(list[i].newName); });
    // Taken: the files with a date taken, then those with a fallback time, then the rest.
    QList<std::pair<int, qint64>> taken;
    if (key == SortKey::Taken) {
        const QList<TakenValue> values = takenValues(items, context);
        taken.reserve(n);
        for (const TakenValue &v : values) {
            // The pair compares the group first: an own date gives 0, a fallback time 1, no time
            // 2. So ascending puts files without any time last, and the 0 stored for them never
            // competes with real times.
            const int group = !v.when.isValid() ? 2 : v.fallback ? 1 : 0;
            taken.append({group, v.when.isValid() ? v.when.toMSecsSinceEpoch() : 0});
        }
    }

    // <0, 0, >0 by the key alone; then name and folder.
    auto byKey = [&](int a, int b) -> int {
        switch (key) {
        case SortKey::NewName:
            return newNameRank[a] - newNameRank[b];
        case SortKey::Folder:
            return folderRank[a] - folderRank[b];
        case SortKey::Size:
            // The (a > b) - (a < b) form yields -1, 0 or 1; subtracting 64-bit sizes or times into
            // an int could overflow and flip the sign.
            return (list[a].size > list[b].size) - (list[a].size < list[b].size);
        case SortKey::Date:
            return (list[a].modifiedUtc > list[b].modifiedUtc) - (list[a].modifiedUtc < list[b].modifiedUtc);
        case SortKey::Taken:
            return (taken[a] > taken[b]) - (taken[a] < taken[b]);
        // Name and any key without a case land here, so the name rank decides.
        default:
            return 0;
        }
    };
    auto compare = [&](int a, int b) {
        if (const int r = byKey(a, b))
            return r;
        if (const int r = nameRank[a] - nameRank[b])
            return r;
        return folderRank[a] - folderRank[b];
    };
    // Descending swaps the arguments, so the name and folder tie-breaks reverse as well; full ties
    // keep their input order either way.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return descending ? compare(b, a) < 0 : compare(a, b) < 0; });
    return order;
}

void sortItems(RenameItemList &items, SortKey key, bool descending, const NameContext &context)
{
    // Size, Date and a Taken with a fallback compare file facts, which are read here before the
    // order is computed.
    if (key == SortKey::Size || key == SortKey::Date
        || (key == SortKey::Taken && context.takenFallback != TakenFallback::None))
        items.readMissingFacts();
    if (key != SortKey::None)
        items.reorder(sortedOrder(items, key, descending, context));
}

namespace {

// The order after the move, and the rows the moved items hold then.
QList<int> moveRows(int n, QList<int> rows, int step, QList<int> *movedRows)
{
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Rows are sorted, deduplicated and cleared of out-of-range values first; movedRows is
    // appended to, so the caller passes it empty.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [n](int r) { return r < 0 || r >= n; }), rows.end());
    // Any step but -1 or +1 moves nothing: the identity order, with the cleaned rows as the moved
    // ones.
    if (step != -1 && step != 1) {
        *movedRows = rows;
        return order;
    }
    QList<bool> selected(n, false);
    for (int r : rows)
        selected[r] = true;
    // Walk towards the end the rows move to, so a block stuck there stops the ones behind it.
    const int first = step < 0 ? 0 : n - 1;
    for (int i = first; i >= 0 && i < n; i -= step) {
        if (!selected[i])
            continue;
        const int to = i + step;
        if (to >= 0 && to < n && !selected[to]) {
            std::swap(order[i], order[to]);
            std::swap(selected[i], selected[to]);
            movedRows->append(to);
        } else {
            movedRows->append(i);
        }
    }
    // A walk downwards appends in descending order; the result is promised ascending.
    std::sort(movedRows->begin(), movedRows->end());
    return order;
}

} // namespace

// Only the order is wanted here; the rows the moved items land on are discarded.
QList<int> movedOrder(int count, QList<int> rows, int step)
{
    QList<int> moved;
    return moveRows(count, std::move(rows), step, &moved);
}

QList<int> moveItems(RenameItemList &items, QList<int> rows, int step)
{
    QList<int> moved;
    items.reorder(moveRows(items.count(), std::move(rows), step, &moved));
    return moved;
}

} // namespace morvane
