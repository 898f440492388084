#include "app/production/AlbumPreviewWindow.h"

#include "app/production/AlbumPreviewPicture.h"
#include "app/production/AlbumSeekBar.h"

#include "core/production/preview/AlbumPreviewLayout.h"
#include "core/production/preview/AlbumPreviewPlayer.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QTimer>
#include <QVBoxLayout>

namespace album {

namespace {

// The engine's pictures.
constexpr QSize kEnginePictureSize(960, 540);
constexpr int kPreviewMargin = 8;
constexpr int kPreviewControlsHeight = 30;
// How long opening waits for the first picture, so the window does not open on black.
constexpr int kFirstPictureWaitMs = 1500;

// What the window needs around its picture: the frame's edges and title,
// the margins and the row of controls.
QSize roomAroundPicture()
{
    return {2 + 2 * kPreviewMargin,
            SkinnedDialog::titleHeight() + SkinnedDialog::bottomEdgeHeight() + 3 * kPreviewMargin + kPreviewControlsHeight};
}

QSize previewWindowSize(QWidget *parent, QSize screen)
{
    if (screen.isEmpty()) {
        const QScreen *on = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        if (on)
            screen = on->availableGeometry().size();
    }
    return OpeningPictureSize(kEnginePictureSize, roomAroundPicture(), screen) + roomAroundPicture();
}

}  // namespace

AlbumPreviewWindow::AlbumPreviewWindow(const Project &project, const QString &programFolder,
                                       const PreviewPlayback &playback, QWidget *parent, QSize screen)
    : SkinnedDialog(QStringLiteral("相册预览"), previewWindowSize(parent, screen), parent),
      m_player(std::make_unique<AlbumPreviewPlayer>(project, programFolder, playback.makeClock,
                                                    playback.makeSilentClock)),
      m_picture(new AlbumPreviewPicture(kEnginePictureSize, body())),
      m_controls(new QWidget(body())),
      m_play(new QPushButton(QStringLiteral("播放"), m_controls)),
      m_stop(new QPushButton(QStringLiteral("停止"), m_controls)),
      m_bar(new AlbumSeekBar(m_controls)),
      m_time(new QLabel(m_controls)),
      m_soundNote(new QLabel(m_controls)),
      m_grip(new QSizeGrip(m_controls)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TForm_xiangceyulan"));
    // The window may be made larger or smaller than it opens, and full screen.
    setMinimumSize(roomAroundPicture() + m_picture->minimumSize());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_picture->setObjectName(QStringLiteral("Panel_huamian"));
    m_play->setObjectName(QStringLiteral("Button_bofang"));
    m_stop->setObjectName(QStringLiteral("Button_tingzhi"));
    m_bar->setObjectName(QStringLiteral("Bar_jindu"));
    m_time->setObjectName(QStringLiteral("Label_shijian"));
    m_soundNote->setObjectName(QStringLiteral("Label_shengyin"));
    m_soundNote->setStyleSheet(QStringLiteral("color: #c0392b;"));
    m_soundNote->hide();
    m_time->setText(AlbumPreviewTimeText(0) + QStringLiteral(" / ") + AlbumPreviewTimeText(0));

    // The keys belong to the window: no control takes the focus (Space
    // would press a button, the arrows move a focus).
    for (QPushButton *button : {m_play, m_stop}) {
        button->setFixedSize(72, 28);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    m_bar->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);

    auto *row = new QHBoxLayout(m_controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_play);
    row->addWidget(m_stop);
    row->addWidget(m_bar, 1);
    row->addWidget(m_time);
    row->addWidget(m_soundNote);
    row->addWidget(m_grip, 0, Qt::AlignBottom | Qt::AlignRight);
    m_controls->setFixedHeight(kPreviewControlsHeight);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(kPreviewMargin, kPreviewMargin, kPreviewMargin, kPreviewMargin);
    layout->setSpacing(kPreviewMargin);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_controls);

    connect(m_play, &QPushButton::clicked, this, [this] {
        if (m_player)
            m_player->playOrPause();
        refresh();
    });
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_player)
            m_player->stop();
        refresh();
    });
    connect(m_bar, &AlbumSeekBar::seekRequested, this, [this](long long frame) {
        if (m_player)
            m_player->seek(frame);
        refresh();
    });
    connect(m_picture, &AlbumPreviewPicture::doubleClicked, this, &AlbumPreviewWindow::toggleFullScreen);
    // The timer runs while the window is open, paused too: a picture
    // sought while paused shows as soon as it is made.
    m_timer->setInterval(playback.tickMs);
    connect(m_timer, &QTimer::timeout, this, &AlbumPreviewWindow::tick);
}

AlbumPreviewWindow::~AlbumPreviewWindow() = default;

QString AlbumPreviewWindow::openAlbum()
{
    const QString error = m_player->open();
    if (!error.isEmpty())
        return error;
    m_bar->setTimeline(m_player->timeline());
    // The time label is wide enough for the longest time of this album.
    QString widest = m_player->timeText();
    for (QChar &c : widest) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    m_time->setMinimumWidth(m_time->fontMetrics().horizontalAdvance(widest) + 4);
    if (!m_player->clock().hasSound())
        showNote(NoSoundDeviceText());
    m_player->engine().waitFor(0, kFirstPictureWaitMs);
    tick();
    m_timer->start();
    return {};
}

void AlbumPreviewWindow::tick()
{
    if (!m_player)
        return;
    PreviewPicture picture = m_player->tick();
    if (!picture.isNull())
        m_picture->setPicture(std::move(picture));
    refresh();
}

void AlbumPreviewWindow::refresh()
{
    if (!m_player || !m_player->isOpen())
        return;
    m_play->setText(m_player->playing() ? QStringLiteral("暂停") : QStringLiteral("播放"));
    m_bar->setPosition(m_player->frame());
    m_time->setText(m_player->timeText());
    if (!m_player->clock().error().isEmpty())
        showNote(m_player->clock().error());
}

void AlbumPreviewWindow::showNote(const QString &text)
{
    m_soundNote->setText(text);
    m_soundNote->setToolTip(text);
    m_soundNote->setVisible(!text.isEmpty());
}

void AlbumPreviewWindow::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void AlbumPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (!m_player || !m_player->isOpen()) {
        SkinnedDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        m_player->playOrPause();
        break;
    case Qt::Key_Left:
        m_player->step(-5);
        break;
    case Qt::Key_Right:
        m_player->step(5);
        break;
    case Qt::Key_Home:
        m_player->toStart();
        break;
    case Qt::Key_End:
        m_player->toEnd();
        break;
    case Qt::Key_F11:
        toggleFullScreen();
        break;
    case Qt::Key_Escape:
        // Escape leaves the full screen first, then closes the window.
        if (!isFullScreen()) {
            SkinnedDialog::keyPressEvent(event);
            return;
        }
        showNormal();
        break;
    default:
        SkinnedDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    refresh();
}

void AlbumPreviewWindow::resizeEvent(QResizeEvent *event)
{
    SkinnedDialog::resizeEvent(event);
    // On the whole screen the picture and its controls cover the frame.
    const bool full = isFullScreen();
    if (full) {
        body()->setGeometry(rect());
        body()->raise();
    }
    m_grip->setVisible(!full);
}

void AlbumPreviewWindow::done(int result)
{
    // The sound stops and the worker, its pictures and working files go.
    m_timer->stop();
    m_player.reset();
    SkinnedDialog::done(result);
}

}  // namespace album
