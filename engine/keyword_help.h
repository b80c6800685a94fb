#pragma once

#include <QList>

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

// The rows of each keyword table; keywordHelpLines() gathers them.
QList<KeywordHelp> basicKeywordHelp();
QList<KeywordHelp> extendedKeywordHelp();
QList<KeywordHelp> metadataKeywordHelp();

} // namespace morvane
