/*
 * Finds the size a disc album is composed at by fitting the album frame into the disc picture.
 */
#include "core/production/CompositionSize.h"

#include "core/production/EncodingJob.h"
#include "core/production/encoder/OutputProfile.h"

namespace album {

QSize CompositionSize(const QString &type, const QString &system, QSize albumFrame)
{
    int disc = 0;
    int tvSystem = 0;
    // An empty frame or a type without a disc preset returns the album frame unchanged.
    if (albumFrame.isEmpty() || !EncodingJob::presetFor(type, system, &disc, &tvSystem))
        return albumFrame;
    const OutputProfile profile =
        discProfile(DiscFormat(disc), tvSystem == 1 ? TvSystem::NTSC : TvSystem::PAL, true, albumFrame);
    return fittedRect(albumFrame, profile.pictureSize, profile.displayAspect).size();
}

}  // namespace album
