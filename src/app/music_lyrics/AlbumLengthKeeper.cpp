#include "app/music_lyrics/AlbumLengthKeeper.h"

#include "app/common/AppContext.h"
#include "core/music_lyrics/style/AlbumLength.h"

#include <QObject>

namespace album {

namespace {

// Held as a child of the main window, so it goes with it.
class AlbumLengthKeeper : public QObject {
public:
    explicit AlbumLengthKeeper(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("albumLengthChoices")); }
    AlbumLengthChoices choices;
};

}  // namespace

AlbumLengthChoices &albumLengthChoices(AppContext &context)
{
    for (QObject *child : context.window().children()) {
        if (auto *keeper = dynamic_cast<AlbumLengthKeeper *>(child))
            return keeper->choices;
    }
    return (new AlbumLengthKeeper(&context.window()))->choices;
}

}  // namespace album
