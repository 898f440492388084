/*
 * Plays the preview of one photo in its template inside a modal window. Showing the window starts
 * a single-shot timer, which runs prepare() and then play(); from there the step timer asks
 * m_session for one frame per tick until it reports the end or a failure. The window keeps only
 * timers, widgets and flags, while the playing state lives in the session. Each way of closing
 * goes through leave(), which acts once.
 */
#include "app/photos/TemplatePreviewWindow.h"

#include "core/platform/Notifier.h"
#include "core/templates/preview/PreviewDetails.h"
#include "core/templates/preview/PreviewTree.h"
#include "core/project/Project.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace album {

namespace {

constexpr QSize kWindowSize(1050, 512);
constexpr char kNoPhotosMessage[] = "没有找到相片文件，不能预览效果！";

}  // namespace

TemplatePreviewWindow::TemplatePreviewWindow(Project &project, Notifier &notifier, int row,
                                             TemplatePreviewTimings timings, QWidget *parent)
    : SkinnedDialog(QStringLiteral("相片使用效果预览"), kWindowSize, parent),
      m_project(project),
      m_notifier(notifier),
      m_timings(timings),
      m_session(project, row),
      m_prepareTimer(new QTimer(this)),
      m_stepTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("TForm34"));
    m_prepareTimer->setSingleShot(true);
    m_prepareTimer->setInterval(m_timings.prepareDelayMs);
    connect(m_prepareTimer, &QTimer::timeout, this, &TemplatePreviewWindow::prepare);
    // The interval is fixed here for the life of the window; by default it is 10 ms for a template
    // of one photo and 30 ms for several.
    m_stepTimer->setInterval(frameInterval());
    connect(m_stepTimer, &QTimer::timeout, this, &TemplatePreviewWindow::step);
    build();
}

TemplatePreviewWindow::~TemplatePreviewWindow()
{
    // Covers a window destroyed without leave() having run. After a normal close the session's
    // leave() is called a second time here, so it has to bear repeated calls.
    m_stepTimer->stop();
    m_session.leave();
}

int TemplatePreviewWindow::frameInterval() const
{
    return PreviewFrameWait(m_session.photoCount(), {m_timings.singlePhotoFrameMs, m_timings.severalPhotosFrameMs});
}

void TemplatePreviewWindow::build()
{
    auto *layout = new QHBoxLayout(body());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(15);

    m_stage = new QWidget(body());
    m_stage->setObjectName(QStringLiteral("Panel_swf"));
    m_stage->setFixedSize(kPreviewPictureSize);
    m_stage->setAttribute(Qt::WA_StyledBackground);
    m_stage->setStyleSheet(QStringLiteral("QWidget#Panel_swf { background: black; }"));
    // Placed by hand over the whole stage, outside any layout. While it is hidden, the black stage
    // shows.
    m_picture = new QLabel(m_stage);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setGeometry(QRect(QPoint(0, 0), kPreviewPictureSize));
    m_picture->hide();
    layout->addWidget(m_stage, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    const QStringList lines = PreviewDetails(m_project.PhotoTable, m_session.row());
    for (const QString &line : lines) {
        auto *label = new QLabel(line, body());
        label->setWordWrap(true);
        QFont font = label->font();
        font.setPixelSize(13);
        label->setFont(font);
        m_details.append(label);
        column->addWidget(label);
    }
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    m_play = new QPushButton(QStringLiteral("播放"), body());
    m_stop = new QPushButton(QStringLiteral("停止"), body());
    m_return = new QPushButton(QStringLiteral("返回"), body());
    for (QPushButton *button : {m_play, m_stop, m_return}) {
        button->setMinimumSize(60, 28);
        // Keeps Enter with the play button, whichever of the three has the focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    m_play->setDefault(true);
    connect(m_play, &QPushButton::clicked, this, &TemplatePreviewWindow::play);
    connect(m_stop, &QPushButton::clicked, this, &TemplatePreviewWindow::stop);
    connect(m_return, &QPushButton::clicked, this, &TemplatePreviewWindow::leave);
    column->addLayout(buttons);
    layout->addLayout(column, 1);
}

void TemplatePreviewWindow::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    // A window can be shown more than once, for example after being hidden; the preparation
    // belongs to the first time.
    if (m_started)
        return;
    m_started = true;
    // Going through the timer returns to the event loop, so the window can appear before the work
    // of prepare() begins.
    m_prepareTimer->start();
}

void TemplatePreviewWindow::prepare()
{
    if (!m_session.prepare()) {
        failed();
        return;
    }
    play();
}

void TemplatePreviewWindow::play()
{
    if (m_closing)
        return;
    if (m_project.PhotoTable.isEmpty()) {
        m_notifier.MessageBox(QString::fromUtf8(kNoPhotosMessage));
        return;
    }
    // Also reached while a run is going on, which then starts over. The timer runs again only once
    // the session has accepted the new run.
    m_stepTimer->stop();
    if (!m_session.play()) {
        failed();
        return;
    }
    // Removes the last frame of an earlier run, which would otherwise stand until the first new
    // one.
    m_picture->clear();
    m_picture->show();
    m_stepTimer->start();
}

void TemplatePreviewWindow::step()
{
    const QImage shown = m_session.tick();
    // A tick without an image leaves the previous frame standing and is not counted. The phase is
    // looked at either way, so a last frame is shown before the end is announced.
    if (!shown.isNull()) {
        m_picture->setPixmap(QPixmap::fromImage(shown));
        ++m_framesShown;
        const TemplatePreviewSession::Shown what = m_session.lastShown();
        Q_EMIT frameShown(what.closing, what.frame);
    }
    switch (m_session.phase()) {
    case TemplatePreviewSession::Phase::Failed:
        failed();
        break;
    case TemplatePreviewSession::Phase::Ended:
        // The final frame stays visible, whereas stop() hides the picture.
        m_stepTimer->stop();
        Q_EMIT ended();
        break;
    default:
        break;
    }
}

void TemplatePreviewWindow::stop()
{
    m_stepTimer->stop();
    m_session.stop();
    m_picture->hide();
}

void TemplatePreviewWindow::leave()
{
    // A second call, such as a close after failed() has already left, must not end the dialog
    // again.
    if (m_closing)
        return;
    m_closing = true;
    stop();
    m_session.leave();
    // Named with its class on purpose: a plain reject() would come back to leave(), return at the
    // m_closing check and never close the window.
    SkinnedDialog::reject();
}

// QDialog turns Escape into reject(), so that key stops the session as the return button does.
void TemplatePreviewWindow::reject() { leave(); }

// A movie or picture that cannot be used: the preview closes and says which.
void TemplatePreviewWindow::failed()
{
    // Fetched before leave() ends the session. Leaving first also stops the step timer, so no tick
    // arrives while the message is open.
    const QString message = m_session.failure();
    leave();
    m_notifier.MessageBox(message);
}

}  // namespace album
