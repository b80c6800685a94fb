/*
 * Checks that metadata keywords in rename patterns expand to the expected text: photo dates and
 * camera fields, raw Exif, IPTC and XMP keys, movie dates, and audio tags. Each test writes small
 * photos or audio files into one temporary folder through the fixture writers, or reads stored
 * fixture files, then expands a pattern through expandExtendedKeywords, expandMetadataKeywords,
 * NameBuilder or buildPreview and compares the result. All tests share a NameContext that
 * initTestCase, which Qt runs first, sets to US English and a fixed UTC+2 zone. Several tests also
 * capture stderr to require that damaged or foreign files are read without printing anything. The
 * read-ahead tests check that names built with files read on other threads match names built by
 * reading each file in place.
 */
#include "engine/extended_keywords.h"
#include "engine/item_order.h"
#include "engine/metadata_keywords.h"
#include "engine/name_builder.h"
#include "engine/preview.h"
#include "tests/metadata_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace morvane;
using namespace morvane::fixtures;

namespace {

// Where the fuzz target's seeds come from: with MORVANE_FUZZ_SEEDS set to a
// folder, each file made here is written there too, behind the byte that
// makes fuzz_metadata read it under the same extension.
void keepAsSeed(const QString &path)
{
    // An unset or empty variable turns seed keeping off, so ordinary test runs write nothing
    // beyond the temporary folder.
    const QByteArray folder = qgetenv("MORVANE_FUZZ_SEEDS");
    if (folder.isEmpty())
        return;
    // The selector byte is the suffix's index in this list, taken after lower-casing: song.FLAC
    // gets 4, the same as song.flac.
    static const QStringList extensions = {"jpg", "tif", "png", "mp3", "flac", "ogg", "m4a", "wav", "aiff"};
    const qsizetype selector = extensions.indexOf(QFileInfo(path).suffix().toLower());
    QFile in(path);
    // A suffix outside the list, such as notes.txt or asf-hang.wmv, gives -1 and no seed; so does
    // a path that cannot be opened for reading.
    if (selector < 0 || !in.open(QIODevice::ReadOnly))
        return;
    // The seed keeps the file's own name and holds the selector byte followed by the whole file
    // unchanged, so empty.jpg becomes a one-byte seed.
    writeBytes(QDir(QString::fromLocal8Bit(folder)).filePath(QFileInfo(path).fileName()),
               QByteArray(1, char(selector)) + in.readAll());
}

// Everything written to stderr while `run` runs.
template <typename Fn>
QByteArray stderrOf(Fn run)
{
    // Flushing before the swap keeps text that stdio already buffered from landing in the capture
    // file.
    std::fflush(stderr);
    // mkstemp replaces the XXXXXX in this array in place, so afterwards name holds the real path
    // that is reopened and unlinked below.
    char name[] = "/tmp/morvane-stderr-XXXXXX";
    const int capture = mkstemp(name);
    // A duplicate of the real stderr keeps it for restoring; dup2 then points descriptor 2 at the
    // temporary file, so writes from any library that uses descriptor 2 are caught, not just Qt's.
    const int saved = dup(2);
    dup2(capture, 2);
    run();
    // Flushed again before restoring, else text still buffered from run would reach the real
    // stderr after the swap back.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // The file is reopened by name because the capture descriptor's offset sits at the end of what
    // was written.
    QFile f(QString::fromLocal8Bit(name));
    f.open(QIODevice::ReadOnly);
    const QByteArray text = f.readAll();
    // The descriptor is closed and the name unlinked only after reading, so each call removes its
    // own temporary file.
    close(capture);
    unlink(name);
    return text;
}

// MORVANE_FIXTURES is a string literal joined to "/" at compile time; a missing fixture ends the
// whole run through qFatal instead of failing one test.
QByteArray readFixture(const QString &name)
{
    QFile in(QStringLiteral(MORVANE_FIXTURES "/") + name);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return in.readAll();
}

// Discards every message and answers yes to every confirmation, so buildPreview gets consent to
// any question it asks and the tests print no reports.
class QuietReporter : public Reporter {
public:
    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    bool confirm(const QString &) override { return true; }
};

// ISO base media boxes, for movies made byte by byte.
QByteArray be32(quint32 v)
{
    // Big-endian: byte k takes bits 31-24 for k = 0 down to bits 7-0 for k = 3, so 1000 becomes 00
    // 00 03 E8.
    QByteArray b(4, '\0');
    for (int k = 0; k < 4; ++k)
        b[k] = char(v >> (24 - 8 * k));
    return b;
}

// The size field counts the 8-byte header as well as the payload: an empty payload gives a box of
// size 8, and a 6-byte payload gives 14.
QByteArray box(const char *type, const QByteArray &payload)
{
    return be32(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
}

// A movie header of version 0 (32-bit times) or 1 (64-bit), made at `utc`.
QByteArray movieHeader(int version, const QDateTime &utc)
{
    // An invalid time gives 0 seconds, which the "not set" row of movieBoxes expects to read as no
    // date at all.
    const quint64 seconds = utc.isValid() ? quint64(utc.toSecsSinceEpoch() + 2082844800) : 0;
    // Version 1 writes the 64-bit count as its high word then its low word; version 0 keeps only
    // the low 32 bits.
    const QByteArray time =
        version == 0 ? be32(quint32(seconds)) : be32(quint32(seconds >> 32)) + be32(quint32(seconds));
    // The same time is written twice, and the field after be32(1000) is 4 zero bytes in version 0
    // and 8 in version 1, so each version's layout follows its time width.
    return box("mvhd",
               QByteArray(1, char(version)) + QByteArray(3, '\0') + time + time + be32(1000)
                   + QByteArray(version == 0 ? 4 : 8, '\0') + QByteArray(80, '\0'));
}

// QuickTime metadata: keys and their UTF-8 values.
QByteArray quickTimeKeys(const QList<QPair<QByteArray, QByteArray>> &values, bool fullBox = false)
{
    // The payload begins with 4 zero bytes of version and flags, then the number of keys.
    QByteArray keys = QByteArray(4, '\0') + be32(quint32(values.size()));
    QByteArray items;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Each key entry is its size including its 8-byte header, the "mdta" namespace and the key
        // name.
        keys += be32(quint32(8 + values[i].first.size())) + "mdta" + values[i].first;
        // The item's size is 8 for its own header plus 16 for the data box header and its two
        // words, then the value: "Apple" gives 29. The item's box type is i + 1, pairing it with
        // the i-th key.
        items += be32(quint32(8 + 16 + values[i].second.size())) + be32(quint32(i + 1))
            + box("data", be32(1) + be32(0) + values[i].second);
    }
    // The handler payload is 8 zero bytes, the "mdta" type and 12 more zero bytes.
    const QByteArray handler = box("hdlr", QByteArray(8, '\0') + "mdta" + QByteArray(12, '\0'));
    // With fullBox the meta box begins with 4 zero version and flags bytes, as the "ISO meta box"
    // row needs; without it the handler follows the meta header directly.
    return box("meta",
               (fullBox ? QByteArray(4, '\0') : QByteArray()) + handler + box("keys", keys) + box("ilst", items));
}

// Keywords are separated by "|", so a file that yields nothing for any keyword expands to bars
// alone.
const QString kAllPhotoKeywords = "{taken}|{camera}|{make}|{model}|{lens}|{iso}|{exif:Exif.Photo.FNumber}";
const QString kAllAudioKeywords = "{artist}|{album}|{albumartist}|{title}|{track}|{disc}|{year}|{genre}";

} // namespace

// A Qt Test class: its private slots run as tests in order, and each slot ending in _data supplies
// the rows for the slot of the same name without that suffix.
class TestMetadataKeywords : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Shared by every test; sortByDateTaken changes a copy, so the shared context stays as
    // initTestCase set it.
    NameContext m_context;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Expands against a fresh RenameItem with the shared context alone, so no options, time shift
    // or fallback take part.
    QString expand(const QString &pattern, const QString &file)
    {
        RenameItem item;
        item.setPath(file);
        return expandExtendedKeywords(item, pattern, m_context);
    }

    // A file that cannot be written ends the run through qFatal; every written photo is also
    // offered as a fuzz seed. JPEG unless a type is given.
    QString photo(const QString &name, const Fields &exif, int type = Exiv2::ImageType::jpeg)
    {
        const QString p = path(name);
        if (!writePhoto(p, type, exif))
            qFatal("cannot write %s", qPrintable(p));
        keepAsSeed(p);
        return p;
    }

    // Like photo, but writes the given audio bytes and tags.
    QString audio(const QString &name, const QByteArray &bytes, const Fields &tags)
    {
        const QString p = path(name);
        if (!writeAudio(p, bytes, tags))
            qFatal("cannot write %s", qPrintable(p));
        keepAsSeed(p);
        return p;
    }

private slots:
    // Runs once before every other test slot.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A fixed locale keeps locale-dependent text, such as the "am" of the 12-hour format, the
        // same on every machine.
        m_context.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        // A fixed offset makes UTC times predictable: a file time of 01:04:05 UTC reads 03:04:05
        // here.
        m_context.timeZone = QTimeZone(2 * 3600); // the camera's time is never converted
    }

    void photoKeywords_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *tag, const char *p, const char *e) {
            QTest::newRow(tag) << QString(p) << QString(e);
        };
        // The default format gives the date alone, taken from DateTimeOriginal, not from DateTime
        // (2025) or DateTimeDigitized (2024-07-02).
        row("taken", "{taken}", "20240701");
        // The keyword name is matched in any case; mm is the month and nn the minutes, and the
        // sub-seconds "25" read as a fraction become .250.
        row("taken with a format, sub-seconds", "{TAKEN:yyyy-mm-dd hh.nn.ss.zzz}", "2024-07-01 09.05.03.250");
        // 09:05 in "h am/pm" gives "9 am": h drops the leading zero.
        row("12-hour format", "{Taken:h am/pm}", "9 am");
        row("camera, model begins with the make", "{camera}", "Canon EOS R5");
        row("make and model", "{Make}/{MODEL}", "Canon/Canon EOS R5");
        row("lens", "{lens}", "RF24-105mm F4 L IS USM");
        row("iso", "{iso}", "400");
        // The rational 28/10 comes out as its interpreted text, F2.8, not as the stored fraction.
        row("interpreted value", "{exif:Exif.Photo.FNumber}", "F2.8");
        row("key in any case", "{exif:exif.photo.exposuretime}", "1/250 s");
        // Unknown and malformed keys give empty text rather than being left in the name.
        row("unknown key", "[{exif:Exif.Photo.NoSuchTag}][{exif:Nonsense}]", "[][]");
        // An empty key and an unclosed brace are not keywords, so both stay as literal text.
        row("empty key is no keyword", "{exif:}", "{exif:}");
        row("unclosed", "{taken:yyyy", "{taken:yyyy");
        row("audio keywords on a photo", "[{artist}{track}]", "[]");
        // Metadata keywords mix with other keywords: {name:1:3} takes "IMG" from IMG_0001 and
        // {taken:yy} gives 24.
        row("with other keywords", "{name:1:3}_{taken:yy}_{imgw}", "IMG_24_1");
    }

    void photoKeywords()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // A static local is initialised once, so the photo is written on the first row and reused
        // by every later row.
        static const QString file = photo("IMG_0001.jpg",
                                          {
                                              {"Exif.Image.Make", "Canon"},
                                              {"Exif.Image.Model", "Canon EOS R5"},
                                              {"Exif.Image.DateTime", "2025:01:01 00:00:00"},
                                              {"Exif.Photo.DateTimeOriginal", "2024:07:01 09:05:03"},
                                              {"Exif.Photo.SubSecTimeOriginal", "25"},
                                              {"Exif.Photo.DateTimeDigitized", "2024:07:02 10:00:00"},
                                              {"Exif.Photo.LensModel", "RF24-105mm F4 L IS USM"},
                                              {"Exif.Photo.ISOSpeedRatings", "400"},
                                              {"Exif.Photo.FNumber", "28/10"},
                                              {"Exif.Photo.ExposureTime", "1/250"},
                                          });
        RenameItem item;
        item.setPath(file);
        QCOMPARE(expandExtendedKeywords(item, pattern, m_context), expected);
    }

    // The date falls back from the original to the digitized to the file's
    // date, each with its own sub-seconds; a blank date counts as none.
    void takenFallsBack_data()
    {
        QTest::addColumn<Fields>("exif");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("digitized") << Fields{{"Exif.Image.DateTime", "2003:03:03 03:03:03"},
                                             {"Exif.Photo.DateTimeDigitized", "2002:02:02 02:02:02"},
                                             {"Exif.Photo.SubSecTimeDigitized", "5"}}
                                   << "20020202 020202.500";
        // The original's sub-seconds "9" are not applied to the image date, which gets .000.
        QTest::newRow("image date") << Fields{{"Exif.Image.DateTime", "2003:03:03 03:03:03"},
                                              {"Exif.Photo.SubSecTimeOriginal", "9"}}
                                    << "20030303 030303.000";
        // A date made only of spaces and colons counts as absent, so the digitized date is used.
        QTest::newRow("blank original") << Fields{{"Exif.Photo.DateTimeOriginal", "    :  :     :  :  "},
                                                  {"Exif.Photo.DateTimeDigitized", "2002:02:02 02:02:02"}}
                                        << "20020202 020202.000";
        // February 30 at hour 25 cannot be read, and with nothing else to fall back to the result
        // is empty.
        QTest::newRow("impossible date") << Fields{{"Exif.Photo.DateTimeOriginal", "2024:02:30 25:00:00"}} << "";
        // Sub-seconds are cut to milliseconds, not rounded: "0456789" gives .045, not .046.
        QTest::newRow("long sub-seconds") << Fields{{"Exif.Photo.DateTimeOriginal", "2001:01:01 01:01:01"},
                                                    {"Exif.Photo.SubSecTimeOriginal", "0456789"}}
                                          << "20010101 010101.045";
        QTest::newRow("none") << Fields{{"Exif.Image.Make", "Canon"}} << "";
        // clang-format on
    }

    void takenFallsBack()
    {
        QFETCH(Fields, exif);
        QFETCH(QString, expected);
        // The row's data tag goes into the file name, so each row writes its own photo.
        const QString file = photo(QStringLiteral("dates-%1.jpg").arg(QTest::currentDataTag()), exif);
        QCOMPARE(expand("{taken:yyyymmdd hhnnss.zzz}", file), expected);
    }

    // A file without a date taken gives nothing unless a fallback is chosen;
    // the shift moves every {taken}, its own or the fallback's, across days too.
    void noDateTakenAndTimeShift_data()
    {
        QTest::addColumn<bool>("dated");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *tag, bool dated, TakenFallback fallback, const char *shift, const char *expected) {
            QTest::newRow(tag) << dated << int(fallback) << QString(shift) << QString(expected);
        };
        row("own date", true, TakenFallback::None, "", "20240701 090503");
        // 09:05:03 moved forward by 1 h 30 min gives 10:35:03.
        row("shift forward", true, TakenFallback::None, "+01:30", "20240701 103503");
        // The leading number counts days: "-1 00:00" moves the date back from July 1 to June 30.
        row("a day back", true, TakenFallback::None, "-1 00:00", "20240630 090503");
        // 09:05:03 plus 14:54:57 is exactly 24:00:00, so the result rolls over to 00:00:00 on July
        // 2.
        row("seconds, into the next day", true, TakenFallback::None, "14:54:57", "20240702 000000");
        row("own date wins over the fallback", true, TakenFallback::Modified, "", "20240701 090503");
        // A shift that cannot be read is ignored rather than failing the preview.
        row("a shift that cannot be read is none", true, TakenFallback::None, "1:3", "20240701 090503");
        row("no date, no fallback", false, TakenFallback::None, "+01:00", "");
        // Written 2023-01-02 01:04:05 UTC; the test's zone is UTC+2.
        row("modified time", false, TakenFallback::Modified, "", "20230102 030405");
        // 03:04:05 local on 2023-01-02, less one day and four hours, gives 2022-12-31 23:04:05.
        row("modified time shifted", false, TakenFallback::Modified, "-1 04:00", "20221231 230405");
    }

    void noDateTakenAndTimeShift()
    {
        QFETCH(bool, dated);
        QFETCH(int, fallback);
        QFETCH(QString, shift);
        QFETCH(QString, expected);
        // Both photos are static and written once; the modification time below is set again on
        // every row.
        static const QString withDate =
            photo("shift-dated.jpg", {{"Exif.Photo.DateTimeOriginal", "2024:07:01 09:05:03"}});
        static const QString undated = photo("shift-undated.jpg", {{"Exif.Image.Make", "Canon"}});
        // Sets the undated photo's modification time to a fixed UTC moment so the Modified
        // fallback gives a known result.
        QFile file(undated);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime(QDate(2023, 1, 2), QTime(1, 4, 5), Qt::UTC), QFileDevice::FileModificationTime));
        file.close();

        // The full preview is used because the fallback and the shift come from OptionPanel, which
        // expand does not take.
        RenameItemList items;
        QVERIFY(items.addFileItem(dated ? withDate : undated));
        OptionPanel options;
        options.pattern = "{taken:yyyymmdd hhnnss}";
        options.takenFallback = TakenFallback(fallback);
        options.timeShift = shift;
        QuietReporter reporter;
        QVERIFY(buildPreview(items, options, m_context, {}, reporter));
        // An empty expansion leaves only the extension, so rows that expect nothing compare
        // against ".jpg".
        QCOMPARE(items.at(0).newName, expected + ".jpg");
        // Only a row whose {taken} came from the fallback says so.
        QCOMPARE(int(items.at(0).takenFallback), dated || expected.isEmpty() ? 0 : fallback);
        // The status text is non-empty exactly when a fallback was recorded.
        QCOMPARE(takenFallbackStatus(items.at(0).takenFallback).isEmpty(), dated || expected.isEmpty());
    }

    // The creation time where the file system keeps one; else still nothing.
    void creationTimeFallback()
    {
        const QString undated = photo("created-undated.jpg", {{"Exif.Image.Make", "Canon"}});
        RenameItemList items;
        QVERIFY(items.addFileItem(undated));
        // A creation time of 0 is taken as the file system keeping none; the test accepts either
        // outcome and checks the one it gets.
        const DateTime created = fileFactsOf(items.at(0)).createdUtc;
        OptionPanel options;
        options.pattern = "{taken:yyyymmdd hhnnss}";
        options.takenFallback = TakenFallback::Created;
        QuietReporter reporter;
        QVERIFY(buildPreview(items, options, m_context, {}, reporter));
        if (created == 0) {
            QCOMPARE(items.at(0).newName, ".jpg");
            QCOMPARE(items.at(0).takenFallback, quint8(0));
        } else {
            QCOMPARE(items.at(0).newName,
                     wallClockFromUtc(created, m_context.timeZone).toString("yyyyMMdd HHmmss") + ".jpg");
            QCOMPARE(items.at(0).takenFallback, quint8(TakenFallback::Created));
        }
    }

    // Dated files by their date, ties by name; then the undated ones, by
    // their fallback time when one is set, else by name. A folder has none.
    void sortByDateTaken_data()
    {
        QTest::addColumn<int>("fallback");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("expected");
        // Dated files come first by date, with b and c tied on their date and ordered by name;
        // then a-undated, folder and z-undated by name.
        QTest::newRow("no fallback") << int(TakenFallback::None) << false
                                     << QStringList{"late.jpg",      "b.jpg",  "c.jpg",
                                                    "a-undated.jpg", "folder", "z-undated.jpg"};
        // The undated files now follow their modification times, z-undated (2001) before a-undated
        // (2002), and the folder, which has no time, comes last.
        QTest::newRow("modified time") << int(TakenFallback::Modified) << false
                                       << QStringList{"late.jpg",      "b.jpg",         "c.jpg",
                                                      "z-undated.jpg", "a-undated.jpg", "folder"};
        // Descending reverses the whole ascending list, undated entries included.
        QTest::newRow("descending reverses all")
            << int(TakenFallback::None) << true
            << QStringList{"z-undated.jpg", "folder", "a-undated.jpg", "c.jpg", "b.jpg", "late.jpg"};
    }

    void sortByDateTaken()
    {
        QFETCH(int, fallback);
        QFETCH(bool, descending);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        auto write = [&](const char *name, const char *date, int modifiedYear) {
            const QString p = dir.filePath(name);
            QVERIFY(
                writePhoto(p, Exiv2::ImageType::jpeg,
                           date ? Fields{{"Exif.Photo.DateTimeOriginal", date}} : Fields{{"Exif.Image.Make", "X"}}));
            QFile f(p);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime(QDate(modifiedYear, 1, 1), QTime(0, 0), Qt::UTC),
                                  QFileDevice::FileModificationTime));
        };
        // "late" is named last but was taken first: the date decides, not the name.
        write("z-undated.jpg", nullptr, 2001);
        // c's modification year 2000 and b's 2030 run against their names, showing that a dated
        // file's modification time plays no part in the order.
        write("c.jpg", "2024:07:01 10:00:00", 2000);
        write("b.jpg", "2024:07:01 10:00:00", 2030);
        write("a-undated.jpg", nullptr, 2002);
        write("late.jpg", "2020:01:01 00:00:00", 2040);
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        RenameItemList items;
        // The items are added out of order, so only the sort can produce the expected list.
        for (const char *name : {"z-undated.jpg", "c.jpg", "folder", "b.jpg", "a-undated.jpg", "late.jpg"}) {
            const QString p = dir.filePath(name);
            QVERIFY(QFileInfo(p).isDir() ? items.addFolderItem(p) : items.addFileItem(p));
        }
        // A copy, so the fallback set for this row leaves the shared context unchanged.
        NameContext context = m_context;
        context.takenFallback = TakenFallback(fallback);
        sortItems(items, SortKey::Taken, descending, context);
        QStringList names;
        for (const RenameItem &item : items.items())
            names << item.fileName();
        QCOMPARE(names, expected);
        // The word for this sort key is matched in any case.
        QCOMPARE(sortKeyFromWord(u"TAKEN"), SortKey::Taken);
    }

    void cameraJoinsMakeAndModel_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("model begins with the make") << "Canon" << "Canon EOS R5" << "Canon EOS R5";
        // The model begins with the make's first word followed by a space, so the model alone is
        // used.
        QTest::newRow("with the make's first word") << "NIKON CORPORATION" << "NIKON D750" << "NIKON D750";
        // The make is compared without regard to case, and the model's spelling is kept.
        QTest::newRow("other case") << "SONY" << "Sony ILCE-7M3" << "Sony ILCE-7M3";
        // Both parts are trimmed and joined with one space.
        QTest::newRow("joined, trimmed") << "  FUJIFILM " << "X-T3  " << "FUJIFILM X-T3";
        // The model starts with the make's first word but with no space after it, so make and
        // model are joined in full.
        QTest::newRow("first word alone is not enough") << "Leica Camera AG" << "LeicaQ2" << "Leica Camera AG LeicaQ2";
        QTest::newRow("make alone") << "Apple" << "" << "Apple";
        QTest::newRow("model alone") << "" << "iPhone 12" << "iPhone 12";
        // clang-format on
    }

    void cameraJoinsMakeAndModel()
    {
        QFETCH(QString, make);
        QFETCH(QString, model);
        QFETCH(QString, expected);
        // Only non-empty values are written, so in the "alone" rows the other tag is missing, not
        // empty.
        Fields exif;
        if (!make.isEmpty())
            exif.append({"Exif.Image.Make", make});
        if (!model.isEmpty())
            exif.append({"Exif.Image.Model", model});
        const QString file = photo(QStringLiteral("camera-%1.jpg").arg(QTest::currentDataTag()), exif);
        QCOMPARE(expand("{camera}", file), expected);
    }

    // IPTC and XMP sit in segments of their own beside the Exif block.
    void iptcAndXmpInAJpeg()
    {
        const QString file = photo("tagged.jpg", {{"Exif.Image.Make", "Canon"}});
        try {
            // Exiv2 opens the file by its local 8-bit name, adds one IPTC and one XMP value, and
            // writes them back; any Exiv2 error is thrown and turned into a test failure.
            auto image = Exiv2::ImageFactory::open(QFile::encodeName(file).toStdString());
            image->readMetadata();
            image->iptcData()["Iptc.Application2.City"] = "Paris";
            image->xmpData()["Xmp.photoshop.City"] = "Lyon";
            image->writeMetadata();
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        // The key is matched in any case across all three families, and a missing XMP title gives
        // empty text.
        QCOMPARE(expand("{exif:Iptc.Application2.City}|{EXIF:xmp.photoshop.city}|{make}|{exif:Xmp.dc.title}", file),
                 QString("Paris|Lyon|Canon|"));
    }

    void otherPictureFormats()
    {
        const Fields exif = {{"Exif.Photo.DateTimeOriginal", "2022:12:31 23:59:58"}, {"Exif.Image.Model", "X100V"}};
        // The same Exif values are read from PNG and TIFF files, not only from JPEG.
        for (int type : {Exiv2::ImageType::png, Exiv2::ImageType::tiff}) {
            const QString file = photo(type == Exiv2::ImageType::png ? "shot.png" : "shot.tif", exif, type);
            QCOMPARE(expand("{taken:yyyy-mm-dd_hh-nn-ss} {model}", file), QString("2022-12-31_23-59-58 X100V"));
        }
    }

    void audioKeywords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::newRow("mp3") << "song.mp3" << silentMp3();
        // An upper-case suffix is still recognised as FLAC.
        QTest::newRow("flac") << "song.FLAC" << minimalFlac();
        QTest::newRow("ogg") << "song.ogg" << minimalOggVorbis();
        // clang-format on
    }

    void audioKeywords()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString file = audio(name, bytes,
                                   {
                                       {"ARTIST", "Nina Simone"},
                                       {"ALBUM", "Pastel Blues"},
                                       {"ALBUMARTIST", "Various: Artists"},
                                       {"TITLE", "Sinnerman"},
                                       {"TRACKNUMBER", "7/12"},
                                       {"DISCNUMBER", "2/3"},
                                       {"DATE", "1965"},
                                       {"GENRE", "Jazz"},
                                   });
        // Track "7/12" and disc "2/3" keep only the number before the slash; the colon in the
        // album artist stays, because plain expansion does not clean text for file names.
        QCOMPARE(expand(kAllAudioKeywords, file),
                 QString("Nina Simone|Pastel Blues|Various: Artists|Sinnerman|7|2|1965|Jazz"));
        QCOMPARE(expand("{ARTIST} - {Title}", file), QString("Nina Simone - Sinnerman"));
        // Photo keywords give empty text on an audio file.
        QCOMPARE(expand("[{taken}{camera}]", file), QString("[]"));

        // Untagged: every keyword is empty.
        const QString bare = audio("bare-" + name, bytes, {});
        // Eight empty keywords leave seven bars.
        QCOMPARE(expand(kAllAudioKeywords, bare), QString("|||||||"));
    }

    // Characters a name cannot hold, and control characters in a tag, become "_".
    void valuesInTheName()
    {
        const QString file = audio("odd.mp3", silentMp3(), {{"ARTIST", "AC/DC"}, {"TITLE", "What?\nNow"}});
        // The builder keeps references: its options and name list outlive it.
        const OptionPanel options;
        const QStringList noList;
        NameBuilder builder(options, m_context, noList);
        RenameItem item;
        item.setPath(file);
        // Building a name cleans the tag values: "/" becomes "_" and the newline becomes a space,
        // while "?" is kept.
        QCOMPARE(builder.buildNewName(item, "{artist} - {title}", 1, 3, true, QString(), 0),
                 QString("AC_DC - What? Now.mp3"));
        // Untagged, the name would be ".mp3": the row names the keyword that found nothing.
        item.setPath(audio("untagged.mp3", silentMp3(), {}));
        QCOMPARE(builder.buildNewName(item, "{artist}", 1, 3, true, QString(), 0), QString(".mp3"));
        // lastNameFault records which keyword found nothing, and metadataKeywordOf turns it back
        // into the keyword's text.
        QCOMPARE(metadataKeywordOf(builder.lastNameFault()), QString("{artist}"));
    }

    // A keyword without a value in the file is named, so the row is never
    // renamed to what is left (" - .mp3"); a folder has no tags to miss.
    void missingValueIsNamed()
    {
        const QString tagged = audio("tagged.mp3", silentMp3(), {{"ARTIST", "Nina"}});
        int missing = -1;
        // The text around a keyword without a value is kept, and missing receives a number that
        // metadataKeywordOf turns into "{title}".
        QCOMPARE(expandMetadataKeywords("{artist} - {title}", tagged, m_context, &missing), QString("Nina - "));
        QCOMPARE(metadataKeywordOf(missing), QString("{title}"));
        QCOMPARE(expandMetadataKeywords("{artist}", tagged, m_context, &missing), QString("Nina"));
        // 0 means every keyword found a value.
        QCOMPARE(missing, 0);
        // A .jpg that holds plain text gives no date, so only the literal "_x" is left and {taken}
        // is reported as missing.
        QVERIFY(writeBytes(path("plain.jpg"), "not a photo"));
        QCOMPARE(expandMetadataKeywords("{taken:yyyymmdd}_x", path("plain.jpg"), m_context, &missing), QString("_x"));
        QCOMPARE(metadataKeywordOf(missing), QString("{taken}"));
        // An empty path gives empty text and reports nothing missing.
        QCOMPARE(expandMetadataKeywords("{artist}", QString(), m_context, &missing), QString());
        QCOMPARE(missing, 0);
    }

    // Damaged, truncated and foreign files give empty text, quietly.
    void damagedFiles()
    {
        const QString good =
            photo("good.jpg", {{"Exif.Photo.DateTimeOriginal", "2024:07:01 09:05:03"}, {"Exif.Image.Make", "Canon"}});
        QFile in(good);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray jpeg = in.readAll();
        // "Exif" opens the APP1 payload, so the two bytes before it are the segment's length;
        // writing FF F0 there makes it claim 65520 bytes.
        const qsizetype app1 = jpeg.indexOf("Exif");
        QVERIFY(app1 > 0);
        QByteArray lying = jpeg; // APP1 claims more than the file holds
        lying[app1 - 2] = char(0xFF);
        lying[app1 - 1] = char(0xF0);
        QByteArray outOfBounds = minimalTiff(); // a tag whose data lies far past the end
        outOfBounds[10] = char(0x0f);           // Make, ASCII, 0x7fffffff characters
        outOfBounds[12] = char(2);
        outOfBounds[14] = outOfBounds[15] = outOfBounds[16] = char(0xff);
        outOfBounds[17] = char(0x7f);
        QByteArray scrambled = jpeg; // the Exif block overwritten
        // Overwrites from past the 6-byte "Exif" header up to the last 20 bytes, leaving the
        // JPEG's end in place; i * 37 wraps to a byte.
        for (qsizetype i = app1 + 6; i < jpeg.size() - 20; ++i)
            scrambled[i] = char(i * 37);
        const QList<QPair<QString, QByteArray>> files = {
            {"cut-in-exif.jpg", jpeg.left(app1 + 20)},
            {"cut-after-soi.jpg", jpeg.left(3)},
            {"lying-length.jpg", lying},
            {"scrambled.jpg", scrambled},
            {"empty.jpg", {}},
            {"text.tif", "II*\0 not a tiff at all"},
            {"out-of-bounds.tif", outOfBounds},
            {"cut.mp3", silentMp3().left(5)},
            {"cut.flac", minimalFlac().left(10)},
            {"cut.ogg", minimalOggVorbis().left(40)},
            {"noise.ogg", QByteArray(3000, 'O')},
            {"notes.txt", "just text"},
            // Begins like an ASF video: Exiv2's video decoder looped forever on it.
            {"asf-hang.jpg", readFixture("media/asf-hang.bin")},
            {"asf-hang.wmv", readFixture("media/asf-hang.bin")},
        };
        for (const auto &file : files) {
            // A named copy: clang 14 lets no lambda capture a structured binding.
            const QString &name = file.first;
            QVERIFY(writeBytes(path(name), file.second));
            keepAsSeed(path(name));
            QString out;
            // Every photo and audio keyword is expanded on every file while stderr is captured.
            const QByteArray printed =
                stderrOf([&] { out = expand(kAllPhotoKeywords + kAllAudioKeywords, path(name)); });
            // No brace left means each keyword was recognised and replaced, if only by empty text.
            QVERIFY2(!out.contains(u'{'), qPrintable(name + ": " + out));
            // Reading a damaged file must print nothing, from this code or from the libraries it
            // calls.
            QVERIFY2(printed.isEmpty(), qPrintable(name + ": " + QString::fromLocal8Bit(printed)));
        }
        // The scrambled Exif block yields no photo field at all, only the bars between them.
        QCOMPARE(expand(kAllPhotoKeywords, path("scrambled.jpg")).remove(u'|'), QString());
        // A path that does not exist gives empty text.
        QCOMPARE(expand("{taken}", path("no-such-file.jpg")), QString());
    }

    // A preview reads its photos ahead on other threads; the names are those
    // a reading in place gives, whatever the list holds between the photos.
    void readAheadGivesTheNamesOfAReadingInPlace()
    {
        QTemporaryDir dir;
        RenameItemList items;
        // Fifteen of each of six kinds by i % 6: 0-2 dated photos, 3 plain text, 4 folders and 5
        // photos deleted before the preview.
        for (int i = 0; i < 90; ++i) {
            const QString p = dir.filePath(QStringLiteral("f%1.jpg").arg(i, 2, 10, QChar(u'0')));
            switch (i % 6) {
            case 3:
                QVERIFY(writeBytes(p, "no picture"));
                break;
            case 4: // a folder: never read
                QVERIFY(QDir().mkpath(p));
                QVERIFY(items.addFolderItem(p));
                continue;
            default:
                QVERIFY(writePhoto(p, Exiv2::ImageType::jpeg,
                                   {{"Exif.Photo.DateTimeOriginal", QStringLiteral("2024:07:01 09:%1:00").arg(i % 60)},
                                    {"Exif.Image.Model", QStringLiteral("M%1").arg(i)}}));
            }
            QVERIFY(items.addFileItem(p));
            // Added to the list first and deleted afterwards, so the preview meets a listed file
            // that is gone.
            if (i % 6 == 5)
                QVERIFY(QFile::remove(p)); // gone before the preview
        }
        OptionPanel options;
        options.pattern = "{taken:nn}_{model}_{exif:Exif.Image.Model}";
        QuietReporter reporter;
        QVERIFY(buildPreview(items, options, m_context, {}, reporter));

        const QStringList noList;
        // A second builder with the same options and context reads each file in place, without the
        // preview's read-ahead.
        NameBuilder inPlace(options, m_context, noList);
        int dated = 0;
        for (int i = 0; i < items.count(); ++i) {
            const QString expected = inPlace.buildNewName(items.at(i), options.pattern, 1, 3, true, QString(), i);
            QCOMPARE(items.at(i).newName, expected);
            // "_M" appears only when the model was read, which happens for the 45 photos of kinds
            // 0-2.
            dated += expected.contains("_M");
        }
        QCOMPARE(dated, 45);
    }

    // The read-ahead hands out a file only in list order, within reach, and
    // drops the files passed over; a name asking out of turn reads in place.
    void readAheadHandsOutInListOrder()
    {
        QTemporaryDir dir;
        QStringList paths;
        // Two hundred photos whose make is their own index, so each read tells which file it came
        // from.
        for (int i = 0; i < 200; ++i) {
            paths.append(dir.filePath(QStringLiteral("p%1.jpg").arg(i)));
            QVERIFY(writePhoto(paths.last(), Exiv2::ImageType::jpeg, {{"Exif.Image.Make", QString::number(i)}}));
        }
        // The list is written first, so the skip happens only after the files exist.
        if (QThread::idealThreadCount() < 2)
            QSKIP("one core: nothing is read ahead");
        // A pattern with only audio keywords starts no read-ahead.
        QVERIFY(!MetadataReadAhead::start("{artist}", paths)); // audio is read in place
        // Three files start no read-ahead either.
        QVERIFY(!MetadataReadAhead::start("{make}", paths.mid(0, 3)));
        const auto readAhead = MetadataReadAhead::start("{make}", paths);
        QVERIFY(readAhead);
        // Gives "none" when nothing is handed out for the path or the reading holds no photo.
        auto makeOf = [&](int i) {
            const auto reading = readAhead->take(paths.at(i));
            return reading && reading->photo ? reading->photo->make() : QString("none");
        };
        QCOMPARE(makeOf(0), QString("0"));
        // Taking file 5 drops files 1 to 4, so asking for 3 afterwards gets nothing.
        QCOMPARE(makeOf(5), QString("5"));      // 1-4 passed over
        QCOMPARE(makeOf(3), QString("none"));   // behind
        // File 150 lies beyond reach, so nothing is handed out for it.
        QCOMPARE(makeOf(150), QString("none")); // beyond reach
        QCOMPARE(makeOf(6), QString("6"));
        // A path that is not in the list gets nothing.
        QVERIFY(!readAhead->take(dir.filePath("elsewhere.jpg")));
        // File 60 is handed out after 6, then 199 lies beyond reach and 61 follows 60 in order.
        QCOMPARE(makeOf(60), QString("60"));
        QCOMPARE(makeOf(199), QString("none"));
        QCOMPARE(makeOf(61), QString("61"));
    } // the threads still reading stop here

    // Files as phones, cameras and tagging programs write them
    // (tests/fixtures/metadata/make-fixtures.sh); exiftool reads the same.
    // The zone is UTC+2: a movie header's UTC time is shown on its clock.
    void filesOfPhonesAndCameras_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Date with milliseconds, then camera; an empty part after the bar means no camera was
        // found.
        const QString takenAndCamera = "{taken:yyyy-mm-dd hh:nn:ss.zzz}|{camera}";
        auto row = [](const char *file, const QString &pattern, const char *expected) {
            QTest::newRow(file) << QString(file) << pattern << QString(expected);
        };
        // The sub-seconds come through as .120.
        row("phone.heic", takenAndCamera, "2024-07-01 09:05:03.120|Apple iPhone 12");
        row("camera.avif", takenAndCamera, "2023-03-04 05:06:07.000|Canon EOS R5");
        row("exif.webp", takenAndCamera, "2019-10-11 12:13:14.000|FUJIFILM X-T3");
        row("xmp-only.png", takenAndCamera, "2020-02-03 04:05:06.000|");
        row("xmp-only.jpg", takenAndCamera, "2021-05-06 07:08:09.500|");
        row("xmp-created.jpg", takenAndCamera, "2018-01-02 03:04:05.000|");
        // The movie header's UTC 10:11:12 is shown as 12:11:12 on the UTC+2 clock.
        row("ffmpeg.mp4", takenAndCamera, "2015-08-09 12:11:12.000|");
        row("ffmpeg.mov", takenAndCamera, "2015-08-09 12:11:12.000|");
        row("ffmpeg.m4v", takenAndCamera, "2015-08-09 12:11:12.000|");
        row("ffmpeg.3gp", takenAndCamera, "2015-08-09 12:11:12.000|");
        // A QuickTime creation-date key is shown as written on its own clock, with the camera read
        // from the movie's keys.
        row("apple.mov", takenAndCamera, "2024-07-01 09:05:03.000|Apple iPhone 12");
        // Text as written: language alternatives, IPTC's character sets.
        row("xmp-only.jpg", "{exif:Xmp.dc.title}", "Beach day 1");
        row("xmp-created.jpg", "{exif:Xmp.dc.title}", "Plage");
        // Latin-1 and UTF-8 IPTC text, with or without a stated character set, all decode to the
        // same city name.
        row("iptc-latin1.jpg", "{exif:Iptc.Application2.City}", "Zürich");
        row("iptc-utf8.jpg", "{exif:Iptc.Application2.City}", "Zürich");
        row("iptc-utf8-untagged.jpg", "{exif:Iptc.Application2.City}", "Zürich");
        // WAV and AIFF tags in RIFF INFO or an ID3 chunk.
        row("info.wav", "{artist}|{title}", "InfoArtist|Info title");
        row("id3.wav", "{artist}", "Id3Artist");
        row("id3.aiff", "{artist}|{title}", "Id3Artist|Aiff title");
    }

    void filesOfPhonesAndCameras()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // Fixture files are read in place; checking that each exists gives a clear failure for a
        // missing one.
        const QString path = QStringLiteral(MORVANE_FIXTURES "/metadata/") + file;
        QVERIFY(QFile::exists(path));
        QString out;
        const QByteArray printed = stderrOf([&] { out = expand(pattern, path); });
        QCOMPARE(out, expected);
        // Reading real fixture files must print nothing on stderr.
        QVERIFY2(printed.isEmpty(), printed.constData());
    }

    // The movie box wherever it lies, in both header versions; dates that
    // are not set, and boxes that lie about their size, give none.
    void movieBoxes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // 10:11:12 UTC, which reads 12:11:12 on the test's UTC+2 clock.
        const QDateTime made(QDate(2015, 8, 9), QTime(10, 11, 12), Qt::UTC);
        const QByteArray mp4 = box("ftyp", "isom\0\0\2\0isomiso2");
        const QByteArray apple = quickTimeKeys(
            {{"com.apple.quicktime.make", "Apple"}, {"com.apple.quicktime.creationdate", "2024-07-01T09:05:03-0700"}});
        // A size of 1 means a 64-bit size follows: high word 0, low word 20, which is the 16-byte
        // header plus the 4-byte "data" payload.
        QByteArray bigData = be32(1) + "mdat" + be32(0) + be32(20) + "data";
        // clang-format off
        QTest::newRow("version 0") << mp4 + box("moov", movieHeader(0, made)) << "2015-08-09 12:11:12";
        QTest::newRow("version 1 after 64-bit media data")
            << mp4 + bigData + box("moov", movieHeader(1, made)) << "2015-08-09 12:11:12";
        // No file type box at all: an empty "wide" box comes first and the movie box is still
        // found.
        QTest::newRow("old QuickTime, no file type") << box("wide", {}) + box("moov", movieHeader(0, made))
                                                     << "2015-08-09 12:11:12";
        // The QuickTime creation date, written with a -0700 offset, wins over the header and is
        // kept at 09:05:03 rather than converted to UTC+2.
        QTest::newRow("Apple's date as written") << mp4 + box("moov", movieHeader(0, made) + apple)
                                                 << "2024-07-01 09:05:03";
        // The keys inside an ISO full meta box are read the same way; the Z time 03:04:05 is shown
        // unchanged.
        QTest::newRow("ISO meta box") << mp4 + box("moov", quickTimeKeys({{"com.apple.quicktime.creationdate",
                                                                          "2020-01-02T03:04:05Z"}}, true))
                                      << "2020-01-02 03:04:05";
        // A header time of 0 counts as no date.
        QTest::newRow("not set") << mp4 + box("moov", movieHeader(0, {})) << "";
        // A HEIF brand marks the file as a picture, so its movie box is not read.
        QTest::newRow("a HEIF brand is a picture") << box("ftyp", "heic\0\0\0\0mif1heic")
                                                        + box("moov", movieHeader(0, made)) << "";
        // The movie box claims 4000 bytes, more than the file holds, yet the header inside it is
        // still read.
        QTest::newRow("movie box cut short: what is there") << mp4 + be32(4000) + "moov" + movieHeader(0, made)
                                                           << "2015-08-09 12:11:12";
        // 14 bytes leave the header only 6 bytes of payload, too short to hold a time, so there is
        // no date.
        QTest::newRow("header cut") << mp4 + box("moov", movieHeader(0, made).left(14)) << "";
        // clang-format on
    }

    void movieBoxes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // Checked twice, on the bytes in memory and on the same bytes written to a file, so both
        // ways of reading agree.
        const QDateTime taken = PhotoMetadata::fromBytes(bytes).takenOnWallClock(m_context.timeZone);
        QCOMPARE(taken.toString("yyyy-MM-dd hh:mm:ss"), expected);
        const QString p = path("movie.mp4");
        QVERIFY(writeBytes(p, bytes));
        QCOMPARE(expand("{taken:yyyy-mm-dd hh:nn:ss}", p), expected);
    }

    void patternsWithoutMetadataKeywords()
    {
        // Not keywords: plain keywords, an unclosed brace, a space inside the braces, an empty key
        // or format, and an unknown word.
        for (const char *p : {"{name}_{counter}", "{artist", "{ title}", "{exif:}", "{taken:}", "{albumartists}"})
            QVERIFY2(!hasExtendedKeywords(p), p);
        // Keywords: a name in upper case, one after plain text, and one with a one-letter format.
        for (const char *p : {"{YEAR}", "x{exif:a}", "{taken:d}"})
            QVERIFY2(hasExtendedKeywords(p), p);
    }
};

// Gives main a non-GUI application object; the .moc include is needed because the Q_OBJECT class
// lives in this .cpp file.
QTEST_GUILESS_MAIN(TestMetadataKeywords)
#include "test_metadata_keywords.moc"
