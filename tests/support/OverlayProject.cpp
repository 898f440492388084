/*
 * Builds table rows for songs, lyrics and karaoke scripts cell by cell and appends them to the
 * project. Each helper starts with a full-width row of empty strings, numbers it from the table's
 * current row count and fills the columns it needs. The lyrics and script helpers also write the
 * file and return its path.
 */
#include "OverlayProject.h"

#include "core/project/TableColumns.h"

namespace album::test {

void OverlayProject::addSong(const QString &frames, const QString &key)
{
    QStringList row(MusicCol::Count);
    // The number also names the song: the third row becomes song3 with the location song3.mp3.
    // That file is not created.
    const int number = project.MusicTable.rowCount() + 1;
    row[MusicCol::Number] = QString::number(number);
    row[MusicCol::FileName] = QStringLiteral("song%1").arg(number);
    row[MusicCol::Type] = QStringLiteral("mp3");
    row[MusicCol::Location] = folder.at(QStringLiteral("song%1.mp3").arg(number));
    row[MusicCol::FramesNeeded] = frames;
    row[MusicCol::BoundLyricsKey] = key;
    project.MusicTable.appendRow(row);
}

QString OverlayProject::addLyrics(const QString &name, const QByteArray &text, const QString &key)
{
    const QString path = folder.at(name);
    // A null text leaves the file out, so the row points at a path where nothing was written. An
    // empty but non-null text writes an empty file.
    if (!text.isNull())
        writeFile(path, text);
    QStringList row(LyricsCol::Count);
    row[LyricsCol::Number] = QString::number(project.LyricsTable.rowCount() + 1);
    row[LyricsCol::FileName] = name;
    row[LyricsCol::Type] = QStringLiteral("lrc");
    row[LyricsCol::Location] = path;
    row[LyricsCol::BoundMusicKey] = key;
    row[LyricsCol::ColourName] = QStringLiteral("clWhite");
    row[LyricsCol::ColourNumber] = QStringLiteral("16777215");
    row[LyricsCol::Size] = QStringLiteral("10");
    row[LyricsCol::Font] = QStringLiteral("黑体");
    // Lyrics rows keep their style as pinyin words: cuti for bold, wu for none, juzhong for
    // centred and xiamian for the bottom.
    row[LyricsCol::Bold] = QStringLiteral("cuti");
    row[LyricsCol::Italic] = QStringLiteral("wu");
    row[LyricsCol::Underline] = QStringLiteral("wu");
    row[LyricsCol::HorizontalPlace] = QStringLiteral("juzhong");
    row[LyricsCol::VerticalPlace] = QStringLiteral("xiamian");
    project.LyricsTable.appendRow(row);
    return path;
}

QString OverlayProject::addScript(const QString &name, const QByteArray &text)
{
    const QString path = folder.at(name);
    writeFile(path, text);
    QStringList row(KaraokeCol::Count);
    row[KaraokeCol::Number] = QString::number(project.KaraokeStyleTable.rowCount() + 1);
    row[KaraokeCol::Name] = name;
    row[KaraokeCol::ColourName] = QStringLiteral("clWhite");
    row[KaraokeCol::WipeColourName] = QStringLiteral("clBlue");
    row[KaraokeCol::Font] = QStringLiteral("黑体");
    row[KaraokeCol::Size] = QStringLiteral("25");
    // Karaoke rows use T and F for these flags, unlike the words in lyrics rows.
    row[KaraokeCol::Bold] = QStringLiteral("T");
    row[KaraokeCol::Italic] = QStringLiteral("F");
    row[KaraokeCol::Underline] = QStringLiteral("F");
    row[KaraokeCol::Location] = path;
    row[KaraokeCol::ColourNumber] = QStringLiteral("16777215");
    // 16711680 is 0xFF0000. It belongs to clBlue, so blue sits in the high byte; change name and
    // number together.
    row[KaraokeCol::WipeColourNumber] = QStringLiteral("16711680");
    row[KaraokeCol::Script] = QStringLiteral("jianti");
    project.KaraokeStyleTable.appendRow(row);
    return path;
}

}  // namespace album::test
