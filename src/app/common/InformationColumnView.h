#pragma once

#include "core/project/InformationColumn.h"
#include "core/workspace/MainWindowLayout.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class QLabel;

namespace album {

// One panel of the information column: a heading and its contents.
class InformationPanelFrame : public QWidget {
    Q_OBJECT
public:
    InformationPanelFrame(const QString &heading, QWidget *parent);
    QString heading() const { return m_heading; }
    static constexpr int kHeadingHeight = 22;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_heading;
};

// The information column of the Professional edition: "相片区域", "音乐区域",
// "歌词区域", "其它相关" (the selected photo's preview) and "帮助信息" with its
// help line that scrolls upward.
class InformationColumnView : public QObject {
    Q_OBJECT
public:
    explicit InformationColumnView(QWidget *window);

    void arrange(const MainWindowArrangement &arrangement);
    void setVisible(bool visible);

    // Shows the eight values; an empty value leaves its line as it was.
    void refresh(const QVector<InformationLine> &lines);
    // The text shown on line `index` (informationLines() order).
    QString lineText(int index) const;

    // One tick of the help line: 1 pixel up, back to top 50 once above the panel.
    void tickHelpLine();
    QLabel *helpLine() const { return m_helpLine; }

    // The selected photo's preview in "其它相关".
    // The picture shows in its box while `visible`; the box stays.
    void setPreviewVisible(bool visible);
    bool previewShown() const;
    void setPreview(const QPixmap &picture, const QString &caption);
    QLabel *previewPicture() const { return m_preview; }
    QSize previewBox() const;

    InformationPanelFrame *panel(InformationPanel which) const { return m_panels[int(which)]; }

private:
    QVector<InformationPanelFrame *> m_panels;
    QVector<QLabel *> m_lines;  // informationLines() order
    QWidget *m_helpClip = nullptr;
    QLabel *m_helpLine = nullptr;
    QLabel *m_previewCaption = nullptr;
    QLabel *m_preview = nullptr;
    QPixmap m_previewPicture;
    bool m_previewShown = false;
    bool m_visible = true;
    QVector<bool> m_panelShown;
};

// The text of the scrolling help line.
QString helpLineText();

}  // namespace album
