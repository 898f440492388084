// Makes albums from the windows as a user would: photos and a song through
// their commands, a production command, the size dialog, the save dialog,
// the production window to its end, and the file checked on disk.

#include "WindowTestSupport.h"

#include "MediaProbe.h"

#include "app/main_window/WizardDialog.h"
#include "core/production/OutputSizeList.h"
#include "app/production/OtherSettingsDialog.h"
#include "app/production/OutputSizeDialog.h"
#include "app/production/ProductionWindow.h"

#include "core/production/Transcoding.h"
#include "core/project/OtherSettings.h"
#include "core/workspace/AlbumWizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// Shortens the waits before production and transcoding begin to 1 ms. The work itself takes its
// normal time, which is why the tests below still allow up to two minutes.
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
    // The answers are used in the order they are queued, so the photos must come first, as their
    // command is clicked first. Swapping either pair alone would offer the song to the photo
    // command.
    f.files.openAnswers.append(f.writePhotos(2));
    f.files.openAnswers.append({f.dir.at(QStringLiteral("yinyuegeci/甜蜜蜜.mp3"))});
    ModalAnswerer answerer;
    QTest::mouseClick(f.window->commandButton(MainCommand::AddPhotos), Qt::LeftButton);
    QTest::mouseClick(f.window->commandButton(MainCommand::AddMusic), Qt::LeftButton);
    // A failed ASSERT leaves just this helper, not the test that called it; the test goes on with
    // an incomplete album and reports follow-up failures.
    ASSERT_TRUE(waitFor([&] {
        return f.window->project().PhotoTable.rowCount() == 2 && f.window->project().MusicTable.rowCount() == 1;
    }, 30000));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

// Answers the size dialog with its first entry (320 x 176) and `format`, and
// lets `production` act on the production window once it shows.
struct ProductionAnswers {
    QString format = QStringLiteral("JPG");
    // Set to false where the program confirms the size dialog by itself; the dialog is then
    // reported as handled but not touched.
    bool answerSize = true;
    std::function<void(ProductionWindow *)> production;
    bool sizeAnswered = false;
    bool productionSeen = false;

    // Called for a modal window and possibly several times for the same one, so the flags make
    // each action happen once. True means the window is known and needs nothing more; false passes
    // on unknown windows.
    bool operator()(QWidget *modal)
    {
        if (auto *sizes = qobject_cast<OutputSizeDialog *>(modal)) {
            if (sizeAnswered || !answerSize)
                return true;
            sizeAnswered = true;
            sizes->sizeList()->setCurrentRow(0);
            // The format list can be null or hidden, as it makes sense for picture output and not
            // for a video. `format` is ignored in that case.
            if (sizes->formatList() && sizes->formatList()->isVisible()) {
                // If the wanted format is not in the list, the selection stays as it was. The
                // mistake then shows up later, in the filter and the file names.
                const QList<QListWidgetItem *> items = sizes->formatList()->findItems(format, Qt::MatchExactly);
                if (!items.isEmpty())
                    sizes->formatList()->setCurrentItem(items.first());
            }
            QTest::keyClick(sizes, Qt::Key_Return);
            return true;
        }
        if (auto *window = qobject_cast<ProductionWindow *>(modal)) {
            // Runs on the first sight of the production window, where options such as the
            // conversion can still be chosen.
            if (!productionSeen && production)
                production(window);
            productionSeen = true;
            return true;
        }
        return false;
    }
};

// Adds up the frames of the played templates; an empty table gives 0. The finished albums hold 100
// frames more than this, so rows of 150 and 125 frames mean 275 here and 375 in the file.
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
    // The name is given without an extension, because the production adds the one that belongs to
    // the type: ".mpg" here.
    const QString name = f.dir.at(QStringLiteral("out/我的相册"));
    // The scripted save dialog merely returns a path, so the folder for it has to be made first.
    QDir().mkpath(QFileInfo(name).path());
    f.files.saveAnswers.append(name);
    ProductionAnswers answers;
    // std::ref is essential: the answerer would otherwise work on a copy, and sizeAnswered and
    // productionSeen would still be false when they are read below.
    ModalAnswerer answerer(std::ref(answers));
    QTest::mouseClick(f.window->commandButton(MainCommand::Dvd), Qt::LeftButton);
    // The file exists as soon as writing begins, so its presence alone proves little. The
    // production window must have closed as well before the file is probed.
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
    // What the project file keeps of the last album made: the size chosen
    // (the list's first), the folder.
    const QSize chosen = SizeListForType(QStringLiteral("DVD")).first();
    // The stored form is plain "widthxheight" with the letter x and no spaces, unlike the texts of
    // the size list, which use " × ".
    EXPECT_EQ(f.window->project().settings.LastOutputSize,
              QStringLiteral("%1x%2").arg(chosen.width()).arg(chosen.height()));
    EXPECT_EQ(f.window->project().settings.LastOutputFolder, QFileInfo(name).absolutePath());
    // One encoded frame for each played one plus the 100 extra; a dropped or doubled frame
    // anywhere in the production changes the sum.
    EXPECT_EQ(media.video.first().frames, playedFrames(f.window->project()) + 100);
    ASSERT_EQ(media.audio.size(), 1);

    QString log;
    const QString disc = f.dir.at(QStringLiteral("disc"));
    // dvdauthor takes the television standard from the VIDEO_FORMAT variable, so it is started
    // through `env`, which sets the variable for this one process.
    const QStringList env{QStringLiteral("VIDEO_FORMAT=PAL"), QStringLiteral("dvdauthor"), QStringLiteral("-o"), disc};
    EXPECT_EQ(runProgram(QStringLiteral("env"), env + QStringList{QStringLiteral("-t"), album}, &log), 0)
        << log.toStdString();
    // dvdauthor can end with 0 and still complain about the stream, so the log is searched for
    // warnings too.
    EXPECT_FALSE(log.contains(QStringLiteral("WARN:"))) << log.toStdString();
    // The folder was opened at the end.
    ASSERT_FALSE(f.desktop.urls.isEmpty());
    // The folder is compared, not the file: the desktop is asked to open the place where the album
    // lies.
    EXPECT_EQ(f.desktop.urls.last().toLocalFile(), QFileInfo(album).absolutePath());
}

TEST(MakeAlbumTest, PictureSequenceWritesOnePicturePerFrameIntoANewFolder)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, quickTimings());
    // One photo and no song: a picture sequence has no sound, so this is enough and keeps the
    // number of files low.
    f.files.openAnswers.append(f.writePhotos(1));
    QTest::mouseClick(f.window->commandButton(MainCommand::AddPhotos), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return f.window->project().PhotoTable.rowCount() == 1; }, 30000));

    // For this command the saved name becomes a folder that the production creates. It is
    // deliberately not made here, since an existing name is refused, as the second half shows.
    const QString folder = f.dir.at(QStringLiteral("out/序列"));
    f.files.saveAnswers.append(folder);
    ProductionAnswers answers;
    answers.format = QStringLiteral("BMP");
    {
        ModalAnswerer answerer(std::ref(answers));
        QTest::mouseClick(f.window->commandButton(MainCommand::PictureSequence), Qt::LeftButton);
        // There is no single result file to wait for, so the wait goes by the production window
        // having been seen and closed again.
        ASSERT_TRUE(waitFor([&] { return answers.productionSeen && !QApplication::activeModalWidget(); }, 60000));
        EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    }
    // The filter names BMP, so the format chosen in the size dialog has reached the save dialog
    // that follows it.
    EXPECT_EQ(f.files.filters.last(), QStringLiteral("生成 BMP 序列图片 (*.bmp *.BMP)"));
    const QStringList pictures = QDir(folder).entryList(QDir::Files);
    // One file per frame, by the same rule as for a video: the played frames plus 100.
    EXPECT_EQ(pictures.size(), playedFrames(f.window->project()) + 100);
    EXPECT_TRUE(pictures.contains(QStringLiteral("01.BMP"))) << pictures.mid(0, 3).join(QLatin1Char(',')).toStdString();

    // The same name again is refused and nothing is made.
    f.files.saveAnswers.append(folder);
    // A new object with its flags down; reusing `answers` would leave productionSeen true from the
    // first run and make the last check meaningless.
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
    // In Lite the DVD step confirms the size dialog on its own, so the callback must keep its
    // hands off, or the dialog would be answered twice.
    answers.answerSize = false;
    // The box is ticked before the target is set, in the order a user would do it: first ask for a
    // conversion, then say to what.
    answers.production = [](ProductionWindow *window) {
        QTest::mouseClick(window->transcodeBox(), Qt::LeftButton);
        window->transcodeTargets()->setCurrentText(QStringLiteral("MP4"));
    };
    ModalAnswerer answerer(std::ref(answers));
    // "开始制作相册": the wizard's DVD step confirms the size dialog by itself.
    QTest::mouseClick(f.window->commandButton(MainCommand::MakeAlbum), Qt::LeftButton);
    // The converted file stands beside the DVD album, with the target added to the name and used
    // as extension: "lite" becomes "lite_MP4.MP4".
    const QString converted = name + QStringLiteral("_MP4.MP4");
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(converted) && !QApplication::activeModalWidget(); }, 120000))
        << answerer.otherWindows.join(QLatin1Char(',')).toStdString() << " / "
        << answerer.messages.join(QLatin1Char(',')).toStdString() << " / " << f.files.captions.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    // The step is cleared once the album is made, in contrast to the refusal without photos, which
    // leaves it pending.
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
    // With 275 played frames the album lasts (275 + 100) / 25 = 15 seconds. The tolerance of 0.1
    // seconds is two and a half frames, which leaves room for rounding in the container.
    EXPECT_NEAR(dvd.duration, seconds, 0.1);
    EXPECT_NEAR(mp4.duration, dvd.duration, 0.1);
    // Counts frames instead of trusting the stated duration, so a conversion to another frame rate
    // would fail here even if the length were right.
    EXPECT_NEAR(mp4.video.first().frames / 25.0, seconds, 0.1);
}

// What an MP4 album's size dialog showed and what the production window
// was given.
struct Mp4Answers {
    bool chooseH265 = false;
    // Shown by the size dialog when it opened.
    QStringList sizes;
    QString preselected;
    bool h265Visible = false;
    bool h265Checked = false;
    bool sizeAnswered = false;
    // Given to the production window.
    QString output;
    QString codec;
    // Starts as true so that the later check for false can pass only if the production window was
    // really seen and had no conversion box.
    bool transcodeOffered = true;
    bool productionSeen = false;

    bool operator()(QWidget *modal)
    {
        if (auto *dialog = qobject_cast<OutputSizeDialog *>(modal)) {
            if (sizeAnswered)
                return true;
            sizeAnswered = true;
            // The list is read before anything is changed, since the selection made below would
            // overwrite the preselected entry that the tests ask about.
            for (int i = 0; i < dialog->sizeList()->count(); ++i)
                sizes.append(dialog->sizeList()->item(i)->text());
            preselected = dialog->sizeList()->currentItem()->text();
            h265Visible = dialog->h265Box()->isVisible();
            h265Checked = dialog->h265Box()->isChecked();
            // A click toggles the box, so it is made just when the wish and the state differ. With
            // the codec already as wanted, a click would switch it off.
            if (chooseH265 != h265Checked)
                QTest::mouseClick(dialog->h265Box(), Qt::LeftButton);
            // The smallest size keeps the album quick to encode.
            dialog->sizeList()->setCurrentRow(0);
            QTest::mouseClick(dialog->startButton(), Qt::LeftButton);
            return true;
        }
        if (auto *window = qobject_cast<ProductionWindow *>(modal)) {
            if (!productionSeen) {
                productionSeen = true;
                output = window->output().edVideoOut;
                codec = window->videoCodec();
                // For an MP4 album the window has no conversion box at all, so transcodeBox()
                // gives null here and must not be used unchecked.
                transcodeOffered = window->transcodeBox() != nullptr;
                // Unticked so that finishing the album does not also open its folder on the
                // desktop.
                window->openFolderBox()->setChecked(false);
            }
            return true;
        }
        return false;
    }
};

// Compared as a whole, order included. Row 0, which the answers pick, is 320 × 176, and the
// preselected 1920 × 1080 is the eighth entry, so a reordering would change what gets encoded.
const QStringList kMp4Sizes = {"320 × 176",  "464 × 256",  "640 × 368",   "800 × 480",   "1280 × 720",
                               "1440 × 816", "1600 × 896", "1920 × 1080", "2560 × 1440", "3840 × 2160"};

// "MP4": the size dialog offers the MP4 sizes and H.265, the save dialog
// the MP4 filter, and the production writes an HEVC album, remembering the
// codec for the next MP4 album.
TEST(MakeAlbumTest, Mp4CommandWritesAnH265AlbumAndRemembersTheCodec)
{
    MainWindowFixture f(Edition::Professional, QSize(1366, 768), false, quickTimings());
    addPhotosAndSong(f);
    const QString name = f.dir.at(QStringLiteral("out/高清相册"));
    QDir().mkpath(QFileInfo(name).path());
    f.files.saveAnswers.append(name);
    Mp4Answers answers;
    answers.chooseH265 = true;
    {
        ModalAnswerer answerer(std::ref(answers));
        QTest::mouseClick(f.window->commandButton(MainCommand::Mp4), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return answers.productionSeen && !QApplication::activeModalWidget(); }, 120000));
        EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(answers.sizes, kMp4Sizes);
    EXPECT_EQ(answers.preselected, QStringLiteral("1920 × 1080"));
    EXPECT_TRUE(answers.h265Visible);
    // A new project starts without H.265; the click made in the callback is what turns it on, and
    // only then can the remembered value mean anything.
    EXPECT_FALSE(answers.h265Checked);
    EXPECT_EQ(f.files.filters.last(), QStringLiteral("MP4 格式相册 (*.mp4 *.MP4)"));
    const QString album = name + QStringLiteral(".mp4");
    EXPECT_EQ(answers.output, album);
    EXPECT_EQ(answers.codec, QStringLiteral("H.265"));
    EXPECT_FALSE(answers.transcodeOffered);
    const ProjectSettings &settings = f.window->project().settings;
    EXPECT_EQ(settings.Edit_VCDSVCDDVD_leixing, QStringLiteral("MP4"));
    // The codec is kept in the project settings, which is where the second dialog below takes its
    // state from.
    EXPECT_EQ(settings.Mp4VideoCodecSetting, QStringLiteral("H.265"));

    const ProbedMedia media = probeMedia(album);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    ASSERT_EQ(media.audio.size(), 1);
    // The probe reports H.265 under its other name, "hevc", while the program's own setting spells
    // it "H.265".
    EXPECT_EQ(media.video.first().codec, QStringLiteral("hevc"));
    EXPECT_EQ(media.audio.first().codec, QStringLiteral("aac"));
    // The size in the file is the one picked in the dialog, 320 x 176, and not the preselected
    // 1920 x 1080.
    EXPECT_EQ(QSize(media.video.first().width, media.video.first().height), QSize(320, 176));
    EXPECT_EQ(media.video.first().frames, playedFrames(f.window->project()) + 100);

    // The next MP4 album starts from H.265; closing its size dialog makes nothing.
    bool remembered = false;
    bool closed = false;
    // Reads the box and presses Escape on the first visit only, but claims the size dialog on
    // later ones too, as it may still be closing.
    ModalAnswerer again([&](QWidget *modal) {
        auto *dialog = qobject_cast<OutputSizeDialog *>(modal);
        if (dialog && !closed) {
            closed = true;
            remembered = dialog->h265Box()->isChecked();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        return dialog != nullptr;
    });
    // Captions have already been recorded for the photos, the song and the first save. The count
    // before the click is therefore the baseline, not zero.
    const int saveDialogs = int(f.files.captions.size());
    QTest::mouseClick(f.window->commandButton(MainCommand::Mp4), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return closed && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_TRUE(remembered);
    EXPECT_EQ(f.files.captions.size(), saveDialogs);
    // Cancelling must not fall back to the default codec: the setting still holds what the last
    // album used.
    EXPECT_EQ(f.window->project().settings.Mp4VideoCodecSetting, QStringLiteral("H.265"));
}

// Lite: "MP4高清视频" in "其它设置" is stored; "开始制作相册" then asks for
// the size (it does not confirm itself as the DVD step does) and writes the
// MP4 album directly, with nothing to convert afterwards.
TEST(MakeAlbumTest, LiteMp4FormatMakesTheAlbumDirectly)
{
    MainWindowFixture f(Edition::Lite, QSize(1366, 768), false, quickTimings());
    addPhotosAndSong(f);
    bool formatChosen = false;
    {
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *dialog = qobject_cast<OtherSettingsDialog *>(modal);
            if (dialog && !formatChosen) {
                formatChosen = true;
                // Choice 1 of the album format is MP4, as the stored setting shows below. The
                // dialog is closed by its button afterwards, and the choice has to outlive it.
                QTest::mouseClick(dialog->option(OtherSetting::AlbumFormat, 1), Qt::LeftButton);
                QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
            }
            return dialog != nullptr;
        });
        QTest::mouseClick(f.window->commandButton(MainCommand::OtherSettings), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return formatChosen && !QApplication::activeModalWidget(); }, 10000));
    }
    EXPECT_EQ(f.window->project().settings.AlbumFormatSetting, QStringLiteral("MP4"));

    const QString name = f.dir.at(QStringLiteral("out/lite"));
    QDir().mkpath(QFileInfo(name).path());
    f.files.saveAnswers.append(name);
    // Unlike the DVD test for Lite, these answers do operate the size dialog; chooseH265 stays
    // false, so the album is made with the codec already set.
    Mp4Answers answers;
    ModalAnswerer answerer(std::ref(answers));
    QTest::mouseClick(f.window->commandButton(MainCommand::MakeAlbum), Qt::LeftButton);
    const QString album = name + QStringLiteral(".mp4");
    // The window must have been seen in addition to the file and the closed dialogs, because the
    // codec and output compared below are copied from it.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(album) && answers.productionSeen
                                     && !QApplication::activeModalWidget(); }, 120000))
        << answerer.otherWindows.join(QLatin1Char(',')).toStdString() << " / "
        << answerer.messages.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(answers.sizeAnswered);
    EXPECT_EQ(answers.sizes, kMp4Sizes);
    EXPECT_EQ(answers.preselected, QStringLiteral("1920 × 1080"));
    EXPECT_TRUE(answers.h265Visible);
    EXPECT_EQ(f.files.filters.last(), QStringLiteral("MP4 格式相册 (*.mp4 *.MP4)"));
    EXPECT_EQ(answers.output, album);
    EXPECT_EQ(answers.codec, QStringLiteral("H.264"));
    EXPECT_FALSE(answers.transcodeOffered);
    EXPECT_TRUE(f.window->state().pendingWizardStep.isEmpty());
    EXPECT_EQ(f.window->project().settings.Edit_VCDSVCDDVD_leixing, QStringLiteral("MP4"));
    // An .mpg file here would mean that a DVD album was made first and converted, which is the
    // other way Lite gets to an MP4.
    EXPECT_FALSE(QFileInfo::exists(name + QStringLiteral(".mpg")));

    const ProbedMedia media = probeMedia(album);
    ASSERT_TRUE(media.ok);
    ASSERT_EQ(media.video.size(), 1);
    EXPECT_EQ(media.video.first().codec, QStringLiteral("h264"));
    EXPECT_EQ(media.video.first().frames, playedFrames(f.window->project()) + 100);
}

// The wizard's fourth step with "MP4高清视频" chosen asks for the MP4 size
// too; closing the size dialog ends the step without a save dialog.
TEST(MakeAlbumTest, LiteWizardStepFourAsksForTheMp4Size)
{
    MainWindowFixture f(Edition::Lite, QSize(1366, 768), false, quickTimings());
    f.files.openAnswers.append(f.writePhotos(1));
    QTest::mouseClick(f.window->commandButton(MainCommand::AddPhotos), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return f.window->project().PhotoTable.rowCount() == 1; }, 30000));
    // Sets the format directly in the project settings, with the same choice 1 that the settings
    // dialog test clicks. It must happen before the wizard's step reads it.
    ChooseOtherSetting(f.window->project().settings, OtherSetting::AlbumFormat, 1);

    bool stepClicked = false;
    QStringList sizes;
    bool h265Visible = false;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *wizard = qobject_cast<WizardDialog *>(modal)) {
            // The wizard stays open under the size dialog and is met again, so the flag keeps step
            // four from being started a second time.
            if (!stepClicked) {
                stepClicked = true;
                QTest::mouseClick(wizard->stepButton(3), Qt::LeftButton);
            }
            return true;
        }
        if (auto *dialog = qobject_cast<OutputSizeDialog *>(modal)) {
            // The list filled here doubles as the marker for a first visit: once it has entries,
            // the dialog has been read and Escape has been pressed.
            if (sizes.isEmpty()) {
                for (int i = 0; i < dialog->sizeList()->count(); ++i)
                    sizes.append(dialog->sizeList()->item(i)->text());
                h265Visible = dialog->h265Box()->isVisible();
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
            return true;
        }
        return false;
    });
    // Taken after the import, which has already recorded a caption of its own, so an equal count
    // later means that no save dialog followed.
    const int dialogsBefore = int(f.files.captions.size());
    f.window->startWizard();
    // Waits until no modal window is left, which includes the wizard: closing the size dialog must
    // end the whole step and not drop the user back into the wizard.
    ASSERT_TRUE(waitFor([&] { return !sizes.isEmpty() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(sizes, kMp4Sizes);
    EXPECT_TRUE(h265Visible);
    EXPECT_EQ(f.files.captions.size(), dialogsBefore);
    // The abandoned step is forgotten like a finished one, and the empty message list below shows
    // that giving up the size is not reported as an error.
    EXPECT_TRUE(f.window->state().pendingWizardStep.isEmpty());
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
