/*
 * Paints one picture that shows the installed templates, a row for each: a label on the left and
 * three frames of its animation on the right. The parameter packages supply the text and the photo
 * slots, the animation packages the movie to render. Each movie is loaded into a preview tree,
 * filled with sample photos and rendered at its first, middle and last frame. Failures are thrown
 * as ToolFailure, while problems in a rendered frame become warnings and the sheet goes on.
 */
#include "ContactSheet.h"

#include "PreviewTree.h"
#include "SamplePhotos.h"
#include "TemplateSource.h"
#include "ToolFailure.h"
#include "core/templates/BarList.h"
#include "core/templates/IniText.h"
#include "core/templates/IniTextDecoding.h"
#include "core/templates/TemplateClassification.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QPainter>

#include <vector>

namespace album::tool {

namespace {

const QSize kThumb(480, 270);
constexpr int kLabelWidth = 380;
constexpr int kGap = 14;
constexpr int kCaption = 30;
const QColor kSheetColour(38, 38, 44);

// One template as the sheet needs it. The three lists run in parallel, one entry for each photo
// slot; slotSizes is the same data joined for the label.
struct SheetRow {
    QString name;
    QString classification;
    QString theme;
    QString type;
    int photos = 0;
    QString slotSizes;
    QString movie;  // animation package
    QStringList orientations;
    QStringList widths;
    QStringList heights;
};

QStringList packagesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.rar")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    // QDirIterator promises no order. Sorting makes the sheet repeatable and lets the two package
    // lists be matched by position.
    found.sort();
    return found;
}

std::vector<SheetRow> installedTemplates(const QString &programFolder)
{
    const QString base = QDir(programFolder).filePath(QStringLiteral("smxcwjj/wj_0_or_2"));
    const QStringList parameters = packagesBelow(base + QStringLiteral("/wjj_02"));
    const QStringList movies = packagesBelow(base + QStringLiteral("/wjj_01"));
    if (parameters.isEmpty())
        throw ToolFailure{QStringLiteral("%1/wjj_02: no template packages").arg(base)};
    // Package n of one list belongs to package n of the other, so unequal counts would pair
    // templates with the wrong movies or read past the end. Only the counts are compared; the
    // pairing relies on both folders sorting alike.
    if (parameters.size() != movies.size())
        throw ToolFailure{QStringLiteral("%1: %2 parameter packages but %3 animation packages")
                              .arg(base)
                              .arg(parameters.size())
                              .arg(movies.size())};
    std::vector<SheetRow> rows;
    for (qsizetype n = 0; n < parameters.size(); ++n) {
        const TemplateSource source = readTemplateSource(parameters[n]);
        const IniText ini = IniText::parse(DecodeIniBytes(source.payload));
        const QString section = QStringLiteral("1");
        SheetRow row;
        row.name = QFileInfo(parameters[n]).completeBaseName();
        row.orientations = SplitBarList(ini.value(section, QStringLiteral("szhz")));
        row.widths = SplitBarList(ini.value(section, QStringLiteral("xpkd")));
        row.heights = SplitBarList(ini.value(section, QStringLiteral("xpgd")));
        row.classification = TemplateMark(ini.value(section, QStringLiteral("szhz")));
        row.type = ini.value(section, QStringLiteral("mblx")) + QStringLiteral(" / ") + ini.value(section, QStringLiteral("mbfl"));
        row.theme = ini.value(section, QStringLiteral("mbzt"));
        row.photos = ini.value(section, QStringLiteral("xpsl")).toInt();
        QStringList slotTexts;
        // Widths 800 and 600 with heights 600 and 450 become "800x600, 600x450". value() yields an
        // empty text where the height list is shorter, instead of failing.
        for (qsizetype k = 0; k < row.widths.size(); ++k)
            slotTexts << row.widths[k] + QLatin1Char('x') + row.heights.value(k);
        row.slotSizes = slotTexts.join(QStringLiteral(", "));
        row.movie = movies[n];
        rows.push_back(row);
    }
    // The closing movie has no parameter package, so its row is filled in by hand. Its slot lists
    // stay empty and its photo count 0, which leaves the photo line out of the label.
    SheetRow closing;
    closing.name = QStringLiteral("wj_1 (closing)");
    closing.classification = QStringLiteral("closing");
    closing.type = QStringLiteral("fade to black");
    closing.movie = QDir(programFolder).filePath(QStringLiteral("smxcwjj/wj_0_or_1/wj_1.rar"));
    rows.push_back(closing);
    return rows;
}

// Slot photos for one template: landscape or portrait as the slot asks,
// "shuheng" slots alternate, every photo in its own colours.
void putSamplePhotos(PreviewTree &tree, const SheetRow &row, int &photoNumber)
{
    // Picture 0 gets the same sample in each template; the slots follow from picture 1 on.
    tree.putPicture(0, samplePhoto(5, QSize(960, 540)));
    for (qsizetype k = 0; k < row.orientations.size(); ++k) {
        const QString &kind = row.orientations[k];
        // For "shuheng" an even photo number gives landscape and an odd one portrait. The number
        // runs on across templates, so the alternation does not restart with each row.
        const bool portrait = kind == QLatin1String("shu") || (kind == QLatin1String("shuheng") && photoNumber % 2 == 1);
        const QSize size = sampleSizeForSlot(row.widths.value(k).toInt(), row.heights.value(k).toInt(), portrait);
        tree.putPicture(static_cast<int>(k) + 1, samplePhoto(photoNumber++, size));
    }
}

void drawLabel(QPainter &painter, const QRect &box, const SheetRow &row, int frames)
{
    QFont title(QStringLiteral("WenQuanYi Zen Hei"));
    title.setPixelSize(24);
    title.setBold(true);
    QFont body(QStringLiteral("WenQuanYi Zen Hei"));
    body.setPixelSize(17);
    painter.setPen(QColor(245, 240, 235));
    painter.setFont(title);
    painter.drawText(box.adjusted(16, 12, -8, 0), Qt::AlignLeft | Qt::AlignTop, row.name);
    painter.setFont(body);
    painter.setPen(QColor(210, 205, 200));
    QStringList lines;
    lines << QStringLiteral("classification: %1").arg(row.classification);
    if (!row.theme.isEmpty())
        lines << QStringLiteral("theme: %1").arg(row.theme);
    lines << QStringLiteral("frames: %1").arg(frames);
    // The theme and photo lines appear only when there is something to say; the remaining lines
    // move up.
    if (row.photos > 0)
        lines << QStringLiteral("photos: %1  slots: %2").arg(row.photos).arg(row.slotSizes);
    lines << row.type;
    painter.drawText(box.adjusted(16, 52, -8, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.join(QLatin1Char('\n')));
}

}  // namespace

void contactSheetCommand(const QString &programFolder, const QString &output, QTextStream &out, QTextStream &err)
{
    const std::vector<SheetRow> rows = installedTemplates(programFolder);
    const int rowHeight = kThumb.height() + kCaption + kGap;
    // With these constants the sheet is 380 + 3 * 494 + 14 = 1876 pixels wide, and each row takes
    // 270 + 30 + 14 = 314 pixels below a top gap of 14.
    QImage sheet(kLabelWidth + 3 * (kThumb.width() + kGap) + kGap, kGap + static_cast<int>(rows.size()) * rowHeight,
                 QImage::Format_RGB32);
    sheet.fill(kSheetColour);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    int photoNumber = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const SheetRow &row = rows[r];
        const TemplateSource source = readTemplateSource(row.movie);
        PreviewTree tree(source.payload);
        // The sample photos must be in the tree before the first frame is rendered from it.
        putSamplePhotos(tree, row, photoNumber);
        const int top = kGap + static_cast<int>(r) * rowHeight;

        // The first frame is rendered ahead of the label because it also tells the frame count,
        // which the label and the choice of the other frames need.
        RenderedFrame first = renderPreviewFrame(tree, 0, kThumb, row.movie);
        const int frames = first.totalFrames;
        for (const QString &problem : first.problems)
            err << "warning: " << row.name << ": " << problem << '\n';
        drawLabel(painter, QRect(0, top, kLabelWidth, kThumb.height()), row, frames);

        // 100 frames give 0, 50 and 99; a movie of a single frame shows frame 0 three times.
        const int shown[3] = {0, frames / 2, frames - 1};
        QFont caption(QStringLiteral("WenQuanYi Zen Hei"));
        caption.setPixelSize(16);
        for (int c = 0; c < 3; ++c) {
            // The frame rendered above is reused for the first column. Problems are reported from
            // that frame only.
            const QImage image = c == 0 ? first.image : renderPreviewFrame(tree, shown[c], kThumb, row.movie).image;
            // The columns start at 380, 874 and 1368.
            const int left = kLabelWidth + c * (kThumb.width() + kGap);
            painter.drawImage(left, top, image);
            painter.setFont(caption);
            painter.setPen(QColor(190, 185, 180));
            painter.drawText(QRect(left, top + kThumb.height() + 4, kThumb.width(), kCaption - 6), Qt::AlignCenter,
                             QStringLiteral("frame %1").arg(shown[c]));
        }
        out << row.name << ": " << row.classification << ", " << frames << " frames\n";
        // Flushing after each row lets the user follow the work while later templates are still
        // being rendered.
        out.flush();
    }
    // Painting is ended before the image is saved, so that the painter no longer holds it.
    painter.end();
    QDir().mkpath(QFileInfo(output).absolutePath());
    // The format is fixed to PNG, whatever suffix the output name has.
    if (!sheet.save(output, "PNG"))
        throw ToolFailure{QStringLiteral("%1: cannot be written").arg(output)};
    out << "contact sheet of " << rows.size() << " templates -> " << output << '\n';
}

}  // namespace album::tool
