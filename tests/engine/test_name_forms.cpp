// The rules for names people mean: Latin letters only, normal forms, characters
// Windows file systems refuse, counters per folder.

#include "engine/file_system_names.h"
#include "engine/name_builder.h"
#include "engine/name_forms.h"
#include "engine/preview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace morvane;

namespace {

// Item with a fixed size of 10, for names that need no file on disk.
RenameItem itemAt(const QString &path)
{
    RenameItem item;
    item.setPath(path);
    item.size = 10;
    return item;
}

// Ignores every message and agrees to every question, for tests that look only at the names.
class QuietReporter : public Reporter {
public:
    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    bool confirm(const QString &) override { return true; }
};

// Builds one name from the options alone, with a default NameContext, counter text "1" and list
// index 0. The old extension is kept unless changeExt is set, in which case newExt replaces it.
QString built(const OptionPanel &options, const QString &path)
{
    const NameContext context;
    const QStringList list;
    NameBuilder builder(options, context, list);
    return builder.buildNewName(itemAt(path), options.pattern, "1", !options.changeExt, options.newExt, 0);
}

} // namespace

class TestNameForms : public QObject {
    Q_OBJECT
private slots:
    // transliterate turns letters of other scripts into Latin ones, in the stem only. caseIndex
    // applies a case change as well, and the rows show the upper case of ß ending as SS.
    void transliterate_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("accents") << QStringLiteral("Grand-mère à Noël.txt") << 0 << "Grand-mere a Noel.txt";
        QTest::newRow("ligatures, sharp s") << QStringLiteral("Straße Ærø.txt") << 0 << "Strasse AEro.txt";
        QTest::newRow("cyrillic") << QStringLiteral("Москва.mp3") << 0 << "Moskva.mp3";
        QTest::newRow("greek") << QStringLiteral("Ελλάδα.jpg") << 0 << "Ellada.jpg";
        QTest::newRow("chinese") << QStringLiteral("東京.jpg") << 0 << "dong jing.jpg";
        QTest::newRow("japanese kana") << QStringLiteral("テキスト.txt") << 0 << "tekisuto.txt";
        // A combining accent is dropped, leaving the base letter.
        QTest::newRow("decomposed accent") << QStringLiteral("Cafe\u0301.txt") << 0 << "Cafe.txt";
        QTest::newRow("after the case") << QStringLiteral("straße.txt") << 2 << "STRASSE.txt";
        QTest::newRow("after title case") << QStringLiteral("élan vital.txt") << 3 << "Elan Vital.txt";
        // The extension keeps its accent; only the stem is transliterated.
        QTest::newRow("extension untouched") << QStringLiteral("Noël.café") << 0 << QStringLiteral("Noel.café");
        QTest::newRow("ascii as it is") << "Plain name-1.txt" << 0 << "Plain name-1.txt";
        // Characters with no Latin form, such as an emoji, stay as they are.
        QTest::newRow("emoji stays") << QStringLiteral("x \U0001F600.txt") << 0 << QStringLiteral("x \U0001F600.txt");
        // clang-format on
    }

    void transliterate()
    {
        QFETCH(QString, fileName);
        QFETCH(int, caseIndex);
        QFETCH(QString, expected);
        OptionPanel options;
        options.transliterate = true;
        options.caseChange = CaseChange(caseIndex);
        QCOMPARE(built(options, "/d/" + fileName), expected);
    }

    // form maps onto NormalForm: 0 leaves the name alone, 1 composes (NFC), 2 decomposes (NFD).
    // Unlike transliteration, normalization also applies to the extension.
    void normalize_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        const QString nfc = QStringLiteral("Caf\u00e9.t\u00e9");
        const QString nfd = QStringLiteral("Cafe\u0301.te\u0301");
        // clang-format off
        QTest::newRow("none keeps composed") << 0 << nfc << nfc;
        QTest::newRow("none keeps decomposed") << 0 << nfd << nfd;
        QTest::newRow("nfc, extension too") << 1 << nfd << nfc;
        QTest::newRow("nfd, extension too") << 2 << nfc << nfd;
        QTest::newRow("nfc of ascii") << 1 << "plain.txt" << "plain.txt";
        // clang-format on
    }

    void normalize()
    {
        QFETCH(int, form);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        OptionPanel options;
        options.normalize = NormalForm(form);
        QCOMPARE(built(options, "/d/" + fileName), expected);
    }

    // ":" and the rest are legal on Linux file systems; "Windows-safe" and a
    // target that refuses them (tested on exFAT in the batch tests) replace them.
    void windowsReserved()
    {
        OptionPanel options;
        options.pattern = "{name} \"<a|b>\" \\ *";
        QCOMPARE(built(options, "/d/12:30 what?.txt"), QStringLiteral("12:30 what? \"<a|b>\" \\ *.txt"));
        options.windowsSafe = true;
        // With windowsSafe, every reserved character, including the quote and the backslash,
        // becomes "_".
        QCOMPARE(built(options, "/d/12:30 what?.txt"), QStringLiteral("12_30 what_ __a_b__ _ _.txt"));

        // replaceWindowsReservedChars changes the string in place and returns a mask with one bit
        // per distinct reserved character it replaced; ":" occurs twice but sets one bit.
        QString name = QStringLiteral("a:b?c:d");
        QCOMPARE(replaceWindowsReservedChars(name), quint8(windowsReservedBit(u':') | windowsReservedBit(u'?')));
        QCOMPARE(name, QStringLiteral("a_b_c_d"));
        // windowsReservedCharsText lists the characters in a mask, separated by spaces.
        QCOMPARE(windowsReservedCharsText(windowsReservedBit(u':') | windowsReservedBit(u'?')), QStringLiteral(": ?"));
    }

    // On tmpfs (and ext4, btrfs, XFS) the preview keeps them and marks nothing.
    void previewKeepsReservedOnLinuxFileSystems()
    {
        QTemporaryDir shm(QStringLiteral("/dev/shm/morvane-test-XXXXXX"));
        if (!shm.isValid())
            QSKIP("no /dev/shm here");
        // A tmpfs folder does not refuse the reserved characters, and neither does a path below it
        // that has not been made yet.
        QVERIFY(!refusesWindowsReservedChars(shm.path()));
        QVERIFY(!refusesWindowsReservedChars(shm.path() + "/not/made/yet"));
        RenameItemList items;
        items.append(itemAt(shm.path() + "/12:30 meeting.txt"));
        OptionPanel options;
        options.caseChange = CaseChange::Upper;
        QuietReporter reporter;
        QVERIFY(buildPreview(items, options, NameContext(), {}, reporter));
        QCOMPARE(items.at(0).newName, QStringLiteral("12:30 MEETING.txt"));
        // reservedReplaced stays zero, so no character was swapped for this item.
        QCOMPARE(items.at(0).reservedReplaced, quint8(0));
    }

    // Five files in three folders. The pattern "{counter}" replaces the stem, with the counter
    // starting at 0 and two digits wide.
    void countersPerFolder()
    {
        RenameItemList items;
        for (const char *path : {"/m/a/x.mp3", "/m/b/y.mp3", "/m/a/z.mp3", "/m/b/w.mp3", "/m/c/v.mp3"})
            items.append(itemAt(QString::fromLatin1(path)));
        OptionPanel options;
        options.pattern = "{counter}";
        options.counterStart = "0";
        options.digits = "2";
        QuietReporter reporter;
        auto names = [&] {
            QStringList out;
            for (int i = 0; i < items.count(); ++i)
                out << items.at(i).newName;
            return out;
        };
        QVERIFY(buildPreview(items, options, NameContext(), {}, reporter));
        QCOMPARE(names(), QStringList({"00.mp3", "01.mp3", "02.mp3", "03.mp3", "04.mp3"}));
        options.counterPerFolder = true;
        QVERIFY(buildPreview(items, options, NameContext(), {}, reporter));
        // Per folder, each folder counts on its own in list order: in a, x gets 00 and z gets 01;
        // in b, y gets 00 and w gets 01; in c, v gets 00.
        QCOMPARE(names(), QStringList({"00.mp3", "00.mp3", "01.mp3", "01.mp3", "00.mp3"}));
    }
};

QTEST_GUILESS_MAIN(TestNameForms)
#include "test_name_forms.moc"
