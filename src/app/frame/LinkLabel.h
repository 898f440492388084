#pragma once

#include <QLabel>

namespace album {

// A label that looks and acts like a link: underlined, a pointing hand over
// it, and clicked() when the left button goes up over it (or Space is pressed
// while it has focus).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void keepUnderlined();

    bool m_pressed = false;
};

}  // namespace album
