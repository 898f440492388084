#pragma once

#include "app/frame/SkinnedDialog.h"

class QLabel;
class QPushButton;

namespace album {

// The exit confirmation "退出本软件" (696 x 240): a centred message line and
// the buttons "确定" (accepts) and "取消".
class ExitDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit ExitDialog(QWidget *parent = nullptr);

    void setMessage(const QString &text);
    QLabel *messageLabel() const { return m_message; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_message;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

}  // namespace album
