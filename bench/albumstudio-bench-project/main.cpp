// An album of 50 photos of 4000 x 3000 and 3 songs, saved as a project with
// its media referenced and packed, then opened in a fresh program folder
// each way; prints the times and file sizes, and what an autosave costs
// while editing (the change check after a command, the copy of the album the
// window hands to the autosave worker, and the worker's write).
//
//   albumstudio-bench-project [photos]   (default 50)
#include "BenchAlbum.h"

#include "core/music_lyrics/import/MusicImportJob.h"
#include "core/photos/import/ImportJob.h"
#include "core/platform/FolderOps.h"
#include "core/platform/Notifier.h"
#include "core/platform/ProgramFolder.h"
#include "core/project/Project.h"
#include "core/project/album_file/ProjectFile.h"
#include "core/templates/TemplateLibraryLoader.h"
#include "core/workspace/album_project/AlbumAutosave.h"
#include "core/workspace/album_project/AlbumOpening.h"
#include "core/workspace/album_project/AlbumSaving.h"
#include "core/workspace/album_project/AlbumState.h"
#include "core/workspace/album_project/ProjectMedia.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace album;

namespace {

double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

// A program folder with the shipped templates and a project on it.
std::unique_ptr<Project> freshProject(const QString &program, Notifier &notifier)
{
    if (!bench::CopyShippedTemplates(program))
        return nullptr;
    auto project = std::make_unique<Project>(Edition::Lite, program);
    if (LoadTemplateLibrary(*project, notifier) != LibraryLoadOutcome::Loaded)
        return nullptr;
    for (const QString &folder : {project->paths().photoThumbnails(), project->paths().instancesRoot()})
        EnsureFolder(folder);
    return project;
}

// Opens `file` into a fresh program folder; the seconds it took, or -1.
double openInFreshFolder(const QString &file, const QString &program, Notifier &notifier, int *photos)
{
    std::unique_ptr<Project> project = freshProject(program, notifier);
    if (!project)
        return -1;
    QElapsedTimer timer;
    timer.start();
    QString message;
    const std::optional<OpenedProject> opened = OpenProjectFile(file, &message);
    if (!opened) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return -1;
    }
    const ProjectMedia media = FindProjectMedia(*opened, file, project->paths().working(QStringLiteral("xcgc/media/")));
    if (!media.missing.isEmpty() || !AlbumOpeningJob(*project, notifier, SeededRandom(1)).run(opened->document, media.found))
        return -1;
    *photos = project->PhotoTable.rowCount();
    return seconds(timer);
}

}  // namespace

int main(int argc, char **argv)
{
    // The song tiles are drawn with the fonts of a (screenless) GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 50;
    QTemporaryDir workspace;
    StderrNotifier notifier;
    std::unique_ptr<Project> project = freshProject(workspace.path() + QStringLiteral("/program/"), notifier);
    if (!workspace.isValid() || !project) {
        std::fprintf(stderr, "no workspace or no shipped templates beside %s\n", qPrintable(ProgramFolder()));
        return 1;
    }

    std::printf("making %d photos of 4000 x 3000 and 3 songs ...\n", count);
    std::fflush(stdout);
    qint64 bytes = 0;
    const QStringList photos = bench::WritePhotoLikeFiles(workspace.path() + QStringLiteral("/photos"), count, &bytes);
    QStringList songs;
    QFile sample(ProgramFolder() + QStringLiteral("/yinyuegeci/甜蜜蜜.mp3"));
    const QByteArray song = sample.open(QIODevice::ReadOnly) ? sample.readAll() : QByteArray();
    for (int i = 0; i < 3 && !song.isEmpty(); ++i) {
        const QString path = workspace.path() + QStringLiteral("/music/song_%1.mp3").arg(i + 1);
        EnsureFolder(QFileInfo(path).path());
        QFile file(path);
        // Each copy a file of its own: a few bytes of padding after the last frame.
        if (file.open(QIODevice::WriteOnly) && file.write(song + QByteArray(i + 1, '\0')) > 0)
            songs << path;
        bytes += song.size();
    }
    if (photos.size() != count || songs.size() != 3) {
        std::fprintf(stderr, "cannot write the photos or find the sample song\n");
        return 1;
    }
    if (ImportJob(*project, notifier, SeededRandom(2026)).run(photos) != count
        || MusicImportJob(*project, notifier).run(songs) != 3) {
        std::fprintf(stderr, "the album could not be made\n");
        return 1;
    }
    std::printf("media: %.1f MB\n", double(bytes) / 1e6);

    const QString albums = workspace.path() + QStringLiteral("/albums/");
    EnsureFolder(albums);
    QElapsedTimer timer;
    QString message;
    struct Saved {
        const char *how;
        bool pack;
        QString file;
        double saveSeconds = 0;
        double openSeconds = 0;
        int photos = 0;
    } saved[] = {{"referenced", false, albums + QStringLiteral("referenced.vqalbum")},
                 {"packed", true, albums + QStringLiteral("packed.vqalbum")}};
    for (Saved &s : saved) {
        timer.start();
        if (!SaveAlbumProject(*project, s.file, s.pack, &message)) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 1;
        }
        s.saveSeconds = seconds(timer);
    }
    for (Saved &s : saved) {
        s.openSeconds = openInFreshFolder(s.file, workspace.path() + QStringLiteral("/open-") + QLatin1String(s.how) + '/',
                                          notifier, &s.photos);
        if (s.openSeconds < 0 || s.photos != count) {
            std::fprintf(stderr, "opening the %s project failed\n", s.how);
            return 1;
        }
    }
    for (const Saved &s : saved)
        std::printf("%-10s save %.2f s, open %.2f s, file %.2f MB\n", s.how, s.saveSeconds, s.openSeconds,
                    double(QFileInfo(s.file).size()) / 1e6);

    // While editing: the change check after every command, the autosave when due.
    const int checks = 20;
    timer.start();
    QByteArray state;
    for (int i = 0; i < checks; ++i)
        state = AlbumState(*project);
    const double checkSeconds = seconds(timer) / checks;
    // The window's part of an autosave: a copy of the album for the worker
    // that writes it.
    timer.start();
    for (int i = 0; i < checks; ++i) {
        const Project copy(*project);
        if (copy.PhotoTable.rowCount() != project->PhotoTable.rowCount())
            return 1;
    }
    const double copySeconds = seconds(timer) / checks;
    // The first autosave reads every file; the next ones only what changed
    // (here a caption added between them).
    AlbumAutosave autosave(project->paths());
    double writes[2] = {0, 0};
    for (double &write : writes) {
        timer.start();
        if (!autosave.write(*project, QString(), &message)) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 1;
        }
        write = seconds(timer);
        project->CaptionTable.appendRow(QStringList(CaptionCol::Count, QStringLiteral("x")));
    }
    std::printf("change check after a command: %.2f ms\n", checkSeconds * 1e3);
    std::printf("copy of the album handed to the autosave worker: %.2f ms\n", copySeconds * 1e3);
    std::printf("autosave write: first %.2f s, then %.3f s (file %.1f kB)\n", writes[0], writes[1],
                double(QFileInfo(autosave.path()).size()) / 1e3);
    return state.isEmpty() ? 1 : 0;
}
