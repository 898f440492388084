/*
 * Decides which part of a picture stays visible when it is larger than its canvas, keeping faces
 * in view. ChooseCropWindow does the choosing in one pixel space: it cuts the faces to the
 * picture, looks for the best group that fits, and centres the window on it. The ShownPart
 * functions scale faces from photo pixels to drawn pixels, call it there, and map the answer back
 * if needed. FacesOnCanvas repeats the same choice from the same inputs, so its boxes line up with
 * the part that is shown.
 */
#include "core/image/CropWindow.h"

#include <algorithm>
#include <cmath>

namespace album {

namespace {

qint64 area(const QRect &r) { return qint64(r.width()) * r.height(); }

// The window of `size` at (left, top), moved into the picture.
QRect placed(qint64 left, qint64 top, QSize size, QSize picture)
{
    // std::clamp needs its upper bound to be no lower than the lower one, hence the max with 0
    // when the window is wider than the picture. A left of 700 for a 400 wide window in a 1000
    // wide picture becomes 600.
    const qint64 x = std::clamp<qint64>(left, 0, std::max(0, picture.width() - size.width()));
    const qint64 y = std::clamp<qint64>(top, 0, std::max(0, picture.height() - size.height()));
    return QRect(int(x), int(y), size.width(), size.height());
}

// The window of `size` centred on `group`, moved into the picture.
QRect centredOn(const QRect &group, QSize size, QSize picture)
{
    // The offset is negative when the window is larger than the group: a group at x 100, 50 wide,
    // in a 200 wide window gives 100 + (50 - 200) / 2 = 25.
    return placed(group.x() + (qint64(group.width()) - size.width()) / 2,
                  group.y() + (qint64(group.height()) - size.height()) / 2, size, picture);
}

// The boxes (indices) that the best window over `boxes` holds: the most face
// area. Candidate windows have a box's edge on one of theirs; empty when no
// box fits at all.
QList<int> largestGroup(const QList<QRect> &boxes, const QList<QRect> &faces, QSize size, QSize picture)
{
    // A window that holds a group can be slid until its left or right edge meets a box without
    // losing a member, so these positions suffice. Boxes at 100..199 and 300..449 with a 400 wide
    // window give lefts 100, -200, 300 and 50; the one at 100 holds both.
    QList<qint64> lefts, tops;
    for (const QRect &b : boxes) {
        lefts << b.x() << qint64(b.x()) + b.width() - size.width();
        tops << b.y() << qint64(b.y()) + b.height() - size.height();
    }
    QList<int> best;
    qint64 bestArea = 0;
    for (qint64 left : lefts) {
        for (qint64 top : tops) {
            const QRect window = placed(left, top, size, picture);
            QList<int> held;
            qint64 heldArea = 0;
            for (int i = 0; i < boxes.size(); ++i) {
                if (window.contains(boxes[i])) {
                    held << i;
                    // boxes and faces run in parallel. The fit is tested on the box, which may
                    // include room, but the weight is the bare face, so room cut off at the
                    // picture's edge does not change a face's rank.
                    heldArea += area(faces[i]);
                }
            }
            // On a tie the earlier candidate stays. The faces passed in are not empty, so a window
            // that holds at least one box beats the initial 0.
            if (heldArea > bestArea) {
                best = held;
                bestArea = heldArea;
            }
        }
    }
    return best;
}

// Rounds the edges instead of the width, so boxes that touch still touch after scaling. With x 3,
// width 5 and factor 0.5 the edges 1.5 and 4 become 2 and 4, a width of 2. A tiny face keeps at
// least one pixel.
QRect scaledRect(const QRect &r, double sx, double sy)
{
    const int left = int(std::lround(r.x() * sx)), top = int(std::lround(r.y() * sy));
    const int right = int(std::lround((qint64(r.x()) + r.width()) * sx));
    const int bottom = int(std::lround((qint64(r.y()) + r.height()) * sy));
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

}  // namespace

QRect FaceWithRoom(QRect face, QSize picture)
{
    const double w = face.width(), h = face.height();
    const int left = int(std::floor(face.x() - w * kRoomBesideFace));
    const int right = int(std::ceil(face.x() + w * (1.0 + kRoomBesideFace)));
    const int top = int(std::floor(face.y() - h * kRoomAboveFace));
    const int bottom = int(std::ceil(face.y() + h * (1.0 + kRoomBelowFace)));
    // QRect's two-point constructor takes the last pixel inside the box, hence the -1. A 100 × 100
    // face at (200, 200) spans 185..315 across and 160..325 down, giving 130 × 165 before the cut
    // to the picture.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), picture);
}

QRect ChooseCropWindow(QSize picture, QSize window, const QList<QRect> &faces)
{
    const QSize size = window.boundedTo(picture).expandedTo(QSize(1, 1));
    const QRect whole(QPoint(0, 0), picture);
    QList<QRect> inside;
    for (const QRect &face : faces) {
        const QRect kept = face.normalized() & whole;
        if (!kept.isEmpty())
            inside << kept;
    }
    if (inside.isEmpty())
        return QRect(QPoint(0, 0), size);

    QList<QRect> roomy;
    for (const QRect &face : inside)
        roomy << FaceWithRoom(face, picture);
    // Tries the faces with room first and the bare faces only if not a single roomy box fits.
    // Weights come from the bare faces in both passes.
    for (const QList<QRect> &boxes : {roomy, inside}) {
        const QList<int> group = largestGroup(boxes, inside, size, picture);
        if (group.isEmpty())
            continue;
        QRect united;
        for (int i : group)
            united |= boxes[i];
        // The group fitted one window, so its union is no larger than the window, and centring
        // keeps its boxes inside even after the move into the picture.
        return centredOn(united, size, picture);
    }
    const QRect largest = *std::max_element(inside.begin(), inside.end(),
                                            [](const QRect &a, const QRect &b) { return area(a) < area(b); });
    return centredOn(largest, size, picture);
}

QRect ShownPartOfDrawn(const SlotLayout &layout, QSize photo, const QList<QRect> &faces)
{
    const QSize visible = layout.drawn.boundedTo(layout.canvas);
    // When nothing is cut off there is no choice to make. The empty photo test also protects the
    // divisions below.
    if (faces.isEmpty() || visible == layout.drawn || photo.isEmpty())
        return QRect(QPoint(0, 0), visible);
    const double sx = double(layout.drawn.width()) / photo.width();
    const double sy = double(layout.drawn.height()) / photo.height();
    QList<QRect> drawnFaces;
    for (const QRect &face : faces)
        drawnFaces << scaledRect(face, sx, sy);
    return ChooseCropWindow(layout.drawn, visible, drawnFaces);
}

QRect ShownPartOfPhoto(const SlotLayout &layout, QSize photo, const QList<QRect> &faces)
{
    const QRect shown = ShownPartOfDrawn(layout, photo, faces);
    // Edges rounded to the photo's pixels; at the top-left corner the same
    // rounding as the size of the part alone.
    const auto back = [](qint64 at, qint64 whole, qint64 drawn) { return (at * whole + drawn / 2) / drawn; };
    const qint64 W = photo.width(), H = photo.height();
    const qint64 iw = layout.drawn.width(), ih = layout.drawn.height();
    // The clamps keep at least one photo pixel in the result: left stops at W - 1 and right starts
    // at left + 1. With a 4000 wide photo drawn 1000 wide, a shown x of 125 maps to (125 * 4000 +
    // 500) / 1000 = 500.
    const qint64 left = std::clamp<qint64>(back(shown.x(), W, iw), 0, W - 1);
    const qint64 top = std::clamp<qint64>(back(shown.y(), H, ih), 0, H - 1);
    const qint64 right = std::clamp<qint64>(back(qint64(shown.x()) + shown.width(), W, iw), left + 1, W);
    const qint64 bottom = std::clamp<qint64>(back(qint64(shown.y()) + shown.height(), H, ih), top + 1, H);
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

QList<QRect> FacesOnCanvas(const SlotLayout &layout, QSize photo, const QList<QRect> &faces)
{
    if (faces.isEmpty() || photo.isEmpty())
        return {};
    const QRect shown = ShownPartOfDrawn(layout, photo, faces);
    const double sx = double(layout.drawn.width()) / photo.width();
    const double sy = double(layout.drawn.height()) / photo.height();
    QList<QRect> onCanvas;
    for (const QRect &face : faces) {
        const QRect drawn = scaledRect(face, sx, sy) & shown;
        // A face outside the shown part drops out, so the result can be shorter than faces and its
        // indices need not match. The shift makes the shown part's corner the canvas origin.
        if (!drawn.isEmpty())
            onCanvas << drawn.translated(-shown.topLeft());
    }
    return onCanvas;
}

}  // namespace album
