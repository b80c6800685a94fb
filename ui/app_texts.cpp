/*
 * Builds the application's fixed texts: the title, version and home page from build settings, the
 * About box and the pattern help. Lines under the AppTexts context are collected as string lists
 * and joined with CR LF, with empty strings standing for blank lines. The pattern help takes its
 * keyword rows from the engine's keyword table, groups them under headings and ends with the
 * keyboard shortcut lines. Two helpers shape error messages and date-time strings.
 */
#include "ui/app_texts.h"

#include "build_config.h"
#include "engine/keyword_help.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace morvane {

namespace {

// The translation context of these texts.
struct AppTexts {
    // Gives the struct a static tr() without being a QObject, so the free functions here translate
    // under the morvane::AppTexts context.
    Q_DECLARE_TR_FUNCTIONS(morvane::AppTexts)
};

// The keyboard's way to each command, as the tool tips name them.
QStringList shortcutHelpLines()
{
    // These key sequences are listed apart from the shortcuts CommandBar::createActions gives its
    // actions, so a changed shortcut has to change in both lists; the table order is the order of
    // the help lines.
    const std::pair<QKeySequence, QString> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), AppTexts::tr("add files")},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), AppTexts::tr("add a folder")},
        {QKeySequence(Qt::Key_F5), AppTexts::tr("preview the new names")},
        {QKeySequence(Qt::CTRL | Qt::Key_R), AppTexts::tr("rename the files")},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), AppTexts::tr("undo the last rename")},
        {QKeySequence(Qt::CTRL | Qt::Key_Comma), AppTexts::tr("settings")},
        {QKeySequence(Qt::Key_F1), AppTexts::tr("this help")},
        {QKeySequence(Qt::Key_Delete), AppTexts::tr("remove the selected files from the list")},
    };
    // Key names as the desktop writes them need a GUI application; tools without one get Qt's portable names.
    const auto format = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QKeySequence::NativeText
                                                                                      : QKeySequence::PortableText;
    // The leading empty string becomes a blank line between the keyword text and this heading once
    // the help is joined.
    QStringList lines = {QString(), AppTexts::tr("Keyboard shortcuts:")};
    for (const auto &[key, what] : keys)
        lines.append(AppTexts::tr("%1 - %2").arg(key.toString(format), what));
    return lines;
}

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Morvane");
}

QString versionText()
{
    return QStringLiteral(MORVANE_VERSION_TEXT);
}

QString websiteHost()
{
    // Only the host part of the home page is shown; a value that does not parse as a URL with a
    // host gives an empty string.
    return QUrl(QStringLiteral(MORVANE_HOME_PAGE)).host();
}

QString homepageUrl()
{
    return QStringLiteral(MORVANE_HOME_PAGE);
}

QString aboutText(const QDate &today)
{
    // The two adjacent empty strings leave two blank lines after the version; each notice fragment
    // is its own list entry, so each lands on its own line.
    const QStringList lines = {
        applicationTitle(),
        AppTexts::tr("Version: %1").arg(versionText()),
        QString(),
        QString(),
        AppTexts::tr("Website: %1").arg(websiteHost()),
        QString(),
        AppTexts::tr("This software is protected by copyright law and international treaties. "),
        AppTexts::tr("Unauthorised reproduction or distribution of this program, or any portion of it, "),
        AppTexts::tr("may result in severe civil and criminal penalties, and will be prosecuted "),
        AppTexts::tr("to the maximum extent possible under the law."),
        QString(),
        AppTexts::tr("Copyright (c) %1 Quenzel. All rights reserved.").arg(today.year()),
    };
    // CR LF is used on every platform, not only on Windows.
    return lines.join(QStringLiteral("\r\n"));
}

QString patternHelpText()
{
    QStringList lines = {
        AppTexts::tr("Pattern defines how the new file name will be built."),
        QString(),
        AppTexts::tr("You can combine plain text with keywords in braces."),
        AppTexts::tr("Examples:"),
        QStringLiteral("{counter}_{name}"),
        QStringLiteral("yourprefix_{name}"),
        QStringLiteral("{name}_{imgw}x{imgh}"),
    };
    // Each keyword table brings its lines; each group opens with its heading.
    const std::pair<KeywordHelpGroup, QStringList> headings[] = {
        {KeywordHelpGroup::Keywords, {QString(), AppTexts::tr("Supported keywords:")}},
        {KeywordHelpGroup::Formatting, {QString(), AppTexts::tr("Formatting examples:")}},
        // Keywords read from the file itself, after the text above.
        {KeywordHelpGroup::Photo,
         {QString(), AppTexts::tr("Photo metadata (JPEG, TIFF, PNG, raw; empty when absent):")}},
        {KeywordHelpGroup::Audio, {AppTexts::tr("Audio tags (MP3, FLAC, Ogg, M4A, WMA, WAV, ...):")}},
    };
    // Fetched once and scanned for each group, so rows keep their table order within a group, and
    // a row whose group has no heading below is never shown.
    const QList<KeywordHelp> keywords = keywordHelpLines();
    for (const auto &[group, heading] : headings) {
        lines += heading;
        for (const KeywordHelp &row : keywords)
            if (row.group == group)
                lines.append(row.example ? QString::fromUtf8(row.line)
                                         : QCoreApplication::translate("PatternHelp", row.line));
    }
    // The shortcut lines come after every keyword group; their own first empty string separates
    // them.
    return (lines + shortcutHelpLines()).join(QStringLiteral("\r\n"));
}

QString withFullStop(const QString &message)
{
    // Compares character codes: "Done" becomes "Done.", while "Done.", "Done!" (0x21) or a
    // trailing space stay unchanged, and so does an empty message; a final digit or letter gets
    // the stop.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QString shortDateTimeText(const QLocale &locale, const QDateTime &time)
{
    // Matches a run of exactly two y's, so "dd/MM/yy" becomes "dd/MM/yyyy" while an existing
    // "yyyy" is left alone; static so the pattern is compiled once.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    QString format = locale.dateTimeFormat(QLocale::ShortFormat);
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return locale.toString(time, format);
}

} // namespace morvane
