/*
 * Turns the raw text of numeric, folder and time-shift options into values at the moment of use.
 * The readers give back a default or nullopt on text they cannot read rather than throwing.
 */
#include "engine/option_panel.h"

#include "engine/number_text.h"

#include <limits>

namespace morvane {

int intOrDefault(const QString &text, int defaultValue)
{
    const qsizetype n = text.size();
    bool negative = false;
    qsizetype i = skipSpacesAndSign(text, &negative);
    bool hex = false;
    if (i < n && (text.at(i) == u'$' || text.at(i) == u'x' || text.at(i) == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        hex = true;
        i += 2;
    }
    // The decimal bound is 2^31, the magnitude of INT_MIN, so "-2147483648" can be read; a
    // positive 2147483648 passes here and is refused by the range check below. The hex bound is
    // 2^32-1.
    const DigitRun digits = scanDigits(text, i, hex ? 16 : 10, hex ? 0xFFFFFFFFull : 0x80000000ull);
    // No digits, text after the digits, or a value past the bound all give the default: "", "12 "
    // and "$" do.
    if (digits.end == i || digits.end != n || digits.tooBig)
        return defaultValue;
    const quint64 value = digits.value;
    // Hexadecimal digits are a 32-bit two's-complement pattern: $FFFFFFFF is -1.
    qint64 number = hex ? qint64(qint32(quint32(value))) : qint64(value);
    // The sign applies after the hex pattern is read, so "-$FFFFFFFF" is 1 and "-$1" is -1.
    if (negative)
        number = -number;
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return defaultValue;
    return int(number);
}

int clampInt(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

QString trimControl(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Every code unit at or below U+0020 counts, so tabs, newlines and NUL are trimmed along with
    // spaces.
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return (first == 0 && last == text.size()) ? text : text.mid(first, last - first);
}

QString destinationFolder(const QString &text, const QString &home)
{
    const QString folder = trimControl(text);
    if (folder == u"~" || folder.startsWith(u"~/")) {
        // A trailing "/" on home is dropped first, so "/home/ann/" with "~/x" gives "/home/ann/x"
        // without a doubled slash; "~" alone gives home without it.
        const QString base = home.endsWith(u'/') ? home.chopped(1) : home;
        return base + folder.sliced(1);
    }
    return folder;
}

std::optional<qint64> timeShiftSeconds(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    qint64 sign = 1;
    if (text.front() == u'+' || text.front() == u'-') {
        sign = text.front() == u'-' ? -1 : 1;
        text = text.sliced(1);
    }
    // Up to `most` ASCII digits at the front, taken off the text; -1 when none.
    auto digits = [&text](qsizetype most) -> qint64 {
        qsizetype n = 0;
        qint64 value = 0;
        while (n < text.size() && n < most && text[n] >= u'0' && text[n] <= u'9')
            value = value * 10 + (text[n++].unicode() - u'0');
        text = text.sliced(n);
        return n > 0 ? value : -1;
    };
    auto take = [&text](char16_t c) {
        if (text.isEmpty() || text.front() != c)
            return false;
        text = text.sliced(1);
        return true;
    };
    qint64 days = 0;
    // Up to five digits are read as hours. A following space makes them days, and the next two
    // digits become hours, which must then be 0..23.
    qint64 hours = digits(5);
    if (take(u' ')) {
        days = hours;
        hours = digits(2);
        if (days < 0 || hours > 23)
            return std::nullopt;
    }
    // hours is -1 when no digits were found, e.g. "1 :30".
    if (hours < 0 || !take(u':'))
        return std::nullopt;
    const qsizetype before = text.size();
    const qint64 minutes = digits(2);
    // Minutes and seconds need exactly two digits: "1:3" and "1:30:5" fail.
    if (before - text.size() != 2 || minutes > 59)
        return std::nullopt;
    qint64 seconds = 0;
    if (take(u':')) {
        const qsizetype left = text.size();
        seconds = digits(2);
        if (left - text.size() != 2 || seconds > 59)
            return std::nullopt;
    }
    if (!text.isEmpty())
        return std::nullopt;
    return sign * (((days * 24 + hours) * 60 + minutes) * 60 + seconds);
}

} // namespace morvane
