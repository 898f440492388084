#include "app/main_window/WizardDialog.h"

#include "app/frame/HintWindow.h"
#include "app/frame/HoverHint.h"
#include "core/workspace/AlbumWizard.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

WizardDialog::WizardDialog(Edition edition, HintWindow *hint, QWidget *parent)
    : SkinnedDialog(QStringLiteral("相册向导"), QSize(632, 451), parent)
{
    setObjectName(QStringLiteral("TForm53"));
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(70, 24, 70, 18);
    layout->setSpacing(14);

    QFont font = this->font();
    font.setPixelSize(20);
    font.setBold(true);
    const QVector<WizardButton> buttons = wizardButtons(edition);
    for (int i = 0; i < buttons.size(); ++i) {
        auto *button = new QPushButton(buttons[i].caption, body());
        button->setObjectName(QStringLiteral("Button_buzhou") + QString::number(i + 1));
        button->setFont(font);
        button->setMinimumHeight(64);
        button->setAutoDefault(false);
        attachHoverHint(button, hint, buttons[i].hint);
        const QString step = buttons[i].step;
        connect(button, &QPushButton::clicked, this, [this, step] { Q_EMIT stepChosen(step); });
        layout->addWidget(button);
        m_buttons.append(button);
    }
    m_buttons.last()->setDefault(true);
    m_buttons.last()->setFocus();

    const QString footnote = wizardFootnote(edition);
    if (!footnote.isEmpty()) {
        m_footnote = new QLabel(footnote, body());
        m_footnote->setObjectName(QStringLiteral("Label_xiangdao_shuoming"));
        m_footnote->setAlignment(Qt::AlignCenter);
        m_footnote->setWordWrap(true);
        m_footnote->setStyleSheet(QStringLiteral("color: #c9a45c;"));
        layout->addWidget(m_footnote);
    }
    layout->addStretch();
}

}  // namespace album
