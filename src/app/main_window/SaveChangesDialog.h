#pragma once

#include "app/frame/SkinnedDialog.h"

class QLabel;
class QPushButton;

namespace album {

// "相册已修改，是否保存？" before the album is left (exit, a new album, another
// project): "保存" (the default), "不保存" and "取消"; Escape and the close
// mark cancel.
class SaveChangesDialog : public SkinnedDialog {
    Q_OBJECT
public:
    enum class Answer { Save, Discard, Cancel };

    explicit SaveChangesDialog(QWidget *parent = nullptr);

    // What the user chose; Cancel until a button is pressed.
    Answer answer() const { return m_answer; }

    QLabel *questionLabel() const { return m_question; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *discardButton() const { return m_discard; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void choose(Answer answer);

    QLabel *m_question;
    QPushButton *m_save;
    QPushButton *m_discard;
    QPushButton *m_cancel;
    Answer m_answer = Answer::Cancel;
};

}  // namespace album
