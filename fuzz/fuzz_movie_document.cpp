// Template movies: the Lottie document reader and the text the renderer gets.
#include "FuzzSupport.h"

#include "core/render/player/JsonSpans.h"
#include "core/render/player/MovieDocument.h"

// Runs two JSON span lookups and the document parser over the same bytes; the renderer's text is
// asked for only after a successful parse.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = album::fuzz::bytesOf(data, size);
    album::topLevelArrayElements(bytes, QStringLiteral("assets"));
    album::topLevelKeyCount(bytes, QStringLiteral("layers"));
    album::MovieDocument document;
    QString error;
    if (album::parseMovieDocument(QByteArray(bytes.constData(), bytes.size()), document, error)) {
        QList<QByteArray> uris;
        // One placeholder URI per parsed picture, so the list is as long as document.pictures.
        for (qsizetype i = 0; i < document.pictures.size(); ++i)
            uris << QByteArray("data:image/png;base64,AAAA");
        album::renderableMovieJson(document, uris);
    }
    return 0;
}
