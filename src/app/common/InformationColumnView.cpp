/*
 * Builds the information column as panels placed straight on the window, with a plain QObject
 * steering them. The constructor creates the widgets, arrange() gives the panels their places, and
 * later calls only change texts, the preview picture or the position of the help line. A panel is
 * visible only if the column as a whole is switched on and the last arrangement left it room; both
 * facts are kept, so either can change alone. The preview picture is likewise kept apart from its
 * label, so it can be hidden and brought back.
 */
#include "app/common/InformationColumnView.h"

#include "app/frame/ScreenPixmap.h"
#include "app/frame/SkinStyle.h"

#include <QLabel>
#include <QPainter>

namespace album {

namespace {

// Which panel shows each line of informationLines(), and in which row.
struct LinePlace {
    InformationPanel panel;
    int row;
};
// The position in this table is the index into informationLines() and m_lines, so the order must
// match on both sides. Index 3, for example, is the second row of the photo panel.
constexpr LinePlace kLinePlaces[8] = {
    {InformationPanel::Photos, 0}, {InformationPanel::Music, 0},  {InformationPanel::Lyrics, 0},
    {InformationPanel::Photos, 1}, {InformationPanel::Music, 1},  {InformationPanel::Lyrics, 1},
    {InformationPanel::Lyrics, 2}, {InformationPanel::Photos, 2},
};
constexpr int kLineHeight = 24;

}  // namespace

QString helpLineText()
{
    return QStringLiteral(
        "制作电子相册只需四步：一、点击“添加相片”，可以一次选择多张相片；"
        "二、点击“添加音乐”，加入背景音乐；三、点击“添加歌词”，加入LRC歌词；"
        "四、点击“DVD”“VCD”“SVCD”“AVI”或“序列图”，选择尺寸和保存位置，即可生成相册。"
        "按住鼠标左键拖动相片可以调整顺序，双击相片可以预览模板效果。");
}

InformationPanelFrame::InformationPanelFrame(const QString &heading, QWidget *parent)
    : QWidget(parent), m_heading(heading)
{
}

void InformationPanelFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), SkinColours::panel());
    QLinearGradient head(0, 0, 0, kHeadingHeight);
    head.setColorAt(0, QColor(74, 59, 39));
    head.setColorAt(1, QColor(44, 35, 24));
    p.fillRect(QRect(0, 0, width(), kHeadingHeight), head);
    p.setPen(SkinColours::frameLine());
    strokePixelFrame(p, rect());
    strokePixelRow(p, 0, width(), kHeadingHeight);
    p.setPen(SkinColours::accent());
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(8, 0, width() - 16, kHeadingHeight), Qt::AlignVCenter | Qt::AlignLeft, m_heading);
}

// The panels are children of the window, not of this object. Both string arrays are indexed by the
// numeric value of InformationPanel, so their order has to follow that enum.
InformationColumnView::InformationColumnView(QWidget *window) : QObject(window)
{
    static const char *const headings[] = {"相片区域", "音乐区域", "歌词区域", "其它相关", "帮助信息"};
    static const char *const names[] = {"Panel_xiangpianquyu", "Panel_yinyuequyu", "Panel_gecquyu",
                                        "Panel_qitaxiangguan", "Panel_bangzhuxinxi"};
    for (int i = 0; i < kInformationPanelCount; ++i) {
        auto *panel = new InformationPanelFrame(QString::fromUtf8(headings[i]), window);
        panel->setObjectName(QLatin1String(names[i]));
        m_panels.append(panel);
        // Each panel counts as having room until the first arrange() says otherwise.
        m_panelShown.append(true);
    }
    for (const LinePlace &place : kLinePlaces) {
        auto *line = new QLabel(m_panels[int(place.panel)]);
        line->setStyleSheet(QStringLiteral("background: transparent; color: #ece2ce;"));
        // Rows are stacked below the heading: row 1 starts at 22 + 4 + 1 * 24 = 50.
        line->setGeometry(10, InformationPanelFrame::kHeadingHeight + 4 + place.row * kLineHeight,
                          MainSkin::kInformationColumnWidth - 20, kLineHeight);
        m_lines.append(line);
    }

    InformationPanelFrame *other = m_panels[int(InformationPanel::Other)];
    m_previewCaption = new QLabel(other);
    m_previewCaption->setObjectName(QStringLiteral("Label_xiangpian_suoluetu_yulan"));
    m_previewCaption->setStyleSheet(QStringLiteral("background: transparent; color: #c9a45c;"));
    m_previewCaption->setText(QStringLiteral("        缩略图预览"));
    m_preview = new QLabel(other);
    m_preview->setObjectName(QStringLiteral("Image_chakanxiangpian"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setStyleSheet(QStringLiteral("background: #120f0b; border: 1px dashed #5a4629;"));

    InformationPanelFrame *help = m_panels[int(InformationPanel::Help)];
    // A child is clipped to its parent, so this widget keeps the scrolling text inside the panel
    // body and off the heading.
    m_helpClip = new QWidget(help);
    m_helpLine = new QLabel(helpLineText(), m_helpClip);
    m_helpLine->setObjectName(QStringLiteral("Label_bangzhuxinxi"));
    m_helpLine->setWordWrap(true);
    m_helpLine->setStyleSheet(QStringLiteral("background: transparent; color: #d8ccb0;"));
    m_helpLine->move(0, kHelpLineRestartTop);
}

void InformationColumnView::arrange(const MainWindowArrangement &a)
{
    for (int i = 0; i < kInformationPanelCount; ++i) {
        const QRect &r = a.informationPanels[i];
        m_panels[i]->setGeometry(r);
        // An empty rectangle means the panel has no place in this arrangement. Remembering it
        // stops setVisible(true) from bringing the panel back.
        m_panelShown[i] = !r.isEmpty();
        m_panels[i]->setVisible(m_visible && m_panelShown[i]);
    }
    const QRect other = a.informationPanels[int(InformationPanel::Other)];
    const int top = InformationPanelFrame::kHeadingHeight;
    m_previewCaption->setGeometry(4, top + 2, other.width() - 8, 18);
    // In a panel 200 high the box starts at 22 + 22 = 44 and is 200 - 22 - 26 = 152 high, so it
    // ends 4 pixels above the bottom. The lower limit of 0 covers panels too small for it.
    m_preview->setGeometry(4, top + 22, std::max(0, other.width() - 8), std::max(0, other.height() - top - 26));

    const QRect help = a.informationPanels[int(InformationPanel::Help)];
    m_helpClip->setGeometry(8, top + 2, std::max(0, help.width() - 16), std::max(0, help.height() - top - 4));
    // The wrapped text's height depends on its width, so the width comes first. tickHelpLine()
    // passes this height on to find the next position, so it must cover the full text and not just
    // the visible part.
    m_helpLine->setFixedWidth(m_helpClip->width());
    m_helpLine->setFixedHeight(m_helpLine->heightForWidth(m_helpClip->width()));
}

void InformationColumnView::setVisible(bool visible)
{
    m_visible = visible;
    for (int i = 0; i < m_panels.size(); ++i)
        m_panels[i]->setVisible(visible && m_panelShown[i]);
}

void InformationColumnView::refresh(const QVector<InformationLine> &lines)
{
    // The shorter of the two lists sets the end, so surplus values or labels are left alone.
    for (int i = 0; i < lines.size() && i < m_lines.size(); ++i) {
        if (!lines[i].value.isEmpty())
            m_lines[i]->setText(lines[i].caption + lines[i].value);
    }
}

// value() gives a null pointer for an index out of range, which turns into an empty string here.
QString InformationColumnView::lineText(int index) const { return m_lines.value(index) ? m_lines[index]->text() : QString(); }

void InformationColumnView::tickHelpLine()
{
    // The position is relative to the clipping widget, so a negative one means that part of the
    // text has already moved out at its top.
    m_helpLine->move(0, nextHelpLineTop(m_helpLine->y(), m_helpLine->height()));
}

void InformationColumnView::setPreviewVisible(bool visible)
{
    if (visible == m_previewShown)
        return;
    m_previewShown = visible;
    // Hiding only empties the label; m_previewPicture keeps the picture for the next time it is
    // shown.
    m_preview->setPixmap(visible ? m_previewPicture : QPixmap());
}

void InformationColumnView::setPreview(const QPixmap &picture, const QString &caption)
{
    // Stored even while the preview is hidden, so that setPreviewVisible(true) shows the latest
    // picture. The caption changes at once in either case.
    m_previewPicture = picture;
    m_previewCaption->setText(caption);
    if (m_previewShown)
        m_preview->setPixmap(picture);
}

bool InformationColumnView::previewShown() const { return m_previewShown; }

// The label is not set to scale its contents, so a picture meant to fit has to be made for this
// size, which follows from the last arrange().
QSize InformationColumnView::previewBox() const { return m_preview->size(); }

}  // namespace album
