#pragma once

#include "app/common/JobWindow.h"

#include <QString>

#include <memory>

class QLabel;
class QProgressBar;
class QThread;

namespace album {

class FingerprintCache;
class Project;

// "保存相册工程": writes the album as a project file on a worker thread
// while the window shows that it is busy, so that the program answers
// meanwhile; the album cannot change under it, the window being modal.
// Reading the photos once more is not worth stopping, so nothing stops it.
class ProjectSavingWindow : public JobWindow {
    Q_OBJECT
public:
    // `cache` (may be null) spares reading files unchanged since the last save.
    ProjectSavingWindow(const Project &project, const QString &file, bool pack, FingerprintCache *cache,
                        QWidget *parent = nullptr, int startDelayMs = 1);
    ~ProjectSavingWindow() override;

    // Valid once the window has closed.
    bool saved() const { return m_saved; }
    const QString &message() const { return m_message; }

    QLabel *fileLabel() const { return m_label; }

protected:
    void startJob() override;

private:
    const Project &m_project;
    QString m_file;
    bool m_pack;
    FingerprintCache *m_cache;
    QLabel *m_label;
    QProgressBar *m_bar;
    std::unique_ptr<QThread> m_thread;
    bool m_saved = false;
    QString m_message;
};

}  // namespace album
