/*
 * Checks expandExtendedKeywords on two items that share their dates but not their content: a real
 * picture and a text file with a PNG name. It covers {created:…}, {modified:…}, {date:…} and
 * {time:…} written in the context's locale and zone, {name:start:count} slices of the name, and
 * {imgw}/{imgh}. Each row is also run through expandExtendedKeywordsByRescanning.
 * hasExtendedKeywords must be true exactly when expansion changes the pattern. The context's clock
 * is a counting lambda, so tests can see how often the current time is read, and init resets the
 * count before each test.
 */
#include "engine/extended_keywords.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace morvane;

namespace {
// A fixed offset needs no time-zone database on the test machine.
const QTimeZone kPlusTwo(2 * 3600);

// Builds an engine DateTime from UTC calendar fields.
DateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return dateTimeFromQt(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC));
}
} // namespace

class TestExtendedKeywords : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    RenameItem m_picture; // Holiday2024.png, 7 by 5 pixels
    RenameItem m_text;    // notes.png holding text
    NameContext m_context;
    // Counts the calls to m_context.now and also serves as the seconds added to the clock's base
    // time.
    int m_clockReads = 0;

    // With no item given, the picture is expanded.
    QString expand(const QString &pattern, const RenameItem *item = nullptr)
    {
        return expandExtendedKeywords(item ? *item : m_picture, pattern, m_context);
    }

private slots:
    void initTestCase()
    {
        m_picture.setPath(m_dir.filePath("Holiday2024.png"));
        // The fixture picture is copied in under the picture's path, so {imgw}/{imgh} read real
        // pixels.
        QVERIFY(QFile::copy(MORVANE_FIXTURES "/images/photo.png", m_picture.originalPath()));
        m_picture.createdUtc = utc(2024, 7, 1, 7, 5, 3);       // 09:05:03 local
        m_picture.modifiedUtc = utc(2024, 12, 24, 22, 30, 45); // 00:30:45 on the 25th, local
        // The text item takes the picture's dates, then gets its own path and file holding plain
        // text, so reading its picture size fails.
        m_text = m_picture;
        m_text.setPath(m_dir.filePath("notes.png"));
        QFile f(m_text.originalPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("just text");

        m_context.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        m_context.timeZone = kPlusTwo;
        // The clock moves on one second with every reading.
        m_context.now = [this] {
            // The first read is 05:06:07 UTC, which is 07:06:07 at +2, and each later read is one
            // second on.
            return QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::UTC).addSecs(m_clockReads++);
        };
    }

    // Resets the count, so every test starts its clock at the same instant.
    void init() { m_clockReads = 0; }

    void keywords_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *tag, const QString &p, const QString &e) { QTest::newRow(tag) << p << e; };
        // formatted dates
        row("created", "{created:yyyy-MM-dd}", "2024-07-01");
        row("created dots", "{created:dd.mm.yy}", "01.07.24");
        row("created time", "{created:hh-nn-ss}", "09-05-03");
        row("colon in format", "{created:hh:mm}", "09:05");
        // 22:30:45 UTC on the 24th plus two hours is 00:30:45 on the 25th.
        row("modified in local time", "{modified:yyyy-MM-dd_HH-mm-ss}", "2024-12-25_00-30-45");
        row("date", "{date:yyyy-mm-dd hh:nn}", "2025-03-04 07:06");
        row("time is the date", "{time:yyyy}", "2025");
        // Keyword words match in any case: 2025, then 24, then 25.
        row("word case", "{DATE:yyyy}{Created:yy}{MODIFIED:d}", "20252425");
        row("plain text kept", "a {created:yyyy} b", "a 2024 b");
        row("quoted text", "{date:'at' hh}", "at 07");
        row("names", "{created:dddd mmmm}", "Monday July");
        // An empty format is not a keyword and stays as text.
        row("empty format", "{date:}", "{date:}");
        row("unclosed", "{date:yyyy", "{date:yyyy");
        row("unknown word", "{dates:yyyy}{ date:yy}", "{dates:yyyy}{ date:yy}");
        // The format runs to the first "}", so it is "{yy" and the "{" is written literally:
        // "{24".
        row("brace in format", "{created:{yy}", "{24");
        // The inner keyword writes "created:2024", which leaves "{created:2024}". Rescanned, that
        // format holds only digits and writes "2024".
        row("rescan after a date", "{{created:'created:'yyyy}}", "2024");
        // name slices
        row("slice", "{name:1:7}", "Holiday");
        // A negative start counts from the end: -4 starts at "2".
        row("slice from the end", "{name:-4:4}", "2024");
        row("slice past the end", "{name:8:99}", "2024");
        // A start past the 11th character gives empty text.
        row("slice start beyond", "{name:50:3}", "");
        row("slice start after the last", "{name:12:1}", "");
        row("slice start 0", "{name:0:3}", "Hol");
        // Start 0 and -0 behave like 1.
        row("slice start -0", "{name:-0:2}", "Ho");
        row("slice start before the first", "{name:-99:2}", "Ho");
        row("slice negative count", "{name:2:-1}", "");
        row("slice twice", "{name:1:2}{name:1:2}", "HoHo");
        row("slice word case", "{NAME:1:3}", "Hol");
        row("slice leading zeros", "{name:01:03}", "Hol");
        // A start too large to read is taken as 1, and a count too large as the whole length.
        row("slice start overflow is 1", "{name:99999999999:3}", "Hol");
        row("slice count overflow is the length", "{name:3:99999999999}", "liday2024");
        row("slice hex not a slice", "{name:0x1:3}", "{name:0x1:3}");
        row("slice malformed", "{name:1}{name:+1:2}{name: 1:2}", "{name:1}{name:+1:2}{name: 1:2}");
        // The inner slice writes "2", which completes "{name:1:2}" and gives "Ho".
        row("slice rescan", "{name:1:{name:8:1}}", "Ho");
        // Dates expand before slices: {created:d} gives 1, which makes "{name:1:3}".
        row("dates before slices", "{name:{created:d}:3}", "Hol");
        row("date inside other braces", "{x{created:yy}}{imgw{created:yy}}", "{x24}{imgw24}");
        row("date after closed braces", "{x}{created:yy}{name:1:3}", "{x}24Hol");
        // picture size
        row("picture", "{imgw}x{imgh}", "7x5");
        row("picture case", "{IMGW}{ImgH}", "75");
        row("picture kept text", "{imgw}px", "7px");
        row("everything", "{created:yyyy}_{name:1:7}_{imgw}", "2024_Holiday_7");
    }

    // The pattern read once and the rescan after every substitution agree.
    void keywords()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(expand(pattern), expected);
        // Reset so the rescanning version reads the same clock times.
        m_clockReads = 0;
        QCOMPARE(expandExtendedKeywordsByRescanning(m_picture, pattern, m_context), expected);
    }

    // The preview skips the expansion for a pattern without extended keywords:
    // that must be exactly the patterns the expansion leaves as they are.
    void hasExtendedKeywords_data() { keywords_data(); }
    void hasExtendedKeywords()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // Every keyword row doubles as a check: a pattern counts as having keywords exactly when
        // expansion changes it.
        QCOMPARE(morvane::hasExtendedKeywords(pattern), expected != pattern);
    }

    void unreadablePictureGivesEmptyText()
    {
        // A picture that cannot be read gives empty width and height, leaving only the "x".
        QCOMPARE(expand("{imgw}x{imgh}", &m_text), QStringLiteral("x"));
        // With empty text the pass rescans and meets the keyword it uncovered.
        QCOMPARE(expand("{img{imgh}w}", &m_text), QStringLiteral(""));
        // With a readable picture the height 5 is inserted, and "{img5w}" is not a keyword.
        QCOMPARE(expand("{img{imgh}w}"), QStringLiteral("{img5w}"));
    }

    void clockReadOncePerKeyword()
    {
        // Each keyword reads the clock once, so the seconds go 07, 08, 09 and three reads are
        // counted.
        QCOMPARE(expand("{date:ss}-{time:ss}-{DATE:ss}"), QStringLiteral("07-08-09"));
        QCOMPARE(m_clockReads, 3);
    }

    void zeroDateTimeIsFormatted()
    {
        RenameItem item = m_picture;
        item.createdUtc = 0;
        // Zero is written as 1899-12-30 at midnight UTC, which shows hour 02 at +2.
        QCOMPARE(expand("{created:yyyy-mm-dd hh}", &item), QStringLiteral("1899-12-30 02"));
    }

    void localeNames()
    {
        NameContext german = m_context;
        german.locale = QLocale(QLocale::German, QLocale::Germany);
        QCOMPARE(expandExtendedKeywords(m_picture, "{created:dddd, d. mmmm ddddd}", german),
                 QStringLiteral("Montag, 1. Juli 01.07.24"));
    }

    // On Linux a file name may hold ":" and braces, even a whole slice keyword.
    // Its text must not be read as a new slice, or the pass would never end.
    void sliceValuesAreNotReread()
    {
        RenameItem item = m_picture;
        item.setPath(item.folder(), "{name:1:11}.png");
        QCOMPARE(expand("{name:1:11}", &item), QStringLiteral("{name:1:11}"));
        item.setPath(item.folder(), "x:1:2}.png");
        // In "x:1:2}" the slice from 2 for 5 is ":1:2}", which completes "{name:1:2}". That text
        // came from the name, so it is left as it is.
        QCOMPARE(expand("{name{name:2:5}", &item), QStringLiteral("{name:1:2}"));
        // Digits from a slice still complete a keyword of the pattern.
        item.setPath(item.folder(), "2ab.png");
        // The name "2ab" sliced at 1:1 gives "2", which completes "{name:2:1}" and gives "a".
        QCOMPARE(expand("{name:{name:1:1}:1}", &item), QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(TestExtendedKeywords)
#include "test_extended_keywords.moc"
