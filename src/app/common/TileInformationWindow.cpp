/*
 * Shows one tile's lines in a fading window of labels. showTile() looks up the information,
 * restarts the fade cycle, remembers the row and rectangle, and has fill() write the texts;
 * hideTile() stops the cycle and forgets both. The labels are reused from tile to tile:
 * setLineCount() adds more when needed, hides the surplus and lays out the rest.
 */
#include "app/common/TileInformationWindow.h"

#include "core/platform/ChineseFonts.h"
#include "core/workspace/HintPlacement.h"
#include "core/project/Table.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace album {

namespace {

constexpr int kCornerEllipse = 9;
constexpr int kSideMargin = 8;
constexpr int kEndMargin = 5;

QString objectNameOf(TileKind kind)
{
    switch (kind) {
    case TileKind::Photo:
        return QStringLiteral("TForm31");
    case TileKind::Music:
        return QStringLiteral("TForm32");
    case TileKind::Lyrics:
        return QStringLiteral("TForm33");
    }
    return {};
}

}  // namespace

QSize TileInformationWindow::windowSize(TileKind kind)
{
    switch (kind) {
    case TileKind::Photo:
        return {247, 139};
    case TileKind::Music:
        return {265, 142};
    case TileKind::Lyrics:
        return {266, 146};
    }
    return {};
}

TileInformationWindow::TileInformationWindow(TileKind kind, Timings timings, QWidget *parent)
    : FadingWindow(timings, kCornerEllipse, parent), m_kind(kind)
{
    setObjectName(objectNameOf(kind));
    setWindowTitle(tileInformationTitle(kind));
    setFixedSize(windowSize(kind));
    resizeRounded(windowSize(kind));
}

void TileInformationWindow::setLineCount(int count)
{
    QFont font;
    font.setFamilies(chineseFontFamilies(QStringLiteral("宋体")));
    font.setPixelSize(12);
    while (m_lines.size() < count) {
        auto *line = new QLabel(this);
        line->setFont(font);
        // Plain text keeps characters such as < in a value from being read as markup.
        line->setTextFormat(Qt::PlainText);
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        line->setObjectName(QStringLiteral("Label_xinxi_%1").arg(m_lines.size() + 1));
        m_lines.append(line);
    }
    for (int i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setVisible(i < count);
    // The height is divided by count below, so zero lines must leave here.
    if (count == 0)
        return;

    // The lines share the height evenly; what is left over goes above and below.
    const int pitch = (height() - 2 * kEndMargin) / count;
    // For a photo window 139 high with 7 lines the pitch is 129 / 7 = 18, the lines take 126 and
    // top is 6.
    const int top = (height() - pitch * count) / 2;
    for (int i = 0; i < count; ++i)
        m_lines[i]->setGeometry(kSideMargin, top + i * pitch, width() - 2 * kSideMargin, pitch);
}

void TileInformationWindow::fill(const TileInformation &information)
{
    QStringList texts;
    for (const TileInformation::Line &line : information.lines)
        texts.append(line.label + line.value);
    texts += information.hints;
    // Must come before the texts are set: eliding below needs each label's final width.
    setLineCount(texts.size());

    const int firstHint = information.lines.size();
    for (int i = 0; i < texts.size(); ++i) {
        QLabel *line = m_lines[i];
        const QFontMetrics metrics(line->font());
        line->setText(metrics.elidedText(texts[i], Qt::ElideRight, line->width()));
        line->setProperty("dim", i >= firstHint);
        // A style sheet rule that depends on a property is not applied again when the property
        // changes; unpolish and polish make the label take the look for its new "dim" value.
        line->style()->unpolish(line);
        line->style()->polish(line);
    }
}

void TileInformationWindow::showTile(const Table &table, int row, const QRect &tileGlobalRect)
{
    const TileInformation information = tileInformation(m_kind, table, row);
    if (information.lines.isEmpty()) {
        hideTile();
        return;
    }
    fadeCycle().start();
    m_row = row;
    m_tileRect = tileGlobalRect;
    fill(information);
}

void TileInformationWindow::hideTile()
{
    fadeCycle().stop();
    m_row = -1;
    m_tileRect = QRect();
}

// The cycle also runs during the delay before the window appears, so visibility alone would miss
// it.
bool TileInformationWindow::isOpen() const { return cycle().isRunning() || isVisible(); }

QStringList TileInformationWindow::lineTexts() const
{
    QStringList texts;
    for (const QLabel *line : m_lines) {
        // isHidden() tells of the label itself; isVisible() would be false for every label while
        // the window is not showing.
        if (!line->isHidden())
            texts.append(line->text());
    }
    return texts;
}

QPoint TileInformationWindow::fadeInPosition(QPoint pointer) const { return tileInformationPosition(pointer); }

}  // namespace album
