/*
 * Turns an album description into the text of album.json and back, refusing on the way in what
 * breaks the schema. Reading goes from the outside in: JSON, format word, version, edition, then
 * the media list, whose ids are gathered so that the sections after it can be checked against
 * them. Both directions use the same two tables, one for the words of the media kinds and one for
 * the sections, so a new kind or section has to be entered there. The first fault found ends the
 * reading and supplies the reason.
 */
#include "core/project/album_file/AlbumDocument.h"

#include "core/project/album_file/ProjectArchive.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace album {

const QString AlbumDocument::kFormat = QStringLiteral("vqalbum");

namespace {

// A kind without a word here would be written as an empty text, which the reader refuses.
const struct {
    MediaKind kind;
    const char *word;
} kKindWords[] = {
    {MediaKind::Photo, "photo"},   {MediaKind::Song, "song"},
    {MediaKind::Lyrics, "lyrics"}, {MediaKind::Karaoke, "karaoke"},
    {MediaKind::OpeningVideo, "openingVideo"}, {MediaKind::Crop, "crop"},
};

// The sections and whether each is a list (else an object).
const struct {
    const char *name;
    bool list;
} kSections[] = {
    {"photos", true},   {"songs", true},          {"lyrics", true},    {"karaoke", true},
    {"captions", true}, {"pictureEffects", true}, {"settings", false}, {"output", false},
    {"session", false},
};

// The section itself is depth 1. A lyrics style uses the limit up: the list is 1, its entry 2, the
// "style" object 3 and a cell in it 4.
constexpr int kDeepestSection = 4;

bool parseKind(const QString &word, MediaKind *kind)
{
    for (const auto &k : kKindWords) {
        if (word == QLatin1String(k.word)) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

bool isHexDigest(const QString &text)
{
    if (text.size() != 64)
        return false;
    for (const QChar c : text) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// Returns false in every case, so that a check can end with `return refuse(...)`; a null `reason`
// just drops the text.
bool refuse(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// Checks a section's value: plain values nested at most kDeepestSection
// deep; a key "media" or ending in "Media" names a listed media id.
bool checkSectionValue(const QJsonValue &value, const QSet<QString> &ids, int depth, const QString &where,
                       QString *reason)
{
    if (depth > kDeepestSection)
        return refuse(reason, QStringLiteral("album.json 的 %1 层次过深").arg(where));
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray()) {
            if (!checkSectionValue(item, ids, depth + 1, where, reason))
                return false;
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A media reference is judged here and not descended into. Null means none, as for a
            // song without lyrics. A value that is not a string reads as empty text, which is
            // never a listed id, and so is refused.
            if (it.key() == QLatin1String("media") || it.key().endsWith(QLatin1String("Media"))) {
                if (!it.value().isNull() && !ids.contains(it.value().toString()))
                    return refuse(reason, QStringLiteral("album.json 的 %1 引用了不存在的文件").arg(where));
            } else if (!checkSectionValue(it.value(), ids, depth + 1, where, reason)) {
                return false;
            }
        }
    }
    return true;
}

// The kind is stored while the checks still run, so after a false return `media` may be half
// filled and must be dropped.
bool readMedia(const QJsonObject &object, MediaReference *media, QString *reason)
{
    const QString bad = QStringLiteral("album.json 的 media 有误");
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue kind = object.value(QLatin1String("kind"));
    const QJsonValue path = object.value(QLatin1String("path"));
    const QJsonValue absolute = object.value(QLatin1String("absolute"));
    const QJsonValue size = object.value(QLatin1String("size"));
    const QJsonValue sha256 = object.value(QLatin1String("sha256"));
    const QJsonValue packed = object.value(QLatin1String("packed"));
    // `packed` may be missing but not null; the other fields must be there, `path` and `absolute`
    // even when empty.
    if (!id.isString() || id.toString().isEmpty() || id.toString().size() > 64 || !kind.isString()
        || !parseKind(kind.toString(), &media->kind) || !path.isString() || !absolute.isString() || !size.isDouble()
        || !sha256.isString() || !(packed.isUndefined() || packed.isString()))
        return refuse(reason, bad);
    const double bytes = size.toDouble();
    // JSON numbers are read as doubles, exact for whole numbers up to 2^53, about 9.007e15, and
    // the limit stays just below that. Comparing with the value cast to qint64 refuses fractions
    // such as 10.5; the range test comes first because casting a double that does not fit is
    // undefined.
    if (!(bytes >= 0 && bytes <= 9.0e15) || bytes != double(qint64(bytes)))
        return refuse(reason, bad);
    if (!isHexDigest(sha256.toString()))
        return refuse(reason, bad);
    // A file of the user's has a place; a crop exists only packed.
    if (media->kind == MediaKind::Crop ? packed.toString().isEmpty()
                                       : path.toString().isEmpty() && absolute.toString().isEmpty())
        return refuse(reason, bad);
    media->id = id.toString();
    media->path = path.toString();
    media->absolutePath = absolute.toString();
    media->size = qint64(bytes);
    media->sha256 = sha256.toString().toLatin1();
    media->packed = packed.toString();
    // The name is checked with its folder in front, as the entry's full name; the message shows at
    // most 80 characters of it.
    if (!media->packed.isEmpty() && !IsSafeEntryName(ProjectArchive::kMediaFolder + media->packed))
        return refuse(reason, QStringLiteral("含有不安全的路径：%1").arg(media->packed.left(80)));
    return true;
}

}  // namespace

QString MediaKindWord(MediaKind kind)
{
    for (const auto &k : kKindWords) {
        if (k.kind == kind)
            return QLatin1String(k.word);
    }
    return QString();
}

QString MediaReference::fileName() const
{
    return QFileInfo(!absolutePath.isEmpty() ? absolutePath : path).fileName();
}

// The pointer leads into `media` itself, so it holds only until that list is changed.
const MediaReference *AlbumDocument::findMedia(const QString &id) const
{
    for (const MediaReference &m : media) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

// Writes what it is given without checking it: a reference whose size is still -1 gives a text
// that ReadAlbumDocument() refuses.
QByteArray WriteAlbumDocument(const AlbumDocument &document)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), AlbumDocument::kFormat);
    root.insert(QStringLiteral("version"), document.version);
    root.insert(QStringLiteral("edition"), editionWord(document.edition));
    QJsonArray media;
    for (const MediaReference &m : document.media) {
        QJsonObject entry{{QStringLiteral("id"), m.id},
                          {QStringLiteral("kind"), MediaKindWord(m.kind)},
                          {QStringLiteral("path"), m.path},
                          {QStringLiteral("absolute"), m.absolutePath},
                          {QStringLiteral("size"), double(m.size)},
                          {QStringLiteral("sha256"), QString::fromLatin1(m.sha256)}};
        if (!m.packed.isEmpty())
            entry.insert(QStringLiteral("packed"), m.packed);
        media.append(entry);
    }
    root.insert(QStringLiteral("media"), media);
    for (const auto &section : kSections) {
        const QJsonValue value = document.sections.value(QLatin1String(section.name));
        if (!value.isUndefined())
            root.insert(QLatin1String(section.name), value);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<AlbumDocument> ReadAlbumDocument(const QByteArray &text, QString *reason)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        refuse(reason, QStringLiteral("album.json 不是有效的 JSON"));
        return std::nullopt;
    }
    const QJsonObject root = json.object();
    if (root.value(QLatin1String("format")).toString() != AlbumDocument::kFormat) {
        refuse(reason, QStringLiteral("不是本软件的相册工程"));
        return std::nullopt;
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    // toInt() gives 0 for a number with a fraction, so 1.5 is compared with 0 and refused.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != double(version.toInt())) {
        refuse(reason, QStringLiteral("album.json 的版本号有误"));
        return std::nullopt;
    }
    // Asked before edition, media and sections are looked at, so a newer schema that changes those
    // is reported as newer and not as broken.
    if (version.toInt() > AlbumDocument::kVersion) {
        refuse(reason, QStringLiteral("由更新版本的软件保存（版本 %1），请升级本软件").arg(version.toInt()));
        return std::nullopt;
    }
    AlbumDocument document;
    document.version = version.toInt();
    if (!parseEditionWord(root.value(QLatin1String("edition")).toString(), &document.edition)) {
        refuse(reason, QStringLiteral("album.json 的版本类型有误"));
        return std::nullopt;
    }
    const QJsonValue media = root.value(QLatin1String("media"));
    if (!media.isArray()) {
        refuse(reason, QStringLiteral("album.json 缺少 media"));
        return std::nullopt;
    }
    QSet<QString> ids;
    for (const QJsonValue &item : media.toArray()) {
        MediaReference reference;
        if (!item.isObject() || !readMedia(item.toObject(), &reference, reason)) {
            // readMedia() gives its own reason; an item that is not an object never reaches it and
            // needs one here.
            if (!item.isObject())
                refuse(reason, QStringLiteral("album.json 的 media 有误"));
            return std::nullopt;
        }
        if (ids.contains(reference.id)) {
            refuse(reason, QStringLiteral("album.json 的 media 有重复的编号"));
            return std::nullopt;
        }
        ids.insert(reference.id);
        document.media.append(reference);
    }
    // A section may be missing and then stays missing in the document; a root key that is not in
    // kSections is passed over without an error.
    for (const auto &section : kSections) {
        const QString name = QLatin1String(section.name);
        const QJsonValue value = root.value(name);
        if (value.isUndefined())
            continue;
        if (section.list ? !value.isArray() : !value.isObject()) {
            refuse(reason, QStringLiteral("album.json 的 %1 有误").arg(name));
            return std::nullopt;
        }
        if (!checkSectionValue(value, ids, 1, name, reason))
            return std::nullopt;
        document.sections.insert(name, value);
    }
    return document;
}

}  // namespace album
