// The album preview's engine: its pictures are production's pictures, a
// seek lands on the template playing at that time, pictures the clock has
// passed are left out, and closing lets everything go.

#include "../driver/ProductionAlbum.h"

#include "TestSupport.h"
#include "TestVideos.h"

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionLabel.h"
#include "core/effects/MotionPaths.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/production/AlbumOutput.h"
#include "core/production/AlbumProduction.h"
#include "core/production/ProductionFiles.h"
#include "core/production/preview/AlbumPreviewEngine.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace album {
namespace {

// Checks the preview engine against the real production by making one album twice, once as BMP
// files through AlbumProduction and once picture by picture through AlbumPreviewEngine, and
// comparing colours. The album fixture supplies the project, the folder and the notifier, while
// the helpers produce the sequence, load one of its pictures and fetch one preview picture.
// Production finishes before the engine opens, and the engine gets a copy of the project taken
// earlier, because producing changes the settings. The later tests need no sequence: they look at
// slot colours, drop counts, the hand-over file and the error text.
const QSize kPreviewFrame(960, 540);

// The largest difference of any colour value of two opaque pictures; 256
// when their sizes differ.
int largestColourDifference(const QImage &a, const QImage &b)
{
    // 256 is one more than two 8-bit values can differ, so a wrong size fails whatever limit the
    // caller sets.
    if (a.size() != b.size())
        return 256;
    // Both become 32 bits a pixel, so their scan lines can be read as QRgb whatever format each
    // came in. Alpha is lost here and has to be checked separately.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return largest;
}

// Three one-photo templates with the sample song, its LRC lyrics, its
// karaoke script and a caption gliding along the bottom from 00:03.
class PreviewAlbum : public test::ProductionAlbum {
public:
    // Nothing is asserted here: the imports report to the notifier, so a test that depends on them
    // has to look at notifier.messages itself.
    PreviewAlbum()
    {
        addInstances(3);
        const QString samples = test::builtProgramFolder() + QStringLiteral("yinyuegeci/");
        MusicImportJob music(project, notifier);
        music.run({samples + QStringLiteral("甜蜜蜜.mp3")});
        LyricsImportJob lyrics(project, notifier);
        lyrics.run({samples + QStringLiteral("甜蜜蜜.lrc")});
        ImportKaraokeScripts(project, {samples + QStringLiteral("甜蜜蜜.ksc")}, notifier);
        CaptionInput caption;
        caption.text = QStringLiteral("生日快乐");
        caption.secondEntry = QStringLiteral("03  秒");
        caption.motionEntry = 2;
        caption.size = QStringLiteral("14");
        // The motion paths are laid out for the caption preview's size, not for kPreviewFrame.
        AddCaption(project.CaptionTable, MotionPathTable(QSize(kCaptionPreviewWidth, kCaptionPreviewHeight)),
                   caption, notifier);
    }
};

// The album made as a BMP picture sequence at the preview's size.
QString produceSequence(test::ProductionAlbum &album)
{
    // The setting stays changed in the album's project after the return, so a caller that wants
    // the project as it was copies it first.
    album.project.settings.Edit_VCDSVCDDVD_leixing = QStringLiteral("XLTP");
    AlbumOutput output;
    const QString folder = album.out(QStringLiteral("sequence"));
    // An empty folder name stands for failure here and below; the reasons are left in the notifier
    // for the caller to print.
    if (!PreparePictureSequenceOutput(folder, QStringLiteral("BMP"), album.notifier, &output))
        return {};
    // Made at kPreviewFrame because pictures of unequal size count as wholly different.
    AlbumProduction production(album.project, album.notifier, kPreviewFrame, output, album.dir.path());
    if (production.job().run() != ProductionOutcome::Finished)
        return {};
    return folder;
}

// Album picture `frame` of the sequence (its files count from 01).
QImage sequencePicture(const QString &folder, long long frame)
{
    // Two digits are the least, not the most: frame 0 is 01.BMP, frame 40 is 41.BMP and frame 99
    // is 100.BMP.
    return QImage(QDir(folder).filePath(QStringLiteral("%1.BMP").arg(frame + 1, 2, 10, QLatin1Char('0'))));
}

// Seeks, waits up to 60 seconds and takes the picture. A timeout gives a default PreviewPicture,
// so callers check its frame before they look at the image.
PreviewPicture pictureAfterSeek(AlbumPreviewEngine &engine, long long frame)
{
    engine.seek(frame);
    if (!engine.waitFor(frame, 60000))
        return {};
    return engine.take(frame);
}

TEST(AlbumPreviewEngineTest, PicturesEqualThePictureSequenceAtTheSameTimesInAnyOrder)
{
    PreviewAlbum album;
    ASSERT_TRUE(album.notifier.messages.isEmpty()) << album.notifier.messages.join('\n').toStdString();
    ASSERT_FALSE(album.project.CaptionTable.isEmpty());
    // Copied before produceSequence writes its output setting into the album's project.
    const Project previewed = album.project;
    const QString sequence = produceSequence(album);
    ASSERT_FALSE(sequence.isEmpty()) << album.notifier.messages.join('\n').toStdString();

    AlbumPreviewEngine engine(previewed, album.dir.path());
    // open() returns its error as text; an empty string means it worked.
    ASSERT_EQ(engine.open(), QString());
    const PreviewTimeline &timeline = engine.timeline();
    ASSERT_EQ(timeline.totalFrames(), album.albumFrames());
    ASSERT_EQ(timeline.spans().size(), 4);
    // A template's own pictures begin one after its span's firstFrame, as the table below shows:
    // picture 0 is the start and 1 the first template's first frame, so picture third still
    // belongs to the second template and third + 1 opens the next.
    const long long second = timeline.spans()[1].firstFrame;
    const long long third = timeline.spans()[2].firstFrame;
    const long long closing = timeline.spans()[3].firstFrame;

    const struct {
        const char *what;
        long long frame;
    } times[] = {
        {"during the caption and a lyric line, inside the second template", second + 40},
        {"the start", 0},
        {"the first template's first frame", 1},
        {"inside the first template, a karaoke row shown", 30},
        {"the third template's first frame, after the boundary", third + 1},
        {"right after the second boundary", third + 2},
        {"back: the second template's first frame", second + 1},
        {"the last frame of the second template", third},
        {"the closing template", closing + 50},
        {"the last picture", album.albumFrames() - 1},
    };
    for (const auto &time : times) {
        SCOPED_TRACE(time.what);
        const PreviewPicture picture = pictureAfterSeek(engine, time.frame);
        ASSERT_EQ(picture.frame, time.frame);
        const QImage produced = sequencePicture(sequence, time.frame);
        // Two null images have the same size and no rows, so they would compare as 0; the file
        // must be known to have loaded.
        ASSERT_FALSE(produced.isNull());
        EXPECT_LE(largestColourDifference(picture.image, produced), 2);
        // The comparison ignores alpha, so a see-through picture would pass it unnoticed.
        EXPECT_FALSE(picture.image.hasAlphaChannel());
    }

    // Played on from a seek, picture after picture, as the clock moves.
    engine.seek(second - 3);
    // Seven pictures, three before the second span's start and four from it on. The clock moves
    // only one picture at a time, so none is passed over and dropped stays 0.
    for (long long frame = second - 3; frame < second + 4; ++frame) {
        SCOPED_TRACE(frame);
        engine.setClock(frame);
        ASSERT_TRUE(engine.waitFor(frame, 60000));
        const PreviewPicture picture = engine.take(frame);
        ASSERT_EQ(picture.frame, frame);
        EXPECT_LE(largestColourDifference(picture.image, sequencePicture(sequence, frame)), 2);
    }
    EXPECT_EQ(engine.counts().dropped, 0);
    EXPECT_TRUE(engine.problems().isEmpty()) << engine.problems().join('\n').toStdString();
}

// The opening video's pictures, then the black picture, then the templates,
// in the same places as in the album.
TEST(AlbumPreviewEngineTest, OpeningVideoPicturesComeFirstAsInTheAlbum)
{
    test::ProductionAlbum album;
    album.addInstances(1);
    const QString video = album.out(QStringLiteral("opening.mp4"));
    test::TestVideo opening;
    opening.seconds = 2;
    QString log;
    ASSERT_TRUE(test::writeTestVideo(video, opening, &log)) << log.toStdString();
    album.project.settings.OpeningVideoPath = video;
    // Taken after the opening video is set, so both sides have it, and before producing changes
    // the settings.
    const Project previewed = album.project;
    const QString sequence = produceSequence(album);
    ASSERT_FALSE(sequence.isEmpty()) << album.notifier.messages.join('\n').toStdString();

    AlbumPreviewEngine engine(previewed, album.dir.path());
    ASSERT_EQ(engine.open(), QString());
    ASSERT_EQ(engine.timeline().spans().first().kind, PreviewSpan::Kind::OpeningVideo);
    const long long openingFrames = engine.timeline().spans().first().frames;
    // Two seconds at 25 pictures a second.
    ASSERT_EQ(openingFrames, 50);
    // 0 to 49 are the video, 50 is the black picture and 51 the template's first; the order jumps
    // back into the video both from within it and from the template.
    for (const long long frame : {30LL, 0LL, 49LL, 50LL, 90LL, 51LL, 10LL}) {
        SCOPED_TRACE(frame);
        const PreviewPicture picture = pictureAfterSeek(engine, frame);
        ASSERT_EQ(picture.frame, frame);
        EXPECT_LE(largestColourDifference(picture.image, sequencePicture(sequence, frame)), 2);
        EXPECT_FALSE(picture.image.hasAlphaChannel());
    }
}

TEST(AlbumPreviewEngineTest, SeekLandsOnTheTemplateOfThatTimeAndPassedPicturesAreLeftOut)
{
    PreviewAlbum album;
    AlbumPreviewEngine engine(album.project, album.dir.path());
    ASSERT_EQ(engine.open(), QString());
    const PreviewTimeline &timeline = engine.timeline();
    // Each template's photo has its own colour: the middle of a template's
    // frame shows the colour of its slot picture somewhere.
    for (int span = 0; span < 3; ++span) {
        SCOPED_TRACE(span);
        const long long frame = timeline.spans()[span].firstFrame + timeline.spans()[span].frames / 2;
        EXPECT_EQ(timeline.spanAt(frame), span);
        const PreviewPicture picture = pictureAfterSeek(engine, frame);
        ASSERT_EQ(picture.frame, frame);
        // Hues 67, 134 and 201 for the three spans; they must agree with the colours the fixture
        // gives its photos.
        const QColor slot = QColor::fromHsv(((span + 1) * 67) % 360, 200, 230);
        const QImage image = picture.image.convertToFormat(QImage::Format_RGB32);
        int matching = 0;
        // Every fourth pixel both ways gives 240 x 135 = 32400 samples of a 960 x 540 picture, so
        // 500 matches are about 1.5 percent of it.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                const QColor c = image.pixelColor(x, y);
                matching += std::abs(c.red() - slot.red()) < 12 && std::abs(c.green() - slot.green()) < 12
                            && std::abs(c.blue() - slot.blue()) < 12;
            }
        }
        EXPECT_GT(matching, 500);
    }

    // The clock runs ahead of the worker: what it passed is never made.
    engine.seek(5);
    ASSERT_TRUE(engine.waitFor(5, 60000));
    const long long before = engine.counts().dropped;
    // Only the clock moves, without a seek, so pictures 6 to 199 become late and the worker has to
    // skip them.
    engine.setClock(200);
    ASSERT_TRUE(engine.waitFor(200, 60000));
    const PreviewPicture late = engine.take(200);
    // The picture handed out may trail the clock by up to five but must not be ahead of it.
    EXPECT_GE(late.frame, 195);
    EXPECT_LE(late.frame, 200);
    // Of the 194 pictures passed, more than 150 must be dropped; the rest leaves room for those
    // the worker had already made.
    EXPECT_GT(engine.counts().dropped - before, 150);
    // Composing each picture from 6 to 200 would take 195 and break this limit.
    EXPECT_LT(engine.counts().composed, 120);
}

TEST(AlbumPreviewEngineTest, ClosingStopsTheWorkerAndRemovesTheWorkingFiles)
{
    PreviewAlbum album;
    const ProductionFiles files(album.project);
    {
        AlbumPreviewEngine engine(album.project, album.dir.path());
        ASSERT_EQ(engine.open(), QString());
        ASSERT_TRUE(engine.isOpen());
        engine.seek(album.albumFrames() - 10);
        ASSERT_TRUE(engine.waitFor(album.albumFrames() - 10, 60000));
        // Without this the check after close() would prove nothing, as the file might never have
        // existed.
        EXPECT_TRUE(QFile::exists(files.handOverPicture));
        engine.close();
        EXPECT_FALSE(engine.isOpen());
        EXPECT_FALSE(QFile::exists(files.handOverPicture));
        EXPECT_TRUE(engine.take(album.albumFrames()).isNull());

        // Open again, then destroyed while it composes: nothing waits forever.
        ASSERT_EQ(engine.open(), QString());
        // No wait follows, so the scope ends while the worker may still be busy.
        engine.setClock(100);
    }
    // close() was not called this second time; the destructor has to stop the worker and remove
    // the file by itself.
    EXPECT_FALSE(QFile::exists(files.handOverPicture));
}

TEST(AlbumPreviewEngineTest, AnOpeningVideoThatCannotBeReadIsNamedAndNothingStarts)
{
    PreviewAlbum album;
    const QString video = album.out(QStringLiteral("opening.mp4"));
    // The file exists but holds plain text, so open() fails on reading it, not on finding it.
    test::writeFile(video, "not a video");
    album.project.settings.OpeningVideoPath = video;
    AlbumPreviewEngine engine(album.project, album.dir.path());
    const QString error = engine.open();
    EXPECT_TRUE(error.contains(QStringLiteral("opening.mp4"))) << error.toStdString();
    EXPECT_FALSE(engine.isOpen());
}

}  // namespace
}  // namespace album
