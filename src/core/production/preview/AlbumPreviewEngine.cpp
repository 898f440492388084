#include "core/production/preview/AlbumPreviewEngine.h"

#include "core/image/PictureError.h"
#include "core/production/AlbumComposition.h"
#include "core/production/AlbumOverlays.h"
#include "core/production/ProductionFiles.h"
#include "core/production/TemplatePlayList.h"
#include "core/production/opening/OpeningVideoFeed.h"
#include "core/production/opening/VideoClip.h"
#include "core/render/MovieFrameOverBlack.h"

#include <algorithm>
#include <chrono>

namespace album {

// What the worker thread works with: the composition of the album's
// pictures after the opening video, and the opening video itself.
class AlbumPreviewEngine::Worker {
public:
    Worker(Project &project, const QString &programFolder, QSize frameSize)
        : overlays(programFolder), files(project), composition(project, files, frameSize, frameSize),
          m_frameSize(frameSize)
    {
        composition.setOverlays(overlays.forProject(project));
        composition.setPreviewing(true);
    }

    // Album picture `frame`: an opening video picture, the black opening
    // picture, or a composed frame.
    QImage picture(long long frame)
    {
        if (frame < openingFrames)
            return openingPicture(frame);
        if (frame == openingFrames)
            return black;
        const long long albumFrame = frame - openingFrames;
        if (!m_sequenceStarted) {
            composition.startSequence();
            m_sequenceStarted = true;
        }
        if (composition.albumFrame() != albumFrame - 1)
            composition.seek(albumFrame);
        // A frame without overlays is the movie frame itself, transparent
        // where the movie draws nothing; the album shows it over black.
        const QImage composed = composition.composeNext();
        return composed.hasAlphaChannel() ? movieFrameOverBlack(composed) : composed;
    }

    AlbumOverlays overlays;  // outlives the composition, which paints them
    ProductionFiles files;
    AlbumComposition composition;
    QString openingPath;
    long long openingFrames = 0;
    QImage black;
    std::unique_ptr<OpeningVideoFeed> opening;  // read forwards; reopened to go back

private:
    QImage openingPicture(long long frame)
    {
        // The video is read forwards; going back opens it again.
        if (!opening || opening->current() > frame)
            opening = std::make_unique<OpeningVideoFeed>(openingPath, m_frameSize);
        while (opening->current() < frame)
            opening->advance();
        return opening->picture();
    }

    QSize m_frameSize;
    bool m_sequenceStarted = false;
};

AlbumPreviewEngine::AlbumPreviewEngine(const Project &project, const QString &programFolder, Options options)
    : m_project(project), m_programFolder(programFolder), m_options(options)
{
}

AlbumPreviewEngine::AlbumPreviewEngine(const Project &project, const QString &programFolder)
    : AlbumPreviewEngine(project, programFolder, Options{})
{
}

AlbumPreviewEngine::~AlbumPreviewEngine() { close(); }

QString AlbumPreviewEngine::open()
{
    close();
    m_stop = false;
    m_openingFrames = 0;
    m_openingHasSound = false;
    BuildTemplatePlayList(m_project);
    auto work = std::make_unique<Worker>(m_project, m_programFolder, m_options.frameSize);
    work->composition.setPictureWaitMs(m_options.pictureWaitMs);
    AlbumComposition::Callbacks callbacks;
    callbacks.problem = [this](const QString &line) {
        std::lock_guard lock(m_mutex);
        m_problems.append(line);
    };
    callbacks.stopRequested = [this] { return m_stop.load(); };
    work->composition.setCallbacks(std::move(callbacks));
    try {
        work->openingPath = m_project.settings.OpeningVideoPath;
        if (!work->openingPath.isEmpty()) {
            work->opening = std::make_unique<OpeningVideoFeed>(work->openingPath, m_options.frameSize);
            work->openingFrames = work->opening->frames();
            m_openingHasSound = work->opening->hasSound();
        }
        work->black = work->composition.begin();
    } catch (const VideoClipError &e) {
        return e.text();
    } catch (const PictureError &e) {
        return QString::fromStdString(e.what());
    }
    m_openingFrames = work->openingFrames;
    m_timeline = PreviewTimeline(m_project, work->openingFrames);
    m_work = std::move(work);
    {
        std::lock_guard lock(m_mutex);
        m_ready.clear();
        m_clock = 0;
        m_seekTo = -1;
        m_next = 0;
        m_composedUpTo = -1;
        m_counts = {};
        m_problems.clear();
    }
    m_worker = std::thread([this] { run(); });
    return {};
}

void AlbumPreviewEngine::run()
{
    // The worker's own picture count: opening pictures, black picture, frames.
    const long long total = m_timeline.totalFrames();
    for (;;) {
        long long frame = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_stop || m_seekTo >= 0 || (m_next < total && roomAhead()); });
            if (m_stop)
                break;
            if (m_seekTo >= 0) {
                m_next = m_seekTo;
                m_seekTo = -1;
                m_composedUpTo = -1;
                m_ready.clear();
            }
            // What the clock has passed is left out, never shown late.
            if (m_next < m_clock) {
                m_counts.dropped += std::min(m_clock, total) - m_next;
                m_next = std::min(m_clock, total - 1);
            }
            frame = m_next;
        }
        PreviewPicture picture{frame, {}};
        QString problem;
        try {
            picture.image = m_work->picture(frame);
        } catch (const PictureError &e) {
            problem = QString::fromStdString(e.what());
        } catch (const VideoClipError &e) {
            problem = e.text();
        }
        {
            std::lock_guard lock(m_mutex);
            ++m_counts.composed;
            // A picture that cannot be made is left out and named once.
            if (!problem.isEmpty() && !m_problems.contains(problem))
                m_problems.append(problem);
            // A seek that came meanwhile makes the picture useless.
            if (m_seekTo < 0 && m_next == frame) {
                if (problem.isEmpty())
                    m_ready.push_back(std::move(picture));
                m_composedUpTo = frame;
                m_next = frame + 1;
            }
        }
        m_composedSignal.notify_all();
    }
    m_work->composition.finish();
}

// Whether fewer pictures than allowed wait at or after the clock: pictures
// the clock has passed no longer hold the worker back.
bool AlbumPreviewEngine::roomAhead() const
{
    const auto waiting = std::count_if(m_ready.cbegin(), m_ready.cend(),
                                       [this](const PreviewPicture &picture) { return picture.frame >= m_clock; });
    return waiting < m_options.picturesAhead;
}

void AlbumPreviewEngine::setClock(long long frame)
{
    {
        std::lock_guard lock(m_mutex);
        m_clock = frame;
        // Of the pictures the clock has passed only the last one can still be shown.
        while (m_ready.size() >= 2 && m_ready[1].frame <= frame)
            m_ready.pop_front();
    }
    m_wake.notify_one();
}

void AlbumPreviewEngine::seek(long long frame)
{
    const long long last = std::max(m_timeline.totalFrames() - 1, 0LL);
    frame = std::clamp(frame, 0LL, last);
    {
        std::lock_guard lock(m_mutex);
        m_seekTo = frame;
        m_clock = frame;
        m_ready.clear();
    }
    m_wake.notify_one();
}

PreviewPicture AlbumPreviewEngine::take(long long frame)
{
    PreviewPicture picture;
    {
        std::lock_guard lock(m_mutex);
        while (!m_ready.empty() && m_ready.front().frame <= frame) {
            picture = std::move(m_ready.front());
            m_ready.pop_front();
        }
    }
    if (!picture.isNull())
        m_wake.notify_one();
    return picture;
}

bool AlbumPreviewEngine::waitFor(long long frame, int ms)
{
    std::unique_lock lock(m_mutex);
    return m_composedSignal.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        return m_stop || (m_seekTo < 0 && m_composedUpTo >= frame);
    }) && !m_stop;
}

PreviewEngineCounts AlbumPreviewEngine::counts() const
{
    std::lock_guard lock(m_mutex);
    return m_counts;
}

QStringList AlbumPreviewEngine::problems() const
{
    std::lock_guard lock(m_mutex);
    return m_problems;
}

void AlbumPreviewEngine::close()
{
    if (m_worker.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_composedSignal.notify_all();
        m_worker.join();
    }
    if (m_work) {
        m_work->files.removeWorkFiles();
        m_work.reset();
    }
    std::lock_guard lock(m_mutex);
    m_ready.clear();
}

}  // namespace album
