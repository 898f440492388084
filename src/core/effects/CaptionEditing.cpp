#include "effects/CaptionEditing.h"

#include "effects/CaptionStep.h"
#include "effects/MotionPaths.h"
#include "platform/Notifier.h"
#include "workspace/TableColumns.h"

#include <algorithm>

namespace album {

namespace {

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

bool AddCaption(Table &captions, const Table &motionPaths, const CaptionInput &input, Notifier &notifier)
{
    const int pathRow = motionPathRowForPickerEntry(input.motionEntry);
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
    const QStringList &path = motionPaths.row(pathRow);
    captions.appendRow({input.text, input.minuteEntry.left(2) + QLatin1Char(':') + input.secondEntry.left(2),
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
    QList<int> rows;
    for (int row : selected) {
        if (row >= 0 && row < captions.rowCount() && !rows.contains(row))
            rows << row;
    }
    if (rows.isEmpty()) {
        notifier.MessageBox(QString::fromUtf8(kNoEffectSelectedMessage));
        return false;
    }
    // From the last row to the first, so the indexes still to go stay valid.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        captions.removeRow(row);
    return true;
}

void DeleteAllCaptions(Table &captions) { captions.clear(); }

void CopyCaptionsBack(const Table &editorCaptions, Table &mainCaptions)
{
    mainCaptions.clear();
    for (const QStringList &row : editorCaptions.rows())
        mainCaptions.appendRow(row);
}

}  // namespace album
