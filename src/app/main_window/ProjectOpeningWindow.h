#pragma once

#include "app/common/JobProgressWindow.h"

#include "core/project/album_file/AlbumDocument.h"
#include "core/workspace/album_project/AlbumOpening.h"

#include <QHash>

namespace album {

class Project;

// "打开相册工程": rebuilds a saved album in the (empty) project with
// AlbumOpeningJob, showing its steps. "停止" ends the job after the step
// under way; what was rebuilt until then stays.
class ProjectOpeningWindow : public JobProgressWindow {
    Q_OBJECT
public:
    ProjectOpeningWindow(Project &project, Notifier &notifier, const AlbumDocument &document,
                         const QHash<QString, QString> &media, QWidget *parent = nullptr, Timings timings = {});

    // Whether the whole album was rebuilt; valid once the window has closed.
    bool rebuilt() const { return m_rebuilt; }

protected:
    void runJob() override;
    void stopJob() override { m_job.stop(); }

private:
    AlbumDocument m_document;
    QHash<QString, QString> m_media;
    AlbumOpeningJob m_job;
    bool m_rebuilt = false;
};

}  // namespace album
