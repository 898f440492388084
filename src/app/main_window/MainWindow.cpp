/*
 * Builds the main window and ties its parts together: title bar, command buttons, three content
 * areas, information column and bottom bar, around one Project and one AppContext. The first show
 * queues the start-up sequence, which ends by starting the timers; the start-up timer then brings
 * the recovery offer, the start files and, if asked for, the wizard. User actions go to the
 * command runners, while layout goes through setLayoutMode() and arrange(). Drops, handed-over
 * files, wizard steps and the exit cleanup are put off to timers, so that they run after the event
 * or signal that asked for them.
 */
#include "app/main_window/MainWindow.h"

#include "app/main_window/AreaCommandRunner.h"
#include "app/main_window/BottomBar.h"
#include "app/main_window/DroppedFilesImport.h"
#include "app/common/ContentAreaPanel.h"
#include "app/main_window/ExitDialog.h"
#include "app/common/InformationColumnView.h"
#include "app/main_window/MainCommandRunner.h"
#include "app/main_window/PluginInstallerDialog.h"
#include "app/main_window/ProjectCommandRunner.h"
#include "app/common/TileInformationWindow.h"
#include "app/main_window/TitleBar.h"
#include "app/main_window/WizardDialog.h"
#include "app/music_lyrics/MusicLyricsCommands.h"
#include "app/music_lyrics/MusicLyricsTileViews.h"
#include "app/photos/PhotoCommands.h"
#include "app/photos/PhotoTileView.h"
#include "app/frame/DesktopServices.h"
#include "app/frame/HoverHint.h"
#include "app/frame/FileChooser.h"
#include "app/frame/ProgramIcon.h"
#include "app/frame/ScreenPixmap.h"
#include "app/frame/SkinStyle.h"

#include "core/render/PlayerCheck.h"
#include "core/workspace/AlbumWizard.h"
#include "core/workspace/ExitCleanup.h"
#include "core/project/InformationColumn.h"
#include "core/workspace/FileDrop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <utility>

namespace album {

namespace {

// The areas' place before the first layout.
constexpr QRect kAreaStartGeometry(170, 50, 880, 550);

const char *commandName(MainCommand command)
{
    switch (command) {
    case MainCommand::AddPhotos:
        return "Button_tianjiaxiangpian";
    case MainCommand::AddMusic:
        return "Button_tianjiayinyue";
    case MainCommand::AddLyrics:
        return "Button_tianjiageci";
    case MainCommand::AlbumLength:
        return "Button_xiangcechangdu";
    case MainCommand::Captions:
        return "Button_wenzitexiao";
    case MainCommand::PictureEffects:
        return "Button_huamiantexiao";
    case MainCommand::KaraokeSettings:
        return "Button_kalaOKshezhi";
    case MainCommand::CropPhotos:
        return "Button_xiangpianjiancai";
    case MainCommand::ManageTemplates:
        return "Button_mobanguanli";
    case MainCommand::OtherSettings:
        return "Button_qitashezhi";
    case MainCommand::OpeningVideo:
        return "Button_piantoushipin";
    case MainCommand::CompanionSoftware:
        return "Button_ruanjian";
    case MainCommand::Vcd:
        return "Button_VCD";
    case MainCommand::Svcd:
        return "Button_SVCD";
    case MainCommand::Dvd:
        return "Button_DVD";
    case MainCommand::Avi:
        return "Button_AVI";
    case MainCommand::Mp4:
        return "Button_MP4";
    case MainCommand::PictureSequence:
        return "Button_xulietu";
    case MainCommand::Help:
        return "Button_bangzhu";
    case MainCommand::MakeAlbum:
        return "Button_kaishizhizuo";
    }
    return "";
}

}  // namespace

TForm1::TForm1(Edition edition, const QString &programFolder, QWidget *parent)
    : TForm1(edition, programFolder, MainWindowOptions{}, parent)
{
}

// With no work folder in the options, the program folder serves as one. The file chooser and
// desktop services come from the options if given, otherwise the window creates and owns its own.
// The context is made from these and the project, so it comes after them, and build() comes last
// because the tile views need the context.
TForm1::TForm1(Edition edition, const QString &programFolder, const MainWindowOptions &options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_project(std::make_unique<Project>(edition, programFolder,
                                          options.workFolder.isEmpty() ? programFolder : options.workFolder)),
      m_notifier(this),
      m_options(options)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(mainWindowCaption());
    setWindowIcon(programIcon());
    if (!m_options.files)
        m_ownFiles = std::make_unique<FileChooser>(FolderMemory::userSettingsFile());
    if (!m_options.desktop)
        m_ownDesktop = std::make_unique<DesktopServices>();
    m_files = m_options.files ? m_options.files : m_ownFiles.get();
    m_desktop = m_options.desktop ? m_options.desktop : m_ownDesktop.get();
    m_context = std::make_unique<AppContext>(*m_project, m_notifier, *m_files, *m_desktop, m_state,
                                             m_options.timings, *this, *this);
    build();
}

TForm1::~TForm1()
{
    // Hidden while the window is whole: the areas watch their widgets being
    // hidden and ask the window what is selected, which they cannot do once
    // QWidget's destructor hides the children of what is left of it.
    hide();
}

// The size set in the options wins, then the screen the window is on, then the primary screen;
// 1366 x 768 stands in when there is no screen.
QSize TForm1::screenSize() const
{
    if (!m_options.screenSize.isEmpty())
        return m_options.screenSize;
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->geometry().size() : QSize(1366, 768);
}

// Creates the child widgets, runners and timers, but starts no timer. Order matters: the hint
// window comes before the parts that show hints through it, and the area runner before
// buildAreas(), which connects the panels to it.
void TForm1::build()
{
    m_hint = new HintWindow(m_options.timings.hint, this);
    // The slots follow both the TileKind values, by which tileInformation() indexes, and the area
    // order in trackPointer().
    m_tileInformation[0] = new TileInformationWindow(TileKind::Photo, m_options.timings.hint, this);
    m_tileInformation[1] = new TileInformationWindow(TileKind::Music, m_options.timings.hint, this);
    m_tileInformation[2] = new TileInformationWindow(TileKind::Lyrics, m_options.timings.hint, this);

    m_titleBar = new TitleBar(this);
    connect(m_titleBar, &TitleBar::markEntered, this,
            [this](TitleMark mark) { m_hint->ShowFadingHint(titleMarkHoverText(mark)); });
    connect(m_titleBar, &TitleBar::markLeft, m_hint, &HintWindow::DismissFadingHint);
    connect(m_titleBar, &TitleBar::markActivated, this, &TForm1::titleMarkActivated);
    connect(m_titleBar, &TitleBar::doubleClicked, this,
            [this] { setLayoutMode(titleDoubleClickMode(m_state.layoutMode)); });

    m_bottomBar = new BottomBar(edition(), this);
    const QVector<BottomLabelInfo> labels = bottomLabels(edition());
    connect(m_bottomBar, &BottomBar::labelEntered, this,
            [this, labels](BottomLabel label) { m_hint->ShowFadingHint(labels[int(label)].hoverText); });
    connect(m_bottomBar, &BottomBar::labelLeft, m_hint, &HintWindow::DismissFadingHint);
    connect(m_bottomBar, &BottomBar::labelClicked, this, &TForm1::bottomLabelClicked);
    // F5 previews the album as its bottom label does.
    auto *preview = new QShortcut(QKeySequence(Qt::Key_F5), this);
    preview->setObjectName(QStringLiteral("Shortcut_yulan_xiangce"));
    connect(preview, &QShortcut::activated, this, [this] { bottomLabelClicked(BottomLabel::AlbumPreview); });

    m_commands = std::make_unique<MainCommandRunner>(*this);
    m_areaCommands = std::make_unique<AreaCommandRunner>(*this);
    buildCommands();
    buildAreas();
    m_information = new InformationColumnView(this);
    m_information->setVisible(edition() == Edition::Professional);

    m_editionLabel = new QLabel(this);
    m_editionLabel->setObjectName(QStringLiteral("Label_banbenleixing"));
    // Mouse events pass through the label to what lies beneath it.
    m_editionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_editionLabel->hide();
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("Image_tubiao"));
    m_icon->setCursor(Qt::PointingHandCursor);
    m_icon->setToolTip(QStringLiteral("相册工程：新建、打开、保存"));
    // The icon is a plain label, so eventFilter() watches for its press and opens the project
    // menu.
    m_icon->installEventFilter(this);
    m_icon->hide();
    m_albumName = new QLabel(this);
    m_albumName->setObjectName(QStringLiteral("Label_xiangcemingcheng"));
    m_albumName->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_albumName->hide();

    m_projects = std::make_unique<ProjectCommandRunner>(*this, m_options.autosave, m_options.timings.autosaveIntervalMs);
    connect(m_projects.get(), &ProjectCommandRunner::exitRequested, this, &TForm1::askToExit);
    // Files dropped on the window or its areas are opened and imported.
    setAcceptDrops(true);
    // A panel that accepts drops gets them in place of the window; the filter hands them to
    // dragOver() with the area's own target.
    for (ContentAreaPanel *panel : m_areas) {
        panel->setAcceptDrops(true);
        panel->installEventFilter(this);
    }
    m_handOverTimer = new QTimer(this);
    m_handOverTimer->setSingleShot(true);
    // Later start calls pass their interval explicitly, because start(0) in takeHandedOverFiles()
    // replaces this one.
    m_handOverTimer->setInterval(m_options.timings.handOverRetryMs);
    connect(m_handOverTimer, &QTimer::timeout, this, &TForm1::takePendingHandOver);

    m_startupTimer = new QTimer(this);
    m_startupTimer->setObjectName(QStringLiteral("Timer_qidongxiangdao"));
    m_startupTimer->setSingleShot(true);
    m_startupTimer->setInterval(1);
    connect(m_startupTimer, &QTimer::timeout, this, &TForm1::startupTimerTimeout);

    // Fires from the event loop, so the wizard's signal has returned before the command opens its
    // window.
    m_dispatcher = new QTimer(this);
    m_dispatcher->setSingleShot(true);
    m_dispatcher->setInterval(1);
    connect(m_dispatcher, &QTimer::timeout, this, &TForm1::dispatchWizardStep);

    // This timer and the pointer tracker repeat; the start-up sequence starts both after its
    // folder checks have passed.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setInterval(m_options.timings.statusTickMs);
    connect(m_statusTimer, &QTimer::timeout, this, &TForm1::statusTick);

    m_trackerTimer = new QTimer(this);
    m_trackerTimer->setInterval(m_options.timings.pointerTrackerMs);
    connect(m_trackerTimer, &QTimer::timeout, this, [this] { trackPointer(QCursor::pos()); });

    // Lets askToExit() return and its dialog go before the cleanup closes the window.
    m_exitTimer = new QTimer(this);
    m_exitTimer->setObjectName(QStringLiteral("Timer_tuichuruanjian"));
    m_exitTimer->setSingleShot(true);
    m_exitTimer->setInterval(1);
    connect(m_exitTimer, &QTimer::timeout, this, &TForm1::runExitCleanup);
}

void TForm1::buildCommands()
{
    const QVector<MainCommand> commands = mainCommands(edition());
    QFont font = this->font();
    font.setPixelSize(edition() == Edition::Lite ? 15 : 13);
    font.setBold(edition() == Edition::Lite);
    for (MainCommand command : commands) {
        const MainCommandInfo info = mainCommandInfo(command, edition());
        auto *button = new QPushButton(info.caption, this);
        button->setObjectName(QLatin1String(commandName(command)));
        button->setFont(font);
        button->setAutoDefault(false);
        attachHoverHint(button, m_hint, info.hoverText);
        connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
        // arrange() looks up the button of each command here and uses it unchecked, so the loop
        // has to cover the whole mainCommands() list.
        m_commandButtons.insert(command, button);
    }
}

void TForm1::buildAreas()
{
    for (ContentArea area : {ContentArea::Photos, ContentArea::Music, ContentArea::Lyrics}) {
        auto *panel = new ContentAreaPanel(area, *m_project, m_hint, this);
        panel->setGeometry(kAreaStartGeometry);
        switch (area) {
        case ContentArea::Photos:
            panel->setTileView(createPhotoTileView(*m_context, panel));
            break;
        case ContentArea::Music:
            panel->setTileView(createMusicTileView(*m_context, panel));
            break;
        case ContentArea::Lyrics:
            panel->setTileView(createLyricsTileView(*m_context, panel));
            break;
        }
        connect(panel, &ContentAreaPanel::command, m_areaCommands.get(), &AreaCommandRunner::run);
        connect(panel, &ContentAreaPanel::rowActivated, m_areaCommands.get(), &AreaCommandRunner::rowActivated);
        m_areas.insert(area, panel);
    }
}

QWidget *TForm1::photoArea() const { return m_areas.value(ContentArea::Photos); }
QWidget *TForm1::musicArea() const { return m_areas.value(ContentArea::Music); }
QWidget *TForm1::lyricsArea() const { return m_areas.value(ContentArea::Lyrics); }

TileInformationWindow *TForm1::tileInformation(TileKind kind) const { return m_tileInformation[int(kind)]; }

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows, such as after being minimized, do not run the sequence again.
    if (m_started)
        return;
    m_started = true;
    // Run once the window is on screen, from the event loop.
    QTimer::singleShot(0, this, &TForm1::runStartupSequence);
}

// Brings the window from bare to usable. A Quit or missing folder outcome closes it and returns
// early, so the status, tracker and start-up timers do not start and startupDone() is not emitted.
void TForm1::runStartupSequence()
{
    // 1. Window colour (Qt widgets are double buffered); no wizard step pending.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, SkinColours::mainWindow());
    setPalette(pal);
    setAutoFillBackground(true);
    m_state.pendingWizardStep.clear();

    // 2. The single-instance lock is taken before the window is created (main).
    // 3. The template library is loaded by RunStartup below, before the folders.
    // 4. Display areas at their first place, the photo area showing; then the
    //    start layout, twice.
    for (ContentAreaPanel *panel : m_areas) {
        panel->setGeometry(kAreaStartGeometry);
        panel->setPalette(m_areas.value(ContentArea::Photos)->palette());
    }
    showArea(ContentArea::Photos);
    setLayoutMode(LayoutMode::Start);
    setLayoutMode(LayoutMode::Start);

    // 3, 5, 6: template library, working folders, leftover files.
    m_startupReport = RunStartup(*m_project, m_notifier, [] { QCoreApplication::processEvents(); });
    if (m_startupReport.outcome == StartupOutcome::Quit) {
        close();
        return;
    }
    if (m_startupReport.outcome == StartupOutcome::FolderMissing) {
        // Reported already; the program cannot work without its folders.
        m_exitCode = 1;
        close();
        return;
    }

    // 7. Edition label and program icon.
    m_editionLabel->setText(editionLabelText(edition()));
    m_editionLabel->setStyleSheet(QStringLiteral("background: transparent; color: white;"));
    QFont labelFont = m_editionLabel->font();
    labelFont.setPixelSize(13);
    m_editionLabel->setFont(labelFont);
    m_editionLabel->move(320, 21);
    m_editionLabel->adjustSize();
    m_editionLabel->show();
    m_editionLabel->raise();
    m_icon->setGeometry(1, 10, 32, 32);
    m_icon->setPixmap(programIconPixmap(32, devicePixelRatioF()));
    m_icon->show();
    m_icon->raise();
    QFont nameFont = labelFont;
    nameFont.setBold(true);
    m_albumName->setFont(nameFont);
    m_albumName->setStyleSheet(QStringLiteral("background: transparent; color: #f3dfa8;"));
    m_albumName->show();
    m_projects->started();

    // The first load of the areas after the folder checks; it also runs one status tick, so the
    // column is filled before the timer's first tick.
    refreshAreas();
    m_statusTimer->start();
    m_trackerTimer->start();
    // 8. The start-up timer.
    m_startupTimer->start();
    Q_EMIT startupDone();
}

void TForm1::startupTimerTimeout()
{
    // An album a run that did not end normally left is offered back first.
    m_projects->offerRecovery();
    // Comes before the wizard, which waits in runStartCheck() while a modal window is open.
    importStartFiles();
    Q_EMIT startupTimerFired();
    if (m_options.startCheck)
        startWizard();
}

void TForm1::importStartFiles()
{
    const FileDrop start = planFileDrop(m_options.startFiles, QDir::currentPath(), DropTarget::Window, edition());
    // The list is emptied and the flag set before the import, because its windows run the event
    // loop: files handed over meanwhile then go to m_handedOver, not to a start list that is not
    // read again.
    m_options.startFiles.clear();
    m_startFilesImported = true;
    ImportDroppedFiles(*this, start);
}

// Brings the window forward, then stores the arguments for the start import or queues them for
// takePendingHandOver(). Several hand-overs that arrive before the timer fires are merged into one
// drop.
void TForm1::takeHandedOverFiles(const QStringList &arguments)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (!m_startFilesImported) {
        // Imported with the files the program was started with.
        m_options.startFiles.append(arguments);
        return;
    }
    m_handedOver.append(arguments);
    // Not inside the socket's signal: the imports show their own windows.
    m_handOverTimer->start(0);
}

void TForm1::takePendingHandOver()
{
    // The album wizard stays open under the imports, as under the commands
    // it runs, but closes before a project opens, as when it opens one
    // itself; any other window over the main window (an import, a question)
    // finishes first.
    if (m_handedOver.isEmpty())
        return;
    // Planned before the list is taken, because whether it holds a project decides if the wizard
    // may stay open. The plan is made anew at each retry and so covers arguments added since.
    const FileDrop drop = planFileDrop(m_handedOver, QDir::currentPath(), DropTarget::Window, edition());
    QWidget *modal = QApplication::activeModalWidget();
    auto *wizard = qobject_cast<WizardDialog *>(modal);
    const bool underWizard = wizard && drop.files.projects.isEmpty();
    if (wizard && !underWizard)
        wizard->reject();  // the project opens at the next try
    // With an import window open, for instance, the list stays as it is and the timer tries again
    // after handOverRetryMs, until no window is in the way.
    if (modal && !underWizard) {
        m_handOverTimer->start(m_options.timings.handOverRetryMs);
        return;
    }
    // Cleared before the import, so that arguments arriving while its windows are open are kept
    // for the next round and these are not imported twice.
    m_handedOver.clear();
    ImportDroppedFiles(*this, drop);
}

// Sets the mode, the geometry for it and the arrangement. The mode is stored first, because
// setGeometry() can lead to resizeEvent(), and arrange() there reads it.
void TForm1::setLayoutMode(LayoutMode mode)
{
    m_state.layoutMode = mode;
    const QSize screenArea = screenSize();
    QRect geometry = mainWindowGeometry(edition(), mode, screenArea);
    // mainWindowGeometry() is given just the screen's size. On a second screen starting at x 1920,
    // a window placed at x 0 moves to x 1920.
    if (m_options.screenSize.isEmpty() && screen())
        geometry.translate(screen()->geometry().topLeft());
    setGeometry(geometry);
    // An unchanged size brings no resize event, though the new mode may change the information
    // column, so the arrangement is asked for directly.
    arrange();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void TForm1::arrange()
{
    m_arrangement = arrangeMainWindow(edition(), size(), shortInformationColumn(m_state.layoutMode, screenSize()));
    m_titleBar->arrange(m_arrangement);
    m_bottomBar->arrange(m_arrangement);
    const QVector<MainCommand> commands = mainCommands(edition());
    // Rectangle i belongs to command i of mainCommands(), so both lists must have the same order
    // and length.
    for (int i = 0; i < commands.size(); ++i)
        m_commandButtons.value(commands[i])->setGeometry(m_arrangement.commands[i]);
    for (ContentAreaPanel *panel : m_areas)
        panel->setGeometry(m_arrangement.area);
    m_information->arrange(m_arrangement);
    m_information->setVisible(m_arrangement.informationColumnVisible);
    // The bar, edition label and icon go back on top of siblings they may overlap.
    m_bottomBar->raise();
    m_editionLabel->raise();
    m_icon->raise();
    placeAlbumName();
    update();
}

void TForm1::showAlbumTitle(const QString &windowTitle, const QString &shownName)
{
    // The unshortened name is kept in m_albumNameText, because placeAlbumName() cuts it anew
    // whenever the room changes.
    setWindowTitle(windowTitle);
    m_albumNameText = QStringLiteral("—  ") + shownName;
    m_albumName->setToolTip(shownName);
    placeAlbumName();
}

void TForm1::placeAlbumName()
{
    // After the edition label, on the title, shortened in its middle to the
    // room before the title's marks.
    const QRect edition = m_editionLabel->geometry();
    // right() is the last pixel inside: a label at x 320 and 100 wide gives 419, so the name
    // starts at 433. With the start mark at x 900 the room is 900 - 16 - 433 = 451; the lower
    // bound of 0 keeps it from going negative in a narrow window.
    const int left = edition.right() + 14;
    const int room = std::max(0, m_arrangement.startMark.left() - 16 - left);
    m_albumName->setText(m_albumName->fontMetrics().elidedText(m_albumNameText, Qt::ElideMiddle, room));
    m_albumName->adjustSize();
    m_albumName->move(left, edition.top());
    m_albumName->raise();
}

// Takes over two things for the children: the left press on the icon, and drags that enter or drop
// on an area. Returning true keeps the event from the child itself; the rest goes to the base
// class.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_icon && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_hint->DismissFadingHint();
        m_projects->showMenu(m_icon->mapToGlobal(QPoint(0, m_icon->height())));
        return true;
    }
    // Moves over an area keep the answer its drag enter got.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop) {
        if (auto *panel = qobject_cast<ContentAreaPanel *>(watched); panel && m_areas.value(panel->area()) == panel) {
            dragOver(static_cast<QDropEvent *>(event), areaDropTarget(panel->area()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::dragEnterEvent(QDragEnterEvent *event) { dragOver(event, DropTarget::Window); }

void TForm1::dropEvent(QDropEvent *event) { dragOver(event, DropTarget::Window); }

// Answers both the drag enter and the drop by the same kind of plan, so a drop is judged by the
// rule that let the drag in. A drag without URLs, or with nothing usable in it, is ignored.
void TForm1::dragOver(QDropEvent *event, DropTarget target)
{
    const QMimeData *data = event->mimeData();
    const FileDrop drop = data && data->hasUrls()
                              ? planFileDrop(droppedArguments(data->urls()), QDir::currentPath(), target, edition())
                              : FileDrop{};
    if (!drop.usable()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The plan is copied into the delayed call, because the event and its data are gone by the
    // time it runs.
    if (event->type() == QEvent::Drop) {
        // Not inside the drop: the imports and opening show their own windows.
        QTimer::singleShot(0, this, [this, drop] { ImportDroppedFiles(*this, drop); });
    }
}

void TForm1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SkinColours::mainWindow());
    painter.setPen(SkinColours::frameLine());
    strokePixelFrame(painter, rect());
}

// The route for the command buttons and the wizard's steps alike. The project runner is told after
// the command has returned, whether or not it changed the album.
void TForm1::runCommand(MainCommand command)
{
    m_hint->DismissFadingHint();
    m_commands->run(command);
    m_projects->albumChanged();
}

// Shows one area's tiles and hides the other two; the bar is raised again because the panel was
// just raised above it.
void TForm1::showArea(ContentArea area)
{
    switchArea(m_state, area);
    for (ContentAreaPanel *panel : m_areas) {
        if (panel->area() == area) {
            panel->showTiles();
            panel->show();
            panel->raise();
        } else {
            panel->hide();
        }
    }
    m_bottomBar->raise();
}

void TForm1::showAreaList(ContentArea area)
{
    // The album:: qualifier is needed, since the member function of the same name hides the free
    // one.
    album::showAreaList(m_state, area);
    showArea(area);
    // The flag and the list are set after showArea(), which has just brought up the tiles and gone
    // through switchArea().
    m_state.listShowing = true;
    m_areas.value(area)->showList();
}

void TForm1::showAreaTiles(ContentArea area)
{
    album::showAreaTiles(m_state, area);
    showArea(area);
}

void TForm1::refreshAreas()
{
    for (ContentAreaPanel *panel : m_areas)
        panel->reload();
    m_areas.value(ContentArea::Photos)->setPatternVisible(m_project->PhotoTable.isEmpty());
    statusTick();
    m_projects->albumChanged();
}

void TForm1::statusTick()
{
    // 1. The selected photo's preview follows its switch.
    m_information->setPreviewVisible(m_state.Edit_Image_chakanxiangpian_T_or_F == QLatin1String("True"));
    // 2. The information column.
    m_information->refresh(informationLines(*m_project));
    // 3. The help line scrolls.
    m_information->tickHelpLine();
    // The empty-area pattern shows exactly while the album has no photos.
    ContentAreaPanel *photos = m_areas.value(ContentArea::Photos);
    const bool empty = m_project->PhotoTable.isEmpty();
    // Set just on a change, so an ordinary tick leaves the panel alone.
    if (photos->patternVisible() != empty)
        photos->setPatternVisible(empty);
}

// Polls the pointer for two things that end when it moves away: the information window of a tile
// closes once the pointer is off the tile, and a row drag ends once it is outside the row zone.
void TForm1::trackPointer(QPoint globalPointer)
{
    static const ContentArea areas[] = {ContentArea::Photos, ContentArea::Music, ContentArea::Lyrics};
    for (int i = 0; i < 3; ++i) {
        ContentAreaPanel *panel = m_areas.value(areas[i]);
        const QPoint pos = panel->mapFromGlobal(globalPointer);
        TileInformationWindow *information = m_tileInformation[i];
        if (panel->isVisible() && panel->rowCount() > 0 && information->isOpen() &&
            !information->tileRect().contains(globalPointer))
            information->hideTile();
        // Called at each tick the pointer is outside, also for hidden areas, so endRowDrag() must
        // bear being called with no drag under way.
        if (!insideRowZone(pos, panel->size()))
            m_areaCommands->endRowDrag(areas[i]);
    }
}

void TForm1::startWizard()
{
    // The start check runs once per request, from the event loop.
    QTimer::singleShot(1, this, &TForm1::runStartCheck);
}

void TForm1::runStartCheck()
{
    // Files dropped or handed over just before are imported first; the
    // wizard opens once their windows have closed, not inside them.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(m_options.timings.handOverRetryMs, this, &TForm1::runStartCheck);
        return;
    }
    // Without the player the installer takes the wizard's place; the wizard does not follow when
    // the installer closes.
    if (!PlayerAvailable(m_project->paths().playerCheckMovie())) {
        PluginInstallerDialog installer(m_project->paths().programFolder(), *m_desktop, m_notifier, this);
        connect(&installer, &PluginInstallerDialog::quitRequested, this, &QWidget::close);
        installer.exec();
        return;
    }
    showWizard();
}

void TForm1::showWizard()
{
    WizardDialog wizard(edition(), m_hint, m_projects->recent().files(), this);
    connect(&wizard, &WizardDialog::stepChosen, this,
            [this, &wizard](const QString &step) { wizardStepChosen(&wizard, step); });
    // A project opens once the wizard has closed.
    std::optional<QString> project;
    // No value means no project was chosen, an empty name leads to openProject(), and another name
    // opens that recent project.
    connect(&wizard, &WizardDialog::projectChosen, this, [&wizard, &project](const QString &file) {
        project = file;
        wizard.accept();
    });
    wizard.exec();
    if (!project)
        return;
    if (project->isEmpty())
        m_projects->openProject();
    else
        m_projects->openRecentProject(*project);
}

// Checks the DVD step before it is queued: without photos the user gets a message and the wizard
// stays open. Other steps go straight to runWizardStep().
void TForm1::wizardStepChosen(WizardDialog *wizard, const QString &step)
{
    m_hint->DismissFadingHint();
    if (step == WizardStep::MakeDvd) {
        if (m_project->PhotoTable.isEmpty()) {
            m_notifier.MessageBox(QString::fromUtf8(kWizardNoPhotosMessage));
            return;
        }
        // The Lite wizard closes before its album is made; the Professional
        // one stays open under the production windows.
        if (edition() == Edition::Lite)
            wizard->accept();
    }
    runWizardStep(step);
}

// Stores the step and starts the one-shot timer. A second step chosen before it fires replaces the
// first, so just the later one runs.
void TForm1::runWizardStep(const QString &step)
{
    m_state.pendingWizardStep = step;
    m_dispatcher->start();
}

void TForm1::dispatchWizardStep()
{
    // A step that has no command in this edition and with these settings does nothing.
    const QString &step = m_state.pendingWizardStep;
    if (const std::optional<MainCommand> command = wizardStepCommand(step, edition(), m_project->settings))
        runCommand(*command);
}

void TForm1::titleMarkActivated(TitleMark mark)
{
    m_hint->DismissFadingHint();
    switch (mark) {
    case TitleMark::Close:
        askToExit();
        break;
    case TitleMark::FullScreen:
        setLayoutMode(LayoutMode::FullScreen);
        break;
    case TitleMark::Restore:
        setLayoutMode(LayoutMode::Restored);
        break;
    case TitleMark::StartLayout:
        setLayoutMode(LayoutMode::Start);
        break;
    }
}

void TForm1::bottomLabelClicked(BottomLabel label)
{
    m_hint->DismissFadingHint();
    m_commands->runBottomLabel(label);
}

// Asks one question: a modified album brings the save question, an unmodified one the plain exit
// dialog. Agreement starts the exit timer, and the cleanup runs when that fires; otherwise the
// window stays open.
void TForm1::askToExit()
{
    if (m_projects->session().modified(*m_project)) {
        // "保存" or "不保存" leaves; "取消" and a save not made stay.
        if (m_projects->mayLeaveAlbum())
            m_exitTimer->start();
        return;
    }
    ExitDialog dialog(this);
    dialog.setMessage(QStringLiteral("确定要退出本软件吗？"));
    if (dialog.exec() == QDialog::Accepted)
        m_exitTimer->start();
}

// The timers stop and the project runner is told before RunExitCleanup(), so that no tick reads
// the album during the cleanup; close() then ends in closeEvent().
void TForm1::runExitCleanup()
{
    m_statusTimer->stop();
    m_trackerTimer->stop();
    m_projects->ended();
    RunExitCleanup(m_project->paths());
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Any way of closing ends the program at once; only the exit
    // confirmation cleans up first.
    m_statusTimer->stop();
    // Stopping the timers again after runExitCleanup() changes nothing; the other ways of closing
    // rely on it being done here.
    m_trackerTimer->stop();
    m_hint->hide();
    event->accept();
    Q_EMIT closed();
}

}  // namespace album
