/*
 * Runs the commands that create, open, save and recover the album as a project file, and keeps the
 * window title and the autosave in step with them. Menu entries and shortcuts lead to the same
 * public methods; opening goes through open and saving through saveTo. When these succeed they end
 * in checkAlbum, which asks the session whether the album has changes, updates the title and lets
 * autosaveIfDue write or discard. started must run before autosaving can happen, offerRecovery
 * settles a file left by an earlier run, and ended clears up.
 */
#include "app/main_window/ProjectCommandRunner.h"

#include "app/frame/ConfirmDialog.h"
#include "app/frame/FileChooser.h"
#include "app/main_window/AutosaveRunner.h"
#include "app/main_window/MainWindow.h"
#include "app/main_window/MissingMediaDialog.h"
#include "app/main_window/ProjectOpeningWindow.h"
#include "app/main_window/ProjectSavingWindow.h"
#include "app/main_window/SaveChangesDialog.h"

#include "core/project/album_file/ProjectFile.h"
#include "core/workspace/album_project/AlbumAutosave.h"
#include "core/workspace/album_project/AlbumClearing.h"
#include "core/workspace/album_project/ProjectMedia.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace album {

namespace {

const char *const kProjectFilter = "相册工程文件 (*.vqalbum *.VQALBUM)";

// A command of the program icon's menu, with its shortcut (none for empty keys).
struct ProjectMenuCommand {
    // Becomes the object name of the menu action.
    const char *name;
    QString text;
    QKeySequence keys;
    std::function<void()> run;
};

// The menu's commands above the recent projects.
std::vector<ProjectMenuCommand> projectMenuCommands(ProjectCommandRunner *runner)
{
    // Built anew on each call, because both the constructor and rebuildMenu move the run functions
    // out of their copy.
    return {
        {"xinjian", QStringLiteral("新建相册"), QKeySequence(Qt::CTRL | Qt::Key_N), [runner] { runner->newAlbum(); }},
        {"dakai", QStringLiteral("打开相册工程…"), QKeySequence(Qt::CTRL | Qt::Key_O), [runner] { runner->openProject(); }},
        {"baocun", QStringLiteral("保存相册工程"), QKeySequence(Qt::CTRL | Qt::Key_S), [runner] { runner->save(); }},
        {"lingcunwei", QStringLiteral("另存为…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [runner] { runner->saveAs(); }},
        {"dabao", QStringLiteral("打包保存…"), QKeySequence(), [runner] { runner->savePacked(); }},
    };
}

}  // namespace

// Only sets the timers up; the autosave timer is started in started, so nothing is written aside
// before that.
ProjectCommandRunner::ProjectCommandRunner(TForm1 &window, bool autosave, int autosaveIntervalMs)
    : m_window(window),
      m_recent(RecentProjectsFile(window.project().paths())),
      m_autosave(std::make_unique<AutosaveRunner>(window.project().paths())),
      m_autosaveTimer(new QTimer(this)),
      m_changeCheck(new QTimer(this))
{
    // A few looks a minute, so that no change stays unwritten much longer
    // than the interval.
    m_autosaveTimer->setObjectName(QStringLiteral("Timer_zidong_baocun"));
    // An interval of 60000 ms gives a look every 15000 ms. The lower bound of 1 matters for
    // intervals below 4, where the division gives 0 and the timer would fire on every pass of the
    // event loop.
    m_autosaveTimer->setInterval(std::max(1, autosaveIntervalMs / 4));
    m_autosaveOn = autosave;
    m_autosaveInterval = autosaveIntervalMs;
    connect(m_autosaveTimer, &QTimer::timeout, this, [this] { checkAlbum(false); });
    // Every change of a command is looked at once, after it has finished.
    m_changeCheck->setSingleShot(true);
    // A zero timeout fires when control is back in the event loop, which is after the running
    // command has returned.
    m_changeCheck->setInterval(0);
    connect(m_changeCheck, &QTimer::timeout, this, [this] { checkAlbum(true); });

    // The menu's shortcuts work without the menu too.
    for (ProjectMenuCommand &command : projectMenuCommands(this)) {
        if (!command.keys.isEmpty())
            connect(new QShortcut(command.keys, &m_window), &QShortcut::activated, this, std::move(command.run));
    }
}

// Defined here, where AutosaveRunner and QMenu are complete types, as destroying the unique_ptr
// members requires.
ProjectCommandRunner::~ProjectCommandRunner() = default;

void ProjectCommandRunner::started()
{
    m_session.started(m_window.project());
    // Unpacked files outlive a run only for an album written aside.
    if (m_autosaveOn) {
        // What a run that did not end normally wrote aside stays until the
        // user has been asked about it.
        m_recoveryPending = m_autosave->autosave().exists();
        // While a recovery is pending the unpacked files must stay, since the album written aside
        // may still refer to them; offerRecovery removes them if the user declines.
        if (!m_recoveryPending)
            RemoveUnpackedMedia(m_window.project().paths());
        // The running timer also serves as the sign that autosaving is on: autosaveIfDue does
        // nothing while it is inactive.
        m_autosaveTimer->start();
    }
    checkAlbum(true);
}

// Replaces the previous menu, so the recent projects shown are those of this moment.
void ProjectCommandRunner::rebuildMenu()
{
    m_menu = std::make_unique<QMenu>(&m_window);
    m_menu->setObjectName(QStringLiteral("PopupMenu_xiangcegongcheng"));
    for (ProjectMenuCommand &command : projectMenuCommands(this)) {
        QAction *action = m_menu->addAction(command.text, this, std::move(command.run));
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(command.keys);
    }
    m_menu->addSeparator();
    const QStringList recent = m_recent.files();
    for (int i = 0; i < recent.size(); ++i) {
        // The action keeps its own copy of the path, so it does not depend on the list or on its
        // position in it. The second recent file, trip.vqalbum, reads "2  trip.vqalbum", with the
        // full path in the tool tip.
        const QString file = recent[i];
        QAction *action = m_menu->addAction(QStringLiteral("%1  %2").arg(i + 1).arg(QFileInfo(file).fileName()), this,
                                            [this, file] { openRecentProject(file); });
        action->setObjectName(QStringLiteral("zuijin_%1").arg(i + 1));
        action->setToolTip(file);
        action->setStatusTip(file);
    }
    if (recent.isEmpty()) {
        QAction *none = m_menu->addAction(QStringLiteral("（没有最近的相册工程）"));
        none->setObjectName(QStringLiteral("zuijin_wu"));
        none->setEnabled(false);
    }
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("退出本软件"), this, [this] { Q_EMIT exitRequested(); })
        ->setObjectName(QStringLiteral("tuichu"));
}

void ProjectCommandRunner::showMenu(QPoint globalPos)
{
    rebuildMenu();
    // popup returns at once, so the menu has to live on in m_menu after this method ends.
    m_menu->popup(globalPos);
}

void ProjectCommandRunner::newAlbum()
{
    // The question comes before anything is touched; on cancel, or when the save it leads to
    // fails, the album and its autosave remain.
    if (!mayLeaveAlbum())
        return;
    Project &project = m_window.project();
    m_autosave->discard();
    ClearAlbum(project, m_window.notifier());
    // Follows the clearing, so that the album no longer uses the unpacked files when they are
    // deleted.
    RemoveUnpackedMedia(project.paths());
    m_session.started(project);
    m_window.refreshAreas();
    m_window.showAreaTiles(ContentArea::Photos);
    checkAlbum(true);
}

void ProjectCommandRunner::openProject()
{
    const QStringList files = m_window.files().openFiles(&m_window, FileKind::Projects, QStringLiteral("打开相册工程"),
                                                         QString::fromUtf8(kProjectFilter));
    if (!files.isEmpty())
        openProjectFile(files.first());
}

void ProjectCommandRunner::openProjectFile(const QString &file) { open(file, false); }

void ProjectCommandRunner::openRecentProject(const QString &file)
{
    // An entry whose file is gone, or is now a folder, is dropped from the recent list as well as
    // reported.
    if (!QFileInfo(file).isFile()) {
        m_recent.remove(file);
        m_window.notifier().MessageBox(QStringLiteral("没有找到相册工程：") + file);
        return;
    }
    openProjectFile(file);
}

// Asks once per run at most: each path after the first test clears m_recoveryPending. Until then
// autosaveIfDue neither writes nor discards, which keeps the file to be recovered intact.
void ProjectCommandRunner::offerRecovery()
{
    if (!m_autosaveOn || !m_recoveryPending)
        return;
    if (!m_autosave->autosave().exists()) {
        m_recoveryPending = false;
        return;
    }
    // The file stays untouched while the question is open.
    ConfirmDialog dialog(QStringLiteral("恢复相册"), QStringLiteral("上次没有正常退出，是否恢复当时的相册？"),
                         QStringLiteral("恢复"), QStringLiteral("放弃"), &m_window);
    dialog.setObjectName(QStringLiteral("RecoveryDialog"));
    const bool recover = dialog.exec() == QDialog::Accepted;
    if (recover)
        open(m_autosave->autosave().path(), true);
    // Cleared only after open has returned. The check at the end of open therefore leaves the
    // autosave alone, and the one below is the first that may write.
    m_recoveryPending = false;
    if (!recover) {
        m_autosave->remove();
        RemoveUnpackedMedia(m_window.project().paths());
        return;
    }
    // The recovered album is written aside again, as any album with changes.
    checkAlbum(true);
}

// Loads a project file, or with recovering set the album written aside, in place of the current
// album. The file is read before the user is asked about unsaved changes, so an unreadable one
// costs neither a question nor the album.
void ProjectCommandRunner::open(const QString &file, bool recovering)
{
    Project &project = m_window.project();
    Notifier &notifier = m_window.notifier();
    // A file that is no project changes nothing.
    QString message;
    const std::optional<OpenedProject> opened = OpenProjectFile(file, &message);
    if (!opened) {
        notifier.MessageBox(message);
        // Removed so that the next start does not offer the same unreadable file again.
        if (recovering)
            m_autosave->remove();
        return;
    }
    if (!recovering && !mayLeaveAlbum())
        return;

    // The dialogs below run event loops of their own in which the autosave timer keeps firing; the
    // flag keeps it from writing a half-built album.
    m_busy = true;
    // The album left is not kept aside (a recovered one has nothing written yet).
    if (!recovering)
        m_autosave->discard();
    // A recovered album is tied to the project named in its document, not to the autosave file it
    // was read from.
    const QString belongsTo =
        recovering ? AlbumAutosave::projectFileOf(opened->document) : QFileInfo(file).absoluteFilePath();
    if (!ClearAlbum(project, notifier)) {
        m_busy = false;
        m_window.refreshAreas();
        return;
    }
    // A recovered album may still use files unpacked from its project; its
    // own packed files (crops) go into a folder of their own.
    QString unpackFolder = ProjectUnpackFolder(project.paths());
    if (recovering)
        unpackFolder += QStringLiteral("huifu/");
    else
        RemoveUnpackedMedia(project.paths());
    ProjectMedia media = FindProjectMedia(*opened, file, unpackFolder);
    for (const QString &problem : std::as_const(media.problems))
        notifier.MessageBox(problem);
    if (!media.missing.isEmpty()) {
        MissingMediaDialog missing(media, m_window.files(), &m_window);
        missing.exec();
    }

    // Built after the dialog for missing files, whose searches work on the same media object.
    ProjectOpeningWindow opening(project, notifier, opened->document, media.found, &m_window);
    opening.exec();
    opening.tellNotices();
    if (!media.missing.isEmpty())
        notifier.MessageBox(SkippedMediaMessage(media.missing));

    // The album counts as saved only if it matches the file completely. One skipped file, one
    // reported problem or an incomplete rebuild is enough to make it changed, as is any recovery.
    if (recovering || !media.missing.isEmpty() || !media.problems.isEmpty() || !opening.rebuilt())
        m_session.changedFrom(belongsTo);
    else
        m_session.savedAs(project, file);
    // When recovering, the file is the autosave's own and does not belong among the recent
    // projects.
    if (!recovering)
        m_recent.add(file);
    // Reset before the final check, which would otherwise skip the autosave.
    m_busy = false;
    m_window.refreshAreas();
    m_window.showAreaTiles(ContentArea::Photos);
    checkAlbum(true);
}

// Suggests the current project file, or the album's name with the extension if there is none yet.
// An empty result means that no name was chosen, and the callers then save nothing.
QString ProjectCommandRunner::askSaveName(const QString &caption)
{
    const QString suggested = m_session.file().isEmpty() ? m_session.albumName() + ProjectFileExtension()
                                                         : m_session.file();
    QString file =
        m_window.files().saveFile(&m_window, FileKind::Projects, caption, QString::fromUtf8(kProjectFilter), suggested);
    // Case is ignored, so a name that already ends in the extension in capitals does not get a
    // second one.
    if (!file.isEmpty() && !file.endsWith(ProjectFileExtension(), Qt::CaseInsensitive))
        file += ProjectFileExtension();
    return file;
}

// True only if the file was written; a cancelled name question and a failed write both give false,
// which mayLeaveAlbum relies on.
bool ProjectCommandRunner::save()
{
    if (m_session.file().isEmpty())
        return saveAs();
    return saveTo(m_session.file(), false);
}

bool ProjectCommandRunner::saveAs()
{
    const QString file = askSaveName(QStringLiteral("另存为"));
    return !file.isEmpty() && saveTo(file, false);
}

bool ProjectCommandRunner::savePacked()
{
    const QString file = askSaveName(QStringLiteral("打包保存"));
    return !file.isEmpty() && saveTo(file, true);
}

// Session and recent list change only after a successful save. After a failure the album keeps its
// former file and still counts as changed.
bool ProjectCommandRunner::saveTo(const QString &file, bool pack)
{
    Project &project = m_window.project();
    // An autosave under way goes on beside the save: each reads the files
    // for itself and writes its own file.
    m_busy = true;
    ProjectSavingWindow saving(project, file, pack, &m_saveCache, &m_window);
    saving.exec();
    m_busy = false;
    if (!saving.saved()) {
        m_window.notifier().MessageBox(saving.message());
        return false;
    }
    m_session.savedAs(project, file);
    m_recent.add(file);
    // The file holds the album now: the check gives up the autosave.
    checkAlbum(true);
    return true;
}

bool ProjectCommandRunner::mayLeaveAlbum()
{
    if (!m_session.modified(m_window.project()))
        return true;
    SaveChangesDialog dialog(&m_window);
    dialog.exec();
    switch (dialog.answer()) {
    case SaveChangesDialog::Answer::Save:
        // Passes on the outcome of the save, so an album that could not be saved is not left.
        return save();
    case SaveChangesDialog::Answer::Discard:
        return true;
    case SaveChangesDialog::Answer::Cancel:
        break;
    }
    return false;
}

// Starting the timer again while it is pending only restarts it, so several changes within one
// command lead to a single check.
void ProjectCommandRunner::albumChanged() { m_changeCheck->start(); }

// commandFinished is true after a command and false from the autosave timer. The title is updated
// even when autosaving is off or held back.
void ProjectCommandRunner::checkAlbum(bool commandFinished)
{
    const bool modified = m_session.modified(m_window.project());
    updateTitle(modified);
    autosaveIfDue(commandFinished, modified);
}

void ProjectCommandRunner::autosaveIfDue(bool commandFinished, bool modified)
{
    if (m_busy || m_recoveryPending || !m_autosaveTimer->isActive())
        return;
    const Project &project = m_window.project();
    if (!modified) {
        // Back as saved: what was written aside is no longer the album.
        if (m_autosave->busy() || m_autosave->autosave().exists())
            m_autosave->discard();
        return;
    }
    if (AutosaveDue(modified, commandFinished, m_autosave->msSinceLastRequest(), m_autosaveInterval))
        m_autosave->write(project, m_session.file());
}

// The timers stop first, so that no later tick writes the album aside again. Removing the file
// marks a normal end: started takes an existing one as a sign that the last run broke off.
void ProjectCommandRunner::ended()
{
    m_autosaveTimer->stop();
    m_changeCheck->stop();
    m_autosave->remove();
    RemoveUnpackedMedia(m_window.project().paths());
}

void ProjectCommandRunner::updateTitle(bool modified)
{
    // One name serves both titles: the skinned one shows it as it is, the desktop one combines it
    // with the program's caption.
    const QString name = m_session.titleName(modified);
    m_window.showAlbumTitle(ProjectSession::windowTitleOf(name, mainWindowCaption()), name);
}

}  // namespace album
