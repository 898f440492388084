#pragma once

#include "core/production/preview/PreviewTimeline.h"

#include <QWidget>

namespace album {

// The album preview's seek bar: the album's length as a groove with the
// part played lit, a mark where every template (and the closing template)
// starts, and the handle at the position. Resting the pointer on a mark
// names the template and its photos; a click or a drag asks to go to the
// picture under the pointer.
class AlbumSeekBar : public QWidget {
    Q_OBJECT
public:
    explicit AlbumSeekBar(QWidget *parent = nullptr);

    void setTimeline(PreviewTimeline timeline);
    const PreviewTimeline &timeline() const { return m_timeline; }
    void setPosition(long long frame);
    long long position() const { return m_position; }

    // The x (in the bar) of span `span`'s mark.
    int markX(int span) const;
    // The span whose mark the pointer rests on; -1 for none.
    int hoveredMark() const { return m_hovered; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void seekRequested(long long frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The groove's pixels, inset by the handle's radius at both ends.
    int grooveLeft() const;
    int grooveWidth() const;
    long long frameAt(int x) const;
    void hover(QPoint pos);

    PreviewTimeline m_timeline;
    long long m_position = 0;
    int m_hovered = -1;
};

}  // namespace album
