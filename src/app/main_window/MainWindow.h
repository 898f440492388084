#pragma once

#include "app/common/AppContext.h"
#include "app/common/MainWindowTimings.h"
#include "app/common/WindowAreas.h"
#include "app/frame/HintWindow.h"
#include "app/frame/MessageBoxDialog.h"
#include "app/music_lyrics/playback/PlaybackClockChoice.h"
#include "core/workspace/MainCommands.h"
#include "core/workspace/MainWindowLayout.h"
#include "core/workspace/MainWindowState.h"
#include "core/project/Project.h"
#include "core/workspace/Startup.h"

#include <QMap>
#include <QWidget>

#include <memory>

class QDropEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace album {

class AreaCommandRunner;
class BottomBar;
class ContentAreaPanel;
class DesktopServices;
class FileChooser;
class InformationColumnView;
class MainCommandRunner;
class ProjectCommandRunner;
class TileInformationWindow;
class TitleBar;
enum class TileKind;
enum class DropTarget;

// What the main window is given from outside; every pointer may stay null
// for the program's own behaviour.
struct MainWindowOptions {
    // The screen size the layouts are computed for; empty: the window's screen.
    QSize screenSize;
    // Checks the template player and opens the wizard once started.
    bool startCheck = true;
    MainWindowTimings timings;
    FileChooser *files = nullptr;
    DesktopServices *desktop = nullptr;
    // The folder below which the working tree is written; empty: the program folder.
    QString workFolder;
    // The program's arguments: imported once start-up is done, before the
    // start check, as files dropped on the window are; the rest is named.
    QStringList startFiles;
    // Writes the album aside while it has changes and offers back what a run
    // that did not end normally left.
    bool autosave = true;
    // How the album preview plays the album's sound.
    PreviewPlayback albumPreview;
};

// The main window. It owns the one project of the running program, draws
// its own frame from the skin, and holds the commands, the three content
// areas, the information column and the bottom bar. Its start-up sequence
// runs when it is first shown.
class TForm1 : public QWidget, public WindowAreas {
    Q_OBJECT
public:
    TForm1(Edition edition, const QString &programFolder, QWidget *parent = nullptr);
    TForm1(Edition edition, const QString &programFolder, const MainWindowOptions &options,
           QWidget *parent = nullptr);
    ~TForm1() override;

    Project &project() { return *m_project; }
    Edition edition() const { return m_project->edition(); }
    Notifier &notifier() { return m_notifier; }
    FileChooser &files() { return *m_files; }
    DesktopServices &desktop() { return *m_desktop; }
    const MainWindowState &state() const { return m_state; }
    MainWindowState &state() { return m_state; }
    const MainWindowArrangement &arrangement() const { return m_arrangement; }
    QSize screenSize() const override;
    // What the area commands and views are given instead of the window.
    AppContext &context() { return *m_context; }

    // Parts of the window.
    ContentAreaPanel *area(ContentArea area) const override { return m_areas.value(area); }
    QWidget *photoArea() const;
    QWidget *musicArea() const;
    QWidget *lyricsArea() const;
    QPushButton *commandButton(MainCommand command) const { return m_commandButtons.value(command); }
    TitleBar *titleBar() const { return m_titleBar; }
    BottomBar *bottomBar() const { return m_bottomBar; }
    InformationColumnView *informationColumn() const override { return m_information; }
    HintWindow *hintWindow() const override { return m_hint; }
    TileInformationWindow *tileInformation(TileKind kind) const override;
    QLabel *editionLabel() const { return m_editionLabel; }
    QTimer *startupTimer() const { return m_startupTimer; }
    QTimer *statusTimer() const { return m_statusTimer; }
    QTimer *exitTimer() const { return m_exitTimer; }
    QTimer *dispatcherTimer() const { return m_dispatcher; }
    MainCommandRunner &commands() { return *m_commands; }
    // The album as a project file: its menu, saving, opening, autosave.
    ProjectCommandRunner &projects() { return *m_projects; }
    // The program icon at the title's left; a click opens the project menu.
    QLabel *programIconLabel() const { return m_icon; }
    // The album's name on the title, with "*" while it has changes.
    QLabel *albumNameLabel() const { return m_albumName; }
    // Shows the album's name: `windowTitle` for the desktop, `shownName` on
    // the skinned title.
    void showAlbumTitle(const QString &windowTitle, const QString &shownName);
    const MainWindowTimings &timings() const { return m_options.timings; }
    const PreviewPlayback &albumPreviewPlayback() const { return m_options.albumPreview; }

    // The program's exit code once the window has closed: 1 when a working
    // folder could not be made, else 0.
    int exitCode() const { return m_exitCode; }

    // Outcome of the last start-up; valid once startupDone has been emitted.
    const StartupReport &startupReport() const { return m_startupReport; }

    // "开始布局", "全屏", "还原": set the mode, size and arrange the window.
    void setLayoutMode(LayoutMode mode);
    // Runs a main command (the buttons call this).
    void runCommand(MainCommand command);
    // Area switching and the view switches of the areas.
    void showArea(ContentArea area);
    void showAreaList(ContentArea area) override;
    void showAreaTiles(ContentArea area) override;
    // After a table changed: the areas, the pattern and the information column follow.
    void refreshAreas() override;
    // One status tick (normally every 50 ms).
    void statusTick() override;
    // One tick of the pointer tracker at the pointer's global position.
    void trackPointer(QPoint globalPointer);

    // The album wizard: the start check, a step, the dispatcher.
    void startWizard();
    void runWizardStep(const QString &step);
    // The close mark and "退出本软件": asks to exit (with changes, whether
    // to save them first); yes runs the exit clean-up and closes.
    void askToExit();

    // Files a second start of the program handed over: the window comes to
    // the front and takes them as if dropped on it, once its start files are
    // in and no window but the album wizard is open over it.
    void takeHandedOverFiles(const QStringList &arguments);

Q_SIGNALS:
    // The start-up sequence has run to its end (steps 1 to 8).
    void startupDone();
    // The start-up timer has fired and the start files are imported: the
    // moment to check the player and open the wizard.
    void startupTimerFired();
    // The window closed; the program ends.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void buildCommands();
    void buildAreas();
    void runStartupSequence();
    void startupTimerTimeout();
    void importStartFiles();
    // A drag or drop over the window or one of its areas (`target`).
    void dragOver(QDropEvent *event, DropTarget target);
    void takePendingHandOver();
    void arrange();
    void runStartCheck();
    void dispatchWizardStep();
    void runExitCleanup();
    void showWizard();
    void wizardStepChosen(class WizardDialog *wizard, const QString &step);
    void titleMarkActivated(TitleMark mark);
    void placeAlbumName();
    void bottomLabelClicked(BottomLabel label);

    std::unique_ptr<Project> m_project;
    DialogNotifier m_notifier;
    MainWindowOptions m_options;
    std::unique_ptr<FileChooser> m_ownFiles;
    std::unique_ptr<DesktopServices> m_ownDesktop;
    FileChooser *m_files = nullptr;
    DesktopServices *m_desktop = nullptr;
    MainWindowState m_state;
    std::unique_ptr<AppContext> m_context;
    MainWindowArrangement m_arrangement;
    StartupReport m_startupReport;
    bool m_started = false;
    int m_exitCode = 0;

    TitleBar *m_titleBar = nullptr;
    BottomBar *m_bottomBar = nullptr;
    InformationColumnView *m_information = nullptr;
    QMap<MainCommand, QPushButton *> m_commandButtons;
    QMap<ContentArea, ContentAreaPanel *> m_areas;
    QLabel *m_editionLabel = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_albumName = nullptr;
    QString m_albumNameText;  // "—  NAME*", before it is shortened to fit
    HintWindow *m_hint = nullptr;
    TileInformationWindow *m_tileInformation[3] = {};

    QTimer *m_startupTimer = nullptr;    // Timer_qidongxiangdao
    QTimer *m_dispatcher = nullptr;      // the wizard's step dispatcher
    QTimer *m_statusTimer = nullptr;     // the status tick
    QTimer *m_trackerTimer = nullptr;    // the pointer tracker
    QTimer *m_exitTimer = nullptr;       // Timer_tuichuruanjian
    QTimer *m_handOverTimer = nullptr;   // files handed over wait for a busy window
    QStringList m_handedOver;            // files handed over, not yet taken
    bool m_startFilesImported = false;

    std::unique_ptr<MainCommandRunner> m_commands;
    std::unique_ptr<AreaCommandRunner> m_areaCommands;
    std::unique_ptr<ProjectCommandRunner> m_projects;
};

}  // namespace album
