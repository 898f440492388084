#pragma once

#include "app/frame/SkinnedDialog.h"

#include <QHash>
#include <QRect>

class QLabel;
class QListWidget;
class QPushButton;

namespace album {

class CropFrameView;
class Notifier;
class Project;

// "相片剪裁" (980 x 640): the album's photos in a list (grid thumbnail and
// name) beside a large panel showing the selected photo with a crop frame of
// its slot's shape. "确定剪裁" (the default button) renders the slot picture
// from the framed part and says so in the status line; "还原" puts the frame
// back on what the normal fitting shows; "关闭", Escape and the close mark
// close the window. A frame applied while the window is open is where the
// frame shows again when its photo is selected again.
class PhotoCropDialog : public SkinnedDialog {
    Q_OBJECT
public:
    PhotoCropDialog(Project &project, Notifier &notifier, int row, QWidget *parent = nullptr);

    QListWidget *photoList() const { return m_list; }
    CropFrameView *view() const { return m_view; }
    QLabel *sizeLabel() const { return m_size; }
    QLabel *statusLabel() const { return m_status; }
    QPushButton *cropButton() const { return m_crop; }
    QPushButton *restoreButton() const { return m_restore; }
    QPushButton *closeButton() const { return m_close; }
    // The photo-table row shown, -1 for none.
    int currentRow() const { return m_row; }

private:
    void fillList();
    void showPhoto(int row);
    void applyCrop();
    void restoreFrame();

    Project &m_project;
    Notifier &m_notifier;
    QListWidget *m_list;
    CropFrameView *m_view;
    QLabel *m_hint;
    QLabel *m_size;
    QLabel *m_status;
    QPushButton *m_restore;
    QPushButton *m_crop;
    QPushButton *m_close;
    int m_row = -1;
    QHash<int, QRect> m_applied;
};

}  // namespace album
