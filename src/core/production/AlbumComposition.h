#pragma once

#include "core/production/ProductionFiles.h"
#include "core/render/FrameClock.h"
#include "core/render/FrameComposer.h"
#include "core/render/FrameOverlay.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace album {

class Project;
class TemplateSequence;

// The pictures of an album after its opening video, as production and the
// album preview both make them: the black opening picture, then every frame
// of the template movies in play order with the hand-over pictures between
// them, the overlays (picture effects, captions, lyrics, karaoke) painted
// over each frame and run on after it, and the closing template.
//
// Album frame a (from 1) is the a-th frame composed after the black picture.
// Production composes them one after the other; a preview may seek() to any
// of them, which keeps the hand-over pictures written on the way so that a
// later seek starts from the nearest one.
class AlbumComposition {
public:
    struct Callbacks {
        std::function<void(const QString &line)> loadLog;  // the player's load steps
        std::function<void(const QString &line)> problem;  // for the player error log
        std::function<void(const QString &movie)> foreign;  // a movie without the marker
        std::function<void()> pump;                          // keeps a window alive in waits
        std::function<bool()> stopRequested;                 // ends waits early
    };

    // Frames are composed at `composeSize` and laid out for `frameSize` (see
    // CompositionSize). The working files are those of `files`.
    AlbumComposition(Project &project, const ProductionFiles &files, QSize frameSize, QSize composeSize);
    ~AlbumComposition();
    AlbumComposition(const AlbumComposition &) = delete;
    AlbumComposition &operator=(const AlbumComposition &) = delete;

    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    // The overlays, back to front, owned by the caller; they must outlive finish().
    void setOverlays(std::vector<FrameOverlay *> overlays) { m_composer.setOverlays(std::move(overlays)); }
    const std::vector<FrameOverlay *> &overlays() const { return m_composer.overlays(); }
    // Longest wait for a movie's "picture_0" report (default 5 s).
    void setPictureWaitMs(int ms) { m_pictureWaitMs = ms; }
    // A preview's composition keeps the hand-over pictures for seek() and
    // loads each next template while one plays, so that the pictures keep
    // coming at a template change; it plays each movie with one player, as
    // real time needs no more. Set before startSequence().
    void setPreviewing(bool on) { m_previewing = on; }
    QSize composeSize() const { return m_composeSize; }
    QSize frameSize() const { return m_frameSize; }

    // The start: writes the black opening picture as the picture the first
    // template takes over and starts the overlays on the project. Returns
    // that picture, the album's first after the opening video. Throws
    // PictureError when the working files cannot be written.
    QImage begin();
    // Loads the play list's templates (TemplatePlayTable), the first one
    // ready to show. Albums above 1920 x 1080 get their larger slot pictures
    // first. A foreign movie ends it (see foreign()).
    void startSequence();
    // The next album frame, composed as the overlays stand; the overlays then
    // run on by one frame and the sequence moves on (handing over at the end
    // of a template). A hand-over picture that cannot be written is named
    // through `problem`.
    QImage composeNext();

    // Makes the next composeNext() give album frame `albumFrame` (1 or more;
    // past the end, the closing template's last frame). The overlays run on to
    // it without painting, from the start when it lies behind; the template
    // then playing is loaded from the nearest hand-over picture kept so far
    // (the templates in between play only their last frames) and skips to
    // its frame. Call after startSequence().
    void seek(long long albumFrame);
    // Album frames of the templates and the closing template.
    long long albumFrames() const;

    // Frames composed since begin(), or the frame seek() went to less one.
    long long albumFrame() const { return m_albumFrame; }
    bool foreign() const;
    // Movies composed so far, in order (the played instances and the closing movie).
    QStringList playedMovies() const;
    // Waits for the frames rendering ahead.
    void settle();
    // The overlays name their problems and forget the album; the players go.
    void finish();

private:
    void advanceOverlays();
    void restartOverlays();
    void keepHandOver(int nextTemplate);
    void restoreHandOver(int nextTemplate);

    Project &m_project;
    const ProductionFiles &m_files;
    QSize m_frameSize;
    QSize m_composeSize;
    Callbacks m_callbacks;
    int m_pictureWaitMs = 5000;
    bool m_previewing = false;
    bool m_seeking = false;  // the overlays are left alone while a seek loads templates
    FrameComposer m_composer;  // holds the overlays
    OverlayClocks m_clocks;
    std::unique_ptr<TemplateSequence> m_sequence;
    long long m_albumFrame = 0;
    // Where each play-list row's frames end, counted in album frames.
    std::vector<long long> m_templateEnds;
    // The hand-over pictures written so far, as the files the movies read,
    // by the template that takes them over (0: the black opening picture).
    QHash<int, QByteArray> m_handOvers;
};

}  // namespace album
