#pragma once

#include "app/common/JobProgressWindow.h"

#include "core/photos/deletion/PhotoRefill.h"

namespace album {

class Project;

// The import window ("添加相片") while a deleted photo's slot is refilled:
// the replacement is rendered into the slot, the deleted photo's rows and
// thumbnail go and the album is numbered again. The one step cannot be
// stopped half way, so the window has no "停止".
class PhotoRefillWindow : public JobProgressWindow {
    Q_OBJECT
public:
    PhotoRefillWindow(Project &project, Notifier &notifier, int deletedRow, RefillMode mode, const QString &file,
                      QWidget *parent = nullptr, Timings timings = {});

    // Whether the photo was deleted; valid once the window has closed.
    bool refilled() const { return m_refilled; }

protected:
    void runJob() override;
    void stopJob() override {}
    void showEvent(QShowEvent *event) override;

private:
    QString stepText() const;

    Project &m_project;
    int m_deletedRow;
    RefillMode m_mode;
    QString m_file;
    bool m_refilled = false;
};

}  // namespace album
