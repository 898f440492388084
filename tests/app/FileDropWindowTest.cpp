// Files dragged from the file manager onto the main window, its areas and the
// karaoke settings window: each kind goes through its command's import, the
// files that cannot be taken are named, and the album keeps what it had.
#include "PreviewSupport.h"

#include "app/common/ContentAreaPanel.h"
#include "app/music_lyrics/KaraokeSettingsWindow.h"
#include "app/music_lyrics/MusicLyricsCommands.h"
#include "app/photos/PhotoCommands.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/platform/Notifier.h"
#include "core/workspace/FileDrop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace album;
using namespace album::test;

namespace {

// Two timed lines are enough for one lyrics row; the tests check only that the row exists and that
// its name is the file's base name, 歌词.
const QByteArray kLyrics = QByteArrayLiteral("[00:01.00]第一句\n[00:04.00]第二句\n");
const QByteArray kScript = QByteArrayLiteral(
    "karaoke := CreateKaraokeObject;\nkaraoke.rows := 2;\nkaraoke.clear;\n"
    "karaoke.add('00:01.000', '00:03.000', '第一句', '600,700,700');\n");

// The drag events keep a bare pointer to the mime data, so the caller must hold the returned
// object until the events built on it have been delivered.
std::unique_ptr<QMimeData> urlsOf(const QStringList &files)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data->setUrls(urls);
    return data;
}

// Where the platform delivers a drag at `pos` of `window`: the widget under
// it, or the first of its parents that takes drops.
QWidget *dropTargetAt(QWidget *window, QPoint pos)
{
    // childAt finds visible children only, so an area has to be shown before a position on it can
    // lead to it.
    QWidget *target = window->childAt(pos);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    // The pointer is null when no child lies at the position, or when nobody up the chain takes
    // drops; the window then gets the events, and a refusal shows as an event left unaccepted.
    return target ? target : window;
}

// A drag entering at `pos` of `window`, and its drop: whether each was accepted.
struct DragResult {
    bool entered = false;
    bool dropped = false;
};
// Sends the events straight to the target, so both handlers have run when this returns. The drop
// is sent even after a refused enter, which makes the drop handler prove its own refusal; with
// `drop` false, `dropped` just stays false.
DragResult dragAndDrop(QWidget *window, QPoint pos, const QStringList &files, bool drop = true)
{
    const std::unique_ptr<QMimeData> data = urlsOf(files);
    QWidget *target = dropTargetAt(window, pos);
    // Drag events carry positions in the receiver's own coordinates: for a target at (200, 100) in
    // the window, (250, 130) becomes (50, 30).
    const QPoint local = target->mapFrom(window, pos);
    DragResult result;
    QDragEnterEvent enter(local, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Starts as refused, so that only a handler that accepts the event can turn the result true.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(target, &enter);
    result.entered = enter.isAccepted();
    if (drop) {
        QDropEvent dropped(QPointF(local), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                           Qt::NoModifier);
        dropped.setAccepted(false);
        QCoreApplication::sendEvent(target, &dropped);
        result.dropped = dropped.isAccepted();
    }
    return result;
}

// Gives back the paths in the order of `names`, and the callers pick them by index. The pictures
// all have the same content; only their paths differ.
QStringList writePictures(const ProgramFolderFixture &dir, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        const QString path = dir.at(QStringLiteral("given/") + name);
        // QImage::save makes no folders of its own, so the path has to be usable after this first,
        // empty write.
        writeFile(path, QByteArray());
        // The format is given outright and does not hang on the suffix. It is an EXPECT because an
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(picture.save(path, "JPG", 85));
        paths << path;
    }
    return paths;
}

// Each case drops a mix of files on one place of a new window, waits for the queued imports to
// end, and then compares tables, area panels and messages with what the case lists.
TEST(FileDropWindowTest, DroppedFilesGoToTheirImportsWhereverTheyLand)
{
    enum class Where { PhotoArea, MusicArea, LyricsArea, Commands };
    struct Case {
        const char *what;
        Where where;
        QStringList dropped;  // "photo", "photo2", "song", "lyrics", "script", "notes"
        // `photos` counts what comes on top of the photo already in the album; the other three are
        // totals, as those tables start empty.
        int photos, songs, lyrics, scripts;  // rows the album gets
        QStringList refused;  // named in the one notice
        // The area in view once all imports are through: a photo with a song on the music area
        // ends on Music, every kind on the command column ends on Photos.
        ContentArea shown;
    } const cases[] = {
        {"photos on the photo area; the text file is named", Where::PhotoArea, {"photo", "notes", "photo2"}, 2, 0, 0,
         0, {"notes"}, ContentArea::Photos},
        {"a song on the photo area goes to the music", Where::PhotoArea, {"song"}, 0, 1, 0, 0, {},
         ContentArea::Music},
        {"a song and a photo on the music area", Where::MusicArea, {"photo", "song"}, 1, 1, 0, 0, {},
         ContentArea::Music},
        {"lyrics and a karaoke script on the lyrics area", Where::LyricsArea, {"script", "lyrics"}, 0, 0, 1, 1, {},
         ContentArea::Lyrics},
        {"every kind on the command column", Where::Commands, {"lyrics", "song", "notes", "script", "photo"}, 1, 1,
         1, 1, {"notes"}, ContentArea::Photos},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowFixture f(Edition::Professional);
        TForm1 &window = *f.window;
        const QStringList pictures = writePictures(f.dir, {QStringLiteral("原有.jpg"), QStringLiteral("相片 1.jpg"),
                                                           QStringLiteral("P2.JPG")});
        // The keys are the words used in `dropped` and `refused`. Looking up an unknown key in a
        // const QMap gives an empty path and no error, so a new word in a case needs its entry
        // here.
        const QMap<QString, QString> files{
            {"photo", pictures[1]},
            {"photo2", pictures[2]},
            {"song", f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.mp3"))},
            {"lyrics", f.dir.at(QStringLiteral("given/歌词.lrc"))},
            {"script", f.dir.at(QStringLiteral("given/卡拉.ksc"))},
            {"notes", f.dir.at(QStringLiteral("given/说明.txt"))},
        };
        writeFile(files["lyrics"], kLyrics);
        writeFile(files["script"], kScript);
        writeFile(files["notes"], "notes");
        Project &project = window.project();
        {
            // The album already holds a photo.
            ModalAnswerer importing;
            // The answerer of this block ends with it, so nothing said during the setup gets into
            // the messages compared after the drop.
            ImportPhotoFiles(window.context(), {pictures[0]});
            ASSERT_EQ(project.PhotoTable.rowCount(), 1);
        }

        QWidget *place = nullptr;
        switch (c.where) {
        case Where::PhotoArea:
        case Where::MusicArea:
        case Where::LyricsArea: {
            const ContentArea area = c.where == Where::PhotoArea   ? ContentArea::Photos
                                     : c.where == Where::MusicArea ? ContentArea::Music
                                                                   : ContentArea::Lyrics;
            // Must come before the position is worked out: a hidden area would not be found under
            // it.
            window.showAreaTiles(area);
            place = window.area(area);
            break;
        }
        case Where::Commands:
            // This button stands for the places that take no drops themselves, where the drag
            // climbs to the main window.
            place = window.commandButton(MainCommand::AlbumLength);
            break;
        }
        const QPoint pos = place->mapTo(&window, place->rect().center());
        // The platform brings the drag to the area itself, or to the window.
        EXPECT_EQ(dropTargetAt(&window, pos), c.where == Where::Commands ? static_cast<QWidget *>(&window) : place);

        QStringList dropped;
        for (const QString &name : c.dropped)
            dropped << files[name];
        ModalAnswerer answerer;
        const DragResult result = dragAndDrop(&window, pos, dropped);
        EXPECT_TRUE(result.entered);
        EXPECT_TRUE(result.dropped);
        // Queued: nothing is imported inside the drop.
        EXPECT_EQ(project.PhotoTable.rowCount(), 1);
        EXPECT_TRUE(answerer.otherWindows.isEmpty());
        // The rows alone do not tell that an import is over, since its window may still be open;
        // so no modal window may be left either. For two dropped photos the photo table has to
        // reach 1 + 2 = 3 rows.
        const auto done = [&] {
            return project.PhotoTable.rowCount() == 1 + c.photos && project.MusicTable.rowCount() == c.songs
                   && project.LyricsTable.rowCount() == c.lyrics && project.KaraokeStyleTable.rowCount() == c.scripts
                   && !QApplication::activeModalWidget();
        };
        ASSERT_TRUE(waitFor(done, 30000));
        // The counts can be right for a moment while something queued is still to come. Letting
        // the event loop run on and asking again catches a late window or a row too many.
        QTest::qWait(50);
        ASSERT_TRUE(done());

        // Dropped photos go behind the ones the album has, so row 0 is still the old photo.
        EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Location), pictures[0]);
        // The list is compared whole, so it fixes the order, scripts before refusals, and rules
        // out further messages. The last case expects two, the song alone none.
        QStringList messages;
        if (c.scripts > 0)
            messages << karaokeScriptsAddedMessage({files["script"]});
        if (!c.refused.isEmpty()) {
            QStringList refused;
            for (const QString &name : c.refused)
                refused << files[name];
            // The text comes from the program's own function, so the check is about which files
            // are named and for which target, not about the wording.
            messages << fileDropRefusedMessage(refused, DropTarget::Window, Edition::Professional);
        }
        EXPECT_EQ(answerer.messages, messages);
        EXPECT_TRUE(window.area(c.shown)->isVisible());
        // The panels must have followed the tables they show.
        EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 1 + c.photos);
        EXPECT_EQ(window.area(ContentArea::Music)->rowCount(), c.songs);
        EXPECT_EQ(window.area(ContentArea::Lyrics)->rowCount(), c.lyrics);
        if (c.songs > 0) {
            EXPECT_EQ(project.MusicTable.cell(0, 1), QStringLiteral("甜蜜蜜"));
        }
    }
}

// A drag without one usable file is turned down at the enter and again at the drop, and leaves
// neither a notice nor a row. In a mixed drop the unusable files are named instead.
TEST(FileDropWindowTest, DragsWithNothingUsableAreRefusedAndChangeNothing)
{
    MainWindowFixture f(Edition::Lite);
    TForm1 &window = *f.window;
    const QString notes = f.dir.at(QStringLiteral("given/说明.txt"));
    writeFile(notes, "notes");
    // The Lite edition has no karaoke.
    const QString script = f.dir.at(QStringLiteral("given/卡拉.ksc"));
    writeFile(script, kScript);
    // None of these lists holds a file the Lite window takes: a text file, a script beside it, a
    // JPG path where no file was written, and a folder.
    const QStringList unusable[] = {
        {notes},
        {script, notes},
        {f.dir.at(QStringLiteral("given/不在.jpg"))},
        {f.dir.at(QStringLiteral("given/"))},
    };
    ModalAnswerer answerer;
    for (const QStringList &files : unusable) {
        // One place is an area, the other a button of the command column, as in the test before.
        for (QWidget *place : std::initializer_list<QWidget *>{window.area(ContentArea::Photos),
                                                               window.commandButton(MainCommand::AddMusic)}) {
            const DragResult result = dragAndDrop(&window, place->mapTo(&window, place->rect().center()), files);
            EXPECT_FALSE(result.entered) << files.join(' ').toStdString();
            EXPECT_FALSE(result.dropped) << files.join(' ').toStdString();
        }
    }
    // Imports are queued, so a wrongly started one would show only after the event loop has run.
    QTest::qWait(100);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('|').toStdString();
    EXPECT_TRUE(answerer.otherWindows.isEmpty());
    EXPECT_TRUE(window.project().PhotoTable.isEmpty());
    EXPECT_TRUE(window.project().MusicTable.isEmpty());
    EXPECT_TRUE(window.project().KaraokeStyleTable.isEmpty());
}

TEST(FileDropWindowTest, KaraokeWindowImportsDroppedScriptsAndHandsLyricsToTheirImport)
{
    MainWindowFixture f(Edition::Professional);
    TForm1 &window = *f.window;
    Project &project = window.project();
    const QString script = f.dir.at(QStringLiteral("given/卡拉.ksc"));
    const QString lyrics = f.dir.at(QStringLiteral("given/歌词.lrc"));
    const QString song = f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.mp3"));
    writeFile(script, kScript);
    writeFile(lyrics, kLyrics);
    const QStringList pictures = writePictures(f.dir, {QStringLiteral("相片.jpg")});
    // The album holds a script already.
    project.KaraokeStyleTable.appendRow(KaraokeStyleRow(1, f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.ksc"))));

    // Declared ahead of both karaoke windows, so it outlives them and the clocks made from it.
    DrivenPlayback driven;
    KaraokePreparation prepared;
    prepared.clock = driven.playback().makeClock();
    // Collects what the karaoke window itself reports, apart from the message boxes that the
    // answerer sees.
    RecordingNotifier notices;
    KaraokeSettingsWindow karaoke(project, notices, f.files, std::move(prepared), 3600000, &window);
    // The window does not import lyrics itself: it passes the files to this function, here the
    // main window's own import.
    karaoke.setLyricsImport([&window](const QStringList &files) { ImportLyricsFiles(window.context(), files); });
    karaoke.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&karaoke));
    QTableWidget *list = karaoke.scriptList();
    ASSERT_EQ(list->rowCount(), 1);
    const QPoint onList = list->mapTo(&karaoke, list->rect().center());
    EXPECT_EQ(dropTargetAt(&karaoke, onList), static_cast<QWidget *>(&karaoke));

    // Photos and songs are not for this window.
    EXPECT_FALSE(dragAndDrop(&karaoke, onList, {pictures[0], song}).entered);

    ModalAnswerer answerer;
    // Two usable files are enough for the whole drop to be accepted; the photo and the song are
    // sorted out afterwards.
    const DragResult result = dragAndDrop(&karaoke, onList, {pictures[0], script, lyrics, song});
    EXPECT_TRUE(result.entered);
    EXPECT_TRUE(result.dropped);
    EXPECT_EQ(project.KaraokeStyleTable.rowCount(), 1);
    // The lyrics import opens its own modal window, so the karaoke window being the active one
    // again shows that it has ended. The streamed values tell which part was missing on a timeout.
    ASSERT_TRUE(waitFor([&] { return project.LyricsTable.rowCount() == 1 && QApplication::activeModalWidget() == &karaoke; },
                        30000))
        << project.LyricsTable.rowCount() << " " << answerer.messages.join('|').toStdString() << " "
        << notices.messages.join('|').toStdString() << " " << answerer.otherWindows.join('|').toStdString() << " "
        << (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName().toStdString() : "");
    ASSERT_EQ(project.KaraokeStyleTable.rowCount(), 2);
    // The new script is appended, and the one the album held stays in row 0.
    EXPECT_EQ(project.KaraokeStyleTable.cell(1, KaraokeCol::Location), script);
    EXPECT_EQ(project.KaraokeStyleTable.cell(0, KaraokeCol::Name), QStringLiteral("甜蜜蜜"));
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("卡拉"));
    EXPECT_EQ(project.LyricsTable.cell(0, 1), QStringLiteral("歌词"));
    // The lyrics import ran over the karaoke window, which stays open.
    EXPECT_TRUE(karaoke.isVisible());
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('|').toStdString();
    // One notice names both refused files in the order dropped. As the list is compared whole, it
    // also shows that the earlier refused drag reported nothing.
    EXPECT_EQ(notices.messages,
              QStringList{fileDropRefusedMessage({pictures[0], song}, DropTarget::KaraokeWindow, Edition::Professional)});
    EXPECT_TRUE(project.PhotoTable.isEmpty());
    EXPECT_TRUE(project.MusicTable.isEmpty());

    // While a preview plays the scripts stay as they are.
    karaoke.close();
    // A preview needs a song to be chosen, and the album has had none up to here.
    project.MusicTable.appendRow(MusicRow(1, song, 30000));
    // The first preparation was moved into the first window, so this one gets a new one, built in
    // place.
    KaraokeSettingsWindow playing(project, notices, f.files, [&] {
        KaraokePreparation again;
        again.clock = driven.playback().makeClock();
        return again;
    }(), 3600000, &window);
    playing.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&playing));
    clickRow(playing.scriptList(), 0);
    clickRow(playing.songList(), 0);
    QTest::mouseClick(playing.playButton(), Qt::LeftButton);
    // Without a running preview the refusal below would prove nothing, so the test ends here if it
    // did not start.
    ASSERT_TRUE(playing.previewRunning());
    // The same script was accepted before; only the running preview makes the difference.
    EXPECT_FALSE(dragAndDrop(&playing, playing.scriptList()->mapTo(&playing, QPoint(5, 5)), {script}).entered);
    QTest::qWait(50);
    EXPECT_EQ(project.KaraokeStyleTable.rowCount(), 2);
}

}  // namespace
