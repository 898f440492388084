#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QTimer;

namespace album {

// The picture-effect editor's preview: the sample picture with one
// decoration laid over it, moved frame by frame by its motion word as an
// album would move it (placePicture), 25 frames to the album second.
class PictureEffectPreviewArea : public QWidget {
    Q_OBJECT
public:
    PictureEffectPreviewArea(QSize size, QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // Plays `decoration` (its picture as shipped; `fillsFrame` as the
    // decoration says) with `motion` from its first frame on.
    void play(const QImage &decoration, bool fillsFrame, const QString &motion);
    // Stops and shows the sample picture alone.
    void stop();
    void setFrameInterval(int ms);

    bool playing() const;
    long long frames() const { return m_frames; }  // since play()
    // Where the decoration stands now and whether it shows.
    QRect decorationRect() const;
    bool decorationShown() const { return m_shown; }
    QTimer *timer() const { return m_timer; }

Q_SIGNALS:
    void frameShown(long long frame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();
    void place();

    QImage m_picture;
    QImage m_decoration;  // scaled to its size in this area
    QString m_motion;
    long long m_frames = 0;
    QPoint m_position;
    bool m_shown = false;
    QTimer *m_timer;
};

}  // namespace album
