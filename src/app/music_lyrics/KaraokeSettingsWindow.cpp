/*
 * Joins the script table, the song list and a playback clock into one preview. A preview needs two
 * picks, a clicked script that fills m_rows and a song opened on the clock, and both are kept as
 * table row numbers with -1 for none. While the timer runs, each tick reads the clock's position,
 * moves m_rows there and repaints the panel, so time comes from the clock and not from counting
 * ticks. Changes to the scripts go through core functions, and the list is then rebuilt from
 * KaraokeStyleTable. A deletion first drops both picks, because row numbers may shift.
 */
#include "app/music_lyrics/KaraokeSettingsWindow.h"

#include "app/music_lyrics/KaraokeMatchDialog.h"
#include "app/music_lyrics/KaraokePanel.h"
#include "app/music_lyrics/KaraokeStyleDialog.h"
#include "app/music_lyrics/ReportList.h"

#include "app/frame/FileChooser.h"
#include "core/music_lyrics/karaoke/KaraokeWindowRules.h"
#include "core/music_lyrics/ksc/KaraokeStyle.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace album {

namespace {

// The time shown whenever no position applies: at the start, after a stop and after a new song is
// chosen.
const QString kRestingTime = QStringLiteral("00:00:00");

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and Enter would then press one of
    // them.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// m_rows is declared before m_panel in the class, so it is already constructed when the panel
// receives it. Keep that order.
KaraokeSettingsWindow::KaraokeSettingsWindow(Project &project, Notifier &notifier, FileChooser &files,
                                             KaraokePreparation prepared, int tickMs, QWidget *parent)
    : SkinnedDialog(QStringLiteral("卡拉OK设置"), QSize(1060, 690), parent),
      m_project(project),
      m_notifier(notifier),
      m_files(files),
      m_clock(std::move(prepared.clock)),
      m_songLengths(std::move(prepared.songLengths)),
      m_scripts(new QTableWidget(body())),
      m_import(button(QStringLiteral("导入卡拉OK歌词"), QStringLiteral("suiButton_daoru"), body())),
      m_delete(button(QStringLiteral("删除歌词"), QStringLiteral("suiButton_shanchu"), body())),
      m_deleteAll(button(QStringLiteral("全删歌词"), QStringLiteral("suiButton_quanshan"), body())),
      m_style(button(QStringLiteral("设置歌词"), QStringLiteral("suiButton_shezhi"), body())),
      m_match(button(QStringLiteral("查看匹配"), QStringLiteral("suiButton_pipei"), body())),
      m_panel(new KaraokePanel(m_rows, body())),
      m_songs(new QListWidget(body())),
      m_songField(new QLineEdit(body())),
      m_scriptField(new QLineEdit(body())),
      m_position(new QLabel(kRestingTime, body())),
      m_total(new QLabel(kRestingTime, body())),
      m_soundNote(new QLabel(body())),
      m_play(button(QStringLiteral("播放"), QStringLiteral("suiButton_bofang"), body())),
      m_pause(button(QStringLiteral("暂停"), QStringLiteral("suiButton_zanting"), body())),
      m_stop(button(QStringLiteral("停止"), QStringLiteral("suiButton_tingzhi"), body())),
      m_back(button(QStringLiteral("返     回"), QStringLiteral("suiButton_fanhui"), body())),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TForm47"));
    setAcceptDrops(true);
    // The preparation may come without a clock. The rest of the class uses m_clock without a null
    // check, so one has to exist from here on.
    if (!m_clock)
        m_clock = CreatePlaybackClock();
    m_scripts->setObjectName(QStringLiteral("suiListView_ksc"));
    m_scripts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_panel->setObjectName(QStringLiteral("Panel_ksc"));
    m_songs->setObjectName(QStringLiteral("ListBox_yinyue"));
    m_songField->setObjectName(QStringLiteral("Edit_yinyue"));
    m_scriptField->setObjectName(QStringLiteral("Edit_geci"));
    m_position->setObjectName(QStringLiteral("Edit_dangqianshijian"));
    m_total->setObjectName(QStringLiteral("Edit_zongshijian"));
    m_soundNote->setObjectName(QStringLiteral("Label_shengyin"));
    for (QLineEdit *field : {m_songField, m_scriptField})
        field->setReadOnly(true);
    m_soundNote->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_soundNote->setWordWrap(true);
    m_soundNote->hide();

    // The script list with its buttons beside it.
    auto *scriptButtons = new QVBoxLayout;
    scriptButtons->setSpacing(6);
    for (QPushButton *b : {m_import, m_delete, m_deleteAll, m_style, m_match}) {
        b->setFixedSize(200, 28);
        scriptButtons->addWidget(b);
    }
    scriptButtons->addStretch(1);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(m_scripts, 1);
    top->addLayout(scriptButtons);

    // The preview column beside the panel.
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(6);
    fields->addWidget(new QLabel(QStringLiteral("当前音乐"), body()), 0, 0);
    fields->addWidget(m_songField, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("当前歌词"), body()), 1, 0);
    fields->addWidget(m_scriptField, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("当前时间"), body()), 2, 0);
    fields->addWidget(m_position, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("总共时间"), body()), 3, 0);
    fields->addWidget(m_total, 3, 1);
    auto *playButtons = new QGridLayout;
    playButtons->setSpacing(8);
    playButtons->addWidget(m_play, 0, 0);
    playButtons->addWidget(m_pause, 0, 1);
    playButtons->addWidget(m_stop, 1, 0);
    playButtons->addWidget(m_back, 1, 1);
    for (QPushButton *b : {m_play, m_pause, m_stop, m_back})
        b->setFixedSize(96, 32);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(new QLabel(QStringLiteral("音乐文件"), body()));
    column->addWidget(m_songs, 1);
    column->addSpacing(6);
    column->addLayout(fields);
    column->addSpacing(6);
    column->addWidget(m_soundNote);
    column->addSpacing(6);
    column->addLayout(playButtons);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addWidget(m_panel, 0, Qt::AlignTop);
    bottom->addLayout(column, 1);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // The column is ignored, so a click on any cell picks the whole script. cellClicked comes from
    // the mouse only; selecting a row in code does not run clickScript().
    connect(m_scripts, &QTableWidget::cellClicked, this, [this](int row, int) { clickScript(row); });
    connect(m_songs, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseSong(m_songs->row(item)); });
    connect(m_import, &QPushButton::clicked, this, &KaraokeSettingsWindow::importScripts);
    connect(m_delete, &QPushButton::clicked, this, &KaraokeSettingsWindow::deleteScripts);
    connect(m_deleteAll, &QPushButton::clicked, this, &KaraokeSettingsWindow::deleteAllScripts);
    connect(m_style, &QPushButton::clicked, this, &KaraokeSettingsWindow::setStyle);
    connect(m_match, &QPushButton::clicked, this, &KaraokeSettingsWindow::showMatches);
    connect(m_play, &QPushButton::clicked, this, &KaraokeSettingsWindow::play);
    connect(m_pause, &QPushButton::clicked, this, &KaraokeSettingsWindow::pause);
    connect(m_stop, &QPushButton::clicked, this, &KaraokeSettingsWindow::stopPreview);
    connect(m_back, &QPushButton::clicked, this, &QDialog::accept);
    // Only the interval is set here. play() starts the timer.
    m_timer->setInterval(tickMs);
    connect(m_timer, &QTimer::timeout, this, &KaraokeSettingsWindow::tick);

    // One item is added per music row, in table order. chooseSong() relies on this, as it uses the
    // list row directly as the MusicTable row.
    for (int row = 0; row < project.MusicTable.rowCount(); ++row)
        m_songs->addItem(project.MusicTable.cell(row, MusicCol::FileName));
    showScripts();
    if (!m_clock->hasSound())
        showNote(NoSoundDeviceText());
}

KaraokeSettingsWindow::~KaraokeSettingsWindow() = default;

// An empty text hides the label, so it takes no room in the column.
void KaraokeSettingsWindow::showNote(const QString &text)
{
    m_soundNote->setText(text);
    m_soundNote->setVisible(!text.isEmpty());
}

// Rebuilds the list from the project and drops the selection, but leaves m_clicked alone. A caller
// that wants the clicked row to stay marked must select it again, as setStyle() does.
void KaraokeSettingsWindow::showScripts()
{
    showReport(m_scripts, BuildKaraokeList(m_project.KaraokeStyleTable));
    m_scripts->clearSelection();
    m_scripts->resizeColumnsToContents();
    m_scripts->horizontalHeader()->setStretchLastSection(true);
}

// Makes a row the current script: its style goes to m_settings for the style dialog and its
// content to m_rows for the panel. A refused row leaves the earlier pick in place.
void KaraokeSettingsWindow::clickScript(int row)
{
    if (!CanClickKaraokeScript(m_project, row, m_notifier))
        return;
    m_settings = KaraokeStyleOfRow(m_project.KaraokeStyleTable, row);
    const QString error = m_rows.read(karaokeStyleFromRow(m_project.KaraokeStyleTable.row(row)));
    // The row becomes the current script even when reading it gave an error, so it can still be
    // given a style. The error is shown last, once the field and panel match the new pick.
    m_clicked = row;
    m_scriptField->setText(m_project.KaraokeStyleTable.cell(row, KaraokeCol::Name));
    m_panel->update();
    if (!error.isEmpty())
        m_notifier.MessageBox(error);
}

void KaraokeSettingsWindow::chooseSong(int row)
{
    // QListWidget::row() gives -1 for an item it does not hold, and the song list is a copy that
    // could be longer than the table.
    if (row < 0 || row >= m_project.MusicTable.rowCount())
        return;
    m_song = row;
    m_songField->setText(m_project.MusicTable.cell(row, MusicCol::FileName));
    if (m_clock->hasFile())
        m_clock->stop();
    // Lengths measured beforehand are matched by row, and a row beyond them is measured now. With
    // three prepared lengths, row 2 takes the third and row 3 is read from its file.
    SongLengthReading length = row < m_songLengths.size() ? m_songLengths[row] : SongLengthReading{};
    const QString path = m_project.MusicTable.cell(row, MusicCol::Location);
    if (row >= m_songLengths.size())
        length = ReadSongLength(path);
    m_clock->open(path, length.lengthMs);
    m_clock->stop();
    // The total comes from the clock after opening, not from the length handed to it, so it agrees
    // with the clock that drives the preview.
    m_total->setText(KaraokeClockText(m_clock->duration()));
    m_position->setText(kRestingTime);
    m_timer->stop();
    // Rewinding keeps the script that was read, so a script clicked earlier can be played against
    // the new song.
    m_rows.rewind();
    m_panel->update();
    if (!length.error.isEmpty())
        m_notifier.MessageBox(length.error);
}

// Covers the controls that change the scripts or the two picks. The match button and the playback
// buttons stay usable. The list type is spelled out because the pointers have different classes.
void KaraokeSettingsWindow::setPreviewControlsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_import, m_delete, m_style, m_deleteAll, m_scripts, m_songs})
        w->setEnabled(enabled);
}

// Starts a preview or goes on after a pause; both take the same path, since pause() leaves
// m_running set and the clock where it was.
void KaraokeSettingsWindow::play()
{
    if (!CanPlayKaraokePreview(m_song >= 0, m_clicked >= 0, m_notifier))
        return;
    setPreviewControlsEnabled(false);
    m_running = true;
    // The clock must start before tick() is called, because tick() takes a stopped clock in a
    // running preview for the end of the song.
    m_clock->play();
    m_timer->start();
    // Shows the first moment at once instead of one timer interval later.
    tick();
}

// Holds the preview without ending it: m_running stays true, so the script and song controls stay
// disabled until stopPreview().
void KaraokeSettingsWindow::pause()
{
    if (!CanPlayKaraokePreview(m_song >= 0, m_clicked >= 0, m_notifier))
        return;
    if (!m_running)
        return;
    m_clock->pause();
    m_timer->stop();
    // The last timer tick may lie a little before the moment of the pause, so the panel is brought
    // to the position the clock now holds.
    tick();
}

// Takes one reading of the clock for both the time label and the rows, so the two cannot disagree
// within a tick.
void KaraokeSettingsWindow::tick()
{
    const qint64 position = m_clock->position();
    m_position->setText(KaraokeClockText(position));
    m_rows.advanceTo(position);
    m_panel->update();
    if (!m_clock->error().isEmpty())
        showNote(m_clock->error());
    // A paused clock is not Stopped, so a pause does not end the preview. The m_running test lets
    // tick() be called with no preview without resetting anything.
    if (m_running && m_clock->state() == PlaybackState::Stopped)
        stopPreview();
}

// Returns the preview to its start but keeps both picks, so play() can begin again. It serves the
// stop button, the end of the song, resetPreview() and closing.
void KaraokeSettingsWindow::stopPreview()
{
    // Without a song play() is refused, so there is nothing running to stop.
    if (m_song < 0)
        return;
    m_timer->stop();
    m_clock->stop();
    m_running = false;
    m_rows.rewind();
    m_panel->update();
    m_position->setText(kRestingTime);
    setPreviewControlsEnabled(true);
}

// Ends the preview and forgets both picks, after which play() is refused until a script and a song
// are chosen again.
void KaraokeSettingsWindow::resetPreview()
{
    // This must come before m_song is set to -1, or stopPreview() would return early and leave the
    // timer and the disabled controls as they were.
    stopPreview();
    m_rows.clear();
    m_panel->update();
    m_clock->close();
    m_clicked = -1;
    m_song = -1;
    m_songs->clearSelection();
    m_songField->clear();
    m_scriptField->clear();
    m_position->setText(kRestingTime);
    m_total->setText(kRestingTime);
}

void KaraokeSettingsWindow::importScripts()
{
    const QString sample = m_project.paths().sampleFolder() + QStringLiteral("甜蜜蜜.ksc");
    const QStringList chosen =
        m_files.openFiles(this, FileKind::KaraokeScripts, QStringLiteral("导入卡拉OK歌词"),
                          fileDialogFilter(QStringLiteral("导入卡拉OK歌词文件 (KSC)|*.ksc;")), {sample},
                          AlbumFoldersOf(m_project));
    if (chosen.isEmpty())
        return;
    importScriptFiles(chosen);
}

// Sorts the dragged files into accepted and refused ones. Both the drag and the drop ask it, so
// they judge the files by the same rules.
FileDrop KaraokeSettingsWindow::plannedDrop(const QDropEvent *event) const
{
    const QMimeData *data = event->mimeData();
    if (m_running || !data || !data->hasUrls())
        return {};
    // The window is the Professional edition's.
    FileDrop drop = planFileDrop(droppedArguments(data->urls()), QDir::currentPath(), DropTarget::KaraokeWindow,
                                 Edition::Professional);
    if (!m_importLyrics) {
        // The names are copied to the refused list before they are cleared, so the message in
        // takeDrop() can still list them.
        drop.refused.append(drop.files.lyrics);
        drop.files.lyrics.clear();
    }
    return drop;
}

void KaraokeSettingsWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Not while a preview runs: the scripts do not change under it.
    if (plannedDrop(event).usable())
        event->acceptProposedAction();
    else
        event->ignore();
}

// The plan is made again from the drop itself and then moved into the delayed call, as the event
// is gone by the time that call runs.
void KaraokeSettingsWindow::dropEvent(QDropEvent *event)
{
    FileDrop drop = plannedDrop(event);
    if (!drop.usable()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Not inside the drop: the imports show their own windows.
    QTimer::singleShot(0, this, [this, drop = std::move(drop)] { takeDrop(drop); });
}

// Each kind of file is handled apart, so a drop with one script and one refused file still imports
// the script. The refusal is told last.
void KaraokeSettingsWindow::takeDrop(const FileDrop &drop)
{
    importScriptFiles(drop.files.karaokeScripts);
    if (!drop.files.lyrics.isEmpty() && m_importLyrics)
        m_importLyrics(drop.files.lyrics);
    if (!drop.refused.isEmpty())
        m_notifier.MessageBox(fileDropRefusedMessage(drop.refused, DropTarget::KaraokeWindow, Edition::Professional));
}

// Shared by the import button and by drops. The controls are enabled again without a look at
// m_running, so it must be entered only while no preview runs.
void KaraokeSettingsWindow::importScriptFiles(const QStringList &chosen)
{
    if (chosen.isEmpty())
        return;
    setPreviewControlsEnabled(false);
    // Messages are collected during the import and shown afterwards, when the list already holds
    // the new scripts.
    RecordingNotifier notices;
    ImportKaraokeScripts(m_project, chosen, notices);
    setPreviewControlsEnabled(true);
    showScripts();
    for (const QString &notice : notices.messages)
        m_notifier.MessageBox(notice);
}

void KaraokeSettingsWindow::deleteScripts()
{
    QList<int> selected;
    // selectedRows() counts only rows selected across all their columns.
    for (const QModelIndex &index : m_scripts->selectionModel()->selectedRows())
        selected.append(index.row());
    // The reset comes before the deletion because m_clicked is a row number: with row 3 clicked,
    // deleting row 1 would leave that script at row 2. With nothing selected the preview is kept,
    // and the core function still gets the empty list to answer.
    if (!m_project.KaraokeStyleTable.isEmpty() && !selected.isEmpty())
        resetPreview();
    RecordingNotifier notices;
    if (DeleteKaraokeScripts(m_project, selected, notices))
        showScripts();
    for (const QString &notice : notices.messages)
        m_notifier.MessageBox(notice);
}

void KaraokeSettingsWindow::deleteAllScripts()
{
    // An empty table leaves the chosen song and the preview as they are.
    if (!m_project.KaraokeStyleTable.isEmpty())
        resetPreview();
    RecordingNotifier notices;
    if (DeleteAllKaraokeScripts(m_project, notices))
        showScripts();
    for (const QString &notice : notices.messages)
        m_notifier.MessageBox(notice);
}

// Works on the script last clicked, not on the selection, which may span several rows. The dialog
// starts from m_settings, and these follow only after the project has taken the new style.
void KaraokeSettingsWindow::setStyle()
{
    if (!CanSetKaraokeStyle(m_project, m_clicked, m_notifier))
        return;
    KaraokeStyleDialog dialog(m_settings, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!SetKaraokeStyle(m_project, m_clicked, dialog.choice(), m_notifier))
        return;
    m_settings = dialog.choice();
    const int clicked = m_clicked;
    showScripts();
    // showScripts() cleared the selection, so the row is marked again. This does not count as a
    // click.
    m_scripts->selectRow(clicked);
    // The preview shows the script in its new style at once.
    m_rows.read(karaokeStyleFromRow(m_project.KaraokeStyleTable.row(clicked)));
    m_panel->update();
}

// exec() runs its own event loop, so a preview already playing goes on behind the match window.
void KaraokeSettingsWindow::showMatches()
{
    KaraokeMatchDialog matches(m_project, this);
    matches.exec();
}

// QDialog's accept() and reject() both end here, so the song is stopped before the window closes
// whichever way it is left.
void KaraokeSettingsWindow::done(int result)
{
    stopPreview();
    SkinnedDialog::done(result);
}

}  // namespace album
