/*
 * Asks what to do with unsaved changes and keeps the answer for the caller. The save and discard
 * buttons go through choose(), which stores the answer and accepts; cancelling rejects and leaves
 * the answer at its initial Cancel. Both other answers accept, so the caller needs answer() to
 * tell them apart.
 */
#include "app/main_window/SaveChangesDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

SaveChangesDialog::SaveChangesDialog(QWidget *parent)
    : SkinnedDialog(QStringLiteral("相册工程"), QSize(520, 210), parent),
      m_question(new QLabel(QStringLiteral("相册已修改，是否保存？"), body())),
      m_save(new QPushButton(QStringLiteral("保存"), body())),
      m_discard(new QPushButton(QStringLiteral("不保存"), body())),
      m_cancel(new QPushButton(QStringLiteral("取消"), body()))
{
    setObjectName(QStringLiteral("SaveChangesDialog"));
    QFont font = m_question->font();
    font.setPixelSize(16);
    m_question->setFont(font);
    m_question->setAlignment(Qt::AlignCenter);
    m_save->setObjectName(QStringLiteral("Button_baocun"));
    m_discard->setObjectName(QStringLiteral("Button_bubaocun"));
    m_cancel->setObjectName(QStringLiteral("Button_quxiao"));
    for (QPushButton *button : {m_save, m_discard, m_cancel}) {
        button->setFixedSize(100, 32);
        // An auto-default button takes over Enter when it has the focus. Without that, Enter stays
        // with the save button, made the default below.
        button->setAutoDefault(false);
    }
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, [this] { choose(Answer::Save); });
    connect(m_discard, &QPushButton::clicked, this, [this] { choose(Answer::Discard); });
    // No answer is stored here, because m_answer is still Cancel until choose() runs.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addSpacing(24);
    buttons->addWidget(m_discard);
    buttons->addSpacing(24);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 12, 20, 20);
    layout->addWidget(m_question, 1);
    layout->addLayout(buttons);
}

void SaveChangesDialog::choose(Answer answer)
{
    // Stored before accept(), so that whoever reacts to the closing already finds it.
    m_answer = answer;
    accept();
}

}  // namespace album
