/*
 * Builds a modal notice inside the skinned dialog frame and shows it on behalf of a Notifier.
 * DialogNotifier makes a fresh dialog for each notice, sets its text and blocks in exec() until
 * the user closes it. The text label sits in a scroll area above the button.
 */
#include "app/frame/MessageBoxDialog.h"

#include "core/platform/ChineseFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace album {

MessageBoxDialog::MessageBoxDialog(QWidget *parent)
    : SkinnedDialog(QStringLiteral("提示信息"), QSize(584, 204), parent),
      m_label(new QLabel),
      m_ok(new QPushButton(QStringLiteral("确定"), body()))
{
    setObjectName(QStringLiteral("TForm8"));

    QFont font;
    font.setFamilies(chineseFontFamilies(QStringLiteral("宋体")));
    font.setPixelSize(14);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setObjectName(QStringLiteral("Label_xinxi"));

    m_ok->setObjectName(QStringLiteral("Button_queding"));
    m_ok->setDefault(true);
    m_ok->setFixedSize(96, 30);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();

    // A long notice (many files named) scrolls instead of being cut off.
    auto *scroll = new QScrollArea(body());
    scroll->setObjectName(QStringLiteral("messageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The label fills the viewport, so a short notice is centred in the whole area and a long one
    // wraps to its width.
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // The scroll area takes ownership of the label, which was created without a parent.
    scroll->setWidget(m_label);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(24, 12, 24, 16);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
}

void MessageBoxDialog::setText(const QString &text)
{
    m_label->setText(text);
    // A list of names reads from the top left; a single notice stays centred.
    const bool list = text.count(QLatin1Char('\n')) >= 4;
    // Four line breaks, that is five lines, already count as a list; three breaks stay centred.
    m_label->setAlignment(list ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
}

QString MessageBoxDialog::text() const { return m_label->text(); }

void DialogNotifier::MessageBox(const QString &text)
{
    MessageBoxDialog dialog(m_parent);
    dialog.setText(text);
    dialog.exec();
}

}  // namespace album
