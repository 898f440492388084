#pragma once

#include "app/frame/SkinnedDialog.h"

#include "core/production/opening/OpeningVideoChoice.h"

class QLabel;
class QPushButton;

namespace album {

class FileChooser;
class Notifier;
struct ProjectSettings;

// "片头视频" (600 x 360): the video that plays at the start of the album,
// before the photos. It shows the chosen file's name, length and size with
// its first picture; "选择视频" picks a file (checked at once: a file that
// cannot be used is named in a message and the earlier choice stays),
// "清除片头" removes it. "确定" writes the choice into the settings; "取消"
// and Escape leave them as they were.
class OpeningVideoDialog : public SkinnedDialog {
    Q_OBJECT
public:
    OpeningVideoDialog(ProjectSettings &settings, FileChooser &files, Notifier &notifier, QWidget *parent = nullptr);

    // The preview's size: the first picture is fitted into it.
    static QSize previewSize() { return {288, 162}; }

    const OpeningVideoChoice &choice() const { return m_choice; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *lengthLabel() const { return m_length; }
    QLabel *sizeLabel() const { return m_size; }
    QLabel *preview() const { return m_preview; }
    QPushButton *chooseButton() const { return m_chooseButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public Q_SLOTS:
    void accept() override;

private:
    void chooseVideo();
    void showChoice();

    ProjectSettings &m_settings;
    FileChooser &m_files;
    Notifier &m_notifier;
    OpeningVideoChoice m_choice;
    QLabel *m_name;
    QLabel *m_length;
    QLabel *m_size;
    QLabel *m_note;
    QLabel *m_preview;
    QPushButton *m_chooseButton;
    QPushButton *m_clearButton;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

}  // namespace album
