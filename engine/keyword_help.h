#pragma once

#include <QList>
#include <QString>

namespace morvane {

// The parts of the pattern help that list keywords, in the order shown.
enum class KeywordHelpGroup { Keywords, Formatting, Photo, Audio };

// A keyword's line of the pattern help. It stands in the row of the table
// that expands the keyword (name_builder.cpp, extended_keywords.cpp,
// metadata_keywords.cpp), so a new keyword brings its own line.
struct KeywordHelp {
    KeywordHelpGroup group = KeywordHelpGroup::Keywords;
    int place = 0;              // order within the group
    const char *line = nullptr; // null: the keyword is named on another row's line
    bool example = false;       // shown as written; otherwise translated in the "PatternHelp" context
};

// Every line, in the order of the help: by group, then by place.
QList<KeywordHelp> keywordHelpLines();

// The groups of the pattern's Insert menu, in the menu's order.
enum class KeywordMenu { NameAndExtension, Counter, Dates, Folder, Sizes, Photo, Audio };

// A keyword as the Insert menu offers it, taken from the row of its table.
struct KeywordInsert {
    KeywordMenu menu = KeywordMenu::NameAndExtension;
    QString text;               // put into the pattern as written, e.g. "{date:yyyy-MM-dd}"
    const char *line = nullptr; // the help line that explains it, when that line is its own
};

// Every keyword of the tables, grouped by menu; within a group in the help's order.
QList<KeywordInsert> keywordInserts();
QList<KeywordInsert> basicKeywordInserts();
QList<KeywordInsert> extendedKeywordInserts();
QList<KeywordInsert> metadataKeywordInserts();

// The rows of each keyword table; keywordHelpLines() gathers them.
QList<KeywordHelp> basicKeywordHelp();
QList<KeywordHelp> extendedKeywordHelp();
QList<KeywordHelp> metadataKeywordHelp();

} // namespace morvane
