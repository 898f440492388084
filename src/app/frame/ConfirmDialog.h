#pragma once

#include "app/frame/SkinnedDialog.h"

class QLabel;
class QPushButton;

namespace album {

// A skinned question window: a caption, one centred question and two
// buttons ("确定删除"/"取消", "确定"/"取消", ...). The first button accepts
// and is the default; the second and the close mark cancel.
class ConfirmDialog : public SkinnedDialog {
    Q_OBJECT
public:
    ConfirmDialog(const QString &caption, const QString &question, const QString &acceptText,
                  const QString &cancelText, QWidget *parent = nullptr, QSize size = QSize(480, 200));

    QLabel *questionLabel() const { return m_question; }
    QPushButton *acceptButton() const { return m_accept; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_question;
    QPushButton *m_accept;
    QPushButton *m_cancel;
};

// Asks `question` in a ConfirmDialog over `parent`; true when accepted.
bool confirm(QWidget *parent, const QString &caption, const QString &question,
             const QString &acceptText = QStringLiteral("确定"), const QString &cancelText = QStringLiteral("取消"));

}  // namespace album
