#pragma once

#include "frame/MessageBoxDialog.h"
#include "workspace/Project.h"
#include "workspace/Startup.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QTimer;

namespace album {

// The main window. It owns the one project of the running program and runs
// the start-up sequence when it is first shown.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(Edition edition, const QString &programFolder, QWidget *parent = nullptr);
    ~TForm1() override;

    Project &project() { return *m_project; }
    Notifier &notifier() { return m_notifier; }

    QFrame *photoArea() const { return m_photoArea; }
    QFrame *musicArea() const { return m_musicArea; }
    QFrame *lyricsArea() const { return m_lyricsArea; }
    QLabel *editionLabel() const { return m_editionLabel; }
    QTimer *startupTimer() const { return m_startupTimer; }

    // Outcome of the last start-up; valid once startupDone has been emitted.
    const StartupReport &startupReport() const { return m_startupReport; }

Q_SIGNALS:
    // The start-up sequence has run to its end (steps 1 to 8).
    void startupDone();
    // The start-up timer has fired: the moment to check the player and open the wizard.
    void startupTimerFired();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void runStartupSequence();
    void layOutAreas();

    std::unique_ptr<Project> m_project;
    DialogNotifier m_notifier;
    StartupReport m_startupReport;
    bool m_started = false;

    QFrame *m_photoArea = nullptr;
    QFrame *m_musicArea = nullptr;
    QFrame *m_lyricsArea = nullptr;
    QLabel *m_editionLabel = nullptr;
    QLabel *m_icon = nullptr;
    QTimer *m_startupTimer = nullptr;
};

}  // namespace album
