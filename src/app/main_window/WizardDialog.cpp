/*
 * Builds the wizard's start page in two columns and reports what the user picks. The left column
 * has one button per step of the edition and an optional footnote; the right one has a button for
 * opening a project and one for each recent project. The dialog does none of the work itself:
 * clicks become stepChosen() with the step's identifier or projectChosen() with a file, and
 * whoever is connected acts on them. The widgets belong to their Qt parents, and m_buttons and
 * m_recent merely point to them.
 */
#include "app/main_window/WizardDialog.h"

#include "app/frame/HintWindow.h"
#include "app/frame/HoverHint.h"
#include "core/workspace/AlbumWizard.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

WizardDialog::WizardDialog(Edition edition, HintWindow *hint, const QStringList &recentProjects, QWidget *parent)
    : SkinnedDialog(QStringLiteral("相册向导"), QSize(912, 451), parent)
{
    setObjectName(QStringLiteral("TForm53"));
    auto *columns = new QHBoxLayout(body());
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    auto *steps = new QWidget(body());
    // Of the dialog's width of 912 this leaves at most 280 for the projects, which take the rest
    // through their stretch factor.
    steps->setFixedWidth(632);
    columns->addWidget(steps);
    auto *layout = new QVBoxLayout(steps);
    layout->setContentsMargins(70, 24, 70, 18);
    layout->setSpacing(14);

    QFont font = this->font();
    font.setPixelSize(20);
    font.setBold(true);
    const QVector<WizardButton> buttons = wizardButtons(edition);
    for (int i = 0; i < buttons.size(); ++i) {
        auto *button = new QPushButton(buttons[i].caption, steps);
        button->setObjectName(QStringLiteral("Button_buzhou") + QString::number(i + 1));
        button->setFont(font);
        button->setMinimumHeight(64);
        // Keeps Enter from following the focus from button to button; the default is set once
        // after the loop.
        button->setAutoDefault(false);
        attachHoverHint(button, hint, buttons[i].hint);
        // Copied out because the list of buttons is local, while the connection lives as long as
        // the dialog.
        const QString step = buttons[i].step;
        connect(button, &QPushButton::clicked, this, [this, step] { Q_EMIT stepChosen(step); });
        layout->addWidget(button);
        m_buttons.append(button);
    }
    // The last step is what Enter starts. last() needs a list that is not empty, so an edition
    // must have at least one button.
    m_buttons.last()->setDefault(true);
    m_buttons.last()->setFocus();

    const QString footnote = wizardFootnote(edition);
    // Without a footnote no label is made, and no gap is left in the layout.
    if (!footnote.isEmpty()) {
        m_footnote = new QLabel(footnote, steps);
        m_footnote->setObjectName(QStringLiteral("Label_xiangdao_shuoming"));
        m_footnote->setAlignment(Qt::AlignCenter);
        m_footnote->setWordWrap(true);
        m_footnote->setStyleSheet(QStringLiteral("color: #c9a45c;"));
        layout->addWidget(m_footnote);
    }
    // Takes up the spare height, so the steps stay together at the top.
    layout->addStretch();

    // The projects: open one, or one of the recent ones.
    auto *projects = new QFrame(body());
    projects->setObjectName(QStringLiteral("Panel_xiangcegongcheng"));
    // Selecting by object name limits the border to the panel; a bare rule would pass on to the
    // widgets inside it.
    projects->setStyleSheet(QStringLiteral("#Panel_xiangcegongcheng { border-left: 1px solid #5a4526; }"));
    columns->addWidget(projects, 1);
    auto *side = new QVBoxLayout(projects);
    side->setContentsMargins(20, 24, 24, 18);
    side->setSpacing(6);
    QFont openFont = this->font();
    openFont.setPixelSize(16);
    openFont.setBold(true);
    m_openProject = new QPushButton(QStringLiteral("打开相册工程…"), projects);
    m_openProject->setObjectName(QStringLiteral("Button_dakaigongcheng"));
    m_openProject->setFont(openFont);
    m_openProject->setMinimumHeight(44);
    m_openProject->setAutoDefault(false);
    attachHoverHint(m_openProject, hint, QStringLiteral("打开保存过的相册工程，继续制作"));
    // Sends no path, which tells this button apart from the recent ones below, each of which sends
    // its file.
    connect(m_openProject, &QPushButton::clicked, this, [this] { Q_EMIT projectChosen(QString()); });
    side->addWidget(m_openProject);
    side->addSpacing(10);
    auto *recentTitle = new QLabel(QStringLiteral("最近的相册工程"), projects);
    recentTitle->setObjectName(QStringLiteral("Label_zuijingongcheng"));
    side->addWidget(recentTitle);
    for (const QString &file : recentProjects) {
        const QFileInfo info(file);
        auto *button = new QPushButton(projects);
        // The button joins m_recent at the end of the pass, so its size plus 1 numbers them from
        // 1.
        button->setObjectName(QStringLiteral("Button_zuijin_") + QString::number(m_recent.size() + 1));
        // Long names lose their middle, so start and end stay readable. The 220 pixels fit the
        // column: 280 less margins of 20 and 24 is 236, and the padding of 6 on both sides leaves
        // 224.
        button->setText(button->fontMetrics().elidedText(info.completeBaseName(), Qt::ElideMiddle, 220));
        // The full path tells apart projects of the same name in different folders, and shows
        // names that were shortened.
        button->setToolTip(file);
        button->setFlat(true);
        button->setAutoDefault(false);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 6px;"));
        button->setCursor(Qt::PointingHandCursor);
        // The path is captured by value, as the list belongs to the caller and may be gone when
        // the button is clicked.
        connect(button, &QPushButton::clicked, this, [this, file] { Q_EMIT projectChosen(file); });
        side->addWidget(button);
        m_recent.append(button);
    }
    // A line of text takes the place of the buttons, so the heading does not stand over nothing.
    if (recentProjects.isEmpty()) {
        auto *none = new QLabel(QStringLiteral("（还没有）"), projects);
        none->setObjectName(QStringLiteral("Label_zuijin_wu"));
        none->setStyleSheet(QStringLiteral("color: #9b8a6a;"));
        side->addWidget(none);
    }
    side->addStretch();
}

}  // namespace album
