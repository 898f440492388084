/*
 * Plays whole template sequences and compares their frames, whatever template they start from.
 * Each movie draws its own colour band over a hand-over picture on disk, which the sequence's
 * callback rewrites with a template's last frame, so every later frame depends on the templates
 * before it. A start in the middle therefore has to show exactly the frames that a full run shows
 * from that point. A movie without the marker has to end the sequence.
 */
#include "PlayerTestMovies.h"
#include "TestSupport.h"

#include "core/render/MovieFrameOverBlack.h"
#include "core/render/TemplateMarker.h"
#include "core/render/TemplateSequence.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <vector>

namespace album {
namespace {

constexpr QSize kSequenceFrame(200, 100);

// What a sequence showed: every movie frame, the movies played and where the
// first template started.
struct Played {
    std::vector<QImage> frames;
    QStringList movies;
    QStringList problems;
    QStringList foreign;
    long long startFrame = -1;
};

// An album's movies laid out as the instance folders hold them: each movie
// shows the hand-over picture ("../../pic/picture_0.rar") with its own band
// of colour over it, so the last frame of a template carries the bands of
// every template before it.
class TemplateSequenceTest : public ::testing::Test {
protected:
    QString writeTemplate(int number, int frames, QColor from, QColor to, bool marked = true)
    {
        test::MovieSpec movie;
        movie.width = kSequenceFrame.width();
        movie.height = kSequenceFrame.height();
        movie.frames = frames;
        if (marked)
            movie.vars = QJsonObject{{QLatin1String(kTemplateMarkerVariable), QLatin1String(kTemplateMarker)}};
        // The asset folder is relative to the movie's own: from tp_wjj/tp_wjj_1/ it leads to
        // pic/picture_0.rar under the root, the file handOverPicture() names.
        movie.assets = {test::imageAsset("image_0", "../../pic/", "picture_0.rar", kSequenceFrame.width(), kSequenceFrame.height())};
        // The number places the band: template 3 fills x 90 to 119. Bands of different templates
        // never overlap, so each can be recognised in a later frame.
        movie.layers = {test::rectangleLayer(1, QRect(30 * number, 10, 30, 80), from, to, frames),
                       test::imageLayer(2, "image_0", 0, 0, frames)};
        const QString path = m_root.at(QStringLiteral("tp_wjj/tp_wjj_%1/w_j_%1.rar").arg(number));
        QDir().mkpath(QFileInfo(path).path());
        test::writeMovie(path, movie);
        return path;
    }

    void writeHandOver(const QImage &picture)
    {
        QDir().mkpath(QFileInfo(handOverPicture()).path());
        // The file holds PNG data despite its ending. PNG is lossless, so handing pictures over
        // adds no differences to the exact frame comparisons.
        test::writeFile(handOverPicture(), test::pictureBytes(movieFrameOverBlack(picture, kSequenceFrame), "PNG"));
    }

    QString handOverPicture() const { return m_root.at("pic/picture_0.rar"); }

    // Plays the sequence from template `first` to the closing movie's last frame.
    Played play(const TemplateSequenceMovies &movies, int first)
    {
        QImage black(kSequenceFrame, QImage::Format_RGB32);
        black.fill(Qt::black);
        // Each run starts from black, so nothing handed over in an earlier run can leak into this
        // one.
        writeHandOver(black);

        Played played;
        TemplateSequence sequence(kSequenceFrame, kSequenceFrame, movies);
        sequence.setPictureWaitMs(2000);
        TemplateSequence::Callbacks callbacks;
        callbacks.handOver = [this](const QImage &last, int) { writeHandOver(last); };
        callbacks.problem = [&played](const QString &line) { played.problems << line; };
        callbacks.foreign = [&played](const QString &movie) { played.foreign << movie; };
        sequence.setCallbacks(callbacks);
        sequence.start(first);
        played.startFrame = sequence.startFrame();
        // The limit of 100 frames ends the loop if the closing movie is never reached.
        while (!sequence.foreign() && played.frames.size() < 100) {
            played.frames.push_back(sequence.nextFrame());
            // This is worked out before frameDone(), so that it describes the frame just fetched.
            const bool last = sequence.closingLoaded() && sequence.movieFrame() >= sequence.movieFrames() - 1;
            sequence.frameDone();
            if (last)
                break;
        }
        played.movies = sequence.played();
        sequence.close();
        return played;
    }

    test::ProgramFolderFixture m_root;
};

TEST_F(TemplateSequenceTest, StartingAtTemplateKShowsTheFramesOfTheWholeSequenceFromThere)
{
    TemplateSequenceMovies movies;
    movies.templates = {writeTemplate(1, 4, Qt::red, Qt::yellow),
                        m_root.at("tp_wjj/tp_wjj_2/w_j_2.rar"),  // never written: skipped
                        writeTemplate(3, 3, Qt::green, Qt::cyan), writeTemplate(4, 5, Qt::blue, Qt::magenta)};
    movies.closing = writeTemplate(5, 3, Qt::white, Qt::gray);

    const Played whole = play(movies, 0);
    ASSERT_EQ(whole.frames.size(), 4u + 3u + 5u + 3u);
    EXPECT_EQ(whole.startFrame, 0);
    EXPECT_EQ(whole.movies, (QStringList{movies.templates[0], movies.templates[2], movies.templates[3], movies.closing}));
    // The hand-overs carry every template's band into the closing movie.
    const QImage &end = whole.frames.back();
    // The point checked is the middle of the band, for template 3 at x = 105.
    for (int number : {1, 3, 4})
        EXPECT_NE(end.pixelColor(30 * number + 15, 50), QColor(Qt::black)) << number;

    // Where each start lands: the skipped template starts the sequence at the next one.
    const struct {
        int first;
        long long startFrame;
    } cases[] = {{1, 4}, {2, 4}, {3, 7}, {4, 12}, {9, 12}};
    // `first` is an index into the templates. Index 1 was never written and adds no frames, so 1
    // and 2 both start at frame 4; index 3 starts at 4 + 3 = 7. Index 4, and 9 beyond the end, go
    // straight to the closing movie at 4 + 3 + 5 = 12.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        const Played from = play(movies, c.first);
        ASSERT_TRUE(from.foreign.isEmpty());
        EXPECT_EQ(from.startFrame, c.startFrame);
        // Starting at index 3, for example, 8 frames remain, and 8 + 7 = 15 is the whole sequence.
        ASSERT_EQ(from.frames.size() + from.startFrame, whole.frames.size());
        // play() has reset the hand-over picture to black, so equal frames mean that the sequence
        // rebuilt the bands of the templates it started after.
        for (size_t f = 0; f < from.frames.size(); ++f)
            ASSERT_EQ(from.frames[f], whole.frames[f + c.startFrame]) << "frame " << f;
        EXPECT_EQ(from.movies.last(), movies.closing);
    }
}

TEST_F(TemplateSequenceTest, MovieWithoutTheMarkerEndsTheSequenceWhereverItStarts)
{
    TemplateSequenceMovies movies;
    movies.templates = {writeTemplate(1, 3, Qt::red, Qt::yellow), writeTemplate(2, 3, Qt::green, Qt::cyan, false),
                        writeTemplate(3, 3, Qt::blue, Qt::magenta)};
    movies.closing = writeTemplate(4, 3, Qt::white, Qt::gray);

    // Starting at 2 lies behind the unmarked movie at index 1, yet that movie is still reported
    // and the sequence still ends, because earlier templates matter to the picture handed over.
    for (int first : {0, 1, 2}) {
        SCOPED_TRACE(first);
        const Played played = play(movies, first);
        EXPECT_EQ(played.foreign, QStringList{movies.templates[1]});
        EXPECT_EQ(played.problems, QStringList{movies.templates[1] + " : 不是本程序的模板"});
        EXPECT_FALSE(played.movies.contains(movies.closing));
        EXPECT_FALSE(played.movies.contains(movies.templates[2]));
    }
}

}  // namespace
}  // namespace album
