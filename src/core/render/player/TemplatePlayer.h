#pragma once

#include "core/render/player/DetailPictures.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace album {

class LoadedMovie;

// Plays one template movie at a time, frame by frame, for production and the
// template preview.
//
// A template movie is a Lottie (Bodymovin) JSON animation, whatever its file
// name ("w_j_3.rar", "cj.swf"). Templates are designed at 1920 x 1080 and are
// scaled to the frame size the caller chooses, keeping their shape. The movie
// text reaches the renderer as written, and the renderer reads keys in their
// written order: every shape item must begin with its "ty" key, as Bodymovin
// writes it (a writer that sorts keys produces shapes that draw nothing).
//
// Pictures. Every image asset of the movie is a picture file: slot pictures
// ("picture_1.rar", ...) in the movie's own folder, and the hand-over picture
// "../../pic/picture_0.rar", which reaches the "pic" folder two levels up.
// Picture files are decoded by their content (JPEG, PNG or BMP), never by their
// extension. An asset path that leaves the movie's folder and that "pic"
// folder (parent steps beyond it, absolute paths, symbolic links pointing
// elsewhere) is refused: it counts as missing and is named in problems().
// A picture of exactly the asset's "w" x "h" is used as it is. A picture of
// another size is fitted by the asset's own key "fit" (the renderer does not
// read it):
//  - none or "contain": scaled to fit inside the box keeping its shape,
//    centred, with transparency around it;
//  - "cover": scaled to cover the whole box keeping its shape, centred, what
//    overflows cut off (for photos behind masks and full-frame photos);
//  - "frame": the box takes the picture's shape, as large as fits inside the
//    written box, and what belongs to the slot follows it: the image layers
//    showing the asset keep an anchor in the middle of the box in the middle,
//    and the layers that name the asset in their own key "slot" (the frame
//    around the photo, drawn about the box's centre) change their rectangles
//    and ellipses by the change of the box (see adaptSlotBoxes). So a framed
//    photo never shows empty bands, whatever shape the import gave it.
// Missing pictures draw nothing.
//
// The command "picture_0". Once every picture of the loaded movie exists and
// has decoded, the player raises the command "picture_0" (arguments "") through
// the command handler, exactly once per load. It is never raised inside
// Movie(): the caller loads the movie, sets its variables and then calls
// poll() while it waits (with its own time limit). poll() re-reads pictures
// that were missing, so a movie whose pictures appear later raises the
// command on the first poll() after they are all readable.
//
// Variables. The movie's top-level "vars" object holds its variables (for
// example "l_x_z_f_c", the marker). SetVariable stores a value ("xc_alpha" and
// any other name); GetVariable returns a stored value, else the movie's own,
// else "". Loading a movie forgets the values stored for the previous one.
//
// Frames. FrameNum(n) renders frame n into a frame-size picture; frames past
// the end show the last frame, negative frames show frame 0. Where the movie
// draws nothing the picture is transparent.
class TemplatePlayer {
public:
    using CommandHandler = std::function<void(const QString &command, const QString &args)>;

    explicit TemplatePlayer(QSize frameSize = QSize(1920, 1080));
    ~TemplatePlayer();
    TemplatePlayer(const TemplatePlayer &) = delete;
    TemplatePlayer &operator=(const TemplatePlayer &) = delete;

    // Receives the movie's commands ("picture_0").
    void setCommandHandler(CommandHandler handler);

    // Largest frame width and height the player renders.
    static constexpr int kMaxFrameSide = 8192;

    // Size of the rendered frames; the default is 1920 x 1080.
    void setFrameSize(QSize size);
    QSize frameSize() const;
    // The frame the movie is laid out in, when frames are rendered at another
    // size: the movie keeps the place it has in a frame of `layout`, and that
    // frame is stretched to the frame size (a disc's frame with its own pixel
    // shape). Empty (the default): the movie is laid out in the frame itself.
    void setLayoutFrame(QSize layout);
    // Larger versions of pictures for frames larger than the movie; the
    // movies loaded from now on read them (see DetailPictures).
    void setDetailPictures(DetailPictures detail) { m_detail = std::move(detail); }
    // Loads from now on stop early, failing, once `cancel` turns true (a
    // movie loaded ahead that nobody will play any more).
    void setLoadCancel(std::shared_ptr<const std::atomic<bool>> cancel) { m_loadCancel = std::move(cancel); }

    // Loads the movie at `path`, replacing the one loaded before. On failure
    // (missing file, not a Lottie movie) nothing stays loaded, the result is
    // false and errorString() names the file and the cause.
    bool Movie(const QString &path);
    bool isLoaded() const;
    QString moviePath() const;
    QString errorString() const;

    // The player never plays by itself; Stop() only resets the shown frame to 0.
    void Stop();

    // Number of frames of the loaded movie; 0 when none is loaded.
    int TotalFrames() const;
    double frameRate() const;

    // Renders frame `frame` (clamped to 0 .. TotalFrames() - 1) into a picture
    // of frameSize(), format ARGB32_Premultiplied. A null picture when no movie
    // is loaded or the frame size is empty or above kMaxFrameSide. The picture
    // is not changed by later frames (the player's buffer is reused and copied
    // only while a picture handed out earlier is still held).
    QImage FrameNum(int frame);
    // The frame last asked for with FrameNum (after clamping).
    int currentFrame() const;

    void SetVariable(const QString &name, const QString &value);
    QString GetVariable(const QString &name) const;

    // Re-checks missing pictures and raises "picture_0" once they are all in
    // place. Returns true when the command was raised by this call.
    bool poll();
    // Whether every picture of the loaded movie is in place.
    bool picturesReady() const;
    // Pictures refused or missing, one line each naming the file and the cause.
    QStringList problems() const;

private:
    void clearMovie();

    QSize m_frameSize;
    QSize m_layoutFrame;
    DetailPictures m_detail;
    std::shared_ptr<const std::atomic<bool>> m_loadCancel;
    CommandHandler m_handler;
    std::unique_ptr<LoadedMovie> m_movie;
    QHash<QString, QString> m_variables;
    QString m_error;
    int m_currentFrame = 0;
    bool m_commandRaised = false;
};

// Where a movie of `movie` size shows in a frame of `frame` size that stands
// for a frame of `layout` size: fitted into the layout keeping its shape and
// centred, then stretched with the layout to the frame.
QRect movieContentRect(QSize movie, QSize layout, QSize frame);

}  // namespace album
