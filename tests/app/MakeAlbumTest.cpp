// Makes albums from the windows as a user would: photos and a song through
// their commands, a production command, the size dialog, the save dialog,
// the production window to its end, and the file checked on disk.

#include "WindowTestSupport.h"

#include "MediaProbe.h"

#include "app/production/OutputSizeDialog.h"
#include "app/production/ProductionWindow.h"

#include "core/production/Transcoding.h"
#include "core/workspace/AlbumWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

MainWindowTimings quickTimings()
{
    MainWindowTimings timings;
    timings.productionStartMs = 1;
    timings.transcodingStartMs = 1;
    return timings;
}

// An album of two photos and the sample song, added through the commands.
void addPhotosAndSong(MainWindowFixture &f)
{
    f.files.openAnswers.append(f.writePhotos(2));
    f.files.openAnswers.append({f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.mp3"))});
    ModalAnswerer answerer;
    QTest::mouseClick(f.window->commandButton(MainCommand::AddPhotos), Qt::LeftButton);
    QTest::mouseClick(f.window->commandButton(MainCommand::AddMusic), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] {
        return f.window->project().PhotoTable.rowCount() == 2 && f.window->project().MusicTable.rowCount() == 1;
    }, 30000));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

// Answers the size dialog with its first entry (320 x 176) and `format`, and
// lets `production` act on the production window once it shows.
struct ProductionAnswers {
    QString format = QStringLiteral("JPG");
    bool answerSize = true;
    std::function<void(ProductionWindow *)> production;
    bool sizeAnswered = false;
    bool productionSeen = false;

    bool operator()(QWidget *modal)
    {
        if (auto *sizes = qobject_cast<OutputSizeDialog *>(modal)) {
            if (sizeAnswered || !answerSize)
                return true;
            sizeAnswered = true;
            sizes->sizeList()->setCurrentRow(0);
            if (sizes->formatList() && sizes->formatList()->isVisible()) {
                const QList<QListWidgetItem *> items = sizes->formatList()->findItems(format, Qt::MatchExactly);
                if (!items.isEmpty())
                    sizes->formatList()->setCurrentItem(items.first());
            }
            QTest::keyClick(sizes, Qt::Key_Return);
            return true;
        }
        if (auto *window = qobject_cast<ProductionWindow *>(modal)) {
            if (!productionSeen && production)
                production(window);
            productionSeen = true;
            return true;
        }
        return false;
    }
};

long long playedFrames(const Project &project)
{
    long long frames = 0;
    for (int row = 0; row < project.TemplatePlayTable.rowCount(); ++row)
        frames += project.TemplatePlayTable.cell(row, RunCol::Frames).toLongLong();
    return frames;
}

TEST(MakeAlbumTest, DvdAlbumFromTheWindowsIsAcceptedByDvdauthor)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, quickTimings());
    addPhotosAndSong(f);
    const QString name = f.dir.at(QStringLiteral("out/我的相册"));
    QDir().mkpath(QFileInfo(name).path());
    f.files.saveAnswers.append(name);
    ProductionAnswers answers;
    ModalAnswerer answerer(std::ref(answers));
    QTest::mouseClick(f.window->commandButton(MainCommand::Dvd), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(name + QStringLiteral(".mpg")) && !QApplication::activeModalWidget(); }, 60000));
    EXPECT_TRUE(answers.sizeAnswered);
    EXPECT_TRUE(answers.productionSeen);
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.files.filters.last(), QStringLiteral("输入保存相册的名称 (*.mpg *.MPG)"));
    EXPECT_EQ(f.window->project().settings.Edit_VCDSVCDDVD_leixing, QStringLiteral("DVD"));

    const QString album = name + QStringLiteral(".mpg");
    const ProbedMedia media = probeMedia(album);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_EQ(media.video.first().frames, playedFrames(f.window->project()) + 100);
    ASSERT_EQ(media.audio.size(), 1);

    QString log;
    const QString disc = f.dir.at(QStringLiteral("disc"));
    const QStringList env{QStringLiteral("VIDEO_FORMAT=PAL"), QStringLiteral("dvdauthor"), QStringLiteral("-o"), disc};
    EXPECT_EQ(runProgram(QStringLiteral("env"), env + QStringList{QStringLiteral("-t"), album}, &log), 0)
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("WARN:"))) << log.toStdString();
    // The folder was opened at the end.
    ASSERT_FALSE(f.desktop.urls.isEmpty());
    EXPECT_EQ(f.desktop.urls.last().toLocalFile(), QFileInfo(album).absolutePath());
}

TEST(MakeAlbumTest, PictureSequenceWritesOnePicturePerFrameIntoANewFolder)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, quickTimings());
    f.files.openAnswers.append(f.writePhotos(1));
    QTest::mouseClick(f.window->commandButton(MainCommand::AddPhotos), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return f.window->project().PhotoTable.rowCount() == 1; }, 30000));

    const QString folder = f.dir.at(QStringLiteral("out/序列"));
    f.files.saveAnswers.append(folder);
    ProductionAnswers answers;
    answers.format = QStringLiteral("BMP");
    {
        ModalAnswerer answerer(std::ref(answers));
        QTest::mouseClick(f.window->commandButton(MainCommand::PictureSequence), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return answers.productionSeen && !QApplication::activeModalWidget(); }, 60000));
        EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(f.files.filters.last(), QStringLiteral("生成 BMP 序列图片 (*.bmp *.BMP)"));
    const QStringList pictures = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(pictures.size(), playedFrames(f.window->project()) + 100);
    EXPECT_TRUE(pictures.contains(QStringLiteral("01.BMP"))) << pictures.mid(0, 3).join(QLatin1Char(',')).toStdString();

    // The same name again is refused and nothing is made.
    f.files.saveAnswers.append(folder);
    ProductionAnswers again;
    ModalAnswerer refused(std::ref(again));
    QTest::mouseClick(f.window->commandButton(MainCommand::PictureSequence), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !refused.messages.isEmpty(); }, 10000));
    EXPECT_EQ(refused.messages.first(), QStringLiteral("输入的文件名存在, 请更换保存的文件名！"));
    EXPECT_FALSE(again.productionSeen);
}

TEST(MakeAlbumTest, LiteDvdConvertedToMp4AfterProduction)
{
    MainWindowFixture f(Edition::Lite, QSize(1366, 768), false, quickTimings());
    addPhotosAndSong(f);
    const QString name = f.dir.at(QStringLiteral("out/lite"));
    QDir().mkpath(QFileInfo(name).path());
    f.files.saveAnswers.append(name);
    ProductionAnswers answers;
    answers.answerSize = false;
    answers.production = [](ProductionWindow *window) {
        QTest::mouseClick(window->transcodeBox(), Qt::LeftButton);
        window->transcodeTargets()->setCurrentText(QStringLiteral("MP4"));
    };
    ModalAnswerer answerer(std::ref(answers));
    // "开始制作相册": the wizard's DVD step confirms the size dialog by itself.
    QTest::mouseClick(f.window->commandButton(MainCommand::MakeAlbum), Qt::LeftButton);
    const QString converted = name + QStringLiteral("_MP4.MP4");
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(converted) && !QApplication::activeModalWidget(); }, 120000))
        << answerer.otherWindows.join(QLatin1Char(',')).toStdString() << " / "
        << answerer.messages.join(QLatin1Char(',')).toStdString() << " / " << f.files.captions.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.window->state().pendingWizardStep.isEmpty());

    const ProbedMedia dvd = probeMedia(name + QStringLiteral(".mpg"));
    const ProbedMedia mp4 = probeMedia(converted);
    ASSERT_TRUE(dvd.ok && mp4.ok);
    ASSERT_EQ(mp4.video.size(), 1);
    ASSERT_EQ(mp4.audio.size(), 1);
    EXPECT_EQ(mp4.video.first().codec, QStringLiteral("h264"));
    EXPECT_EQ(mp4.audio.first().codec, QStringLiteral("aac"));
    EXPECT_EQ(QSize(mp4.video.first().width, mp4.video.first().height), QSize(1280, 720));
    // Both last as long as the album: its played frames + 100 at 25 frames a second.
    const double seconds = (playedFrames(f.window->project()) + 100) / 25.0;
    EXPECT_NEAR(dvd.duration, seconds, 0.1);
    EXPECT_NEAR(mp4.duration, dvd.duration, 0.1);
    EXPECT_NEAR(mp4.video.first().frames / 25.0, seconds, 0.1);
}

}  // namespace
