#include "MainWindow.h"

#include "platform/ColourNumber.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace album {

namespace {

constexpr quint32 kMainWindowColour = 1185821;
constexpr QRect kAreaGeometry(170, 50, 880, 550);

QFrame *makeArea(QWidget *parent, const char *name)
{
    auto *area = new QFrame(parent);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(kAreaGeometry);
    area->setAutoFillBackground(true);
    return area;
}

}  // namespace

TForm1::TForm1(Edition edition, const QString &programFolder, QWidget *parent)
    : QWidget(parent),
      m_project(std::make_unique<Project>(edition, programFolder)),
      m_notifier(this)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(mainWindowCaption());

    // Start layout: sized from the screen, centred.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const int sw = available.width();
    const int width = std::max(sw - sw / 8 - 2, kAreaGeometry.right() + 20);
    const int height = std::max(sw / 2 + 22, kAreaGeometry.bottom() + 60);
    resize(width, height);
    move(available.x() + (sw - width) / 2, available.y() + (available.height() - height) / 2);

    m_photoArea = makeArea(this, "Panel_xiangpian");
    m_musicArea = makeArea(this, "Panel_yinyue");
    m_lyricsArea = makeArea(this, "Panel_geci");

    m_editionLabel = new QLabel(this);
    m_editionLabel->setObjectName(QStringLiteral("Label_banbenleixing"));
    m_editionLabel->hide();

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("Image_tubiao"));
    m_icon->hide();

    m_startupTimer = new QTimer(this);
    m_startupTimer->setObjectName(QStringLiteral("Timer_qidongxiangdao"));
    m_startupTimer->setSingleShot(true);
    m_startupTimer->setInterval(1);
    connect(m_startupTimer, &QTimer::timeout, this, &TForm1::startupTimerFired);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // Run once the window is on screen, from the event loop.
    QTimer::singleShot(0, this, &TForm1::runStartupSequence);
}

void TForm1::layOutAreas()
{
    m_photoArea->setGeometry(kAreaGeometry);
    m_photoArea->show();
    const QPalette photoPalette = m_photoArea->palette();
    for (QFrame *area : {m_musicArea, m_lyricsArea}) {
        area->setGeometry(kAreaGeometry);
        area->setPalette(photoPalette);
        area->hide();
    }
}

void TForm1::runStartupSequence()
{
    // 1. Window colour and double buffering (Qt widgets are double buffered).
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourFromNumber(kMainWindowColour));
    setPalette(pal);
    setAutoFillBackground(true);

    // 2. The single-instance lock is taken before the window is created (main).
    // 3, 5, 6: template library, working folders, leftover files; 4 in between.
    layOutAreas();
    m_startupReport = RunStartup(*m_project, m_notifier, [] { QCoreApplication::processEvents(); });
    if (m_startupReport.outcome == StartupOutcome::Quit) {
        QCoreApplication::exit(0);
        return;
    }
    if (m_startupReport.outcome == StartupOutcome::FolderMissing) {
        // Reported already; the program cannot work without its folders.
        QCoreApplication::exit(1);
        return;
    }

    // 7. Edition label and program icon.
    m_editionLabel->setText(editionLabelText(m_project->edition()));
    QPalette labelPalette = m_editionLabel->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    m_editionLabel->setPalette(labelPalette);
    m_editionLabel->move(320, 21);
    m_editionLabel->adjustSize();
    m_editionLabel->show();
    m_icon->setGeometry(1, 10, 32, 32);
    m_icon->setPixmap(windowIcon().pixmap(32, 32));
    m_icon->show();

    // 8. The start-up timer.
    m_startupTimer->start();
    Q_EMIT startupDone();
}

}  // namespace album
