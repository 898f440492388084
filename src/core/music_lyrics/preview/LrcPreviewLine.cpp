/*
 * Reads a lyrics file and picks the line for a playback position, leaving its text and style for
 * the caller to draw.
 */
#include "core/music_lyrics/preview/LrcPreviewLine.h"

#include "core/music_lyrics/lrc/LrcReader.h"
#include "core/project/Table.h"

namespace album {

QString LrcPreviewLine::read(const QString &path)
{
    m_timeline = readLrcFile(path);
    return m_timeline.error;
}

void LrcPreviewLine::showAt(const Table &lyrics, int styleRow, qint64 positionMs)
{
    // Rounds down to whole seconds: 12999 ms looks up second 12.
    const TimedLine *line = lineAtSecond(m_timeline, int(std::max<qint64>(0, positionMs) / 1000));
    if (!line)
        return;
    m_text = line->text;
    // An invalid row changes the text but keeps the previous style.
    if (styleRow >= 0 && styleRow < lyrics.rowCount())
        m_style = RenderLyricsStyle(lyrics, styleRow, kPanelWidth, kPanelHeight, m_text, m_style.rect.topLeft());
}

void LrcPreviewLine::clear() { m_text.clear(); }

}  // namespace album
