#pragma once

#include <QPixmap>
#include <QWidget>

namespace album {

// The pattern the photo area shows while the album has no photos: copies of
// a 180 x 180 placeholder picture laid out by emptyAreaPattern().
class EmptyAreaPattern : public QWidget {
    Q_OBJECT
public:
    explicit EmptyAreaPattern(QWidget *parent);

    static QPixmap placeholder();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_placeholder;
};

}  // namespace album
