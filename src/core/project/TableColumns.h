/*
 * Names the column positions of the project tables so that code can index rows without bare
 * numbers. Each enum pairs with the caption function declared after its namespace, and
 * OrientationCol pairs with two. The enums are plain int enums inside namespaces, so their names
 * convert directly to an index, and names such as Number or Location can recur with different
 * values. Each Count comes last and therefore equals the number of columns before it.
 */
#pragma once

#include <QStringList>

// Column layouts of the project tables: the captions in column order and a
// name for every column number.
namespace album {

namespace PhotoCol {
// Numbering starts at 0, so SlotPictureDone is 21 and Count 22. Inserting a name shifts all later
// ones, and the caption list must gain its entry at the same position.
enum : int {
    Number, Location, FileName, Type, Width, Height, Orientation, InstanceFolder, TemplateNumber,
    PlacementTag, TemplatePhotoCount, SlotPicture, TemplateLocation, SlotWidth, SlotHeight,
    TemplateWidths, TemplateHeights, TemplateOrientations, TemplatePictureNames, TemplateFrames,
    ThumbnailDone, SlotPictureDone, Count
};
}
QStringList photoTableCaptions();

namespace MusicCol {
// Location is column 3 here but column 1 in PhotoCol, so the enums are not interchangeable.
enum : int { Number, FileName, Type, Location, Duration, FramesNeeded, BoundLyricsKey, BoundLyricsName, Count };
}
QStringList musicTableCaptions();

namespace LyricsCol {
enum : int {
    Number, FileName, Type, Location, BoundMusicKey, BoundMusicName, ColourName, ColourNumber, Size,
    Font, Bold, Italic, Underline, HorizontalPlace, VerticalPlace, Count
};
}
QStringList lyricsTableCaptions();

namespace TemplateCol {
enum : int {
    Type, Category, PhotoCount, Widths, Heights, Orientations, PictureNames, Location, Mark, Number,
    Frames, Count
};
}
QStringList templateTableCaptions();

// The landscape, portrait and mixed template lists and the candidate lists.
namespace OrientationCol {
// Matches TemplateCol up to Number; Frames is 12 here and 10 there.
enum : int {
    Type, Category, PhotoCount, Widths, Heights, Orientations, PictureNames, Location, Mark, Number,
    LandscapeSlots, PortraitSlots, Frames, Count
};
}
QStringList orientationListCaptions();
QStringList candidateListCaptions();

namespace CaptionCol {
enum : int {
    Text, StartTime, EndTime, Running, Motion, X, Y, EffectName, ColourName, FontName, FontSize, Bold,
    Italic, Underline, ColourNumber, Count
};
}
QStringList captionTableCaptions();

namespace PictureEffectCol {
enum : int { Frames, StartTime, EndTime, Running, Decoration, Order, Count };
}
QStringList pictureEffectTableCaptions();

namespace KaraokeCol {
enum : int {
    Number, Name, ColourName, WipeColourName, Font, Size, Bold, Italic, Underline, Location,
    ColourNumber, WipeColourNumber, Script, Count
};
}
QStringList karaokeStyleTableCaptions();

// TemplateRunTable and TemplatePlayTable.
namespace RunCol {
enum : int {
    Number, InstanceFolder, TemplateNumber, PhotoCount, TemplateLocation, Orientations, PictureNames,
    Frames, MoviePath, Count
};
}
QStringList templateRunTableCaptions();

}  // namespace album
