#pragma once

#include "app/frame/SkinnedDialog.h"

#include "core/workspace/album_project/ProjectMedia.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace album {

class FileChooser;

// "查找文件": the files of an opened project found neither beside it nor
// where they were. "查找…" takes a folder and finds them there (by size and
// hash, in its sub-folders too); the list shrinks to what is still missing
// and the window closes by itself once nothing is. "跳过" (and Escape, the
// close mark) leaves the rest out.
class MissingMediaDialog : public SkinnedDialog {
    Q_OBJECT
public:
    MissingMediaDialog(ProjectMedia &media, FileChooser &files, QWidget *parent = nullptr);

    QListWidget *fileList() const { return m_list; }
    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *skipButton() const { return m_skip; }

private:
    void search();
    void showMissing();

    ProjectMedia &m_media;
    FileChooser &m_files;
    QLabel *m_summary;
    QListWidget *m_list;
    QPushButton *m_search;
    QPushButton *m_skip;
};

}  // namespace album
