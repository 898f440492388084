/*
 * Runs the two karaoke rows as a state machine advanced once per frame. load() sets the layout and
 * script and clears all state; step() then takes the frame's clock text, shows lines that appear,
 * starts the wipe of a line that rolls, moves the wipe on and clears the rows at the end. Frames
 * are counted by calls, so step() must be called for each frame in order, without skipping.
 */
#include "core/music_lyrics/ksc/KaraokeSchedule.h"

#include "core/music_lyrics/ksc/KaraokeScriptReader.h"
#include "core/project/Table.h"

#include <QFontMetrics>

namespace album {

namespace {

// The first line whose key (appear, roll ...) equals `key`, or -1.
int firstLineWith(const QVector<KaraokeLine> &lines, QString KaraokeLine::*field, const QString &key)
{
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (lines[n].*field == key)
            return int(n);
    }
    return -1;
}

}  // namespace

QString KaraokeSchedule::read(const Table &karaokeStyleTable, int row, QSize frameSize)
{
    if (row < 0 || row >= karaokeStyleTable.rowCount()) {
        // Loading an empty script drops whatever was loaded before, so step() does nothing after
        // the error.
        load(karaokeLayout(KaraokeStyle{}, frameSize), KaraokeScript{});
        return QStringLiteral("没有第 %1 个卡拉OK歌词").arg(row + 1);
    }
    return read(karaokeStyleFromRow(karaokeStyleTable.row(row)), frameSize);
}

QString KaraokeSchedule::read(const KaraokeStyle &style, QSize frameSize)
{
    const KaraokeLayout layout = karaokeLayout(style, frameSize);
    load(layout, readKaraokeScript(style.location, {layout.measuringFont, style.chineseScript}));
    return m_script.error;
}

void KaraokeSchedule::load(const KaraokeLayout &layout, KaraokeScript script)
{
    m_layout = layout;
    m_script = std::move(script);
    clearLabels();
    m_wiping = false;
    m_rolling = -1;
    m_rollKey.clear();
    m_unit = 0;
    m_frameCounter = 0;
}

void KaraokeSchedule::clearLabels()
{
    for (KaraokeRow *row : {&m_upper, &m_lower}) {
        for (KaraokeLabel *label : {&row->unsung, &row->sung}) {
            label->text.clear();
            label->visible = false;
            label->geometry.setWidth(0);
        }
    }
}

void KaraokeSchedule::step(const QString &key, int frameWidth)
{
    const QVector<KaraokeLine> &lines = m_script.lines;
    if (lines.isEmpty())
        return;

    const int appearing = firstLineWith(lines, &KaraokeLine::appearKey, key);
    if (appearing >= 0)
        appear(lines[appearing], frameWidth);

    const int rolling = firstLineWith(lines, &KaraokeLine::rollKey, key);
    if (rolling >= 0) {
        rowOf(lines[rolling]).sung.visible = true;
        m_rolling = rolling;
        // The key has the resolution of a second, so the same key arrives for many frames in a
        // row. Only its first frame may start the wipe; restarting on each would hold it at the
        // first unit.
        if (key != m_rollKey) {
            m_rollKey = key;
            m_unit = 0;
            m_frameCounter = 0;
            m_wiping = true;
        }
    }

    // Comes after the roll check, so the wipe already moves in the frame in which it starts.
    if (m_wiping)
        wipe();

    if (key == lines.last().hideKey) {
        for (KaraokeRow *row : {&m_upper, &m_lower}) {
            row->unsung.visible = row->sung.visible = false;
            row->unsung.text.clear();
            row->sung.text.clear();
        }
    }
}

void KaraokeSchedule::appear(const KaraokeLine &line, int frameWidth)
{
    const QString text = line.shownText + QStringLiteral("     ");
    const QFontMetrics metrics(m_layout.measuringFont);
    const int width = metrics.horizontalAdvance(text) + 10;
    const int height = metrics.height() + 10;
    // The lower row ends 20 pixels before the right edge: a label 300 wide on a frame of 800
    // starts at 480.
    const int left = line.upperRow ? m_layout.upperLeft : frameWidth - width - 20;
    const int top = line.upperRow ? m_layout.upperTop : m_layout.lowerTop;

    KaraokeRow &row = rowOf(line);
    row.unsung = {text, QRect(left, top, width, height), true};
    // The sung label lies exactly over the unsung one with width 0, and stays hidden until the
    // line rolls.
    row.sung = {text, QRect(left, top, 0, height), false};
}

void KaraokeSchedule::wipe()
{
    const KaraokeLine &line = m_script.lines[m_rolling];
    const int count = int(line.units.size());
    if (m_unit >= count)
        return;  // the line is sung; hold still until the next roll
    ++m_frameCounter;

    KaraokeRow &other = otherRowOf(line);
    // A wipe still under way in the other row is completed at once, since only the rolling line is
    // advanced.
    if (other.sung.geometry.width() > 0)
        other.sung.geometry.setWidth(other.unsung.geometry.width());

    QRect &sung = rowOf(line).sung.geometry;
    const int last = count - 1;
    // A unit sung for no frame at all is wiped at once and takes no time.
    while (m_unit < last && line.units[m_unit].frames == 0) {
        sung.setWidth(qMax(sung.width(), line.units[m_unit].runningWidth));
        ++m_unit;
    }

    const KaraokeUnit &unit = line.units[m_unit];
    int width = sung.width();
    if (width < unit.runningWidth)
        width += unit.step;
    if (m_unit == last)
        width += unit.step;
    // At its last frame a unit snaps to its exact end, which absorbs the rounding of the step.
    // From 0 with end 50, step 12 and 4 frames, the widths are 12, 24, 36 and then 50 instead of
    // 48. The last unit is not snapped.
    if (m_frameCounter >= unit.frames) {
        if (m_unit != last)
            width = unit.runningWidth;
        ++m_unit;
        m_frameCounter = 0;
    }
    sung.setWidth(width);
}

}  // namespace album
