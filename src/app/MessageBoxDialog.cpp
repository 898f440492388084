/*
 * Builds a fixed-size modal window with one label and one default button, and shows it for each
 * notice. The notifier makes a fresh dialog on the stack and fills it before exec(), whose nested
 * event loop holds the caller until the window closes.
 */
#include "MessageBoxDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace album {

MessageBoxDialog::MessageBoxDialog(QWidget *parent) : QDialog(parent), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("提示信息"));
    setModal(true);
    setFixedSize(584, 204);

    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(14);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setObjectName(QStringLiteral("Label_xinxi"));

    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Button_queding"));
    ok->setDefault(true);
    // accept() ends the exec() loop that MessageBox() waits in.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    // The stretch factor hands the label the height left over by the button row.
    layout->addWidget(m_label, 1);
    layout->addLayout(buttons);
}

void MessageBoxDialog::setText(const QString &text) { m_label->setText(text); }

QString MessageBoxDialog::text() const { return m_label->text(); }

void DialogNotifier::MessageBox(const QString &text)
{
    MessageBoxDialog dialog(m_parent);
    dialog.setText(text);
    dialog.exec();
}

}  // namespace album
