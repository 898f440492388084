#pragma once

#include <QSize>
#include <QString>
#include <QTextStream>

namespace album::tool {

struct RenderRequest {
    QString movie;     // a movie or an animation package
    int frame = 0;
    QSize size{1920, 1080};
    QString pictures;  // folder with picture_0.rar, picture_1.rar, ...; may be empty
    QString output;    // PNG file
};

// "render": plays the movie with the given pictures and writes one frame.
void renderCommand(const RenderRequest &request, QTextStream &out, QTextStream &err);

}  // namespace album::tool
