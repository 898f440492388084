/*
 * Shows a job's current step, a progress bar and a stop button, and wraps the running of the job.
 * startJob() runs it and always goes on to endJob() for standard exceptions, whose text joins the
 * held notices that tellNotices() shows later. The full step text is stored apart from the label,
 * which displays a version shortened to fit.
 */
#include "app/common/JobProgressWindow.h"

#include "core/platform/ChineseFonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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
    : JobWindow(caption, QSize(460, 168), StopPolicy::AskToStop, timings.startDelayMs, parent),
      m_notifier(notifier),
      m_step(new QLabel(body())),
      m_bar(new QProgressBar(body())),
      m_stop(new QPushButton(QStringLiteral("停止"), body()))
{
    m_step->setObjectName(QStringLiteral("Label_zhuangtai"));
    m_step->setFont(songFont(13));
    m_step->setTextFormat(Qt::PlainText);
    // The text's own width is ignored, so a long file name cannot widen the window.
    m_step->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The line is shortened to the room the layout gives it, once it has it.
    m_step->installEventFilter(this);

    m_bar->setObjectName(QStringLiteral("ProgressBar_jindu"));
    // An empty range makes the bar a busy indicator until a total is known.
    m_bar->setRange(0, 0);
    m_bar->setFixedHeight(20);
    m_bar->setFormat(QStringLiteral("%v / %m"));

    m_stop->setObjectName(QStringLiteral("Button_tingzhi"));
    m_stop->setFont(songFont(13));
    m_stop->setFixedSize(88, 28);
    m_stop->setDefault(true);
    connect(m_stop, &QPushButton::clicked, this, &JobProgressWindow::requestStop);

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
    // The list is emptied before the first message is shown, so a nested call during a message box
    // would not repeat the notices.
    const QStringList notices = std::exchange(m_held.messages, {});
    for (const QString &notice : notices)
        m_notifier.MessageBox(notice);
}

void JobProgressWindow::startJob()
{
    try {
        runJob();
    } catch (const std::exception &e) {
        // Nothing may leave an event handler; what went wrong is told after closing.
        m_held.MessageBox(QString::fromUtf8(e.what()));
    }
    endJob();
}

void JobProgressWindow::showProgress(int done, int total, const QString &what)
{
    showOnBar(m_bar, done, total);
    // After a stop request the bar may still move, but the stopping text is not overwritten.
    if (!stopRequested())
        setStepText(what);
}

void JobProgressWindow::report(int done, int total, const QString &what)
{
    if (!stopRequested())
        setStepText(what);
    reportProgress(m_bar, done, total);
}

void JobProgressWindow::setStepText(const QString &text)
{
    m_stepText = text;
    showStepText();
}

void JobProgressWindow::showStepText()
{
    // A long file name is shortened in its middle; the whole line is the tool tip.
    const int room = m_step->contentsRect().width();
    // Before the layout has given the label any width the text goes in whole; the later resize
    // shortens it.
    m_step->setText(room > 0 ? m_step->fontMetrics().elidedText(m_stepText, Qt::ElideMiddle, room) : m_stepText);
    m_step->setToolTip(m_stepText);
}

bool JobProgressWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Starts again from the stored text, so a wider label can show more of it. The event is still
    // passed on.
    if (watched == m_step && event->type() == QEvent::Resize)
        showStepText();
    return JobWindow::eventFilter(watched, event);
}

void JobProgressWindow::askJobToStop()
{
    // Disabled first, so a second click cannot ask again while the job winds down.
    m_stop->setEnabled(false);
    setStepText(QStringLiteral("正在停止……"));
    stopJob();
}

}  // namespace album
