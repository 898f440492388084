#include "app/common/JobProgressWindow.h"

#include "core/platform/ChineseFonts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace album {

namespace {

QFont songFont(int pixels)
{
    QFont font;
    font.setFamilies(chineseFontFamilies(QStringLiteral("宋体")));
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

JobProgressWindow::JobProgressWindow(const QString &caption, Notifier &notifier, QWidget *parent, Timings timings)
    : SkinnedDialog(caption, QSize(460, 168), parent),
      m_notifier(notifier),
      m_step(new QLabel(body())),
      m_bar(new QProgressBar(body())),
      m_stop(new QPushButton(QStringLiteral("停止"), body())),
      m_startTimer(new QTimer(this))
{
    m_step->setObjectName(QStringLiteral("Label_zhuangtai"));
    m_step->setFont(songFont(13));
    m_step->setTextFormat(Qt::PlainText);
    m_step->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_bar->setObjectName(QStringLiteral("ProgressBar_jindu"));
    m_bar->setRange(0, 0);
    m_bar->setFixedHeight(20);
    m_bar->setFormat(QStringLiteral("%v / %m"));

    m_stop->setObjectName(QStringLiteral("Button_tingzhi"));
    m_stop->setFont(songFont(13));
    m_stop->setFixedSize(88, 28);
    m_stop->setDefault(true);
    connect(m_stop, &QPushButton::clicked, this, &JobProgressWindow::requestStop);

    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(timings.startDelayMs);
    connect(m_startTimer, &QTimer::timeout, this, &JobProgressWindow::start);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(8);
    layout->addWidget(m_step);
    layout->addWidget(m_bar);
    layout->addStretch();
    layout->addLayout(buttons);
}

void JobProgressWindow::tellNotices()
{
    const QStringList notices = std::exchange(m_held.messages, {});
    for (const QString &notice : notices)
        m_notifier.MessageBox(notice);
}

void JobProgressWindow::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    if (!m_started)
        m_startTimer->start();
}

void JobProgressWindow::start()
{
    if (m_started)
        return;
    m_started = true;
    try {
        runJob();
    } catch (const std::exception &e) {
        // Nothing may leave an event handler; what went wrong is told after closing.
        m_held.MessageBox(QString::fromUtf8(e.what()));
    }
    m_ended = true;
    accept();
}

void JobProgressWindow::showProgress(int done, int total, const QString &what)
{
    if (m_bar->maximum() != total)
        m_bar->setRange(0, total);
    m_bar->setValue(done);
    if (!m_stopRequested)
        setStepText(what);
}

void JobProgressWindow::report(int done, int total, const QString &what)
{
    showProgress(done, total, what);
    Q_EMIT progressed(done, total);
    QCoreApplication::processEvents();
}

void JobProgressWindow::setStepText(const QString &text)
{
    // A long file name is shortened in its middle; the whole line is the tool tip.
    const int room = m_step->contentsRect().width();
    m_step->setText(room > 0 ? m_step->fontMetrics().elidedText(text, Qt::ElideMiddle, room) : text);
    m_step->setToolTip(text);
}

void JobProgressWindow::reject()
{
    // Closing the window while the job runs would leave its batch half done:
    // it stops the job, which closes the window when it has ended.
    requestStop();
}

void JobProgressWindow::requestStop()
{
    if (m_ended || m_stopRequested)
        return;
    m_stopRequested = true;
    m_stop->setEnabled(false);
    setStepText(QStringLiteral("正在停止……"));
    stopJob();
}

}  // namespace album
