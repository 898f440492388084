/*
 * Runs the photo, music and lyrics imports through the main window's command buttons and checks
 * the progress window, the messages and the album left behind. The file dialog's answers are
 * queued in `f.files` first, then an ImportWatch and a ModalAnswerer are set up, and only then is
 * the button clicked. That order matters because the click returns only when the import is over:
 * whatever happens in between is recorded by the watch, or done from its `onStep`. The checks
 * after the click then compare the recorded steps and lines, the project's tables and the files on
 * disk.
 */
#include "WindowTestSupport.h"

#include "app/common/JobProgressWindow.h"
#include "app/frame/PhotoFileFilter.h"
#include "app/frame/SkinMark.h"
#include "app/common/ContentAreaPanel.h"

#include "core/music_lyrics/MusicLyricsFiles.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "WidgetInput.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace album;
using namespace album::test;

namespace {

// ImportWatch tells a message box from an import window by this object name.
const QString kMessageWindow = QStringLiteral("TForm8");  // MessageBoxDialog

// Calls `shown` with every window as it shows, before anything else happens
// in it.
class ShowWatcher : public QObject {
public:
    using Shown = std::function<void(QWidget *)>;
    // Installed on the application, the filter sees the events of all its objects on this thread;
    // it is taken off again in the destructor, before the callback goes.
    explicit ShowWatcher(Shown shown) : m_shown(std::move(shown)) { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

protected:
    // Runs before the window handles the event itself, so connections made in the callback are in
    // place before the first step is reported.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // Objects that are not widgets pass through here too, so the type is checked before the
        // cast. Child widgets get show events of their own and are left out by isWindow().
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
            m_shown(static_cast<QWidget *>(object));
        // The event is only watched; returning true would keep it from the window.
        return false;
    }

private:
    Shown m_shown;
};

// What an import window went through, seen from outside: its caption, the
// steps it showed with their lines, and whether a message came while it was
// still open. A window that does not close by itself within 30 s is closed
// so that the test ends, and counted as such.
struct ImportWatch {
    // Without a file name nothing is grabbed and `grabStep` has no effect. The watch must be made
    // before the command is clicked and must outlive the import window, as the connections made in
    // shown() use it.
    explicit ImportWatch(const QString &objectName, QString grabFile = {}, std::pair<int, int> grabStep = {})
        : name(objectName),
          grabTo(std::move(grabFile)),
          grabAt(grabStep),
          watcher([this](QWidget *window) { shown(window); })
    {
    }

    // Runs with every step the window reports.
    std::function<void(JobProgressWindow &, int done, int total)> onStep;

    QString name;
    QString grabTo;
    std::pair<int, int> grabAt;  // the step after which the window is grabbed
    // Turns null when the window is destroyed, which the tests use to check that it is gone after
    // the command.
    QPointer<JobProgressWindow> window;
    QString caption;
    int shows = 0;
    // Pairs of done and total. The total is kept because it can change on the way: a photo import
    // counts its measuring and its building separately.
    QVector<std::pair<int, int>> steps;
    // Runs parallel to `steps`: entry i is the line shown when step i was reported.
    QStringList lines;
    bool messageWhileOpen = false;
    bool forcedClose = false;
    bool grabbed = false;

private:
    // Sorts the windows that show: a message box is only checked against the import window, the
    // window with the wanted name is followed, and others are ignored.
    void shown(QWidget *widget)
    {
        if (widget->objectName() == kMessageWindow) {
            // Once true it stays true. A message that comes before the import window was ever
            // shown does not count, since `window` is still null.
            messageWhileOpen = messageWhileOpen || (window && window->isVisible());
            return;
        }
        auto *progress = qobject_cast<JobProgressWindow *>(widget);
        if (!progress || widget->objectName() != name)
            return;
        // Counts every showing, so a window that opens twice is noticed even though `window` holds
        // only the latest.
        ++shows;
        window = progress;
        caption = progress->windowTitle();
        // The window is the context object, so the connection ends with it.
        QObject::connect(progress, &JobProgressWindow::progressed, progress, [this, progress](int done, int total) {
            steps.append({done, total});
            lines.append(progress->stepLabel()->toolTip());
            // Grabs before `onStep` runs, so the picture shows the window as the step left it and
            // not after a test has pressed something in it.
            if (!grabTo.isEmpty() && std::make_pair(done, total) == grabAt)
                grabbed = progress->grab().save(grabTo);
            if (onStep)
                onStep(*progress, done, total);
        });
        // The timer is bound to the window too and is dropped when that is destroyed in time, so
        // `forcedClose` stays false for an import that ends normally.
        QTimer::singleShot(30000, progress, [this, progress] {
            forcedClose = true;
            progress->done(QDialog::Rejected);
        });
    }

    // Declared last on purpose: it is built after the other fields and destroyed before them, so a
    // show event never reaches a half-built or half-destroyed watch.
    ShowWatcher watcher;
};

// Contents and modification times of the files below `root`.
std::map<QString, std::pair<QByteArray, QDateTime>> snapshot(const QString &root)
{
    // The time is stored beside the bytes so that a file written anew with the same content is
    // noticed as well.
    std::map<QString, std::pair<QByteArray, QDateTime>> files;
    for (const QString &relative : listTree(root)) {
        // Entries that end in a slash are folders and have no content to compare.
        if (relative.endsWith(QLatin1Char('/')))
            continue;
        // The two parts are joined as they are, so `root` has to end in a slash.
        QFile file(root + relative);
        // A file that cannot be opened is left out, and in a comparison it looks like one that is
        // missing.
        if (file.open(QIODevice::ReadOnly))
            files[relative] = {file.readAll(), QFileInfo(file).lastModified()};
    }
    return files;
}

// The album's photos and their files agree: every row has its grid
// thumbnail and its slot picture, and no thumbnail or instance folder is
// left over from photos that are not in the album.
void expectConsistentAlbum(const Project &project)
{
    const Table &photos = project.PhotoTable;
    EXPECT_EQ(project.PhotoList.rowCount(), photos.rowCount());
    // A set, because several photos can share one instance folder: photos in folders 1, 1 and 2
    // give two names.
    std::set<QString> instances;
    for (int r = 0; r < photos.rowCount(); ++r) {
        // Rows count from 0 and thumbnails from 1, so row 0 belongs to thumbnail 1.
        EXPECT_TRUE(QFile::exists(GridThumbnailPath(project, r + 1))) << r;
        EXPECT_EQ(photos.cell(r, PhotoCol::ThumbnailDone), QStringLiteral("jiancai_yes")) << r;
        EXPECT_EQ(photos.cell(r, PhotoCol::SlotPictureDone), QStringLiteral("jiancai_yes")) << r;
        const QString folder = photos.cell(r, PhotoCol::InstanceFolder);
        instances.insert(QStringLiteral("tp_wjj_") + folder);
        EXPECT_TRUE(QFile::exists(project.paths().instanceFolder(folder.toInt())
                                  + photos.cell(r, PhotoCol::SlotPicture) + QStringLiteral(".rar")))
            << r;
    }
    const QStringList thumbnails = QDir(project.paths().photoThumbnails()).entryList(QDir::Files);
    // Every row was found to have its thumbnail above, so an equal count means that no others are
    // left.
    EXPECT_EQ(thumbnails.size(), photos.rowCount()) << thumbnails.join(' ').toStdString();
    // Numbered instance folders only; "tp_wjj_zuihou" holds the closing movie.
    const QStringList folders = QDir(project.paths().instancesRoot())
                                    .entryList({QStringLiteral("tp_wjj_*")}, QDir::Dirs | QDir::NoDotAndDotDot)
                                    .filter(QRegularExpression(QStringLiteral("^tp_wjj_\\d+$")));
    // Comparing the sets finds both a folder no photo uses and a photo whose folder is missing.
    EXPECT_EQ(std::set<QString>(folders.cbegin(), folders.cend()), instances) << folders.join(' ').toStdString();
}

TEST(ImportWindowsTest, AddingPhotosShowsTheImportWindowUntilItClosesByItself)
{
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        MainWindowFixture f(edition);
        TForm1 &window = *f.window;
        const QStringList files = f.writePhotos(2);
        f.files.openAnswers.append(files);
        // Only the Lite round grabs the window. At 4 of 8 the first photo has both its pictures: 2
        // steps for the matching and 2 for the pictures.
        ImportWatch watch(QStringLiteral("TMainForm"),
                          edition == Edition::Lite ? QStringLiteral("/tmp/import-window-photos.png") : QString(), {4, 8});
        ModalAnswerer answerer;
        click(window.commandButton(MainCommand::AddPhotos));

        EXPECT_EQ(f.files.captions, QStringList{QStringLiteral("添加相片")});
        EXPECT_EQ(f.files.filters, QStringList{photoFileDialogFilter()});
        EXPECT_EQ(watch.shows, 1);
        EXPECT_EQ(watch.caption, QStringLiteral("添加相片"));
        EXPECT_EQ(watch.grabbed, edition == Edition::Lite);
        EXPECT_FALSE(watch.forcedClose);
        EXPECT_TRUE(watch.window.isNull());  // closed and gone once the command returned
        // Two photos measured, then matching, two pictures each and the list: 8 steps.
        ASSERT_FALSE(watch.steps.isEmpty());
        // The total is 2 while the two photos are measured and becomes 8 when building begins, so
        // the bar starts over in between.
        EXPECT_EQ(watch.steps.first(), std::make_pair(1, 2));
        EXPECT_EQ(watch.steps.last(), std::make_pair(8, 8));
        EXPECT_TRUE(watch.lines.contains(QStringLiteral("正在读取相片（2/2）：photo2.jpg")));
        EXPECT_TRUE(watch.lines.contains(QStringLiteral("正在为相片选配模板")));
        EXPECT_TRUE(watch.lines.contains(QStringLiteral("正在准备模板动画")));
        EXPECT_TRUE(watch.lines.contains(QStringLiteral("正在制作相片（1/2）：photo1.jpg")));
        EXPECT_TRUE(watch.lines.contains(QStringLiteral("正在制作相片（2/2）：photo2.jpg")));
        EXPECT_EQ(watch.lines.last(), QStringLiteral("正在整理相片列表"));

        const Project &project = window.project();
        ASSERT_EQ(project.PhotoTable.rowCount(), 2);
        EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Location), files[0]);
        EXPECT_TRUE(QFile::exists(GridThumbnailPath(project, 1)));
        EXPECT_TRUE(QFile::exists(GridThumbnailPath(project, 2)));
        expectConsistentAlbum(project);
        EXPECT_TRUE(answerer.messages.isEmpty());
        // The main window shows what was added.
        EXPECT_TRUE(window.photoArea()->isVisible());
        EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 2);
        EXPECT_FALSE(window.area(ContentArea::Photos)->patternVisible());
    }
}

// A first import puts one photo in the album, a second brings two good and two damaged files. The
// good ones must come in, the damaged ones be named together, and the first photo's row and files
// stay untouched.
TEST(ImportWindowsTest, DamagedPhotosAreNamedOnceAfterTheWindowClosedAndTheAlbumKeepsItsPhotos)
{
    MainWindowFixture f(Edition::Lite);
    TForm1 &window = *f.window;
    const Project &project = window.project();
    const QStringList photos = f.writePhotos(3);
    {
        f.files.openAnswers.append({photos[0]});
        ModalAnswerer answerer;
        click(window.commandButton(MainCommand::AddPhotos));
        ASSERT_EQ(project.PhotoTable.rowCount(), 1);
        ASSERT_TRUE(answerer.messages.isEmpty());
    }
    const QVector<QStringList> rowsBefore = project.PhotoTable.rows();
    // Taken between the two imports, so that a later difference can only come from the second one.
    const auto thumbnailsBefore = snapshot(project.paths().photoThumbnails());
    const auto instancesBefore = snapshot(project.paths().instancesRoot());

    const QString text = f.dir.at(QStringLiteral("photos/text.jpg"));
    const QString empty = f.dir.at(QStringLiteral("photos/empty.jpg"));
    writeFile(text, "this is a letter, not a photo");
    writeFile(empty, QByteArray());
    // Good and damaged files alternate, which shows that a damaged one neither ends the import nor
    // leaves a gap: the good ones become rows 1 and 2.
    f.files.openAnswers.append({photos[1], text, photos[2], empty});
    ImportWatch watch(QStringLiteral("TMainForm"));
    ModalAnswerer answerer;
    click(window.commandButton(MainCommand::AddPhotos));

    EXPECT_EQ(watch.shows, 1);
    EXPECT_FALSE(watch.forcedClose);
    EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("以下文件不是有效的JPG相片，未能添加：text.jpg、empty.jpg")});
    EXPECT_FALSE(watch.messageWhileOpen);
    ASSERT_EQ(project.PhotoTable.rowCount(), 3);
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::Location), photos[1]);
    EXPECT_EQ(project.PhotoTable.cell(2, PhotoCol::Location), photos[2]);
    // The photo that was there before keeps its row and its files.
    EXPECT_EQ(project.PhotoTable.row(0), rowsBefore[0]);
    const auto thumbnailsAfter = snapshot(project.paths().photoThumbnails());
    const auto instancesAfter = snapshot(project.paths().instancesRoot());
    // Only paths known from before are compared, as the second import rightly adds files. at()
    // throws for a thumbnail that has gone, and that fails the test.
    for (const auto &[path, state] : thumbnailsBefore)
        EXPECT_EQ(thumbnailsAfter.at(path), state) << path.toStdString();
    for (const auto &[path, state] : instancesBefore) {
        ASSERT_TRUE(instancesAfter.count(path)) << path.toStdString();
        EXPECT_EQ(instancesAfter.at(path), state) << path.toStdString();
    }
    expectConsistentAlbum(project);
    EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 3);
}

// How the user asks the running import to stop.
enum class StopBy { Button, Escape, CloseMark };

// Each case asks for the stop from inside a step report, while the import is running, and notes
// which photos are complete at that moment. The album must end up with just those.
TEST(ImportWindowsTest, StoppingKeepsTheCompletedPhotosAndAddsNoMore)
{
    // Six landscape photos: measuring takes 6 steps, building 24 (6 for
    // matching, then two pictures per photo, then the list).
    const int count = 6;
    const struct {
        StopBy by;
        const char *name;
        // For 6 photos {8, 24} is 6 for matching plus the first photo's 2 pictures, and {16, 24}
        // is 6 plus 2 for each of five photos. {1, 6} still has the total of the measuring.
        std::pair<int, int> at;  // the step after which the user asks
        // A template is kept or dropped as a whole. With five photos done, the last one's template
        // can take at most two done ones with it, so 5 - 2 = 3 is the fewest that stay.
        int fewestKept, mostKept;
    } cases[] = {
        // The first photo has both its pictures; it stays unless its
        // template holds a photo that was not done yet.
        {StopBy::Button, "停止 after the first photo", {count + 2, 4 * count}, 0, 1},
        // Five photos are done; only the last one's template (three photos
        // at most) can go.
        {StopBy::Escape, "Escape before the last photo", {3 * count - 2, 4 * count}, 3, 5},
        // Still measuring: nothing is added.
        {StopBy::CloseMark, "close mark while measuring", {1, count}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture f(Edition::Lite);
        TForm1 &window = *f.window;
        f.files.openAnswers.append(f.writePhotos(count, QSize(2400, 1800)));
        ImportWatch watch(QStringLiteral("TMainForm"));
        bool asked = false;
        QStringList complete;  // photos whose whole template instance was done when asked
        watch.onStep = [&](JobProgressWindow &progress, int done, int total) {
            // Asks once only: the reports that follow the request must not press anything again.
            if (asked || std::make_pair(done, total) != c.at)
                return;
            asked = true;
            // Read in the middle of the import, when the photos already have rows though not all
            // have pictures. While measuring the table is still empty, and so `complete` stays
            // empty.
            const Table &photos = window.project().PhotoTable;
            std::map<QString, bool> instanceDone;
            for (int r = 0; r < photos.rowCount(); ++r) {
                const QString instance = photos.cell(r, PhotoCol::InstanceFolder);
                const bool rowDone = photos.cell(r, PhotoCol::SlotPictureDone) == QStringLiteral("jiancai_yes");
                // An instance is done only if all its rows are: the first row sets the value and
                // later ones can only lower it. One finished and one unfinished photo in a folder
                // give false, and neither counts.
                instanceDone[instance] = instanceDone.count(instance) ? instanceDone[instance] && rowDone : rowDone;
            }
            // Needs a second pass, because a later row can still turn its instance to false.
            for (int r = 0; r < photos.rowCount(); ++r) {
                if (instanceDone[photos.cell(r, PhotoCol::InstanceFolder)])
                    complete << photos.cell(r, PhotoCol::Location);
            }
            EXPECT_TRUE(progress.stopButton()->isEnabled());
            switch (c.by) {
            case StopBy::Button:
                click(progress.stopButton());
                break;
            case StopBy::Escape:
                QTest::keyClick(&progress, Qt::Key_Escape);
                break;
            case StopBy::CloseMark:
                click(progress.closeMark());
                break;
            }
            // The window stays until the job has ended, saying it stops.
            EXPECT_TRUE(progress.isVisible());
            // Checked straight after the request, still inside the step report: the job has had no
            // chance to go on, so the window has to show the stop by itself.
            EXPECT_TRUE(progress.stopRequested());
            EXPECT_FALSE(progress.stopButton()->isEnabled());
            EXPECT_EQ(progress.stepLabel()->toolTip(), QStringLiteral("正在停止……"));
        };
        ModalAnswerer answerer;
        click(window.commandButton(MainCommand::AddPhotos));

        // If the step was never reported nothing was stopped, and the checks below would say
        // nothing.
        ASSERT_TRUE(asked);
        EXPECT_FALSE(watch.forcedClose);
        EXPECT_TRUE(watch.window.isNull());
        // Exactly the photos complete when asked stay.
        const Project &project = window.project();
        // The bounds guard the expectation itself: `complete` was worked out by the test, and a
        // wrong value there could otherwise agree with a wrong result.
        EXPECT_GE(complete.size(), c.fewestKept);
        EXPECT_LE(complete.size(), c.mostKept);
        QStringList stayed;
        for (int r = 0; r < project.PhotoTable.rowCount(); ++r)
            stayed << project.PhotoTable.cell(r, PhotoCol::Location);
        // Compares the order as well as the photos.
        EXPECT_EQ(stayed, complete);
        // Also shows that the photos taken out again left no thumbnails or instance folders
        // behind.
        expectConsistentAlbum(project);
        EXPECT_TRUE(answerer.messages.isEmpty());
        EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), stayed.size());
    }
}

// What differs between the music and the lyrics import, so that one test body serves both.
struct TileCase {
    const char *name;
    MainCommand command;
    QString windowName;
    QString caption;
    QString filter;
    // Relative to the program folder. This is the file that can be imported, and also the one the
    // dialog is expected to preselect.
    QString sample;
    QString badName;
    QByteArray badContent;  // empty: the file does not exist
    QString message;        // the notice, without the reason
    ContentArea area;
    // Names the table without needing a project yet; it is applied to the window's project after
    // the import.
    Table Project::*table;
    // Takes the tile's number, which counts from 1.
    QString (*tilePath)(const Project &, int);
    QString grabTo;
};

TEST(ImportWindowsTest, MusicAndLyricsImportShowTheirWindowAndNameTheFileLeftOut)
{
    const TileCase cases[] = {
        {"music", MainCommand::AddMusic, QStringLiteral("TForm6"), QStringLiteral("添加音乐"),
         QStringLiteral("添加音乐文件(MP3) (*.mp3 *.MP3)"), QStringLiteral("yinyuegeci/甜蜜蜜.mp3"),
         QStringLiteral("letter.mp3"), "a letter, not a song",
         QStringLiteral("以下音乐文件无法读取，未能添加：\nletter.mp3："), ContentArea::Music, &Project::MusicTable,
         &MusicTilePicturePath, QStringLiteral("/tmp/import-window-music.png")},
        {"lyrics", MainCommand::AddLyrics, QStringLiteral("TForm7"), QStringLiteral("添加歌词"),
         QStringLiteral("添加歌词文件(LRC) (*.lrc *.LRC)"), QStringLiteral("yinyuegeci/甜蜜蜜.lrc"),
         QStringLiteral("missing.lrc"), QByteArray(), QStringLiteral("以下歌词文件无法读取，未能添加：\nmissing.lrc："),
         ContentArea::Lyrics, &Project::LyricsTable, &LyricsTilePicturePath,
         QStringLiteral("/tmp/import-window-lyrics.png")},
    };
    for (const TileCase &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowFixture f(Edition::Lite);
        TForm1 &window = *f.window;
        const QString sample = f.dir.at(c.sample);
        ASSERT_TRUE(QFile::exists(sample));
        // For the lyrics case this path is never written, so the import meets a missing file; the
        // music case gets a file that is not a song.
        const QString bad = f.dir.at(QStringLiteral("chosen/") + c.badName);
        if (!c.badContent.isEmpty())
            writeFile(bad, c.badContent);
        f.files.openAnswers.append({sample, bad});
        // Step 2 of 4 is reached when both files are through and the tile is still to be made.
        ImportWatch watch(c.windowName, c.grabTo, {2, 4});
        ModalAnswerer answerer;
        click(window.commandButton(c.command));

        EXPECT_EQ(f.files.captions, QStringList{c.caption});
        EXPECT_EQ(f.files.filters, QStringList{c.filter});
        EXPECT_EQ(f.files.preselected, QList<QStringList>{{sample}});
        EXPECT_EQ(watch.shows, 1);
        EXPECT_EQ(watch.caption, c.caption);
        EXPECT_TRUE(watch.grabbed);
        EXPECT_FALSE(watch.forcedClose);
        EXPECT_TRUE(watch.window.isNull());
        // Two files, then one tile: the bar stops short of its maximum of 4.
        EXPECT_EQ(watch.steps, (QVector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}}));
        // At the first step the line already names the second file: it tells what is being worked
        // on, while the count tells what is done.
        EXPECT_EQ(watch.lines.first(), c.caption == QStringLiteral("添加音乐")
                                           ? QStringLiteral("正在读取音乐（2/2）：") + c.badName
                                           : QStringLiteral("正在添加歌词（2/2）：") + c.badName);

        const Project &project = window.project();
        const Table &table = project.*c.table;
        ASSERT_EQ(table.rowCount(), 1);
        EXPECT_EQ(table.cell(0, 1), QStringLiteral("甜蜜蜜"));
        EXPECT_TRUE(QFile::exists(c.tilePath(project, 1)));
        ASSERT_EQ(answerer.messages.size(), 1) << answerer.messages.join('|').toStdString();
        // The reason at the end is left open, so only the beginning is compared, and the next
        // check asks that something follows it.
        EXPECT_TRUE(answerer.messages[0].startsWith(c.message)) << answerer.messages[0].toStdString();
        EXPECT_GT(answerer.messages[0].size(), c.message.size());  // with its reason
        EXPECT_FALSE(watch.messageWhileOpen);
        EXPECT_TRUE(window.area(c.area)->isVisible());
        EXPECT_EQ(window.area(c.area)->rowCount(), 1);
    }
}

TEST(ImportWindowsTest, StoppingAMusicImportAddsNoFurtherSongs)
{
    MainWindowFixture f(Edition::Lite);
    TForm1 &window = *f.window;
    const QString sample = f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.mp3"));
    // The same song three times gives three entries, so it is the stop and not a missing file that
    // keeps the others out.
    f.files.openAnswers.append({sample, sample, sample});
    ImportWatch watch(QStringLiteral("TForm6"));
    watch.onStep = [&](JobProgressWindow &progress, int done, int) {
        // Stops after the first of the three files, before any tile has been made.
        if (done == 1)
            click(progress.stopButton());
    };
    ModalAnswerer answerer;
    click(window.commandButton(MainCommand::AddMusic));

    EXPECT_FALSE(watch.forcedClose);
    EXPECT_TRUE(watch.window.isNull());
    const Project &project = window.project();
    ASSERT_EQ(project.MusicTable.rowCount(), 1);
    // The song that was read before the stop still gets its tile picture, so its row is complete;
    // the second one has none.
    EXPECT_TRUE(QFile::exists(MusicTilePicturePath(project, 1)));
    EXPECT_FALSE(QFile::exists(MusicTilePicturePath(project, 2)));
    EXPECT_TRUE(answerer.messages.isEmpty());
    // The panel shows the song that stayed, even though the import was stopped.
    EXPECT_EQ(window.area(ContentArea::Music)->rowCount(), 1);
}

}  // namespace
