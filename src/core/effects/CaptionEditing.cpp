/*
 * Holds the operations behind the caption editor: picker entries, input defaults and checks, and
 * adding, listing, deleting and copying captions. A caption is one row of text cells in a Table.
 * AddCaption() builds such a row from a CaptionInput, CaptionListView() derives a separate display
 * table from the rows, and CopyCaptionsBack() replaces one table's rows with another's.
 */
#include "core/effects/CaptionEditing.h"

#include "core/effects/CaptionLabel.h"
#include "core/effects/CaptionStep.h"
#include "core/effects/MotionPaths.h"
#include "core/platform/NamedColours.h"
#include "core/platform/Notifier.h"
#include "core/project/TableColumns.h"

namespace album {

namespace {

// Numbers are padded with zeros, so 5 becomes "05" before the unit. pickerClockText() depends on
// this width, as it cuts the first two characters of an entry.
QStringList twoDigitEntries(int count, const QString &unit)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + QStringLiteral("  ") + unit;
    return entries;
}

}  // namespace

QStringList minutePickerEntries() { return twoDigitEntries(60, QStringLiteral("分")); }
QStringList secondPickerEntries() { return twoDigitEntries(60, QStringLiteral("秒")); }

QStringList sizePickerEntries()
{
    QStringList sizes;
    for (int size = 10; size <= 40; ++size)
        sizes << QString::number(size);
    return sizes;
}

QString chosenPickerEntry(const QStringList &entries, const QString &text)
{
    // The match is exact: a typed "5" is not the entry "05  分" and counts as no choice, which
    // AddCaption() refuses when it is passed on as a minute.
    return entries.contains(text) ? text : QString();
}

QString pickerClockText(const QString &minuteEntry, const QString &secondEntry)
{
    // Only emptiness is checked here; other text is cut as it stands, so callers should pass real
    // picker entries.
    if (minuteEntry.isEmpty() || secondEntry.isEmpty())
        return QString();
    return minuteEntry.left(2) + QLatin1Char(':') + secondEntry.left(2);
}

void ResetCaptionInput(CaptionInput &input)
{
    // Starts from the struct's own defaults and carries over the three style flags, so a field
    // added to CaptionInput is reset without a change here.
    CaptionInput fresh;
    fresh.bold = input.bold;
    fresh.italic = input.italic;
    fresh.underline = input.underline;
    input = fresh;
}

bool ChooseCaptionColour(CaptionInput &input, const QString &colourName)
{
    // The lookup comes before any write, so the colour's name and number change together or not at
    // all.
    const std::optional<quint32> number = namedColourNumber(colourName);
    if (!number)
        return false;
    input.colourName = colourName;
    input.colourNumber = QString::number(*number);
    return true;
}

Table CaptionListView(const Table &captions)
{
    Table view({QStringLiteral("文字内容"), QStringLiteral("开始时间"), QStringLiteral("文字特效名称"),
                QStringLiteral("字体颜色"), QStringLiteral("字体名称"), QStringLiteral("字体大小"),
                QStringLiteral("粗体字型"), QStringLiteral("斜体字型"), QStringLiteral("下划线字型")});
    const QString none = QStringLiteral("无");
    // Cells are read by index without a bounds check, so each row must hold all the columns used
    // here. The style cells hold stored words, so they are read through captionStyle() and not
    // shown directly.
    for (const QStringList &row : captions.rows()) {
        const TextStyle style = captionStyle(row);
        view.appendRow({row[CaptionCol::Text], row[CaptionCol::StartTime], row[CaptionCol::EffectName],
                        row[CaptionCol::ColourName], row[CaptionCol::FontName], row[CaptionCol::FontSize],
                        style.bold ? QStringLiteral("粗体") : none, style.italic ? QStringLiteral("斜体") : none,
                        style.underline ? QStringLiteral("下划线") : none});
    }
    return view;
}

bool AddCaption(Table &captions, const Table &motionPaths, const CaptionInput &input, Notifier &notifier)
{
    const int pathRow = motionPathRowForPickerEntry(input.motionEntry);
    // One chain of checks, so the first failure alone sets the message, and the table is untouched
    // until all have passed.
    const char *refusal = nullptr;
    if (input.text.isEmpty())
        refusal = kNoCaptionTextMessage;
    else if (input.minuteEntry.isEmpty() || input.secondEntry.isEmpty())
        refusal = kNoCaptionTimeMessage;
    else if (pathRow < 0 || pathRow >= motionPaths.rowCount())
        refusal = kNoCaptionMotionMessage;
    else if (input.font.isEmpty())
        refusal = kNoCaptionFontMessage;
    else if (input.size.isEmpty())
        refusal = kNoCaptionSizeMessage;
    if (refusal) {
        notifier.MessageBox(QString::fromUtf8(refusal));
        return false;
    }
    // The chain above has already refused a pathRow outside the table, so this row exists.
    const QStringList &path = motionPaths.row(pathRow);
    // The cells follow the caption table's column order, fifteen in all; readers find them by
    // CaptionCol position, so a cell moved here would be read as another field. Entries "05  分"
    // and "30  秒" are stored as "05:30", and a style that is off as "0".
    captions.appendRow({input.text, pickerClockText(input.minuteEntry, input.secondEntry),
                        QStringLiteral("暂无"), QLatin1String(kStateStopped), path[MotionPathCol::Word],
                        path[MotionPathCol::X], path[MotionPathCol::Y], motionPickerNames()[input.motionEntry - 1],
                        input.colourName, input.font, input.size,
                        input.bold ? QStringLiteral("cuti") : QStringLiteral("0"),
                        input.italic ? QStringLiteral("xieti") : QStringLiteral("0"),
                        input.underline ? QStringLiteral("xiahuaxian") : QStringLiteral("0"), input.colourNumber});
    return true;
}

bool DeleteSelectedCaptions(Table &captions, const QList<int> &selected, Notifier &notifier)
{
    // The number of rows really removed decides, not the length of the selection.
    if (captions.removeRows(selected) == 0) {
        notifier.MessageBox(QString::fromUtf8(kNoEffectSelectedMessage));
        return false;
    }
    return true;
}

void DeleteAllCaptions(Table &captions) { captions.clear(); }

void CopyCaptionsBack(const Table &editorCaptions, Table &mainCaptions)
{
    // Cleared first, so rows are replaced and not added to. The two tables must be different
    // objects, or the source would be emptied before it is read.
    mainCaptions.clear();
    for (const QStringList &row : editorCaptions.rows())
        mainCaptions.appendRow(row);
}

}  // namespace album
