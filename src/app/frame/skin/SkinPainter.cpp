// album_skin_painter OUTPUT_FOLDER
//
// Draws the window skin sheets at build time: jiemian_0[1-3].png for the main
// window and xiao_jiemian_0[1-3].png for dialogs (normal, hover, pressed),
// and each again at twice the pixels as <name>@2x.png for screens of a
// device pixel ratio above 1: the same drawing at the finer grid, so lines,
// glyphs and the title stay sharp instead of being enlarged.
// The window cuts fixed rectangles out of these sheets; everything outside
// those rectangles is a tidy backdrop that is never shown.
// Slices the window stretches horizontally are drawn row by row, so every
// pixel of a row has the same colour.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// All painters work in these sheet pixels, and newSheet multiplies them by the scale. The height
// has to fit both kinds of sheet: the bar ends at 635 + 40 = 675 and the dialog edge at 670 + 5 =
// 675.
constexpr int kSheetWidth = 899;
constexpr int kSheetHeight = 675;

// Main window sheets.
constexpr int kTitleTop = 2;        // first row of the title slices
constexpr int kTitleHeight = 57;    // rows 2..58
constexpr int kTitleBandEnd = 60;   // rows 0..59 belong to the title band
// Centre row of the glyphs in the title marks. The 25 px plates around it cover 11.5 to 36.5, well
// inside the title slice.
constexpr int kMarkGlyphY = 24;
constexpr int kBarTop = 635;        // last 40 rows
constexpr int kBarHeight = 40;
constexpr int kBarLeft = 200;
// Sheet columns, each one pixel wide. All of them lie right of kBarLeft, so the lit repaint of a
// hover sheet draws every one of them again.
constexpr int kBarSeparators[] = {289, 367, 447, 540, 619, 700};
constexpr int kBarEndCapX = 844;

// Dialog sheets.
constexpr int kDialogTitleHeight = 37;
// Left edge of the close mark's rectangle. 857 + 42 = 899, so it ends flush with the sheet, and
// the glyph is centred from these two values.
constexpr int kDialogCloseLeft = 857;
constexpr int kDialogCloseWidth = 42;
constexpr int kDialogCornerRadius = 5;
constexpr int kDialogEdgeTop = 670;

// qRgb gives opaque colours; where a translucent tone is wanted, withAlpha sets the alpha on a
// copy.
constexpr QRgb kMainBody = qRgb(29, 24, 18);
constexpr QRgb kDialogBody = qRgb(38, 32, 25);
constexpr QRgb kGold = qRgb(201, 164, 92);
constexpr QRgb kGoldLight = qRgb(240, 214, 138);
constexpr QRgb kGoldDeep = qRgb(168, 134, 74);
constexpr QRgb kCream = qRgb(237, 226, 198);
constexpr QRgb kCornerShade = qRgb(14, 11, 8);
constexpr QRgb kCloseRed = qRgb(176, 65, 62);
constexpr QRgb kCloseRedPressed = qRgb(132, 45, 43);

enum class State { Normal, Hover, Pressed };
enum class Glyph { StartWindow, Enlarge, FullScreen, Close };

struct Mark
{
    // Chooses the shape in drawGlyph, and in paintMark the red colours for Close against the gold
    // ones for the others.
    Glyph glyph;
    int left;
    int width;
    // Centre column of glyph and plate in sheet coordinates, not relative to left: 742 + 30 = 772
    // for the first mark.
    int glyphX;
};

// The rectangles join without gaps and end at the sheet edge: 742 + 45 = 787, 787 + 34 = 821, 821
// + 34 = 855, 855 + 44 = 899. Each glyphX leaves room for a plate reaching 12.5 px to both sides;
// Enlarge's spans 793.5 to 818.5 inside 787 to 821.
constexpr Mark kMarks[] = {
    {Glyph::StartWindow, 742, 45, 742 + 30},
    {Glyph::Enlarge, 787, 34, 787 + 19},
    {Glyph::FullScreen, 821, 34, 821 + 17},
    {Glyph::Close, 855, 44, 855 + 15},
};

// Linear blend per channel, with t = 0 giving a and t = 1 giving b. The alpha of both inputs is
// dropped and the result is opaque. For example red 58 towards 201 at 0.62 is 58 + 143 * 0.62,
// about 147.
QColor mix(QColor a, QColor b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Smoothstep: flat at both ends, so a gradient eases into the rows next to it instead of breaking
// off. 0.25 becomes 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
double smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Colour of one row of a vertical gradient band with a hairline on top.
QColor gradientRow(int row, int rows, QColor top, QColor bottom)
{
    // Dividing by rows - 1 lets the last row reach the bottom colour exactly; the max keeps a band
    // of one row from dividing by zero.
    return mix(top, bottom, smooth(double(row) / std::max(1, rows - 1)));
}

// x1 is exclusive, so adjoining spans can share a boundary. One sheet row becomes two device rows
// on a sheet of scale 2.
void fillRow(QPainter &p, int x0, int x1, int y, QColor c)
{
    p.fillRect(QRect(x0, y, x1 - x0, 1), c);
}

// ---------------------------------------------------------------- main title band

// Sheet rows 0..59; the window shows rows 2..58.
QColor mainTitleRow(int y)
{
    const QColor top(58, 47, 35);
    const QColor bottom(33, 26, 19);
    if (y < kTitleTop)
        return QColor(24, 19, 14);
    // The order of these tests matters: the special rows must be taken out before the gradient
    // below, which counts on y lying in 4..57.
    if (y == kTitleTop)
        return mix(top, QColor(kGold), 0.62);               // gold hairline, window top edge
    if (y == kTitleTop + 1)
        return mix(top, QColor(kGoldLight), 0.12);          // soft sheen under it
    const int last = kTitleTop + kTitleHeight - 1;          // 58
    if (y == last)
        return mix(bottom, QColor(kGold), 0.55);            // gold hairline over the body
    if (y > last)
        return QColor(16, 13, 9);
    // Rows 4..57 carry the gradient: the count is 58 - 4 = 54, so y = 4 gives 0 / 53 and y = 57
    // gives 53 / 53.
    return gradientRow(y - (kTitleTop + 2), last - (kTitleTop + 2), top, bottom);
}

// Fills the full width with opaque colour, so it has to run before the title artwork and the marks
// or it would wipe them out.
void paintMainTitleBand(QPainter &p)
{
    for (int y = 0; y < kTitleBandEnd; ++y)
        fillRow(p, 0, kSheetWidth, y, mainTitleRow(y));
}

// Both words are laid out as outlines at the origin first, because their ink boxes decide the font
// sizes and positions. The Latin word is then filled as a path, which allows a gradient, while the
// Chinese one is drawn as text with the same font and origin.
void paintTitleArtwork(QPainter &p)
{
    const QString latin = QStringLiteral("Velquor");
    const QString cjk = QStringLiteral("自动套版电子相册");
    constexpr double kLeft = 44.0;
    constexpr double kRight = 310.0;
    constexpr double kCentreY = 27.0;

    QFont latinFont(QStringLiteral("DejaVu Serif"));
    latinFont.setItalic(true);
    latinFont.setWeight(QFont::DemiBold);
    latinFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    latinFont.setHintingPreference(QFont::PreferNoHinting);

    QFont cjkFont(QStringLiteral("WenQuanYi Zen Hei"));
    cjkFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);

    // QFontInfo tells which font was really matched, since Qt silently substitutes a missing
    // family. The substitute is only reported; drawing goes on with it and the exit code does not
    // change.
    const QFontInfo cjkInfo(cjkFont);
    if (!cjkInfo.family().contains(QStringLiteral("WenQuanYi"), Qt::CaseInsensitive))
        std::fprintf(stderr, "album_skin_painter: font WenQuanYi Zen Hei not found, using %s\n",
                     qPrintable(cjkInfo.family()));
    const QFontMetricsF cjkMetrics(cjkFont);
    // One message for the first missing character is enough to show that the font is unsuitable,
    // so the loop stops there.
    for (const QChar ch : cjk) {
        if (!cjkMetrics.inFont(ch)) {
            std::fprintf(stderr, "album_skin_painter: the title font has no glyph for U+%04X\n", unsigned(ch.unicode()));
            break;
        }
    }

    // Fit both words between kLeft and kRight, largest sizes first.
    int latinSize = 23;
    // The two sizes shrink together and keep their difference of 6 px. Starting at 23 and 17, the
    // loop below makes at most six passes and ends at 18 and 12 at the latest.
    int cjkSize = 17;
    constexpr double kGap = 20.0;
    QPainterPath latinPath;
    QPainterPath cjkPath;
    for (;;) {
        latinFont.setPixelSize(latinSize);
        cjkFont.setPixelSize(cjkSize);
        // addText appends to a path, so each pass needs empty ones; otherwise the outlines of the
        // larger sizes would stay in the measured box.
        latinPath = QPainterPath();
        cjkPath = QPainterPath();
        latinPath.addText(0, 0, latinFont, latin);
        cjkPath.addText(0, 0, cjkFont, cjk);
        const double width = latinPath.boundingRect().width() + kGap + cjkPath.boundingRect().width();
        // 310 - 44 = 266 px are available, including the gap of 20. At size 12 the loop ends even
        // if the words are still too wide, which guarantees that it terminates and keeps the text
        // from becoming unreadably small.
        if (width <= kRight - kLeft || cjkSize <= 12)
            break;
        --latinSize;
        --cjkSize;
    }

    // Latin: capital height centred on kCentreY; CJK: ink box centred on kCentreY.
    const QFontMetricsF latinMetrics(latinFont);
    // Outline and metrics both belong to the size the loop settled on. Subtracting the box's left
    // edge below puts the first ink, not the font's side bearing, at kLeft.
    const QRectF latinBox = latinPath.boundingRect();
    // Rounded so the baseline lies on a whole sheet row. A capital height of 16 gives 27 + 8 = 35.
    const double latinBaseline = std::round(kCentreY + latinMetrics.capHeight() / 2.0);
    const QPointF latinOrigin(kLeft - latinBox.left(), latinBaseline);

    const QRectF cjkBox = cjkPath.boundingRect();
    const double cjkX = std::round(kLeft + latinBox.width() + kGap);
    // The outline was laid out with its baseline at y = 0, so its centre is negative: a centre of
    // -6 gives a baseline of 33.
    const double cjkBaseline = std::round(kCentreY - cjkBox.center().y());
    const QPointF cjkOrigin(cjkX - cjkBox.left(), cjkBaseline);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);

    // Soft shadow under both words.
    p.setBrush(QColor(0, 0, 0, 150));
    // The shadows lie one pixel lower and must be painted before the gold and cream words that
    // cover them.
    p.drawPath(latinPath.translated(latinOrigin + QPointF(0.0, 1.0)));
    p.drawPath(cjkPath.translated(cjkOrigin + QPointF(0.0, 1.0)));

    // The gradient runs from the top of the capitals to just under the baseline. The tail of the q
    // reaches further down and takes the last colour, since a gradient is padded beyond its end by
    // default.
    QLinearGradient goldFill(0, latinBaseline - latinMetrics.capHeight(), 0, latinBaseline + 2);
    goldFill.setColorAt(0.0, QColor(kGoldLight));
    goldFill.setColorAt(0.55, QColor(kGold));
    goldFill.setColorAt(1.0, QColor(kGoldDeep));
    p.setBrush(goldFill);
    p.drawPath(latinPath.translated(latinOrigin));

    // Small gold diamond between the words.
    const double diamondX = std::round(kLeft + latinBox.width() + kGap / 2.0) + 0.5;
    // The added half puts the centre in the middle of a pixel, so the diamond's points are
    // symmetrical on the grid.
    const double diamondY = kCentreY + 0.5;
    QPainterPath diamond;
    diamond.moveTo(diamondX, diamondY - 3.2);
    diamond.lineTo(diamondX + 3.2, diamondY);
    diamond.lineTo(diamondX, diamondY + 3.2);
    diamond.lineTo(diamondX - 3.2, diamondY);
    diamond.closeSubpath();
    p.setBrush(QColor(kGold));
    p.drawPath(diamond);

    p.restore();

    // CJK through the text renderer so the strokes stay hinted and crisp.
    p.save();
    // cjkFont still has the size of the last fitting pass, so the rendered text matches the box it
    // was positioned by.
    p.setFont(cjkFont);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(cjkOrigin + QPointF(0.0, 1.0), cjk);
    p.setPen(QColor(kCream));
    p.drawText(cjkOrigin, cjk);
    p.restore();
}

// ---------------------------------------------------------------- glyphs

// Glyph outlines around (cx, cy); 2 px strokes on whole pixel coordinates stay crisp.
void drawGlyph(QPainter &p, Glyph glyph, QPointF c, QColor colour, double closeHalf)
{
    // The shapes for the window marks reach 7 px from the centre, and half the pen adds one more.
    // Only Close uses closeHalf, which lets the title and the dialogs have crosses of different
    // size.
    const double x = c.x();
    const double y = c.y();
    QPen pen(colour, 2.0);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::StartWindow: {
        // The line under the frame's top runs exactly between the inner edges of the side strokes,
        // x - 6 to x + 6, so it needs no caps. It covers y - 4 to y - 2, leaving one clear row
        // below the top stroke, which ends at y - 5.
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawRect(QRectF(x - 7, y - 6, 14, 12));
        p.drawLine(QPointF(x - 6, y - 3), QPointF(x + 6, y - 3));
        break;
    }
    case Glyph::Enlarge: {
        p.setPen(pen);
        p.drawRect(QRectF(x - 7, y - 3, 10, 10));
        QPainterPath back;
        // The rear window is an open outline that begins and ends at the outer edge of the front
        // frame: its top stroke starts at y - 4 and its right one ends at x + 4. Flat caps stop it
        // there instead of running into the front frame.
        back.moveTo(x - 3, y - 4);
        back.lineTo(x - 3, y - 7);
        back.lineTo(x + 7, y - 7);
        back.lineTo(x + 7, y + 3);
        back.lineTo(x + 4, y + 3);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawPath(back);
        break;
    }
    case Glyph::FullScreen: {
        p.setPen(pen);
        constexpr double h = 7.0;
        constexpr double arm = 4.0;
        // Each corner is an arm end, the corner point and the other arm end. The square caps add a
        // pixel, so a piece spans x - 8 to x - 2 and a gap of 4 px stays between neighbours.
        const QPointF corners[4][3] = {
            {{x - h, y - h + arm}, {x - h, y - h}, {x - h + arm, y - h}},
            {{x + h - arm, y - h}, {x + h, y - h}, {x + h, y - h + arm}},
            {{x + h, y + h - arm}, {x + h, y + h}, {x + h - arm, y + h}},
            {{x - h + arm, y + h}, {x - h, y + h}, {x - h, y + h - arm}},
        };
        for (const auto &corner : corners)
            p.drawPolyline(corner, 3);
        break;
    }
    case Glyph::Close: {
        // Diagonal strokes cannot fall on whole pixels, so the cross relies on antialiasing, with
        // round ends and a slightly wider pen.
        pen.setCapStyle(Qt::RoundCap);
        pen.setWidthF(2.1);
        p.setPen(pen);
        p.drawLine(QPointF(x - closeHalf, y - closeHalf), QPointF(x + closeHalf, y + closeHalf));
        p.drawLine(QPointF(x - closeHalf, y + closeHalf), QPointF(x + closeHalf, y - closeHalf));
        break;
    }
    }
    p.restore();
}

// Rounded plate behind a hovered or pressed glyph.
void drawPlate(QPainter &p, QRectF box, QColor top, QColor bottom, QColor rim, QColor innerShade)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The gradient is tied to the box, so a plate shows its full range from top to bottom wherever
    // it is placed.
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    p.setPen(QPen(rim, 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(box, 5.0, 5.0);
    // An alpha of 0 is how callers ask for a plate without the pressed shade.
    if (innerShade.alpha() > 0) {
        // Pressed: a shade along the inner top edge.
        p.setPen(QPen(innerShade, 1.0));
        p.setBrush(Qt::NoBrush);
        // Four pixels are left out at each end to keep the shade clear of the rounded corners.
        p.drawLine(QPointF(box.left() + 4, box.top() + 1.5), QPointF(box.right() - 4, box.top() + 1.5));
    }
    p.restore();
}

// Paints one title mark over the finished band. A normal mark gets no plate, so the band shows
// around its glyph; hover and pressed draw the plate first and the glyph on top.
void paintMark(QPainter &p, const Mark &mark, State state)
{
    const bool close = mark.glyph == Glyph::Close;
    const QPointF centre(mark.glyphX, kMarkGlyphY);
    // The half-pixel edges put the 1 px rim on whole pixels: for the close mark at 870 the box
    // runs from 857.5 to 882.5.
    const QRectF plate(mark.glyphX - 12.5, kMarkGlyphY - 12.5, 25.0, 25.0);
    QColor glyphColour;
    QPointF shift(0.0, 0.0);

    switch (state) {
    case State::Normal:
        glyphColour = close ? QColor(kCream) : QColor(214, 194, 150);
        break;
    case State::Hover:
        if (close) {
            drawPlate(p, plate, QColor(192, 76, 72), QColor(kCloseRed), QColor(214, 110, 100, 200),
                      QColor(0, 0, 0, 0));
            glyphColour = QColor(Qt::white);
        } else {
            // These plates are translucent and tint the title band beneath, whereas the close
            // mark's plates have an opaque fill.
            drawPlate(p, plate, withAlpha(QColor(kGoldLight), 62), withAlpha(QColor(kGold), 30),
                      withAlpha(QColor(kGoldLight), 95), QColor(0, 0, 0, 0));
            glyphColour = QColor(255, 240, 200);
        }
        break;
    case State::Pressed:
        if (close) {
            drawPlate(p, plate, QColor(kCloseRedPressed), QColor(150, 52, 49), QColor(90, 28, 26),
                      QColor(70, 20, 18, 180));
            glyphColour = QColor(240, 225, 220);
        } else {
            drawPlate(p, plate, QColor(0, 0, 0, 120), QColor(0, 0, 0, 70), withAlpha(QColor(kGold), 70),
                      QColor(0, 0, 0, 90));
            glyphColour = QColor(kGold);
        }
        // Only the glyph moves, one pixel right and down; the plate stays where it is, which makes
        // the mark look pushed in.
        shift = QPointF(1.0, 1.0);
        break;
    }
    drawGlyph(p, mark.glyph, centre + shift, glyphColour, 6.5);
}

// ---------------------------------------------------------------- main bottom bar

QColor barRow(int row, bool lit)
{
    if (lit) {
        if (row == 0)
            return QColor(kGoldLight);
        if (row == 1)
            return QColor(150, 120, 72);
        if (row == kBarHeight - 1)
            return QColor(40, 31, 21);
        // Rows 2..38 carry the gradient. The count of 40 - 3 = 37 makes row 38 come out as 36 /
        // 36, the full bottom colour.
        return gradientRow(row - 2, kBarHeight - 3, QColor(112, 88, 54), QColor(62, 48, 32));
    }
    if (row == 0)
        return QColor(kGoldDeep);
    if (row == 1)
        return QColor(70, 58, 42);
    if (row == kBarHeight - 1)
        return QColor(15, 12, 8);
    return gradientRow(row - 2, kBarHeight - 3, QColor(54, 44, 32), QColor(29, 23, 17));
}

// 1 px separator fading out towards both ends.
void drawSeparator(QPainter &p, int x, int rowFrom, int rowTo, QColor colour, int peakAlpha)
{
    // Rows count from the top of the bar and rowTo is exclusive: 8 to 33 is 25 rows, sheet rows
    // 643 to 667.
    const int rows = rowTo - rowFrom;
    for (int r = 0; r < rows; ++r) {
        const double t = double(r) / std::max(1, rows - 1);
        // Half a sine wave: the alpha is 0 at both end rows and reaches the peak in the middle.
        // With 25 rows, r = 12 gives t = 0.5 and the full peakAlpha.
        const double fade = std::sin(t * 3.14159265358979);
        p.fillRect(QRect(x, kBarTop + rowFrom + r, 1, 1), withAlpha(colour, int(std::lround(peakAlpha * fade))));
    }
}

// Repaints the span x0 to x1, x1 exclusive, with opaque rows, so a second call replaces what the
// first one drew there, separators included. Separators outside the span are skipped because their
// background is not repainted.
void paintBottomBar(QPainter &p, int x0, int x1, bool lit)
{
    for (int r = 0; r < kBarHeight; ++r)
        fillRow(p, x0, x1, kBarTop + r, barRow(r, lit));
    const QColor line = lit ? QColor(kGoldLight) : QColor(kGold);
    for (int x : kBarSeparators) {
        if (x < x0 || x >= x1)
            continue;
        drawSeparator(p, x, 8, 33, line, lit ? 150 : 95);
    }
}

// Right end of the bar, before the information column.
void paintBarEndCap(QPainter &p)
{
    // The dark line directly left of the gold one gives it the look of an engraved edge. Both span
    // rows 4..36 and are strongest at row 20, where the diamond sits.
    drawSeparator(p, kBarEndCapX - 1, 4, 37, QColor(0, 0, 0), 110);
    drawSeparator(p, kBarEndCapX, 4, 37, QColor(kGold), 200);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kGold));
    const double cx = kBarEndCapX + 0.5;
    const double cy = kBarTop + kBarHeight / 2.0;
    QPainterPath diamond;
    diamond.moveTo(cx, cy - 3.5);
    diamond.lineTo(cx + 3.5, cy);
    diamond.lineTo(cx, cy + 3.5);
    diamond.lineTo(cx - 3.5, cy);
    diamond.closeSubpath();
    p.drawPath(diamond);
    p.restore();
}

// A sheet of `scale` device pixels per sheet pixel; painters on it draw in
// sheet pixels.
QImage newSheet(QRgb fill, int scale)
{
    // A new QImage has undefined pixels, so the fill below is required. The device pixel ratio
    // makes QPainter scale sheet coordinates: at scale 2 the image has 1798 x 1350 pixels, but 899
    // x 675 still addresses all of it.
    QImage sheet(kSheetWidth * scale, kSheetHeight * scale, QImage::Format_ARGB32);
    sheet.setDevicePixelRatio(scale);
    sheet.fill(fill);
    return sheet;
}

QImage paintLargeSheet(State state, int scale)
{
    QImage sheet = newSheet(kMainBody, scale);
    QPainter p(&sheet);

    // Body (never shown): faint gold border left and right.
    const QColor border = mix(QColor(kMainBody), QColor(kGold), 0.35);
    p.fillRect(QRect(0, kTitleBandEnd, 1, kBarTop - kTitleBandEnd), border);
    p.fillRect(QRect(kSheetWidth - 1, kTitleBandEnd, 1, kBarTop - kTitleBandEnd), border);

    // Band first, then artwork and marks on top of it, because the band is opaque.
    paintMainTitleBand(p);
    paintTitleArtwork(p);
    for (const Mark &mark : kMarks)
        paintMark(p, mark, state);

    paintBottomBar(p, 0, kSheetWidth, false);
    // In the hover sheet the lit bar replaces everything from column 200 on, while the part left
    // of it keeps the normal look. The normal and pressed sheets share the unlit bar and are the
    // ones that get the end cap.
    if (state == State::Hover)
        paintBottomBar(p, kBarLeft, kSheetWidth, true);
    else
        paintBarEndCap(p);

    // Ends painting explicitly so that no painter is still active on the image when it is handed
    // back.
    p.end();
    return sheet;
}

// ---------------------------------------------------------------- dialog sheets

QColor dialogTitleRow(int y)
{
    const QColor top(60, 49, 36);
    const QColor bottom(37, 30, 22);
    if (y == 0)
        return mix(top, QColor(kGold), 0.62);
    if (y == 1)
        return mix(top, QColor(kGoldLight), 0.12);
    if (y == kDialogTitleHeight - 1)
        return mix(bottom, QColor(kGold), 0.5);
    // Rows 2..35 carry the gradient: 37 - 3 = 34 rows, so y = 35 gives 33 / 33.
    return gradientRow(y - 2, kDialogTitleHeight - 3, top, bottom);
}

void paintDialogTitleBand(QPainter &p)
{
    for (int y = 0; y < kDialogTitleHeight; ++y)
        fillRow(p, 0, kSheetWidth, y, dialogTitleRow(y));
}

// Rounds one top corner: shade outside the arc, gold hairline along it.
void paintDialogCorner(QPainter &p, bool left)
{
    // Works in a box of r + 1 = 6 px a side, columns 0..5 on the left and 893..898 on the right.
    // It overpaints the finished band there, so the band has to be drawn first.
    constexpr int r = kDialogCornerRadius;
    const int x0 = left ? 0 : kSheetWidth - r - 1;
    const QRect box(x0, 0, r + 1, r + 1);
    p.save();
    p.setClipRect(box);
    p.fillRect(box, QColor(kCornerShade));
    p.setRenderHint(QPainter::Antialiasing, true);
    // The band inside the arc, redrawn row by row.
    QPainterPath inside;
    // A 20 px rounded square whose outer top corner coincides with the sheet's. The clip box hides
    // its other three corners, so one shape serves either side.
    const QRectF round(left ? 0.0 : kSheetWidth - 4.0 * r, 0.0, 4.0 * r, 4.0 * r);
    inside.addRoundedRect(round, r, r);
    // Intersecting keeps the box as a limit; the rows painted next restore the band inside the arc
    // and leave the corner shade outside it.
    p.setClipPath(inside, Qt::IntersectClip);
    for (int y = 0; y <= r; ++y)
        fillRow(p, box.left(), box.right() + 1, y, dialogTitleRow(y));
    p.restore();

    p.save();
    p.setClipRect(box);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The same mix as row 0 of dialogTitleRow, so the hairline runs on into the arc without a
    // change of colour.
    p.setPen(QPen(mix(QColor(60, 49, 36), QColor(kGold), 0.62), 1.0));
    p.setBrush(Qt::NoBrush);
    // Moving the outline in by half a pixel puts the 1 px pen wholly inside the shape, and the
    // radius shrinks by the same half to stay concentric.
    p.drawRoundedRect(round.adjusted(0.5, 0.5, -0.5, -0.5), r - 0.5, r - 0.5);
    p.restore();
}

void paintDialogClose(QPainter &p, State state)
{
    const double cx = kDialogCloseLeft + kDialogCloseWidth / 2;  // 878
    const double cy = 18.0;
    // Two pixels lower than in the main title, the plate covers rows 6.5 to 29.5 and stays clear
    // of the hairlines in the 37 px band.
    const QRectF plate(cx - 12.5, cy - 11.5, 25.0, 23.0);
    QColor glyphColour(kCream);
    QPointF shift(0.0, 0.0);
    if (state == State::Hover) {
        drawPlate(p, plate, QColor(192, 76, 72), QColor(kCloseRed), QColor(214, 110, 100, 200), QColor(0, 0, 0, 0));
        glyphColour = QColor(Qt::white);
    } else if (state == State::Pressed) {
        drawPlate(p, plate, QColor(kCloseRedPressed), QColor(150, 52, 49), QColor(90, 28, 26),
                  QColor(70, 20, 18, 180));
        glyphColour = QColor(240, 225, 220);
        shift = QPointF(1.0, 1.0);
    }
    drawGlyph(p, Glyph::Close, QPointF(cx, cy) + shift, glyphColour, 5.0);
}

QImage paintSmallSheet(State state, int scale)
{
    QImage sheet = newSheet(kDialogBody, scale);
    QPainter p(&sheet);

    paintDialogTitleBand(p);
    paintDialogCorner(p, true);
    paintDialogCorner(p, false);
    paintDialogClose(p, state);

    // Bottom edge, the last 5 rows.
    const QColor edge[] = {
        QColor(44, 37, 28),
        mix(QColor(30, 24, 17), QColor(kGold), 0.7),
        QColor(36, 29, 21),
        QColor(27, 21, 15),
        QColor(18, 14, 10),
    };
    // The array lists the rows from top to bottom, with the gold line as the second one, at sheet
    // row 671. The count of 5 must match both the array and the rows left below kDialogEdgeTop.
    for (int r = 0; r < 5; ++r)
        fillRow(p, 0, kSheetWidth, kDialogEdgeTop + r, edge[r]);

    p.end();
    return sheet;
}

// Reports a failed write itself, so the caller only has to stop.
bool save(const QImage &sheet, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (sheet.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "album_skin_painter: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Fonts and text drawing need a QGuiApplication, so it must exist before the first sheet is
    // painted.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: album_skin_painter OUTPUT_FOLDER\n");
        return 1;
    }

    const QString folderPath = args.at(1);
    // mkpath also succeeds when the folder is already there, so the tool can run repeatedly into
    // the same one.
    if (!QDir().mkpath(folderPath)) {
        std::fprintf(stderr, "album_skin_painter: cannot create folder %s\n",
                     qPrintable(QDir::toNativeSeparators(folderPath)));
        return 1;
    }
    const QDir folder(folderPath);

    const struct {
        State state;
        const char *large;
        const char *small;
    } sheets[] = {
        {State::Normal, "jiemian_01", "xiao_jiemian_01"},
        {State::Hover, "jiemian_02", "xiao_jiemian_02"},
        {State::Pressed, "jiemian_03", "xiao_jiemian_03"},
    };
    for (const auto &s : sheets) {
        // Three states, two scales and two kinds make twelve files. The first failed write ends
        // the program with 1, which lets a build step notice it; sheets saved before that remain.
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
            if (!save(paintLargeSheet(s.state, scale), folder, QString::fromLatin1(s.large) + suffix))
                return 1;
            if (!save(paintSmallSheet(s.state, scale), folder, QString::fromLatin1(s.small) + suffix))
                return 1;
        }
    }
    return 0;
}
