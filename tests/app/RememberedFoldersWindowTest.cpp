// The main window's file dialogs start in the folder last used for each kind
// of file, the first time in the user's own folders, and the next run starts
// where this one left off.
#include "WindowTestSupport.h"
#include "WidgetInput.h"

#include "app/production/OutputSizeDialog.h"

#include "core/production/InstalledTemplateLinks.h"
#include "core/workspace/RememberedFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace album;
using namespace album::test;

namespace {

// A home of the user's own with its Pictures, Music and Videos folders, a
// settings file in its config folder, and a program folder with the
// installed content.
struct RememberingHome {
    RememberingHome()
    {
        for (const char *folder : {"图片", "音乐", "视频", "文档", "相片/春节", "歌", "成品/旧", "成品/本相册"})
            QDir().mkpath(at(folder));
        user = {QDir::cleanPath(home.path()), at("图片"), at("音乐"), at("视频"), at("文档")};
        QString error;
        linked = LinkInstalledContent(builtProgramFolder(), program.path(), &error);
        EXPECT_TRUE(linked) << error.toStdString();
    }
    QString at(const char *relative) const { return QDir::cleanPath(home.at(QString::fromUtf8(relative))); }

    // A run of the program: a main window over the program folder whose
    // dialogs `files` answers.
    std::unique_ptr<TForm1> start(ScriptedFiles &files, Edition edition = Edition::Professional) const
    {
        MainWindowOptions options;
        options.screenSize = QSize(1366, 768);
        options.startCheck = false;
        options.autosave = false;
        options.timings.pointerTrackerMs = 3600 * 1000;
        options.files = &files;
        options.desktop = &desktop;
        auto window = std::make_unique<TForm1>(edition, program.path(), options);
        QSignalSpy done(window.get(), &TForm1::startupDone);
        window->show();
        EXPECT_TRUE(done.count() > 0 || done.wait(10000));
        return window;
    }

    QStringList writePhotos(const char *folder, int count) const
    {
        QStringList photos;
        for (int i = 0; i < count; ++i) {
            QImage photo(640, 480, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(i * 70 % 360, 180, 200));
            const QString path = at(folder) + QStringLiteral("/相片%1.jpg").arg(i + 1);
            EXPECT_TRUE(photo.save(path, "JPG"));
            photos.append(path);
        }
        return photos;
    }

    ProgramFolderFixture home;
    ProgramFolderFixture program;
    mutable RecordingDesktop desktop;
    UserFolders user;
    bool linked = false;
    const QString settings = home.at(QStringLiteral(".config/Velquor/albumstudio.conf"));
};

TEST(RememberedFoldersWindowTest, PhotosStartInPicturesThenWhereTheLastOnesCameFromAlsoInTheNextRun)
{
    RememberingHome h;
    ASSERT_TRUE(h.linked);
    const QStringList photos = h.writePhotos("相片/春节", 2);
    {
        ScriptedFiles files(h.settings, h.user);
        auto window = h.start(files);
        files.openAnswers.append(photos);
        ModalAnswerer answerer;
        click(window->commandButton(MainCommand::AddPhotos));
        ASSERT_TRUE(waitFor([&] { return window->project().PhotoTable.rowCount() == 2; }, 30000));
        ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }));
        // Cancelled: the folder stays.
        click(window->commandButton(MainCommand::AddPhotos));
        click(window->commandButton(MainCommand::AddPhotos));
        EXPECT_EQ(files.startFolders, (QStringList{h.at("图片"), h.at("相片/春节"), h.at("相片/春节")}));
        EXPECT_EQ(files.captions, QStringList(3, QStringLiteral("添加相片")));
    }
    // The next run, of the other edition too, reads the same settings file.
    for (Edition edition : {Edition::Professional, Edition::Lite}) {
        ScriptedFiles files(h.settings, h.user);
        auto window = h.start(files, edition);
        click(window->commandButton(MainCommand::AddPhotos));
        EXPECT_EQ(files.startFolders, QStringList{h.at("相片/春节")});
    }
    // A run without the settings file starts over in Pictures.
    ScriptedFiles fresh(h.home.at(QStringLiteral("other.conf")), h.user);
    auto window = h.start(fresh);
    click(window->commandButton(MainCommand::AddPhotos));
    EXPECT_EQ(fresh.startFolders, QStringList{h.at("图片")});
}

TEST(RememberedFoldersWindowTest, SongsStartInMusicWithTheSampleOfferedAndLyricsBesideTheLastSong)
{
    RememberingHome h;
    ASSERT_TRUE(h.linked);
    ScriptedFiles files(h.settings, h.user);
    auto window = h.start(files);
    const QString sample = QFileInfo(h.program.at(QStringLiteral("yinyuegeci/甜蜜蜜.mp3"))).absoluteFilePath();
    const QString sampleLyrics = QFileInfo(h.program.at(QStringLiteral("yinyuegeci/甜蜜蜜.lrc"))).absoluteFilePath();
    ASSERT_TRUE(QFile::exists(sample));
    const QString ownSong = h.at("歌") + QStringLiteral("/老歌.mp3");
    ASSERT_TRUE(QFile::copy(sample, ownSong));
    const Table &songs = window->project().MusicTable;
    ModalAnswerer answerer;

    // The sample taken as it was offered says nothing about the user's songs.
    files.openAnswers.append({sample});
    click(window->commandButton(MainCommand::AddMusic));
    ASSERT_TRUE(waitFor([&] { return songs.rowCount() == 1 && !QApplication::activeModalWidget(); }, 30000));
    files.openAnswers.append({ownSong});
    click(window->commandButton(MainCommand::AddMusic));
    ASSERT_TRUE(waitFor([&] { return songs.rowCount() == 2 && !QApplication::activeModalWidget(); }, 30000));
    // Lyrics go beside the album's last song; the songs start where it came from.
    click(window->commandButton(MainCommand::AddLyrics));
    click(window->commandButton(MainCommand::AddMusic));

    EXPECT_EQ(files.captions, (QStringList{"添加音乐", "添加音乐", "添加歌词", "添加音乐"}));
    EXPECT_EQ(files.startFolders, (QStringList{h.at("音乐"), h.at("音乐"), h.at("歌"), h.at("歌")}));
    EXPECT_EQ(files.preselected, (QList<QStringList>{{sample}, {sample}, {sampleLyrics}, {sample}}));
    EXPECT_EQ(FolderMemory(h.settings).folders(), (RememberedFolderMap{{FileKind::Songs, h.at("歌")}}));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

TEST(RememberedFoldersWindowTest, AlbumsAreSavedInVideosTheRememberedFolderOrTheAlbumsOwnOutputFolder)
{
    RememberingHome h;
    ASSERT_TRUE(h.linked);
    ScriptedFiles files(h.settings, h.user);
    auto window = h.start(files);
    files.openAnswers.append(h.writePhotos("相片/春节", 1));
    {
        ModalAnswerer importing;
        click(window->commandButton(MainCommand::AddPhotos));
        ASSERT_TRUE(waitFor([&] { return window->project().PhotoTable.rowCount() == 1; }, 30000));
        ASSERT_TRUE(waitFor([] { return !QApplication::activeModalWidget(); }));
    }
    files.captions.clear();
    files.startFolders.clear();
    // Every size dialog starts; every save dialog is cancelled.
    ModalAnswerer answerer([](QWidget *modal) {
        if (auto *sizes = qobject_cast<OutputSizeDialog *>(modal)) {
            QTest::mouseClick(sizes->startButton(), Qt::LeftButton);
            return true;
        }
        return false;
    });
    const auto make = [&](MainCommand command) {
        const qsizetype asked = files.startFolders.size();
        click(window->commandButton(command));
        EXPECT_TRUE(waitFor([&] { return files.startFolders.size() > asked && !QApplication::activeModalWidget(); }));
    };
    make(MainCommand::Mp4);
    // Another run remembered where it saved its album.
    FolderMemory(h.settings).remember(FileKind::Albums, h.at("成品/旧"));
    make(MainCommand::Avi);
    // An album opened from its project file starts where it was written last.
    window->project().settings.LastOutputFolder = h.at("成品/本相册");
    make(MainCommand::PictureSequence);
    EXPECT_EQ(files.captions, (QStringList{"保存相册", "保存相册", "保存序列图片"}));
    EXPECT_EQ(files.startFolders, (QStringList{h.at("视频"), h.at("成品/旧"), h.at("成品/本相册")}));
    EXPECT_EQ(files.suggested, QStringList(3, QString()));
    EXPECT_TRUE(answerer.messages.isEmpty()) << answerer.messages.join(QLatin1Char('\n')).toStdString();
}

TEST(RememberedFoldersWindowTest, AChosenSaveNameOrFolderIsRememberedForItsKindOnly)
{
    RememberingHome h;
    ScriptedFiles files(h.settings, h.user);
    const QString album = h.at("成品/本相册") + QStringLiteral("/春节.mp4");
    files.saveAnswers = {album};
    files.folderAnswers = {h.at("相片")};
    EXPECT_EQ(files.saveFile(nullptr, FileKind::Albums, QStringLiteral("保存相册"), {}), album);
    EXPECT_EQ(files.openFolder(nullptr, FileKind::MediaFolders, QStringLiteral("查找文件所在的文件夹")), h.at("相片"));
    // Cancelled dialogs leave what was remembered.
    EXPECT_TRUE(files.saveFile(nullptr, FileKind::Albums, QStringLiteral("保存相册"), {}).isEmpty());
    EXPECT_TRUE(files.openFolder(nullptr, FileKind::MediaFolders, QStringLiteral("查找文件所在的文件夹")).isEmpty());
    EXPECT_EQ(files.startFolders, (QStringList{h.at("视频"), h.user.home, h.at("成品/本相册"), h.at("相片")}));
    EXPECT_EQ(FolderMemory(h.settings).folders(),
              (RememberedFolderMap{{FileKind::Albums, h.at("成品/本相册")}, {FileKind::MediaFolders, h.at("相片")}}));
    EXPECT_EQ(files.startFolder(FileKind::Photos), h.at("图片"));
}

}  // namespace
