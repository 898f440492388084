#include "effects/CaptionStep.h"

#include "effects/MotionPaths.h"
#include "workspace/TableColumns.h"

namespace album {

void stepCaption(Table &captions, int row, CaptionLabel &label, const QString &clock, QSize area, int step)
{
    const QString word = captions.cell(row, CaptionCol::Motion);
    const QPoint fixed(captions.cell(row, CaptionCol::X).toInt(), captions.cell(row, CaptionCol::Y).toInt());
    if (captions.cell(row, CaptionCol::StartTime) == clock
        && captions.cell(row, CaptionCol::Running) == QLatin1String(kStateStopped)) {
        label.position = motionStart(word, area, label.size, fixed);
        label.visible = true;
        captions.setCell(row, CaptionCol::Running, QLatin1String(kStateRunning));
    }
    if (captions.cell(row, CaptionCol::Running) == QLatin1String(kStateRunning)) {
        label.position = motionStep(word, label.position, step, fixed);
        if (label.position.x() > area.width() || label.position.y() > area.height())
            captions.setCell(row, CaptionCol::Running, QLatin1String(kStateStopped));
    }
}

void stepCaptions(Table &captions, std::vector<CaptionLabel> &labels, const QString &clock, QSize area, int step)
{
    const int rows = qMin(captions.rowCount(), int(labels.size()));
    for (int row = 0; row < rows; ++row)
        stepCaption(captions, row, labels[row], clock, area, step);
}

}  // namespace album
