#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <vector>

namespace morvane {

struct DateFormatLocale;
struct DateFields;

// A format of the date-time format language ("yyyy-mm-dd", "hh:nn", "dddd",
// quoted text, ...) read once into tokens and then written for any number of
// date-times: a preview reads each format of its pattern once, not per name.
//
//   const DateFormat format(u"yyyy-mm-dd hh:nn");
//   format.format(QDateTime(QDate(2024, 3, 7), QTime(9, 5)), dateFormatLocaleFor(QLocale::c())) == "2024-03-07 09:05"
class DateFormat {
public:
    DateFormat() = default;
    explicit DateFormat(QStringView format);

    // A local wall-clock date-time in the format, with the locale's names,
    // separators and formats; an invalid one reads as 1899-12-30 00:00.
    QString format(const QDateTime &local, const DateFormatLocale &tables) const;
    void appendTo(QString &out, const QDateTime &local, const DateFormatLocale &tables) const;

    enum class Field : quint8;

private:
    friend class DateFormatCompiler;
    struct Token {
        Field field;
        quint8 width = 0;        // digits at least
        bool twelveHour = false; // an hour counted 1-12
        qsizetype at = 0;        // text and am/pm texts: where they begin in m_texts
        qsizetype length = 0;    // text: its length; am/pm: the length of each of the two
    };
    void write(QString &out, const DateFields &when, const DateFormatLocale &tables, int depth) const;

    std::vector<Token> m_tokens;
    QString m_texts;
};

// The locale values the date-time format language draws on, derived once per
// locale: names, AM/PM, separators, and the locale's short and long date and
// time formats already translated into the format language.
struct DateFormatLocale {
    QString shortMonthNames[12];
    QString longMonthNames[12];
    QString shortDayNames[7]; // Monday first, as QDate::dayOfWeek counts
    QString longDayNames[7];
    QString amText;
    QString pmText;
    QString dateSeparator;
    QString timeSeparator;
    QString shortDateFormat;
    QString longDateFormat;
    QString shortTimeFormat;
    QString longTimeFormat;
    // The four formats above, read once with the tables.
    DateFormat shortDate;
    DateFormat longDate;
    DateFormat shortTime;
    DateFormat longTime;
};

// The tables of a locale. The last locale asked for is kept, so a preview
// run derives them once and not per name.
const DateFormatLocale &dateFormatLocaleFor(const QLocale &locale);

// Formats a local wall-clock date-time with the format language of the
// formatted-date keywords ("yyyy-mm-dd", "hh:nn", "dddd", quoted text, ...).
// The last formats used are kept read (DateFormat), so a preview that formats
// the same keyword for every name reads its format once.
//
//   const QDateTime t(QDate(2024, 3, 7), QTime(9, 5, 2));
//   formatDateTimeText("yyyy-mm-dd hh:nn:ss", t, QLocale::c()) == "2024-03-07 09:05:02"
//   formatDateTimeText("dddd d mmmm", t, QLocale::c()) == "Thursday 7 March"
//   formatDateTimeText("\"at\" h:nn ampm", t, QLocale::c()) == "at 9:05 AM"
QString formatDateTimeText(const QString &format, const QDateTime &local, const QLocale &locale);
QString formatDateTimeText(const QString &format, const QDateTime &local, const DateFormatLocale &tables);

// The longest text the format can write in the locale, whatever the
// date-time: a check that reads the format as the writer does.
//
//   longestDateFormatText(u"'on' mmmm", dateFormatLocaleFor(QLocale::c())) == 12  // "on September"
qsizetype longestDateFormatText(QStringView format, const DateFormatLocale &tables);

// Translates one of Qt's date or time formats ("M/d/yy", "h:mm:ss AP t")
// into the format language. Qt's time-zone field has no counterpart and is dropped.
QString translateQtDateFormat(const QString &qtFormat);

} // namespace morvane
