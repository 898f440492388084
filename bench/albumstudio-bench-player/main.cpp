// Measures the template player: loading a 1920 x 1080 movie with its slot
// pictures and the hand-over picture, and rendering frames at the output
// sizes production uses. Prints figures; run it from the program folder.
#include "core/render/player/TemplatePlayer.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Six seconds at the movie's 25 frames per second. Layer ends, the last keyframe and the render
// loops all use this number, so the glide and the measured frames cover the same range.
constexpr int kFrames = 150;

// Wraps a value as a Lottie property that is not animated: "a" is 0 and "k" holds the value itself
// instead of a list of keyframes.
QJsonObject still(const QJsonValue &value)
{
    return QJsonObject{{"a", 0}, {"k", value}};
}

// A photo-like picture: gradients and noise, so JPEG has work to do.
QByteArray photoBytes(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    // The modulo keeps the hue inside the 0-359 that fromHsv accepts: seed 7 gives 490 % 360 = 130
    // here and 610 % 360 = 250 for the other corner.
    gradient.setColorAt(0, QColor::fromHsv((seed * 70) % 360, 180, 220));
    gradient.setColorAt(1, QColor::fromHsv((seed * 70 + 120) % 360, 200, 90));
    painter.fillRect(picture.rect(), gradient);
    // Seeded from the argument, so repeated runs of one build encode the same pictures and their
    // load times can be compared.
    QRandomGenerator random(seed);
    for (int i = 0; i < 400; ++i) {
        painter.fillRect(QRect(random.bounded(size.width()), random.bounded(size.height()), 40, 40),
                         QColor::fromRgb(random.generate()));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    return bytes;
}

// Builds a Lottie image layer (type 2) that is visible for the whole movie. The refId must equal
// the id of an entry in the assets. Position and scale arrive as finished properties, from still()
// or moving(). The anchor is the picture's top left corner, so the position places that corner.
QJsonObject imageLayer(int index, const QString &refId, QJsonValue position, QJsonValue scale)
{
    return QJsonObject{{"ty", 2},
                       {"ind", index},
                       {"refId", refId},
                       {"ks", QJsonObject{{"o", still(100)},
                                          {"r", still(0)},
                                          {"p", position},
                                          {"a", still(QJsonArray{0, 0, 0})},
                                          {"s", scale}}},
                       {"ip", 0},
                       {"op", kFrames},
                       {"st", 0}};
}

// Animates a position from the first frame to the last one rendered. Both ease handles sit at
// (0.5, 0.5), on the diagonal, so the speed is constant. Slot picture 1 goes from x = -500 to x =
// 1000 over 149 steps, about 10 pixels per frame. The second keyframe needs no handles, as no
// segment follows it.
QJsonValue moving(QPointF from, QPointF to)
{
    const QJsonObject ease{{"x", QJsonArray{0.5}}, {"y", QJsonArray{0.5}}};
    return QJsonObject{{"a", 1},
                       {"k", QJsonArray{QJsonObject{{"t", 0}, {"s", QJsonArray{from.x(), from.y(), 0}}, {"i", ease}, {"o", ease}},
                                        QJsonObject{{"t", kFrames - 1}, {"s", QJsonArray{to.x(), to.y(), 0}}}}}};
}

// The result of mkpath is not looked at, because a folder that could not be made shows up as a
// failed open. A short write counts as failure too.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The hand-over picture full frame, three slot pictures gliding over it.
bool writeBenchMovie(const QString &instance, const QString &pic)
{
    // The path leads from the instance folder two levels up and into pic, which is where main()
    // puts that folder. The slot pictures have an empty "u" because they lie beside the movie.
    QJsonArray assets{QJsonObject{{"id", "image_0"}, {"w", 1920}, {"h", 1080}, {"u", "../../pic/"}, {"p", "picture_0.rar"}, {"e", 0}}};
    QJsonArray layers;
    for (int i = 1; i <= 3; ++i) {
        const QString id = QStringLiteral("image_%1").arg(i);
        assets.append(QJsonObject{{"id", id}, {"w", 800}, {"h", 600}, {"u", ""}, {"p", QStringLiteral("picture_%1.rar").arg(i)}, {"e", 0}});
        // Pictures of another shape than their box: fitted at load.
        if (!writeFile(instance + QStringLiteral("picture_%1.rar").arg(i), photoBytes(i == 2 ? QSize(1080, 1080) : QSize(1920, 1080), i)))
            return false;
        // At 90 % the 800 x 600 box covers 720 x 540, so the three pictures overlap without hiding
        // the whole background.
        layers.append(imageLayer(i, id, moving(QPointF(-800 + i * 300, 100 * i), QPointF(1200 - i * 200, 80 * i)),
                                 still(QJsonArray{90, 90, 100})));
    }
    // Lottie draws earlier layers on top of later ones, so the full-frame picture has to be
    // appended last. Placed first, it would cover the slot pictures.
    layers.append(imageLayer(10, "image_0", still(QJsonArray{0, 0, 0}), still(QJsonArray{100, 100, 100})));
    if (!writeFile(pic + "picture_0.rar", photoBytes(QSize(1920, 1080), 7)))
        return false;
    const QJsonObject movie{{"v", "5.7.4"}, {"fr", 25}, {"ip", 0}, {"op", kFrames}, {"w", 1920}, {"h", 1080},
                            {"assets", assets}, {"layers", layers}, {"vars", QJsonObject{{"l_x_z_f_c", "bench"}}}};
    return writeFile(instance + "w_j_1.rar", QJsonDocument(movie).toJson(QJsonDocument::Compact));
}

}  // namespace

int main(int argc, char **argv)
{
    // Must be set before QGuiApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir root;
    // Both folders keep their trailing slash, because file names are appended to them directly.
    const QString instance = root.path() + "/tp_wjj/tp_wjj/tp_wjj_1/";
    const QString pic = root.path() + "/tp_wjj/pic/";
    if (!root.isValid() || !writeBenchMovie(instance, pic)) {
        std::fprintf(stderr, "cannot write the bench movie\n");
        return 1;
    }

    album::TemplatePlayer player;
    QElapsedTimer timer;
    constexpr int kLoads = 5;
    timer.start();
    // Movie() and poll() are both inside the measured time, and poll() is reached only after
    // Movie() succeeded. Writing the movie happened before the timer started.
    for (int i = 0; i < kLoads; ++i) {
        if (!player.Movie(instance + "w_j_1.rar") || !player.poll()) {
            std::fprintf(stderr, "%s\n", qPrintable(player.errorString()));
            return 1;
        }
    }
    std::printf("load (1 hand-over + 3 slot pictures, JPEG 1920x1080/1080x1080): %.1f ms per movie\n",
                timer.nsecsElapsed() / 1e6 / kLoads);

    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(720, 576)}) {
        player.setFrameSize(size);
        // Rendered ahead of the restart, so that work done once for a new frame size stays out of
        // the per-frame figure.
        player.FrameNum(0);
        timer.restart();
        // Adds up the blue byte of each centre pixel, so every rendered frame is really read. The
        // printed sum also shows whether two runs drew the same centre pixels.
        qint64 sum = 0;
        for (int frame = 0; frame < kFrames; ++frame)
            sum += player.FrameNum(frame).pixel(size.width() / 2, size.height() / 2) & 0xff;
        const double ms = timer.nsecsElapsed() / 1e6 / kFrames;
        std::printf("render %dx%d: %.2f ms per frame, %.1f frames per second (checksum %lld)\n", size.width(),
                    size.height(), ms, 1000.0 / ms, static_cast<long long>(sum));

        // Production holds each frame while composing it, so the buffer is
        // copied once per frame: measure that path too.
        timer.restart();
        // Lives outside the loop, so the previous frame is still referenced while the next one is
        // being rendered.
        QImage held;
        for (int frame = 0; frame < kFrames; ++frame)
            held = player.FrameNum(frame);
        const double heldMs = timer.nsecsElapsed() / 1e6 / kFrames;
        std::printf("render %dx%d, frames held by the caller: %.2f ms per frame\n", size.width(), size.height(),
                    heldMs);
    }
    return 0;
}
