#pragma once

#include "app/common/JobProgressWindow.h"

#include "core/photos/import/ImportJob.h"

#include <QStringList>

namespace album {

class Project;

// "添加相片" (TMainForm): imports the chosen JPEG photos with ImportJob,
// showing the steps and the photo in hand. "停止" ends the job at the next
// photo; the photos already complete stay in the album.
class PhotoImportWindow : public JobProgressWindow {
    Q_OBJECT
public:
    PhotoImportWindow(Project &project, Notifier &notifier, const QStringList &files, QWidget *parent = nullptr,
                      Timings timings = {});

    // How many photos the job added; valid once the window has closed.
    int added() const { return m_added; }
    const ImportJob &job() const { return m_job; }

protected:
    void runJob() override;
    void stopJob() override { m_job.stop(); }

private:
    void step(int done, int total);
    QString stepText(int done, int total) const;

    Project &m_project;
    QStringList m_files;
    ImportJob m_job;
    int m_firstNewRow = 0;
    bool m_building = false;  // the photos are measured; the batch is being built
    int m_added = 0;
};

}  // namespace album
