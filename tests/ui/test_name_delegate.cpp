// File names in the list read in their own direction, and the mark of the
// changed part sits on the changed letters, in English and Arabic windows.
#include "ui/file_list_model.h"
#include "ui/new_name_delegate.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace morvane;

namespace {

struct Ink {
    int markLeft = -1, markRight = -1; // columns with the changed-part mark
    int inkLeft = -1, inkRight = -1;   // columns with letters
};

void widen(int &left, int &right, int x)
{
    left = left < 0 ? x : std::min(left, x);
    right = std::max(right, x);
}

// Where the New Name cell of the only row has its mark and its letters.
Ink paintNewName(Qt::LayoutDirection window, const QString &oldName, const QString &newName, QRect *cell)
{
    QStandardItemModel model(1, FileListModel::ColumnCount);
    model.setData(model.index(0, FileListModel::OriginalNameColumn), oldName);
    model.setData(model.index(0, FileListModel::NewNameColumn), newName);
    QTableView view;
    view.setModel(&model);
    view.setLayoutDirection(window);
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    view.setPalette(palette);
    view.setItemDelegateForColumn(FileListModel::NewNameColumn, new NewNameDelegate(&view));
    view.setColumnWidth(FileListModel::NewNameColumn, 400);
    view.resize(1200, 200);
    view.show();
    *cell = view.visualRect(model.index(0, FileListModel::NewNameColumn));
    const QImage image = view.viewport()->grab(*cell).toImage();
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.red() - c.blue() > 60)
                widen(ink.markLeft, ink.markRight, x);
            if (qGray(c.rgb()) < 110)
                widen(ink.inkLeft, ink.inkRight, x);
        }
    }
    return ink;
}

} // namespace

class TestNameDelegate : public QObject {
    Q_OBJECT

private slots:
    void markFollowsTheVisualRuns_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("window");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("markOnTheLeft");
        QTest::addColumn<bool>("alignedRight");
        // A Hebrew name reads from the right: its extension is shown at the left end.
        const QString hebrew = QString::fromUtf8("שלום");
        // clang-format off
        QTest::newRow("Latin name, English window") << Qt::LeftToRight << "photo.txt" << "photo.doc" << false << false;
        QTest::newRow("Hebrew name, English window") << Qt::LeftToRight << hebrew + ".txt" << hebrew + ".doc" << true << false;
        QTest::newRow("Latin name, Arabic window") << Qt::RightToLeft << "photo.txt" << "photo.doc" << false << true;
        QTest::newRow("Hebrew name, Arabic window") << Qt::RightToLeft << hebrew + ".txt" << hebrew + ".doc" << true << true;
        QTest::newRow("mixed name, Latin part changed") << Qt::RightToLeft << hebrew + " photo.jpg" << hebrew + " image.jpg" << true << true;
        // clang-format on
    }
    void markFollowsTheVisualRuns()
    {
        QFETCH(Qt::LayoutDirection, window);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(bool, markOnTheLeft);
        QFETCH(bool, alignedRight);
        QRect cell;
        const Ink ink = paintNewName(window, oldName, newName, &cell);
        QVERIFY2(ink.markLeft >= 0 && ink.inkLeft >= 0, "nothing painted");
        const int markCentre = (ink.markLeft + ink.markRight) / 2;
        const int inkCentre = (ink.inkLeft + ink.inkRight) / 2;
        QCOMPARE(markCentre < inkCentre, markOnTheLeft);
        // The mark covers letters, not the empty part of the cell.
        QVERIFY(ink.markLeft >= ink.inkLeft - 4 && ink.markRight <= ink.inkRight + 4);
        // The name sits at the window's reading start of the cell.
        QCOMPARE(ink.inkRight > cell.width() / 2, alignedRight);
    }
};

QTEST_MAIN(TestNameDelegate)
#include "test_name_delegate.moc"
