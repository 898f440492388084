/*
 * Turns command-line option texts into the input structs that the effect editors take. Each parser
 * checks its fields from left to right and returns at the first failure with a message; the output
 * struct is written only after every check has passed, so a refused option leaves it unchanged.
 * Both pointers must be valid, as they are dereferenced without a test.
 */
#include "core/effects/EffectOptions.h"

#include "core/effects/Decorations.h"
#include "core/effects/MotionPaths.h"
#include "core/effects/PictureEffectMotion.h"
#include "core/platform/ClockText.h"

namespace album {

bool ParseCaptionOption(const QString &text, CaptionInput *input, QString *error)
{
    // Only the first two commas separate fields: "00:05,2,Hi, you" gives the time "00:05", the
    // entry "2" and the text "Hi, you".
    const int first = text.indexOf(QLatin1Char(','));
    const int second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
    auto refuse = [&](const QString &why) {
        *error = QStringLiteral("--caption \"") + text + QStringLiteral("\": ") + why;
        return false;
    };
    if (second < 0)
        return refuse(QStringLiteral("expected MM:SS,N,TEXT"));
    const QString time = text.left(first);
    // This tests whether a value is present, not the value itself, so "00:00" is accepted.
    if (!clockTextSeconds(time))
        return refuse(QStringLiteral("the start time is not MM:SS (00:00 to 59:59)"));
    bool ok = false;
    const int entry = text.mid(first + 1, second - first - 1).toInt(&ok);
    if (!ok || motionPathRowForPickerEntry(entry) < 0)
        return refuse(QStringLiteral("the motion is not a number from 1 to %1").arg(motionPickerNames().size()));
    const QString caption = text.mid(second + 1);
    if (caption.isEmpty())
        return refuse(QStringLiteral("the text is empty"));
    CaptionInput parsed;
    parsed.text = caption;
    // The fixed offsets rely on the time check above: "00:05" gives "00" and "05", each with its
    // unit appended.
    parsed.minuteEntry = time.left(2) + QStringLiteral("  分");
    parsed.secondEntry = time.mid(3, 2) + QStringLiteral("  秒");
    parsed.motionEntry = entry;
    *input = parsed;
    return true;
}

bool ParsePictureEffectOption(const QString &text, PictureEffectInput *input, QString *error)
{
    const QStringList parts = text.split(QLatin1Char(','));
    auto refuse = [&](const QString &why) {
        *error = QStringLiteral("--effect \"") + text + QStringLiteral("\": ") + why;
        return false;
    };
    // The split keeps empty fields, so a missing name still counts as a part and is refused by its
    // own check below, while an extra comma is refused here.
    if (parts.size() != 4)
        return refuse(QStringLiteral("expected MM:SS,MM:SS,NAME,WORD"));
    const std::optional<int> start = clockTextSeconds(parts[0]);
    const std::optional<int> end = clockTextSeconds(parts[1]);
    if (!start || !end)
        return refuse(QStringLiteral("the times are not MM:SS (00:00 to 59:59)"));
    if (*end <= *start)
        return refuse(QStringLiteral("the end time is not after the start time"));
    if (decorationNumber(parts[2]) == 0) {
        QStringList names;
        for (const Decoration &decoration : shippedDecorations())
            names << decoration.name;
        return refuse(QStringLiteral("the decoration is not one of ") + names.join(QLatin1Char('|')));
    }
    if (!pictureMotionWords().contains(parts[3]))
        return refuse(QStringLiteral("the motion is not one of ") + pictureMotionWords().join(QLatin1Char('|')));
    *input = PictureEffectInput{parts[0], parts[1], parts[2], parts[3]};
    return true;
}

}  // namespace album
