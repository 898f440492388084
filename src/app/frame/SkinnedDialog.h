#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;

namespace album {

class SkinMarkHit;
class SkinMarkPicture;

// The skinned frame every dialog of the program uses: a borderless modal
// window with the title slices, the caption in white at (10, 10), the close
// mark in its three states at the right end of the title, and the bottom
// edge. The title bar drags the window; releasing the button over the close
// mark closes it (as "取消" would). Escape cancels and Enter presses the
// dialog's default button, as in any dialog.
class SkinnedDialog : public QDialog {
    Q_OBJECT
public:
    SkinnedDialog(const QString &caption, QSize size, QWidget *parent = nullptr);

    // The area between the title bar and the bottom edge, for the dialog's own widgets.
    QWidget *body() const { return m_body; }
    QLabel *titleLabel() const { return m_title; }
    SkinMarkHit *closeMark() const { return m_closeHit; }
    SkinMarkPicture *closePicture() const { return m_closePicture; }

    // Whether releasing the button over the close mark closes the dialog
    // (on by default); off, the mark only changes its picture.
    void setCloseMarkCloses(bool closes) { m_closeMarkCloses = closes; }

    static int titleHeight();
    static int bottomEdgeHeight();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void arrange();
    bool inTitleBar(QPoint pos) const;

    QWidget *m_body;
    QLabel *m_title;
    SkinMarkPicture *m_closePicture;
    SkinMarkHit *m_closeHit;
    bool m_closeMarkCloses = true;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

}  // namespace album
