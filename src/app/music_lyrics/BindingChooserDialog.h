#pragma once

#include "app/frame/SkinnedDialog.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace album {

class Notifier;
class Project;

// "绑定" (TForm15): lists the other side's rows ("序号" and the file's name
// and type), built afresh from the table. "确定" binds the area's selected
// row to the chosen one and closes; without a chosen row it says so and
// stays open. "取消" and the close mark close it.
class BindingChooserDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `mode` is "yinyue_bangding" (a song chooses its lyrics) or
    // "geci_bangding" (a lyrics row chooses its song); `selectedRow` is the
    // area's selected row.
    BindingChooserDialog(Project &project, Notifier &notifier, const QString &mode, int selectedRow,
                         QWidget *parent = nullptr);

    QString mode() const { return m_mode; }  // Edit_bangding_leixing
    QLabel *promptLabel() const { return m_prompt; }
    QTableWidget *list() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void fill();
    void confirm();

    Project &m_project;
    Notifier &m_notifier;
    QString m_mode;
    int m_selectedRow;
    QLabel *m_prompt;
    QTableWidget *m_list;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

}  // namespace album
