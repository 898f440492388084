#pragma once

#include "core/project/Edition.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace album {

// What a media file is to the album. A crop is the slot picture a photo was
// cropped into by hand: it exists only packed, below "media/crops/".
enum class MediaKind { Photo, Song, Lyrics, Karaoke, OpeningVideo, Crop };

// A file the album uses, as the project file records it: where it was
// (relative to the project file's folder, and absolute as a fallback), its
// size and SHA-256 so a moved copy can be recognised, and its entry below
// "media/" when the project was packed.
struct MediaReference {
    QString id;  // unique within the document, e.g. "m12"
    MediaKind kind = MediaKind::Photo;
    QString path;          // relative, "/"-separated
    QString absolutePath;  // where it was when saved
    qint64 size = -1;
    QByteArray sha256;  // 64 lower-case hex digits
    QString packed;     // "photos/1-a.jpg" below "media/", or empty

    // The file's name where it was when saved.
    QString fileName() const;
    bool operator==(const MediaReference &other) const = default;
};

// album.json of a project file: the envelope every version keeps (format
// word, schema version, edition), the media the album uses, and the album's
// decisions by section ("photos", "songs", "lyrics", "karaoke", "captions",
// "pictureEffects", "settings", "output", and "session" for what an autosave
// remembers of the program's state), each an array or object of plain
// values that names media by id.
struct AlbumDocument {
    static constexpr int kVersion = 1;
    static const QString kFormat;  // "vqalbum"

    int version = kVersion;
    Edition edition = Edition::Professional;
    QList<MediaReference> media;
    QJsonObject sections;

    const MediaReference *findMedia(const QString &id) const;
    bool operator==(const AlbumDocument &other) const = default;
};

QString MediaKindWord(MediaKind kind);

// album.json's text for `document` (UTF-8, indented).
QByteArray WriteAlbumDocument(const AlbumDocument &document);
// Reads album.json; nothing, with the reason in the user's words, when it is
// not JSON, is of another format or a newer version, or breaks the schema
// (a missing or mistyped field, a media id used twice or named by a section
// but not listed, a packed entry that is not a safe name).
std::optional<AlbumDocument> ReadAlbumDocument(const QByteArray &text, QString *reason);

}  // namespace album
