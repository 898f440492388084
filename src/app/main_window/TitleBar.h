#pragma once

#include "core/workspace/MainCommands.h"
#include "core/workspace/MainWindowLayout.h"

#include <QPoint>
#include <QWidget>

#include <map>

namespace album {

class SkinMarkHit;
class SkinMarkPicture;

// The main window's title bar: the title slices and the four marks with
// their hit labels. Dragging the title moves the window; a double click
// asks for the other layout.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget *window);

    void arrange(const MainWindowArrangement &arrangement);
    SkinMarkHit *markHit(TitleMark mark) const;
    SkinMarkPicture *markPicture(TitleMark mark) const;

Q_SIGNALS:
    void markEntered(TitleMark mark);
    void markLeft(TitleMark mark);
    void markActivated(TitleMark mark);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool onTitle(QPoint pos) const;

    struct Mark {
        SkinMarkPicture *picture = nullptr;
        SkinMarkHit *hit = nullptr;
    };
    std::map<TitleMark, Mark> m_marks;
    QRect m_titleLeft;
    QRect m_titleMiddle;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

}  // namespace album
