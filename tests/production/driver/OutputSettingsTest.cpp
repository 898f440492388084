/*
 * Checks the choices that are settled before an album is produced: the frame sizes offered for
 * each album type, the size, picture format and codec picked from them, and the output path built
 * from the album's name. The size functions supply a list, PrepareSizeDialog loads it into an
 * OutputSizeChoice, and the later choose, restore and cancel calls work on that prepared state.
 * Preparing again starts afresh, which several tests rely on. The output tests compare paths and
 * the messages collected by a RecordingNotifier, and no album is made.
 */
#include "core/production/AlbumOutput.h"
#include "core/production/OutputSizeList.h"

#include "TestSupport.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace album {
namespace {

// One row per album type, with the expected number of entries, the last entry and the default. The
// lists extend one another: the five VCD sizes begin each of them, and MP4 adds two sizes to the
// eight of the DVD list.
TEST(OutputSizeListTest, ListsAndTheirDefaultEntry)
{
    struct Case {
        const char *type;
        int entries;
        QSize last;
        QSize defaultSize;
    } cases[] = {{"VCD", 5, {1280, 720}, {1280, 720}},    {"SVCD", 8, {1920, 1080}, {1280, 720}},
                 {"DVD", 8, {1920, 1080}, {1280, 720}},   {"AVI", 8, {1920, 1080}, {1280, 720}},
                 {"XLTP", 8, {1920, 1080}, {1280, 720}},  {"MP4", 10, {3840, 2160}, {1920, 1080}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const QString type = QLatin1String(c.type);
        const QList<QSize> list = SizeListForType(type);
        ASSERT_EQ(list.size(), c.entries);
        EXPECT_EQ(list.first(), QSize(320, 176));
        EXPECT_EQ(list.last(), c.last);
        // The index is valid only for the list it was computed from. For DVD it is 4, which is
        // 1280 x 720, while for MP4 it has to find 1920 x 1080, the eighth entry.
        EXPECT_EQ(list[DefaultSizeIndexForType(type, list)], c.defaultSize);
        // Every longer list starts with the shorter ones.
        EXPECT_EQ(list.mid(0, 5), VcdSizeList());
        if (c.entries > 8) {
            EXPECT_EQ(list.mid(0, 8), DvdSizeList());
        }
        OutputSizeChoice choice;
        choice.PrepareSizeDialog(type, list);
        EXPECT_EQ(choice.frameSize(), c.defaultSize);
        // Moves away from the default first, as restoreDefault would otherwise have nothing to
        // undo.
        choice.chooseSize(0);
        choice.restoreDefault();
        EXPECT_EQ(choice.frameSize(), c.defaultSize);
    }
    EXPECT_EQ(Mp4SizeList().mid(8), (QList<QSize>{{2560, 1440}, {3840, 2160}}));
    // MP4 falls back to the plain rule for a list without 1920 x 1080.
    EXPECT_EQ(DefaultSizeIndexForType(QStringLiteral("MP4"), VcdSizeList()), 4);
    // An unknown type gives an empty list, and an empty list gives index -1, so a caller must
    // check the index before using it.
    EXPECT_TRUE(SizeListForType(QStringLiteral("MKV")).isEmpty());
    EXPECT_EQ(DefaultSizeIndexForType(QStringLiteral("MKV"), {}), -1);
    EXPECT_EQ(SizeEntryText(QSize(1440, 816)), QStringLiteral("1440 × 816"));
}

// Either case of the letter x and the spaced × sign are accepted. Text with a missing, negative or
// third number gives a default QSize, which is -1 by -1, so "-1x5" must not come back as a
// half-read size with height 5.
TEST(OutputSizeListTest, SizeTexts)
{
    const struct {
        const char *text;
        QSize size;
    } cases[] = {{"1280x720", {1280, 720}}, {"640X368", {640, 368}}, {"1440 × 816", {1440, 816}},
                 {"1280", {}}, {"x720", {}}, {"-1x5", {}}, {"1280x720x3", {}}};
    for (const auto &c : cases)
        EXPECT_EQ(ParseSizeText(QString::fromUtf8(c.text)), c.size) << c.text;
}

// Follows one choice object through two preparations, to show which calls change the size and
// which leave it alone.
TEST(OutputSizeChoiceTest, PreparingChoosingAndCancelling)
{
    OutputSizeChoice choice;
    choice.PrepareSizeDialog(QStringLiteral("DVD"), DvdSizeList());
    EXPECT_EQ(choice.frameSize(), QSize(1280, 720));
    EXPECT_EQ(choice.selectedIndex(), 4);
    EXPECT_EQ(choice.currentSizeText(), QStringLiteral("1280 × 720"));
    EXPECT_EQ(choice.outputTypeText(), QStringLiteral("DVD"));
    EXPECT_FALSE(choice.cancelled());

    EXPECT_TRUE(choice.chooseSize(QSize(1920, 1080)));
    EXPECT_EQ(choice.width(), 1920);
    EXPECT_FALSE(choice.chooseSize(QSize(1000, 500)));
    // The DVD list has entries 0 to 7, so 8 is the first index past its end. A refused choice
    // returns false and leaves the earlier 1920 x 1080 in place, as the next check shows.
    EXPECT_FALSE(choice.chooseSize(8));
    EXPECT_EQ(choice.frameSize(), QSize(1920, 1080));
    choice.restoreDefault();
    EXPECT_EQ(choice.frameSize(), QSize(1280, 720));

    // Cancelling keeps the prepared size; the next preparation clears the marker.
    choice.chooseSize(0);
    choice.cancel();
    EXPECT_EQ(choice.cancelMarker(), QStringLiteral("quxiao"));
    EXPECT_EQ(choice.frameSize(), QSize(320, 176));
    choice.PrepareSizeDialog(QStringLiteral("VCD"), VcdSizeList());
    EXPECT_EQ(choice.cancelMarker(), QString());
    EXPECT_EQ(choice.frameSize(), QSize(1280, 720));
    // The same size was accepted above under DVD. It is refused now because choices are checked
    // against the list of the latest preparation, and the VCD list ends at 1280 x 720.
    EXPECT_FALSE(choice.chooseSize(QSize(1920, 1080)));
}

TEST(OutputSizeChoiceTest, PictureSequenceFormatGoesBackToJpgWithEverySizeChange)
{
    OutputSizeChoice choice;
    choice.PrepareSizeDialog(QStringLiteral("XLTP"), SizeListForType(QStringLiteral("XLTP")));
    EXPECT_EQ(choice.pictureFormat(), QStringLiteral("JPG"));
    EXPECT_TRUE(choice.choosePictureFormat(QStringLiteral("PCX")));
    // For a picture sequence the type text is the picture format and not "XLTP", so it has to
    // change along with the format.
    EXPECT_EQ(choice.outputTypeText(), QStringLiteral("PCX"));
    // A format that is not offered is refused and PCX stays selected.
    EXPECT_FALSE(choice.choosePictureFormat(QStringLiteral("png")));
    EXPECT_EQ(choice.pictureFormat(), QStringLiteral("PCX"));
    // The order matters to callers: a format picked before the size is lost, so the size has to be
    // chosen first.
    choice.chooseSize(2);
    EXPECT_EQ(choice.pictureFormat(), QStringLiteral("JPG"));
    EXPECT_EQ(choice.outputTypeText(), QStringLiteral("JPG"));
}

// Only an MP4 album offers the codec; preparing the dialog again starts
// from H.264, whatever was chosen for the album before.
TEST(OutputSizeChoiceTest, OnlyAnMp4AlbumChoosesItsCodec)
{
    for (const char *type : {"VCD", "SVCD", "DVD", "AVI", "XLTP", "MP4"}) {
        SCOPED_TRACE(type);
        const bool mp4 = QLatin1String(type) == QLatin1String("MP4");
        OutputSizeChoice choice;
        choice.PrepareSizeDialog(QLatin1String(type), SizeListForType(QLatin1String(type)));
        EXPECT_EQ(choice.offersCodecChoice(), mp4);
        EXPECT_EQ(choice.codec(), AlbumVideoCodec::H264);
        // For the other types the call returns false and the codec remains H.264, so codec() can
        // be read for any album type.
        EXPECT_EQ(choice.chooseCodec(AlbumVideoCodec::H265), mp4);
        EXPECT_EQ(choice.codec(), mp4 ? AlbumVideoCodec::H265 : AlbumVideoCodec::H264);
        // A size change keeps the codec.
        choice.chooseSize(0);
        EXPECT_EQ(choice.codec(), mp4 ? AlbumVideoCodec::H265 : AlbumVideoCodec::H264);
        choice.PrepareSizeDialog(QLatin1String(type), SizeListForType(QLatin1String(type)));
        EXPECT_EQ(choice.codec(), AlbumVideoCodec::H264);
    }
}

// The extension is added even when the name already ends in it, so "a.mpg" becomes "a.mpg.mpg".
// The album name is the last part of the path as it was typed, before the extension is added.
TEST(AlbumOutputTest, VideoTypesAppendTheirExtensionAlways)
{
    const struct {
        const char *type;
        const char *extension;
        int sizes;
    } cases[] = {{"VCD", ".mpg", 5}, {"SVCD", ".mpg", 8}, {"DVD", ".mpg", 8}, {"AVI", ".avi", 8}, {"MP4", ".mp4", 10}};
    for (const auto &c : cases) {
        AlbumTypeOutput type;
        ASSERT_TRUE(AlbumTypeOutputFor(QLatin1String(c.type), &type)) << c.type;
        EXPECT_EQ(type.extension, QLatin1String(c.extension));
        EXPECT_EQ(type.sizes.size(), c.sizes);
    }
    AlbumTypeOutput none;
    // XLTP has no single output file. Its output is set up by PreparePictureSequenceOutput
    // instead.
    EXPECT_FALSE(AlbumTypeOutputFor(QStringLiteral("XLTP"), &none));

    const AlbumOutput plain = VideoAlbumOutput(QStringLiteral("/home/u/婚礼"), QStringLiteral(".mpg"));
    EXPECT_EQ(plain.edVideoOut, QStringLiteral("/home/u/婚礼.mpg"));
    // Picture and sound paths are the same because both go into one file.
    EXPECT_EQ(plain.edAudioOut, plain.edVideoOut);
    EXPECT_EQ(plain.albumName, QStringLiteral("婚礼"));
    const AlbumOutput twice = VideoAlbumOutput(QStringLiteral("/home/u/a.mpg"), QStringLiteral(".mpg"));
    EXPECT_EQ(twice.edVideoOut, QStringLiteral("/home/u/a.mpg.mpg"));
    EXPECT_EQ(twice.albumName, QStringLiteral("a.mpg"));
    const AlbumOutput mp4 = VideoAlbumOutput(QStringLiteral("/home/u/b.mp4"), QStringLiteral(".mp4"));
    EXPECT_EQ(mp4.edVideoOut, QStringLiteral("/home/u/b.mp4.mp4"));
}

// A successful call creates the folder, so it is not a mere check: repeating it with the same name
// fails.
TEST(AlbumOutputTest, PictureSequenceNeedsANewFolder)
{
    test::ProgramFolderFixture dir;
    RecordingNotifier notifier;
    AlbumOutput output;
    // Nothing here creates "a/b" beforehand, so the parent folders have to be made as well.
    const QString folder = dir.at(QStringLiteral("a/b/旅行"));
    ASSERT_TRUE(PreparePictureSequenceOutput(folder, QStringLiteral("JPG"), notifier, &output));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(output.edVideoOut, folder + QStringLiteral("/01.JPG"));
    EXPECT_EQ(output.albumName, QStringLiteral("旅行"));
    EXPECT_TRUE(notifier.messages.isEmpty());

    // The same name again, and a file of that name, are refused; nothing is made.
    test::writeFile(dir.at(QStringLiteral("file")));
    // The first name is the folder made by the call above, the second an ordinary file. Each
    // refusal must leave the output unset.
    for (const QString &taken : {folder, dir.at(QStringLiteral("file"))}) {
        AlbumOutput refused;
        EXPECT_FALSE(PreparePictureSequenceOutput(taken, QStringLiteral("BMP"), notifier, &refused));
        EXPECT_TRUE(refused.edVideoOut.isEmpty());
    }
    // This QStringList constructor repeats the text, so it stands for two equal messages, one for
    // each refusal.
    EXPECT_EQ(notifier.messages, QStringList(2, QStringLiteral("输入的文件名存在, 请更换保存的文件名！")));
    // The folder is still empty: the refused call added nothing, and the successful one only named
    // 01.JPG without writing it.
    EXPECT_EQ(test::listTree(folder), QStringList());
    EXPECT_EQ(PictureSequenceFilter(QStringLiteral("TGA")), QStringLiteral("生成 TGA 序列图片|*.TGA"));
}

// The project is newly built and nothing is added to it, so the check must return false and tell
// the user why.
TEST(AlbumOutputTest, NoPhotosIsRefused)
{
    test::ProgramFolderFixture dir;
    Project project(Edition::Professional, dir.path());
    RecordingNotifier notifier;
    EXPECT_FALSE(CheckPhotosPresent(project, notifier));
    EXPECT_EQ(notifier.messages, QStringList{QStringLiteral("没有添加相片文件！")});
}

}  // namespace
}  // namespace album
