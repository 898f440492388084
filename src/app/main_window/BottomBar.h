#pragma once

#include "core/project/Edition.h"
#include "core/workspace/MainCommands.h"
#include "core/workspace/MainWindowLayout.h"

#include <QLabel>
#include <QPixmap>
#include <QVector>

namespace album {

// A clickable caption of the bottom bar.
class BarLabel : public QLabel {
    Q_OBJECT
public:
    BarLabel(const QString &caption, QWidget *parent);

Q_SIGNALS:
    void entered();
    void left();
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The bottom bar of the main window: the bar slices and the labels (three
// areas, the photo browser, help, the wizard or web templates, and the
// album preview). Hovering a label lights its part of the bar.
class BottomBar : public QWidget {
    Q_OBJECT
public:
    BottomBar(Edition edition, QWidget *window);

    void arrange(const MainWindowArrangement &arrangement);
    BarLabel *label(BottomLabel label) const { return m_labels[int(label)]; }
    // The label whose span is lit, -1 for none.
    int highlighted() const { return m_highlighted; }
    const QPixmap &barPicture() const { return m_bar; }

Q_SIGNALS:
    void labelEntered(BottomLabel label);
    void labelLeft(BottomLabel label);
    void labelClicked(BottomLabel label);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void highlight(int label);
    // Builds the bar picture for the lit label and the bar's device pixel ratio.
    void buildBarPicture();

    Edition m_edition;
    QVector<BarLabel *> m_labels;
    MainWindowArrangement m_arrangement;
    int m_spanOffset = 0;
    int m_highlighted = -1;
    QPixmap m_bar;
};

}  // namespace album
