#pragma once

#include "app/common/JobWindow.h"

#include "core/production/AlbumOutput.h"
#include "core/production/ProductionJob.h"
#include "core/project/Edition.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace album {

class DesktopServices;
class Notifier;
class Project;

// The production window "制作相册": it makes one album while it shows. One
// second after it opens the production job starts; the window shows both
// progress bars, the album name and, a few times a second, the frame being
// encoded. "停止制作" ends the album early (a valid, shorter file); the close
// mark only changes its picture. When the job has ended the window opens
// the output folder if asked and closes by itself.
class ProductionWindow : public JobWindow {
    Q_OBJECT
public:
    struct Timings {
        int startDelayMs = 1000;      // the start step's one-shot timer
        int previewIntervalMs = 250;  // how often the shown frame changes
        int pictureWaitMs = 5000;     // longest wait for a movie's pictures
    };

    ProductionWindow(Project &project, Notifier &notifier, DesktopServices &desktop, QSize frameSize,
                     AlbumOutput output, QWidget *parent = nullptr);
    ProductionWindow(Project &project, Notifier &notifier, DesktopServices &desktop, QSize frameSize,
                     AlbumOutput output, Timings timings, QWidget *parent = nullptr);
    ~ProductionWindow() override;

    // How the production ended; valid once the window has closed.
    ProductionOutcome outcome() const { return m_outcome; }
    bool running() const { return m_job != nullptr; }
    // The video codec of an MP4 album, "H.264" (the default) or "H.265",
    // for the production job.
    void setVideoCodec(const QString &codec) { m_videoCodec = codec; }
    const QString &videoCodec() const { return m_videoCodec; }
    const AlbumOutput &output() const { return m_output; }
    // The overall bar's maximum (2N), as the transcoding window needs it.
    long long overallMaximum() const { return m_overallMaximum; }
    // Frames shown in the preview so far.
    int previewsShown() const { return m_previewsShown; }

    bool openFolderWhenDone() const;
    // Lite: "完成后转码为：" and its target; an MP4 album has no conversion.
    bool transcodeWhenDone() const;
    QString transcodeTarget() const;

    QPushButton *stopButton() const { return m_stop; }
    QPushButton *openLocationButton() const { return m_openLocation; }
    QPushButton *detailsButton() const { return m_details; }
    QProgressBar *overallBar() const { return m_overall; }
    QProgressBar *stepBar() const { return m_step; }
    QLineEdit *albumName() const { return m_name; }
    QLabel *preview() const { return m_preview; }
    QCheckBox *openFolderBox() const { return m_openFolder; }
    QCheckBox *transcodeBox() const { return m_transcode; }
    QComboBox *transcodeTargets() const { return m_targets; }
    QTabWidget *logs() const { return m_logs; }

public Q_SLOTS:
    // "停止制作".
    void stopProduction();

private:
    void build(Edition edition);
    void startJob() override;
    void askJobToStop() override;
    void showFrame(const QImage &picture);
    void toggleDetails();
    void openOutputFolder();

    Project &m_project;
    Notifier &m_notifier;
    DesktopServices &m_desktop;
    QSize m_frameSize;
    AlbumOutput m_output;
    Timings m_timings;
    QString m_videoCodec = QStringLiteral("H.264");

    ProductionJob *m_job = nullptr;
    ProductionOutcome m_outcome = ProductionOutcome::Stopped;
    long long m_overallMaximum = 0;
    int m_previewsShown = 0;

    QLabel *m_preview = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_openLocation = nullptr;
    QProgressBar *m_overall = nullptr;
    QProgressBar *m_step = nullptr;
    QCheckBox *m_openFolder = nullptr;
    QCheckBox *m_transcode = nullptr;
    QComboBox *m_targets = nullptr;
    QPushButton *m_details = nullptr;
    QPushButton *m_stop = nullptr;
    QTabWidget *m_logs = nullptr;
    QPlainTextEdit *m_logViews[3] = {};
};

}  // namespace album
