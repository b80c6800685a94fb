#include "engine/date_format.h"

#include "engine/ascii.h"

#include <algorithm>

namespace morvane {

namespace {

// A separator is punctuation or a symbol: not a letter, digit, space, mark or
// invisible format character (Arabic formats carry U+200F beside their "/").
bool isSeparatorChar(QChar c)
{
    if (c.isLetterOrNumber() || c.isSpace() || c.isMark())
        return false;
    return c.category() != QChar::Other_Format && c != u'\'';
}

// The first separator of a Qt format after its first field of one of `fieldLetters`.
QString separatorOf(const QString &qtFormat, const QString &fieldLetters, const QString &fallback)
{
    bool seenField = false;
    bool quoted = false;
    for (const QChar c : qtFormat) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (fieldLetters.contains(c))
            seenField = true;
        else if (seenField && isSeparatorChar(c))
            return QString(c);
    }
    return fallback;
}

// Appends Qt literal text so that the format language reads it back unchanged:
// ASCII letters, quotes, "/" and ":" would otherwise be tokens.
void appendLiteral(QString &out, const QString &literal)
{
    QString plain;
    bool needsQuotes = false;
    auto flush = [&] {
        if (needsQuotes)
            out += u'"' + plain + u'"';
        else
            out += plain;
        plain.clear();
        needsQuotes = false;
    };
    for (const QChar c : literal) {
        if (c == u'"') {
            flush();
            out += QStringLiteral("'\"'");
            continue;
        }
        if (isAsciiLetter(c.unicode()) || c == u'\'' || c == u'/' || c == u':')
            needsQuotes = true;
        plain += c;
    }
    flush();
}

void appendDigitsAtLeast(QString &out, qint64 value, int width)
{
    // Written back to front into a buffer on the stack, then appended: no allocation per field.
    constexpr int kSize = 32;
    char16_t digits[kSize];
    int at = kSize;
    quint64 rest = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        digits[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (kSize - at < width && at > 1)
        digits[--at] = u'0';
    if (value < 0)
        digits[--at] = u'-';
    out.append(reinterpret_cast<const QChar *>(digits + at), kSize - at);
}

// Length of an am/pm, a/p or ampm token at i, 0 when none begins there.
qsizetype amPmTokenLength(QStringView f, qsizetype i)
{
    const QStringView rest = f.sliced(i);
    if (rest.startsWith(u"am/pm", Qt::CaseInsensitive))
        return 5;
    if (rest.startsWith(u"a/p", Qt::CaseInsensitive))
        return 3;
    if (rest.startsWith(u"ampm", Qt::CaseInsensitive))
        return 4;
    return 0;
}

qsizetype skipQuoted(QStringView f, qsizetype i)
{
    const qsizetype close = f.indexOf(f.at(i), i + 1);
    return close < 0 ? f.size() : close + 1;
}

qsizetype runLength(QStringView s, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < s.size() && s.at(j) == s.at(i))
        ++j;
    return j - i;
}

// Whether the first unquoted "a" after position i, before the next hour
// token, begins an am/pm token: then an hour before it counts 1-12.
bool amPmFollows(QStringView f, qsizetype i)
{
    while (i < f.size()) {
        const char16_t c = f.at(i).unicode();
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(f, i);
            continue;
        }
        if (c == u'h' || c == u'H')
            return false;
        if (c == u'a' || c == u'A')
            return amPmTokenLength(f, i) > 0;
        ++i;
    }
    return false;
}

} // namespace

enum class DateFormat::Field : quint8 {
    Text,       // literal text
    AmPmPair,   // "am/pm" or "a/p": one of the two texts as written
    LocaleAmPm, // "ampm": the locale's AM or PM
    DateSeparator,
    TimeSeparator,
    Year2,
    Year4,
    Month,
    MonthShortName,
    MonthLongName,
    Day,
    DayShortName,
    DayLongName,
    Hour,
    Minute,
    Second,
    Millisecond,
    EraYear,
    EraName,
    ShortDate, // the locale's formats
    LongDate,
    ShortTime,
    LongTime,
    DateAndTime, // "c": the short date, and the long time unless it is midnight
};

namespace {

using Field = DateFormat::Field;

// The one reader of the format language. It tells a handler what it finds,
// in order: text(run) for literal text, amPm(am, pm) for "am/pm" and "a/p",
// field(kind, width, twelveHour) for everything else. Which fields a format
// holds is decided by the format alone, never by the date-time or locale.
template <typename Handler>
void parseDateFormat(QStringView f, Handler &h)
{
    bool afterHour = false; // the last unquoted letter token was an hour: m means minutes
    bool amPmSeen = false;  // an am/pm token came earlier: hours count 1-12
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar ch = f.at(i);
        const char16_t c = ch.unicode();
        if (c == u'\'' || c == u'"') {
            // A quote that is never closed runs to the end of the format.
            const qsizetype close = f.indexOf(ch, i + 1);
            const qsizetype end = close < 0 ? f.size() : close;
            h.text(f.sliced(i + 1, end - (i + 1)));
            i = close < 0 ? f.size() : close + 1;
            continue;
        }
        if (c == u'a' || c == u'A') {
            const qsizetype len = amPmTokenLength(f, i);
            if (len > 0) {
                if (len == 5)
                    h.amPm(f.sliced(i, 2), f.sliced(i + 3, 2));
                else if (len == 3)
                    h.amPm(f.sliced(i, 1), f.sliced(i + 2, 1));
                else
                    h.field(Field::LocaleAmPm);
                amPmSeen = true;
                afterHour = false;
                i += len;
                continue;
            }
        }
        if (c == u'/' || c == u':') {
            h.field(c == u'/' ? Field::DateSeparator : Field::TimeSeparator);
            ++i;
            continue;
        }
        if (!isAsciiLetter(c)) {
            h.text(f.sliced(i, 1));
            if (ch.isLetter())
                afterHour = false;
            ++i;
            continue;
        }

        const qsizetype run = runLength(f, i);
        const int oneOrTwo = run == 1 ? 1 : 2;
        bool isHour = false;
        switch (asciiLower(c)) {
        case u'y':
            h.field(run <= 2 ? Field::Year2 : Field::Year4);
            break;
        case u'm':
            if (afterHour)
                h.field(Field::Minute, oneOrTwo);
            else if (run <= 2)
                h.field(Field::Month, int(run));
            else
                h.field(run == 3 ? Field::MonthShortName : Field::MonthLongName);
            break;
        case u'd':
            if (run <= 2)
                h.field(Field::Day, int(run));
            else if (run <= 4)
                h.field(run == 3 ? Field::DayShortName : Field::DayLongName);
            else
                h.field(run == 5 ? Field::ShortDate : Field::LongDate);
            break;
        case u'a':
            // aaa and aaaa are day names; other runs of "a" are plain letters.
            if (run == 3 || run == 4)
                h.field(run == 3 ? Field::DayShortName : Field::DayLongName);
            else
                h.text(f.sliced(i, run));
            break;
        case u'h':
            h.field(Field::Hour, oneOrTwo, amPmSeen || amPmFollows(f, i + run));
            isHour = true;
            break;
        case u'n':
            h.field(Field::Minute, oneOrTwo);
            break;
        case u's':
            h.field(Field::Second, oneOrTwo);
            break;
        case u'z':
            h.field(Field::Millisecond, int(qMin<qsizetype>(run, 3)));
            break;
        case u't':
            h.field(run == 1 ? Field::ShortTime : Field::LongTime);
            break;
        case u'c':
            // c has no longer form: each letter of a run is one c.
            for (qsizetype k = 0; k < run; ++k)
                h.field(Field::DateAndTime);
            break;
        // Qt offers no era data, so every locale reads the Gregorian calendar
        // as its one era: e is the year within it (ee at least two digits),
        // g and gg its name "AD" (or "BC" before year 1).
        case u'e':
            h.field(Field::EraYear, oneOrTwo);
            break;
        case u'g':
            h.field(Field::EraName);
            break;
        default:
            h.text(f.sliced(i, run));
            break;
        }
        afterHour = isHour;
        i += run;
    }
}

} // namespace

// The date-time's fields as the tokens need them.
struct DateFields {
    int year, month, day, dayOfWeek, hour, minute, second, msec;

    explicit DateFields(const QDateTime &local)
    {
        const QDate d = local.date();
        const QTime t = local.time();
        if (!d.isValid() || !t.isValid()) {
            // Only the zero date-time's fields are meaningful here.
            year = 1899, month = 12, day = 30, dayOfWeek = 6;
            hour = minute = second = msec = 0;
            return;
        }
        d.getDate(&year, &month, &day); // one calendar conversion for the three
        dayOfWeek = d.dayOfWeek();
        hour = t.hour();
        minute = t.minute();
        second = t.second();
        msec = t.msec();
    }
};

// Turns what the reader finds into tokens; neighbouring texts become one.
class DateFormatCompiler {
public:
    explicit DateFormatCompiler(DateFormat &format) : m_format(format) {}

    void text(QStringView run)
    {
        if (run.isEmpty())
            return;
        auto &tokens = m_format.m_tokens;
        if (tokens.empty() || tokens.back().field != Field::Text)
            tokens.push_back({Field::Text, 0, false, m_format.m_texts.size(), 0});
        m_format.m_texts += run;
        tokens.back().length += run.size();
    }
    void amPm(QStringView am, QStringView pm)
    {
        m_format.m_tokens.push_back({Field::AmPmPair, 0, false, m_format.m_texts.size(), am.size()});
        m_format.m_texts += am;
        m_format.m_texts += pm;
    }
    void field(Field field, int width = 0, bool twelveHour = false)
    {
        m_format.m_tokens.push_back({field, quint8(width), twelveHour, 0, 0});
    }

private:
    DateFormat &m_format;
};

namespace {

qsizetype longestOf(std::initializer_list<qsizetype> lengths)
{
    return *std::max_element(lengths.begin(), lengths.end());
}

template <size_t N>
qsizetype longestName(const QString (&names)[N])
{
    qsizetype longest = 0;
    for (const QString &name : names)
        longest = qMax(longest, name.size());
    return longest;
}

// Checks a format without a date-time: the longest text it can write in a
// locale, by the same reader the compiler uses.
class DateFormatLengthCheck {
public:
    DateFormatLengthCheck(const DateFormatLocale &tables, int depth) : m_tables(tables), m_depth(depth) {}

    void text(QStringView run) { m_length += run.size(); }
    void amPm(QStringView am, QStringView pm) { m_length += qMax(am.size(), pm.size()); }
    void field(Field field, int width = 0, bool = false)
    {
        constexpr qsizetype kNumber = 11; // a year may be any int: a sign and ten digits
        const DateFormatLocale &t = m_tables;
        switch (field) {
        case Field::Text:
        case Field::AmPmPair:
            break;
        case Field::LocaleAmPm:
            m_length += qMax(t.amText.size(), t.pmText.size());
            break;
        case Field::DateSeparator:
            m_length += t.dateSeparator.size();
            break;
        case Field::TimeSeparator:
            m_length += t.timeSeparator.size();
            break;
        case Field::MonthShortName:
            m_length += longestName(t.shortMonthNames);
            break;
        case Field::MonthLongName:
            m_length += longestName(t.longMonthNames);
            break;
        case Field::DayShortName:
            m_length += longestName(t.shortDayNames);
            break;
        case Field::DayLongName:
            m_length += longestName(t.longDayNames);
            break;
        case Field::EraName:
        case Field::Year2:
            m_length += 2;
            break;
        case Field::Year4:
        case Field::EraYear:
            m_length += longestOf({qsizetype(width), kNumber});
            break;
        case Field::ShortDate:
            m_length += nested(t.shortDateFormat);
            break;
        case Field::LongDate:
            m_length += nested(t.longDateFormat);
            break;
        case Field::ShortTime:
            m_length += nested(t.shortTimeFormat);
            break;
        case Field::LongTime:
            m_length += nested(t.longTimeFormat);
            break;
        case Field::DateAndTime:
            m_length += nested(t.shortDateFormat) + 1 + nested(t.longTimeFormat);
            break;
        default: // month, day, hour, minute, second: two digits; milliseconds three
            m_length += longestOf({qsizetype(width), 3});
            break;
        }
    }
    qsizetype length() const { return m_length; }

private:
    qsizetype nested(const QString &format) const
    {
        if (m_depth >= 3)
            return 0;
        DateFormatLengthCheck check(m_tables, m_depth + 1);
        parseDateFormat(format, check);
        return check.length();
    }

    const DateFormatLocale &m_tables;
    int m_depth;
    qsizetype m_length = 0;
};

} // namespace

qsizetype longestDateFormatText(QStringView format, const DateFormatLocale &tables)
{
    DateFormatLengthCheck check(tables, 0);
    parseDateFormat(format, check);
    return check.length();
}

DateFormat::DateFormat(QStringView format)
{
    DateFormatCompiler compiler(*this);
    parseDateFormat(format, compiler);
}

QString DateFormat::format(const QDateTime &local, const DateFormatLocale &tables) const
{
    QString out;
    appendTo(out, local, tables);
    return out;
}

void DateFormat::appendTo(QString &out, const QDateTime &local, const DateFormatLocale &tables) const
{
    write(out, DateFields(local), tables, 0);
}

void DateFormat::write(QString &out, const DateFields &v, const DateFormatLocale &tables, int depth) const
{
    // Locale formats are translated and hold no nested locale formats;
    // the bound only guards against a surprise.
    auto expand = [&](const DateFormat &nested) {
        if (depth < 3)
            nested.write(out, v, tables, depth + 1);
    };
    for (const Token &t : m_tokens) {
        switch (t.field) {
        case Field::Text:
            out += QStringView(m_texts).sliced(t.at, t.length);
            break;
        case Field::AmPmPair:
            out += QStringView(m_texts).sliced(v.hour >= 12 ? t.at + t.length : t.at, t.length);
            break;
        case Field::LocaleAmPm:
            out += v.hour >= 12 ? tables.pmText : tables.amText;
            break;
        case Field::DateSeparator:
            out += tables.dateSeparator;
            break;
        case Field::TimeSeparator:
            out += tables.timeSeparator;
            break;
        case Field::Year2:
            appendDigitsAtLeast(out, qAbs(v.year) % 100, 2);
            break;
        case Field::Year4:
            appendDigitsAtLeast(out, v.year, 4);
            break;
        case Field::Month:
            appendDigitsAtLeast(out, v.month, t.width);
            break;
        case Field::MonthShortName:
            out += tables.shortMonthNames[v.month - 1];
            break;
        case Field::MonthLongName:
            out += tables.longMonthNames[v.month - 1];
            break;
        case Field::Day:
            appendDigitsAtLeast(out, v.day, t.width);
            break;
        case Field::DayShortName:
            out += tables.shortDayNames[v.dayOfWeek - 1];
            break;
        case Field::DayLongName:
            out += tables.longDayNames[v.dayOfWeek - 1];
            break;
        case Field::Hour: {
            int hour = v.hour;
            if (t.twelveHour) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            appendDigitsAtLeast(out, hour, t.width);
            break;
        }
        case Field::Minute:
            appendDigitsAtLeast(out, v.minute, t.width);
            break;
        case Field::Second:
            appendDigitsAtLeast(out, v.second, t.width);
            break;
        case Field::Millisecond:
            appendDigitsAtLeast(out, v.msec, t.width);
            break;
        case Field::EraYear:
            appendDigitsAtLeast(out, v.year > 0 ? v.year : -v.year, t.width);
            break;
        case Field::EraName:
            out += v.year > 0 ? QStringLiteral("AD") : QStringLiteral("BC");
            break;
        case Field::ShortDate:
            expand(tables.shortDate);
            break;
        case Field::LongDate:
            expand(tables.longDate);
            break;
        case Field::ShortTime:
            expand(tables.shortTime);
            break;
        case Field::LongTime:
            expand(tables.longTime);
            break;
        case Field::DateAndTime:
            expand(tables.shortDate);
            if (v.hour != 0 || v.minute != 0 || v.second != 0 || v.msec != 0) {
                out += u' ';
                expand(tables.longTime);
            }
            break;
        }
    }
}

namespace {

} // namespace

QString translateQtDateFormat(const QString &qt)
{
    QString out;
    QString literal;
    bool dropLeadingSpace = false;
    auto addLiteral = [&](QChar c) {
        if (dropLeadingSpace && c.isSpace())
            return;
        dropLeadingSpace = false;
        literal += c;
    };
    auto emitField = [&](const QString &field) {
        appendLiteral(out, literal);
        literal.clear();
        out += field;
        dropLeadingSpace = false;
    };
    qsizetype i = 0;
    while (i < qt.size()) {
        const QChar ch = qt.at(i);
        if (ch == u'\'') {
            // Quoted text; '' is a quote, inside quotes and out.
            if (i + 1 < qt.size() && qt.at(i + 1) == u'\'') {
                addLiteral(ch);
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < qt.size()) {
                if (qt.at(j) == u'\'') {
                    if (j + 1 < qt.size() && qt.at(j + 1) == u'\'') {
                        addLiteral(u'\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                addLiteral(qt.at(j));
                ++j;
            }
            i = j + 1;
            continue;
        }
        if (!isAsciiLetter(ch.unicode())) {
            addLiteral(ch);
            ++i;
            continue;
        }
        const qsizetype run = runLength(qt, i);
        switch (ch.unicode()) {
        case u'd':
            emitField(QString(qMin<qsizetype>(run, 4), u'd'));
            break;
        case u'M':
            emitField(QString(qMin<qsizetype>(run, 4), u'm'));
            break;
        case u'y':
            emitField(run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"));
            break;
        case u'h':
        case u'H':
            emitField(run == 1 ? QStringLiteral("h") : QStringLiteral("hh"));
            break;
        case u'm':
            // n, not m: the minutes need no help from the minutes rule.
            emitField(run == 1 ? QStringLiteral("n") : QStringLiteral("nn"));
            break;
        case u's':
            emitField(run == 1 ? QStringLiteral("s") : QStringLiteral("ss"));
            break;
        case u'z':
            emitField(run < 3 ? QStringLiteral("z") : QStringLiteral("zzz"));
            break;
        case u'A':
        case u'a':
            // AP, ap, A and a are all the locale's AM/PM text here.
            emitField(QStringLiteral("ampm"));
            if (i + 1 < qt.size() && (qt.at(i + 1) == u'P' || qt.at(i + 1) == u'p')) {
                i += 2;
                continue;
            }
            i += 1;
            continue;
        case u't':
            // A time-zone name has no token here: drop it with the space beside it.
            while (!literal.isEmpty() && literal.back().isSpace())
                literal.chop(1);
            emitField(QString());
            dropLeadingSpace = true;
            break;
        default:
            for (qsizetype k = 0; k < run; ++k)
                addLiteral(ch);
            break;
        }
        i += run;
    }
    appendLiteral(out, literal);
    return out;
}

const DateFormatLocale &dateFormatLocaleFor(const QLocale &locale)
{
    thread_local struct {
        bool valid = false;
        QLocale locale;
        DateFormatLocale tables;
    } cache;
    if (cache.valid && cache.locale == locale)
        return cache.tables;

    DateFormatLocale &t = cache.tables;
    for (int m = 1; m <= 12; ++m) {
        t.shortMonthNames[m - 1] = locale.monthName(m, QLocale::ShortFormat);
        t.longMonthNames[m - 1] = locale.monthName(m, QLocale::LongFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        t.shortDayNames[d - 1] = locale.dayName(d, QLocale::ShortFormat);
        t.longDayNames[d - 1] = locale.dayName(d, QLocale::LongFormat);
    }
    t.amText = locale.amText();
    t.pmText = locale.pmText();
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    t.dateSeparator = separatorOf(shortDate, QStringLiteral("dMy"), QStringLiteral("/"));
    t.timeSeparator = separatorOf(shortTime, QStringLiteral("hH"), QStringLiteral(":"));
    t.shortDateFormat = translateQtDateFormat(shortDate);
    t.longDateFormat = translateQtDateFormat(locale.dateFormat(QLocale::LongFormat));
    t.shortTimeFormat = translateQtDateFormat(shortTime);
    t.longTimeFormat = translateQtDateFormat(locale.timeFormat(QLocale::LongFormat));
    t.shortDate = DateFormat(t.shortDateFormat);
    t.longDate = DateFormat(t.longDateFormat);
    t.shortTime = DateFormat(t.shortTimeFormat);
    t.longTime = DateFormat(t.longTimeFormat);
    cache.locale = locale;
    cache.valid = true;
    return t;
}

QString formatDateTimeText(const QString &format, const QDateTime &local, const DateFormatLocale &tables)
{
    // The formats read last, newest first: a pattern holds a few, and every name of a preview repeats them.
    constexpr size_t kKept = 8;
    thread_local std::vector<std::pair<QString, DateFormat>> read;
    auto it = std::find_if(read.begin(), read.end(), [&format](const auto &entry) { return entry.first == format; });
    if (it == read.end()) {
        if (read.size() == kKept)
            read.pop_back();
        read.insert(read.begin(), {format, DateFormat(format)});
        it = read.begin();
    } else if (it != read.begin()) {
        std::rotate(read.begin(), it, it + 1);
        it = read.begin();
    }
    return it->second.format(local, tables);
}

QString formatDateTimeText(const QString &format, const QDateTime &local, const QLocale &locale)
{
    return formatDateTimeText(format, local, dateFormatLocaleFor(locale));
}

} // namespace morvane
