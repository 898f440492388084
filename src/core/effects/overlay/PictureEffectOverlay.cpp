/*
 * Draws the decoration pictures of an album over its frames. start loads and scales one picture
 * per table row, advance decides from the album second which rows run and counts their frames, and
 * place turns that count into a position and a visibility that paint merely obeys. The table copy,
 * the pictures and the two lists of seconds share one row index, so they must grow and be cleared
 * together.
 */
#include "core/effects/overlay/PictureEffectOverlay.h"

#include "core/effects/CaptionStep.h"
#include "core/effects/Decorations.h"
#include "core/effects/PictureEffectMotion.h"
#include "core/platform/ClockText.h"
#include "core/render/FrameClock.h"
#include "core/project/Project.h"

#include <QPainter>

namespace album {

PictureEffectOverlay::PictureEffectOverlay(QString decorationFolder) : m_folder(std::move(decorationFolder)) {}

void PictureEffectOverlay::start(const Project &project, QSize frameSize)
{
    m_effects = project.PictureEffectTable;
    m_area = frameSize;
    m_shown = true;
    m_pictures.clear();
    m_startSeconds.clear();
    m_endSeconds.clear();
    m_problems.clear();
    const QList<Decoration> decorations = shippedDecorations();
    for (int row = 0; row < m_effects.rowCount(); ++row) {
        Picture picture;
        const int number = m_effects.cell(row, PictureEffectCol::Order).toInt();
        // Order counts from 1, so 3 picks decorations[2]. Text that is not a number converts to 0
        // and ends up among the problems.
        if (number >= 1 && number <= decorations.size()) {
            const Decoration &decoration = decorations[number - 1];
            const QString path = m_folder + decoration.name + QStringLiteral(".png");
            const QImage image(path);
            if (image.isNull())
                m_problems << QStringLiteral("无法读取装饰图片：") + path;
            else
                picture.image = image.scaled(decorationSizeInFrame(decoration.fillsFrame, frameSize),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        } else {
            m_problems << QStringLiteral("没有这个装饰图片：顺序号 ") + m_effects.cell(row, PictureEffectCol::Order);
        }
        // Pushed even when its image is null, so that later rows keep their index. It must come
        // before place(row), which reads m_pictures[row].
        m_pictures.push_back(std::move(picture));
        m_startSeconds.push_back(clockTextSeconds(m_effects.cell(row, PictureEffectCol::StartTime)));
        m_endSeconds.push_back(clockTextSeconds(m_effects.cell(row, PictureEffectCol::EndTime)));
        place(row);
    }
}

void PictureEffectOverlay::place(int row)
{
    Picture &picture = m_pictures[row];
    const PicturePlacement placement = placePicture(m_effects.cell(row, PictureEffectCol::Decoration), m_area,
                                                    picture.image.size(), picture.frames);
    picture.position = placement.position;
    picture.blinkOn = placement.shown;
    picture.visible = m_shown && picture.blinkOn
                      && m_effects.cell(row, PictureEffectCol::Running) == QLatin1String(kStateRunning);
}

// Frame counts and positions go on in advance while hidden, so pictures shown again stand where
// they would have been anyway.
void PictureEffectOverlay::setVisible(bool visible)
{
    m_shown = visible;
    for (int row = 0; row < int(m_pictures.size()); ++row)
        m_pictures[row].visible = visible && m_pictures[row].blinkOn
                                  && m_effects.cell(row, PictureEffectCol::Running) == QLatin1String(kStateRunning);
}

void PictureEffectOverlay::paint(QPainter &painter) const
{
    if (!m_shown)
        return;
    for (const Picture &picture : m_pictures) {
        if (picture.visible && !picture.image.isNull())
            painter.drawImage(picture.position, picture.image);
    }
}

void PictureEffectOverlay::advance(const FrameTick &tick)
{
    // Whole seconds decide: at 25 frames a second, frames 50 to 74 all give 2, so an effect from 2
    // to 3 runs for just those frames.
    const long long seconds = tick.albumFrame >= 0 ? tick.albumFrame / kAlbumFramesPerSecond : 0;
    for (int row = 0; row < int(m_pictures.size()); ++row) {
        // A row lacking either time stays stopped, and so does one whose start and end are equal.
        const bool due = m_startSeconds[row] && m_endSeconds[row] && seconds >= *m_startSeconds[row]
                         && seconds < *m_endSeconds[row];
        const bool wasRunning = m_effects.cell(row, PictureEffectCol::Running) == QLatin1String(kStateRunning);
        Picture &picture = m_pictures[row];
        // The first due frame is placed with count 0, the next with 1. A stopped row keeps its old
        // count until it starts again.
        if (due && !wasRunning)
            picture.frames = 0;
        else if (due)
            ++picture.frames;
        // Must be set before place(row), which reads this cell to decide whether the picture
        // shows.
        m_effects.setCell(row, PictureEffectCol::Running,
                          QLatin1String(due ? kStateRunning : kStateStopped));
        place(row);
    }
}

void PictureEffectOverlay::finish()
{
    m_pictures.clear();
    m_startSeconds.clear();
    m_endSeconds.clear();
    m_effects.clear();
    // The problems go too, so they have to be read before finish.
    m_problems.clear();
}

}  // namespace album
