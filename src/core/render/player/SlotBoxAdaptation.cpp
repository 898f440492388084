/*
 * Changes a movie's JSON tree in place so that its layers fit picture boxes of a new size.
 * adaptSlotBoxes goes through the top-level layers and those inside assets, and adaptLayers
 * matches each layer to the changes by asset id. A layer that refers to the asset is adjusted in
 * box coordinates, which start at a corner; one that names it as its slot has its shapes adjusted
 * in coordinates around a centre. Last, the matching picture assets get the new width and height.
 */
#include "core/render/player/SlotBoxAdaptation.h"

#include "core/render/player/OrderedJson.h"

#include <functional>

namespace album {

namespace {

using PointMove = std::function<void(double &x, double &y)>;

// Applies `change` to the value of a property, whether it is still or keyed
// ("s" and "e" of every key).
void forEachValue(OrderedJson *property, const std::function<void(OrderedJson &)> &change)
{
    if (!property || !property->isObject())
        return;
    OrderedJson *value = property->member(QStringLiteral("k"));
    if (!value)
        return;
    // A still point is an array too, but of numbers; an object as first element marks a list of
    // keys. A still path is an object itself and so counts as not keyed.
    const bool keyed = value->isArray() && !value->items().isEmpty() && value->items().first().isObject();
    if (!keyed) {
        change(*value);
        return;
    }
    for (OrderedJson &key : value->items()) {
        for (const QString &name : {QStringLiteral("s"), QStringLiteral("e")}) {
            if (OrderedJson *keyValue = key.member(name))
                change(*keyValue);
        }
    }
}

// A point value [x, y, ...]: both coordinates moved.
void movePoint(OrderedJson &point, const PointMove &move)
{
    // Values that do not start with two numbers are left alone. Further coordinates, such as a
    // third one, keep their text.
    if (!point.isArray() || point.items().size() < 2 || !point.items()[0].isNumber() || !point.items()[1].isNumber())
        return;
    double x = point.items()[0].toDouble(), y = point.items()[1].toDouble();
    move(x, y);
    point.items()[0] = OrderedJson::number(x);
    point.items()[1] = OrderedJson::number(y);
}

// A path value {"v": [...], ...}, or a key's [{"v": ...}]: its vertices moved
// (the tangents are relative to them and stay).
void movePathVertices(OrderedJson &path, const PointMove &move)
{
    // A key wraps its path in an array, so the elements are handled by recursion.
    if (path.isArray()) {
        for (OrderedJson &item : path.items())
            movePathVertices(item, move);
        return;
    }
    if (OrderedJson *vertices = path.member(QStringLiteral("v"))) {
        for (OrderedJson &vertex : vertices->items())
            movePoint(vertex, move);
    }
}

// The share of a box's change that a coordinate at `at` follows: none on the
// low side of the middle, all of it on the high side, half on the middle line.
double edgeShare(double at, double middle)
{
    // Half a pixel of tolerance lets a rounded middle count as the middle: for a written width of
    // 301 the middle is 150.5, and both 150 and 151 get half the change.
    constexpr double kOnTheLine = 0.5;
    if (at < middle - kOnTheLine)
        return 0.0;
    if (at > middle + kOnTheLine)
        return 1.0;
    return 0.5;
}

// Moves a coordinate measured from the centre away from it by half the box's change, or towards it
// when the change is negative. With a height change of -100, edges at -150 and 150 go to -100 and
// 100, while a point within half a pixel of the centre stays.
double outward(double at, double halfChange)
{
    constexpr double kOnTheLine = 0.5;
    if (at > kOnTheLine)
        return at + halfChange;
    if (at < -kOnTheLine)
        return at - halfChange;
    return at;
}

void adaptImageLayer(OrderedJson &layer, const SlotBoxChange &change)
{
    const double dw = change.box.width() - change.written.width();
    const double dh = change.box.height() - change.written.height();
    const double midX = change.written.width() / 2.0, midY = change.written.height() / 2.0;
    // With a written height of 300 and a new one of 200, y = 0 stays, y = 300 becomes 200 and the
    // middle 150 becomes 100, the new middle. The anchor value and the mask paths go through the
    // same move and so stay aligned with each other.
    const PointMove move = [=](double &x, double &y) {
        x += dw * edgeShare(x, midX);
        y += dh * edgeShare(y, midY);
    };
    if (OrderedJson *transform = layer.member(QStringLiteral("ks")))
        forEachValue(transform->member(QStringLiteral("a")), [&](OrderedJson &value) { movePoint(value, move); });
    if (OrderedJson *masks = layer.member(QStringLiteral("masksProperties"))) {
        for (OrderedJson &mask : masks->items())
            forEachValue(mask.member(QStringLiteral("pt")), [&](OrderedJson &value) { movePathVertices(value, move); });
    }
}

void growSize(OrderedJson &size, double dw, double dh)
{
    // movePoint serves for sizes as well, since a size is also a pair of numbers. A box that
    // shrinks by more than the shape measures leaves 0, not a negative size.
    movePoint(size, [=](double &w, double &h) {
        w = std::max(0.0, w + dw);
        h = std::max(0.0, h + dh);
    });
}

void adaptShapes(OrderedJson *shapes, double dw, double dh)
{
    if (!shapes || !shapes->isArray())
        return;
    const PointMove outwards = [=](double &x, double &y) {
        x = outward(x, dw / 2);
        y = outward(y, dh / 2);
    };
    // Sizes take the full change, while path vertices take half of it on either side of the
    // centre; both widen the shape by the same amount. Shapes of a kind not handled here stay as
    // written.
    for (OrderedJson &shape : shapes->items()) {
        const OrderedJson *type = shape.member(QStringLiteral("ty"));
        const QString kind = type ? type->toString() : QString();
        if (kind == QLatin1String("rc") || kind == QLatin1String("el")) {
            forEachValue(shape.member(QStringLiteral("s")), [&](OrderedJson &value) { growSize(value, dw, dh); });
        } else if (kind == QLatin1String("sh")) {
            forEachValue(shape.member(QStringLiteral("ks")), [&](OrderedJson &value) { movePathVertices(value, outwards); });
        } else if (kind == QLatin1String("gr")) {
            OrderedJson *items = shape.member(QStringLiteral("it"));
            const OrderedJson *name = shape.member(QStringLiteral("nm"));
            if (!items || !name || name->toString() != QLatin1String("corner")) {
                // An ordinary group passes the same change on to its items. The items may be null
                // here, which the check at the top of adaptShapes absorbs.
                adaptShapes(items, dw, dh);
                continue;
            }
            // A corner piece moves with its corner and keeps its size.
            for (OrderedJson &item : items->items()) {
                const OrderedJson *itemType = item.member(QStringLiteral("ty"));
                if (itemType && itemType->toString() == QLatin1String("tr"))
                    forEachValue(item.member(QStringLiteral("p")), [&](OrderedJson &value) { movePoint(value, outwards); });
            }
        }
    }
}

void adaptLayers(OrderedJson *layers, const QList<SlotBoxChange> &changes)
{
    if (!layers || !layers->isArray())
        return;
    for (OrderedJson &layer : layers->items()) {
        if (!layer.isObject())
            continue;
        const OrderedJson *reference = layer.member(QStringLiteral("refId"));
        const OrderedJson *slot = layer.member(QStringLiteral("slot"));
        // The two tests are independent, so a layer with both keys gets both adjustments. The
        // differences are always taken from the written size, so a second change for the same
        // asset would add to the first.
        for (const SlotBoxChange &change : changes) {
            if (reference && reference->toString() == change.assetId)
                adaptImageLayer(layer, change);
            if (slot && slot->toString() == change.assetId)
                adaptShapes(layer.member(QStringLiteral("shapes")), change.box.width() - change.written.width(),
                            change.box.height() - change.written.height());
        }
    }
}

}  // namespace

bool adaptSlotBoxes(OrderedJson &movie, const QList<SlotBoxChange> &changes)
{
    OrderedJson *layers = movie.member(QStringLiteral("layers"));
    // Nothing has been modified yet when this returns false, so the caller's tree is still as it
    // was.
    if (!movie.isObject() || !layers || !layers->isArray())
        return false;
    adaptLayers(layers, changes);
    if (OrderedJson *assets = movie.member(QStringLiteral("assets"))) {
        for (OrderedJson &asset : assets->items()) {
            adaptLayers(asset.member(QStringLiteral("layers")), changes);
            const OrderedJson *id = asset.member(QStringLiteral("id"));
            for (const SlotBoxChange &change : changes) {
                // The "p" key is required so that an asset without a picture file keeps its size
                // even if its id matches. setMember replaces an existing "w" or "h" where it
                // stands and appends a missing one.
                if (id && id->toString() == change.assetId && asset.member(QStringLiteral("p"))) {
                    asset.setMember(QStringLiteral("w"), OrderedJson::number(change.box.width()));
                    asset.setMember(QStringLiteral("h"), OrderedJson::number(change.box.height()));
                }
            }
        }
    }
    return true;
}

}  // namespace album
