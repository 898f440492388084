// The album as a project file through the main window: the program icon's
// menu and the shortcuts, the question before an album with changes is
// left, the title, opening with moved files, refusing files that are no
// project, and the autosave offered back after a run that did not end
// normally (also of a real program that was killed).
#include "PhotoAlbumSupport.h"
#include "PhotoWindowsSupport.h"
#include "WidgetInput.h"

#include "app/common/ContentAreaPanel.h"
#include "app/main_window/AutosaveRunner.h"
#include "app/main_window/MissingMediaDialog.h"
#include "app/main_window/ProjectCommandRunner.h"
#include "app/main_window/SaveChangesDialog.h"
#include "app/main_window/WizardDialog.h"

#include "core/platform/SingleInstanceLock.h"
#include "core/production/InstalledTemplateLinks.h"
#include "core/photos/pictures/GridThumbnail.h"
#include "core/project/album_file/ProjectArchive.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/workspace/album_project/AlbumAutosave.h"
#include "core/workspace/album_project/AlbumState.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// A minute between autosaves keeps the timer out of tests that are not about it. Tests that wait
// for one of their own windows to write the album aside pass 20.
MainWindowTimings projectTimings(int autosaveMs = 60000)
{
    MainWindowTimings timings = handTrackedTimings();
    timings.autosaveIntervalMs = autosaveMs;
    return timings;
}

// The menu action of `name` in the program icon's menu, opened by a click
// on the icon.
QAction *projectMenuAction(TForm1 &window, const char *name)
{
    click(window.programIconLabel());
    QMenu *menu = window.projects().menu();
    // Null means that no menu opened or, further down, that it has no action of that name; callers
    // assert on the result before they trigger it.
    if (!menu || !menu->isVisible())
        return nullptr;
    QAction *action = menu->findChild<QAction *>(QLatin1String(name));
    // The popup is closed before the caller triggers the action, so dialogs opened by the command
    // do not meet an open menu. The action still belongs to the menu and is meant for use right
    // away.
    menu->hide();
    return action;
}

// Keys go where the user's would: to the active main window.
void pressKeys(TForm1 &window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window.activateWindow();
    // A failed ASSERT leaves only this helper: the key is not sent, and the calling test goes on
    // to its next check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key, modifiers);
}

// A step that answers the save question with `answer`.
ModalScript::Step answerSaveQuestion(SaveChangesDialog::Answer answer)
{
    // The answer is captured by value because the step runs after this function has returned. It
    // gives false, without touching anything, for a window that is not the save question.
    return [answer](QWidget *modal) {
        auto *dialog = qobject_cast<SaveChangesDialog *>(modal);
        if (!dialog)
            return false;
        EXPECT_EQ(dialog->questionLabel()->text(), QStringLiteral("相册已修改，是否保存？"));
        switch (answer) {
        case SaveChangesDialog::Answer::Save:
            click(dialog->saveButton());
            break;
        case SaveChangesDialog::Answer::Discard:
            click(dialog->discardButton());
            break;
        case SaveChangesDialog::Answer::Cancel:
            click(dialog->cancelButton());
            break;
        }
        return true;
    };
}

// Locations come in row order, so comparing two of these lists checks the order of the photos as
// well as which ones there are.
QStringList photoLocations(const Project &project)
{
    QStringList locations;
    for (const QStringList &row : project.PhotoTable.rows())
        locations << row[PhotoCol::Location];
    return locations;
}

// `count` photos of 640 x 480 in "given/" of `dir`.
QStringList writeProjectPhotos(const ProgramFolderFixture &dir, int count)
{
    QStringList photos;
    for (int i = 0; i < count; ++i) {
        QImage image(640, 480, QImage::Format_RGB32);
        // The hues run 0, 90, 180, 270, so up to four photos differ in colour; a fifth would ask
        // for 360, past the 359 that fromHsv takes.
        image.fill(QColor::fromHsv(i * 90, 150, 200));
        photos << dir.at(QStringLiteral("given/photo%1.jpg").arg(i + 1));
        // QImage::save does not create folders. Writing an empty file first brings "given/" into
        // being, and the save then replaces that file.
        writeFile(photos.last(), QByteArray());
        EXPECT_TRUE(image.save(photos.last(), "JPG"));
    }
    return photos;
}

// A program folder of its own with the installed content linked, where main
// windows start one after another, as the program does from run to run.
struct ProjectProgramFolder {
    ProjectProgramFolder(int autosaveMs = 60000)
    {
        QString error;
        // The result is kept in a member because a constructor cannot use ASSERT; each test checks
        // linked before it starts a window.
        linked = LinkInstalledContent(builtProgramFolder(), dir.path(), &error);
        EXPECT_TRUE(linked) << error.toStdString();
        options.screenSize = QSize(1366, 768);
        options.startCheck = false;
        options.timings = projectTimings(autosaveMs);
        // The options point at members of this same object, so it must not be copied or moved and
        // has to outlive the windows it starts.
        options.files = &files;
        options.desktop = &desktop;
    }

    // A main window over the folder, shown, once its start files are imported.
    std::unique_ptr<TForm1> start(Edition edition)
    {
        auto window = std::make_unique<TForm1>(edition, dir.path(), options);
        // The spy is set up before show() so that the signal cannot be missed. Its wait runs the
        // event loop, which lets a script made before start() answer a dialog that comes up during
        // startup.
        QSignalSpy fired(window.get(), &TForm1::startupTimerFired);
        window->show();
        EXPECT_TRUE(fired.wait(30000));
        return window;
    }

    // The same folder serves every start(), which is how an album written aside by one window is
    // there for the next.
    ProgramFolderFixture dir;
    bool linked = false;
    ScriptedFiles files;
    RecordingDesktop desktop;
    MainWindowOptions options;
};

void addCaptionRow(Project &project, const QString &text)
{
    // The row gets its full width of empty cells first, so columns that are not set here exist and
    // are empty.
    QStringList caption(CaptionCol::Count);
    caption[CaptionCol::Text] = text;
    caption[CaptionCol::StartTime] = QStringLiteral("00:01");
    project.CaptionTable.appendRow(caption);
}

void addCaption(TForm1 &window, const QString &text)
{
    // The row goes straight into the project, past the window's own editing, so the areas have to
    // be refreshed afterwards.
    addCaptionRow(window.project(), text);
    window.refreshAreas();
}

// Follows one album through its whole life: unnamed, saved under a name, changed, left for a new
// one, opened again and saved as a copy. Each edition gets a fresh fixture, so the list of recent
// files starts empty both times.
TEST(ProjectWindowsTest, MenuAndShortcutsSaveStartAnewAndOpenAgain)
{
    for (const Edition edition : {Edition::Lite, Edition::Professional}) {
        MainWindowFixture f(edition, QSize(1366, 768), false, projectTimings());
        TForm1 &window = *f.window;
        const QString caption = mainWindowCaption();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("未命名相册 - ") + caption);

        // The menu on the program icon holds every project command.
        click(window.programIconLabel());
        QMenu *menu = window.projects().menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
        QStringList texts;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        // Separators were left out, so this fixes the wording and order of the commands. The sixth
        // entry is the line shown while there is no recent project.
        EXPECT_EQ(texts, (QStringList{"新建相册", "打开相册工程…", "保存相册工程", "另存为…", "打包保存…",
                                      "（没有最近的相册工程）", "退出本软件"}));
        menu->hide();

        importPhotos(f, 3);
        addCaption(window, QStringLiteral("生日快乐"));
        // The star need not appear at the moment of the change, so it is waited for.
        ASSERT_TRUE(waitFor([&] { return window.windowTitle() == QStringLiteral("未命名相册* - ") + caption; }));
        EXPECT_EQ(window.albumNameLabel()->text(), QStringLiteral("—  未命名相册*"));
        const QStringList photos = photoLocations(window.project());
        // Whole rows are kept, not just the paths, so that the reopened album can be compared in
        // every column.
        const QVector<QStringList> photoRows = window.project().PhotoTable.rows();

        // "保存相册工程" of an album without a file asks for its name.
        const QString file = f.dir.at(QStringLiteral("albums/家庭"));
        QDir().mkpath(QFileInfo(file).path());
        // The name is given without a suffix on purpose; the save has to add it, so "albums/家庭"
        // ends up as "albums/家庭.vqalbum".
        f.files.saveAnswers = {file};
        {
            ModalAnswerer answerer;
            QAction *save = projectMenuAction(window, "baocun");
            ASSERT_NE(save, nullptr);
            save->trigger();
            // A message shown during the save would be collected by the answerer, and its text is
            // printed if the check fails.
            EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('\n').toStdString();
        }
        EXPECT_EQ(f.files.captions.last(), QStringLiteral("另存为"));
        ASSERT_TRUE(QFileInfo(file + ".vqalbum").isFile());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("家庭 - ") + caption);
        EXPECT_EQ(window.projects().recent().files(), QStringList{file + ".vqalbum"});
        // Nothing is left aside once a write under way has ended.
        AutosaveRunner &autosave = window.projects().autosave();
        EXPECT_TRUE(waitFor([&] { return !autosave.busy() && !autosave.autosave().exists(); }));

        // Ctrl+N with changes asks first; "取消" keeps the album.
        addCaption(window, QStringLiteral("第二行"));
        {
            // The script must exist before the key is sent, because the question is modal and the
            // key press may not return until it has been answered.
            ModalScript script({answerSaveQuestion(SaveChangesDialog::Answer::Cancel)});
            pressKeys(window, Qt::Key_N, Qt::ControlModifier);
            ASSERT_TRUE(waitFor([&] { return script.finished(); }));
        }
        EXPECT_EQ(window.project().PhotoTable.rowCount(), 3);
        {
            ModalScript script({answerSaveQuestion(SaveChangesDialog::Answer::Discard)});
            pressKeys(window, Qt::Key_N, Qt::ControlModifier);
            ASSERT_TRUE(waitFor([&] { return script.finished(); }));
        }
        // After "Discard" both tables must be empty and the title back to the unnamed album
        // without a star, which is the state that lets Ctrl+O go ahead unasked.
        EXPECT_TRUE(window.project().PhotoTable.isEmpty());
        EXPECT_TRUE(window.project().CaptionTable.isEmpty());
        EXPECT_TRUE(window.area(ContentArea::Photos)->patternVisible());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("未命名相册 - ") + caption);

        // Ctrl+O opens the saved album as it was saved, without a question:
        // the new album has no changes.
        f.files.openAnswers = {{file + ".vqalbum"}};
        {
            ModalAnswerer answerer;
            pressKeys(window, Qt::Key_O, Qt::ControlModifier);
            EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join('\n').toStdString();
            EXPECT_FALSE(answerer.otherWindows.contains(QStringLiteral("SaveChangesDialog")));
            // That the opening window was noticed shows the answerer was watching, which gives the
            // missing save question above its meaning.
            EXPECT_TRUE(answerer.otherWindows.contains(QStringLiteral("ProjectOpeningWindow")));
        }
        EXPECT_EQ(window.project().PhotoTable.rows(), photoRows);
        EXPECT_EQ(photoLocations(window.project()), photos);
        // Just the first caption comes back: the second was added after the save and then
        // discarded.
        ASSERT_EQ(window.project().CaptionTable.rowCount(), 1);
        EXPECT_EQ(window.project().CaptionTable.cell(0, CaptionCol::Text), QStringLiteral("生日快乐"));
        EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 3);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("家庭 - ") + caption);

        // Ctrl+S saves to the album's file without asking; Ctrl+Shift+S asks.
        addCaption(window, QStringLiteral("第三行"));
        // captions gains an entry for each file dialog, so its size counts them. Ctrl+S has to
        // leave the number as it was, and Ctrl+Shift+S has to raise it by exactly one.
        const int dialogs = f.files.captions.size();
        pressKeys(window, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(f.files.captions.size(), dialogs);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("家庭 - ") + caption);
        f.files.saveAnswers = {f.dir.at("albums/副本.vqalbum")};
        pressKeys(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(f.files.captions.size(), dialogs + 1);
        EXPECT_TRUE(QFileInfo(f.dir.at("albums/副本.vqalbum")).isFile());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("副本 - ") + caption);
        // The newest file comes first. Saving as a copy also moves the album over to that copy, as
        // the title shows, while the first file stays in the list.
        EXPECT_EQ(window.projects().recent().files(),
                  (QStringList{f.dir.at("albums/副本.vqalbum"), file + ".vqalbum"}));
    }
}

// A packed album carries its photos with it. The originals are deleted after the save, so anything
// shown later can come only from the packed file.
TEST(ProjectWindowsTest, PackedSaveAndRecentEntriesOfTheMenuAndTheWizard)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, projectTimings());
    TForm1 &window = *f.window;
    importPhotos(f, 2);
    const QVector<QStringList> photoRows = window.project().PhotoTable.rows();
    const QString packed = f.dir.at("albums/带走.vqalbum");
    QDir().mkpath(QFileInfo(packed).path());
    f.files.saveAnswers = {packed};
    {
        ModalAnswerer answerer;
        QAction *pack = projectMenuAction(window, "dabao");
        ASSERT_NE(pack, nullptr);
        pack->trigger();
    }
    EXPECT_EQ(f.files.captions.last(), QStringLiteral("打包保存"));
    // The photos are inside: the album opens with its photos gone.
    for (const QString &photo : photoLocations(window.project()))
        ASSERT_TRUE(QFile::remove(photo));
    QString message;
    // Opened once directly, without a window, so that a bad file is told apart from a fault in the
    // wizard's way of opening it.
    const std::optional<OpenedProject> opened = OpenProjectFile(packed, &message);
    ASSERT_TRUE(opened) << message.toStdString();

    // A recent project from the wizard.
    bool chosen = false;
    auto answerer = std::make_unique<ModalAnswerer>([&](QWidget *modal) {
        auto *wizard = qobject_cast<WizardDialog *>(modal);
        // chosen lets the handler act once, even if the wizard is seen again while it is closing.
        if (!wizard || chosen)
            return false;
        // The tooltip carries the full path. One project has been saved so far, so there is no
        // second button.
        EXPECT_EQ(wizard->recentButton(0)->toolTip(), packed);
        EXPECT_EQ(wizard->recentButton(1), nullptr);
        chosen = true;
        click(wizard->recentButton(0));
        return true;
    });
    window.startWizard();
    // Waits for the click and also for the last modal window to go, since the wizard and the
    // opening that follows run from the event loop.
    ASSERT_TRUE(waitFor([&] { return chosen && !QApplication::activeModalWidget(); }, 20000));
    ASSERT_TRUE(waitFor([&] { return window.project().PhotoTable.rowCount() == 2; }, 20000));
    EXPECT_TRUE(answerer->messages.isEmpty()) << answerer->messages.join('\n').toStdString();
    // Dropped here, so that it no longer acts on windows when the next answerer takes over further
    // down.
    answerer.reset();
    for (const QString &photo : photoLocations(window.project())) {
        // The paths must now lie in the unpack folder, no longer where the photos were imported
        // from.
        EXPECT_TRUE(photo.startsWith(ProjectUnpackFolder(window.project().paths()))) << photo.toStdString();
        EXPECT_TRUE(QFileInfo(photo).isFile());
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("带走 - ") + mainWindowCaption());

    // A recent project that is gone leaves the list with a notice.
    QFile::rename(packed, packed + ".old");
    {
        ModalAnswerer gone;
        QAction *recent = projectMenuAction(window, "zuijin_1");
        ASSERT_NE(recent, nullptr);
        recent->trigger();
        // Comparing the whole list demands exactly one message, with the missing path in it. The
        // album already open must stay as it is.
        EXPECT_EQ(gone.messages, QStringList{QStringLiteral("没有找到相册工程：") + packed});
    }
    EXPECT_TRUE(window.projects().recent().files().isEmpty());
    EXPECT_EQ(window.project().PhotoTable.rowCount(), 2);
}

TEST(ProjectWindowsTest, ExitAsksToSaveChangesAndEndsWithNothingKeptAside)
{
    MainWindowFixture f(Edition::Lite, QSize(1366, 768), false, projectTimings(20));
    TForm1 &window = *f.window;
    importPhotos(f, 1);
    AutosaveRunner &autosave = window.projects().autosave();
    // The 20 ms interval gets the unsaved import written aside soon. Without this wait, the check
    // at the end that the file is gone could pass with nothing ever written.
    ASSERT_TRUE(waitFor([&] { return autosave.autosave().exists() && !autosave.busy(); }));

    // "取消", and "保存" whose name is not given, both stay.
    for (const auto answer : {SaveChangesDialog::Answer::Cancel, SaveChangesDialog::Answer::Save}) {
        // No file name has been scripted here, so after "Save" the file dialog gives none, and the
        // exit has to be called off just as with "Cancel".
        ModalScript script({answerSaveQuestion(answer)});
        // Started from the event loop because the question is modal: called directly, askToExit()
        // could hold up the test before it reaches the wait.
        QTimer::singleShot(0, &window, [&] { window.askToExit(); });
        ASSERT_TRUE(waitFor([&] { return script.finished() && !QApplication::activeModalWidget(); }));
        // Gives an exit begun by mistake a little time to show itself before the window and its
        // exit timer are checked.
        QTest::qWait(20);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.exitTimer()->isActive());
    }
    // "不保存" ends the program; the album written aside goes with it.
    QSignalSpy closed(&window, &TForm1::closed);
    ModalScript script({answerSaveQuestion(SaveChangesDialog::Answer::Discard)});
    QTimer::singleShot(0, &window, [&] { window.askToExit(); });
    ASSERT_TRUE(closed.wait(5000));
    EXPECT_FALSE(autosave.autosave().exists());
    EXPECT_FALSE(QFileInfo::exists(ProjectUnpackFolder(window.project().paths())));
}

// Drives the runner without a window. A discard has to reach a write that is still under way, but
// must not reach one asked for later.
TEST(ProjectWindowsTest, AutosaveDiscardedWhileWritingIsRemovedOnceWritten)
{
    ProgramFolderFixture dir;
    Project project(Edition::Lite, dir.path());
    addCaptionRow(project, QStringLiteral("旁白"));
    // Each case is a series of calls, and kept says whether the file is there once all writing has
    // ended. Write, discard, write keeps the album because the last write is newer than the
    // discard; write, write, discard keeps nothing, not even the write that was still waiting.
    const struct {
        const char *what;
        std::function<void(AutosaveRunner &)> steps;
        bool kept;
    } cases[] = {
        {"written, then discarded", [&](AutosaveRunner &a) { a.write(project, {}); a.wait(); a.discard(); }, false},
        {"discarded while writing", [&](AutosaveRunner &a) { a.write(project, {}); a.discard(); }, false},
        {"a write after a discard", [&](AutosaveRunner &a) { a.write(project, {}); a.discard(); a.write(project, {}); },
         true},
        {"a waiting write discarded",
         [&](AutosaveRunner &a) { a.write(project, {}); a.write(project, {}); a.discard(); }, false},
    };
    for (const auto &c : cases) {
        AutosaveRunner autosave(project.paths());
        QSignalSpy written(&autosave, &AutosaveRunner::written);
        c.steps(autosave);
        // The file is looked for only after this, since a write still running could create or
        // remove it a moment later.
        autosave.wait();
        EXPECT_FALSE(autosave.busy()) << c.what;
        EXPECT_EQ(autosave.autosave().exists(), c.kept) << c.what;
        // At least one and not an exact number: two writes in a row need not give two signals.
        // Each signal that does come must report success, also when its file was discarded.
        EXPECT_GE(written.count(), 1) << c.what;
        for (const QList<QVariant> &result : written)
            EXPECT_TRUE(result[0].toBool()) << c.what << " " << result[1].toString().toStdString();
        // The cases share one path, so the file kept by the third would otherwise still be there
        // for the fourth.
        autosave.remove();
    }
}

TEST(ProjectWindowsTest, MovedFilesAreFoundInAFolderAndTheRestSkippedWithANotice)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, projectTimings());
    TForm1 &window = *f.window;
    importPhotos(f, 3);
    const QString file = f.dir.at("albums/旅行.vqalbum");
    QDir().mkpath(QFileInfo(file).path());
    f.files.saveAnswers = {file};
    {
        ModalAnswerer answerer;
        window.projects().save();
    }
    // Taken before the files are moved, as the later checks need the old paths.
    const QStringList photos = photoLocations(window.project());
    // The first photo moved elsewhere under another name; the last is gone.
    const QString moved = f.dir.at("elsewhere/deep/改名.jpg");
    // The bytes are the same but neither folder nor name is, so the photo cannot be found again by
    // its name.
    writeFile(moved, readBytes(photos[0]));
    QFile::remove(photos[0]);
    QFile::remove(photos[2]);

    // One answer for each press of the search button, in this order. The first folder is empty,
    // which checks that a fruitless search leaves the dialog open for another try.
    f.files.folderAnswers = {f.dir.at("nothing-here"), f.dir.at("elsewhere")};
    QDir().mkpath(f.dir.at("nothing-here"));
    int listed = 0;
    int stillMissing = 0;
    ModalScript script({
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<MissingMediaDialog *>(modal);
            if (!dialog)
                return false;
            // Of three photos the first and the last are missing, so the list starts with two. The
            // second search finds the first photo, and one name is left.
            listed = dialog->fileList()->count();
            click(dialog->searchButton());  // nothing in the first folder
            click(dialog->searchButton());
            stillMissing = dialog->fileList()->count();
            EXPECT_EQ(dialog->fileList()->item(0)->text(), QFileInfo(photos[2]).fileName());
            click(dialog->skipButton());
            return true;
        },
    });
    window.projects().openProjectFile(file);
    // The dialog is modal, so by the time the opening returns the script must have run to its end.
    ASSERT_TRUE(script.finished());
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(stillMissing, 1);
    EXPECT_EQ(f.files.captions.last(), QStringLiteral("查找文件所在的文件夹"));
    EXPECT_EQ(script.messages(), QStringList{QStringLiteral("以下文件没有找到，已跳过：") + QFileInfo(photos[2]).fileName()});
    // The found photo keeps its place at the front with its new path, the untouched one follows,
    // and the skipped one has lost its row: three rows become two.
    EXPECT_EQ(photoLocations(window.project()), (QStringList{moved, photos[1]}));
    // Not what the file holds: the album counts as changed.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("旅行* - ") + mainWindowCaption());
}

// The refused files are opened while the album has unsaved changes, so a project that was accepted
// would bring up the save question. That it stays away shows the file is checked first.
TEST(ProjectWindowsTest, FilesThatAreNoProjectAreRefusedWithNothingChanged)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, projectTimings());
    TForm1 &window = *f.window;
    importPhotos(f, 1);
    addCaption(window, QStringLiteral("不变"));
    const QString good = f.dir.at("albums/good.vqalbum");
    QDir().mkpath(QFileInfo(good).path());
    f.files.saveAnswers = {good};
    {
        ModalAnswerer answerer;
        window.projects().save();
    }
    addCaption(window, QStringLiteral("未保存"));
    ASSERT_TRUE(waitFor([&] { return window.windowTitle().startsWith(QStringLiteral("good*")); }));
    const QByteArray goodBytes = readBytes(good);
    // A file of a later version of the program.
    QString reason;
    const QString futureFile = f.dir.at("future/later.vqalbum");
    QDir().mkpath(QFileInfo(futureFile).path());
    // Written by the program's own archive writer, so the container is sound and the version
    // number 99 has to be the cause of the refusal.
    ASSERT_TRUE(WriteProjectArchive(futureFile, R"({"format":"vqalbum","version":99,"edition":"pro","media":[]})", {},
                                    &reason))
        << reason.toStdString();

    // Two cases are made from the good file. With 1000 bytes, the truncated one would keep the
    // first 500, and the damaged one all 1000 with bytes 20 to 59 overwritten. The damage is done
    // to a copy, so goodBytes stays as read.
    struct Case {
        const char *name;
        QByteArray bytes;
    } const cases[] = {
        {"empty.vqalbum", QByteArray()},
        {"text.vqalbum", "这不是相册工程"},
        {"truncated.vqalbum", goodBytes.left(goodBytes.size() / 2)},
        {"damaged.vqalbum", QByteArray(goodBytes).replace(20, 40, QByteArray(40, 'x'))},
        {"later.vqalbum", readBytes(futureFile)},
    };
    // Taken once, after the last change, and compared after every file, so a refusal that altered
    // the album would show at the file that caused it.
    const QByteArray state = AlbumState(window.project());
    const QString title = window.windowTitle();
    for (const Case &c : cases) {
        const QString file = f.dir.at(QStringLiteral("bad/") + QLatin1String(c.name));
        writeFile(file, c.bytes);
        ModalAnswerer answerer;
        window.projects().openProjectFile(file);
        ASSERT_EQ(answerer.messages.size(), 1) << c.name;
        // Compared up to the opening bracket only; the reason that follows may differ from case to
        // case.
        EXPECT_TRUE(answerer.messages[0].startsWith(QStringLiteral("不是有效的相册工程文件：") + QLatin1String(c.name)
                                                    + QStringLiteral("（")))
            << answerer.messages[0].toStdString();
        // Refused before the save question: no window but the message.
        EXPECT_TRUE(answerer.otherWindows.isEmpty()) << c.name;
        EXPECT_EQ(AlbumState(window.project()), state) << c.name;
        EXPECT_EQ(window.windowTitle(), title) << c.name;
    }
    // Saving put the good file on the list; none of the refused ones may join it.
    EXPECT_EQ(window.projects().recent().files(), QStringList{good});
}

TEST(ProjectWindowsTest, ProjectsOpenFromTheCommandLineAndFromADrop)
{
    // The project file gets a folder of its own, apart from that of the window that writes it, so
    // it is still there after that window and its fixture have gone.
    ProgramFolderFixture albums;
    QString file;
    QVector<QStringList> rows;
    {
        MainWindowFixture f(Edition::Lite, QSize(1366, 768), false, projectTimings());
        importPhotos(f, 2);
        file = albums.at("相册.vqalbum");
        f.files.saveAnswers = {file};
        ModalAnswerer answerer;
        // Packed, so that the album does not depend on photos lying in the first fixture's folder.
        ASSERT_TRUE(f.window->projects().savePacked());
        rows = f.window->project().PhotoTable.rows();
    }

    // Dropped on the window.
    MainWindowFixture f(Edition::Lite, QSize(1366, 768), false, projectTimings());
    TForm1 &window = *f.window;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // The events hold only a pointer to the mime data, so data has to live until both have been
    // handled.
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    ModalAnswerer answerer;
    QCoreApplication::sendEvent(&window, &drop);
    // The opening may go on after the drop event has returned, so the rows are waited for.
    ASSERT_TRUE(waitFor([&] { return window.project().PhotoTable.rowCount() == 2; }, 20000));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("相册 - ") + mainWindowCaption());

    // Other files dropped are not taken.
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(albums.at("notes.txt"))});
    writeFile(albums.at("notes.txt"), "x");
    QDragEnterEvent other(QPoint(400, 300), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts out as refused, so an accepted event afterwards could only be the window's doing.
    other.setAccepted(false);
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_FALSE(other.isAccepted());

    // Given on the command line.
    ProjectProgramFolder program;
    ASSERT_TRUE(program.linked);
    // Given as a file URL and not as a plain path, so the start has to turn it back into a local
    // file. It is set before start(), which hands the options to the window.
    program.options.startFiles = {QUrl::fromLocalFile(file).toString()};
    const std::unique_ptr<TForm1> started = program.start(Edition::Lite);
    EXPECT_EQ(started->project().PhotoTable.rowCount(), 2);
    EXPECT_EQ(started->windowTitle(), QStringLiteral("相册 - ") + mainWindowCaption());
}

// Four runs over one folder: the first leaves an album behind, the second takes it back, the third
// gives it up and the fourth finds nothing. Each block destroys its window before the next run
// starts.
TEST(ProjectWindowsTest, AlbumWrittenAsideIsOfferedBackOrGivenUp)
{
    ProjectProgramFolder program(20);
    ASSERT_TRUE(program.linked);
    const ProgramFolderFixture &dir = program.dir;
    const auto startWindow = [&] { return program.start(Edition::Professional); };

    QVector<QStringList> rows;
    QString autosaveFile;
    {
        std::unique_ptr<TForm1> window = startWindow();
        ModalAnswerer answerer;
        ASSERT_EQ(importPhotos(*window, writeProjectPhotos(dir, 3)), 3);
        addCaption(*window, QStringLiteral("恢复我"));
        rows = window->project().PhotoTable.rows();
        AutosaveRunner &autosave = window->projects().autosave();
        // Copied out, because the runner goes with its window while the path is needed in the
        // later runs.
        autosaveFile = autosave.autosave().path();
        // Waits until no write is under way, so that the window leaves a finished file behind.
        ASSERT_TRUE(waitFor([&] { return !autosave.busy() && autosave.autosave().exists(); }));
        // The window goes without the exit clean-up, as in a crash.
    }
    ASSERT_TRUE(QFileInfo(autosaveFile).isFile());
    {
        // Made before the window, as the recovery question comes up while start() is still waiting
        // for the startup signal.
        ModalScript script({pressButton(QStringLiteral("恢复"), QStringLiteral("RecoveryDialog"))});
        std::unique_ptr<TForm1> window = startWindow();
        ASSERT_TRUE(script.finished());
        EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join('\n').toStdString();
        EXPECT_EQ(window->project().PhotoTable.rows(), rows);
        ASSERT_EQ(window->project().CaptionTable.rowCount(), 1);
        // The album comes back without a name and marked as changed, since it has never been saved
        // to a file of its own.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("未命名相册* - ") + mainWindowCaption());
        // Still not saved: still written aside.
        EXPECT_TRUE(QFileInfo(autosaveFile).isFile());
    }
    {
        ModalScript script({pressButton(QStringLiteral("放弃"), QStringLiteral("RecoveryDialog"))});
        std::unique_ptr<TForm1> window = startWindow();
        ASSERT_TRUE(script.finished());
        EXPECT_TRUE(window->project().PhotoTable.isEmpty());
        // Checked while the window is still open, so the file must go with the answer itself and
        // not with a later exit.
        EXPECT_FALSE(QFileInfo::exists(autosaveFile));
    }
    {
        // Nothing is offered once given up.
        ModalAnswerer answerer;
        std::unique_ptr<TForm1> window = startWindow();
        EXPECT_TRUE(answerer.otherWindows.isEmpty());
    }
}

// Uses a separate process, since only that can be killed outright. The album it leaves is then
// recovered by a window in the test's own process, over the same folder.
TEST(ProjectWindowsTest, KilledProgramsAlbumIsOfferedBackAtTheNextStart)
{
    ProjectProgramFolder installation;
    ASSERT_TRUE(installation.linked);
    const ProgramFolderFixture &dir = installation.dir;
    // The program runs from a copy inside the test's folder, where its autosave is then looked
    // for. QFile::copy carries the permissions over, so the copy can be started.
    ASSERT_TRUE(QFile::copy(builtProgramFolder() + "albumstudio-pro", dir.at("albumstudio-pro")));
    QTemporaryDir runtime;
    // A runtime folder must belong to its user alone, and one made for this test keeps the child
    // apart from the session the tests run in.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QStringList photos = writeProjectPhotos(dir, 2);

    // The program adds the photos it is given, writes the album aside and is killed.
    const QString autosaveFile = dir.at("xcgc/zidong_baocun_pro.vqalbum");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the child run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    program.setProcessEnvironment(env);
    program.start(dir.at("albumstudio-pro"), photos);
    ASSERT_TRUE(program.waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return QFileInfo(autosaveFile).isFile(); }, 30000));
    // kill() gives the program no chance to clean up, which is what leaves its file behind; the
    // crash exit below confirms that it did not end by itself.
    program.kill();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    ModalScript script({pressButton(QStringLiteral("恢复"), QStringLiteral("RecoveryDialog"))});
    const std::unique_ptr<TForm1> started = installation.start(Edition::Professional);
    TForm1 &window = *started;
    ASSERT_TRUE(script.finished());
    EXPECT_EQ(photoLocations(window.project()), photos);
    // The instances and slots the killed program drew.
    QString message;
    // Read after the window has started. The default minute between autosaves matters here: with
    // an interval of 20 ms the recovered window could have replaced the killed program's file by
    // now.
    const std::optional<OpenedProject> written = OpenProjectFile(autosaveFile, &message);
    ASSERT_TRUE(written) << message.toStdString();
    const QJsonArray saved = written->document.sections.value("photos").toArray();
    ASSERT_EQ(saved.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The instance numbers were drawn by the other process, so no fixed value can be expected.
        // Comparing them with the file shows that recovery kept them and did not draw anew.
        EXPECT_EQ(window.project().PhotoTable.cell(i, PhotoCol::InstanceFolder).toInt(),
                  saved[i].toObject().value("instance").toInt());
        // Thumbnails are numbered from 1 and table rows from 0, so row 0 belongs to thumbnail 1.
        EXPECT_TRUE(QFileInfo::exists(GridThumbnailPath(window.project(), i + 1)));
    }
}

}  // namespace
