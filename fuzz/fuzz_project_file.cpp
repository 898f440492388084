// Album project files: the archive, its album.json with the faces of its
// photos and the packed media taken out of it.
#include "FuzzSupport.h"

#include "core/project/album_file/ProjectFile.h"
#include "core/project/album_file/SavedFaces.h"

#include <QJsonArray>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = album::fuzz::bytesOf(data, size);
    QString message;
    std::optional<album::OpenedProject> opened =
        album::OpenProjectBytes(bytes, QStringLiteral("fuzz.vqalbum"), &message);
    if (!opened)
        return 0;
    for (const QJsonValue &photo : opened->document.sections.value(QLatin1String("photos")).toArray())
        album::RestoredFaces(photo.toObject().value(QLatin1String("faces")));
    const QString target = album::fuzz::inputFile(QByteArray(), ".extracted");
    for (const QString &entry : opened->archive->mediaEntries()) {
        QString reason;
        opened->archive->extract(entry, target, &reason);
    }
    return 0;
}
