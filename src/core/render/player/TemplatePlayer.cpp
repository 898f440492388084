/*
 * Plays one movie at a time: loads it, renders the frames asked for by number and raises a command
 * once its pictures are in place. Movie drops the earlier movie with its variables, error and
 * position before it loads the next, while the frame sizes and the handler stay. Missing pictures
 * do not fail the load; each poll tries them again until all are there, then calls the handler
 * once for that movie.
 */
#include "core/render/player/TemplatePlayer.h"

#include "core/render/player/LoadedMovie.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

namespace album {

namespace {

Q_LOGGING_CATEGORY(lcPlayer, "album.player")

const QString kPicturesCommand = QStringLiteral("picture_0");

}  // namespace

TemplatePlayer::TemplatePlayer(QSize frameSize) : m_frameSize(frameSize) {}

TemplatePlayer::~TemplatePlayer() = default;

void TemplatePlayer::setCommandHandler(CommandHandler handler)
{
    m_handler = std::move(handler);
}

void TemplatePlayer::setFrameSize(QSize size)
{
    m_frameSize = size;
}

QSize TemplatePlayer::frameSize() const
{
    return m_frameSize;
}

void TemplatePlayer::setLayoutFrame(QSize layout)
{
    m_layoutFrame = layout;
}

// For a 1000 x 1000 movie, a 1600 x 900 layout and an 800 x 600 frame, the movie fits as 900 x 900
// at (350, 0). Scaled by 1/2 and 2/3, it fills 450 x 600 at (175, 0). The empty result for an
// empty size makes LoadedMovie::render fit and centre the movie itself.
QRect movieContentRect(QSize movie, QSize layout, QSize frame)
{
    if (movie.isEmpty() || layout.isEmpty() || frame.isEmpty())
        return {};
    // Fitted into the layout frame keeping its shape, centred ...
    const QSizeF fitted = QSizeF(movie).scaled(QSizeF(layout), Qt::KeepAspectRatio);
    const QPointF corner((layout.width() - fitted.width()) / 2, (layout.height() - fitted.height()) / 2);
    // ... then that frame stretched to the frame rendered.
    const double sx = double(frame.width()) / layout.width();
    const double sy = double(frame.height()) / layout.height();
    const QPoint topLeft(qRound(corner.x() * sx), qRound(corner.y() * sy));
    const QPoint bottomRight(qRound((corner.x() + fitted.width()) * sx), qRound((corner.y() + fitted.height()) * sy));
    // QRect counts its bottom right point as inside, so one pixel is taken off: edges at 175 and
    // 625 give a width of 450, not 451.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

// Clearing m_commandRaised lets poll raise the command again for the next movie. Variables go too,
// so values set before Movie is called are lost.
void TemplatePlayer::clearMovie()
{
    m_movie.reset();
    m_variables.clear();
    m_error.clear();
    m_currentFrame = 0;
    m_commandRaised = false;
}

bool TemplatePlayer::Movie(const QString &path)
{
    clearMovie();
    QString error;
    m_movie = LoadedMovie::load(path, error, m_detail, m_loadCancel.get());
    if (!m_movie) {
        m_error = QStringLiteral("Movie \"%1\" cannot be played: %2").arg(QDir::toNativeSeparators(path), error);
        // A cancelled load still sets m_error and returns false, but is not logged as a warning.
        if (!(m_loadCancel && m_loadCancel->load()))
            qCWarning(lcPlayer).noquote() << m_error;
        return false;
    }
    for (const QString &problem : m_movie->problems())
        qCWarning(lcPlayer).noquote() << "Movie" << path << ":" << problem;
    return true;
}

bool TemplatePlayer::isLoaded() const
{
    return m_movie != nullptr;
}

QString TemplatePlayer::moviePath() const
{
    return m_movie ? m_movie->path() : QString();
}

QString TemplatePlayer::errorString() const
{
    return m_error;
}

void TemplatePlayer::Stop()
{
    m_currentFrame = 0;
}

int TemplatePlayer::TotalFrames() const
{
    return m_movie ? m_movie->totalFrames() : 0;
}

double TemplatePlayer::frameRate() const
{
    return m_movie ? m_movie->frameRate() : 0.0;
}

QImage TemplatePlayer::FrameNum(int frame)
{
    if (!m_movie || m_frameSize.isEmpty() || m_frameSize.width() > kMaxFrameSide ||
        m_frameSize.height() > kMaxFrameSide)
        return {};
    // Out-of-range numbers go to the nearest end: in a movie of 120 frames, -3 gives 0 and 500
    // gives 119. The movie must have at least one frame, or the upper bound would fall below the
    // lower.
    m_currentFrame = std::clamp(frame, 0, m_movie->totalFrames() - 1);
    if (m_layoutFrame.isEmpty() || m_layoutFrame == m_frameSize)
        return m_movie->render(m_currentFrame, m_frameSize);
    return m_movie->render(m_currentFrame, m_frameSize,
                           movieContentRect(m_movie->movieSize(), m_layoutFrame, m_frameSize));
}

int TemplatePlayer::currentFrame() const
{
    return m_currentFrame;
}

void TemplatePlayer::SetVariable(const QString &name, const QString &value)
{
    m_variables.insert(name, value);
}

QString TemplatePlayer::GetVariable(const QString &name) const
{
    // A value set by SetVariable wins over the movie's own, even when it is empty.
    const auto stored = m_variables.constFind(name);
    if (stored != m_variables.constEnd())
        return stored.value();
    return m_movie ? m_movie->variables().value(name) : QString();
}

bool TemplatePlayer::poll()
{
    if (!m_movie || m_commandRaised)
        return false;
    if (!m_movie->picturesReady()) {
        QString error;
        if (!m_movie->refreshPictures(error)) {
            m_error = QStringLiteral("Movie \"%1\" cannot be played: %2")
                          .arg(QDir::toNativeSeparators(m_movie->path()), error);
            qCWarning(lcPlayer).noquote() << m_error;
            return false;
        }
        if (!m_movie->picturesReady())
            return false;
    }
    // Set before the handler runs, so a handler that calls poll gets false and no second command.
    // A handler that loads another movie clears the flag again, and setting it afterwards would
    // keep that movie's command from being raised.
    m_commandRaised = true;
    if (m_handler)
        m_handler(kPicturesCommand, QString());
    return true;
}

bool TemplatePlayer::picturesReady() const
{
    return m_movie && m_movie->picturesReady();
}

QStringList TemplatePlayer::problems() const
{
    return m_movie ? m_movie->problems() : QStringList();
}

}  // namespace album
