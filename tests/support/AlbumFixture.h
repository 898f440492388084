#pragma once

#include "TemplateFixtures.h"

#include "core/platform/Notifier.h"
#include "core/templates/RandomIndex.h"
#include "core/project/Project.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QImage>

#include <map>
#include <vector>

namespace album::test {

// A workspace with a small installed template library, photos made on the
// spot, and helpers to look at what an import wrote.
class AlbumFixture : public ::testing::Test {
protected:
    // Installs the templates (packages "01.rar", "02.rar", ... in both package
    // folders) and the closing package, then loads the library.
    void installTemplates(const std::vector<TemplateText> &templates);
    // A single-photo landscape and a single-photo portrait template with the
    // given slot sizes.
    void installSingleTemplates(const QString &landscapeSlot = QStringLiteral("720x540"),
                                const QString &portraitSlot = QStringLiteral("540x720"));

    // A two-photo landscape template (slots 720 × 540 and 300 × 300) beside a
    // single-photo one, and five landscape photos s0.jpg .. s4.jpg in five
    // colours, returned in order.
    QStringList installPairTemplateWithFivePhotos();

    // Writes a JPEG photo of `picture` (with an Exif orientation when not 1).
    QString writePhoto(const QString &name, const QImage &picture, int orientation = 1);
    // A w × h photo in one colour.
    QString plainPhoto(const QString &name, int w, int h, QColor colour = Qt::gray);

    // Runs an import of `files`; the draws prefer templates of `photoCount`
    // photos (the first candidate otherwise).
    int import(const QStringList &files, const QString &photoCount = QStringLiteral("1"));
    // A random source that draws the first candidate holding `photoCount` photos.
    RandomIndex preferring(const QString &photoCount);

    QImage slotPicture(int instance, const QString &name = QStringLiteral("picture_1")) const;
    QString thumbnailPath(int n) const;

    ProgramFolderFixture dir;
    Project project{Edition::Lite, dir.path()};
    RecordingNotifier notifier;
};

// Contents and modification times of every file below `root`.
struct FileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState &other) const = default;
};
std::map<QString, FileState> snapshotFiles(const QString &root);

// Four bands of the given colours, side by side (vertical bands) or one
// above the other.
QImage bandedPicture(int w, int h, bool vertical, const QColor (&colours)[4]);

}  // namespace album::test
