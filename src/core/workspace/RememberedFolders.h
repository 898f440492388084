#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace album {

class Project;

// The kinds of files the file dialogs ask for. Each kind remembers the
// folder it was last chosen from, across runs.
enum class FileKind {
    Photos,          // "添加相片", the refill's new photo
    Songs,           // "添加音乐"
    Lyrics,          // "添加歌词" (LRC)
    KaraokeScripts,  // "导入卡拉OK歌词" (KSC)
    Albums,          // the save dialogs of the album and of the picture sequence
    OpeningVideos,   // "选择片头视频"
    Projects,        // opening and saving album projects
    MediaFolders,    // the folder searched for a project's missing files
};

// The word a kind is stored under ("photos", "songs", …).
QString FileKindKey(FileKind kind);

// The user's own folders (the XDG user folders); a folder that is empty or
// missing counts as not there.
struct UserFolders {
    QString home;
    QString pictures;
    QString music;
    QString videos;
    QString documents;
};

// The folders of the user running the program.
UserFolders SystemUserFolders();

// What the open album tells about where a dialog could start.
struct AlbumFolders {
    QString output;    // where the album was last written (its project file's output folder)
    QString lastSong;  // the folder of the album's last song
};

// The album folders of `project`: its last output folder and the folder of
// the last row of its music table.
AlbumFolders AlbumFoldersOf(const Project &project);

using RememberedFolderMap = QMap<FileKind, QString>;

// The folder a dialog for `kind` starts in, the first existing one of:
// - photos: the remembered photo folder, Pictures, home;
// - songs: the remembered song folder, Music, home;
// - lyrics and karaoke scripts: their own remembered folder, then beside the
//   songs (the folder of the album's last song, the remembered song folder,
//   Music), home;
// - albums: the album's own output folder, the remembered album folder,
//   Videos, home;
// - opening videos: the remembered folder, Videos, home;
// - projects: the remembered folder, Documents, home;
// - folders searched for missing files: the remembered folder, home.
// Empty when none of them exists.
QString StartFolder(FileKind kind, const RememberedFolderMap &remembered, const AlbumFolders &album,
                    const UserFolders &user);

// The folder to remember after the user chose `chosen` in a dialog that
// offered `offered` preselected: the folder of the first chosen file. Empty
// (nothing to remember) when nothing was chosen or the choice is just what
// was offered: taking the sample song as offered says nothing about where
// the user keeps songs.
QString FolderOfChoice(const QStringList &chosen, const QStringList &offered = {});

// The remembered folders, kept in a small settings file of the user's (one
// INI file shared by both editions), or for this run only.
class FolderMemory {
public:
    // Without a file the folders are kept for the life of this object only.
    explicit FolderMemory(QString settingsFile = {});

    // "<config>/Velquor/albumstudio.conf" in the user's config folder
    // (~/.config unless XDG_CONFIG_HOME says otherwise).
    static QString userSettingsFile();

    const QString &settingsFile() const { return m_file; }
    // Every remembered folder, read anew from the file (another running
    // edition may have written it).
    RememberedFolderMap folders() const;
    QString folder(FileKind kind) const { return folders().value(kind); }
    // Remembers `folder` for `kind`; an empty folder changes nothing.
    void remember(FileKind kind, const QString &folder);

private:
    QString m_file;
    RememberedFolderMap m_kept;  // without a file
};

}  // namespace album
