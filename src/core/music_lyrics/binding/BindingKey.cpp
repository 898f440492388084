/*
 * Makes new binding keys by scanning the keys stored in both tables, so no counter has to be saved
 * with the project.
 */
#include "core/music_lyrics/binding/BindingKey.h"

#include "core/project/Project.h"

namespace album {

namespace {

const QString kPrefix = QStringLiteral("bangding_");

// Returns 0 for "wu", foreign text or an unreadable number, so such cells cannot raise the
// maximum.
qulonglong keyNumber(const QString &key)
{
    if (!key.startsWith(kPrefix))
        return 0;
    bool ok = false;
    const qulonglong number = key.mid(kPrefix.size()).toULongLong(&ok);
    return ok ? number : 0;
}

}  // namespace

QString NewBindingKey(const Project &project)
{
    qulonglong highest = 0;
    for (const QStringList &row : project.MusicTable.rows())
        highest = std::max(highest, keyNumber(row[MusicCol::BoundLyricsKey]));
    for (const QStringList &row : project.LyricsTable.rows())
        highest = std::max(highest, keyNumber(row[LyricsCol::BoundMusicKey]));
    // With "bangding_2", "bangding_7" and "wu" stored, the result is "bangding_8"; with no
    // numbered key it is "bangding_1".
    return kPrefix + QString::number(highest + 1);
}

}  // namespace album
