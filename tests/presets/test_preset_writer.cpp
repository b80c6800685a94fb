/*
 * Checks the preset writer: presetBytes turns an OptionPanel into a byte image (a UTF-8 BOM, a
 * brace, one "key":value line per option ended by CR LF), and savePreset writes that image to a
 * path. The tests compare a full fixture byte for byte and check the layout and the escaping of
 * single lines, picked out by lineOf. They also check that a save replaces a longer earlier file
 * and that a save failing under a file size limit leaves the earlier file intact with no other
 * file beside it. Saving into a missing folder must throw with the path in its message.
 */
#include "engine/morvane_error.h"
#include "presets/preset_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace morvane;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, so an absent fixture fails the comparison
    // instead of aborting the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

OptionPanel workedExample()
{
    OptionPanel o;
    o.find = QStringLiteral("IMG_");
    o.pattern = QStringLiteral("{counter}_{name}");
    o.caseChange = CaseChange::Lower;
    o.changeExt = true;
    o.newExt = QStringLiteral("jpg");
    o.insertPos = QStringLiteral("0");
    o.charactersToRemove = QStringLiteral("#");
    o.collapseDoubleSpaces = true;
    o.batchMode = BatchMode::CopyToFolder;
    o.destination = QStringLiteral("D:\\Photos\\Sorted");
    return o;
}

// The key line of a preset, without its CR LF.
QByteArray lineOf(const QByteArray &bytes, const QByteArray &key)
{
    // Splitting on '\n' leaves the '\r' at each line's end, which chopped(1) drops. The key is
    // matched with its quotes and colon, so "find" cannot match a longer key.
    for (const QByteArray &line : bytes.split('\n'))
        if (line.startsWith("\"" + key + "\":"))
            return line.chopped(1);
    return {};
}

} // namespace

class TestPresetWriter : public QObject {
    Q_OBJECT
private slots:
    void workedExampleByteForByte()
    {
        QCOMPARE(presetBytes(workedExample()), readAll(MORVANE_FIXTURES "/presets/worked_example.json"));
    }

    void layout()
    {
        const QByteArray bytes = presetBytes(OptionPanel());
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF{\r\n"));
        QVERIFY(bytes.endsWith("\"companions\":true\r\n}\r\n"));
        // 36 CR LF pairs and 36 LF bytes means every line feed follows a carriage return; a bare
        // LF would make the counts differ.
        QCOMPARE(bytes.count("\r\n"), 36);
        QCOMPARE(bytes.count('\n'), 36);
    }

    void valueLines_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<OptionPanel>("options");
        OptionPanel o;
        o.destination = QStringLiteral("C:\\Out\\New");
        o.find = QStringLiteral("say \"hi\"");
        o.replace = QStringLiteral("a\\\"b");
        o.caseChange = CaseChange::Title;
        // A tab, an accented letter, a CJK character and \x01. The expected line holds them as raw
        // UTF-8 (C3 A9, E6 97 A5) and raw control bytes, not as escapes.
        o.pattern = QStringLiteral("\tcaf\u00e9/\u65e5\x01");
        o.counterStart = QString();
        o.digits = QStringLiteral("1\"2\\");
        o.includeSubfolders = true;
        // clang-format off
        QTest::newRow("backslashes doubled") << QByteArray("destination") << QByteArray("\"destination\":\"C:\\\\Out\\\\New\",") << o;
        QTest::newRow("quotes escaped") << QByteArray("find") << QByteArray("\"find\":\"say \\\"hi\\\"\",") << o;
        // The value is a, backslash, quote, b. The backslash becomes two and the quote gains one,
        // giving a\\\"b.
        QTest::newRow("backslash before quote") << QByteArray("replace") << QByteArray("\"replace\":\"a\\\\\\\"b\",") << o;
        QTest::newRow("choice as its index") << QByteArray("case") << QByteArray("\"case\":3,") << o;
        QTest::newRow("empty numeric text") << QByteArray("counterStart") << QByteArray("\"counterStart\":\"\",") << o;
        // Digits boxes can hold pasted text; escaping keeps them from cutting the line.
        QTest::newRow("numeric text escaped") << QByteArray("digits") << QByteArray("\"digits\":\"1\\\"2\\\\\",") << o;
        QTest::newRow("hidden check box saved") << QByteArray("includeSubfolders") << QByteArray("\"includeSubfolders\":true,") << o;
        QTest::newRow("control and non-ASCII kept")
            << QByteArray("pattern") << QByteArray("\"pattern\":\"\tcaf\xC3\xA9/\xE6\x97\xA5\x01\",") << o;
        // clang-format on
    }
    void valueLines()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, expected);
        QFETCH(OptionPanel, options);
        QCOMPARE(lineOf(presetBytes(options), key), expected);
    }

    void saveReplacesWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        OptionPanel big;
        big.find = QString(5000, QLatin1Char('x'));
        // The first save writes a 5000-character find text, longer than the worked example, so the
        // second file must be shorter, not overwritten only at its start.
        savePreset(path, big);
        savePreset(path, workedExample());
        QCOMPARE(readAll(path), presetBytes(workedExample()));
    }

    // A write that fails half-way (here: the file size limit) must not leave
    // a truncated preset behind.
    void failedSaveKeepsEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        savePreset(path, workedExample());
        OptionPanel big;
        big.find = QString(100000, QLatin1Char('x'));

        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // The 100000-character find text cannot fit in 4096 bytes. With SIGXFSZ ignored, the write
        // fails with an error instead of killing the process.
        small.rlim_cur = 4096;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        bool threw = false;
        try {
            savePreset(path, big);
        } catch (const MorvaneError &) {
            threw = true;
        }
        // The old limit comes back before any check, so a failing QVERIFY cannot leave later tests
        // under the 4096-byte limit.
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(threw);
        QCOMPARE(readAll(path), presetBytes(workedExample()));
        // Only p.json remains, so a failed save leaves no partial or temporary file in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.json")});
    }

    void saveIntoMissingFolderFails()
    {
        QTemporaryDir dir;
        try {
            savePreset(dir.filePath(QStringLiteral("no/such/p.json")), OptionPanel());
            QFAIL("no error");
        } catch (const MorvaneError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("no/such/p.json")), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestPresetWriter)
#include "test_preset_writer.moc"
