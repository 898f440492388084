// Plays every shipped template with slot pictures of every shape the import
// can give a photo for its slots (each crop setting, usual camera and phone
// shapes) and looks for empty bands: a bed of a colour no template uses is
// laid under every photo, exactly its box large, and must never show. Under
// a framed photo the bed is part of the frame, so it also shows when the
// frame does not follow the photo; under any other photo it follows the
// photo's own layer, masks and fading.

#include "ShippedTemplates.h"

#include "core/image/PhotoFitting.h"
#include "core/render/player/OrderedJson.h"
#include "core/render/player/TemplatePlayer.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace album::test {
namespace {

const QSize kFillFrame(480, 270);
const QColor kFillSlotColours[] = {QColor(230, 20, 20), QColor(20, 190, 40), QColor(20, 60, 230), QColor(230, 200, 20)};

bool isBed(QRgb pixel) { return qRed(pixel) < 70 && qGreen(pixel) > 190 && qBlue(pixel) > 190; }

int bedPixels(const QImage &frame)
{
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            count += qAlpha(line[x]) > 128 && isBed(line[x]);
    }
    return count;
}

OrderedJson json(const QByteArray &text)
{
    std::optional<OrderedJson> value = OrderedJson::parse(text);
    if (!value)
        ADD_FAILURE() << "bad test JSON " << text.constData();
    return value.value_or(OrderedJson());
}

QByteArray number(double value) { return OrderedJson::number(value).toJson(); }

// A filled rectangle of the bed colour, centred at (cx, cy).
OrderedJson bedGroup(double w, double h, double cx, double cy)
{
    return json(R"({"ty":"gr","nm":"bed","it":[{"ty":"rc","d":1,"s":{"a":0,"k":[)" + number(w) + "," + number(h)
                + R"(]},"p":{"a":0,"k":[)" + number(cx) + "," + number(cy)
                + R"(]},"r":{"a":0,"k":0}},{"ty":"fl","c":{"a":0,"k":[0,1,1,1]},"o":{"a":0,"k":100},"r":1},)"
                + R"({"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},)"
                + R"("r":{"a":0,"k":0},"o":{"a":0,"k":100},"sk":{"a":0,"k":0},"sa":{"a":0,"k":0}}]})");
}

struct SlotAsset {
    QString fit;
    double w = 0;
    double h = 0;
};

// The movie with a bed under every slot photo: in the first frame layer below
// the photo for "frame" slots, as a layer right below each photo layer (its
// child, with its opacity and masks) for "cover" slots.
QByteArray movieWithBeds(const QByteArray &text)
{
    OrderedJson movie = json(text);
    std::map<QString, SlotAsset> slotAssets;
    for (const OrderedJson &asset : movie.member(QStringLiteral("assets"))->items()) {
        const OrderedJson *file = asset.member(QStringLiteral("p"));
        const QString id = asset.member(QStringLiteral("id"))->toString();
        if (file && file->toString().startsWith(QStringLiteral("picture_")) && id != QLatin1String("pic0")) {
            const OrderedJson *fit = asset.member(QStringLiteral("fit"));
            slotAssets[id] = {fit ? fit->toString() : QString(), asset.member(QStringLiteral("w"))->toDouble(),
                              asset.member(QStringLiteral("h"))->toDouble()};
        }
    }
    QList<OrderedJson> &layers = movie.member(QStringLiteral("layers"))->items();
    double nextIndex = 1;
    for (const OrderedJson &layer : layers)
        nextIndex = std::max(nextIndex, layer.member(QStringLiteral("ind"))->toDouble() + 1);

    QList<OrderedJson> result;
    std::set<QString> photoSeen, framed;
    for (OrderedJson layer : layers) {
        const OrderedJson *reference = layer.member(QStringLiteral("refId"));
        const OrderedJson *slot = layer.member(QStringLiteral("slot"));
        const QString shows = reference ? reference->toString() : QString();
        const QString follows = slot ? slot->toString() : QString();
        if (slotAssets.count(follows) && slotAssets[follows].fit == QLatin1String("frame") && photoSeen.count(follows)
            && !framed.count(follows)) {
            layer.member(QStringLiteral("shapes"))->items().prepend(bedGroup(slotAssets[follows].w, slotAssets[follows].h, 0, 0));
            framed.insert(follows);
        }
        result.append(layer);
        if (!slotAssets.count(shows))
            continue;
        photoSeen.insert(shows);
        if (slotAssets[shows].fit != QLatin1String("cover"))
            continue;
        const SlotAsset &box = slotAssets[shows];
        OrderedJson twin = json(R"({"ddd":0,"ind":)" + number(nextIndex++) + R"(,"ty":4,"nm":"bed","sr":1,"ks":{)"
                                + R"("a":{"a":0,"k":[0,0,0]},"p":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]},)"
                                + R"("r":{"a":0,"k":0},"o":{"a":0,"k":100}},"ao":0,"shapes":[]})");
        twin.member(QStringLiteral("ks"))->setMember(QStringLiteral("o"), *layer.member(QStringLiteral("ks"))->member(QStringLiteral("o")));
        twin.member(QStringLiteral("shapes"))->items().append(bedGroup(box.w, box.h, box.w / 2, box.h / 2));
        twin.setMember(QStringLiteral("parent"), *layer.member(QStringLiteral("ind")));
        for (const QString &key : {QStringLiteral("hasMask"), QStringLiteral("masksProperties"), QStringLiteral("ip"),
                                   QStringLiteral("op"), QStringLiteral("st"), QStringLiteral("bm")}) {
            if (const OrderedJson *value = layer.member(key))
                twin.setMember(key, *value);
        }
        result.append(twin);
    }
    for (const auto &[id, asset] : slotAssets) {
        if (asset.fit == QLatin1String("frame")) {
            EXPECT_TRUE(framed.count(id)) << id.toStdString() << ": no frame layer below the photo";
        }
    }
    layers = result;
    return movie.toJson();
}

// The picture shapes the import can give a photo for `slot`: the slot itself
// when it has a size, else the canvases of usual photo shapes under both
// choices of the crop settings.
std::vector<QSize> canvasesFor(const Slot &slot)
{
    if (slot.width > 0 && slot.height > 0)
        return {QSize(slot.width, slot.height)};
    const std::vector<QSize> landscape = {QSize(4000, 3000), QSize(3000, 2000), QSize(1920, 1080), QSize(2000, 2000),
                                          QSize(4000, 2000)};
    const std::vector<QSize> portrait = {QSize(3000, 4000), QSize(2000, 3000), QSize(1080, 1920), QSize(2400, 3000)};
    std::vector<QSize> photos;
    if (slot.orientation != QLatin1String("shu"))
        photos.insert(photos.end(), landscape.begin(), landscape.end());
    if (slot.orientation != QLatin1String("heng"))
        photos.insert(photos.end(), portrait.begin(), portrait.end());
    std::vector<QSize> canvases;
    for (const FitSettings settings : {FitSettings{}, FitSettings{LandscapeFit::TemplateDefault, PortraitFit::TemplateDefault}}) {
        for (const QSize photo : photos) {
            const QSize canvas = LayoutPhotoForSlot(photo, QSize(), settings).canvas;
            if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end())
                canvases.push_back(canvas);
        }
    }
    return canvases;
}

void writeFilledPicture(const QString &path, QSize size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    writeFile(path, QByteArray());  // makes the folder
    ASSERT_TRUE(picture.save(path, "JPEG", 90)) << path.toStdString();
}

class ShippedTemplateFrameFill : public ::testing::TestWithParam<ShippedTemplate> {};

TEST_P(ShippedTemplateFrameFill, NoFrameShowsAnEmptyBandForAnyPictureShape)
{
    const std::vector<Slot> slotList = slotsOf(readParameters(GetParam().parametersPath()));
    ASSERT_FALSE(slotList.empty());
    ASSERT_LE(slotList.size(), std::size(kFillSlotColours));
    const QByteArray movie = movieWithBeds(readBytes(GetParam().moviePath()));

    std::vector<std::vector<QSize>> choices;
    size_t cases = 0;
    for (const Slot &slot : slotList) {
        choices.push_back(canvasesFor(slot));
        cases = std::max(cases, choices.back().size());
    }
    ProgramFolderFixture folder;
    const QString instance = folder.at(QStringLiteral("tp_wjj/tp_wjj/tp_wjj_1/"));
    const QString moviePath = instance + QStringLiteral("w_j_1.rar");
    writeFile(moviePath, movie);
    writeFilledPicture(folder.at(QStringLiteral("tp_wjj/pic/picture_0.rar")), QSize(480, 270), QColor(250, 0, 250));
    for (size_t c = 0; c < cases; ++c) {
        QStringList shapes;
        for (size_t k = 0; k < slotList.size(); ++k) {
            // Pictures at half size: the player goes by their shape.
            const QSize canvas = choices[k][c % choices[k].size()];
            const QSize picture = (canvas / 2).expandedTo(QSize(1, 1));
            shapes << QStringLiteral("%1x%2").arg(canvas.width()).arg(canvas.height());
            writeFilledPicture(instance + QStringLiteral("picture_%1.rar").arg(k + 1), picture, kFillSlotColours[k]);
        }
        SCOPED_TRACE("pictures " + shapes.join(QStringLiteral(", ")).toStdString());
        TemplatePlayer player(kFillFrame);
        ASSERT_TRUE(player.Movie(moviePath)) << player.errorString().toStdString();
        ASSERT_TRUE(player.poll()) << player.problems().join(QLatin1Char('\n')).toStdString();
        const int frames = player.TotalFrames();
        for (int frame : {frames / 2, frames * 3 / 4, frames - 1})
            EXPECT_LE(bedPixels(player.FrameNum(frame)), 2) << "frame " << frame << " shows an empty band";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTemplateFrameFill, ::testing::ValuesIn(shippedTemplates()),
                         [](const auto &info) { return shippedTemplateTestName(info.param); });

// The bed itself shows where a photo leaves its box empty: a picture fitted
// the old way (inside the box, bands around it) is found.
TEST(ShippedTemplateFrameFillCheck, FindsTheBandsOfAPictureThatDoesNotFillItsBox)
{
    ShippedTemplate shipped{QStringLiteral("t07_shu_zoom")};
    QByteArray movie = movieWithBeds(readBytes(shipped.moviePath()));
    movie.replace(R"("fit":"frame")", R"("fit":"contain")");
    ProgramFolderFixture folder;
    const QString instance = folder.at(QStringLiteral("tp_wjj/tp_wjj/tp_wjj_1/"));
    writeFile(instance + QStringLiteral("w_j_1.rar"), movie);
    writeFilledPicture(folder.at(QStringLiteral("tp_wjj/pic/picture_0.rar")), QSize(480, 270), QColor(250, 0, 250));
    // A 2:3 photo imported with "竖照片使用模板特效默认效果": narrower than the square box.
    writeFilledPicture(instance + QStringLiteral("picture_1.rar"), QSize(360, 540), kFillSlotColours[0]);
    TemplatePlayer player(kFillFrame);
    ASSERT_TRUE(player.Movie(instance + QStringLiteral("w_j_1.rar")));
    ASSERT_TRUE(player.poll());
    EXPECT_GT(bedPixels(player.FrameNum(player.TotalFrames() - 1)), 500);
}

}  // namespace
}  // namespace album::test
