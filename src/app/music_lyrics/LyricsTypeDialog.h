#pragma once

#include "app/frame/SkinnedDialog.h"
#include "core/music_lyrics/karaoke/LyricsType.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace album {

class Project;

// "歌词类型选择" (600 x 230), shown before production when the album has both
// songs and karaoke scripts: draw the LRC lyrics, the karaoke scripts or both.
// Each showing starts from "两种歌词都使用" (the setting goes back to
// "shiyong_lrcksc"); "确定" writes the choice, the close mark and Escape keep
// the setting as it stands.
class LyricsTypeDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit LyricsTypeDialog(Project &project, QWidget *parent = nullptr);

    QRadioButton *choiceButton(LyricsType type) const;
    QLabel *noteLabel() const { return m_note; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSetting();
    void confirm();

    Project &m_project;
    QLabel *m_note;
    QButtonGroup *m_choices;
    QPushButton *m_ok;
};

}  // namespace album
