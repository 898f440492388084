// Plays every shipped template through the player with one solid colour per
// picture and checks what the frames show: the hand-over picture at the start,
// every slot photo in the middle and at the end.

#include "ShippedTemplates.h"

#include "FrameComparison.h"

#include "core/render/player/TemplatePlayer.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace album::test {
namespace {

// A quarter of 1920 x 1080 in each direction: the same shape, with a sixteenth of the pixels to
// draw and count.
const QSize kFrame(480, 270);
const QColor kHandOverColour(250, 0, 250);
// Picture k + 1 gets colour k. Any two of these colours, and the hand-over colour, differ by more
// than 90 in at least one channel, which is twice the tolerance of coverage(), so no pixel counts
// for two pictures. A new colour has to keep that distance.
const QColor kSlotColours[] = {QColor(230, 20, 20), QColor(20, 190, 40), QColor(20, 60, 230), QColor(230, 200, 20)};

// Share of the frame's pixels within a small distance of `colour`.
double coverage(const QImage &frame, const QColor &colour, int tolerance = 45)
{
    qint64 hits = 0;
    for (int y = 0; y < frame.height(); ++y) {
        // Reads four bytes per pixel, so the frame must be in a 32-bit format.
        const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            // Each channel is judged on its own: for a red of 230 and the default tolerance, 185
            // and above match. The slack takes up what JPEG and scaling change in a solid colour.
            hits += std::abs(qRed(line[x]) - colour.red()) <= tolerance && std::abs(qGreen(line[x]) - colour.green()) <= tolerance
                    && std::abs(qBlue(line[x]) - colour.blue()) <= tolerance;
        }
    }
    return double(hits) / (double(frame.width()) * frame.height());
}

void writePicture(const QString &path, QSize size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    writeFile(path, QByteArray());  // makes the folder
    // The format is named because Qt cannot tell it from the extension ".rar".
    ASSERT_TRUE(picture.save(path, "JPEG", 95)) << path.toStdString();
}

// A movie set up as production sets up one instance: the movie and its slot
// pictures in "tp_wjj/tp_wjj/tp_wjj_1/", the hand-over picture in "tp_wjj/pic/".
class InstanceTree {
public:
    // Writes all files before a player opens the movie. Slot k takes kSlotColours[k], so the
    // caller checks first that there are no more slots than colours. With an empty list only the
    // movie and the hand-over picture are written.
    InstanceTree(const QString &movieSource, const std::vector<Slot> &slotList)
    {
        const QString instance = m_folder.at(QStringLiteral("tp_wjj/tp_wjj/tp_wjj_1/"));
        m_movie = instance + QStringLiteral("w_j_1.rar");
        writeFile(m_movie, readBytes(movieSource));
        writePicture(m_folder.at(QStringLiteral("tp_wjj/pic/picture_0.rar")), QSize(1920, 1080), kHandOverColour);
        for (size_t k = 0; k < slotList.size(); ++k) {
            const Slot &slot = slotList[k];
            // A free slot gets the photo at its own shape, fitted into 1920 x 1080.
            const QSize size = slot.width > 0 ? QSize(slot.width, slot.height)
                               : slot.orientation == QLatin1String("shu") ? QSize(720, 1080)
                                                                           : QSize(1620, 1080);
            writePicture(instance + QStringLiteral("picture_%1.rar").arg(k + 1), size, kSlotColours[k]);
        }
    }
    QString moviePath() const { return m_movie; }

private:
    ProgramFolderFixture m_folder;
    QString m_movie;
};

// Every template plays from its own InstanceTree, so no pictures carry over from one test to the
// next.
class ShippedTemplatePlayback : public ::testing::TestWithParam<ShippedTemplate> {};

TEST_P(ShippedTemplatePlayback, StartsFromTheHandOverPictureAndShowsEverySlotPhoto)
{
    const std::vector<Slot> slotList = slotsOf(readParameters(GetParam().parametersPath()));
    ASSERT_FALSE(slotList.empty());
    ASSERT_LE(slotList.size(), std::size(kSlotColours));
    InstanceTree tree(GetParam().moviePath(), slotList);

    TemplatePlayer player(kFrame);
    ASSERT_TRUE(player.Movie(tree.moviePath())) << player.errorString().toStdString();
    EXPECT_TRUE(player.poll()) << player.problems().join(QLatin1Char('\n')).toStdString();
    const int frames = player.TotalFrames();

    const QImage first = overBlack(player.FrameNum(0));
    EXPECT_GE(coverage(first, kHandOverColour), 0.98) << "frame 0 must be the hand-over picture, full frame";

    // Frames count from 0: a movie of 150 frames is looked at in frames 75 and 149.
    for (int frame : {frames / 2, frames - 1}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const QImage shown = overBlack(player.FrameNum(frame));
        // Of the 129600 pixels, fewer than 1296 may still show the hand-over colour, while each
        // slot needs at least 6480 of its own.
        EXPECT_LT(coverage(shown, kHandOverColour), 0.01) << "the hand-over picture must have moved away";
        for (size_t k = 0; k < slotList.size(); ++k)
            EXPECT_GE(coverage(shown, kSlotColours[k]), 0.05) << "slot " << k + 1 << " is hardly visible";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTemplatePlayback, ::testing::ValuesIn(shippedTemplates()),
                         [](const auto &info) { return shippedTemplateTestName(info.param); });

TEST(ShippedClosingTemplate, FadesTheHandOverPictureToBlack)
{
    InstanceTree tree(shippedTemplateFolder() + closingMovieName() + QStringLiteral(".json"), {});
    TemplatePlayer player(kFrame);
    ASSERT_TRUE(player.Movie(tree.moviePath())) << player.errorString().toStdString();
    EXPECT_TRUE(player.poll());
    const int frames = player.TotalFrames();

    EXPECT_GE(coverage(overBlack(player.FrameNum(0)), kHandOverColour), 0.98);
    const QImage halfway = overBlack(player.FrameNum(frames / 2));
    // The two limits together pin the fade between its ends. On a plain blend to black, a pixel
    // counts as hand-over colour down to 205 of 250, about 82 percent, and as black from 12 of
    // 250, about 5 percent; most of the middle frame must be neither.
    EXPECT_LT(coverage(halfway, kHandOverColour), 0.5) << "the fade has begun by the middle";
    EXPECT_LT(coverage(halfway, QColor(0, 0, 0), 12), 0.5) << "the fade is not over by the middle";
    EXPECT_GE(coverage(overBlack(player.FrameNum(frames - 1)), QColor(0, 0, 0), 12), 0.98);
}

}  // namespace
}  // namespace album::test
