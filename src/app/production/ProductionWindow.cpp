/*
 * Shows the production of an album and runs its job on the window's own thread. The constructor
 * builds the widgets; startJob then creates the production, connects its logs, progress and frames
 * to them, and stays inside run() until the job ends. Meanwhile the job's pump callback processes
 * events, so the stop button can reach the running job through m_job. The outcome and the options
 * on the window remain readable afterwards for the caller, which decides on a conversion.
 */
#include "app/production/ProductionWindow.h"

#include "app/frame/DesktopServices.h"

#include "core/platform/Notifier.h"
#include "core/production/FramePreview.h"
#include "core/production/Transcoding.h"
#include "core/production/AlbumProduction.h"
#include "core/project/Project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace album {

namespace {

// The window keeps its width in both sizes; the detailed one is 220 pixels taller to make room for
// the log tabs.
constexpr QSize kCompactSize(640, 560);
constexpr QSize kDetailedSize(640, 780);
constexpr QSize kPreviewBox(576, 324);

}  // namespace

ProductionWindow::ProductionWindow(Project &project, Notifier &notifier, DesktopServices &desktop, QSize frameSize,
                                   AlbumOutput output, QWidget *parent)
    : ProductionWindow(project, notifier, desktop, frameSize, std::move(output), Timings{}, parent)
{
}

ProductionWindow::ProductionWindow(Project &project, Notifier &notifier, DesktopServices &desktop, QSize frameSize,
                                   AlbumOutput output, Timings timings, QWidget *parent)
    // A production ends with its conversion or with "停止制作": the close mark
    // only changes its picture and Escape does nothing.
    : JobWindow(QStringLiteral("制作相册"), kCompactSize, StopPolicy::IgnoreWhileRunning, timings.startDelayMs,
                parent),
      m_project(project),
      m_notifier(notifier),
      m_desktop(desktop),
      m_frameSize(frameSize),
      m_output(std::move(output)),
      m_timings(timings)
{
    setObjectName(QStringLiteral("TfrmMain"));
    startTimer()->setObjectName(QStringLiteral("Timer1"));
    // Comes after the members are set, since build() reads the album's name from m_output and the
    // album type from the project.
    build(project.edition());
}

ProductionWindow::~ProductionWindow() = default;

void ProductionWindow::build(Edition edition)
{
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(16, 10, 16, 12);
    layout->setSpacing(8);

    m_preview = new QLabel(body());
    m_preview->setObjectName(QStringLiteral("Panel_LRC"));
    m_preview->setFixedSize(kPreviewBox);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setStyleSheet(QStringLiteral("background: black; border: 1px solid #5a4629; color: #8a7a5c;"));
    m_preview->setText(QStringLiteral("正在准备相册……"));
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("文件名:"), body()));
    m_name = new QLineEdit(m_output.albumName, body());
    m_name->setObjectName(QStringLiteral("suiEdit_baocunwenjianming"));
    m_name->setReadOnly(true);
    nameRow->addWidget(m_name, 1);
    m_openLocation = new QPushButton(QStringLiteral("打开位置"), body());
    m_openLocation->setAutoDefault(false);
    connect(m_openLocation, &QPushButton::clicked, this, &ProductionWindow::openOutputFolder);
    nameRow->addWidget(m_openLocation);
    layout->addLayout(nameRow);

    auto *bars = new QGridLayout;
    m_overall = new QProgressBar(body());
    m_overall->setObjectName(QStringLiteral("ProgressBar1"));
    m_step = new QProgressBar(body());
    m_step->setObjectName(QStringLiteral("ProgressBar2"));
    // A placeholder until the first overall callback brings the real maximum. A range of 0 to 0
    // would make the bar show a busy indicator instead of an empty bar.
    m_overall->setRange(0, 1);
    m_step->setRange(0, 100);
    for (QProgressBar *bar : {m_overall, m_step}) {
        bar->setValue(0);
        bar->setFixedHeight(20);
    }
    bars->addWidget(new QLabel(QStringLiteral("总进度:"), body()), 0, 0);
    bars->addWidget(m_overall, 0, 1);
    bars->addWidget(new QLabel(QStringLiteral("当前进度:"), body()), 1, 0);
    bars->addWidget(m_step, 1, 1);
    layout->addLayout(bars);

    auto *options = new QHBoxLayout;
    m_openFolder = new QCheckBox(QStringLiteral("完成后打开保存文件夹"), body());
    m_openFolder->setObjectName(QStringLiteral("CheckBox_daikai_wenjianjia"));
    m_openFolder->setChecked(true);
    options->addWidget(m_openFolder);
    options->addStretch();
    // An MP4 album is the finished video already: nothing to convert it to.
    const bool mp4 = m_project.settings.Edit_VCDSVCDDVD_leixing == QLatin1String("MP4");
    // The conversion widgets are created only under this condition, so code that uses them
    // elsewhere has to test for null.
    if (edition == Edition::Lite && !mp4) {
        m_transcode = new QCheckBox(QStringLiteral("完成后转码为："), body());
        m_transcode->setObjectName(QStringLiteral("suiCheckBox_zhuanma"));
        m_targets = new QComboBox(body());
        m_targets->setObjectName(QStringLiteral("suiComboBox_zhuanma"));
        m_targets->addItems(TranscodingTargets());
        m_targets->setCurrentText(QStringLiteral("MP4"));
        // Matches the unticked check box; the connection below then keeps the list enabled exactly
        // while the box is ticked.
        m_targets->setEnabled(false);
        connect(m_transcode, &QCheckBox::toggled, m_targets, &QComboBox::setEnabled);
        options->addWidget(m_transcode);
        options->addWidget(m_targets);
    }
    layout->addLayout(options);

    auto *buttons = new QHBoxLayout;
    m_details = new QPushButton(QStringLiteral("详细信息"), body());
    m_details->setCheckable(true);
    m_details->setAutoDefault(false);
    connect(m_details, &QPushButton::clicked, this, &ProductionWindow::toggleDetails);
    m_stop = new QPushButton(QStringLiteral("停止制作"), body());
    m_stop->setObjectName(QStringLiteral("suiButton1"));
    m_stop->setMinimumWidth(120);
    // Stays disabled until the first frame arrives in startJob.
    m_stop->setEnabled(false);
    m_stop->setAutoDefault(false);
    connect(m_stop, &QPushButton::clicked, this, &ProductionWindow::stopProduction);
    buttons->addWidget(m_details);
    buttons->addStretch();
    buttons->addWidget(m_stop);
    layout->addLayout(buttons);

    m_logs = new QTabWidget(body());
    // The order is tied to startJob, which sends the load log to view 0, the error log to view 1
    // and the encoder log to view 2.
    static const char *const captions[] = {"加载记录", "错误记录", "编码记录"};
    for (int i = 0; i < 3; ++i) {
        m_logViews[i] = new QPlainTextEdit(m_logs);
        m_logViews[i]->setReadOnly(true);
        // Beyond this number of lines the view drops its oldest ones, so a long production does
        // not make the text grow without end.
        m_logViews[i]->setMaximumBlockCount(EncoderLog::kMaxLines);
        m_logs->addTab(m_logViews[i], QString::fromUtf8(captions[i]));
    }
    m_logs->hide();
    layout->addWidget(m_logs, 1);
}

bool ProductionWindow::openFolderWhenDone() const { return m_openFolder->isChecked(); }

// Without the conversion widgets the answer is false, and transcodeTarget() gives an empty string.
bool ProductionWindow::transcodeWhenDone() const { return m_transcode && m_transcode->isChecked(); }

QString ProductionWindow::transcodeTarget() const { return m_targets ? m_targets->currentText() : QString(); }

// The production is a local object and run() returns only when the job is over, so the callbacks
// may capture locals such as `preview` and `foreignMovie` by reference. Events are processed
// during run(), which means other slots of this window can execute in the middle of this function.
void ProductionWindow::startJob()
{
    AlbumProduction production(m_project, m_notifier, m_frameSize, m_output, m_project.paths().programFolder());
    ProductionJob &job = production.job();
    job.setPictureWaitMs(m_timings.pictureWaitMs);
    job.setVideoCodec(m_videoCodec);
    job.loadLog().setListener([this](const QString &line) { m_logViews[0]->appendPlainText(line); });
    job.errorLog().setListener([this](const QString &line) { m_logViews[1]->appendPlainText(line); });
    job.encoderLog().setListener([this](const QString &line) { m_logViews[2]->appendPlainText(line); });

    QString foreignMovie;
    ProductionJob::Callbacks callbacks;
    // The maximum is also kept in a member because the conversion window is given it later.
    callbacks.overall = [this](long long value, long long maximum) {
        m_overallMaximum = maximum;
        showOnBar(m_overall, value, maximum);
    };
    // A step that reports a maximum of 0 is shown against 1, which avoids the busy indicator of an
    // empty range.
    callbacks.step = [this](int value, int maximum) { showOnBar(m_step, value, std::max(1, maximum)); };
    // Without this the window would neither repaint nor receive the click on the stop button while
    // run() holds the thread.
    callbacks.pump = [] { QCoreApplication::processEvents(); };
    callbacks.foreignTemplate = [&foreignMovie](const QString &movie) { foreignMovie = movie; };
    // The label's border takes one pixel on each side, so a 576 x 324 label leaves 574 x 322 for
    // the picture.
    FramePreview preview(m_preview->size() - QSize(2, 2), m_timings.previewIntervalMs);
    preview.setShape(job.frameSize());
    // The first frame enables the stop button, so the user cannot stop before a frame exists. The
    // label is redrawn only when offer() accepts the frame; otherwise the earlier picture stays.
    callbacks.frame = [this, &preview](const QImage &frame, long long) {
        m_stop->setEnabled(true);
        if (preview.offer(frame))
            showFrame(preview.picture());
    };
    job.setCallbacks(callbacks);

    // The pointer is set only around run(). The job belongs to the local production and is gone
    // after this function, so it must be cleared before anything can ask it to stop again.
    m_job = &job;
    m_outcome = job.run();
    m_job = nullptr;
    // Disabled before the message box below, whose own event loop would otherwise let the user
    // press it with no job running.
    m_stop->setEnabled(false);

    if (m_outcome == ProductionOutcome::ForeignTemplate) {
        // The album being edited stays; only this production ends.
        m_notifier.MessageBox(QStringLiteral("模板文件不是本软件的模板，相册制作已停止：") + foreignMovie);
    }
    // A stopped album also opens its folder. The check boxes are read only now, so changes made
    // during the production count. With a conversion requested, opening is left to the caller.
    const bool made = m_outcome == ProductionOutcome::Finished || m_outcome == ProductionOutcome::Stopped;
    if (made && openFolderWhenDone() && !transcodeWhenDone())
        openOutputFolder();
    endJob();
}

void ProductionWindow::showFrame(const QImage &picture)
{
    m_preview->setPixmap(QPixmap::fromImage(picture));
    ++m_previewsShown;
}

void ProductionWindow::stopProduction() { requestStop(); }

void ProductionWindow::askJobToStop()
{
    // A request that arrives before or after run() finds null here and does nothing.
    if (m_job)
        m_job->stop();
}

void ProductionWindow::toggleDetails()
{
    // The button is checkable and its state has already changed when clicked() arrives, so this is
    // the new state.
    const bool show = m_details->isChecked();
    m_logs->setVisible(show);
    // The size is fixed, so showing the logs would not enlarge the window by itself; it has to be
    // switched along with them.
    setFixedSize(show ? kDetailedSize : kCompactSize);
}

// Used both by the "打开位置" button, which works at any time, and at the end of startJob.
void ProductionWindow::openOutputFolder()
{
    m_desktop.openUrl(QUrl::fromLocalFile(AlbumOutputFolder(m_output)));
}

}  // namespace album
