/*
 * Gathers the help lines and Insert-menu entries of the basic, extended and metadata keyword
 * tables into the order the help and the menu show them.
 */
#include "engine/keyword_help.h"

#include <algorithm>

namespace morvane {

QList<KeywordHelp> keywordHelpLines()
{
    QList<KeywordHelp> lines;
    // Rows with a null line are skipped; their keyword is named on another row's line.
    for (const QList<KeywordHelp> &rows : {basicKeywordHelp(), extendedKeywordHelp(), metadataKeywordHelp()})
        for (const KeywordHelp &row : rows)
            if (row.line)
                lines.append(row);
    // Stable, so rows with equal group and place keep table order: basic, then extended, then
    // metadata.
    std::stable_sort(lines.begin(), lines.end(), [](const KeywordHelp &a, const KeywordHelp &b) {
        return a.group != b.group ? a.group < b.group : a.place < b.place;
    });
    return lines;
}

QList<KeywordInsert> keywordInserts()
{
    QList<KeywordInsert> inserts = basicKeywordInserts() + extendedKeywordInserts() + metadataKeywordInserts();
    // Sorted only by menu; the stable sort keeps each table's own order within a menu.
    std::stable_sort(inserts.begin(), inserts.end(),
                     [](const KeywordInsert &a, const KeywordInsert &b) { return a.menu < b.menu; });
    return inserts;
}

} // namespace morvane
