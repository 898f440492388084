#pragma once

#include "platform/Notifier.h"

#include <QDialog>

class QLabel;

namespace album {

// The modal message window "提示信息": one centred line and the button "确定".
class MessageBoxDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageBoxDialog(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_label;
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
