#pragma once

#include "core/effects/CaptionLabel.h"
#include "core/effects/MotionPaths.h"
#include "core/project/Table.h"

#include <QSize>
#include <QString>

#include <vector>

namespace album {

// Run states of caption and picture-effect rows.
inline constexpr char kStateStopped[] = "tingzhi";
inline constexpr char kStateRunning[] = "qidong";

// Pixels a caption moves per preview tick or album frame (Edit_wenzizhuangshi_num).
inline constexpr int kCaptionStep = 3;

// One step of caption row `row` and its label in an area of `area` size at the
// clock text `clock`: a stopped caption whose start time the clock shows is
// placed at the start of its path, shown and set running; a running caption
// moves one step and stops once its left edge passes the area's width or its
// top edge the area's height (it keeps its last position).
//
// The row's fixed x / y and the step are in the editor preview's pixels;
// `scale` draws them in a larger or smaller area (motionScaleFor(area) for an
// album frame, the default for the preview itself). The table keeps the
// preview's numbers.
void stepCaption(Table &captions, int row, CaptionLabel &label, const QString &clock, QSize area, int step,
                 MotionScale scale = {});

// stepCaption for every row in table order; `labels` holds one label per row.
void stepCaptions(Table &captions, std::vector<CaptionLabel> &labels, const QString &clock, QSize area, int step,
                  MotionScale scale = {});

}  // namespace album
