/*
 * Accepts a movie as a template only if its marker variable equals kTemplateMarker, read from the
 * loaded player or straight from JSON.
 */
#include "core/render/TemplateMovieLoad.h"

#include "core/render/TemplateMarker.h"
#include "core/render/player/TemplatePlayer.h"

namespace album {

TemplateMovieLoad loadTemplateMovie(TemplatePlayer &player, const QString &path)
{
    if (!player.Movie(path))
        return TemplateMovieLoad::Unplayable;
    player.SetVariable(QStringLiteral("xc_alpha"), QStringLiteral("0"));
    if (player.GetVariable(QLatin1String(kTemplateMarkerVariable)) != QLatin1String(kTemplateMarker))
        return TemplateMovieLoad::Foreign;
    // Comes after the marker check, so a foreign movie is never stopped here.
    player.Stop();
    return TemplateMovieLoad::Loaded;
}

bool carriesTemplateMarker(const QJsonObject &movieRoot)
{
    // Missing or non-object "vars" reads as an empty object, so the result is false.
    const QJsonValue marker =
        movieRoot.value(QLatin1String("vars")).toObject().value(QLatin1String(kTemplateMarkerVariable));
    return marker.toString() == QLatin1String(kTemplateMarker);
}

}  // namespace album
