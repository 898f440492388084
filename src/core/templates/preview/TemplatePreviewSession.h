#pragma once

#include "core/templates/preview/PreviewTree.h"

#include <QImage>
#include <QString>

#include <memory>

namespace album {

class Project;
class TemplatePlayer;

// Pause per frame while the preview steps a template: shorter for templates
// of one photo, longer for templates of several.
struct PreviewFrameWaits {
    int singlePhotoMs = 10;
    int severalPhotosMs = 30;
};
int PreviewFrameWait(int photoCount, PreviewFrameWaits waits);

// The state texts of the preview window.
struct PreviewState {
    QString Edit_xuangzhong;                                  // the photo's row (from 0)
    QString Edit_dangqian_zhengshuo_leijia = QStringLiteral("-1");  // frame number, -1 before the first
    QString Edit_Exit;                                        // "Play" while playing, "tuichuxunhuan" after stop
    QString Edit_wancheng;  // "picture_0_wancheng" once the closing movie's pictures are in place
};

// Previews one photo in its template instance: builds the preview tree,
// steps the instance movie one frame per tick into preview-size pictures,
// and at its last frame hands over to the closing movie, which then starts
// from that frame and is stepped to its own end. The movies never play by
// themselves; the caller drives the ticks at PreviewFrameWait() intervals.
//
// A movie that does not carry this program's marker, or that cannot be
// played, ends the preview (phase Failed) with a message naming the movie;
// the album being edited stays as it is.
class TemplatePreviewSession {
public:
    enum class Phase {
        Idle,               // prepared, not playing
        Template,           // stepping the instance movie
        WaitingForClosing,  // closing movie loaded, waiting for its pictures
        Closing,            // stepping the closing movie
        Ended,              // the closing movie's last frame shows
        Stopped,            // stopped by the user
        Failed,             // failure() tells why
    };

    TemplatePreviewSession(const Project &project, int row);
    ~TemplatePreviewSession();
    TemplatePreviewSession(const TemplatePreviewSession &) = delete;
    TemplatePreviewSession &operator=(const TemplatePreviewSession &) = delete;

    int row() const { return m_row; }
    int instance() const { return m_tree.instance; }
    // The number of photos the template takes.
    int photoCount() const { return m_photoCount; }
    const PreviewTree &tree() const { return m_tree; }

    // Builds the preview tree. False (phase Failed) when a movie or a slot
    // picture of the instance is missing or unreadable.
    bool prepare();
    // Starts from the black hand-over picture with the instance movie at
    // frame -1; restarts at any time. False (phase Failed) when a movie
    // cannot be used.
    bool play();
    // One stepping tick: the next frame as a preview-size picture (movie over
    // black), or a null picture when this tick shows nothing new (not
    // playing, or waiting for the closing movie's pictures).
    QImage tick();
    // Stops stepping; the last picture stays as it was.
    void stop();
    // Stops and removes the preview tree.
    void leave();

    Phase phase() const { return m_phase; }
    bool stepping() const;
    QString failure() const { return m_failure; }
    const PreviewState &state() const { return m_state; }
    // Whether the closing movie is the one loaded.
    bool closingLoaded() const { return m_closingLoaded; }
    // Frames of the instance movie and of the closing movie, once loaded.
    int templateFrames() const { return m_templateFrames; }
    int closingFrames() const { return m_closingFrames; }
    // The frame number: the frame last stepped to, -1 before the first, 0
    // once the closing movie is loaded.
    int frame() const { return m_frame; }
    // What the picture tick() returned last shows.
    struct Shown {
        bool closing = false;  // a frame of the closing movie (else of the instance movie)
        int frame = -1;
    };
    Shown lastShown() const { return m_shown; }
    const TemplatePlayer &player() const { return *m_player; }

private:
    bool load(const QString &copy, const QString &source);
    QImage show(int frame);
    void handOver(const QImage &lastFrame);
    void fail(const QString &message);

    const Project &m_project;
    int m_row;
    int m_photoCount;
    PreviewTree m_tree;
    std::unique_ptr<TemplatePlayer> m_player;
    PreviewState m_state;
    Phase m_phase = Phase::Idle;
    QString m_failure;
    bool m_closingLoaded = false;
    int m_frame = -1;
    Shown m_shown;
    int m_templateFrames = 0;
    int m_closingFrames = 0;
};

}  // namespace album
