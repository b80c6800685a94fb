/*
 * Finds what in a rename pattern will not act as it reads and words it as warnings.
 * unknownKeywords walks the braces left to right. patternWarnings turns each result into a
 * message, then checks whether the counter's last value over itemCount rows needs more digits than
 * are set.
 */
#include "engine/pattern_check.h"

#include "engine/extended_keywords.h"

#include <QCoreApplication>

namespace morvane {

namespace {

bool isBasicKeyword(QStringView text)
{
    for (const char16_t *word : {u"{name}", u"{list}", u"{ext}", u"{counter}", u"{date}", u"{time}", u"{created}",
                                 u"{modified}", u"{parent}", u"{folder}", u"{size}"}) {
        if (text.compare(QStringView(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int digitCount(qint64 n)
{
    int digits = 1;
    // Counts the digits of the magnitude, so -120 has 3 and zero has 1.
    for (n = n < 0 ? -n : n; n >= 10; n /= 10)
        ++digits;
    return digits;
}

} // namespace

QStringList unknownKeywords(const QString &pattern)
{
    QStringList unknown;
    for (qsizetype open = pattern.indexOf(u'{'); open >= 0;) {
        const qsizetype close = pattern.indexOf(u'}', open + 1);
        const qsizetype nextOpen = pattern.indexOf(u'{', open + 1);
        // A "{" with no "}" after it takes the rest of the pattern and ends the walk; braces after
        // it are not looked at.
        if (close < 0) {
            unknown.append(pattern.mid(open));
            break;
        }
        // "{a{name}": the inner brace starts the keyword, the outer one is text.
        if (nextOpen >= 0 && nextOpen < close) {
            open = nextOpen;
            continue;
        }
        const QString text = pattern.mid(open, close - open + 1);
        if (!isBasicKeyword(text) && !hasExtendedKeywords(text))
            unknown.append(text);
        open = pattern.indexOf(u'{', close + 1);
    }
    return unknown;
}

QStringList patternWarnings(const OptionPanel &options, int itemCount)
{
    QStringList warnings;
    for (const QString &text : unknownKeywords(options.pattern)) {
        // Only an unclosed text lacks the final "}", which is what picks the message.
        if (text.endsWith(u'}'))
            warnings.append(QCoreApplication::translate("Engine", "%1 is not a keyword: it stays as typed").arg(text));
        else
            warnings.append(
                QCoreApplication::translate("Engine", "%1 has no closing brace: it stays as typed").arg(text));
    }
    if (itemCount > 0 && options.pattern.contains(QStringLiteral("{counter}"), Qt::CaseInsensitive)) {
        const int start = intOrDefault(options.counterStart, 1);
        const int digits = clampInt(intOrDefault(options.digits, 3), 1, 10);
        const qint64 last = qint64(start) + itemCount - 1;
        // A negative start is not checked. For example, start 998 with 5 rows and 3 digits gives a
        // last value of 1002, which has 4 digits, so the warning says 1000 is reached at row 3.
        if (start >= 0 && digitCount(last) > digits) {
            qint64 first = 1;
            for (int k = 0; k < digits; ++k)
                first *= 10;
            // When the start already has more digits than set, first is the start itself and the
            // row is 1.
            first = std::max<qint64>(first, start);
            warnings.append(QCoreApplication::translate("Engine",
                                                        "The counter reaches %1 at row %2, more than its %3 digit(s): "
                                                        "set the digits to %4 to keep the names in order")
                                .arg(QString::number(first), QString::number(first - start + 1),
                                     QString::number(digits), QString::number(digitCount(last))));
        }
    }
    return warnings;
}

} // namespace morvane
