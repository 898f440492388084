/*
 * Tells the user that the player library is missing and leads to the help page on installing it.
 * The guide link and the download button both go through openGuide; the button adds a notice and
 * leaves the dialog open. The quit button only emits quitRequested and closes the dialog, so
 * ending the program is up to whoever is connected. The desktop services and the notifier are held
 * by reference and must outlive the dialog.
 */
#include "app/main_window/PluginInstallerDialog.h"

#include "app/frame/HelpPageOpening.h"
#include "app/frame/LinkLabel.h"
#include "app/frame/SkinStyle.h"
#include "core/platform/ChineseFonts.h"
#include "core/platform/Notifier.h"
#include "core/workspace/HelpPages.h"
#include "core/workspace/PluginInstaller.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace album {

namespace {

// The size is in pixels, not points, so the text keeps its proportion to the fixed pixel sizes of
// the buttons and margins.
QFont songFont(int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies(chineseFontFamilies(QStringLiteral("宋体")));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

PluginInstallerDialog::PluginInstallerDialog(const QString &programFolder, DesktopServices &desktop,
                                             Notifier &notifier, QWidget *parent)
    : SkinnedDialog(PluginInstallerText::caption(), QSize(734, 366), parent),
      m_programFolder(programFolder),
      m_desktop(desktop),
      m_notifier(notifier),
      m_missing(new QLabel(PluginInstallerText::missing(), body())),
      m_note(new QLabel(PluginInstallerText::note(), body())),
      m_guide(new LinkLabel(PluginInstallerText::guideLink(), body())),
      m_download(new QPushButton(PluginInstallerText::downloadButton(), body())),
      m_quit(new QPushButton(PluginInstallerText::quitButton(), body()))
{
    setObjectName(QStringLiteral("TForm65"));

    m_missing->setObjectName(QStringLiteral("Label_queshao"));
    m_missing->setFont(songFont(18, true));
    m_missing->setAlignment(Qt::AlignCenter);
    m_missing->setStyleSheet(QStringLiteral("color: %1;").arg(SkinColours::accent().name()));

    m_note->setObjectName(QStringLiteral("Label_tishi"));
    m_note->setFont(songFont(14));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignCenter);

    m_guide->setObjectName(QStringLiteral("Label_tujie"));
    m_guide->setFont(songFont(14));

    m_download->setObjectName(QStringLiteral("Button_xiazai"));
    m_quit->setObjectName(QStringLiteral("Button_tuichu"));
    for (QPushButton *button : {m_download, m_quit}) {
        button->setFont(songFont(14));
        button->setFixedSize(132, 36);
    }
    m_download->setDefault(true);
    // Keeps Enter on the download button even while the quit button has the focus.
    m_quit->setAutoDefault(false);

    connect(m_guide, &LinkLabel::clicked, this, &PluginInstallerDialog::openGuide);
    connect(m_download, &QPushButton::clicked, this, &PluginInstallerDialog::download);
    connect(m_quit, &QPushButton::clicked, this, &PluginInstallerDialog::quit);

    auto *guideRow = new QHBoxLayout;
    guideRow->addStretch();
    guideRow->addWidget(m_guide);
    guideRow->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_download);
    buttons->addSpacing(48);
    buttons->addWidget(m_quit);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(48, 16, 48, 30);
    layout->setSpacing(0);
    // Spare height is shared 2:2:3 between the gaps above the heading, below it and above the
    // buttons: 70 spare pixels become 20, 20 and 30.
    layout->addStretch(2);
    layout->addWidget(m_missing);
    layout->addStretch(2);
    layout->addWidget(m_note);
    layout->addSpacing(22);
    layout->addLayout(guideRow);
    layout->addStretch(3);
    layout->addLayout(buttons);
}

// Centres the dialog on the whole screen rather than on its parent, each time it is shown. On a
// 1920 by 1080 screen at the origin, a window of 734 by 366 goes to (959 - 366, 539 - 182) = (593,
// 357).
void PluginInstallerDialog::showEvent(QShowEvent *event)
{
    SkinnedDialog::showEvent(event);
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shownOn)
        move(shownOn->geometry().center() - rect().center());
}

void PluginInstallerDialog::openGuide()
{
    openHelpPage(m_desktop, m_notifier, m_programFolder, QString::fromLatin1(HelpSection::kPlayerLibrary));
}

void PluginInstallerDialog::download()
{
    openGuide();
    m_notifier.MessageBox(PluginInstallerText::installNotice());
}

// The signal goes out before accept, so directly connected slots run while the dialog is still
// open.
void PluginInstallerDialog::quit()
{
    Q_EMIT quitRequested();
    accept();
}

}  // namespace album
