#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace album {

class Project;

// One stretch of the album as it plays: the opening video, a template
// instance with its photos, or the closing template.
struct PreviewSpan {
    enum class Kind { OpeningVideo, Template, Closing };
    Kind kind = Kind::Template;
    long long firstFrame = 0;  // the album picture it starts at, from 0
    long long frames = 0;
    int templateNumber = 0;    // as the template list shows it, from 1 (templates only)
    QString templateType;      // the template's type ("模板类型"), templates only
    QStringList photos;        // the photos' file names, in slot order
};

// The album's pictures in play order, as the production lists them for the
// encoder: the opening video's pictures, then every template instance of the
// play list with its frames, then the closing template. What the preview's
// seek bar marks, and where a seek lands.
class PreviewTimeline {
public:
    PreviewTimeline() = default;
    // From the play list of `project` (built by BuildTemplatePlayList) and
    // an opening video of `openingFrames` pictures.
    PreviewTimeline(const Project &project, long long openingFrames);

    const QVector<PreviewSpan> &spans() const { return m_spans; }
    long long totalFrames() const { return m_total; }
    // The span that plays album picture `frame`; -1 outside the album.
    int spanAt(long long frame) const;
    // "模板 3 · 横照\n相片：a.jpg、b.jpg" for a template, "片头视频" and
    // "片尾" for the others: what hovering a span's mark shows.
    QString markText(int span) const;

private:
    QVector<PreviewSpan> m_spans;
    long long m_total = 0;
};

// "m:ss" of an album picture (25 a second), "h:mm:ss" from an hour on.
QString AlbumPreviewTimeText(long long frame);

// The picture `seconds` before or after `frame`, kept inside an album of
// `totalFrames` pictures.
long long SteppedFrame(long long frame, int seconds, long long totalFrames);

// The seek bar's scale: the album picture at `x` of a bar `width` pixels
// wide (x beyond the bar's ends gives its ends), and the x of a picture.
long long FrameAtBarX(int x, int width, long long totalFrames);
int BarXOfFrame(long long frame, int width, long long totalFrames);

}  // namespace album
