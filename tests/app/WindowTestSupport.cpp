#include "WindowTestSupport.h"

#include "app/frame/MessageBoxDialog.h"

#include "core/production/InstalledTemplateLinks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace album::test {

ScriptedFiles::ScriptedFiles(const QString &settingsFile, UserFolders user)
    : FileChooser(settingsFile, std::move(user))
{
}

QStringList ScriptedFiles::askOpenFiles(QWidget *, const QString &caption, const QString &filter,
                                        const QString &start, const QStringList &preselect)
{
    captions.append(caption);
    filters.append(filter);
    startFolders.append(start);
    preselected.append(preselect);
    return openAnswers.isEmpty() ? QStringList() : openAnswers.takeFirst();
}

QString ScriptedFiles::askSaveFile(QWidget *, const QString &caption, const QString &filter, const QString &start,
                                   const QString &suggestedName)
{
    captions.append(caption);
    filters.append(filter);
    startFolders.append(start);
    suggested.append(suggestedName);
    return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
}

QString ScriptedFiles::askFolder(QWidget *, const QString &caption, const QString &start)
{
    captions.append(caption);
    filters.append(QString());
    startFolders.append(start);
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

ModalAnswerer::ModalAnswerer(Handler handler) : m_handler(std::move(handler))
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::check);
    m_timer.start();
}

void ModalAnswerer::check()
{
    // Answers run from a timer of their own: a timer is never delivered
    // again while its earlier delivery runs, and an answer may open a
    // further modal window that this poll must see. A window is answered
    // once at a time; an answer that outlives this answerer is dropped.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || m_busy.contains(modal))
        return;
    if (auto *message = qobject_cast<MessageBoxDialog *>(modal)) {
        messages.append(message->text());
        m_busy.insert(modal);
        QTimer::singleShot(0, this, [this, modal, window = QPointer<MessageBoxDialog>(message)] {
            m_busy.remove(modal);
            if (window)
                QTest::mouseClick(window->okButton(), Qt::LeftButton);
        });
        return;
    }
    if (modal != m_lastOther) {
        m_lastOther = modal;
        otherWindows.append(modal->objectName());
    }
    if (!m_handler)
        return;
    m_busy.insert(modal);
    QTimer::singleShot(0, this, [this, modal, window = QPointer<QWidget>(modal)] {
        if (window)
            m_handler(window.data());
        m_busy.remove(modal);
    });
}

MainWindowFixture::MainWindowFixture(Edition edition, QSize screen, bool startCheck, MainWindowTimings timings,
                                     PreviewPlayback albumPreview)
{
    QString error;
    EXPECT_TRUE(LinkInstalledContent(builtProgramFolder(), dir.path(), &error)) << error.toStdString();
    MainWindowOptions options;
    options.screenSize = screen;
    options.startCheck = startCheck;
    options.timings = timings;
    options.albumPreview = std::move(albumPreview);
    // The offscreen platform does not move its cursor with the test's mouse
    // events: a running pointer tracker would read a stale pointer and end
    // every drag. Tests call trackPointer() with the pointer they mean.
    options.timings.pointerTrackerMs = 3600 * 1000;
    options.files = &files;
    options.desktop = &desktop;
    window = std::make_unique<TForm1>(edition, dir.path(), options);
    QSignalSpy done(window.get(), &TForm1::startupDone);
    window->show();
    EXPECT_TRUE(done.count() > 0 || done.wait(10000));
}

MainWindowFixture::~MainWindowFixture()
{
    window.reset();
}

QStringList MainWindowFixture::writePhotos(int count, QSize size)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 60) % 360, 160, 200));
        const QString path = dir.at(QStringLiteral("photos/photo%1.jpg").arg(i + 1));
        writeFile(path, QByteArray());
        EXPECT_TRUE(image.save(path, "JPG", 85));
        paths.append(path);
    }
    return paths;
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(2);
    }
    return true;
}

}  // namespace album::test
