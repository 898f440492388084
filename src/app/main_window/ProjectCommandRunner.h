#pragma once

#include "core/project/album_file/FingerprintCache.h"
#include "core/workspace/album_project/ProjectSession.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <memory>

class QMenu;
class QTimer;

namespace album {

class AutosaveRunner;
class TForm1;

// The album as a project file: the menu on the program icon, the project
// shortcuts, saving, opening (with the window that looks for moved files),
// the question before an album with changes is left, the title's name and
// "*", and the autosave with the recovery after a run that did not end
// normally.
class ProjectCommandRunner : public QObject {
    Q_OBJECT
public:
    // `autosave`: whether changes are written aside (at most
    // `autosaveIntervalMs` after they were made) and offered back.
    ProjectCommandRunner(TForm1 &window, bool autosave, int autosaveIntervalMs);
    ~ProjectCommandRunner() override;

    const ProjectSession &session() const { return m_session; }
    RecentProjects &recent() { return m_recent; }
    AutosaveRunner &autosave() { return *m_autosave; }
    QTimer *autosaveTimer() const { return m_autosaveTimer; }
    // The program icon's menu, as last shown.
    QMenu *menu() const { return m_menu.get(); }

    // The new album the program starts with; the autosave begins to run.
    void started();
    // Opens the program icon's menu at `globalPos` (it does not wait).
    void showMenu(QPoint globalPos);

    // "新建相册", "打开相册工程…", "保存相册工程", "另存为…", "打包保存…".
    void newAlbum();
    void openProject();
    // Opens `file` (a recent project, the command line, a drop); a file
    // that is not a valid project is refused with nothing changed.
    void openProjectFile(const QString &file);
    // A recent project; one that is gone leaves the list with a notice.
    void openRecentProject(const QString &file);
    bool save();
    bool saveAs();
    bool savePacked();

    // Before the album is left: when it has changes, asks "相册已修改，是否
    // 保存？". True when the album may be left (saved or not to be saved).
    bool mayLeaveAlbum();
    // After a command: the title follows, and changes are written aside.
    void albumChanged();
    // At start: an album written aside by a run that did not end normally
    // is offered back ("恢复相册").
    void offerRecovery();
    // The orderly end of the program: nothing of the album is kept aside.
    void ended();

Q_SIGNALS:
    // "退出本软件" in the menu.
    void exitRequested();

private:
    // The title follows the album, and its changes are written aside when due.
    void checkAlbum(bool commandFinished);
    void autosaveIfDue(bool commandFinished, bool modified);
    bool saveTo(const QString &file, bool pack);
    QString askSaveName(const QString &caption);
    void open(const QString &file, bool recovering);
    void updateTitle(bool modified);
    void rebuildMenu();

    TForm1 &m_window;
    ProjectSession m_session;
    RecentProjects m_recent;
    std::unique_ptr<AutosaveRunner> m_autosave;
    FingerprintCache m_saveCache;  // used by one save at a time
    std::unique_ptr<QMenu> m_menu;
    QTimer *m_autosaveTimer;
    QTimer *m_changeCheck;
    bool m_autosaveOn;
    int m_autosaveInterval;
    bool m_busy = false;
    bool m_recoveryPending = false;  // an earlier run's autosave not offered yet  // a save or an opening runs: no autosave in between
};

}  // namespace album
