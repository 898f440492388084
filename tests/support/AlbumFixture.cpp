/*
 * Sets up an album project for tests: writes template packages and loads them as the library,
 * makes photo files, imports them, and reads back the slot pictures. Templates go in before an
 * import, because the choice handed to the import job searches the loaded library's lists. The
 * methods share one project, notifier and folder, so what one call leaves behind is seen by the
 * next.
 */
#include "AlbumFixture.h"

#include "PictureFixtures.h"

#include "core/image/JpegWriter.h"
#include "core/photos/import/ImportJob.h"
#include "core/templates/LayeredPackage.h"
#include "core/templates/TemplateLibraryLoader.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <map>

namespace album::test {

// k is raised before use, so names run 01.rar, 02.rar and so on, and a template and its movie
// share a name. A failed ASSERT returns from this function only; the calling code carries on.
void AlbumFixture::installTemplates(const std::vector<TemplateText> &templates)
{
    int k = 0;
    for (const TemplateText &text : templates) {
        const QString name = QStringLiteral("%1.rar").arg(++k, 2, 10, QLatin1Char('0'));
        LayeredPackage::WritePackage(IniBytes(text), project.paths().parameterPackages() + "/" + name);
        LayeredPackage::WritePackage("movie " + name.toUtf8(), project.paths().animationPackages() + "/" + name);
    }
    LayeredPackage::WritePackage("closing movie", project.paths().closingPackage());
    ASSERT_EQ(LoadTemplateLibrary(project, notifier), LibraryLoadOutcome::Loaded);
    ASSERT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
}

// A slot given as 720x540 becomes widths |720| and heights |540|. The portrait template starts as
// a copy of the landscape one, so the two differ only in box size and orientation.
void AlbumFixture::installSingleTemplates(const QString &landscapeSlot, const QString &portraitSlot)
{
    TemplateText landscape;
    landscape.widths = "|" + landscapeSlot.section('x', 0, 0) + "|";
    landscape.heights = "|" + landscapeSlot.section('x', 1, 1) + "|";
    TemplateText portrait = landscape;
    portrait.widths = "|" + portraitSlot.section('x', 0, 0) + "|";
    portrait.heights = "|" + portraitSlot.section('x', 1, 1) + "|";
    portrait.orientations = "|shu|";
    installTemplates({landscape, portrait});
}

QString AlbumFixture::writePhoto(const QString &name, const QImage &picture, int orientation)
{
    const QString path = dir.at("photos/" + name);
    writeFile(path, orientation == 1 ? EncodeJpeg(picture, 92) : jpegWithOrientation(picture, orientation, false, 92));
    return path;
}

QStringList AlbumFixture::installPairTemplateWithFivePhotos()
{
    TemplateText pair;
    pair.photoCount = "2";
    pair.widths = "|720|300|";
    pair.heights = "|540|300|";
    pair.orientations = "|heng|heng|";
    installTemplates({pair, TemplateText{}});
    const QColor colours[5] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
    QStringList files;
    for (int i = 0; i < 5; ++i)
        files << plainPhoto(QStringLiteral("s%1.jpg").arg(i), 400, 300, colours[i]);
    return files;
}

QString AlbumFixture::plainPhoto(const QString &name, int w, int h, QColor colour)
{
    QImage picture(w, h, QImage::Format_RGB888);
    picture.fill(colour);
    return writePhoto(name, picture);
}

// The caller passes only n, not which list it means, so a list is recognised by having n rows. If
// both have n rows, the first is searched first; with no match the result is 0. The returned
// function holds this fixture's pointer and must not outlive it.
RandomIndex AlbumFixture::preferring(const QString &photoCount)
{
    return [this, photoCount](int n) {
        for (const Table *list : {&project.library.ListView_hengzhaopian_suijishu,
                                  &project.library.ListView_shuzhaopian_suijishu}) {
            if (list->rowCount() != n)
                continue;
            for (int r = 0; r < n; ++r) {
                if (list->cell(r, OrientationCol::PhotoCount) == photoCount)
                    return r;
            }
        }
        return 0;
    };
}

int AlbumFixture::import(const QStringList &files, const QString &photoCount)
{
    ImportJob job(project, notifier, preferring(photoCount));
    return job.run(files);
}

QImage AlbumFixture::slotPicture(int instance, const QString &name) const
{
    QImageReader reader(project.paths().instanceFolder(instance) + name + ".rar");
    EXPECT_EQ(reader.format(), QByteArray("jpeg")) << reader.fileName().toStdString();
    return reader.read();
}

QString AlbumFixture::thumbnailPath(int n) const
{
    return project.paths().photoThumbnails() + QStringLiteral("tp_slt_1_%1.bmp").arg(n);
}

// The modification time is kept beside the bytes, so a file rewritten with the same content can
// still show up as touched.
std::map<QString, FileState> snapshotFiles(const QString &root)
{
    std::map<QString, FileState> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = {readBytes(path), QFileInfo(path).lastModified()};
    }
    return files;
}

QImage bandedPicture(int w, int h, bool vertical, const QColor (&colours)[4])
{
    QImage picture(w, h, QImage::Format_RGB888);
    QPainter painter(&picture);
    for (int i = 0; i < 4; ++i) {
        // Each band's size is the difference of two rounded edges, so the bands meet without gaps:
        // w = 10 gives edges 0, 2, 5, 7 and 10.
        if (vertical)
            painter.fillRect(w * i / 4, 0, w * (i + 1) / 4 - w * i / 4, h, colours[i]);
        else
            painter.fillRect(0, h * i / 4, w, h * (i + 1) / 4 - h * i / 4, colours[i]);
    }
    return picture;
}

}  // namespace album::test
