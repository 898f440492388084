/*
 * Builds a question window whose two buttons end it through accept() and reject(), and wraps it in
 * a blocking call that turns the outcome into a bool.
 */
#include "app/frame/ConfirmDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

ConfirmDialog::ConfirmDialog(const QString &caption, const QString &question, const QString &acceptText,
                             const QString &cancelText, QWidget *parent, QSize size)
    : SkinnedDialog(caption, size, parent),
      m_question(new QLabel(question, body())),
      m_accept(new QPushButton(acceptText, body())),
      m_cancel(new QPushButton(cancelText, body()))
{
    QFont font = m_question->font();
    font.setPixelSize(15);
    m_question->setFont(font);
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setWordWrap(true);
    // This is a minimum, so a longer button text can still widen its button.
    for (QPushButton *button : {m_accept, m_cancel})
        button->setMinimumSize(100, 30);
    // Enter confirms unless the focus is on another button that takes it.
    m_accept->setDefault(true);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addSpacing(30);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 12, 20, 18);
    layout->addWidget(m_question, 1);
    layout->addLayout(buttons);
}

// Blocks in exec() until the user answers, so the dialog can live on the stack. Any result other
// than Accepted, such as Escape, counts as no.
bool confirm(QWidget *parent, const QString &caption, const QString &question, const QString &acceptText,
             const QString &cancelText)
{
    ConfirmDialog dialog(caption, question, acceptText, cancelText, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace album
