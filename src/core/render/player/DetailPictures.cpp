/*
 * Finds larger versions and known faces of picture files by normalised path, and rewrites a parsed
 * movie so that pictures of another size than their box still fill it. The rewrite first gives
 * each usable picture a uniquely named composition, then redirects image layers in the existing
 * compositions and at the root, and appends the new compositions last. Two hashes keyed by asset
 * id, one for composition names and one for boxes, tie these passes together.
 */
#include "core/render/player/DetailPictures.h"

#include "core/render/player/OrderedJson.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace album {

// Independent of `files` and `scale`: faces are found even for a picture without a larger version.
QList<QRect> DetailPictures::facesIn(const QString &pictureFile) const
{
    return faces.isEmpty() ? QList<QRect>() : faces.value(detailPictureKey(pictureFile));
}

QString DetailPictures::largerVersionOf(const QString &pictureFile) const
{
    // A scale of 1.0 or less counts as having no larger versions, even when files are listed.
    if (isEmpty())
        return {};
    return files.value(detailPictureKey(pictureFile));
}

QString detailPictureKey(const QString &pictureFile)
{
    // Works on the path text alone, so the file need not exist and links are not resolved. A
    // relative path depends on the current directory.
    return QDir::cleanPath(QFileInfo(pictureFile).absoluteFilePath());
}

namespace {

// The layer inside the pre-composition: the picture from the box's top-left
// corner, scaled to the box, shown at every time of the outer layer.
OrderedJson innerPictureLayer(const FinePicture &picture)
{
    // Lottie scales are percentages: a 3840 pixel wide picture in a 1920 box gives 50, a 960 pixel
    // one gives 200. The caller has ruled out empty pictures, so the divisor is never zero.
    const double sx = 100.0 * picture.box.width() / picture.picture.width();
    const double sy = 100.0 * picture.box.height() / picture.picture.height();
    const QByteArray text = QStringLiteral(
                                R"({"ddd":0,"ind":1,"ty":2,"nm":"detail","refId":"","sr":1,)"
                                R"("ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"p":{"a":0,"k":[0,0,0]},)"
                                R"("a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[%1,%2,100]}},)"
                                R"("ao":0,"ip":-1000000,"op":1000000,"st":0,"bm":0})")
                                .arg(sx, 0, 'g', 17)
                                .arg(sy, 0, 'g', 17)
                                .toLatin1();
    // The asset id is set after parsing, so quotes or characters outside Latin-1 in it cannot
    // damage the JSON text.
    OrderedJson layer = *OrderedJson::parse(text);
    layer.setMember(QStringLiteral("refId"), OrderedJson::string(picture.assetId));
    return layer;
}

void wrapImageLayers(OrderedJson &layers, const QHash<QString, QString> &compositionOf,
                     const QHash<QString, QSize> &boxOf)
{
    for (OrderedJson &layer : layers.items()) {
        if (!layer.isObject())
            continue;
        const OrderedJson *type = layer.member(QStringLiteral("ty"));
        const OrderedJson *ref = layer.member(QStringLiteral("refId"));
        if (!type || !ref || type->toDouble() != 2)
            continue;
        // Copied before the layer's members are rewritten, since `ref` points into the layer.
        const QString id = ref->toString();
        const auto composition = compositionOf.constFind(id);
        if (composition == compositionOf.cend())
            continue;
        const QSize box = boxOf.value(id);
        layer.setMember(QStringLiteral("ty"), OrderedJson::number(0));
        layer.setMember(QStringLiteral("refId"), OrderedJson::string(*composition));
        layer.setMember(QStringLiteral("w"), OrderedJson::number(box.width()));
        layer.setMember(QStringLiteral("h"), OrderedJson::number(box.height()));
    }
}

}  // namespace

bool drawFinePictures(OrderedJson &movie, const QList<FinePicture> &pictures)
{
    OrderedJson *rootLayers = movie.member(QStringLiteral("layers"));
    if (!movie.isObject() || !rootLayers || !rootLayers->isArray())
        return false;
    // Checked before the assets, so a movie without any is accepted when there is nothing to
    // change.
    if (pictures.isEmpty())
        return true;
    OrderedJson *assets = movie.member(QStringLiteral("assets"));
    if (!assets || !assets->isArray())
        return false;

    QSet<QString> ids;
    for (const OrderedJson &asset : assets->items()) {
        if (const OrderedJson *id = asset.member(QStringLiteral("id")))
            ids.insert(id->toString());
    }
    QHash<QString, QString> compositionOf;
    QHash<QString, QSize> boxOf;
    QList<OrderedJson> compositions;
    for (const FinePicture &picture : pictures) {
        if (!picture.box.isValid() || picture.picture.isEmpty() || compositionOf.contains(picture.assetId))
            continue;
        QString name = picture.assetId + QStringLiteral("_detail");
        // If "image_0_detail" is taken, the next names tried are "image_0_detail2", then
        // "image_0_detail3".
        for (int n = 2; ids.contains(name); ++n)
            name = picture.assetId + QStringLiteral("_detail") + QString::number(n);
        ids.insert(name);
        compositionOf.insert(picture.assetId, name);
        boxOf.insert(picture.assetId, picture.box);

        OrderedJson composition = *OrderedJson::parse(QByteArrayLiteral(R"({"id":"","layers":[]})"));
        composition.setMember(QStringLiteral("id"), OrderedJson::string(name));
        composition.member(QStringLiteral("layers"))->items().append(innerPictureLayer(picture));
        // Held back until the existing layers are wrapped; otherwise the inner image layer would
        // be wrapped too and its composition would refer to itself.
        compositions.append(std::move(composition));
    }

    for (OrderedJson &asset : assets->items()) {
        const OrderedJson *id = asset.member(QStringLiteral("id"));
        if (!id)
            continue;
        if (OrderedJson *layers = asset.member(QStringLiteral("layers")); layers && layers->isArray()) {
            wrapImageLayers(*layers, compositionOf, boxOf);
            continue;
        }
        for (const FinePicture &picture : pictures) {
            if (picture.assetId == id->toString() && compositionOf.contains(picture.assetId)) {
                // The inner layer's scale applies to this size: 3840 at 50 percent fills a 1920
                // box.
                asset.setMember(QStringLiteral("w"), OrderedJson::number(picture.picture.width()));
                asset.setMember(QStringLiteral("h"), OrderedJson::number(picture.picture.height()));
            }
        }
    }
    wrapImageLayers(*rootLayers, compositionOf, boxOf);
    // After the pictures: the renderer finds a picture layer's asset among
    // the assets read before the composition.
    for (OrderedJson &composition : compositions)
        assets->items().append(std::move(composition));
    return true;
}

}  // namespace album
