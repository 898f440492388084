/*
 * Renders one frame of a movie to a PNG file. The unwrapped movie goes into a temporary
 * PreviewTree, the pictures are copied in before the player opens it, and the frame is saved last.
 */
#include "RenderCommand.h"

#include "PreviewTree.h"
#include "TemplateSource.h"
#include "ToolFailure.h"

#include <QDir>
#include <QFileInfo>

namespace album::tool {

void renderCommand(const RenderRequest &request, QTextStream &out, QTextStream &err)
{
    const TemplateSource source = readTemplateSource(request.movie);
    if (source.kind != TemplateSource::Kind::Movie)
        throw ToolFailure{QStringLiteral("%1: holds a parameter text, not a movie").arg(request.movie)};

    PreviewTree tree(source.payload);
    if (!request.pictures.isEmpty())
        tree.copyPicturesFrom(request.pictures);
    const RenderedFrame frame = renderPreviewFrame(tree, request.frame, request.size, request.movie);
    // Picture problems do not stop the command; they go to the error stream and the frame is still
    // written.
    for (const QString &problem : frame.problems)
        err << "warning: " << problem << '\n';

    // QImage::save does not create missing folders, so this comes first.
    QDir().mkpath(QFileInfo(request.output).absolutePath());
    if (!frame.image.save(request.output, "PNG"))
        throw ToolFailure{QStringLiteral("%1: cannot be written").arg(request.output)};
    out << "rendered frame " << request.frame << " of " << frame.totalFrames << " of " << request.movie << " at "
        << request.size.width() << 'x' << request.size.height() << " -> " << request.output << '\n';
}

}  // namespace album::tool
