/*
 * Plays a chosen song and shows the lyrics line that belongs to the playing position. Choosing a
 * song or lyrics loads it, play() opens the song on the clock and starts the timer, and each
 * tick() reads the clock's position to update the time and the panel. The clock is the only source
 * of time; the timer merely decides how often it is asked. Stopping by button, choosing another
 * song, reaching the end and closing the window all pass through stopPlayback().
 */
#include "app/music_lyrics/SongPreviewWindow.h"

#include "app/music_lyrics/LyricsLinePanel.h"
#include "core/music_lyrics/preview/SongLengthReading.h"

#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace album {

SongPreviewWindow::SongPreviewWindow(SongPreview kind, Project &project, Notifier &notifier,
                                     const PreviewPlayback &playback, QWidget *parent)
    : SkinnedDialog(kind == SongPreview::Music ? QStringLiteral("音乐预览") : QStringLiteral("歌词预览"),
                    QSize(977, 508), parent),
      m_kind(kind),
      m_project(project),
      m_notifier(notifier),
      m_clock(playback.makeClock()),
      m_panel(new LyricsLinePanel(QSize(LrcPreviewLine::kPanelWidth, LrcPreviewLine::kPanelHeight), body())),
      m_songs(new QListWidget(body())),
      m_lyricsNames(new QListWidget(body())),
      m_songField(new QLineEdit(body())),
      m_lyricsField(new QLineEdit(body())),
      m_elapsed(new QLabel(body())),
      m_total(new QLabel(body())),
      m_soundNote(new QLabel(body())),
      m_play(new QPushButton(kind == SongPreview::Music ? QStringLiteral("播放音乐") : QStringLiteral("预览歌词"),
                             body())),
      m_stop(new QPushButton(QStringLiteral("停止播放"), body())),
      m_back(new QPushButton(QStringLiteral("返        回"), body())),
      m_timer(new QTimer(this))
{
    setObjectName(kind == SongPreview::Music ? QStringLiteral("TForm28") : QStringLiteral("TForm29"));
    m_panel->setObjectName(QStringLiteral("Panel_yulan"));
    m_songs->setObjectName(QStringLiteral("ListBox_yinyue"));
    m_lyricsNames->setObjectName(QStringLiteral("ListBox_geci"));
    m_songField->setObjectName(QStringLiteral("Edit_yinyue"));
    m_lyricsField->setObjectName(QStringLiteral("Edit_geci"));
    m_elapsed->setObjectName(QStringLiteral("Label_shijian"));
    m_total->setObjectName(QStringLiteral("Label_zongshijian"));
    m_soundNote->setObjectName(QStringLiteral("Label_shengyin"));
    // The click handlers use the list row directly as the table row, so both lists must hold one
    // name per row in table order.
    m_songs->addItems(PreviewSongNames(project));
    m_lyricsNames->addItems(PreviewLyricsNames(project));
    for (QLineEdit *field : {m_songField, m_lyricsField})
        field->setReadOnly(true);
    m_elapsed->setText(PreviewTimeText(0));
    m_total->setText(PreviewTimeText(0));
    m_soundNote->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_soundNote->setWordWrap(true);
    // Hidden until showNote() has a text for it.
    m_soundNote->hide();

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(6);
    fields->addWidget(new QLabel(QStringLiteral("当前音乐"), body()), 0, 0);
    fields->addWidget(m_songField, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("当前歌词"), body()), 1, 0);
    fields->addWidget(m_lyricsField, 1, 1);
    auto *times = new QHBoxLayout;
    times->setSpacing(4);
    times->addWidget(new QLabel(QStringLiteral("播放时间"), body()));
    times->addStretch(1);
    times->addWidget(m_elapsed);
    times->addWidget(new QLabel(QStringLiteral("|"), body()));
    times->addWidget(m_total);

    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(new QLabel(QStringLiteral("音乐文件"), body()));
    column->addWidget(m_songs, 1);
    column->addSpacing(4);
    column->addWidget(new QLabel(QStringLiteral("歌词文件"), body()));
    column->addWidget(m_lyricsNames, 1);
    column->addSpacing(4);
    column->addLayout(fields);
    column->addSpacing(4);
    column->addLayout(times);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(m_panel, 0, Qt::AlignTop);
    top->addLayout(column, 1);

    m_play->setDefault(true);
    for (QPushButton *button : {m_play, m_stop, m_back}) {
        button->setFixedSize(110, 32);
        // In a dialog a focused auto-default button takes over the Enter key; switching this off
        // leaves Enter with the play button.
        if (button != m_play)
            button->setAutoDefault(false);
    }
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addWidget(m_soundNote, 1);
    buttons->addWidget(m_play);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_back);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(m_songs, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseSong(m_songs->row(item)); });
    connect(m_lyricsNames, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseLyrics(m_lyricsNames->row(item)); });
    connect(m_play, &QPushButton::clicked, this, &SongPreviewWindow::play);
    connect(m_stop, &QPushButton::clicked, this, &SongPreviewWindow::stopPlayback);
    connect(m_back, &QPushButton::clicked, this, &QDialog::accept);
    m_timer->setInterval(playback.tickMs);
    connect(m_timer, &QTimer::timeout, this, &SongPreviewWindow::tick);

    // Playback is still possible without sound, so this is a note in the window and not a message
    // box.
    if (!m_clock->hasSound())
        showNote(NoSoundDeviceText());
}

SongPreviewWindow::~SongPreviewWindow() = default;

// The timer runs exactly from play() to stopPlayback(), so no separate flag is kept.
bool SongPreviewWindow::playing() const { return m_timer->isActive(); }

void SongPreviewWindow::showNote(const QString &text)
{
    m_soundNote->setText(text);
    // An empty text hides the note.
    m_soundNote->setVisible(!text.isEmpty());
}

// A reading error is reported, but the length from the reading is returned all the same, so
// choosing the song carries on.
qint64 SongPreviewWindow::songLength(const QString &path)
{
    const SongLengthReading reading = ReadSongLength(path);
    if (!reading.error.isEmpty())
        m_notifier.MessageBox(reading.error);
    return reading.lengthMs;
}

void SongPreviewWindow::chooseSong(int row)
{
    if (row < 0 || row >= m_project.MusicTable.rowCount())
        return;
    // Must come before the new file is opened, because stopPlayback() closes whatever file the
    // clock holds.
    stopPlayback();
    m_songRow = row;
    m_songField->setText(m_project.MusicTable.cell(row, MusicCol::FileName));
    const QString path = m_project.MusicTable.cell(row, MusicCol::Location);
    m_clock->open(path, songLength(path));
    // The clock's own duration is kept, not the length handed to it, and play() passes this value
    // back when it opens the song again.
    m_songLength = m_clock->duration();
    m_clock->stop();
    m_total->setText(PreviewTimeText(m_songLength));
}

// Playback is not interrupted: a running preview shows the new lyrics from its next tick. The row
// and the name are set before reading, so the lyrics stay chosen even when the file gives an
// error.
void SongPreviewWindow::chooseLyrics(int row)
{
    if (row < 0 || row >= m_project.LyricsTable.rowCount())
        return;
    m_lyricsRow = row;
    m_lyricsField->setText(m_project.LyricsTable.cell(row, LyricsCol::FileName));
    const QString error = m_line.read(m_project.LyricsTable.cell(row, LyricsCol::Location));
    if (!error.isEmpty())
        m_notifier.MessageBox(error);
}

void SongPreviewWindow::play()
{
    // The rule is told the kind of window and whether a song and lyrics are chosen, and has the
    // notifier for its message.
    if (!CanPlaySongPreview(m_kind, m_songRow >= 0, m_lyricsRow >= 0, m_notifier))
        return;
    // Every play starts the chosen song afresh.
    m_clock->close();
    m_clock->open(m_project.MusicTable.cell(m_songRow, MusicCol::Location), m_songLength);
    m_clock->play();
    // The duration is asked again, since the song has just been reopened.
    m_total->setText(PreviewTimeText(m_clock->duration()));
    m_timer->start();
    // Shows the first time and line at once; the timer's first timeout comes only after a full
    // interval.
    tick();
}

void SongPreviewWindow::tick()
{
    const qint64 position = m_clock->position();
    if (!m_project.MusicTable.isEmpty())
        m_elapsed->setText(PreviewTimeText(position));
    if (!m_project.LyricsTable.isEmpty()) {
        // With no lyrics chosen the row is negative, and max() turns it into the first row, so
        // showAt() always gets a row that exists.
        m_line.showAt(m_project.LyricsTable, std::max(0, m_lyricsRow), position);
        m_panel->setLine(m_line.style(), m_line.text());
    }
    // Shown before the check for the end, and stopPlayback() leaves the note alone, so an error
    // that ends playback stays readable.
    if (!m_clock->error().isEmpty())
        showNote(m_clock->error());
    // The clock stops by itself at the end, and this brings the timer, the panel and the time back
    // to rest.
    if (m_clock->state() == PlaybackState::Stopped)
        stopPlayback();
}

// May be called when nothing plays: the timer and the line are simply reset, and the clock is
// closed only if it has a file. The chosen rows are kept, so play() can start the same song again.
void SongPreviewWindow::stopPlayback()
{
    m_timer->stop();
    m_line.clear();
    m_panel->setLine(m_line.style(), QString());
    m_elapsed->setText(PreviewTimeText(0));
    if (m_clock->hasFile())
        m_clock->close();
}

// Accepting and rejecting a QDialog both end here, so the sound and the timer stop however the
// window is closed.
void SongPreviewWindow::done(int result)
{
    stopPlayback();
    SkinnedDialog::done(result);
}

}  // namespace album
