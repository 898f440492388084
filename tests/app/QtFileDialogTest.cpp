// Qt's own texts in Chinese, and the program's file dialogs as Qt's widget
// dialog shows them: in Chinese, in the folder asked for, with the offered
// files in the name field.
#include "app/frame/FileChooser.h"
#include "app/frame/QtTranslations.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace album;
using album::test::ProgramFolderFixture;
using album::test::writeFile;

namespace {

struct Text {
    const char *context;
    const char *source;
    const char *chinese;
};
// The file dialog's labels and buttons, the message box buttons and a text
// field's context menu, as Qt itself asks for them.
const Text kQtTexts[] = {
    {"QFileDialog", "Look in:", "查找范围："},   {"QFileDialog", "File &name:", "文件名称(&N)："},
    {"QFileDialog", "Files of type:", "文件类型："}, {"QFileDialog", "&Open", "打开(&O)"},
    {"QFileDialog", "&Save", "保存(&S)"},         {"QPlatformTheme", "Cancel", "取消"},
    {"QPlatformTheme", "OK", "确定"},             {"QPlatformTheme", "&Yes", "是(&Y)"},
    {"QLineEdit", "Select All", "全选"},          {"QLineEdit", "&Undo", "撤消(&U)"},
};

TEST(QtTranslationsTest, QtsOwnTextsAreChineseWhileTheTranslationsAreInstalled)
{
    const QLocale before;
    {
        const QtTranslations translations;
        ASSERT_TRUE(translations.loaded()) << QtTranslations::defaultFolder().toStdString();
        for (const Text &text : kQtTexts) {
            SCOPED_TRACE(text.source);
            EXPECT_EQ(QCoreApplication::translate(text.context, text.source), QString::fromUtf8(text.chinese));
        }
        // File types are named in Chinese too.
        EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
    }
    // Gone with the object.
    for (const Text &text : kQtTexts)
        EXPECT_EQ(QCoreApplication::translate(text.context, text.source), QString::fromUtf8(text.source));
    EXPECT_EQ(QLocale(), before);

    // A folder without Qt's catalogue installs nothing.
    ProgramFolderFixture empty;
    const QtTranslations none(empty.path());
    EXPECT_FALSE(none.loaded());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

// What a file dialog showed when it opened.
struct SeenDialog {
    QString folder;
    QString lookIn;
    QString fileName;
    QString fileType;
    QString nameField;
    QStringList buttons;
    QString folderType;   // what the type column says of a folder
    bool opaque = false;  // its background drawn, not left to show what is behind
    bool seen = false;
};

// Answers the next file dialog: notes what it shows, then `answer` acts on it.
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(std::function<void(QFileDialog &)> answer) : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || seen.seen)
                return;
            seen.seen = true;
            seen.folder = QDir::cleanPath(dialog->directory().absolutePath());
            seen.lookIn = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
            seen.fileName = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text();
            seen.fileType = dialog->findChild<QLabel *>(QStringLiteral("fileTypeLabel"))->text();
            seen.nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
                seen.buttons.append(button->text());
            seen.folderType = dialog->iconProvider()->type(QFileInfo(dialog->directory().absolutePath()));
            seen.opaque = dialog->grab().toImage().pixelColor(2, 2).alpha() == 255;
            m_answer(*dialog);
        });
        m_timer.start(10);
    }
    SeenDialog seen;

private:
    std::function<void(QFileDialog &)> m_answer;
    QTimer m_timer;
};

void press(QFileDialog &dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox *>()->button(which)->click();
}

void typeName(QFileDialog &dialog, const QString &name)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
}

// Qt's dialog writes its own state among the user's settings: here into a
// folder of the test's.
struct QtDialogSettings {
    QtDialogSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path()); }
    ProgramFolderFixture config;
};

TEST(QtFileDialogTest, TheDialogsAreChineseStartWhereAskedAndOfferTheSampleFromItsOwnFolder)
{
    const QtDialogSettings dialogSettings;
    const QtTranslations translations;
    ASSERT_TRUE(translations.loaded());
    ProgramFolderFixture home;
    const auto at = [&](const char *relative) { return QDir::cleanPath(home.at(QString::fromUtf8(relative))); };
    for (const char *folder : {"图片", "音乐", "视频"})
        QDir().mkpath(at(folder));
    const QString photo = at("图片") + QStringLiteral("/春节.jpg");
    const QString sample = at("程序/yinyuegeci") + QStringLiteral("/甜蜜蜜.mp3");
    writeFile(photo);
    writeFile(sample);
    writeFile(at("音乐") + QStringLiteral("/老歌.mp3"));
    const QString settings = home.at(QStringLiteral("config/albumstudio.conf"));
    FileChooser files(settings, UserFolders{at(""), at("图片"), at("音乐"), at("视频"), QString()});
    const QStringList openButtons = {QStringLiteral("打开(&O)"), QStringLiteral("取消")};

    // Songs: Music is shown, the sample is in the name field and "打开" takes it.
    {
        DialogAnswer answer([](QFileDialog &dialog) { press(dialog, QDialogButtonBox::Open); });
        EXPECT_EQ(files.openFiles(nullptr, FileKind::Songs, QStringLiteral("添加音乐"),
                                  fileDialogFilter(QStringLiteral("添加音乐文件(MP3)|*.mp3;")), {sample}),
                  QStringList{sample});
        EXPECT_EQ(answer.seen.folder, at("音乐"));
        EXPECT_EQ(answer.seen.nameField, sample);
        EXPECT_EQ(answer.seen.lookIn, QStringLiteral("查找范围："));
        EXPECT_EQ(answer.seen.fileName, QStringLiteral("文件名称(&N)："));
        EXPECT_EQ(answer.seen.fileType, QStringLiteral("文件类型："));
        EXPECT_EQ(answer.seen.buttons, openButtons);
        EXPECT_TRUE(answer.seen.opaque);
        EXPECT_EQ(answer.seen.folderType, QStringLiteral("文件夹"));
    }
    // Photos: Pictures; the photo picked there is remembered.
    {
        DialogAnswer answer([](QFileDialog &dialog) {
            typeName(dialog, QStringLiteral("春节.jpg"));
            press(dialog, QDialogButtonBox::Open);
        });
        EXPECT_EQ(files.openFiles(nullptr, FileKind::Photos, QStringLiteral("添加相片"),
                                  fileDialogFilter(QStringLiteral("添加相片文件(JPG)|*.jpg;"))),
                  QStringList{photo});
        EXPECT_EQ(answer.seen.folder, at("图片"));
        EXPECT_TRUE(answer.seen.nameField.isEmpty());
    }
    // An album: Videos, "保存", the typed name in that folder.
    {
        DialogAnswer answer([](QFileDialog &dialog) {
            typeName(dialog, QStringLiteral("我们的相册.mp4"));
            press(dialog, QDialogButtonBox::Save);
        });
        EXPECT_EQ(files.saveFile(nullptr, FileKind::Albums, QStringLiteral("保存相册"),
                                 fileDialogFilter(QStringLiteral("MP4文件|*.mp4;"))),
                  at("视频") + QStringLiteral("/我们的相册.mp4"));
        EXPECT_EQ(answer.seen.folder, at("视频"));
        EXPECT_EQ(answer.seen.buttons, (QStringList{QStringLiteral("保存(&S)"), QStringLiteral("取消")}));
    }
    // A folder: the dialog lists folders only; "选择" takes the one it shows.
    {
        DialogAnswer answer([](QFileDialog &dialog) { press(dialog, QDialogButtonBox::Open); });
        EXPECT_EQ(files.openFolder(nullptr, FileKind::MediaFolders, QStringLiteral("查找文件所在的文件夹")), at(""));
        EXPECT_EQ(answer.seen.folder, at(""));
        EXPECT_EQ(answer.seen.buttons, (QStringList{QStringLiteral("选择(&C)"), QStringLiteral("取消")}));
        EXPECT_EQ(answer.seen.folderType, QStringLiteral("文件夹"));
        EXPECT_TRUE(answer.seen.opaque);
    }
    // Cancelled: nothing chosen, nothing remembered.
    {
        DialogAnswer answer([](QFileDialog &dialog) { press(dialog, QDialogButtonBox::Cancel); });
        EXPECT_TRUE(files.openFiles(nullptr, FileKind::Songs, QStringLiteral("添加音乐"), {}, {sample}).isEmpty());
        EXPECT_TRUE(answer.seen.seen);
    }
    EXPECT_EQ(FolderMemory(settings).folders(),
              (RememberedFolderMap{{FileKind::Photos, at("图片")},
                                   {FileKind::Albums, at("视频")},
                                   {FileKind::MediaFolders, at("")}}));
}

}  // namespace
