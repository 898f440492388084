/*
 * Opens four file dialogs through FileChooser, one after another, and has each photographed and
 * cancelled from a timer while it is open. shootFileDialogs first fills a temporary home folder
 * with sample files, so that the dialogs list the same names on every machine. A DialogShot has to
 * exist before the call that opens its dialog, because its timer does its work inside that
 * dialog's event loop.
 */
#include "FileDialogShots.h"

#include "Gallery.h"
#include "GalleryAlbum.h"

#include "app/frame/FileChooser.h"
#include "app/frame/PhotoFileFilter.h"

#include "core/production/AlbumOutput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace album::gallery {

namespace {

// Shoots the next file dialog once it shows, then closes it.
class DialogShot : public QObject {
public:
    DialogShot(Gallery &gallery, QString name) : m_gallery(gallery), m_name(std::move(name))
    {
        // Ticks are ignored until a visible QFileDialog is the active modal widget, so the shot
        // can be armed before the dialog exists.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped first because shoot() runs pending events, and a further tick there would
            // photograph the same dialog again.
            m_timer.stop();
            m_gallery.shoot(dialog, m_name);
            // Cancelling ends the modal dialog, which lets the call that opened it return without
            // a choice.
            dialog->reject();
        });
        m_timer.start(20);
    }

private:
    Gallery &m_gallery;
    QString m_name;
    QTimer m_timer;
};

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
}

}  // namespace

void shootFileDialogs(Gallery &gallery, const GalleryAlbum &album)
{
    // Must live until the last dialog is closed: the settings path and the user folders lie below
    // it, and its destructor deletes the tree.
    QTemporaryDir home;
    const QString root = home.path() + QLatin1Char('/');
    // Qt's dialog keeps its own state among the user's settings: not the real user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + QStringLiteral(".config"));
    UserFolders user{home.path(), root + QStringLiteral("图片"), root + QStringLiteral("音乐"),
                     root + QStringLiteral("视频"), root + QStringLiteral("文档")};
    for (const QString &folder : {user.pictures + QStringLiteral("/2025国庆旅行"), user.music, user.videos,
                                  user.documents})
        QDir().mkpath(folder);
    const QStringList names = {QStringLiteral("春节全家福.jpg"), QStringLiteral("外婆八十大寿.jpg"),
                               QStringLiteral("IMG_20260214_183005.jpg"), QStringLiteral("毕业典礼 合影.JPG")};
    // Photos are reused in turn when there are fewer than names: with three, the fourth name gets
    // photo 0 again. The album must hold at least one, since the count is the divisor.
    for (int i = 0; i < names.size(); ++i)
        QFile::copy(album.photos().value(i % album.photos().size()), user.pictures + QLatin1Char('/') + names[i]);
    // A phone's photo and a screenshot beside them (the dialog tells them by name).
    QFile::copy(album.photos().value(0), user.pictures + QStringLiteral("/IMG_0412.HEIC"));
    // Decoded and saved again instead of copied, so that the content really is PNG as the name
    // says.
    QImage(album.photos().value(1)).save(user.pictures + QStringLiteral("/屏幕截图 2026-12-30.png"));
    for (const char *song : {"月亮代表我的心.mp3", "小城故事.mp3"})
        touch(user.music + QLatin1Char('/') + QString::fromUtf8(song));
    touch(user.videos + QStringLiteral("/2025国庆旅行.mp4"));
    FileChooser files(root + QStringLiteral(".config/Velquor/albumstudio.conf"), user);

    {
        // The block ends the shot with its dialog, so a shot that never fired cannot put its name
        // on the next dialog.
        DialogShot shot(gallery, QStringLiteral("file-dialog-add-photos"));
        files.openFiles(nullptr, FileKind::Photos, QStringLiteral("添加相片"),
                        photoFileDialogFilter());
    }
    {
        DialogShot shot(gallery, QStringLiteral("file-dialog-add-music"));
        // mid(0, 1) offers at most the first song, and an empty list if there is none.
        files.openFiles(nullptr, FileKind::Songs, QStringLiteral("添加音乐"),
                        fileDialogFilter(QStringLiteral("添加音乐文件(MP3)|*.mp3;")), album.songs().mid(0, 1));
    }
    {
        AlbumTypeOutput mp4;
        AlbumTypeOutputFor(QStringLiteral("MP4"), &mp4);
        DialogShot shot(gallery, QStringLiteral("file-dialog-save-album"));
        files.saveFile(nullptr, FileKind::Albums, QStringLiteral("保存相册"), fileDialogFilter(mp4.filter));
    }
    {
        DialogShot shot(gallery, QStringLiteral("file-dialog-find-folder"));
        files.openFolder(nullptr, FileKind::MediaFolders, QStringLiteral("查找文件所在的文件夹"));
    }
}

}  // namespace album::gallery
