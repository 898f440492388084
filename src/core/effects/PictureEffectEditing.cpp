/*
 * Adds, deletes and lists picture effects, which are stored as rows of text. AddPictureEffect()
 * validates the input and stores the decoration as a number and the motion as a word;
 * PictureEffectListView() turns both back into titles in a separate table, leaving the effects
 * untouched.
 */
#include "core/effects/PictureEffectEditing.h"

#include "core/effects/CaptionEditing.h"
#include "core/effects/CaptionStep.h"
#include "core/effects/Decorations.h"
#include "core/effects/PictureEffectMotion.h"
#include "core/platform/ClockText.h"
#include "core/platform/Notifier.h"
#include "core/render/FrameClock.h"
#include "core/project/TableColumns.h"

namespace album {

bool AddPictureEffect(Table &effects, const PictureEffectInput &input, Notifier &notifier)
{
    const std::optional<int> start = clockTextSeconds(input.startTime);
    const std::optional<int> end = clockTextSeconds(input.endTime);
    const int decoration = decorationNumber(input.decoration);
    const char *refusal = nullptr;
    // The order of the chain matters: the times are dereferenced only once both are known to be
    // present.
    if (!start)
        refusal = kBadEffectStartMessage;
    else if (!end)
        refusal = kBadEffectEndMessage;
    else if (*end <= *start)
        refusal = kEffectEndsTooEarlyMessage;
    else if (decoration == 0)
        refusal = kNoEffectDecorationMessage;
    else if (!pictureMotionWords().contains(input.motion))
        refusal = kNoEffectMotionMessage;
    if (refusal) {
        notifier.MessageBox(QString::fromUtf8(refusal));
        return false;
    }
    // An effect from "00:05" to "00:08" is stored with (8 - 5) x 25 = 75 frames. The values must
    // stay in the table's column order.
    effects.appendRow({QString::number((*end - *start) * kAlbumFramesPerSecond), input.startTime, input.endTime,
                       QLatin1String(kStateStopped), input.motion, QString::number(decoration)});
    return true;
}

bool DeleteSelectedPictureEffects(Table &effects, const QList<int> &selected, Notifier &notifier)
{
    // The count of removed rows decides the outcome, so a selection that removes nothing is
    // reported like an empty one.
    if (effects.removeRows(selected) == 0) {
        notifier.MessageBox(QString::fromUtf8(kNoEffectSelectedMessage));
        return false;
    }
    return true;
}

void DeleteAllPictureEffects(Table &effects) { effects.clear(); }

Table PictureEffectListView(const Table &effects)
{
    Table view({QStringLiteral("开始时间"), QStringLiteral("结束时间"), QStringLiteral("装饰图片"),
                QStringLiteral("画面特效"), QStringLiteral("帧数")});
    const QList<Decoration> decorations = shippedDecorations();
    for (const QStringList &row : effects.rows()) {
        // Text that is not a number converts to 0, which fails the range test below, so the stored
        // text is shown instead of a title. A stored 4 picks index 3, "雪花".
        const int number = row[PictureEffectCol::Order].toInt();
        const QString decoration =
            number >= 1 && number <= decorations.size() ? decorations[number - 1].title : row[PictureEffectCol::Order];
        // The Decoration column holds the motion word; the decoration's number is in Order. An
        // unknown word has an empty title and is shown as stored.
        const QString motion = pictureMotionTitle(row[PictureEffectCol::Decoration]);
        view.appendRow({row[PictureEffectCol::StartTime], row[PictureEffectCol::EndTime], decoration,
                        motion.isEmpty() ? row[PictureEffectCol::Decoration] : motion, row[PictureEffectCol::Frames]});
    }
    return view;
}

}  // namespace album
