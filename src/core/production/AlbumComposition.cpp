/*
 * Builds album frames one at a time: the sequence gives a movie picture, the composer paints the
 * overlays over it, and the overlays then run on by one frame. Calls go begin(), startSequence(),
 * then composeNext() repeatedly, with seek() in between where wanted, and finish() last.
 * m_albumFrame counts the frames before the next one, and m_templateEnds maps that count to a
 * play-list row. Templates pass a picture on through the file handOverPicture; in a preview its
 * contents are also kept in m_handOvers, from which seek() restores them.
 */
#include "core/production/AlbumComposition.h"

#include "core/image/BmpFile.h"
#include "core/image/JpegWriter.h"
#include "core/image/PictureError.h"
#include "core/image/ReplaceFile.h"
#include "core/production/LargeSlotPictures.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/production/TemplatePlayList.h"
#include "core/project/Project.h"
#include "core/render/TemplateSequence.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace album {

// The project and the files are held by reference, so both must outlive this object.
AlbumComposition::AlbumComposition(Project &project, const ProductionFiles &files, QSize frameSize,
                                   QSize composeSize)
    : m_project(project), m_files(files), m_frameSize(frameSize), m_composeSize(composeSize)
{
    m_composer.setSizes(composeSize, frameSize);
}

// The sequence waits for its frames rendering ahead as it goes.
AlbumComposition::~AlbumComposition() = default;

QImage AlbumComposition::begin()
{
    m_sequence.reset();
    m_albumFrame = 0;
    m_clocks = OverlayClocks{};
    m_handOvers.clear();
    QImage black(m_composeSize, QImage::Format_RGB32);
    black.fill(Qt::black);

    const WorkingPaths &paths = m_project.paths();
    QDir().mkpath(paths.frameFolder());
    QDir().mkpath(paths.handOverFolder());
    QFile::remove(m_files.handOverStartJpeg);
    // The templates take their first picture at the album frame's shape.
    QImage shaped(m_frameSize, QImage::Format_RGB32);
    shaped.fill(Qt::black);
    WriteBmp(shaped, m_files.handOverBmp);
    BmpToJpeg(m_files.handOverBmp, m_files.handOverStartJpeg);
    // QFile::rename() does not overwrite, so the picture of an earlier run has to go first.
    QFile::remove(m_files.handOverPicture);
    if (!QFile::rename(m_files.handOverStartJpeg, m_files.handOverPicture))
        throw PictureError(m_files.handOverPicture, QStringLiteral("无法写入"));
    // Reads the file back, so it has to follow the rename. Key 0 gives a seek the opening picture
    // to start from.
    if (m_previewing)
        keepHandOver(0);

    for (FrameOverlay *overlay : m_composer.overlays())
        overlay->start(m_project, m_frameSize);
    return black;
}

void AlbumComposition::startSequence()
{
    TemplateSequenceMovies movies;
    const Table &play = m_project.TemplatePlayTable;
    // Running totals: rows of 100, 0 and 50 frames give 100, 100 and 150. A negative count adds
    // nothing, which keeps the list sorted for the binary searches in seek().
    m_templateEnds.clear();
    long long end = 0;
    for (int row = 0; row < play.rowCount(); ++row) {
        movies.templates.append(play.cell(row, RunCol::MoviePath));
        end += std::max(0LL, play.cell(row, RunCol::Frames).toLongLong());
        m_templateEnds.push_back(end);
    }
    movies.closing = m_files.closingMovie;
    m_sequence = std::make_unique<TemplateSequence>(m_composeSize, m_frameSize, std::move(movies));
    m_sequence->setPictureWaitMs(m_pictureWaitMs);
    m_sequence->setLoadAhead(m_previewing);
    m_sequence->setSecondPlayer(!m_previewing);
    // Above 1920 x 1080 the templates show slot pictures made at the album's scale.
    QStringList problems;
    DetailPictures detail =
        PrepareLargeSlotPictures(m_project, SlotDetailScale(m_composeSize), m_files.largeSlotFolder, &problems);
    // The templates' "cover" assets keep the faces when they cut a slot picture.
    detail.faces = SlotPictureFaces(m_project);
    m_sequence->setDetailPictures(std::move(detail));
    for (const QString &problem : problems) {
        if (m_callbacks.problem)
            m_callbacks.problem(problem);
    }

    // These callbacks are copied, so setCallbacks() has to come before this call for the sequence
    // to use them.
    TemplateSequence::Callbacks callbacks;
    callbacks.loadLog = m_callbacks.loadLog;
    callbacks.problem = m_callbacks.problem;
    callbacks.foreign = m_callbacks.foreign;
    // A seek runs the overlays on by itself; the templates it plays through
    // on the way must not show or hide them.
    callbacks.overlaysVisible = [this](bool visible) {
        if (!m_seeking)
            m_composer.setOverlaysVisible(visible);
    };
    callbacks.handOver = [this](const QImage &lastFrame, int nextTemplate) {
        const QString problem = m_composer.writeHandOver(lastFrame, {m_files.handOverBmp, m_files.handOverJpeg,
                                                                     m_files.handOverPicture});
        // Kept only when no problem came back, since keepHandOver() reads the file and could
        // otherwise store an earlier picture under this number.
        if (!problem.isEmpty()) {
            if (m_callbacks.problem)
                m_callbacks.problem(problem);
        } else if (m_previewing) {
            keepHandOver(nextTemplate);
        }
    };
    callbacks.pump = m_callbacks.pump;
    callbacks.stopRequested = m_callbacks.stopRequested;
    m_sequence->setCallbacks(std::move(callbacks));
    m_sequence->start();
}

QImage AlbumComposition::composeNext()
{
    // The picture is composed before the overlays advance, so frame 1 shows them before their
    // first tick. frameDone() comes last because it may hand over to the next template and change
    // the overlays' visibility, which belongs to the following frame.
    const QImage movieFrame = m_sequence->nextFrame();
    const QImage frame = m_composer.compose(movieFrame, true);
    ++m_albumFrame;
    advanceOverlays();
    m_sequence->frameDone();
    return frame;
}

void AlbumComposition::advanceOverlays()
{
    m_clocks.albumClock = FramesToClock(m_albumFrame);
    m_composer.advanceOverlays(FrameTick{m_albumFrame, m_frameSize, &m_clocks});
}

long long AlbumComposition::albumFrames() const
{
    return (m_templateEnds.empty() ? 0 : m_templateEnds.back()) + kClosingFrames - 1;
}

// Overlays are only ever ticked forwards here, so going back means starting them over with the
// counters as begin() sets them.
void AlbumComposition::restartOverlays()
{
    for (FrameOverlay *overlay : m_composer.overlays()) {
        overlay->finish();
        overlay->start(m_project, m_frameSize);
    }
    m_clocks = OverlayClocks{};
    m_albumFrame = 0;
    m_composer.setOverlaysVisible(true);
}

void AlbumComposition::seek(long long albumFrame)
{
    if (!m_sequence)
        return;
    const long long target = std::clamp(albumFrame, 1LL, std::max(albumFrames(), 1LL));
    // The overlays stand where production leaves them after frame target - 1,
    // hidden and shown again at every template change as the sequence does.
    // (Showing them again is no mere switch: a caption that has glided off
    // stays drawn until then.)
    if (target - 1 < m_albumFrame)
        restartOverlays();
    while (m_albumFrame < target - 1) {
        ++m_albumFrame;
        advanceOverlays();
        if (std::binary_search(m_templateEnds.begin(), m_templateEnds.end(), m_albumFrame)) {
            m_composer.setOverlaysVisible(false);
            m_composer.setOverlaysVisible(true);
        }
    }

    // The template that shows album frame `target`, and its frame.
    const long long shown = target - 1;  // movie frames before it, over the whole sequence
    // Finds the first row that ends after `shown`. With ends 100 and 250, target 101 has shown =
    // 100, which gives index 1 and movie frame 0. Rows without frames are passed over, and an
    // index equal to the row count means the closing template.
    const auto after = std::upper_bound(m_templateEnds.begin(), m_templateEnds.end(), shown);
    const int index = int(after - m_templateEnds.begin());
    const long long templateStart = index == 0 ? 0 : m_templateEnds[index - 1];
    const bool sameMovie = m_sequence->closingLoaded() ? index >= int(m_templateEnds.size())
                                                       : m_sequence->templateIndex() == index;
    if (!sameMovie) {
        int from = 0;
        // QHash has no order, so the scan visits each key to find the largest one not above index:
        // with 0, 1 and 2 kept, index 5 starts from 2.
        for (auto it = m_handOvers.cbegin(); it != m_handOvers.cend(); ++it) {
            if (it.key() <= index)
                from = std::max(from, it.key());
        }
        // Has to come before start(), since the movies read this picture from disk.
        restoreHandOver(from);
        m_seeking = true;
        m_sequence->start(index, from);
        m_seeking = false;
    }
    m_sequence->skipTo(int(shown - templateStart));
}

void AlbumComposition::keepHandOver(int nextTemplate)
{
    QFile file(m_files.handOverPicture);
    if (file.open(QIODevice::ReadOnly))
        m_handOvers.insert(nextTemplate, file.readAll());
}

void AlbumComposition::restoreHandOver(int nextTemplate)
{
    const auto kept = m_handOvers.constFind(nextTemplate);
    // Without a kept copy the file stays as it is.
    if (kept == m_handOvers.cend())
        return;
    QFile file(m_files.handOverPicture);
    // A movie loading ahead may be reading the picture it already holds.
    if (file.open(QIODevice::ReadOnly) && file.readAll() == *kept)
        return;
    file.close();
    // A failed write is reported and not passed on, so the seek continues.
    try {
        ReplaceFileContents(m_files.handOverPicture, *kept);
    } catch (const PictureError &) {
        if (m_callbacks.problem)
            m_callbacks.problem(m_files.handOverPicture + QStringLiteral(" : 无法写入"));
    }
}

bool AlbumComposition::foreign() const { return m_sequence && m_sequence->foreign(); }

QStringList AlbumComposition::playedMovies() const { return m_sequence ? m_sequence->played() : QStringList(); }

void AlbumComposition::settle()
{
    if (m_sequence)
        m_sequence->settle();
}

void AlbumComposition::finish()
{
    settle();
    // Problems are collected before overlay->finish(), which makes the overlay forget the album.
    // The sequence is closed but not destroyed, so foreign() and playedMovies() still ask it.
    for (FrameOverlay *overlay : m_composer.overlays()) {
        for (const QString &problem : overlay->problems()) {
            if (m_callbacks.problem)
                m_callbacks.problem(problem);
        }
        overlay->finish();
    }
    if (m_sequence)
        m_sequence->close();
}

}  // namespace album
