#pragma once

#include "app/frame/SkinnedDialog.h"

class QPushButton;
class QTableWidget;

namespace album {

class Project;

// "查看匹配" (TForm51): which karaoke script goes with which song, by
// position; a song or script without a partner has an empty cell.
class KaraokeMatchDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit KaraokeMatchDialog(const Project &project, QWidget *parent = nullptr);

    QTableWidget *lines() const { return m_lines; }
    QPushButton *okButton() const { return m_ok; }

private:
    QTableWidget *m_lines;
    QPushButton *m_ok;
};

}  // namespace album
