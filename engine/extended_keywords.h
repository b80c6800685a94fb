#pragma once

#include "engine/date_format.h"
#include "engine/name_context.h"
#include "engine/rename_item.h"

#include <vector>

namespace morvane {

// Expands formatted dates, name slices, picture sizes and the file's photo
// metadata and audio tags (metadata_keywords.h) in a pattern for one item.
// With takenFallback: set to the fallback a {taken} used (TakenFallback as a number), else left.
QString expandExtendedKeywords(const RenameItem &item, const QString &text, const NameContext &context,
                               int *missing = nullptr, quint8 *takenFallback = nullptr);

// The same by plain rescanning after every substitution: the reference that
// ExtendedKeywordPattern must match (the fuzz target compares the two).
QString expandExtendedKeywordsByRescanning(const RenameItem &item, const QString &text, const NameContext &context);

// False when expandExtendedKeywords would give text back unchanged for every
// item: it holds no {date:f}, {time:f}, {created:f}, {modified:f},
// {name:start:count}, {imgw}, {imgh} or metadata keyword.
bool hasExtendedKeywords(const QString &text);

// A pattern read once for expandExtendedKeywords, which a preview calls with
// the same pattern for every name. Its formatted dates are found and their
// formats read up front; when each date stands outside any other keyword's
// braces, a name is the pattern's text with the dates written in, and the
// later passes run only when the pattern holds one of their keywords. Any
// other pattern, or a date whose text holds a brace, takes the full rescan.
// The result is always what expandExtendedKeywords gives.
class ExtendedKeywordPattern {
public:
    ExtendedKeywordPattern() = default;
    explicit ExtendedKeywordPattern(const QString &pattern);

    const QString &pattern() const { return m_pattern; }
    bool hasKeywords() const { return m_hasKeywords; }
    QString expand(const RenameItem &item, const NameContext &context, int *missing = nullptr,
                   quint8 *takenFallback = nullptr) const;

private:
    enum class Clock : quint8 { Now, Created, Modified };
    struct DatePart {
        qsizetype textEnd = 0; // the pattern's text before this date ends here in m_texts
        Clock clock = Clock::Now;
        DateFormat format;
    };

    QString m_pattern;
    QString m_texts;               // the pattern without its dates
    std::vector<DatePart> m_dates; // in pattern order
    bool m_hasKeywords = false;
    bool m_datesStandAlone = false; // no date inside another keyword's braces
    bool m_laterPasses = false;     // m_texts holds a slice, picture or metadata keyword
};

} // namespace morvane
