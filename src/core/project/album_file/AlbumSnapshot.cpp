/*
 * Turns the live project tables into an AlbumDocument plus the list of files to copy into the
 * project file. SnapshotAlbum goes through photos, songs, lyrics, karaoke and the opening video in
 * turn; a shared MediaList gives each file an id, and the sections then name the file by that id.
 * The helpers turn table rows into JSON keyed by caption and shorten template paths. Media are
 * numbered as they are first met, so the order of the loops decides the ids. The first file that
 * cannot be described ends the run with false and leaves the snapshot partly filled.
 */
#include "core/project/album_file/AlbumSnapshot.h"

#include "core/platform/FolderOps.h"
#include "core/project/Project.h"
#include "core/project/StoredWords.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/project/album_file/SavedFaces.h"
#include "core/project/album_file/SavedSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>

namespace album {

namespace {

// The folder below "media/" each kind of file is packed into.
QString packFolder(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photo: return QStringLiteral("photos/");
    case MediaKind::Song: return QStringLiteral("music/");
    case MediaKind::Lyrics: return QStringLiteral("lyrics/");
    case MediaKind::Karaoke: return QStringLiteral("karaoke/");
    case MediaKind::OpeningVideo: return QStringLiteral("video/");
    case MediaKind::Crop: return QStringLiteral("crops/");
    }
    return QString();
}

// Collects the media of the album, each file once.
class MediaList {
public:
    MediaList(const QString &projectFile, bool pack, const QString &packBelow, AlbumSnapshot *snapshot,
              FingerprintCache *cache)
        : m_projectFile(projectFile),
          m_pack(pack),
          m_packBelow(packBelow),
          m_snapshot(snapshot),
          m_cache(cache)
    {
    }

    // The id of `file`, added on its first use; empty with the reason when
    // it cannot be read.
    QString idOf(const QString &file, MediaKind kind, QString *reason)
    {
        // The absolute path is the key, so a file reached by a relative and an absolute path is
        // listed once. A file met again keeps the kind of its first use.
        const QString key = QFileInfo(file).absoluteFilePath();
        if (const auto it = m_ids.constFind(key); it != m_ids.constEnd())
            return *it;
        MediaReference reference;
        // Ids count from the entries already listed: the first file is "m1", the next new one
        // "m2". A file that fails is not appended, so it uses up no number.
        reference.id = QStringLiteral("m%1").arg(m_snapshot->document.media.size() + 1);
        reference.kind = kind;
        if (!DescribeMedia(file, m_projectFile, &reference, reason, m_cache))
            return QString();
        if (m_pack || IsInFolder(key, m_packBelow)) {
            // The number in front keeps equal file names apart: a.jpg from two folders becomes
            // "photos/1-a.jpg" and "photos/2-a.jpg". It is the same number as in the id, so it has
            // to be taken before the reference is appended.
            reference.packed = packFolder(kind) + QStringLiteral("%1-%2").arg(m_snapshot->document.media.size() + 1)
                                                      .arg(QFileInfo(file).fileName());
            m_snapshot->packed.append({reference.packed, key});
        }
        m_snapshot->document.media.append(reference);
        m_ids.insert(key, reference.id);
        return reference.id;
    }

private:
    QString m_projectFile;
    bool m_pack;
    QString m_packBelow;
    // Not owned; idOf writes into its media and packed lists, so the snapshot must outlive this
    // object.
    AlbumSnapshot *m_snapshot;
    FingerprintCache *m_cache;
    QHash<QString, QString> m_ids;
};

// The cells of `row` from column `from` on, under their captions.
QJsonObject cellsByCaption(const Table &table, const QStringList &row, int from = 0)
{
    QJsonObject cells;
    // A row shorter than the captions gives empty text for its missing cells. Captions act as
    // keys, so they must differ within a table, or a later column would replace an earlier one.
    for (int c = from; c < table.columnCount(); ++c)
        cells.insert(table.captions().at(c), row.value(c));
    return cells;
}

QJsonArray rowsByCaption(const Table &table)
{
    QJsonArray rows;
    for (const QStringList &row : table.rows())
        rows.append(cellsByCaption(table, row));
    return rows;
}

// A template's movie package relative to the installed movie packages (the
// library names a template by it), as another installation finds it; a
// package elsewhere keeps its whole path.
QString templateName(const Project &project, const QString &location)
{
    // cleanPath drops the trailing "/" of the folder, so the test below adds it back. That keeps a
    // neighbour such as "wjj_012" from matching "wjj_01", and the + 1 skips the slash:
    // "wjj_01/a/b.rar" becomes "a/b.rar".
    const QString packages = QDir::cleanPath(project.paths().animationPackages());
    const QString cleaned = QDir::cleanPath(location);
    if (cleaned.startsWith(packages + QLatin1Char('/')))
        return cleaned.mid(packages.size() + 1);
    return location;
}

}  // namespace

bool SnapshotAlbum(const Project &project, const QString &projectFile, bool pack, AlbumSnapshot *snapshot,
                   QString *reason, FingerprintCache *cache, const QString &packBelow)
{
    *snapshot = AlbumSnapshot();
    snapshot->document.edition = project.edition();
    // Built after the snapshot was emptied, because ids and pack numbers are counted from the
    // media it holds.
    MediaList media(projectFile, pack, packBelow, snapshot, cache);
    QJsonObject &sections = snapshot->document.sections;

    QJsonArray photos;
    for (const QStringList &row : project.PhotoTable.rows()) {
        const QString id = media.idOf(row[PhotoCol::Location], MediaKind::Photo, reason);
        if (id.isEmpty())
            return false;
        // Works on a copy of the cell: "picture_3" is saved as the number 3, and text that is no
        // number as 0.
        QString slot = row[PhotoCol::SlotPicture];
        slot.remove(QStringLiteral("picture_"));
        QJsonObject photo{{QStringLiteral("media"), id},
                          {QStringLiteral("instance"), row[PhotoCol::InstanceFolder].toInt()},
                          {QStringLiteral("template"), templateName(project, row[PhotoCol::TemplateLocation])},
                          {QStringLiteral("slot"), slot.toInt()},
                          {QStringLiteral("tag"), row[PhotoCol::PlacementTag]}};
        // The faces found at import, so that opening the album need not search again.
        if (project.faces.searched(row[PhotoCol::Location]))
            photo.insert(QStringLiteral("faces"), SavedFaces(project.faces.of(row[PhotoCol::Location])));
        photos.append(photo);
    }
    sections.insert(QStringLiteral("photos"), photos);

    QJsonArray songs;
    for (const QStringList &row : project.MusicTable.rows()) {
        const QString id = media.idOf(row[MusicCol::Location], MediaKind::Song, reason);
        if (id.isEmpty())
            return false;
        // Every music row adds exactly one entry, so an index in songs is also a row of
        // MusicTable; the binding step below relies on this. The lyrics stay null until a lyrics
        // row claims the song.
        songs.append(QJsonObject{{QStringLiteral("media"), id}, {QStringLiteral("lyricsMedia"), QJsonValue()}});
    }
    QJsonArray lyrics;
    for (const QStringList &row : project.LyricsTable.rows()) {
        const QString id = media.idOf(row[LyricsCol::Location], MediaKind::Lyrics, reason);
        if (id.isEmpty())
            return false;
        lyrics.append(QJsonObject{{QStringLiteral("media"), id},
                                  {QStringLiteral("style"), cellsByCaption(project.LyricsTable, row, LyricsCol::ColourName)}});
        // A binding shows as the same key in both rows.
        const QString key = row[LyricsCol::BoundMusicKey];
        // The word for no binding must be ruled out first, or unbound lyrics could be matched to a
        // song that stores the same word.
        const int song = key == kStoredNone ? -1 : project.MusicTable.findRow(MusicCol::BoundLyricsKey, key);
        if (song >= 0) {
            // at() hands out a copy, so the changed entry has to be put back. If two lyrics rows
            // share a key, the later one stays.
            QJsonObject entry = songs.at(song).toObject();
            entry.insert(QStringLiteral("lyricsMedia"), id);
            songs.replace(song, entry);
        }
    }
    // Inserted only now, since the section takes the array as it stands and the lyrics loop was
    // still filling in bindings.
    sections.insert(QStringLiteral("songs"), songs);
    sections.insert(QStringLiteral("lyrics"), lyrics);

    QJsonArray karaoke;
    for (const QStringList &row : project.KaraokeStyleTable.rows()) {
        const QString id = media.idOf(row[KaraokeCol::Location], MediaKind::Karaoke, reason);
        if (id.isEmpty())
            return false;
        QJsonObject style = cellsByCaption(project.KaraokeStyleTable, row, KaraokeCol::ColourName);
        // The style runs from ColourName to the last column; the file's location is taken out
        // because the media id already stands for it.
        style.remove(project.KaraokeStyleTable.captions().at(KaraokeCol::Location));
        karaoke.append(QJsonObject{{QStringLiteral("media"), id}, {QStringLiteral("style"), style}});
    }
    sections.insert(QStringLiteral("karaoke"), karaoke);
    sections.insert(QStringLiteral("captions"), rowsByCaption(project.CaptionTable));
    sections.insert(QStringLiteral("pictureEffects"), rowsByCaption(project.PictureEffectTable));

    QJsonObject settings = SavedSettings(project.settings);
    // Without an opening video the "openingMedia" key is left out altogether, rather than stored
    // as empty text.
    if (!project.settings.OpeningVideoPath.isEmpty()) {
        const QString id = media.idOf(project.settings.OpeningVideoPath, MediaKind::OpeningVideo, reason);
        if (id.isEmpty())
            return false;
        settings.insert(QStringLiteral("openingMedia"), id);
    }
    sections.insert(QStringLiteral("settings"), settings);
    sections.insert(QStringLiteral("output"), SavedOutput(project.settings));
    return true;
}

}  // namespace album
