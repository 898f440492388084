// The dark outline around the album's words: white text on a white picture
// reads, the outline grows with the text, and the "其它设置" choice turns it off.

#include "core/effects/CaptionEditing.h"
#include "core/effects/overlay/CaptionOverlay.h"
#include "core/effects/MotionPaths.h"
#include "core/platform/Notifier.h"
#include "core/render/OutlinedText.h"
#include "core/project/OtherSettings.h"
#include "core/music_lyrics/overlay/KaraokeOverlay.h"
#include "core/music_lyrics/overlay/LyricsOverlay.h"

#include "OverlayProject.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace album {
namespace {

const QSize kOutlineFrame(1280, 720);

QImage filledFrame(QColor colour)
{
    QImage frame(kOutlineFrame, QImage::Format_RGB32);
    frame.fill(colour);
    return frame;
}

// What one overlay shows in grey on a white picture: the outline is black
// laid over the picture, so it leaves grey pixels; the sung karaoke colour
// (blue) is no grey and not counted.
struct Contrast {
    int darkPixels = 0;  // grey pixels clearly darker than the picture
    int darkest = 255;   // the darkest grey level among them
};

bool isGrey(QRgb p) { return std::abs(qRed(p) - qGreen(p)) < 8 && std::abs(qGreen(p) - qBlue(p)) < 8; }

Contrast contrastOnWhite(const FrameOverlay &overlay)
{
    QImage frame = filledFrame(Qt::white);
    QPainter painter(&frame);
    overlay.paint(painter);
    painter.end();
    Contrast c;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            if (!isGrey(pixel))
                continue;
            const int grey = qGray(pixel);
            c.darkPixels += grey < 160 ? 1 : 0;
            c.darkest = std::min(c.darkest, grey);
        }
    }
    return c;
}

// One album with white words of each kind: an LRC line, a karaoke line part
// way through its wipe, and a caption, each started for the album.
struct WhiteWords {
    test::OverlayProject album;
    RecordingNotifier notifier;
    LyricsOverlay lyrics;
    KaraokeOverlay karaoke;
    CaptionOverlay captions;

    WhiteWords()
    {
        album.addSong(QStringLiteral("500"));
        album.addLyrics(QStringLiteral("a.lrc"), "[00:01.00]雪地里的婚纱\n");
        album.addScript(QStringLiteral("one.ksc"), "karaoke.add('00:01.000', '00:01.900', '[白色]的雪', '400,250,250');\n");
        CaptionInput caption;
        caption.text = QStringLiteral("新婚快乐");
        caption.size = QStringLiteral("20");
        caption.motionEntry = 3;
        AddCaption(album.project.CaptionTable, MotionPathTable(QSize(kCaptionPreviewWidth, kCaptionPreviewHeight)),
                   caption, notifier);
    }
    // Starts every overlay with the text outline option `option` of
    // "其它设置" and runs the album to frame 33 (the karaoke wipe part way).
    void run(int option)
    {
        ASSERT_TRUE(ChooseOtherSetting(album.project.settings, OtherSetting::TextOutline, option));
        OverlayClocks clocks;
        for (FrameOverlay *overlay : std::initializer_list<FrameOverlay *>{&lyrics, &karaoke, &captions})
            overlay->start(album.project, kOutlineFrame);
        for (long long frame = 1; frame <= 33; ++frame) {
            for (FrameOverlay *overlay : std::initializer_list<FrameOverlay *>{&karaoke, &lyrics, &captions})
                overlay->advance(FrameTick{frame, kOutlineFrame, &clocks});
        }
    }
};

// White words on a white picture: with the outline (the default) each kind
// shows as a dark ring of 60 to 80 % opacity; with the outline turned off in
// "其它设置" nothing of the white letters can be seen.
TEST(TextOutlineTest, WhiteWordsOnAWhitePictureReadOnlyWithTheOutline)
{
    WhiteWords words;
    ASSERT_TRUE(TextOutlineOn(words.album.project.settings));
    const struct {
        const char *name;
        const FrameOverlay &overlay;
        std::function<bool()> outlined;
    } kinds[] = {
        {"lyrics line", words.lyrics, [&] { return words.lyrics.outlined(); }},
        {"karaoke rows", words.karaoke, [&] { return words.karaoke.outlined(); }},
        {"captions", words.captions, [&] { return words.captions.outlined(); }},
    };

    words.run(0);  // "文字加深色描边"
    ASSERT_EQ(words.lyrics.text(), QStringLiteral("雪地里的婚纱"));
    ASSERT_GT(words.karaoke.schedule().upper().sung.geometry.width(), 0);
    ASSERT_LT(words.karaoke.schedule().upper().sung.geometry.width(),
              words.karaoke.schedule().upper().unsung.geometry.width());
    ASSERT_TRUE(words.captions.labels()[0].visible);
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(kind.outlined());
        const Contrast c = contrastOnWhite(kind.overlay);
        EXPECT_GT(c.darkPixels, 300);
        // Black at 60 to 80 % opacity over white; never darker, so the sung
        // part of a karaoke row does not lay its outline over the unsung one.
        EXPECT_GE(c.darkest, 255 * 20 / 100 - 2);
        EXPECT_LE(c.darkest, 255 * 40 / 100 + 2);
    }

    words.run(1);  // "文字不加描边"
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_FALSE(kind.outlined());
        EXPECT_EQ(contrastOnWhite(kind.overlay).darkPixels, 0);
    }
}

// The karaoke wipe keeps its colours with the outline: the letters not yet
// sung are pure white and the sung ones pure blue, as without it.
TEST(TextOutlineTest, KaraokeWipeColoursKeepTheirLook)
{
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        WhiteWords words;
        words.run(option);
        QImage frame = filledFrame(QColor(128, 128, 128));
        QPainter painter(&frame);
        words.karaoke.paint(painter);
        painter.end();
        int white = 0, blue = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                white += frame.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
                blue += frame.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
            }
        }
        EXPECT_GT(white, 50);
        EXPECT_GT(blue, 50);
    }
}

// The width of the dark ring left of a white "I" on white, along the middle of
// the letter: the outline that reaches out from the letter's left edge.
int ringWidthLeftOfI(const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(QStringLiteral("I")) + 200, metrics.height() + 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const QPointF baseline(100, 50 + metrics.ascent());
    paintOutlinedText(painter, baseline, font, QStringLiteral("I"), Qt::white, true);
    painter.end();
    const int y = int(baseline.y() - metrics.capHeight() / 2.0);
    int x = 0;
    while (x < picture.width() && qGray(picture.pixel(x, y)) > 200)
        ++x;
    const int start = x;
    while (x < picture.width() && qGray(picture.pixel(x, y)) <= 200)
        ++x;
    return x - start;
}

TEST(TextOutlineTest, TheOutlineIsAboutATwelfthOfTheTextHeight)
{
    int previous = 0;
    for (int pixels : {24, 48, 96, 160}) {
        SCOPED_TRACE(pixels);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const qreal width = textOutlineWidth(font);
        EXPECT_NEAR(width, (metrics.ascent() + metrics.descent()) / 12.0, 0.1);
        const int ring = ringWidthLeftOfI(font);
        EXPECT_NEAR(ring, width, 1.01);
        EXPECT_GT(ring, previous);
        previous = ring;
    }
    QFont tiny;
    tiny.setPixelSize(6);
    EXPECT_DOUBLE_EQ(textOutlineWidth(tiny), 0.6);  // a tiny text keeps a faint ring
}

// Without the outline the text is drawn exactly as plain drawText draws it,
// so albums made with the option off look as they did.
TEST(TextOutlineTest, WithoutTheOutlineTheTextIsPlainDrawText)
{
    QFont font;
    font.setPixelSize(40);
    QImage plain = filledFrame(Qt::darkGreen), outlinedOff = plain;
    {
        QPainter painter(&plain);
        painter.setFont(font);
        painter.setPen(Qt::yellow);
        painter.drawText(QPointF(30, 80), QStringLiteral("相册 Album"));
    }
    {
        QPainter painter(&outlinedOff);
        paintOutlinedText(painter, QPointF(30, 80), font, QStringLiteral("相册 Album"), Qt::yellow, false);
    }
    EXPECT_EQ(plain, outlinedOff);
}

}  // namespace
}  // namespace album
