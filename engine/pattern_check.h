#pragma once

#include "engine/option_panel.h"

#include <QStringList>

namespace morvane {

// What in a pattern will not do what it seems to: text in braces that is no
// keyword, a brace never closed (both stay in the names as typed, since
// names may hold braces), and a counter that outgrows its digits within the
// list. One warning each, in the user's language, the fix named.
//
//   patternWarnings(options with pattern "{bogus}_{name}", 3)
//       == {"{bogus} is not a keyword: it stays as typed"}
QStringList patternWarnings(const OptionPanel &options, int itemCount);

// The texts in braces of pattern that are no keyword, and an unclosed
// brace's text to the end, in the order they stand.
//
//   unknownKeywords("{bogus}_{name}_{modified:yyyy-m") == {"{bogus}", "{modified:yyyy-m"}
QStringList unknownKeywords(const QString &pattern);

} // namespace morvane
