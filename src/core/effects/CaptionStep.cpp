/*
 * Moves captions along their paths one step per call, with the run state kept in the table and the
 * position in the label.
 */
#include "core/effects/CaptionStep.h"

#include "core/project/TableColumns.h"

namespace album {

void stepCaption(Table &captions, int row, CaptionLabel &label, const QString &clock, QSize area, int step,
                 MotionScale scale)
{
    const QString word = captions.cell(row, CaptionCol::Motion);
    const QPointF fixed(captions.cell(row, CaptionCol::X).toDouble() * scale.x,
                        captions.cell(row, CaptionCol::Y).toDouble() * scale.y);
    if (captions.cell(row, CaptionCol::StartTime) == clock
        && captions.cell(row, CaptionCol::Running) == QLatin1String(kStateStopped)) {
        label.exactPosition = motionStart(word, area, label.size, fixed);
        label.visible = true;
        captions.setCell(row, CaptionCol::Running, QLatin1String(kStateRunning));
    }
    // The state is read again here, so a caption started just above also takes its first step in
    // this call.
    if (captions.cell(row, CaptionCol::Running) == QLatin1String(kStateRunning)) {
        // The unrounded position carries over to the next step, so scaled steps don't add up
        // rounding errors.
        label.exactPosition = motionStep(word, label.exactPosition, step, fixed, scale);
        label.position = label.exactPosition.toPoint();
        // At scale 1, a label 100 wide moving right by 3 from x = -100 in an area 513 wide stops
        // after 205 steps, at x = 515.
        if (label.exactPosition.x() > area.width() || label.exactPosition.y() > area.height())
            captions.setCell(row, CaptionCol::Running, QLatin1String(kStateStopped));
    }
}

void stepCaptions(Table &captions, std::vector<CaptionLabel> &labels, const QString &clock, QSize area, int step,
                  MotionScale scale)
{
    const int rows = qMin(captions.rowCount(), int(labels.size()));
    for (int row = 0; row < rows; ++row)
        stepCaption(captions, row, labels[row], clock, area, step, scale);
}

}  // namespace album
