#pragma once

#include "core/platform/SerialWorker.h"
#include "core/render/player/DetailPictures.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace album {

class TemplatePlayer;

// The movies of an album in play order: the play list as plain data.
struct TemplateSequenceMovies {
    QStringList templates;  // the movie of every template instance
    QString closing;        // the closing movie, which ends every album
};

// Plays the template movies of an album one after the other, frame by frame:
// which template plays, the frame it shows, the hand-over from the last
// frame of one template to the next, and the frames ahead, which render on
// worker threads while the caller works on the current one.
//
// A template that cannot be played, or whose pictures are not reported within
// the picture wait, is named through `problem` and skipped; the closing movie
// is kept whatever happens to it. A movie without this program's marker ends
// the sequence: `foreign` names it and nothing more is loaded.
class TemplateSequence {
public:
    struct Callbacks {
        std::function<void(const QString &line)> loadLog;  // the player's load steps
        std::function<void(const QString &line)> problem;  // what could not be played
        std::function<void(const QString &movie)> foreign;
        // The overlays are hidden while a template changes.
        std::function<void(bool visible)> overlaysVisible;
        // The last movie frame of a template: the caller writes it as the
        // picture the next movie takes over ("../../pic/picture_0.rar").
        // `nextTemplate` is the template it is for (the number of templates
        // for the closing movie).
        std::function<void(const QImage &lastFrame, int nextTemplate)> handOver;
        // Keeps a window alive while the sequence waits for pictures.
        std::function<void()> pump;
        // Waits end early once this says so.
        std::function<bool()> stopRequested;
    };

    // Frames are rendered at `frameSize`, the movies laid out in a frame of
    // `layoutFrame` (see TemplatePlayer::setLayoutFrame).
    TemplateSequence(QSize frameSize, QSize layoutFrame, TemplateSequenceMovies movies);
    ~TemplateSequence();
    TemplateSequence(const TemplateSequence &) = delete;
    TemplateSequence &operator=(const TemplateSequence &) = delete;

    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    // Longest wait for a movie's "picture_0" report (default 5 s).
    void setPictureWaitMs(int ms) { m_pictureWaitMs = ms; }
    // Whether the next template is loaded while one plays (a preview's, so
    // that a template change does not hold the pictures up): once a template
    // has shown its first frame, its last frame is handed over and the next
    // movie loads on a worker thread. Production loads each template when it
    // comes.
    void setLoadAhead(bool on) { m_loadAhead = on; }
    // Whether a second player of each movie renders every other frame beside
    // the first (on by default): twice the pictures per second for twice the
    // memory. A preview, which needs no more than real time, does without.
    void setSecondPlayer(bool on) { m_secondPlayer = on; }
    // Larger versions of the slot pictures, for frames larger than the
    // templates (see TemplatePlayer::setDetailPictures). Set before start().
    void setDetailPictures(DetailPictures detail) { m_detail = std::move(detail); }

    // Starts with template `first` (0: the first template; past the last
    // template: the closing movie). The templates before it are played only
    // as far as their hand-overs, so template `first` starts from the very
    // picture it starts from in the whole sequence.
    //
    // With `from` above 0 the caller has already written the picture template
    // `from` takes over, and the sequence begins there instead of at the
    // first template (a preview seeking with the hand-over pictures it kept).
    void start(int first = 0, int from = 0);
    // The next nextFrame() shows frame `movieFrame` of the movie loaded now
    // (at most its last frame): a preview skipping frames it has no time
    // for. A movie frame depends on its number alone.
    void skipTo(int movieFrame);
    // The next movie frame (premultiplied, transparent where the movie draws
    // nothing).
    QImage nextFrame();
    // After the caller used the frame from nextFrame(): at the last frame of
    // a template, the hand-over and the next template; then the frames ahead
    // start rendering.
    void frameDone();
    // Waits for the frames rendering ahead.
    void settle();
    // Settles and lets the players go; the sequence plays no more.
    void close();

    // Album frames before the template start() started with.
    long long startFrame() const { return m_startFrame; }
    // Edit_moban_zhizuo_num: the template playing (index into the
    // templates); -1 before the first load and once the closing movie is
    // loaded.
    int templateIndex() const { return m_templateIndex; }
    // Edit_zuihoumoban_kaiguan: whether the closing movie has been loaded.
    bool closingLoaded() const { return m_closingLoaded; }
    // Edit_leijiazhen_num: frame shown in the current movie; -1 after a load.
    int movieFrame() const { return m_movieFrame; }
    // Frames of the movie loaded now; 0 when none is.
    int movieFrames() const;
    // Whether a movie without the marker ended the sequence.
    bool foreign() const { return m_foreign; }
    // Movies played so far, in order (the templates and the closing movie).
    const QStringList &played() const { return m_played; }

private:
    void loadNext();
    void createPlayer();
    bool loadMovie(const QString &path);
    bool waitForPictures();
    bool stopRequested() const;
    void probePlayer(const char *prefix);
    void handOver(int nextTemplate);
    void handOverToNext();
    QImage renderFrame(int frame);
    void prefetch(int frame);
    void adoptHelper(std::unique_ptr<TemplatePlayer> helper);
    void watchPictures(TemplatePlayer &player);
    void loadAhead();
    bool takeLoadedAhead(int index);
    void dropLoadAhead();

    QSize m_frameSize;
    QSize m_layoutFrame;
    TemplateSequenceMovies m_movies;
    Callbacks m_callbacks;
    int m_pictureWaitMs = 5000;
    DetailPictures m_detail;

    std::unique_ptr<TemplatePlayer> m_player;
    int m_templateIndex = -1;
    bool m_closingLoaded = false;
    int m_movieFrame = -1;
    // Edit_wancheng: the movie reported its pictures ("picture_0_wancheng").
    bool m_picturesReported = false;
    // Edit_Falsh_wuxiao_jiance02: last player probe, "1- " or "2- " + frame count.
    QString m_playerProbe;
    bool m_foreign = false;
    long long m_startFrame = 0;
    QStringList m_played;
    QImage m_lastFrame;  // Image_load: the movie frame rendered last

    // The next two movie frames are rendered on worker threads: even frames
    // by the player, odd frames by a second player of the same movie. Each
    // player is touched by one thread at a time: every other use of it waits
    // for its render first.
    struct PendingRender {
        std::future<QImage> picture;
        int frame = -1;
    };
    std::unique_ptr<TemplatePlayer> m_helper;
    PendingRender m_pending[2];
    SerialWorker m_renderers[2];  // the threads the two renders ahead run on

    // The next movie, loaded while the one before it plays: a player and a
    // helper ready to play (no player when the load failed).
    struct LoadedAhead {
        std::unique_ptr<TemplatePlayer> player;
        std::unique_ptr<TemplatePlayer> helper;
    };
    bool m_loadAhead = false;
    bool m_loadAheadDue = false;  // the template loaded last has not started the next one's load
    bool m_secondPlayer = true;
    int m_aheadIndex = -1;  // the template it is for (the number of templates: the closing movie)
    std::future<LoadedAhead> m_ahead;
    std::shared_ptr<std::atomic<bool>> m_aheadCancel;  // turned on when the load is given up
    // Loads given up by a seek; they end on their own and are waited for last.
    std::vector<std::future<LoadedAhead>> m_abandoned;
};

}  // namespace album
