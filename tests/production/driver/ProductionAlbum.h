#pragma once

// A project made the way photo import leaves it: the shipped templates linked
// into a private program folder, template instances in the photo table, their
// movies unwrapped, the closing movie and one coloured slot picture per photo.

#include "TestSupport.h"

#include "core/platform/Notifier.h"
#include "core/project/Project.h"

#include <QColor>
#include <QImage>
#include <QSize>

namespace album::test {

class ProductionAlbum {
public:
    explicit ProductionAlbum(Edition edition = Edition::Professional);

    // Adds `count` instances of one-photo landscape templates, taking the
    // shipped templates in turn from `firstTemplate` (a TemplateTable row).
    void addInstances(int count, int firstTemplate = 0);
    // Sum of the frame counts of the instances added.
    long long instanceFrames() const { return m_instanceFrames; }
    // The album's picture count: instance frames + 100.
    long long albumFrames() const { return m_instanceFrames + 100; }

    QString out(const QString &name) const { return dir.at(name); }

    ProgramFolderFixture dir;
    Project project;
    RecordingNotifier notifier;

private:
    long long m_instanceFrames = 0;
};

// Writes a WAV of a stereo tone (made by the test, no outside tools).
void writeSong(const QString &path, double seconds);

}  // namespace album::test
