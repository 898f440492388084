/*
 * Starts one child process, waits for it, and turns its wait status and kernel resource usage into
 * the exit code, wall time and peak memory.
 */
#include "MeasuredRun.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

MeasuredRun runMeasured(const QString &program, const QStringList &arguments)
{
    std::vector<std::string> texts;
    texts.push_back(program.toStdString());
    for (const QString &argument : arguments)
        texts.push_back(argument.toStdString());
    std::vector<char *> argv;
    // These pointers reach into the strings of texts, so texts must be complete by now: growing it
    // could move them.
    for (std::string &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    MeasuredRun run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    // wait4 reports this child's usage alone, so an earlier, larger run cannot raise the peak.
    if (wait4(pid, &status, 0, &usage) < 0)
        return run;
    run.seconds = clock.nsecsElapsed() / 1e9;
    // A child ended by a signal has no exit code and gets -1, as does a failed spawn.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}
