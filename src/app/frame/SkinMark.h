#pragma once

#include "app/frame/SkinSheets.h"

#include <QWidget>

#include <functional>

namespace album {

// A mark's picture: one slice, re-cut from the sheet of its state, for the
// device pixel ratio it is painted at.
class SkinMarkPicture : public QWidget {
    Q_OBJECT
public:
    // `cut` gives the slice of a state (a main-window mark or a dialog close
    // mark) for a device pixel ratio.
    using Cut = std::function<QPixmap(MarkState, qreal)>;
    SkinMarkPicture(Cut cut, QWidget *parent);

    MarkState state() const { return m_state; }
    void setState(MarkState state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Cut m_cut;
    QPixmap m_picture;
    MarkState m_state = MarkState::Normal;
};

// The transparent hit label over a mark: entering lights the mark, pressing
// presses it, and releasing over it runs the mark's command.
class SkinMarkHit : public QWidget {
    Q_OBJECT
public:
    SkinMarkHit(SkinMarkPicture *picture, QWidget *parent);

Q_SIGNALS:
    void entered();
    void left();
    void pressed();
    // The button went up over the mark.
    void activated();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    SkinMarkPicture *m_picture;
};

}  // namespace album
