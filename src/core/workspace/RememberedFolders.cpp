/*
 * Picks the folder a file dialog opens in and stores the folder the user last chose from for each
 * kind of file. A caller reads the stored map with FolderMemory::folders(), gathers
 * AlbumFoldersOf() and SystemUserFolders(), and hands all three to StartFolder(), which takes the
 * first existing folder from a list ordered by kind. After the dialog, FolderOfChoice() reduces
 * the chosen files to one folder, or to an empty string that FolderMemory::remember() ignores.
 * FileKindKey() ties reading and writing together, as both use its words as keys in the same
 * settings group.
 */
#include "core/workspace/RememberedFolders.h"

#include "core/project/Project.h"
#include "core/project/TableColumns.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace album {

namespace {

// folders() walks this list to read the settings file, so a new FileKind has to be added here too;
// otherwise remember() would write its folder but folders() would not bring it back.
constexpr FileKind kRememberedKinds[] = {FileKind::Photos,        FileKind::Songs,    FileKind::Lyrics,
                                  FileKind::KaraokeScripts, FileKind::Albums,   FileKind::OpeningVideos,
                                  FileKind::Projects,      FileKind::MediaFolders};

const QString kFolderGroup = QStringLiteral("folders");

bool isStartableFolder(const QString &folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

QString userFolderOf(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

}  // namespace

// These words are the keys in the settings file: changing one makes folders stored under the old
// word unreachable.
QString FileKindKey(FileKind kind)
{
    switch (kind) {
    case FileKind::Photos:
        return QStringLiteral("photos");
    case FileKind::Songs:
        return QStringLiteral("songs");
    case FileKind::Lyrics:
        return QStringLiteral("lyrics");
    case FileKind::KaraokeScripts:
        return QStringLiteral("karaoke-scripts");
    case FileKind::Albums:
        return QStringLiteral("albums");
    case FileKind::OpeningVideos:
        return QStringLiteral("opening-videos");
    case FileKind::Projects:
        return QStringLiteral("projects");
    case FileKind::MediaFolders:
        return QStringLiteral("media-folders");
    }
    return {};
}

UserFolders SystemUserFolders()
{
    UserFolders user;
    user.home = QDir::homePath();
    // Qt answers the home folder for a user folder the system does not name.
    const auto own = [&user](QStandardPaths::StandardLocation location) {
        // user.home must already be set here, as a location equal to it becomes empty.
        // StartFolder() then skips that entry and reaches home as its last candidate.
        const QString folder = userFolderOf(location);
        return QDir(folder) == QDir(user.home) ? QString() : folder;
    };
    user.pictures = own(QStandardPaths::PicturesLocation);
    user.music = own(QStandardPaths::MusicLocation);
    user.videos = own(QStandardPaths::MoviesLocation);
    user.documents = own(QStandardPaths::DocumentsLocation);
    return user;
}

AlbumFolders AlbumFoldersOf(const Project &project)
{
    AlbumFolders album;
    album.output = project.settings.LastOutputFolder;
    // The last song stands for the whole table: with 3 rows, row 2 is read. An empty table or an
    // empty location leaves lastSong empty.
    const int songs = project.MusicTable.rowCount();
    if (songs > 0) {
        const QString song = project.MusicTable.cell(songs - 1, MusicCol::Location);
        if (!song.isEmpty())
            album.lastSong = QFileInfo(song).absolutePath();
    }
    return album;
}

QString StartFolder(FileKind kind, const RememberedFolderMap &remembered, const AlbumFolders &album,
                    const UserFolders &user)
{
    // Order is preference. Entries may be empty, since value() gives an empty string for a kind
    // not remembered; the loop below passes over them. For albums the project's own output folder
    // comes before the remembered one.
    QStringList candidates;
    switch (kind) {
    case FileKind::Photos:
        candidates = {remembered.value(kind), user.pictures};
        break;
    case FileKind::Songs:
        candidates = {remembered.value(kind), user.music};
        break;
    case FileKind::Lyrics:
    case FileKind::KaraokeScripts:
        candidates = {remembered.value(kind), album.lastSong, remembered.value(FileKind::Songs), user.music};
        break;
    case FileKind::Albums:
        candidates = {album.output, remembered.value(kind), user.videos};
        break;
    case FileKind::OpeningVideos:
        candidates = {remembered.value(kind), user.videos};
        break;
    case FileKind::Projects:
        candidates = {remembered.value(kind), user.documents};
        break;
    case FileKind::MediaFolders:
        candidates = {remembered.value(kind)};
        break;
    }
    candidates.append(user.home);
    for (const QString &folder : std::as_const(candidates)) {
        if (isStartableFolder(folder))
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
    return {};
}

QString FolderOfChoice(const QStringList &chosen, const QStringList &offered)
{
    if (chosen.isEmpty())
        return {};
    QStringList offeredPaths;
    for (const QString &file : offered)
        offeredPaths.append(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
    // True only while each chosen file is also among the offered ones, so picking part of the
    // offer counts as taking it. Both sides are made absolute and cleaned first, so
    // "/m/x/../a.mp3" matches "/m/a.mp3". With nothing offered, the first chosen file already
    // makes this false.
    bool onlyOffered = true;
    for (const QString &file : chosen)
        onlyOffered = onlyOffered && offeredPaths.contains(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
    if (onlyOffered)
        return {};
    return QDir::cleanPath(QFileInfo(chosen.first()).absolutePath());
}

FolderMemory::FolderMemory(QString settingsFile) : m_file(std::move(settingsFile)) {}

QString FolderMemory::userSettingsFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // An empty result, given to the constructor, selects the mode that keeps folders in memory
    // only.
    return config.isEmpty() ? QString() : config + QStringLiteral("/Velquor/albumstudio.conf");
}

RememberedFolderMap FolderMemory::folders() const
{
    if (m_file.isEmpty())
        return m_kept;
    RememberedFolderMap folders;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.beginGroup(kFolderGroup);
    for (FileKind kind : kRememberedKinds) {
        const QString folder = settings.value(FileKindKey(kind)).toString();
        if (!folder.isEmpty())
            folders.insert(kind, folder);
    }
    return folders;
}

void FolderMemory::remember(FileKind kind, const QString &folder)
{
    if (folder.isEmpty())
        return;
    if (m_file.isEmpty()) {
        m_kept.insert(kind, folder);
        return;
    }
    // Only this key is written: what another edition wrote meanwhile stays.
    QSettings settings(m_file, QSettings::IniFormat);
    settings.beginGroup(kFolderGroup);
    settings.setValue(FileKindKey(kind), folder);
    settings.endGroup();
    // Writes the change to the file at once, so that a folders() call in another process can find
    // it.
    settings.sync();
}

}  // namespace album
