/*
 * Lays out the companion program buttons two to a row above the two closing buttons, and starts a
 * program when its button is pressed. A press leads to startCompanion(), which looks the program
 * up in the program folder and hands it to the desktop services; a failed lookup or a failed start
 * ends in a message, and the dialog stays open either way. The desktop services and the notifier
 * are held by reference, so both must outlive the dialog.
 */
#include "app/main_window/CompanionSoftwareDialog.h"

#include "app/frame/DesktopServices.h"
#include "core/platform/ChineseFonts.h"
#include "core/platform/Notifier.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

namespace {

QString buttonObjectName(Companion companion)
{
    switch (companion) {
    case Companion::LrcEditor:
        return QStringLiteral("Button_geci");
    case Companion::VideoAudioConverter:
        return QStringLiteral("Button_zhuanhuan");
    case Companion::PictureConverter:
        return QStringLiteral("Button_tupian");
    case Companion::VideoAudioJoiner:
        return QStringLiteral("Button_hebing");
    }
    // Reached just for a value outside the enum; the button then has an empty object name.
    return {};
}

}  // namespace

CompanionSoftwareDialog::CompanionSoftwareDialog(const QString &programFolder, DesktopServices &desktop,
                                                 Notifier &notifier, QWidget *parent)
    : SkinnedDialog(companionWindowCaption(), QSize(520, 300), parent),
      m_programFolder(programFolder),
      m_desktop(desktop),
      m_notifier(notifier),
      m_back(new QPushButton(companionBackButtonText(), body())),
      m_close(new QPushButton(companionCloseButtonText(), body()))
{
    setObjectName(QStringLiteral("TForm50"));

    QFont font;
    font.setFamilies(chineseFontFamilies(QStringLiteral("宋体")));
    font.setPixelSize(14);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(24);
    const QVector<Companion> all = companions();
    for (int i = 0; i < all.size(); ++i) {
        const Companion companion = all[i];
        auto *button = new QPushButton(companionCaption(companion), body());
        button->setObjectName(buttonObjectName(companion));
        button->setFont(font);
        button->setFixedSize(190, 44);
        // Without this, Enter could press a button that merely has the focus or comes first in the
        // dialog.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, companion] { startCompanion(companion); });
        m_buttons.insert(static_cast<int>(companion), button);
        // Filled row by row: index 3 goes to row 1, column 1.
        grid->addWidget(button, i / 2, i % 2);
    }

    m_back->setObjectName(QStringLiteral("Button_fanhui"));
    m_close->setObjectName(QStringLiteral("Button_guanbi"));
    auto *backRow = new QHBoxLayout;
    backRow->setSpacing(36);
    backRow->addStretch();
    for (QPushButton *button : {m_back, m_close}) {
        button->setFont(font);
        button->setFixedSize(150, 34);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
        backRow->addWidget(button);
    }
    backRow->addStretch();

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(40, 34, 40, 22);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(backRow);
}

void CompanionSoftwareDialog::startCompanion(Companion companion)
{
    // Resolved at the press and not in the constructor; an outcome other than Ready brings its own
    // text to show.
    const CompanionLaunch launch = CompanionPrograms::load(m_programFolder).resolve(companion);
    if (launch.outcome != CompanionLaunch::Outcome::Ready) {
        m_notifier.MessageBox(launch.message);
        return;
    }
    if (!m_desktop.startDetached(launch.program, launch.arguments))
        m_notifier.MessageBox(CompanionPrograms::startFailedMessage(companion, launch.program));
}

}  // namespace album
