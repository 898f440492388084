// Album project files: the archive, its album.json and the packed media
// taken out of it.
#include "FuzzSupport.h"

#include "core/project/album_file/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = album::fuzz::bytesOf(data, size);
    QString message;
    std::optional<album::OpenedProject> opened =
        album::OpenProjectBytes(bytes, QStringLiteral("fuzz.vqalbum"), &message);
    if (!opened)
        return 0;
    const QString target = album::fuzz::inputFile(QByteArray(), ".extracted");
    for (const QString &entry : opened->archive->mediaEntries()) {
        QString reason;
        opened->archive->extract(entry, target, &reason);
    }
    return 0;
}
