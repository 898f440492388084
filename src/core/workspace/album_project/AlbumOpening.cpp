/*
 * Replays a saved document into an empty project: the found files go through the import jobs, then
 * the saved details are laid over the rows those jobs made. Each media section becomes a list of
 * entries, and entriesOfRows later pairs table rows with them by path, so crops, bindings and
 * styles reach the right row even when a job left files out. Bindings wait until both songs and
 * lyrics are in their tables. The photo, song and lyrics jobs run under follow, which passes stop
 * requests inward and progress outward.
 */
#include "core/workspace/album_project/AlbumOpening.h"

#include "core/image/PictureError.h"
#include "core/image/ReplaceFile.h"
#include "core/music_lyrics/binding/Binding.h"
#include "core/music_lyrics/import/LyricsImportJob.h"
#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/music_lyrics/karaoke/KaraokeScripts.h"
#include "core/photos/import/ImportJob.h"
#include "core/photos/pictures/SlotPicture.h"
#include "core/project/album_file/SavedFaces.h"
#include "core/platform/Notifier.h"
#include "core/project/Project.h"
#include "core/project/album_file/SavedSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>

namespace album {

namespace {

// Steps of the job, each told as a thousandth-part of the whole.
enum Step { Photos, Songs, Lyrics, Karaoke, Rest, StepCount };
// With five steps the whole job counts to 5000; step n covers n * 1000 up to (n + 1) * 1000.
constexpr int kStepSize = 1000;
// No cell the windows write is longer; a longer saved one is cut.
constexpr qsizetype kLongestCell = 4096;

// One saved item joined with the place its file has now; `saved` keeps the whole JSON object, from
// which later steps read their own keys.
struct Entry {
    QString id;
    QString path;
    QJsonObject saved;
};

// The entries of `section` whose medium was found, in saved order.
QList<Entry> foundEntries(const AlbumDocument &document, const QString &section, const QHash<QString, QString> &media)
{
    QList<Entry> entries;
    // A section that is absent or not an array reads as an empty array and so yields no entries.
    for (const QJsonValue &value : document.sections.value(section).toArray()) {
        const QJsonObject saved = value.toObject();
        const QString id = saved.value(QLatin1String("media")).toString();
        const QString path = media.value(id);
        // An id without a path drops out here, so an index into the result is not an index into
        // the saved section.
        if (!path.isEmpty())
            entries.append({id, path, saved});
    }
    return entries;
}

QStringList pathsOf(const QList<Entry> &entries)
{
    QStringList paths;
    for (const Entry &entry : entries)
        paths << entry.path;
    return paths;
}

// For each table row, the entry it was added from: the rows came from
// `entries` in order, less the files a job left out (-1 for a row that
// matches none).
QList<int> entriesOfRows(const Table &table, int locationColumn, const QList<Entry> &entries)
{
    QList<int> indexes;
    int next = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        // With entries a, b, c and rows a, c, row 0 takes entry 0, then row 1 passes over b and
        // takes entry 2. The search never goes back: a row without a match uses up the remaining
        // entries, and every row after it gets -1 too. A path listed twice is given to two rows in
        // turn, because each match moves `next` on.
        while (next < entries.size() && entries[next].path != table.cell(r, locationColumn))
            ++next;
        indexes.append(next < entries.size() ? next++ : -1);
    }
    return indexes;
}

// Tells `progress` that `value` steps are done (when that is further on).
void reach(JobProgress &progress, int value)
{
    // Progress never moves backwards; a value already reached is ignored.
    if (value <= progress.done())
        return;
    // Going from 1200 to 1500 skips 299 steps and advances by the last one.
    progress.skip(value - progress.done() - 1);
    progress.advance();
}

// A value that is not a string gives an empty text.
QString savedText(const QJsonValue &value) { return value.toString().left(kLongestCell); }

// Sets the cells of `row` from column `from` on that `saved` holds under
// their captions, except column `except`.
void restoreCells(Table &table, int row, const QJsonObject &saved, int from, int except = -1)
{
    for (int c = from; c < table.columnCount(); ++c) {
        const QJsonValue value = saved.value(table.captions().at(c));
        // A caption that is absent from `saved` leaves the cell as the import filled it, so an
        // empty object changes nothing.
        if (c != except && value.isString())
            table.setCell(row, c, savedText(value));
    }
}

void appendSavedRows(Table &table, const QJsonArray &rows)
{
    for (const QJsonValue &value : rows) {
        const QJsonObject saved = value.toObject();
        QStringList cells;
        // Cells are looked up by caption, so the order of keys in the file does not matter; a
        // missing one becomes an empty cell, and the row still has one cell for each caption.
        for (const QString &caption : table.captions())
            cells << savedText(saved.value(caption));
        table.appendRow(cells);
    }
}

// Puts the slot pictures cropped by hand back in place of the import's.
void restoreCrops(Project &project, const QList<Entry> &photos, const QHash<QString, QString> &media,
                  Notifier &notifier)
{
    QStringList failed;
    const QList<int> rows = entriesOfRows(project.PhotoTable, PhotoCol::Location, photos);
    for (int r = 0; r < rows.size(); ++r) {
        const QString crop = rows[r] < 0 ? QString()
                                         : media.value(photos[rows[r]].saved.value(QLatin1String("cropMedia")).toString());
        // A row without an entry, a photo saved without a crop and a crop that was not found all
        // keep the import's picture.
        if (crop.isEmpty())
            continue;
        QFile file(crop);
        try {
            // Thrown to the handler below, so that one unreadable crop is only listed and the
            // other photos still get theirs.
            if (!file.open(QIODevice::ReadOnly))
                throw PictureError(crop, QStringLiteral("无法读取"));
            // The target path comes from the row as the import filled it, so this can run only
            // after the photo job.
            ReplaceFileContents(SlotPicturePath(project, project.PhotoTable.row(r)), file.readAll());
        } catch (const PictureError &) {
            failed << QFileInfo(project.PhotoTable.cell(r, PhotoCol::Location)).fileName();
        }
    }
    if (!failed.isEmpty())
        notifier.MessageBox(QStringLiteral("以下相片的剪裁未能恢复：") + failed.join(QStringLiteral("、")));
}

// Looks only at the tables that run() fills; settings and stored faces do not count.
bool isEmpty(const Project &project)
{
    return project.PhotoTable.isEmpty() && project.MusicTable.isEmpty() && project.LyricsTable.isEmpty()
           && project.KaraokeStyleTable.isEmpty() && project.CaptionTable.isEmpty()
           && project.PictureEffectTable.isEmpty();
}

}  // namespace

// The project and the notifier are held by reference and must outlive the job.
AlbumOpeningJob::AlbumOpeningJob(Project &project, Notifier &notifier, RandomIndex random)
    : m_project(project), m_notifier(notifier), m_random(std::move(random))
{
}

template <typename Job>
void AlbumOpeningJob::follow(Job &job, int step)
{
    // The stop is handed on only when the inner job reports progress. The callback holds `job` by
    // reference, so it must not be called after that job is gone.
    job.setProgress([this, &job, step](int done, int total) {
        if (m_progress.stopRequested())
            job.stop();
        // In step 1, 3 of 4 files done gives 1000 + 3 * 1000 / 4 = 1750. A total of 0 counts as
        // the start of the step, and `done` is capped at `total` so that a step cannot run into
        // the next one.
        reach(m_progress, step * kStepSize + (total > 0 ? std::min(done, total) * kStepSize / total : 0));
    });
}

bool AlbumOpeningJob::run(const AlbumDocument &document, const QHash<QString, QString> &media)
{
    if (!isEmpty(m_project))
        return false;
    m_progress.restart(StepCount * kStepSize, true);

    const QJsonObject settings = document.sections.value(QLatin1String("settings")).toObject();
    RestoreSettings(m_project.settings, settings);
    RestoreOutput(m_project.settings, document.sections.value(QLatin1String("output")).toObject());
    // The opening video is saved as a medium id, so its path is looked up afresh; a video that was
    // not found leaves the path empty.
    m_project.settings.OpeningVideoPath = media.value(settings.value(QLatin1String("openingMedia")).toString());

    const QList<Entry> photos = foundEntries(document, QStringLiteral("photos"), media);
    QList<PlannedPlacement> plan;
    // The plan gets one placement for each photo in the same order, matching the path list handed
    // to the job with it.
    for (const Entry &photo : photos) {
        const QString name = photo.saved.value(QLatin1String("template")).toString();
        // A relative template name is placed below the animation packages folder, whose path has
        // no closing slash; an absolute one is used as it stands.
        plan.append({photo.saved.value(QLatin1String("instance")).toInt(),
                     QDir::isAbsolutePath(name) ? name : m_project.paths().animationPackages() + QLatin1Char('/') + name,
                     photo.saved.value(QLatin1String("slot")).toInt(), savedText(photo.saved.value(QLatin1String("tag")))});
    }
    for (const Entry &photo : photos) {
        // Faces saved with the album are taken as they are, not searched again.
        if (const auto faces = RestoredFaces(photo.saved.value(QLatin1String("faces"))))
            m_project.faces.set(photo.path, *faces);
    }
    if (!photos.isEmpty()) {
        ImportJob job(m_project, m_notifier, m_random);
        follow(job, Photos);
        job.run(pathsOf(photos), plan);
    }
    if (m_progress.stopRequested())
        return false;
    restoreCrops(m_project, photos, media, m_notifier);

    const QList<Entry> songs = foundEntries(document, QStringLiteral("songs"), media);
    if (!songs.isEmpty()) {
        MusicImportJob job(m_project, m_notifier);
        follow(job, Songs);
        job.run(pathsOf(songs));
    }
    if (m_progress.stopRequested())
        return false;
    const QList<Entry> lyrics = foundEntries(document, QStringLiteral("lyrics"), media);
    if (!lyrics.isEmpty()) {
        LyricsImportJob job(m_project, m_notifier);
        follow(job, Lyrics);
        job.run(pathsOf(lyrics));
    }
    if (m_progress.stopRequested())
        return false;
    const QList<Entry> karaoke = foundEntries(document, QStringLiteral("karaoke"), media);
    if (!karaoke.isEmpty())
        ImportKaraokeScripts(m_project, pathsOf(karaoke), m_notifier);
    // Brings the count to 4000, which also makes up for sections that had no entries and ran no
    // job.
    reach(m_progress, Rest * kStepSize);

    // The songs keep the lyrics they were bound to, and only those.
    const QList<int> songRows = entriesOfRows(m_project.MusicTable, MusicCol::Location, songs);
    const QList<int> lyricsRows = entriesOfRows(m_project.LyricsTable, LyricsCol::Location, lyrics);
    // Clears whatever bindings exist after the imports; otherwise a song saved without lyrics
    // could keep one.
    UnbindAll(m_project);
    for (int song = 0; song < songRows.size(); ++song) {
        if (songRows[song] < 0)
            continue;
        const QString wanted = songs[songRows[song]].saved.value(QLatin1String("lyricsMedia")).toString();
        for (int row = 0; row < lyricsRows.size(); ++row) {
            // The saved link is a medium id, compared with the id of the entry behind each lyrics
            // row. The first match is bound, and a song whose lyrics are not in the table stays
            // unbound.
            if (lyricsRows[row] >= 0 && lyrics[lyricsRows[row]].id == wanted) {
                BindSongToLyrics(m_project, song, row);
                break;
            }
        }
    }
    // Their styles.
    const auto style = [](const QList<Entry> &entries, int index) {
        // A row without an entry gets an empty object, which restoreCells treats as nothing to
        // restore.
        return index >= 0 ? entries[index].saved.value(QLatin1String("style")).toObject() : QJsonObject();
    };
    for (int row = 0; row < lyricsRows.size(); ++row)
        restoreCells(m_project.LyricsTable, row, style(lyrics, lyricsRows[row]), LyricsCol::ColourName);
    const QList<int> karaokeRows = entriesOfRows(m_project.KaraokeStyleTable, KaraokeCol::Location, karaoke);
    // Location is excepted so that the cell keeps the path the script was imported from now, even
    // if the saved style holds another.
    for (int row = 0; row < karaokeRows.size(); ++row)
        restoreCells(m_project.KaraokeStyleTable, row, style(karaoke, karaokeRows[row]), KaraokeCol::ColourName,
                     KaraokeCol::Location);

    // Captions and picture effects are not matched to media; their rows are added straight from
    // the document in saved order.
    appendSavedRows(m_project.CaptionTable, document.sections.value(QLatin1String("captions")).toArray());
    appendSavedRows(m_project.PictureEffectTable, document.sections.value(QLatin1String("pictureEffects")).toArray());
    m_progress.complete();
    return true;
}

}  // namespace album
