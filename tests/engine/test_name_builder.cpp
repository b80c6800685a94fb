/*
 * Tests for name building: counter formatting, case conversion, parent folder lookup, pattern
 * expansion in NameBuilder::buildNewName, and the buildPreview pass over a list of items. Most
 * tests fix locale, time zone and clock through pinnedContext, so date, time and case results do
 * not depend on the machine. A NameBuilder is made from an OptionPanel, a NameContext and a list
 * of strings, and is then asked for one name per call. buildPreview instead writes newName and
 * nameFault on every item and reports through a Reporter. RecordingReporter captures those reports
 * so tests can check messages and progress.
 */
#include "engine/name_builder.h"
#include "engine/paths.h"
#include "engine/preview.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

using namespace morvane;

namespace {

// Builds an item from a path with a known size; the default of 10 is why {size} expands to "10" in
// the rows below.
RenameItem itemAt(const QString &path, qint64 size = 10)
{
    RenameItem item;
    item.setPath(path);
    item.size = size;
    return item;
}

// The clock is fixed at 2024-05-06 07:08:09 UTC, so in Berlin (UTC+2 in May) {date} and {time}
// give 20240506 and 090809. The locale is always US English, and each test chooses the zone.
NameContext pinnedContext(const QString &zone = QStringLiteral("Europe/Berlin"))
{
    NameContext c;
    c.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    c.timeZone = QTimeZone(zone.toUtf8());
    c.now = [] { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC); };
    return c;
}

// Records every call instead of showing it, and confirm always answers yes so nothing stops a
// preview. Each message keeps its kind as a prefix, so one list can be compared whole.
class RecordingReporter : public Reporter {
public:
    QStringList messages;
    QList<QPair<qint64, qint64>> progressCalls;
    void information(const QString &text) override { messages << "information: " + text; }
    void warning(const QString &text) override { messages << "warning: " + text; }
    void error(const QString &text) override { messages << "error: " + text; }
    bool confirm(const QString &text) override
    {
        messages << "confirm: " + text;
        return true;
    }
    void progress(qint64 done, qint64 total) override { progressCalls.append({done, total}); }
};

} // namespace

class TestNameBuilder : public QObject {
    Q_OBJECT
private slots:
    // The counter value is start plus index, zero-padded to digits. The sign is not counted in the
    // width ("-005" has three digits), and a wider number is never cut.
    void formatCounter_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("first") << 1 << 0 << 3 << "001";
        QTest::newRow("third") << 1 << 2 << 3 << "003";
        QTest::newRow("negative") << -5 << 0 << 3 << "-005";
        QTest::newRow("negative to zero") << -1 << 1 << 3 << "000";
        QTest::newRow("wider than digits") << 1234 << 0 << 3 << "1234";
        QTest::newRow("ten digits") << 5 << 0 << 10 << "0000000005";
        QTest::newRow("zero, no precision") << 0 << 0 << 0 << "0";
        // INT_MAX plus 1 prints as 2147483648 rather than wrapping, so the sum is formed in a type
        // wider than int.
        QTest::newRow("past INT_MAX") << INT_MAX << 1 << 3 << "2147483648";
        QTest::newRow("INT_MIN") << INT_MIN << 0 << 3 << "-2147483648";
        // INT_MIN minus 1 has the magnitude 2147483649, padded to twelve digits after the sign.
        QTest::newRow("below INT_MIN") << INT_MIN << -1 << 12 << "-002147483649";
        // clang-format on
    }

    void formatCounter()
    {
        QFETCH(int, start);
        QFETCH(int, index);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(morvane::formatCounter(start, index, digits), expected);
    }

    // A letter that follows anything other than a letter or digit begins a word and is
    // title-cased; the rest of the word is lower-cased, in any script.
    void titleCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        // ASCII names come out as they always did.
        QTest::newRow("words") << "hello WORLD" << "Hello World";
        // A digit opens a word, so the letter after it stays lower case; in "x2y" the digit sits
        // inside a word and starts no new one.
        QTest::newRow("digit starts word") << "3d model" << "3d Model";
        QTest::newRow("digit inside word") << "x2y z" << "X2y Z";
        QTest::newRow("apostrophe") << "o'neil" << "O'Neil";
        QTest::newRow("separators") << "hello_world-foo.bar  e" << "Hello_World-Foo.Bar  E";
        QTest::newRow("empty") << "" << "";
        // Every alphabet: an accented letter neither ends a word nor is passed over.
        QTest::newRow("accent inside") << QStringLiteral("bJöRK – JÓGA") << QStringLiteral("Björk – Jóga");
        QTest::newRow("accent first") << QStringLiteral("éLAN vital") << QStringLiteral("Élan Vital");
        QTest::newRow("apostrophe, accent") << QStringLiteral("l'été d'orange") << QStringLiteral("L'Été D'Orange");
        QTest::newRow("sharp s") << QStringLiteral("STRAßE müller") << QStringLiteral("Straße Müller");
        QTest::newRow("decomposed") << QStringLiteral("cafe\u0301 noir") << QStringLiteral("Cafe\u0301 Noir");
        QTest::newRow("cyrillic") << QStringLiteral("москва сити") << QStringLiteral("Москва Сити");
        // Every letter after the first is lowered, including the last Greek letters.
        QTest::newRow("greek") << QStringLiteral("ΑΘΗΝΑ") << QStringLiteral("Αθηνα");
        // The digraph becomes its title-case form U+01C5, not the upper-case U+01C4.
        QTest::newRow("title-case digraph") << QStringLiteral("\u01c6emal") << QStringLiteral("\u01c5emal");
        QTest::newRow("letter after digit") << QStringLiteral("2éme") << QStringLiteral("2éme");
        // Letters beyond U+FFFF are treated as whole surrogate pairs, so the lower-case Deseret
        // letter becomes its capital.
        QTest::newRow("outside the BMP") << QStringLiteral("\U00010428x \U00010428") << QStringLiteral("\U00010400x \U00010400");
        // clang-format on
    }

    void titleCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(morvane::titleCase(text), expected);
    }

    // As the rows show, caseIndex maps onto CaseChange: 0 unchanged, 1 lower, 2 upper, 3 title, 4
    // sentence.
    void convertCase_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        // The same result under every locale: a Turkish desktop must not turn "FILE" into "fıle".
        QTest::newRow("tr lower") << "tr_TR" << 1 << "FILE" << "file";
        QTest::newRow("tr upper") << "tr_TR" << 2 << "istanbul" << "ISTANBUL";
        QTest::newRow("tr title") << "tr_TR" << 3 << "ISTANBUL" << "Istanbul";
        QTest::newRow("en lower") << "en_US" << 1 << "ISTANBUL" << "istanbul";
        QTest::newRow("en upper sharp s") << "en_US" << 2 << QStringLiteral("stra\u00dfe") << "STRASSE";
        QTest::newRow("en lower accents") << "en_US" << 1 << QStringLiteral("ÉLAN ØRE") << QStringLiteral("élan øre");
        QTest::newRow("en title") << "en_US" << 3 << "MY photo" << "My Photo";
        // Sentence case raises only the first letter, passing over leading digits and spaces, and
        // leaves the rest as typed.
        QTest::newRow("sentence") << "en_US" << 4 << QStringLiteral("01 élan VITAL") << QStringLiteral("01 Élan VITAL");
        QTest::newRow("sentence, no letter") << "en_US" << 4 << "2024-01" << "2024-01";
        QTest::newRow("sentence, upper already") << "en_US" << 4 << "Abc" << "Abc";
        QTest::newRow("unchanged") << "en_US" << 0 << "MiXed" << "MiXed";
        // clang-format on
    }

    void convertCase()
    {
        QFETCH(QString, locale);
        QFETCH(int, caseIndex);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The row's locale becomes the process-wide default, so a conversion that consulted it
        // would differ between rows. The old default is restored for later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(morvane::convertCase(text, CaseChange(caseIndex)), expected);
        QLocale::setDefault(before);
    }

    // level counts folders upward from the file: 1 is the folder holding it, 2 the one above. Only
    // "/" separates folders.
    void parentFolderName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("level 1") << "/photos/2024/a.jpg" << 1 << "2024";
        QTest::newRow("level 2") << "/photos/2024/a.jpg" << 2 << "photos";
        // Climbing past the root, or a path with no folder, gives an empty string.
        QTest::newRow("level 2 past root") << "/photos/a.jpg" << 2 << "";
        QTest::newRow("in root") << "/a.jpg" << 1 << "";
        QTest::newRow("no folder") << "a.jpg" << 1 << "";
        QTest::newRow("relative") << "sub/a.jpg" << 1 << "sub";
        QTest::newRow("share") << "/srv/share/a.jpg" << 1 << "share";
        QTest::newRow("colon is a char") << "/x/C:b/a.jpg" << 1 << "C:b";
        QTest::newRow("backslash is a char") << "/x/a\\b/a.jpg" << 1 << "a\\b";
        // A level below 1 is treated as 1.
        QTest::newRow("level 0 as 1") << "/p/q/a.jpg" << 0 << "q";
        // clang-format on
    }

    void parentFolderName()
    {
        QFETCH(QString, path);
        QFETCH(int, level);
        QFETCH(QString, expected);
        QCOMPARE(morvane::parentFolderName(path, level), expected);
    }

    // Each row expands one pattern for one path, with counter text "007" and list index 1. keepExt
    // keeps the old extension; otherwise newExt is used.
    void buildNewName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<bool>("keepExt");
        QTest::addColumn<QString>("newExt");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("ext after name") << "/d/x{ext}y.txt" << "{name}" << 0 << true << "" << "xtxty.txt";
        QTest::newRow("size inside name") << "/d/n{size}.txt" << "{name}" << 0 << true << "" << "n10.txt";
        QTest::newRow("name not re-read") << "/d/{name}.txt" << "{name}" << 0 << true << "" << "{name}.txt";
        QTest::newRow("counter inside name") << "/d/{counter}.txt" << "{name}" << 0 << true << "" << "007.txt";
        // Keyword names match in any case, and one keyword may occur several times.
        QTest::newRow("any case, every one") << "/d/photo.JPG" << "{NAME}-{Ext}-{eXt}" << 0 << true << ""
                                             << "photo-JPG-JPG.JPG";
        QTest::newRow("unknown keyword") << "/d/a.txt" << "{foo}" << 0 << true << "" << "{foo}.txt";
        // An empty pattern gives an empty stem. With keepExt the old extension still follows; with
        // neither an old nor a new extension the whole name is empty.
        QTest::newRow("empty pattern") << "/d/a.txt" << "" << 0 << true << "" << ".txt";
        QTest::newRow("empty new ext") << "/d/a.txt" << "" << 0 << false << "" << "";
        QTest::newRow("new ext") << "/d/a.txt" << "{name}" << 0 << false << "png" << "a.png";
        // A leading dot in the new extension is dropped, so the result has one dot.
        QTest::newRow("new ext with dot") << "/d/a.txt" << "{name}" << 0 << false << ".png" << "a.png";
        // Of the characters Windows refuses, only "/" is replaced; "*" and the rest stay, as the
        // later rows show.
        QTest::newRow("slash in new ext") << "/d/a.txt" << "" << 0 << false << "x/y" << ".x_y";
        QTest::newRow("reserved kept in new ext") << "/d/a.txt" << "" << 0 << false << "x*y" << ".x*y";
        // The case change touches the stem only; the kept extension stays as it was.
        QTest::newRow("upper keeps ext") << "/d/photo.jpg" << "{name}" << 2 << true << "" << "PHOTO.jpg";
        QTest::newRow("title") << "/d/my photo.JPG" << "{name}" << 3 << true << "" << "My Photo.JPG";
        QTest::newRow("colon kept") << "/d/a.txt" << "12:30 what?" << 0 << true << "" << "12:30 what?.txt";
        QTest::newRow("only slash replaced") << "/d/a.txt" << "<>:\"/\\|?*" << 0 << true << "" << "<>:\"_\\|?*.txt";
        QTest::newRow("nul") << "/d/a.txt" << QString("x") + QChar(0) + "y" << 0 << true << "" << "x_y.txt";
        // Characters below U+0020 and DEL become "_" in both stem and extension, while U+0080 is
        // kept.
        QTest::newRow("control characters") << QString::fromUtf16(u"/d/a\tb\nc\x1F\x7F\x80.t\rx") << "{name}" << 0 << true
                                            << "" << QString::fromUtf16(u"a_b_c__\x80.t_x");
        QTest::newRow("control in new ext") << "/d/a.txt" << "{name}" << 0 << false << "x\ty" << "a.x_y";
        // An unpaired high surrogate becomes "_", while a complete pair such as an emoji passes
        // through.
        QTest::newRow("lone surrogate") << "/d/a.txt" << QString::fromUtf16(u"x\xD83Dy") << 0 << true << "" << "x_y.txt";
        QTest::newRow("surrogate pair kept") << "/d/a.txt" << QString::fromUtf16(u"x\U0001F600y") << 0 << true << ""
                                             << QString::fromUtf16(u"x\U0001F600y.txt");
        // A name ending in a dot has an empty extension, and the result keeps the trailing dot.
        QTest::newRow("bare dot ext") << "/d/name." << "{name}{ext}" << 0 << true << "" << "name.";
        QTest::newRow("parent and folder") << "/p/2024/a.jpg" << "{parent}-{FOLDER}" << 0 << true << ""
                                           << "2024-2024.jpg";
        QTest::newRow("size") << "/d/a.txt" << "{size}" << 0 << true << "" << "10.txt";
        // Date and time come from the fixed clock in the Berlin zone: 07:08:09 UTC is 09:08:09
        // local.
        QTest::newRow("date time") << "/d/a.txt" << "{date}_{time}" << 0 << true << "" << "20240506_090809.txt";
        // Only the inner "{name}" is a keyword; the outer braces stay as plain text.
        QTest::newRow("keyword split by brace") << "/d/a.txt" << "{{name}}" << 0 << true << "" << "{a}.txt";
        // clang-format on
    }

    void buildNewName()
    {
        QFETCH(QString, path);
        QFETCH(QString, pattern);
        QFETCH(int, caseIndex);
        QFETCH(bool, keepExt);
        QFETCH(QString, newExt);
        QFETCH(QString, expected);
        // Default options apart from the case change. The list is empty, so {list} would give
        // nothing here.
        OptionPanel options;
        options.caseChange = CaseChange(caseIndex);
        const NameContext context = pinnedContext();
        const QStringList list;
        NameBuilder builder(options, context, list);
        QCOMPARE(builder.buildNewName(itemAt(path), pattern, "007", keepExt, newExt, 1), expected);
    }

    // One builder, patterns changing between names: what it knows of a pattern follows the pattern.
    void patternChangesBetweenNames()
    {
        OptionPanel options;
        const NameContext context = pinnedContext();
        const QStringList list;
        NameBuilder builder(options, context, list);
        const RenameItem item = itemAt("/d/photo.JPG");
        QCOMPARE(builder.buildNewName(item, "{name}", "1", true, "", 0), "photo.JPG");
        // This overload takes counter start 5 and width 3 instead of counter text. With index 2
        // the counter is 5 + 2 = 7, printed "007", and {name:1:3} yields "pho". The third call
        // shows that the substring form does not carry over to the next plain pattern.
        QCOMPARE(builder.buildNewName(item, "{name:1:3}-{counter}", 5, 3, true, "", 2), "pho-007.JPG");
        QCOMPARE(builder.buildNewName(item, "{name}", "1", true, "", 0), "photo.JPG");
    }

    void replacementCaseFollowsLocale()
    {
        OptionPanel options;
        // The regex replacement \U1 upper-cases capture group 1. With a Turkish context locale, i
        // becomes İ, unlike convertCase above, which gives the same result under every locale.
        options.find = QStringLiteral("(.+)");
        options.replace = QStringLiteral("\\U1");
        options.regex = true;
        NameContext context = pinnedContext();
        context.locale = QLocale(QLocale::Turkish, QLocale::Turkey);
        const QStringList list;
        NameBuilder builder(options, context, list);
        QCOMPARE(builder.buildNewName(itemAt("/d/istanbul.txt"), "{name}", "1", true, {}, 0),
                 QStringLiteral("İSTANBUL.txt"));
    }

    // {list} takes the entry at the given index from the builder's list. A "/" inside it becomes
    // "_", and an index past either end gives an empty string.
    void listKeyword()
    {
        const OptionPanel options;
        const NameContext context = pinnedContext();
        const QStringList list{"L0", "L/1"};
        NameBuilder builder(options, context, list);
        QCOMPARE(builder.buildNewName(itemAt("/d/a.txt"), "[{LIST}]", "1", true, {}, 1), QStringLiteral("[L_1].txt"));
        QCOMPARE(builder.buildNewName(itemAt("/d/a.txt"), "[{list}]", "1", true, {}, 2), QStringLiteral("[].txt"));
        QCOMPARE(builder.buildNewName(itemAt("/d/a.txt"), "[{list}]", "1", true, {}, -1), QStringLiteral("[].txt"));
    }

    void fileDatesInLocalTime_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("expected");
        // 22:30 UTC on 30 June is 00:30 summer time in Berlin; 23:30 UTC on
        // 31 January is 00:30 winter time.
        // clang-format off
        QTest::newRow("Berlin") << "Europe/Berlin" << "20240701_20240201";
        QTest::newRow("UTC") << "UTC" << "20240630_20240131";
        QTest::newRow("New York") << "America/New_York" << "20240630_20240131";
        // clang-format on
    }

    // Creation and modification times are stored in UTC and formatted as dates in the context's
    // zone. New York is behind UTC, so both dates stay on the UTC day.
    void fileDatesInLocalTime()
    {
        QFETCH(QString, zone);
        QFETCH(QString, expected);
        RenameItem item = itemAt("/d/a.txt");
        item.createdUtc = dateTimeFromQt(QDateTime(QDate(2024, 6, 30), QTime(22, 30), Qt::UTC));
        item.modifiedUtc = dateTimeFromQt(QDateTime(QDate(2024, 1, 31), QTime(23, 30), Qt::UTC));
        const OptionPanel options;
        const NameContext context = pinnedContext(zone);
        const QStringList list;
        NameBuilder builder(options, context, list);
        // keepExt is false and no new extension is given, so the result is just the two dates.
        QCOMPARE(builder.buildNewName(item, "{created}_{Modified}", "1", false, {}, 0), expected);
    }

    // An item added without its size and times has them read when a keyword
    // asks, also one that came in with the file's own name.
    void factsReadWhenAsked()
    {
        // The file's own name holds "{size}", to check that a keyword in the stem also triggers
        // reading the file.
        QTemporaryDir tmp;
        const QString path = tmp.path() + "/x{size}.txt";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("abc") == 3 && f.flush());
        QVERIFY(f.setFileTime(QDateTime(QDate(2021, 3, 4), QTime(12, 0), Qt::UTC), QFileDevice::FileModificationTime));
        f.close();
        RenameItem item = itemAt(path);
        // kFactsUnread marks size and times as not yet read. The builder fetches them from disk
        // when a pattern asks: here a size of 3 for "abc", and the modification time set above.
        item.size = RenameItem::kFactsUnread;
        const OptionPanel options;
        const NameContext context = pinnedContext("UTC");
        const QStringList list;
        NameBuilder builder(options, context, list);
        // A format after the colon replaces the default date form, so {modified:yyyy} gives only
        // the year.
        QCOMPARE(builder.buildNewName(item, "{size}_{modified}_{modified:yyyy}", "1", false, {}, 0),
                 QStringLiteral("3_20210304_2021"));
        // The stem "x{size}" expands using the size read on demand, giving "x3".
        QCOMPARE(builder.buildNewName(item, "{name}", "1", false, {}, 0), QStringLiteral("x3"));
        // patternReadsFileFacts tells from the pattern alone whether size or times are needed,
        // matching keywords in any case and with a format; {name} and {counter} need neither.
        QVERIFY(patternReadsFileFacts("a_{Size}"));
        QVERIFY(patternReadsFileFacts("{created:yyyy}"));
        QVERIFY(!patternReadsFileFacts("{name}_{counter}"));
    }

    void clockReadPerKeyword()
    {
        // The clock crosses midnight between {date} and {time}.
        NameContext context = pinnedContext("UTC");
        // Each read of the clock moves it one second on from 23:59:59 on 31 December, so the first
        // read falls before midnight and the second after.
        int reads = 0;
        context.now = [&reads] {
            ++reads;
            return QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC).addSecs(reads - 1);
        };
        const OptionPanel options;
        const QStringList list;
        NameBuilder builder(options, context, list);
        // {date} takes read 1 (2024-12-31) and {time} takes read 2 (00:00:00 of the next day), so
        // the clock is read once per keyword, not once per name.
        QCOMPARE(builder.buildNewName(itemAt("/d/a"), "{date}_{time}", "1", true, {}, 0),
                 QStringLiteral("20241231_000000"));
        // The next call makes a fresh read, not a reuse: read 3 is 2025-01-01 00:00:01.
        QCOMPARE(builder.buildNewName(itemAt("/d/a"), "{date}", "1", true, {}, 0), QStringLiteral("20250101"));
        QCOMPARE(reads, 3);
    }

    void previewRun()
    {
        // buildPreview numbers items in list order, starting from counterStart at the digits
        // width, and writes each newName; a run with no problems sends no messages.
        RenameItemList items;
        for (const char *p : {"/d/a.txt", "/d/b.txt", "/d/c.txt"})
            items.append(itemAt(p));
        OptionPanel options;
        options.pattern = "{counter}_{name}";
        const NameContext context = pinnedContext();
        RecordingReporter reporter;
        QVERIFY(buildPreview(items, options, context, {}, reporter));
        QCOMPARE(items.at(0).newName, QStringLiteral("001_a.txt"));
        QCOMPARE(items.at(2).newName, QStringLiteral("003_c.txt"));
        QVERIFY(reporter.messages.isEmpty());

        // Odd option text is read leniently: digits "abc" falls back to 3, "-5" starts the counter
        // below zero, and the new extension loses its surrounding spaces and tab.
        options.counterStart = "-5";
        options.digits = "abc";
        options.changeExt = true;
        options.newExt = "  png \t";
        QVERIFY(buildPreview(items, options, context, {}, reporter));
        QCOMPARE(items.at(0).newName, QStringLiteral("-005_a.png"));
        QCOMPARE(items.at(1).newName, QStringLiteral("-004_b.png"));

        // The counter start is read as hex 16, so the first name is 0000000016.
        options.counterStart = "0x10";
        options.digits = "25"; // at most 10
        QVERIFY(buildPreview(items, options, context, {}, reporter));
        QCOMPARE(items.at(0).newName, QStringLiteral("0000000016_a.png"));
    }

    // A name of nothing but its extension, or spaces before it, is marked, so
    // the row is never renamed; a name typed to start with "." is a name.
    void emptyStemIsMarked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("empty");
        // clang-format off
        QTest::newRow("extension only") << "/d/IMG_1.HEIC" << "" << true;
        QTest::newRow("spaces only") << "/d/IMG_1.HEIC" << "  " << true;
        QTest::newRow("nothing at all") << "/d/notes" << "" << true;
        QTest::newRow("typed dot name") << "/d/IMG_1.HEIC" << ".{name}" << false;
        QTest::newRow("typed dot name without extension") << "/d/notes" << ".config" << false;
        QTest::newRow("dot file left as it is") << "/d/.profile" << "{name}" << false;
        QTest::newRow("ordinary") << "/d/a.txt" << "x{name}" << false;
        // clang-format on
    }
    void emptyStemIsMarked()
    {
        QFETCH(QString, path);
        QFETCH(QString, pattern);
        QFETCH(bool, empty);
        RenameItemList items;
        items.append(itemAt(path));
        OptionPanel options;
        options.pattern = pattern;
        RecordingReporter reporter;
        QVERIFY(buildPreview(items, options, pinnedContext(), {}, reporter));
        // buildPreview sets nameFault on each item: kEmptyStem when the stem came out empty or
        // blank, kNameFine otherwise.
        QCOMPARE(items.at(0).nameFault, empty ? RenameItem::kEmptyStem : RenameItem::kNameFine);
    }

    // With no items, buildPreview returns false, sends one information message and reports no
    // progress.
    void previewOfEmptyList()
    {
        RenameItemList items;
        RecordingReporter reporter;
        QVERIFY(!buildPreview(items, OptionPanel(), pinnedContext(), {}, reporter));
        QCOMPARE(reporter.messages, QStringList("information: No files loaded. Add files first."));
        QVERIFY(reporter.progressCalls.isEmpty());
    }

    void previewReportsProgress()
    {
        RenameItemList items;
        // Two full steps plus five items: progress is reported after every kPreviewProgressStep
        // items and once more at the end, giving three calls.
        const int total = 2 * kPreviewProgressStep + 5;
        for (int i = 0; i < total; ++i)
            items.append(itemAt(QStringLiteral("/d/f%1.txt").arg(i)));
        RecordingReporter reporter;
        QVERIFY(buildPreview(items, OptionPanel(), pinnedContext(), {}, reporter));
        const QList<QPair<qint64, qint64>> expected{
            {kPreviewProgressStep, total}, {2 * kPreviewProgressStep, total}, {total, total}};
        QCOMPARE(reporter.progressCalls, expected);
        // The last item is still named, so the final partial step is not dropped.
        QCOMPARE(items.at(total - 1).newName, QStringLiteral("f%1.txt").arg(total - 1));
    }
};

// Runs the test class without a GUI application object.
QTEST_GUILESS_MAIN(TestNameBuilder)
#include "test_name_builder.moc"
