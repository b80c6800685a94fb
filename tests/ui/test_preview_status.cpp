// The preview's status per row in the window, the problems-only filter, the
// marked change in the New Name column and the live preview, driven through
// the real widgets offscreen.
#include "engine/paths.h"
#include "ui/file_list_model.h"
#include "ui/name_diff.h"
#include "ui/settings_dialog.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

using namespace morvane;

class TestPreviewStatus : public QObject {
    Q_OBJECT
private slots:
    // Files without a date taken named by their modified time, shifted, the
    // Status column saying so; the Date taken column appears with the photo
    // keyword and sorts, the undated by their fallback time.
    void noDateTakenUsesTheFallback()
    {
        WindowFixture f;
        const QString late = f.makeFile(QStringLiteral("a.txt"));
        const QString early = f.makeFile(QStringLiteral("b.txt"));
        for (const auto &[path, year] : {std::pair{late, 2022}, std::pair{early, 2021}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(year, 6, 1), QTime(12, 0), Qt::UTC),
                                     QFileDevice::FileModificationTime));
        }
        f.dialogs.fileAnswers.enqueue({late, early});
        f.click("btnAdd");
        QVERIFY(f.list()->isColumnHidden(FileListModel::TakenColumn));

        SettingsDialog *settings = f.window->settingsDialog();
        settings->findChild<QComboBox *>("cbTakenFallback")->setCurrentIndex(int(TakenFallback::Modified));
        auto *shift = settings->findChild<QLineEdit *>("edtTimeShift");
        shift->setText("1:3");
        QVERIFY(shift->toolTip().startsWith("Not a time shift"));
        shift->setText("+1 00:00");
        QVERIFY(!shift->toolTip().startsWith("Not a time shift"));
        f.type("edtPattern", QStringLiteral("{taken:yyyymmdd}"));
        f.click("btnPreview");
        QCOMPARE(f.column(FileListModel::NewNameColumn), QStringList({"20220602.txt", "20210602.txt"}));
        QCOMPARE(f.column(FileListModel::StatusColumn),
                 QStringList(2, QStringLiteral("No date taken: the modified time is used")));
        QVERIFY(!f.list()->isColumnHidden(FileListModel::TakenColumn));
        QCOMPARE(f.column(FileListModel::TakenColumn), QStringList(2, QString()));

        emit f.list()->horizontalHeader()->sectionClicked(FileListModel::TakenColumn);
        QCOMPARE(f.column(FileListModel::OriginalNameColumn), QStringList({"b.txt", "a.txt"}));
    }

    void twoFilesBuiltToOneNameShowAsAClash()
    {
        WindowFixture f;
        const QString a = f.makeFile(QStringLiteral("a.txt"));
        const QString b = f.makeFile(QStringLiteral("b.txt"));
        const QString c = f.makeFile(QStringLiteral("c.log"));
        f.dialogs.fileAnswers.enqueue({a, b, c});
        f.click("btnAdd");
        QCOMPARE(f.column(FileListModel::StatusColumn),
                 QStringList({"No preview yet", "No preview yet", "No preview yet"}));
        f.type("edtPattern", QStringLiteral("same"));
        f.click("btnPreview");
        // The row the batch will number says the name it will get; a clash names the other file.
        QCOMPARE(f.column(FileListModel::StatusColumn),
                 QStringList({"Ready (b.txt has the same new name)",
                              "Will be named same (1).txt (Same new name as a.txt)", "Ready"}));
        QCOMPARE(f.window->statusCounts(), QStringLiteral("1 numbered, 2 ready"));
        QCOMPARE(f.window->statusText(), QStringLiteral("Files: 3"));
        const QModelIndex clash = f.list()->model()->index(0, FileListModel::NewNameColumn);
        QCOMPARE(clash.data(Qt::ForegroundRole).value<QColor>(), QColor(0xd9, 0x3f, 0x2f));
        QCOMPARE(clash.data(Qt::ToolTipRole).toString(), QStringLiteral("Old: a.txt\nNew: same.txt"));

        // Only the problem rows, and the selection still names the model's rows.
        f.click("btnProblemsOnly");
        QCOMPARE(f.rows(), 2);
        f.list()->selectRow(1);
        f.click("btnRemove");
        QCOMPARE(f.window->renameItems().count(), 2);
        QCOMPARE(fileNamePart(f.window->renameItems().at(1).originalPath()), QStringLiteral("c.log"));
        // With b gone, a lands alone.
        QCOMPARE(f.rows(), 0);
        f.click("btnProblemsOnly");
        QCOMPARE(f.column(FileListModel::StatusColumn), QStringList({"Ready", "Ready"}));

        // A row added after the preview has none; Rename builds the names again,
        // asks about what it will do, and gives exactly the names it showed.
        f.dialogs.fileAnswers.enqueue({b});
        f.click("btnAdd");
        QCOMPARE(f.column(FileListModel::StatusColumn), QStringList({"Ready", "Ready", "No preview yet"}));
        QCOMPARE(f.window->statusCounts(), QStringLiteral("1 not built, 2 ready"));
        f.click("btnRename");
        QCOMPARE(f.dialogs.messages.at(f.dialogs.messages.size() - 2).text,
                 QStringLiteral("Proceed to rename files as shown in the preview?\n\n3 file(s) will be renamed.\n"
                                "1 of them get a number, their name being taken."));
        QCOMPARE(QDir(f.files.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({"same (1).txt", "same.log", "same.txt"}));
        QCOMPARE(f.column(FileListModel::StatusColumn), QStringList({"Renamed", "Renamed", "Renamed"}));
        QCOMPARE(f.column(FileListModel::NewNameColumn), QStringList({"same.txt", "same.log", "same (1).txt"}));
    }

    // A mistyped keyword stays as typed, and the field and the status bar say so.
    void patternFieldMarksWhatStaysAsTyped()
    {
        WindowFixture f;
        f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("a.txt"))});
        f.click("btnAdd");
        auto *pattern = f.find<QLineEdit>("edtPattern");
        f.type("edtPattern", QStringLiteral("{bogus}_{name}"));
        QVERIFY(pattern->property("patternWarning").toBool());
        QCOMPARE(pattern->toolTip(), QStringLiteral("{bogus} is not a keyword: it stays as typed"));
        QCOMPARE(pattern->accessibleDescription(), pattern->toolTip());
        f.click("btnPreview");
        QCOMPARE(f.column(FileListModel::NewNameColumn), QStringList({"{bogus}_a.txt"}));
        QVERIFY2(f.window->statusCounts().startsWith(QStringLiteral("{bogus} is not a keyword: it stays as typed")),
                 qPrintable(f.window->statusCounts()));
        f.type("edtPattern", QStringLiteral("{name}"));
        QVERIFY(!pattern->property("patternWarning").toBool());
        QVERIFY(pattern->toolTip().isEmpty());
    }

    void changedRanges_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("marked"); // the marked parts of the new name, "|" between
        // clang-format off
        QTest::newRow("same") << "a.txt" << "a.txt" << "";
        QTest::newRow("one character") << "a-b.txt" << "a_b.txt" << "_";
        QTest::newRow("prefix added") << "photo.jpg" << "001_photo.jpg" << "001_";
        QTest::newRow("two places") << "IMG_0042.JPG" << "Holiday_0042.jpg" << "Holiday|jpg";
        QTest::newRow("removed only") << "a (1).txt" << "a.txt" << "";
        QTest::newRow("all new") << "x" << "yz" << "yz";
        QTest::newRow("number changed") << "IMG_0042.JPG" << "IMG_0043.JPG" << "0043";
        QTest::newRow("date over a name") << "Holiday 2025 beach.jpg" << "2026-12-11_beach.jpg" << "2026-12-11_";
        QTest::newRow("word kept between") << "trip_a.jpg" << "2026_trip_b.jpg" << "2026_|b";
        // clang-format on
    }
    void changedRanges()
    {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QStringList parts;
        for (const TextRange &r : morvane::changedRanges(oldName, newName))
            parts << newName.mid(r.start, r.end - r.start);
        QTEST(parts.join(u'|'), "marked");
    }

    // A burst of typing gives one rebuild after the last key, by the event
    // loop's timer; F5 works with live preview off; the choice is remembered.
    void livePreviewWaitsForTheBurstToEnd()
    {
        {
            WindowFixture f;
            const QString settings = f.appData.filePath(QStringLiteral("settings.ini"));
            const QString a = f.makeFile(QStringLiteral("a.txt"));
            f.dialogs.fileAnswers.enqueue({a});
            f.click("btnAdd");
            auto *live = f.find<QToolButton>("btnLivePreview")->defaultAction();
            QVERIFY(live->isChecked()); // on unless turned off
            live->trigger();
            QSignalSpy built(f.window.get(), &MainWindow::previewBuilt);
            auto *timer = f.window->findChild<QTimer *>(QStringLiteral("livePreviewTimer"));
            f.type("edtPattern", QStringLiteral("x{name}"));
            QVERIFY(!timer->isActive()); // off: typing builds nothing
            f.click("btnPreview");
            QCOMPARE(built.size(), 1);
            QCOMPARE(f.cell(0, FileListModel::NewNameColumn), QStringLiteral("xa.txt"));
            QCOMPARE(f.window->statusCounts(), QStringLiteral("1 ready"));

            // Off, a change greys the names and says so; Rename builds them again and asks about those.
            f.type("edtPattern", QStringLiteral("y{name}"));
            QCOMPARE(f.window->statusCounts(),
                     QStringLiteral("Preview out of date: press Preview (F5), or Rename to rebuild it and confirm"));
            const QModelIndex newName = f.list()->model()->index(0, FileListModel::NewNameColumn);
            QCOMPARE(newName.data(Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
            f.dialogs.confirmAnswers.enqueue(false);
            f.click("btnRename");
            QCOMPARE(f.cell(0, FileListModel::NewNameColumn), QStringLiteral("ya.txt"));
            QCOMPARE(f.dialogs.messages.last().text,
                     QStringLiteral("Proceed to rename files as shown in the preview?\n\n1 file(s) will be renamed."));
            QCOMPARE(f.window->statusCounts(), QStringLiteral("1 ready"));

            live->trigger();
            QVERIFY(live->isChecked());
            built.clear();
            QVERIFY(built.wait(5000)); // switching it on rebuilds once
            built.clear();
            f.type("edtPattern", QStringLiteral("{name}_{counter}"));
            QVERIFY(timer->isActive());
            QCOMPARE(built.size(), 0); // nothing while the keys come
            QVERIFY(built.wait(5000));
            QCOMPARE(built.size(), 1); // one rebuild for the whole burst
            QCOMPARE(f.cell(0, FileListModel::NewNameColumn), QStringLiteral("a_001.txt"));
            QVERIFY(!timer->isActive());

            // A half-typed regular expression goes to the status bar, not a box.
            const int boxes = int(f.dialogs.messages.size());
            f.window->options().regex = true;
            QSignalSpy fired(timer, &QTimer::timeout);
            f.type("edtFind", QStringLiteral("("));
            QVERIFY(fired.wait(5000));
            QCOMPARE(int(f.dialogs.messages.size()), boxes);
            QVERIFY(!f.window->statusCounts().isEmpty());

            // Remembered for the next start.
            QSettings stored(settings, QSettings::IniFormat);
            QVERIFY(stored.value(QStringLiteral("livePreview")).toBool());
        }
    }
};

QTEST_MAIN(TestPreviewStatus)
#include "test_preview_status.moc"
