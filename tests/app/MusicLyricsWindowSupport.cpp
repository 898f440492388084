/*
 * Drives the music and lyrics areas of the main window for tests through button clicks and mouse
 * events, so the window's own handlers do the work. Songs and lyrics are added by queueing file
 * names with the fixture and clicking the matching command button. The tile, list and area-button
 * helpers then act on the rows that result. Problems are reported as non-fatal gtest failures, so
 * a calling test runs on after a helper has failed.
 */
#include "MusicLyricsWindowSupport.h"

#include "app/frame/ConfirmDialog.h"
#include "app/common/ContentAreaPanel.h"
#include "app/music_lyrics/MusicLyricsTileGrid.h"
#include "app/music_lyrics/TileGridParts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace album::test {

namespace {

// `table` is a pointer to a Project member: it selects the table whose row count shows that the
// command has worked.
void addCopies(MainWindowFixture &f, const QStringList &names, const QString &extension, MainCommand command,
               Table Project::*table)
{
    const QString sample = f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜") + extension);
    QStringList copies;
    for (const QString &name : names) {
        const QString copy = f.dir.at(QStringLiteral("chosen/") + name + extension);
        writeFile(copy, readBytes(sample));
        copies << copy;
    }
    // Rows are counted from here, so the table need not be empty: with 2 rows present and 3 names,
    // the wait below ends at 5.
    const int before = (f.window->project().*table).rowCount();
    // The answer must be queued before the click, because the click is what asks for files.
    f.files.openAnswers.append(copies);
    // Lives through both the click and the wait, so a message raised during either is collected
    // and fails the last check.
    ModalAnswerer answerer;
    QTest::mouseClick(f.window->commandButton(command), Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return (f.window->project().*table).rowCount() == before + names.size(); }, 30000));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

void addSongs(MainWindowFixture &f, const QStringList &names)
{
    addCopies(f, names, QStringLiteral(".mp3"), MainCommand::AddMusic, &Project::MusicTable);
}

void addLyrics(MainWindowFixture &f, const QStringList &names)
{
    addCopies(f, names, QStringLiteral(".lrc"), MainCommand::AddLyrics, &Project::LyricsTable);
}

MusicLyricsTileGrid *tileGrid(TForm1 &window, ContentArea area)
{
    return qobject_cast<MusicLyricsTileGrid *>(window.area(area)->tileView());
}

void hoverTile(GridTile *tile, QPoint pos)
{
    // The main window's pointer tracker looks at the cursor: keep it on the tile.
    QCursor::setPos(tile->mapToGlobal(pos));
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(tile->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(tile, &move);
}

void clickTile(GridTile *tile, Qt::MouseButton button)
{
    hoverTile(tile);
    QTest::mouseClick(tile, button, {}, QPoint(75, 75));
}

// visualRect gives viewport coordinates, so the click goes to the viewport and not to the view.
// Nothing scrolls here: the row must already be in sight.
void clickListRow(TForm1 &window, ContentArea area, int row)
{
    QTableView *list = window.area(area)->listView();
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

void clickAreaButton(TForm1 &window, ContentArea area, const QString &caption)
{
    ContentAreaPanel *panel = window.area(area);
    for (const AreaCommandInfo &info : areaButtons(area)) {
        if (info.caption == caption) {
            QTest::mouseClick(panel->button(info.command), Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no area button " << caption.toStdString();
}

// `seen` is captured by reference and must outlive the returned handler, while `accept` is copied.
ModalAnswerer::Handler answerConfirmations(bool accept, QList<ConfirmationSeen> &seen)
{
    return [accept, &seen](QWidget *modal) {
        auto *dialog = qobject_cast<ConfirmDialog *>(modal);
        if (!dialog) {
            seen.append({modal->objectName(), {}, {}, {}, {}});
            if (auto *other = qobject_cast<QDialog *>(modal))
                other->reject();
            return true;
        }
        // The texts are recorded before the click, since the click answers the dialog.
        seen.append({dialog->objectName(), dialog->titleLabel()->text(), dialog->questionLabel()->text(),
                     dialog->acceptButton()->text(), dialog->cancelButton()->text()});
        QTest::mouseClick(accept ? dialog->acceptButton() : dialog->cancelButton(), Qt::LeftButton);
        return true;
    };
}

QStringList columnOf(const Table &table, int column)
{
    QStringList cells;
    for (int r = 0; r < table.rowCount(); ++r)
        cells << table.cell(r, column);
    return cells;
}

}  // namespace album::test
