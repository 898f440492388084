/*
 * Builds the exit confirmation and gives the answer only as the dialog's result, so ending the
 * program is left to the caller of exec.
 */
#include "app/main_window/ExitDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

ExitDialog::ExitDialog(QWidget *parent)
    : SkinnedDialog(QStringLiteral("退出本软件"), QSize(696, 240), parent),
      m_message(new QLabel(body())),
      m_ok(new QPushButton(QStringLiteral("确定"), body())),
      m_cancel(new QPushButton(QStringLiteral("取消"), body()))
{
    setObjectName(QStringLiteral("TForm25"));
    QFont font = m_message->font();
    font.setPixelSize(16);
    m_message->setFont(font);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setObjectName(QStringLiteral("Label_xinxi"));

    m_ok->setObjectName(QStringLiteral("Button_queding"));
    m_cancel->setObjectName(QStringLiteral("Button_quxiao"));
    for (QPushButton *button : {m_ok, m_cancel})
        button->setFixedSize(110, 32);
    // Enter confirms the exit while neither button has the focus.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addSpacing(40);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(24, 16, 24, 24);
    // The stretch gives the message all spare height, which keeps the button row at the bottom
    // edge.
    layout->addWidget(m_message, 1);
    layout->addLayout(buttons);
}

// The label starts empty, so the caller sets the text before it shows the dialog.
void ExitDialog::setMessage(const QString &text) { m_message->setText(text); }

}  // namespace album
