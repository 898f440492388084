#pragma once

#include "app/frame/SkinnedDialog.h"

#include "core/platform/Notifier.h"

class QLabel;
class QPushButton;

namespace album {

// The modal message window "提示信息" (584 x 204): one centred line in 宋体 of
// 14 pixels and the button "确定".
class MessageBoxDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit MessageBoxDialog(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    QLabel *messageLabel() const { return m_label; }
    QPushButton *okButton() const { return m_ok; }

private:
    QLabel *m_label;
    QPushButton *m_ok;
};

// Shows every notice in a modal MessageBoxDialog over `parent`.
class DialogNotifier : public Notifier {
public:
    explicit DialogNotifier(QWidget *parent) : m_parent(parent) {}
    void MessageBox(const QString &text) override;

private:
    QWidget *m_parent;
};

}  // namespace album
