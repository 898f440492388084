#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace album {

class OrderedJson;

// A picture asset whose box took its picture's shape ("fit": "frame").
struct SlotBoxChange {
    QString assetId;
    QSize written;  // the asset's "w" x "h" as the movie has it
    QSize box;      // the box the picture gets
};

// Rewrites a movie (its whole Lottie document) so that what belongs to a
// slot follows its new box:
//
//  - the asset's "w" and "h" become the new box;
//  - in the image layers showing the asset ("refId"), the anchor point and
//    the mask points, which lie in the picture's own coordinates, move with
//    the nearest edge of the box: points on the right (lower) half by the
//    whole change of the width (height), points on the middle line by half of
//    it, points on the left (upper) half not at all. An anchor in the middle
//    of the box keeps the picture centred where the movie put it;
//  - in the layers that carry "slot": <asset id> (the frame around the
//    photo, drawn about the box's centre), rectangles and ellipses grow or
//    shrink by the change of the box, keeping their centres, and path points
//    move outward by half the change, away from the centre lines. A group
//    named "corner" moves as one piece, outward by half the change, and
//    keeps its size.
//
// Layers of pre-compositions count as well. Returns false, leaving `movie`
// in an unknown state, when the document is not a Lottie movie.
bool adaptSlotBoxes(OrderedJson &movie, const QList<SlotBoxChange> &changes);

}  // namespace album
