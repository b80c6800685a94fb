// How files get into the window's list, and the name-list button: the add
// dialog, folder adds, drops, removal, and imports, through the real widgets.
#include "engine/file_collection.h"
#include "engine/file_name_bytes.h"
#include "ui/file_list_model.h"
#include "ui/settings_dialog.h"
#include "window_fixture.h"

#include <QAction>
#include <QHeaderView>
#include <QSettings>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>

#include <fcntl.h>
#include <unistd.h>

using namespace morvane;

namespace {

// Drops paths on the window the way a file manager does: file URLs.
bool dropOn(QWidget *window, const QStringList &paths)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &p : paths) {
        // As a file manager sends a name that is not UTF-8: its bytes percent-encoded.
        urls.append(hasRawBytes(p) ? QUrl::fromEncoded("file://" + encodeFileName(p).toPercentEncoding("/"))
                                   : QUrl::fromLocalFile(p));
    }
    mime.setUrls(urls);
    // Drops at the window's centre, the same point for enter and drop.
    const QPointF at(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    // If the enter event is refused the drop is never sent, so false means the window would not
    // take this data.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    // True only says that the drop was delivered; the tests check the list to see what was added.
    return true;
}

QStringList names(const QStringList &paths)
{
    // Keeps just the file name of each path, for comparing with the name column.
    QStringList result;
    for (const QString &p : paths)
        result.append(QFileInfo(p).fileName());
    return result;
}

void selectRows(const WindowFixture &f, const QList<int> &rows)
{
    // Clears first so that only the given rows end up selected, each as a whole row through column
    // 0.
    QItemSelectionModel *selection = f.list()->selectionModel();
    selection->clearSelection();
    for (int r : rows)
        selection->select(f.list()->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TestFileCollectionUi : public QObject {
    Q_OBJECT
private slots:
    // Fixes the locale so sizes are formatted with a comma as thousands separator, as in
    // 1,234,567.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void addFilesByDialog();
    void removeAndClear();
    void folderAddWithAndWithoutSubfolders();
    void folderAddOfEmptyFolderSaysNoFiles();
    void dropTwoFoldersAndAFile();
    void droppedFoldersFollowSubfolderSwitchOfPreset();
    void hiddenFoldersOnlyWithTheSwitch();
    void dropOfNothingUsable();
    void oneFolderUnderTwoSpellingsIsListedOnce();
    void namesThatAreNotUtf8AreListed();
    void nameListImport_data();
    void nameListImport();
    void nameListFailures();
    void naturalOrderSortingAndHandMoves();
    void folderMaskIsUsedAndRemembered();
    void renameFoldersDropRenameAndUndo();
};

void TestFileCollectionUi::addFilesByDialog()
{
    WindowFixture f;
    const QString c = f.makeFile(QStringLiteral("c.txt"), QByteArray(1234567, 'x'));
    const QString a = f.makeFile(QStringLiteral("a.txt"), QByteArray());
    const QString b = f.makeFile(QStringLiteral("b"));

    // With no answer queued the dialog counts as cancelled, and the status keeps its start text.
    f.click("btnAdd"); // cancelled
    QCOMPARE(f.window->statusText(), QStringLiteral("  Add the files"));
    QCOMPARE(f.dialogs.fileRequests.size(), 1);
    QCOMPARE(f.dialogs.fileRequests[0].kind, QStringLiteral("openFiles"));
    QCOMPARE(f.dialogs.fileRequests[0].spec.title, QStringLiteral("Select files to add"));
    QCOMPARE(f.dialogs.fileRequests[0].spec.filter, QStringLiteral("All files (*)"));

    f.dialogs.fileAnswers.enqueue({c, a, b});
    f.click("btnAdd");
    // Rows keep the order in which the dialog returned the files; they are not sorted.
    QCOMPARE(f.column(0), QStringList({"c.txt", "a.txt", "b"}));
    // Adding files does not build a preview, so the new-name column is empty.
    QCOMPARE(f.column(1), QStringList({"", "", ""})); // no preview
    QCOMPARE(f.column(2), QStringList(3, f.files.path() + u'/'));
    // Sizes in bytes: 1234567, an empty file, and one made without content that holds one byte.
    QCOMPARE(f.column(3), QStringList({"1,234,567", "0", "1"}));
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 3"));

    // Ctrl+O opens the same dialog; a path already listed adds nothing, and says so.
    f.dialogs.fileAnswers.enqueue({a, f.makeFile(QStringLiteral("d.txt"))});
    // Ctrl+O opens the same dialog, so it uses the next queued answer.
    QTest::keyClick(f.window.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.column(0), QStringList({"c.txt", "a.txt", "b", "d.txt"}));
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 4"));
    QCOMPARE(f.dialogs.messages.size(), 1);
    // Only a.txt was already listed; d.txt is added and one duplicate is reported.
    QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("1 file(s) already in the list were not added again."));
}

void TestFileCollectionUi::removeAndClear()
{
    WindowFixture f;
    // Both actions are looked up by object name, as the window names them.
    auto *removeSelected = f.window->findChild<QAction *>("miRemoveSelected");
    auto *clearList = f.window->findChild<QAction *>("Clearlist1");

    // With nothing selected the tool button leaves the status alone; the menu entry refreshes it.
    f.click("btnRemove");
    QCOMPARE(f.window->statusText(), QStringLiteral("  Add the files"));
    // The menu action refreshes the status even with nothing selected; the button does not.
    removeSelected->trigger();
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 0"));

    QStringList paths;
    for (const char *name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"})
        paths.append(f.makeFile(QLatin1String(name)));
    f.dialogs.fileAnswers.enqueue(paths);
    f.click("btnAdd");
    f.click("btnPreview");
    // Selects 2.txt and 4.txt.
    selectRows(f, {1, 3});
    f.click("btnRemove");
    QCOMPARE(f.column(0), QStringList({"1.txt", "3.txt", "5.txt"}));
    // The preview built before the removal keeps its new names on the rows that remain.
    QCOMPARE(f.column(1), QStringList({"1.txt", "3.txt", "5.txt"})); // rows and items still aligned
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 3"));

    // Delete in the list removes the selection.
    selectRows(f, {0});
    // The list needs focus for the Delete key to reach it.
    f.list()->setFocus();
    QTest::keyClick(f.list(), Qt::Key_Delete);
    QCOMPARE(f.column(0), QStringList({"3.txt", "5.txt"}));

    f.list()->selectionModel()->clearSelection();
    clearList->trigger();
    // Clear list acts only when some row is selected; then it removes every row, not just the
    // selected ones.
    QCOMPARE(f.rows(), 2); // nothing selected: nothing cleared
    selectRows(f, {1});
    clearList->trigger();
    QCOMPARE(f.rows(), 0);
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 0"));
}

void TestFileCollectionUi::folderAddWithAndWithoutSubfolders()
{
    WindowFixture f;
    f.makeFile(QStringLiteral("top/a.txt"));
    f.makeFile(QStringLiteral("top/.hidden"));
    f.makeFile(QStringLiteral("top/noext"));
    f.makeFile(QStringLiteral("top/sub/b.txt"));
    f.makeFile(QStringLiteral("top/sub/deeper/c.txt"));
    const QString top = f.files.filePath(QStringLiteral("top"));

    f.dialogs.folderAnswers.enqueue(top);
    f.click("btnAddFolder");
    // The folder dialog is asked with this title and no start folder.
    QCOMPARE(f.dialogs.folderRequests.value(0).first, QStringLiteral("Select folder"));
    QCOMPARE(f.dialogs.folderRequests.value(0).second, QString());
    // The expected names come from the same listing function, so the test follows its order.
    const QStringList direct = names(listFolderFiles(top, false));
    // Without subfolders: a.txt, .hidden and noext.
    QCOMPARE(direct.size(), 3); // the hidden file and the one without extension too
    QCOMPARE(f.column(0), direct);
    // Unlike a drop, adding a folder rebuilds the preview, so the new names match the originals.
    QCOMPARE(f.column(1), direct); // the folder add rebuilds the preview
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 3"));

    // Empties the list so the second add has no duplicates to report.
    f.list()->selectAll();
    f.click("btnRemove");
    auto *subfolders = f.find<QCheckBox>("chkIncludeSubfolders");
    // Clicks near the left edge so the click lands on the box itself.
    QTest::mouseClick(subfolders, Qt::LeftButton, {}, QPoint(5, subfolders->height() / 2));
    QVERIFY(f.window->options().includeSubfolders);
    f.dialogs.folderAnswers.enqueue(top);
    f.click("btnAddFolder");
    const QStringList all = names(listFolderFiles(top, true));
    // With subfolders both nested files are added: sub/b.txt and sub/deeper/c.txt.
    QCOMPARE(all.size(), 5);
    QCOMPARE(f.column(0), all);
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 5"));
    // No duplicate notice, because the list was emptied before the second add.
    QVERIFY(f.dialogs.messages.isEmpty());
}

void TestFileCollectionUi::folderAddOfEmptyFolderSaysNoFiles()
{
    WindowFixture f;
    QVERIFY(QDir(f.files.path()).mkdir(QStringLiteral("empty")));
    // The cancelled folder dialog adds nothing and shows nothing.
    f.click("btnAddFolder"); // cancelled
    QVERIFY(f.dialogs.messages.isEmpty());
    f.dialogs.folderAnswers.enqueue(f.files.filePath(QStringLiteral("empty")));
    f.click("btnAddFolder");
    // An empty folder adds no rows, and the rebuilt preview gives its usual empty-list notice.
    QCOMPARE(f.dialogs.texts(), QStringList({"No files loaded. Add files first."}));
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 0"));
}

void TestFileCollectionUi::dropTwoFoldersAndAFile()
{
    WindowFixture f;
    f.makeFile(QStringLiteral("one/a1.txt"));
    f.makeFile(QStringLiteral("one/a2.txt"));
    f.makeFile(QStringLiteral("one/inner/skipped.txt"));
    f.makeFile(QStringLiteral("two/b1.txt"));
    const QString file = f.makeFile(QStringLiteral("single.txt"));
    const QString one = f.files.filePath(QStringLiteral("one"));
    const QString two = f.files.filePath(QStringLiteral("two"));

    QVERIFY(dropOn(f.window.get(), {one, two, file}));
    // Subfolders are off, so inner/skipped.txt is left out. Rows follow drop order: the first
    // folder's files, then b1.txt, then the loose file.
    const QStringList expected = names(listFolderFiles(one, false)) + QStringList{"b1.txt", "single.txt"};
    QCOMPARE(f.column(0), expected);
    // A drop leaves the preview empty.
    QCOMPARE(f.column(1), QStringList(4, QString())); // no preview after a drop
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 4"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void TestFileCollectionUi::droppedFoldersFollowSubfolderSwitchOfPreset()
{
    WindowFixture f;
    f.makeFile(QStringLiteral("tree/x.txt"));
    f.makeFile(QStringLiteral("tree/sub/y.txt"));
    const QString tree = f.files.filePath(QStringLiteral("tree"));
    // The preset sets only the subfolder switch, and that reaches the tool bar box.
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("p.json"), "{\"includeSubfolders\":true}")});
    f.click("btnLoadPreset");
    QVERIFY(f.find<QCheckBox>("chkIncludeSubfolders")->isChecked());
    QVERIFY(dropOn(f.window.get(), {tree}));
    // The drop recurses because of the preset, giving x.txt and sub/y.txt.
    QCOMPARE(f.column(0), names(listFolderFiles(tree, true)));
    QCOMPARE(f.rows(), 2);
}

// A repository inside a dropped tree is left alone unless the settings say otherwise.
void TestFileCollectionUi::hiddenFoldersOnlyWithTheSwitch()
{
    WindowFixture f;
    f.makeFile(QStringLiteral("tree/.hidden.txt"));
    f.makeFile(QStringLiteral("tree/sub/a.txt"));
    f.makeFile(QStringLiteral("tree/.git/HEAD"));
    const QString tree = f.files.filePath(QStringLiteral("tree"));
    // Subfolders are on, so sub/a.txt is found. A hidden file is listed, but the .git folder is
    // skipped.
    f.find<QCheckBox>("chkIncludeSubfolders")->setChecked(true);
    QVERIFY(dropOn(f.window.get(), {tree}));
    QCOMPARE(f.column(0), (QStringList{".hidden.txt", "a.txt"}));
    // The hidden switch lives in the settings dialog. On the second drop of the same tree only
    // HEAD is new.
    f.window->settingsDialog()->findChild<QCheckBox *>("chkIncludeHidden")->setChecked(true);
    QVERIFY(dropOn(f.window.get(), {tree}));
    QCOMPARE(f.column(0), (QStringList{".hidden.txt", "a.txt", "HEAD"}));
}

void TestFileCollectionUi::dropOfNothingUsable()
{
    WindowFixture f;
    QVERIFY(QDir(f.files.path()).mkdir(QStringLiteral("empty")));
    // A missing file and an empty folder: the drop is taken but adds nothing and shows no message.
    QVERIFY(dropOn(f.window.get(),
                   {f.files.filePath(QStringLiteral("vanished.txt")), f.files.filePath(QStringLiteral("empty"))}));
    QCOMPARE(f.rows(), 0);
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 0"));
    QVERIFY(f.dialogs.messages.isEmpty());

    // Text without file URLs is not taken as a drop of files.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    // A drag carrying only text is refused at enter.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.window.get(), &enter);
    QVERIFY(!enter.isAccepted());
}

// A link to a folder already listed, and a file of it named again, add no row.
void TestFileCollectionUi::oneFolderUnderTwoSpellingsIsListedOnce()
{
    WindowFixture f;
    f.makeFile(QStringLiteral("b/x.txt"));
    f.makeFile(QStringLiteral("b/y.txt"));
    const QString b = f.files.filePath(QStringLiteral("b"));
    const QString link = f.files.filePath(QStringLiteral("link"));
    // A symbolic link pointing at folder b.
    QVERIFY(QFile::link(b, link));
    QVERIFY(dropOn(f.window.get(), {b}));
    // Through the link both files appear again, and x.txt is named once more: three duplicates,
    // which shows paths are compared after resolving the link.
    QVERIFY(dropOn(f.window.get(), {link, link + QStringLiteral("/x.txt")}));
    QCOMPARE(f.column(0), (QStringList{"x.txt", "y.txt"}));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("3 file(s) already in the list were not added again."));
}

// A name from an old system is listed with its odd byte shown, says so in the
// Status column, and is renamed once the encoding is chosen in the settings.
void TestFileCollectionUi::namesThatAreNotUtf8AreListed()
{
    WindowFixture f;
    f.makeFile(QStringLiteral("mixed/good.txt"));
    // The folder as bytes, so a raw byte can be appended to form a name Qt alone would not
    // produce.
    const QByteArray folder = QFile::encodeName(f.files.filePath(QStringLiteral("mixed/")));
    // Creates the file directly with a byte name that is not valid UTF-8.
    const int fd = ::open((folder + "caf\xe9.txt").constData(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0)
        QSKIP("this file system refuses names that are not UTF-8");
    ::close(fd);

    // Dropped by itself, then with its folder: the same file, listed once.
    QVERIFY(dropOn(f.window.get(), {decodeFileName(folder + "caf\xe9.txt")}));
    // The odd byte is shown escaped as hex in the name column.
    QCOMPARE(f.column(FileListModel::OriginalNameColumn), QStringList({"caf\\xE9.txt"}));
    QVERIFY(dropOn(f.window.get(), {f.files.filePath(QStringLiteral("mixed"))}));
    QCOMPARE(f.column(FileListModel::OriginalNameColumn), QStringList({"caf\\xE9.txt", "good.txt"}));
    QCOMPARE(f.window->statusText(), QStringLiteral("Files: 2"));
    // The second drop brings the same file again, so one duplicate is reported.
    QCOMPARE(f.dialogs.texts(), QStringList({"1 file(s) already in the list were not added again."}));
    f.click("btnPreview");
    // The default pattern keeps the name, so the status reads Unchanged and adds the encoding
    // note.
    QCOMPARE(f.column(FileListModel::NewNameColumn), QStringList({"caf\\xE9.txt", "good.txt"}));
    QCOMPARE(f.cell(0, FileListModel::StatusColumn), QStringLiteral("Unchanged; Not UTF-8"));
    QCOMPARE(f.cell(1, FileListModel::StatusColumn), QStringLiteral("Unchanged"));

    // With Cp1252 chosen as the source encoding, the preview turns the byte into a real character.
    f.window->settingsDialog()
        ->findChild<QComboBox *>("cbFromEncoding")
        ->setCurrentIndex(int(FileNameEncoding::Cp1252));
    f.click("btnPreview");
    QCOMPARE(f.column(FileListModel::NewNameColumn), QStringList({"caf\u00e9.txt", "good.txt"}));
    // The name now changes, so only the encoding note is left.
    QCOMPARE(f.cell(0, FileListModel::StatusColumn), QStringLiteral("Not UTF-8"));
    f.dialogs.confirmAnswers.enqueue(true);
    f.click("btnRename");
    // The file is renamed on disk to the converted name.
    QVERIFY(QFile::exists(f.files.filePath(QStringLiteral("mixed/caf\u00e9.txt"))));
    // The row takes the new name after the rename.
    QCOMPARE(f.column(FileListModel::OriginalNameColumn), QStringList({"caf\u00e9.txt", "good.txt"}));
}

void TestFileCollectionUi::nameListImport_data()
{
    // Each row gives the file's bytes, the entries expected after import, and the new names for
    // three files under {list}.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("newNames");
    // clang-format off
    QTest::newRow("three lines") << QByteArray("Alpha\r\nBeta\nGamma\n") << QStringList{"Alpha", "Beta", "Gamma"}
                                 << QStringList{"Alpha.txt", "Beta.txt", "Gamma.txt"};
    // The expected result: the first line gives Smith, the empty line gives an empty entry, and
    // quotes and spaces are stripped from Anna. An empty entry leaves only the extension.
    QTest::newRow("csv, quotes, empty line")
        << QByteArray("\"Smith, John\",42\n\n  \"Anna\"  \r")
        << QStringList{"Smith", "", "Anna"} << QStringList{"Smith.txt", ".txt", "Anna.txt"};
    // With only the mark the list is empty, so every file gets just its extension.
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << QStringList{}
                                            << QStringList{".txt", ".txt", ".txt"};
    // clang-format on
}

void TestFileCollectionUi::nameListImport()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, newNames);
    WindowFixture f;
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("a.txt")), f.makeFile(QStringLiteral("b.txt")),
                                   f.makeFile(QStringLiteral("c.txt"))});
    f.click("btnAdd");
    // Typed before the import, so the rebuilt preview uses the list.
    f.type("edtPattern", QStringLiteral("{list}"));
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("names.csv"), content)});
    // Name list files are chosen with the open-file dialog, which these checks inspect.
    f.click("btnLoadNameList");

    const FileDialogSpec spec = f.dialogs.fileRequests.last().spec;
    QCOMPARE(f.dialogs.fileRequests.last().kind, QStringLiteral("openFile"));
    QCOMPARE(spec.title, QString());
    QCOMPARE(spec.filter, QStringLiteral("Name list (*.txt *.csv);;All files (*)"));
    QCOMPARE(spec.selectedFilter, QStringLiteral("Name list (*.txt *.csv)"));
    QCOMPARE(f.window->importedNameList(), entries);
    // The import rebuilds the preview without a Preview click.
    QCOMPARE(f.column(1), newNames); // the preview was rebuilt
    QVERIFY(f.dialogs.messages.isEmpty());
}

void TestFileCollectionUi::nameListFailures()
{
    WindowFixture f;
    // An empty batch: the list is taken, then the preview says there is nothing.
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("first.txt"), "One\nTwo\n")});
    f.click("btnLoadNameList");
    QCOMPARE(f.window->importedNameList(), QStringList({"One", "Two"}));
    QCOMPARE(f.dialogs.texts(), QStringList({"No files loaded. Add files first."}));

    // A cancelled dialog keeps the list that was loaded before.
    f.click("btnLoadNameList"); // cancelled: the list stays
    QCOMPARE(f.window->importedNameList(), QStringList({"One", "Two"}));

    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("x.txt"))});
    f.click("btnAdd");
    f.type("edtPattern", QStringLiteral("{list}"));
    f.click("btnPreview");
    // One file takes the first entry.
    QCOMPARE(f.column(1), QStringList({"One.txt"}));

    // Not UTF-8: the list is left empty, the error box speaks, the preview is not rebuilt.
    f.dialogs.messages.clear();
    // A Latin-1 byte makes the file invalid UTF-8.
    f.dialogs.fileAnswers.enqueue({f.makeFile(QStringLiteral("latin1.txt"), "Ren\xe9\n")});
    f.click("btnLoadNameList");
    // The failed import clears the list that was stored before.
    QVERIFY(f.window->importedNameList().isEmpty());
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(int(f.dialogs.messages[0].box), int(Dialogs::Box::AppError));
    QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Morvane"));
    QCOMPARE(f.dialogs.messages[0].text,
             QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page."));
    // The preview is not rebuilt, so it still shows the name from the earlier list.
    QCOMPARE(f.column(1), QStringList({"One.txt"}));

    // A file that cannot be opened is named in the box.
    f.dialogs.messages.clear();
    const QString missing = f.files.filePath(QStringLiteral("gone.txt"));
    f.dialogs.fileAnswers.enqueue({missing});
    f.click("btnLoadNameList");
    QCOMPARE(f.dialogs.messages.size(), 1);
    // The box names the file that could not be opened.
    QVERIFY(f.dialogs.messages[0].text.contains(missing));
    QVERIFY(f.window->importedNameList().isEmpty());
}

QTEST_MAIN(TestFileCollectionUi)
#include "test_file_collection_ui.moc"

// A camera folder lands in natural order; header clicks sort items and rows
// together (built names stay with their files), a second click reverses,
// Ctrl+Up moves the selection by hand; each preview numbers the list as shown.
void TestFileCollectionUi::naturalOrderSortingAndHandMoves()
{
    WindowFixture f;
    // Contents of 1, 3 and 2 bytes give the sizes for the later sort.
    f.makeFile(QStringLiteral("photos/IMG_10.jpg"), "1");
    f.makeFile(QStringLiteral("photos/img_9.jpg"), "333");
    f.makeFile(QStringLiteral("photos/IMG_100.jpg"), "22");
    QVERIFY(dropOn(f.window.get(), {f.files.filePath(QStringLiteral("photos"))}));
    // Natural order ignores case and compares numbers by value: 9, 10, 100.
    QCOMPARE(f.column(0), (QStringList{"img_9.jpg", "IMG_10.jpg", "IMG_100.jpg"}));
    f.type("edtPattern", QStringLiteral("{counter}_{name}"));
    f.click("btnPreview");
    QCOMPARE(f.column(1), (QStringList{"001_img_9.jpg", "002_IMG_10.jpg", "003_IMG_100.jpg"}));

    QHeaderView *header = f.list()->horizontalHeader();
    // Clicks 10 pixels inside the given header section.
    auto clickHeader = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    };
    clickHeader(3); // Size
    // Ascending by size: 1, 2, 3 bytes.
    QCOMPARE(f.column(0), (QStringList{"IMG_10.jpg", "IMG_100.jpg", "img_9.jpg"}));
    // The built names move with their files and keep their old numbers.
    QCOMPARE(f.column(1), (QStringList{"002_IMG_10.jpg", "003_IMG_100.jpg", "001_img_9.jpg"}));
    // The window's items are reordered too; originalName holds the name without its extension.
    QCOMPARE(f.window->renameItems().at(0).originalName().toString(), QStringLiteral("IMG_10"));
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), 3);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeader(3);
    // A second click reverses: 3, 2, 1 bytes.
    QCOMPARE(f.column(0), (QStringList{"img_9.jpg", "IMG_100.jpg", "IMG_10.jpg"}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    f.click("btnPreview");
    // A new preview numbers the rows in their shown order.
    QCOMPARE(f.column(1), (QStringList{"001_img_9.jpg", "002_IMG_100.jpg", "003_IMG_10.jpg"}));
    QCOMPARE(f.cell(0, 4).isEmpty(), false); // the Modified column
    QCOMPARE(header->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Modified"));

    selectRows(f, {2});
    // The current index is set as well as the selection, so the move acts on row 2.
    f.list()->setCurrentIndex(f.list()->model()->index(2, 0));
    f.list()->setFocus();
    // Ctrl+Up moves IMG_10.jpg from row 2 to row 1.
    QTest::keyClick(f.list(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(f.column(0), (QStringList{"img_9.jpg", "IMG_10.jpg", "IMG_100.jpg"}));
    QCOMPARE(f.list()->selectionModel()->selectedRows().value(0).row(), 1); // the selection went along
    // Moving a row by hand drops the sort indicator.
    QVERIFY(!header->isSortIndicatorShown());
    // Move down acts on the row still selected, IMG_10.jpg, taking it back to row 2.
    f.list()->findChild<QAction *>(QStringLiteral("miMoveDown"))->trigger();
    QCOMPARE(f.column(0), (QStringList{"img_9.jpg", "IMG_100.jpg", "IMG_10.jpg"}));
    // Name plus extension must equal each row's name, which shows that items and rows stay aligned
    // and that ext includes the dot.
    for (int row = 0; row < f.rows(); ++row)
        QCOMPARE(f.window->renameItems().at(row).originalName().toString()
                     + f.window->renameItems().at(row).ext().toString(),
                 f.cell(row, 0));
}

void TestFileCollectionUi::folderMaskIsUsedAndRemembered()
{
    // Kept outside the block so the path outlives the fixture.
    QString settingsFile;
    {
        WindowFixture f;
        settingsFile = f.appData.filePath(QStringLiteral("settings.ini"));
        f.makeFile(QStringLiteral("mixed/a.JPG"));
        f.makeFile(QStringLiteral("mixed/b.png"));
        f.makeFile(QStringLiteral("mixed/c.txt"));
        const QString loose = f.makeFile(QStringLiteral("loose.txt"));
        // The mask matches regardless of case: a.JPG and b.png are listed, c.txt is not.
        f.type("edtFolderMask", QStringLiteral("*.jpg; *.PNG"));
        QVERIFY(dropOn(f.window.get(), {f.files.filePath(QStringLiteral("mixed")), loose}));
        QCOMPARE(f.column(0), (QStringList{"a.JPG", "b.png", "loose.txt"})); // a file dropped alone is never masked
        // The mask is written to the settings file straight away.
        QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("folderMask").toString(), "*.jpg; *.PNG");

        // A second window on the same settings file reads the mask back at start-up.
        MainWindowSetup setup;
        setup.dialogs = &f.dialogs;
        setup.settingsFile = settingsFile;
        MainWindow next(std::move(setup));
        QCOMPARE(next.findChild<QLineEdit *>(QStringLiteral("edtFolderMask"))->text(), QStringLiteral("*.jpg; *.PNG"));
    }
}

// "Rename folders" on: a drop of album folders and a file adds each as itself,
// a folder row shows no size; the folders are renamed, their files left alone,
// and undo restores them. The switch is one in the tool bar and the settings,
// and remembered.
void TestFileCollectionUi::renameFoldersDropRenameAndUndo()
{
    WindowFixture f;
    const QString settingsFile = f.appData.filePath(QStringLiteral("settings.ini"));
    QStringList albums;
    // Each album folder holds one file and one in a subfolder.
    for (const char *album : {"Blue Train", "Kind of Blue", "Mingus Ah Um"}) {
        f.makeFile(QLatin1String(album) + QStringLiteral("/01 First.flac"));
        f.makeFile(QLatin1String(album) + QStringLiteral("/sub/02 Second.flac"));
        albums << f.files.filePath(QLatin1String(album));
    }
    const QString loose = f.makeFile(QStringLiteral("notes.txt"), "notes");
    auto *settingsCheck = f.window->findChild<QCheckBox *>(QStringLiteral("chkRenameFolders"));
    QVERIFY(settingsCheck && !settingsCheck->isChecked());
    // The tool bar button ticks the settings box and writes the setting.
    f.click("btnRenameFolders");
    QVERIFY(settingsCheck->isChecked());
    QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("renameFolders").toBool(), true);

    QVERIFY(dropOn(f.window.get(), albums + QStringList{loose}));
    // With the switch on, each dropped folder is one row in its own right and its files are not
    // listed.
    QCOMPARE(f.column(0), (QStringList{"Blue Train", "Kind of Blue", "Mingus Ah Um", "notes.txt"}));
    // A folder row has no size; notes.txt is 5 bytes.
    QCOMPARE(f.column(3), (QStringList{"", "", "", "5"}));
    // Every row, folders included, has a Modified date.
    QVERIFY(!f.column(4).contains(QString()));
    f.type("edtPattern", QStringLiteral("{counter} - {name}"));
    f.click("btnPreview");
    QCOMPARE(f.column(1),
             (QStringList{"001 - Blue Train", "002 - Kind of Blue", "003 - Mingus Ah Um", "004 - notes.txt"}));
    f.dialogs.confirmAnswers.enqueue(true);
    f.click("btnRename");
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("Batch completed. A CSV log has been saved in AppData."));
    const QDir files(f.files.path());
    // Only the dropped entries were renamed.
    QCOMPARE(files.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"001 - Blue Train", "002 - Kind of Blue", "003 - Mingus Ah Um", "004 - notes.txt"}));
    // The files inside a renamed folder stay where they were.
    QVERIFY(QFile::exists(f.files.filePath(QStringLiteral("002 - Kind of Blue/sub/02 Second.flac"))));
    QCOMPARE(f.column(0),
             (QStringList{"001 - Blue Train", "002 - Kind of Blue", "003 - Mingus Ah Um", "004 - notes.txt"}));

    f.click("btnUndo");
    // Undo restores the folder names and the file name.
    QCOMPARE(files.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"Blue Train", "Kind of Blue", "Mingus Ah Um", "notes.txt"}));
    QVERIFY(QFile::exists(f.files.filePath(QStringLiteral("Kind of Blue/sub/02 Second.flac"))));

    // Off in the settings, off in the tool bar; the next start finds it off.
    settingsCheck->setChecked(false);
    QVERIFY(!f.find<QToolButton>("btnRenameFolders")->isChecked());
    QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("renameFolders").toBool(), false);
}
