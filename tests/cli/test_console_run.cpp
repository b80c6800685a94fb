/*
 * Runs the built program as a child process in console mode and checks its exit status, stdout,
 * stderr and the files it leaves behind, covering dry runs, real renames, undo and its history,
 * name encodings, the batch lock, and usage and run failures. Each slot builds a folder under
 * m_files with fresh(), calls Morvane() with arguments and an optional working directory, then
 * compares names() of that folder with what it expects. The child's APPDATA points at m_appData,
 * so its undo log, history and lock file all live there. Status 0 is success, 1 a failed or
 * partial run, 2 a usage fault.
 */
#include "presets/preset_writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

using namespace morvane;

namespace {

// exitCode stays -1 when the child times out or does not exit normally, so any comparison with a
// real status then fails.
struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Writes content over path; a failed open is recorded as a test failure, but QVERIFY only returns
// from this helper, not from the caller.
void touch(const QString &path, const QByteArray &content = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QStringList names(const QString &folder)
{
    // Hidden files are included and the list is sorted by name, so results compare in a fixed
    // order; subfolders are not listed.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

} // namespace

class TestConsoleRun : public QObject {
    Q_OBJECT
    QTemporaryDir m_appData;
    // Both temporary folders live as long as the test object, so files from earlier slots stay;
    // each slot therefore works in its own subfolder name.
    QTemporaryDir m_files;

    // Runs the program without any display in the user's language given; the undo log goes to m_appData.
    Result Morvane(const QStringList &arguments, const QString &workingDir = {},
                   const QString &language = QStringLiteral("en_US"),
                   const QString &program = QStringLiteral(MORVANE_BINARY))
    {
        // A fresh process per call, started with the environment built below.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The display variables are removed so the program cannot reach a display, and LC_ALL and
        // LC_MESSAGES so that LANGUAGE and LANG alone choose the message language.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANGUAGE"), language);
        env.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
        // UndoLog(), the history folder and the lock path used below all assume the program keeps
        // its data under this folder.
        env.insert(QStringLiteral("APPDATA"), m_appData.path());
        p.setProcessEnvironment(env);
        if (!workingDir.isEmpty())
            p.setWorkingDirectory(workingDir);
        p.start(program, arguments);
        Result r;
        // The wait is at most 60 seconds; after a timeout or a crash the result keeps exitCode -1
        // and empty output.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // The log path the program writes under APPDATA; tests check it to see whether a batch was
    // recorded.
    QString UndoLog() const { return m_appData.filePath(QStringLiteral("Quenzel/Morvane/last_rename.csv")); }

    // Creates the folder and any parents under m_files, and writes each file with its own name as
    // content; files already there are kept, so a second call with the same name adds to the
    // folder.
    QString fresh(const QString &name, const QStringList &files)
    {
        const QString folder = m_files.filePath(name);
        QDir().mkpath(folder);
        for (const QString &f : files)
            touch(folder + QLatin1Char('/') + f, f.toUtf8());
        return folder;
    }

private slots:
    // Each slot starts without an undo log, so a check that no log exists covers only that slot's
    // runs.
    void init() { QFile::remove(UndoLog()); }

    void dryRunListsAndTouchesNothing()
    {
        const QString dir = fresh(QStringLiteral("dry"), {"a.txt"});
        const Result r = Morvane({"/cli", "/quiet", "/dryrun", "/pattern={counter}_{name}", dir});
        QCOMPARE(r.exitCode, 0);
        // One line per row: the old full path, a tab, the new name; the counter shows here as
        // three digits starting at 1.
        QCOMPARE(r.out, (dir + "/a.txt\t001_a.txt\n").toUtf8());
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(names(dir), QStringList{"a.txt"});
        // A dry run renames nothing and writes no undo log.
        QVERIFY(!QFile::exists(UndoLog()));
    }

    // Sidecars follow their file: the dry run lists each one that moves, the
    // run gives those names, and undo puts every file back. Turned off, the
    // files of a mask's photos go alone.
    void companionsFollowTheirFile()
    {
        const QStringList files{"IMG_0001.JPG", "IMG_0001.JPG.xmp", "IMG_0001.xmp", "notes.txt"};
        const QString dir = fresh(QStringLiteral("companions"), files);
        const QStringList run{"/cli", "/quiet", "/pattern=p{counter}", dir};
        const Result dry = Morvane(QStringList{"/dryrun"} + run);
        QCOMPARE(dry.exitCode, 0);
        // Both sidecars take IMG_0001.JPG's new base and keep their own suffixes, so the photo and
        // its two sidecars share counter 1 and notes.txt takes 2.
        QCOMPARE(dry.out,
                 (dir + "/IMG_0001.JPG\tp001.JPG\n" + dir + "/IMG_0001.JPG.xmp\tp001.JPG.xmp\n" + dir
                  + "/IMG_0001.xmp\tp001.xmp\n" + dir + "/notes.txt\tp002.txt\n")
                     .toUtf8());
        QCOMPARE(Morvane(run).exitCode, 0);
        QCOMPARE(names(dir), (QStringList{"p001.JPG", "p001.JPG.xmp", "p001.xmp", "p002.txt"}));
        // One undo restores all four names, sidecars included.
        QCOMPARE(Morvane({"/cli", "/quiet", "/undo"}).exitCode, 0);
        QCOMPARE(names(dir), files);

        // With companions off, only the photo that matches the mask is in the batch; the mask
        // *.jpg matches a .JPG name here.
        const QStringList alone{"/cli", "/quiet", "--companions=false", "/mask=*.jpg", "/pattern=p{counter}", dir};
        QCOMPARE(Morvane(QStringList{"/dryrun"} + alone).out, (dir + "/IMG_0001.JPG\tp001.JPG\n").toUtf8());
        QCOMPARE(Morvane(alone).exitCode, 0);
        // The sidecars keep their old names next to the renamed photo.
        QCOMPARE(names(dir), (QStringList{"IMG_0001.JPG.xmp", "IMG_0001.xmp", "notes.txt", "p001.JPG"}));
    }

    // Problems go to stderr, one line each; the listing and the exit status stay.
    void dryRunReportsProblems()
    {
        const QString dir = fresh(QStringLiteral("clash"), {"a.txt", "b.txt", "c.txt", "same.txt"});
        const QStringList files{dir + "/a.txt", dir + "/b.txt", dir + "/c.txt", dir + "/same.txt"};
        // Four files named one by one, and the pattern gives all of them same.txt.
        const Result r = Morvane(QStringList{"/cli", "/quiet", "/dryrun", "/pattern=same"} + files);
        QCOMPARE(r.exitCode, 0);
        // The listing gives the names the run gives; the problem lines say why.
        QCOMPARE(r.out,
                 (dir + "/a.txt\tsame (1).txt\n" + dir + "/b.txt\tsame (2).txt\n" + dir + "/c.txt\tsame (3).txt\n" + dir
                  + "/same.txt\tsame.txt\n")
                     .toUtf8());
        // Only the numbered rows get a problem line, and each names another row wanting the same
        // name: row 1 names row 2, rows 2 and 3 name row 1.
        QCOMPARE(r.err,
                 ("row 1\t" + dir
                  + "/a.txt\tsame.txt\tWill be named same (1).txt (Same new name as row 2)\n"
                    "row 2\t"
                  + dir
                  + "/b.txt\tsame.txt\tWill be named same (2).txt (Same new name as row 1)\n"
                    "row 3\t"
                  + dir + "/c.txt\tsame.txt\tWill be named same (3).txt (Same new name as row 1)\n")
                     .toUtf8());

        // The real run warns with the same lines before it starts, and still runs.
        const Result run = Morvane(QStringList{"/cli", "/quiet", "/pattern=same"} + files);
        QCOMPARE(run.exitCode, 0);
        // The real run writes the same lines prefixed with Warning:, yet still renames and ends
        // with 0.
        QVERIFY(run.err.startsWith(
            ("Warning: row 1\t" + dir + "/a.txt\tsame.txt\tWill be named same (1).txt (Same new name as row 2)\n")
                .toUtf8()));
        QCOMPARE(names(dir), (QStringList{"same (1).txt", "same (2).txt", "same (3).txt", "same.txt"}));
    }

    // A name too long for the file system stops the run before any file moves.
    // What the dry run lists is what the run then gives, name for name, and
    // both end with the same status; a refused run moves nothing.
    void dryRunListingIsWhatTheRunGives_data()
    {
        QTest::addColumn<QStringList>("files");   // in the batch, in this order
        QTest::addColumn<QStringList>("outside"); // in the same folder, not in the batch
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused"); // nothing may move
        using L = QStringList;
        // 250 x's plus .txt is a name of 254 characters; the number a clash would add, as in "
        // (1)", pushes it past what the row below expects the file system to take.
        const QString longBase(250, u'x');
        // clang-format off
        QTest::newRow("clash numbered") << L{"IMG_0010.JPG", "IMG_0010 copy.JPG"} << L{} << L{"/pattern={name}", "/find= copy", "/replace="} << 0 << false;
        QTest::newRow("file outside numbered") << L{"a.txt"} << L{"b.txt", "b (1).txt"} << L{"/pattern=b"} << 0 << false;
        QTest::newRow("file outside skipped") << L{"a.txt"} << L{"b.txt"} << L{"/pattern=b", "/conflict=skip"} << 0 << false;
        QTest::newRow("file outside overwritten") << L{"a.txt"} << L{"b.txt"} << L{"/pattern=b", "/conflict=overwrite"} << 0 << false;
        QTest::newRow("three rows one name") << L{"a.txt", "b.txt", "c.txt"} << L{} << L{"/pattern=same"} << 0 << false;
        // Each target is the other file's current name, so the run has to free a name before it
        // can use it.
        QTest::newRow("swap") << L{"2.txt", "1.txt"} << L{} << L{"/pattern={counter}", "/digits=1"} << 0 << false;
        QTest::newRow("chain") << L{"1.txt", "2.txt"} << L{} << L{"/pattern={counter}", "/start=2", "/digits=1"} << 0 << false;
        // The batch's own rows free 2.txt, but 3.txt outside the batch still blocks the second
        // row's target, which is therefore numbered.
        QTest::newRow("chain numbered behind a skipped row") << L{"1.txt", "2.txt"} << L{"3.txt"} << L{"/pattern={counter}", "/start=2", "/digits=1"} << 0 << false;
        QTest::newRow("chain onto a skipped row") << L{"1.txt", "2.txt"} << L{"3.txt"} << L{"/pattern={counter}", "/start=2", "/digits=1", "/conflict=skip"} << 0 << false;
        // Removing ax leaves the first row with an empty name; the run is refused with status 1
        // and nothing moves.
        QTest::newRow("empty name refused") << L{"a.txt", "b.txt"} << L{} << L{"/pattern={name}x", "/find=ax", "/replace="} << 1 << true;
        // With /onError=skip that row is left out and b.txt is still renamed, yet the status stays
        // 1.
        QTest::newRow("empty name left out") << L{"a.txt", "b.txt"} << L{} << L{"/pattern={name}x", "/find=ax", "/replace=", "/onError=skip"} << 1 << false;
        QTest::newRow("spaces only") << L{"a.txt"} << L{} << L{"/pattern=  "} << 1 << true;
        QTest::newRow("numbered name too long") << L{"a.txt"} << L{longBase + ".txt"} << L{"/pattern=" + longBase} << 1 << true;
        // A relative destination for copy is refused with status 1.
        QTest::newRow("relative destination") << L{"a.txt"} << L{} << L{"--batchMode=copy", "--destination=out", "/pattern=b"} << 1 << true;
        // clang-format on
    }
    void dryRunListingIsWhatTheRunGives()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, outside);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(bool, refused);
        // Each data row gets its own folder, named after its tag, so rows cannot see each other's
        // files.
        const QString dir = fresh(QStringLiteral("final-") + QTest::currentDataTag(), files + outside);
        QStringList paths;
        for (const QString &f : files)
            paths.append(dir + u'/' + f);
        const QStringList before = names(dir);

        // The dry run must end with the same status as the real run and must leave the folder
        // unchanged.
        const Result dry = Morvane(QStringList{"/cli", "/quiet", "/dryrun"} + options + paths, dir);
        QCOMPARE(dry.exitCode, status);
        QCOMPARE(names(dir), before);
        QSet<QString> expected(outside.begin(), outside.end());
        const QList<QByteArray> lines = dry.out.split('\n');
        // Splitting on newline leaves one empty piece after the last line, hence one more than the
        // number of rows.
        QCOMPARE(lines.size(), files.size() + 1);
        for (int i = 0; i < files.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).split('\t');
            QCOMPARE(QString::fromUtf8(fields.value(0)), paths.at(i));
            // The names expected after the run are the outside files plus each listed new name,
            // taken as a set: in the overwrite row, b.txt is both outside and listed, and counts
            // once.
            expected.insert(QString::fromUtf8(fields.value(1)));
        }

        const Result run = Morvane(QStringList{"/cli", "/quiet"} + options + paths, dir);
        QCOMPARE(run.exitCode, status);
        // A refused run must leave exactly the names found before the dry run.
        if (refused) {
            QCOMPARE(names(dir), before);
        } else {
            QStringList want = expected.values();
            want.sort();
            QCOMPARE(names(dir), want);
        }
    }

    // One folder under three spellings is one set of rows: listed once, renamed once.
    void oneRowPerFile()
    {
        const QString b = fresh(QStringLiteral("spell/B"), {"x.txt", "y.txt"});
        QVERIFY(QDir().mkpath(m_files.filePath("spell/A")));
        const QString link = m_files.filePath("spell/L");
        QVERIFY(QFile::link(b, link));
        // The same folder named directly, through A/.., through a symlink, and one of its files
        // through that link.
        const QStringList spellings{b, m_files.filePath("spell/A/../B"), link, link + "/x.txt"};
        const Result dry = Morvane(QStringList{"/cli", "/quiet", "/dryrun", "/pattern=n_{name}"} + spellings);
        QCOMPARE(dry.exitCode, 0);
        // The rows are listed once, under the folder's real path, not the link.
        QCOMPARE(dry.out, (b + "/x.txt\tn_x.txt\n" + b + "/y.txt\tn_y.txt\n").toUtf8());
        // Seven files are found in all, two for each of the three folder spellings plus the single
        // file; the first two are kept, leaving 5 that are not added again.
        QVERIFY2(dry.err.contains("Warning: 5 file(s) already in the list were not added again.\n"), dry.err);
        const Result run = Morvane(QStringList{"/cli", "/quiet", "/pattern=n_{name}"} + spellings);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(names(b), (QStringList{"n_x.txt", "n_y.txt"}));
    }

    // Files named but left out make the run end with 1 after the others are
    // renamed; hidden folders are entered only when asked; a pattern's
    // mistyped keyword is said on stderr, and the name keeps it as typed.
    void leftOutAndHidden()
    {
        const QString dir = fresh(QStringLiteral("leftout"), {"a.txt"});
        // dead is a link to a missing file and pipe is a FIFO; both are named on the command line
        // but are not regular files.
        QVERIFY(QFile::link(dir + "/gone", dir + "/dead"));
        QVERIFY(::mkfifo(QFile::encodeName(dir + "/pipe").constData(), 0600) == 0);
        const Result r =
            Morvane({"/cli", "/quiet", "/pattern={bogus}_{name}", dir + "/a.txt", dir + "/dead", dir + "/pipe"});
        // a.txt is still renamed, but the two left-out files make the status 1.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Warning: {bogus} is not a keyword: it stays as typed\n"), r.err);
        QVERIFY2(
            r.err.contains(("not regular files (a broken link, a FIFO):\n" + dir + "/dead\n" + dir + "/pipe").toUtf8()),
            r.err);
        // The unknown keyword stays in the new name as it was typed.
        QCOMPARE(names(dir), QStringList{"{bogus}_a.txt"});

        const QString tree = fresh(QStringLiteral("hidden"), {"a.txt"});
        // A file inside a hidden folder; with subfolders on, the walk skips it unless
        // --includeHidden is given.
        QVERIFY(QDir().mkpath(tree + "/.git"));
        touch(tree + "/.git/HEAD");
        const QStringList dryRun{"/cli", "/quiet", "/dryrun", "--includeSubfolders=true", "/pattern=x_{name}", tree};
        QCOMPARE(Morvane(dryRun).out, (tree + "/a.txt\tx_a.txt\n").toUtf8());
        QCOMPARE(Morvane(dryRun + QStringList{"--includeHidden=true"}).out,
                 (tree + "/a.txt\tx_a.txt\n" + tree + "/.git/HEAD\tx_HEAD\n").toUtf8());
    }

    void tooLongNameStopsTheRun()
    {
        const QString dir = fresh(QStringLiteral("long"), {"a.txt", "b.txt"});
        const Result r =
            Morvane({"/cli", "/quiet", "/pattern={name}" + QString(260, u'x'), dir + "/a.txt", dir + "/b.txt"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("2 new name(s) cannot be used; nothing was renamed:"), r.err.constData());
        QVERIFY(r.err.contains(("row 1: " + dir + "/a.txt").toUtf8()));
        QCOMPARE(names(dir), (QStringList{"a.txt", "b.txt"}));
        QVERIFY(!QFile::exists(UndoLog()));
    }

    void dryRunEscapesAwkwardNames()
    {
        // The single file name holds a tab, a backslash and a newline.
        const QString dir = fresh(QStringLiteral("awk"), {"t\tb\\s\nl.txt"});
        const Result r = Morvane({"/cli", "/quiet", "/dryrun", "/pattern={name}", dir});
        // A dry run of a name with control characters still succeeds.
        QCOMPARE(r.exitCode, 0);
        // The path keeps TAB, "\" and LF, escaped; the new name has TAB and LF
        // replaced and keeps the "\", which Linux file systems take.
        QCOMPARE(r.out, (dir + "/t\\tb\\\\s\\nl.txt\tt_b\\\\s_l.txt\n").toUtf8());
    }

    // The user's language changes the messages, never what scripts read: the listing and the status.
    void languageLeavesListingAndStatusAlone()
    {
        const QString dir = fresh(QStringLiteral("lang"), {"a.txt", "b c.txt"});
        const QStringList dryRun = {"/cli", "/quiet", "/dryrun", "/pattern={counter}_{name}", dir};
        // A missing path is a usage fault: status 2, with nothing on stdout in any language.
        const QStringList missing = {"/cli", "/quiet", "/pattern=x", "/no/such"};
        const Result english = Morvane(dryRun);
        QCOMPARE(english.exitCode, 0);
        // The listing must match the English run byte for byte, and a clean dry run writes nothing
        // to stderr.
        for (const QString language : {"de_DE", "fr_FR"}) {
            const Result listed = Morvane(dryRun, {}, language);
            QCOMPARE(listed.exitCode, 0);
            QCOMPARE(listed.out, english.out);
            QCOMPARE(listed.err, QByteArray());
            const Result fault = Morvane(missing, dir, language);
            QCOMPARE(fault.exitCode, 2);
            QCOMPARE(fault.out, QByteArray());
        }
        // None of the runs above rename anything: one is a dry run, the other stops on the missing
        // path.
        QCOMPARE(names(dir), (QStringList{"a.txt", "b c.txt"}));

        // Its messages do follow the language.
        const Result renamed = Morvane({"/cli", "/quiet", "/pattern=x_{name}", dir}, {}, QStringLiteral("de_DE"));
        QCOMPARE(renamed.exitCode, 0);
        // The completion message on stdout is translated, while the renamed names below match what
        // an English run would give.
        QCOMPARE(renamed.out, QByteArray("Stapel abgeschlossen. Ein CSV-Protokoll wurde in AppData gespeichert.\n"));
        QCOMPARE(names(dir), (QStringList{"x_a.txt", "x_b c.txt"}));
    }

    void renameThenUndo()
    {
        const QString dir = fresh(QStringLiteral("run"), {"one.txt", "two.txt"});
        // Run from m_files with the folder named by a relative path, using the double-dash
        // spellings of the switches.
        const Result r = Morvane({"--cli", "--quiet", "/pattern=x_{name}", "/case=upper", "run"}, m_files.path());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("Batch completed. A CSV log has been saved in AppData.\n"));
        QCOMPARE(names(dir), (QStringList{"X_ONE.txt", "X_TWO.txt"}));
        QFile log(UndoLog());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray bytes = log.readAll();
        // The log begins with a fixed prefix and the header row Original,New, and its lines end
        // with CR LF.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFOriginal,New\r\n"));
        // Each line quotes the old and the new full path.
        QVERIFY2(bytes.contains(("\"" + dir + "/one.txt\",\"" + dir + "/X_ONE.txt\"\r\n").toUtf8()), bytes);
        // Three CR LF endings: the header plus one line for each of the two renamed files.
        QCOMPARE(bytes.count("\r\n"), 3);

        const Result undo = Morvane({"/cli", "/quiet", "/undo"});
        QCOMPARE(undo.exitCode, 0);
        QCOMPARE(undo.out, QByteArray("Undo completed for the last rename operation.\n"));
        QCOMPARE(names(dir), (QStringList{"one.txt", "two.txt"}));
        // A successful undo deletes the log, so a second undo finds none yet still ends with 0.
        QVERIFY(!QFile::exists(UndoLog()));

        const Result again = Morvane({"/cli", "/quiet", "/undo"});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, QByteArray("No undo log found in AppData.\n"));
    }

    // A name from an old system is listed as its bytes show, renamed once an
    // encoding reads it, and undone to its very bytes; U+FFFD is a letter like any other.
    void namesFromOldSystems()
    {
        const QString dir = fresh(QStringLiteral("old"), {QStringLiteral("ok.txt"), QStringLiteral("x\uFFFD.txt")});
        // A third name is written straight as bytes that are not valid UTF-8, using open() with
        // the encoded folder path.
        const QByteArray raw = QFile::encodeName(dir) + "/caf\xe9.txt";
        const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        // Reads the folder's raw entry names, skipping those starting with a dot, and sorts them,
        // so checks see exact bytes rather than decoded text.
        auto rawNames = [&] {
            QByteArrayList list;
            DIR *d = ::opendir(QFile::encodeName(dir).constData());
            while (const dirent *e = d ? ::readdir(d) : nullptr)
                if (e->d_name[0] != '.')
                    list.append(e->d_name);
            if (d)
                ::closedir(d);
            std::sort(list.begin(), list.end());
            return list;
        };

        Result r = Morvane({"/cli", "/quiet", "/dryrun", dir});
        QCOMPARE(r.exitCode, 0);
        // The undecodable byte shows as an escape in the listing, and stderr flags the row as Not
        // UTF-8 and suggests --fromEncoding.
        QVERIFY2(r.out.startsWith((dir + "/caf\\xE9.txt\tcaf\\xE9.txt\n").toUtf8()), r.out);
        QVERIFY2(r.err.contains(("row 1\t" + dir + "/caf\\xE9.txt\tcaf\\xE9.txt\tNot UTF-8\n").toUtf8()), r.err);
        QVERIFY2(r.err.contains("--fromEncoding=cp1252"), r.err);

        // With an encoding given, the odd name is read, changed and written back in UTF-8; the
        // other two names are upper-cased as well, the replacement character included.
        r = Morvane({"/cli", "/quiet", "--fromEncoding=latin1", "/case=upper", dir});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(rawNames(), (QByteArrayList{"CAF\xc3\x89.txt", "OK.txt", "X\xef\xbf\xbd.txt"}));
        r = Morvane({"/cli", "/quiet", "/undo"});
        QCOMPARE(r.exitCode, 0);
        // Undo puts back the original bytes, not their UTF-8 form.
        QCOMPARE(rawNames(), (QByteArrayList{"caf\xe9.txt", "ok.txt", "x\xef\xbf\xbd.txt"}));
        // A file named on the command line by its own bytes (a shell's glob gives them as they are).
        r = Morvane({"-c", "exec \"$0\" /cli /quiet --fromEncoding=cp1252 caf*", MORVANE_BINARY}, dir,
                    QStringLiteral("en_US"), QStringLiteral("/bin/sh"));
        // The shell passes the glob's match as raw bytes, so the program must find the file by
        // those bytes, and the name is written back in UTF-8.
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(rawNames(), (QByteArrayList{"caf\xc3\xa9.txt", "ok.txt", "x\xef\xbf\xbd.txt"}));
        QCOMPARE(Morvane({"/cli", "/quiet", "/undo"}).exitCode, 0);
        QCOMPARE(rawNames(), (QByteArrayList{"caf\xe9.txt", "ok.txt", "x\xef\xbf\xbd.txt"}));
        // An unknown encoding is a usage fault.
        QCOMPARE(Morvane({"/cli", "/quiet", "--fromEncoding=ebcdic", dir}).exitCode, 2);
        ::unlink(raw.constData()); // QTemporaryDir cannot reach it
    }

    // Names people mean, as a user types them: Linux-legal characters kept,
    // counters per album folder, accents in every alphabet and plain Latin letters.
    void namesPeopleMean()
    {
        // Colons and question marks are legal in Linux names.
        const QString meeting = fresh(QStringLiteral("people/notes"), {"12:30 meeting.txt", "what?.mp3"});
        Result r = Morvane({"/cli", "/quiet", "/case=upper", meeting});
        QCOMPARE(r.exitCode, 0);
        // Upper case changes only the name part; the extensions stay as they were.
        QCOMPARE(names(meeting), (QStringList{"12:30 MEETING.txt", "WHAT?.mp3"}));
        r = Morvane({"/cli", "/quiet", "--windowsSafe=true", "/case=lower", meeting});
        QCOMPARE(r.exitCode, 0);
        // --windowsSafe replaces each of those characters with an underscore, and /case=lower
        // turns the names back to lower case.
        QCOMPARE(names(meeting), (QStringList{"12_30 meeting.txt", "what_.mp3"}));

        fresh(QStringLiteral("people/albums/Blue"), {"a.flac", "b.flac"});
        fresh(QStringLiteral("people/albums/Kind of"), {"c.flac", "d.flac", "e.flac"});
        const QString albums = m_files.filePath(QStringLiteral("people/albums"));
        // --counterPerFolder starts the counter again in each album folder, shown with two digits.
        r = Morvane({"/cli", "/quiet", "--includeSubfolders=true", "--counterPerFolder=true", "/digits=2",
                     "/pattern={counter} {name}", albums});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(names(albums + "/Blue"), (QStringList{"01 a.flac", "02 b.flac"}));
        QCOMPARE(names(albums + "/Kind of"), (QStringList{"01 c.flac", "02 d.flac", "03 e.flac"}));

        const QString songs = fresh(QStringLiteral("people/songs"), {"bjöRK – JÓGA.mp3", "l'été d'orange.txt"});
        r = Morvane({"/cli", "/quiet", "/dryrun", "/case=title", songs});
        QCOMPARE(r.exitCode, 0);
        // Title case lowers the rest of each word and capitalises after an apostrophe as well,
        // accented letters included.
        QVERIFY2(r.out.contains("\tBjörk – Jóga.mp3\n") && r.out.contains("\tL'Été D'Orange.txt\n"), r.out);
        r = Morvane({"/cli", "/quiet", "/case=title", "--transliterate=true", songs});
        QCOMPARE(r.exitCode, 0);
        // --transliterate drops the accents and turns the long dash into a plain hyphen.
        QCOMPARE(names(songs), (QStringList{"Bjork - Joga.mp3", "L'Ete D'Orange.txt"}));

        // A name written by macOS is found by the composed spelling typed on Linux.
        const QString mac = fresh(QStringLiteral("people/mac"), {QStringLiteral("Cafe\u0301 noir.txt")});
        // The file name is written decomposed, a plain e followed by a combining accent, while the
        // find text uses the composed letter; the match still succeeds.
        r = Morvane({"/cli", "/quiet", QStringLiteral("/find=Caf\u00e9"), "/replace=Tea", mac});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(names(mac), QStringList{"Tea noir.txt"});
        // The undo history test counts its own batches.
        QVERIFY(QDir(m_appData.filePath(QStringLiteral("Quenzel/Morvane/history"))).removeRecursively());
    }

    // /folders: the folders given and those below them are renamed, deepest
    // first, their files left alone; a move of folders is refused with status 1.
    void foldersAsItems()
    {
        fresh(QStringLiteral("albums/Blue.Train/disc 1"), {"a.flac"});
        const QString albums = m_files.filePath(QStringLiteral("albums"));
        const Result move =
            Morvane({"/cli", "/quiet", "/folders", "--batchMode=move",
                     "--destination=" + m_files.filePath(QStringLiteral("elsewhere")), "albums/Blue.Train"},
                    m_files.path());
        // Moving folders is refused with status 1, and the file stays where it was.
        QCOMPARE(move.exitCode, 1);
        QVERIFY2(move.err.contains("The list holds 1 folder(s). Folders are renamed in place only"), move.err);
        QVERIFY(QFile::exists(albums + "/Blue.Train/disc 1/a.flac"));

        const Result r = Morvane({"/cli", "/quiet", "/folders", "--includeSubfolders=true", "/pattern={counter} {name}",
                                  "/newext=x", "albums/Blue.Train"},
                                 m_files.path());
        QCOMPARE(r.exitCode, 0);
        // The given folder and its subfolder are numbered 001 and 002 in that order, and /newext
        // leaves the folder names' dotted part alone.
        QVERIFY(QFile::exists(albums + "/001 Blue.Train/002 disc 1/a.flac"));
        const Result undo = Morvane({"/cli", "/quiet", "/undo"});
        QCOMPARE(undo.exitCode, 0);
        // One undo restores both folder names.
        QVERIFY(QFile::exists(albums + "/Blue.Train/disc 1/a.flac"));
    }

    // Undo never replaces a file saved at an old name since: that file stays
    // at its new name, the run says so on stderr and ends with 1. Older
    // batches are listed, and undone only on request.
    void undoKeepsNewWorkAndListsHistory()
    {
        const QString dir = fresh(QStringLiteral("hist"), {"a.txt"});
        // Two batches, each with one row: a.txt becomes b.txt, then b.txt becomes c.txt.
        QCOMPARE(Morvane({"/cli", "/quiet", "/pattern=b", dir}).exitCode, 0);
        QCOMPARE(Morvane({"/cli", "/quiet", "/pattern=c", dir}).exitCode, 0);
        const Result listed = Morvane({"/cli", "/quiet", "--undo-history"});
        QCOMPARE(listed.exitCode, 0);
        // Two lines of history, one for each batch.
        QCOMPARE(listed.out.count('\n'), 2);
        // Each history line gives the file count, the mode and the folder with a trailing slash.
        QVERIFY2(listed.out.contains("1 file(s)\trenamed in place\t" + dir.toUtf8() + "/\n"), listed.out);

        // A new b.txt written after the second batch: undoing c.txt back to b.txt would replace
        // it.
        touch(dir + QStringLiteral("/b.txt"), "new work");
        const Result undo = Morvane({"/cli", "/quiet", "/undo"});
        QCOMPARE(undo.exitCode, 1);
        // Undo leaves c.txt where it is, says so on stderr, and ends with 1.
        QVERIFY2(undo.err.startsWith("Warning: Undo finished, but 1 file(s) stayed at their new names"), undo.err);
        QVERIFY(undo.err.contains((dir + "/c.txt -> " + dir + "/b.txt").toUtf8()));
        QCOMPARE(names(dir), (QStringList{"b.txt", "c.txt"}));
        // The log is kept because not every row was undone.
        QVERIFY(QFile::exists(UndoLog()));
    }

    // While another run holds the lock, a second touches nothing; --onError takes stop or skip.
    void anotherBatchRunning()
    {
        const QString dir = fresh(QStringLiteral("locked"), {"a.txt"});
        const QString lockPath = m_appData.filePath(QStringLiteral("Quenzel/Morvane/batch.lock"));
        QDir().mkpath(QFileInfo(lockPath).path());
        // The test holds an exclusive lock on the program's lock file, so the child finds another
        // batch running.
        const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
        // Even with /onError=skip the run stops at once: status 1, a single line on stderr,
        // nothing renamed and no log.
        const Result r = Morvane({"/cli", "/quiet", "/pattern=b", "/onError=skip", dir});
        ::close(fd);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QByteArray("Error: Another batch is running.\n"));
        QCOMPARE(names(dir), QStringList{"a.txt"});
        QVERIFY(!QFile::exists(UndoLog()));
        // An unknown /onError word is a usage fault with status 2, reported on stderr with the
        // program's name.
        const Result bad = Morvane({"/cli", "/quiet", "/onError=maybe", dir});
        QCOMPARE(bad.exitCode, 2);
        QVERIFY(bad.err.startsWith("morvane: /onError takes stop or skip, not \"maybe\"."));
    }

    // A folder that cannot be read is named in a warning; the rest is renamed, exit 1.
    void unreadableFolder()
    {
        // Under root the permission bits below would not block reading.
        if (::geteuid() == 0)
            QSKIP("permission bits do not stop root");
        const QString dir = fresh(QStringLiteral("unreadable"), {"a.txt"});
        const QString closed = fresh(QStringLiteral("closed"), {"x.txt"});
        // Mode 0 closes the folder to reading; it is opened again right after the run so the
        // temporary folder can be cleaned up.
        QVERIFY(::chmod(QFile::encodeName(closed).constData(), 0) == 0);
        const Result r = Morvane({"/cli", "/quiet", "/pattern=b", closed, dir});
        ::chmod(QFile::encodeName(closed).constData(), 0755);
        QCOMPARE(r.exitCode, 1);
        // The warning names the closed folder followed by a colon, while dir is still renamed, for
        // status 1 in all.
        QVERIFY2(r.err.contains(closed.toUtf8() + ": "), r.err);
        QCOMPARE(names(dir), QStringList{"b.txt"});
    }

    // By date taken, shifted; a file without one goes last, named by its
    // modified time, and stderr says so.
    void byDateTaken()
    {
        const QString dir = fresh(QStringLiteral("taken"), {"notes.txt"});
        // A photo file carrying a date taken.
        QVERIFY(QFile::copy(QStringLiteral(MORVANE_FIXTURES "/metadata/phone.heic"), dir + "/phone.heic"));
        // notes.txt gets a fixed modified time in UTC.
        const QDateTime written(QDate(2023, 1, 2), QTime(1, 4, 5), Qt::UTC);
        {
            QFile notes(dir + "/notes.txt");
            QVERIFY(notes.open(QIODevice::ReadWrite));
            QVERIFY(notes.setFileTime(written, QFileDevice::FileModificationTime));
        }
        // The expected name: the written time in local time, shifted by the one hour of
        // --timeShift, in the format the pattern asks for.
        const QString notesName = written.toLocalTime().addSecs(3600).toString("yyyyMMdd_HHmmss") + ".txt";
        const QStringList arguments{"/cli",
                                    "/quiet",
                                    "/pattern={taken:yyyymmdd_hhnnss}",
                                    "--takenFallback=modified",
                                    "--timeShift=+01:00",
                                    "/sort=taken",
                                    dir + "/notes.txt",
                                    dir + "/phone.heic"};
        // Without the fallback the undated file is a problem row that the run would refuse.
        const Result strict =
            Morvane({"/cli", "/quiet", "/dryrun", "/pattern={taken:yyyymmdd_hhnnss}", dir + "/notes.txt"});
        // Without --takenFallback the dry run itself ends with 1 and names the missing date.
        QCOMPARE(strict.exitCode, 1);
        QVERIFY2(strict.err.contains("No date taken\n"), strict.err.constData());

        const Result dry = Morvane(QStringList{"/dryrun"} + arguments);
        QCOMPARE(dry.exitCode, 0);
        // /sort=taken puts the photo first and the undated file last, so the file is row 2 and is
        // named from its shifted modified time.
        QCOMPARE(dry.out,
                 (dir + "/phone.heic\t20240701_100503.heic\n" + dir + "/notes.txt\t" + notesName + "\n").toUtf8());
        QCOMPARE(
            dry.err,
            ("row 2\t" + dir + "/notes.txt\t" + notesName + "\tNo date taken: the modified time is used\n").toUtf8());

        // The real run gives the names the dry run listed.
        const Result run = Morvane(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(names(dir), (QStringList{notesName, "20240701_100503.heic"}));
    }

    void usageFaults_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        using L = QStringList;
        // clang-format off
        QTest::newRow("quiet without cli") << L{"/quiet", "x"} << QByteArray("morvane: /quiet runs a batch only together with /cli.\n");
        QTest::newRow("no files") << L{"/cli", "/quiet", "/pattern=x"} << QByteArray("morvane: No files or folders given.\n");
        QTest::newRow("missing path") << L{"/cli", "/quiet", "/pattern=x", "/no/such"} << QByteArray("morvane: File or folder not found: /no/such\n");
        QTest::newRow("switch with value") << L{"/cli", "/quiet", "/dryrun=1", "."} << QByteArray("morvane: The switch /dryrun takes no value.\n");
        QTest::newRow("unknown sort key") << L{"/cli", "/quiet", "/sort=age", "."}
                                          << QByteArray("morvane: Unknown sort key \"age\": use /sort=name, date, size, taken or none.\n");
        QTest::newRow("unknown option") << L{"/cli", "/quiet", "--colour=red", "."} << QByteArray("morvane: Unknown option --colour\n");
        QTest::newRow("bad time shift") << L{"/cli", "/quiet", "--timeShift=1:3", "."}
                                        << QByteArray("morvane: --timeShift takes [+|-][D ]HH:MM[:SS], e.g. +01:30 or \"-1 00:00\", not \"1:3\".\n");
        QTest::newRow("bad preset key value") << L{"/cli", "/quiet", "--batchMode=4", "."}
                                              << QByteArray("morvane: --batchMode takes rename|copy|move (or 0 to 2), not \"4\".\n");
        // clang-format on
    }
    void usageFaults()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const QString dir = fresh(QStringLiteral("usage"), {"keep.txt"});
        // Run inside dir, so the "." in the arguments names it.
        const Result r = Morvane(arguments, dir);
        // Every usage fault: status 2, nothing on stdout, the message and a hint line on stderr,
        // nothing renamed, no log.
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(r.err, message + "Try 'morvane --help' for more information.\n");
        QCOMPARE(names(dir), QStringList{"keep.txt"});
        QVERIFY(!QFile::exists(UndoLog()));
    }

    void help()
    {
        // Each help spelling prints the usage text to stdout and ends with 0.
        for (const char *spelling : {"--help", "/?", "/HELP"}) {
            const Result r = Morvane({QString::fromLatin1(spelling)});
            QCOMPARE(r.exitCode, 0);
            QVERIFY(r.out.startsWith("Usage: morvane"));
            QVERIFY(r.out.contains("/conflict="));
        }
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("stderrStart");
        using L = QStringList;
        // clang-format off
        QTest::newRow("invalid regular expression") << L{"/find=(", "/regex"} << QByteArray("Error: ");
        QTest::newRow("unreadable preset") << L{"/preset=/no/such.json"} << QByteArray("Error: ");
        // A preset can choose Copy with no destination: the batch stops with its warning.
        QTest::newRow("copy without destination")
            << L{"/preset=copy.json"} << QByteArray("Warning: Please select a destination folder for Copy/Move mode.\n");
        // blocked.json's destination lies under keep.txt, which is a file.
        QTest::newRow("destination inside a file") << L{"/preset=blocked.json"} << QByteArray("Error: ");
        // clang-format on
    }
    void failures()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, stderrStart);
        const QString dir = fresh(QStringLiteral("fail"), {"keep.txt"});
        // The presets are written fresh for each row: copy.json sets only the copy mode, and
        // blocked.json adds a destination under keep.txt.
        OptionPanel copy;
        copy.batchMode = BatchMode::CopyToFolder;
        savePreset(m_files.filePath(QStringLiteral("copy.json")), copy);
        copy.destination = dir + QStringLiteral("/keep.txt/out");
        savePreset(m_files.filePath(QStringLiteral("blocked.json")), copy);
        // The run starts from m_files, where the presets were written, so the relative preset
        // names lead to them.
        const Result r = Morvane(QStringList{"/cli", "/quiet"} + options + QStringList{dir}, m_files.path());
        // Failures during a run end with 1, unlike usage faults with 2, and the message ends with
        // a full stop.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(stderrStart), r.err);
        QVERIFY2(r.err.endsWith(".\n"), r.err);
        // A failed run renames nothing and leaves no undo log.
        QCOMPARE(names(dir), QStringList{"keep.txt"});
        QVERIFY(!QFile::exists(UndoLog()));
    }
};

QTEST_GUILESS_MAIN(TestConsoleRun)
#include "test_console_run.moc"
