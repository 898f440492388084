#pragma once

#include "app/frame/DesktopServices.h"
#include "app/frame/FileChooser.h"
#include "app/main_window/MainWindow.h"

#include "RecordingDesktop.h"
#include "TestSupport.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace album::test {

// Answers the windows' file dialogs from a script. The folders are
// remembered in `settingsFile` (none: for the chooser's life) below `user`
// (none: no user folders, so dialogs start in what was remembered only).
class ScriptedFiles : public FileChooser {
public:
    explicit ScriptedFiles(const QString &settingsFile = {}, UserFolders user = {});

    QList<QStringList> openAnswers;  // taken from the front; none left: cancelled
    QStringList saveAnswers;
    QStringList folderAnswers;
    QStringList captions;            // every dialog asked for, in order
    QStringList filters;
    QStringList startFolders;        // the folder each dialog was asked to start in
    QList<QStringList> preselected;  // of the open dialogs
    QStringList suggested;           // of the save dialogs

protected:
    QStringList askOpenFiles(QWidget *parent, const QString &caption, const QString &filter, const QString &start,
                             const QStringList &preselect) override;
    QString askSaveFile(QWidget *parent, const QString &caption, const QString &filter, const QString &start,
                        const QString &suggestedName) override;
    QString askFolder(QWidget *parent, const QString &caption, const QString &start) override;
};

// While it lives, answers every modal window that opens: a message box is
// recorded and closed with its "确定" button; any other window goes to the
// handler (again at every poll while it stays open and the handler's last
// answer has returned).
class ModalAnswerer : public QObject {
public:
    using Handler = std::function<bool(QWidget *modal)>;
    explicit ModalAnswerer(Handler handler = {});

    QStringList messages;
    QStringList otherWindows;  // object names of the other modal windows seen

private:
    void check();
    Handler m_handler;
    QTimer m_timer;
    QWidget *m_lastOther = nullptr;
    QSet<QWidget *> m_busy;  // windows whose answer has not returned yet
};

// A main window on a program folder of its own that links the installed
// templates and content, laid out for a screen of `screen`, started.
class MainWindowFixture {
public:
    explicit MainWindowFixture(Edition edition, QSize screen = QSize(1366, 768), bool startCheck = false,
                               MainWindowTimings timings = {}, PreviewPlayback albumPreview = {});
    ~MainWindowFixture();

    ProgramFolderFixture dir;
    RecordingDesktop desktop;
    ScriptedFiles files;
    std::unique_ptr<TForm1> window;

    // Writes `count` JPEG photos of `size` and returns their paths.
    QStringList writePhotos(int count, QSize size = QSize(800, 600));
};

// Waits (running the event loop) until `done` holds or `ms` passed.
bool waitFor(const std::function<bool()> &done, int ms = 5000);

}  // namespace album::test
