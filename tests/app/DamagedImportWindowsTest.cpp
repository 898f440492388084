// The import windows with damaged files: the notice the user reads names
// every file with what is wrong with it, once the window has closed.

#include "DialogFit.h"
#include "WindowTestSupport.h"

#include "app/frame/MessageBoxDialog.h"

#include "app/common/ContentAreaPanel.h"
#include "WidgetInput.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// The JPEG with its frame header claiming `size`.
QByteArray claiming(QByteArray jpeg, QSize size)
{
    // FF C0 marks a baseline frame header. A JPEG without it, such as a progressive one, gives an
    // empty array.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    // Two marker bytes, two length bytes and one precision byte come first, so the height is at
    // offset 5 and the width at 7, high byte first: 65000 is 0xFDE8, stored as FD then E8.
    jpeg[sof + 5] = char(size.height() >> 8);
    jpeg[sof + 6] = char(size.height() & 0xFF);
    jpeg[sof + 7] = char(size.width() >> 8);
    jpeg[sof + 8] = char(size.width() & 0xFF);
    return jpeg;
}

TEST(DamagedImportWindowsTest, PhotoNoticeNamesTheTooLargeAndTheIncompletePhotos)
{
    MainWindowFixture f(Edition::Lite);
    TForm1 &window = *f.window;
    const Project &project = window.project();
    const QStringList photos = f.writePhotos(2);
    const QByteArray jpeg = readBytes(photos[0]);
    ASSERT_FALSE(jpeg.isEmpty());
    const QString huge = f.dir.at(QStringLiteral("photos/huge.jpg"));
    // 65000 breaks both limits in the notice: the side limit of 30000 and, with 4225 million
    // pixels, the total of 100 million. Only the header claims this; the file stays small.
    writeFile(huge, claiming(jpeg, {65000, 65000}));
    const QString cut = f.dir.at(QStringLiteral("photos/cut.jpg"));
    // Three quarters of the bytes keep the headers and end inside the image data.
    writeFile(cut, jpeg.left(jpeg.size() * 3 / 4));

    f.files.openAnswers.append({photos[1], huge, cut});
    // Has to exist before the click, since the notice is modal and would otherwise wait for an
    // answer.
    ModalAnswerer answerer;
    click(window.commandButton(MainCommand::AddPhotos));

    EXPECT_EQ(answerer.messages,
              QStringList{QStringLiteral("以下相片太大，未能添加（相片最多1亿像素，每边最多30000像素）："
                                         "huge.jpg（65000 × 65000）\n"
                                         "以下相片不完整（文件在图像数据中途结束），已添加，缺少的部分显示为灰色：cut.jpg")});
    // The refused photo leaves no gap: the cut one, chosen third, becomes row 1.
    ASSERT_EQ(project.PhotoTable.rowCount(), 2);
    EXPECT_EQ(project.PhotoTable.cell(0, PhotoCol::Location), photos[1]);
    EXPECT_EQ(project.PhotoTable.cell(1, PhotoCol::Location), cut);
    EXPECT_EQ(window.area(ContentArea::Photos)->rowCount(), 2);
}

TEST(DamagedImportWindowsTest, SongAndLyricsNoticesSayWhatIsWrong)
{
    struct Case {
        const char *name;
        MainCommand command;
        QString file;
        QByteArray content;
        QString message;
    };
    // The explicit length 4 keeps the leading zero byte, which would end a plain literal; eight
    // repeats make 32 bytes.
    const Case cases[] = {
        {"empty song", MainCommand::AddMusic, QStringLiteral("zero.mp3"), QByteArray(),
         QStringLiteral("以下音乐文件无法读取，未能添加：\nzero.mp3：不是有效的音乐文件（文件是空的）")},
        {"binary lyrics", MainCommand::AddLyrics, QStringLiteral("song.lrc"), QByteArray("\x00\x01\x02\x03", 4).repeated(8),
         QStringLiteral("以下歌词文件无法读取，未能添加：\nsong.lrc：不是文本文件")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so both tables start empty.
        MainWindowFixture f(Edition::Lite);
        const QString path = f.dir.at(QStringLiteral("chosen/") + c.file);
        writeFile(path, c.content);
        f.files.openAnswers.append({path});
        ModalAnswerer answerer;
        click(f.window->commandButton(c.command));
        EXPECT_EQ(answerer.messages, QStringList{c.message});
        // Both tables are checked whichever command ran, so a refused file cannot slip into the
        // other one.
        EXPECT_TRUE(f.window->project().MusicTable.isEmpty());
        EXPECT_TRUE(f.window->project().LyricsTable.isEmpty());
    }
}

TEST(DamagedImportWindowsTest, LongestNoticeFitsTheMessageWindow)
{
    MessageBoxDialog box;
    // All three kinds of photo notice at once. The panorama has only 62 million pixels but is too
    // wide at 31000.
    box.setText(QStringLiteral("以下文件不是有效的相片，未能添加：text.jpg、empty.jpg\n"
                               "以下相片太大，未能添加（相片最多1亿像素，每边最多30000像素）："
                               "huge.jpg（65000 × 65000）、panorama.jpg（31000 × 2000）\n"
                               "以下相片不完整（文件在图像数据中途结束），已添加，缺少的部分显示为灰色：cut.jpg"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    expectWidgetsFit(box);
    EXPECT_TRUE(box.grab().save(QStringLiteral("/tmp/damaged-photo-notice.png")));
}

}  // namespace
