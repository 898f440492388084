#pragma once

#include "app/photos/PhotoBrowserCommand.h"

#include "app/frame/SkinnedDialog.h"

#include "core/photos/browser/BrowserLayout.h"

class QListWidget;
class QPushButton;
class QSlider;
class QTimer;

namespace album {

class AppContext;

// "相片浏览" (TForm54): every photo of the album as a large framed thumbnail
// in an icon list, with a zoom slider, three window sizes, and buttons to
// preview a photo's template, crop, and delete one or all photos. The list
// is rendered afresh (behind the loading window "正在加载") a while after the
// browser shows, and again after every size, zoom or deletion; closing the
// browser empties it.
class PhotoBrowserWindow : public SkinnedDialog {
    Q_OBJECT
public:
    explicit PhotoBrowserWindow(AppContext &context, PhotoBrowserTimings timings = {}, QWidget *parent = nullptr);

    // The size of one framed thumbnail.
    QSize displayBox() const { return m_box; }
    // How many times the list has been filled.
    int fills() const { return m_fills; }
    // The photo-table row of the selected item, -1 when none is selected.
    int selectedRow() const;
    // The photo-table row shown by list item `index`.
    int rowOfItem(int index) const;

    QListWidget *list() const { return m_list; }
    QSlider *zoomSlider() const { return m_zoom; }
    QPushButton *enlargeButton() const { return m_enlarge; }
    QPushButton *fullScreenButton() const { return m_fullScreen; }
    QPushButton *restoreButton() const { return m_restore; }
    QPushButton *previewButton() const { return m_preview; }
    QPushButton *cropButton() const { return m_crop; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *removeAllButton() const { return m_removeAll; }
    QTimer *fillTimer() const { return m_fillTimer; }

    // Sizes the browser, centres it on the screen and fills the list again.
    void setBrowserSize(BrowserSize size);
    // Renders the thumbnails of every photo into the list again.
    void fill();

    void done(int result) override;

Q_SIGNALS:
    void filled();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void arrange();
    void placeOnScreen();
    void applyZoom();
    void previewSelected();
    void cropPhotos();
    void removeSelected();
    void removeEvery();

    AppContext &m_context;
    PhotoBrowserTimings m_timings;
    QSize m_box;
    int m_fills = 0;
    bool m_started = false;

    QListWidget *m_list = nullptr;  // ListView1
    QSlider *m_zoom = nullptr;      // TrackBar1
    QPushButton *m_enlarge = nullptr;
    QPushButton *m_fullScreen = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_preview = nullptr;
    QPushButton *m_crop = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_removeAll = nullptr;
    QTimer *m_fillTimer;
};

}  // namespace album
