#pragma once

#include <QJsonObject>
#include <QString>

namespace album {

class TemplatePlayer;

// How loading a template movie went.
enum class TemplateMovieLoad {
    Loaded,      // the movie is loaded, its variables set and shown at frame 0
    Unplayable,  // the player cannot play it; its errorString() tells why
    Foreign,     // it plays, but does not carry this program's marker
};

// Loads the template movie at `path` into `player` the one way every user of
// a template movie does: the movie, its "xc_alpha" variable set to "0", the
// marker check and the shown frame back at 0. A foreign movie stays loaded
// (the caller decides what ends); the pictures are not waited for.
TemplateMovieLoad loadTemplateMovie(TemplatePlayer &player, const QString &path);

// Whether a movie's JSON (its top-level object) carries this program's marker
// among its variables.
bool carriesTemplateMarker(const QJsonObject &movieRoot);

}  // namespace album
