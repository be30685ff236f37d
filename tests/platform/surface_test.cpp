// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The battlefield surface's pixel rules, checked on every pixel of a fresh
// surface inside and outside what each operation should paint.
#include "platform/surface.h"

#include <QRandomGenerator>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <functional>

namespace {

// The surface size every test uses: columns 0 to 609 and rows 0 to 399.
constexpr int W = 610;
constexpr int H = 400;
// Every pixel of a fresh surface has this colour.
constexpr TColor White = 0x00FFFFFF;
// Two colours that differ from white and from each other, so a pixel painted by the pen where the
// brush was due, or the reverse, is caught.
constexpr TColor Ink = 0x00123456;
constexpr TColor Paper = 0x00ABCDEF;

using PixelRule = std::function<TColor(int x, int y)>;

// Every pixel of the surface against the rule; the first mismatch is named.
void expectPixels(const Surface& surface, const PixelRule& expected)
{
    // QFAIL leaves this helper at the first mismatch, so only one pixel is named: the topmost, and
    // within that row the leftmost.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (surface.pixel(x, y) != expected(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(surface.pixel(x, y), 6, 16, QLatin1Char('0'))
                                     .arg(expected(x, y), 6, 16, QLatin1Char('0'))));
}

// Columns of each row painted in the given colour.
struct RowSpan {
    // The sentinels let the first painted column set both ends; a row with nothing painted keeps
    // them and a count of 0.
    int first = INT_MAX;
    int last = INT_MIN;
    int count = 0;
};
// Scans one row of the full 610 columns and gathers the pixels for which painted() holds.
RowSpan rowSpan(const Surface& surface, int y, const std::function<bool(TColor)>& painted)
{
    RowSpan span;
    for (int x = 0; x < W; ++x)
        if (painted(surface.pixel(x, y))) {
            span.first = std::min(span.first, x);
            span.last = std::max(span.last, x);
            ++span.count;
        }
    return span;
}

// A plain breadth-first four-way fill, to hold the scanline fill against.
void referenceFill(std::vector<TColor>& pixels, int x, int y, TColor border, TColor brush)
{
    // Each pixel is painted at most once; without this mark, a brush unlike the border would let
    // painted pixels be queued over and over without end.
    std::vector<bool> seen(pixels.size());
    std::deque<std::pair<int, int>> queue{{x, y}};
    while (!queue.empty()) {
        auto [px, py] = queue.front();
        queue.pop_front();
        // Neighbours off the surface are queued freely and dropped here when taken.
        if (px < 0 || py < 0 || px >= W || py >= H)
            continue;
        // Row-major index, so (3, 2) is 2 × 610 + 3 = 1223.
        const std::size_t i = static_cast<std::size_t>(py) * W + px;
        if (seen[i] || pixels[i] == border)
            continue;
        seen[i] = true;
        pixels[i] = brush;
        // Only the four edge neighbours are followed, never diagonals, so two border pixels that
        // touch at a corner still hold the fill back.
        queue.insert(queue.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
}

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void freshSurfaceIsWhiteWithBlackPenAndWhiteBrush()
    {
        const Surface surface(W, H);
        // The pen starts black.
        QCOMPARE(surface.penColor(), TColor(0));
        QCOMPARE(surface.brushColor(), White);
        expectPixels(surface, [](int, int) { return White; });
    }

    void readOutsideIsInvalidColour_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("left of column 0") << -1 << 10;
        QTest::newRow("right of column 609") << 610 << 10;
        QTest::newRow("above row 0") << 10 << -1;
        QTest::newRow("below row 399") << 10 << 400;
        // Points far off the surface in both directions must be refused as well, not only those
        // one step past an edge.
        QTest::newRow("far corner") << INT_MIN << INT_MAX;
    }
    void readOutsideIsInvalidColour()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(Surface(W, H).pixel(x, y), InvalidColor);
    }

    void coloursReadBackExactly()
    {
        Surface surface(W, H);
        // Besides the pure colours, 0x00010203 and 0x00FEFDFC check that the lowest and highest
        // bits of each channel survive.
        const TColor colours[] = {0x00000000, 0x00000080, 0x00808000, 0x000000FF,
                                  0x0000FF00, 0x00FF0000, 0x00010203, 0x00FEFDFC};
        for (int i = 0; i < int(std::size(colours)); ++i) {
            surface.setBrushColor(colours[i]);
            // Each colour goes into its own pixel of row 0, so read-back cannot mix two of them.
            surface.fillRect(i, 0, i + 1, 1);
        }
        for (int i = 0; i < int(std::size(colours)); ++i)
            QCOMPARE(surface.pixel(i, 0), colours[i]);
    }

    void fillRectPaintsLeftTopInclusiveRightBottomExclusive_data()
    {
        // A QRect built from two points stores both as given, so bottomRight() returns the
        // exclusive right and bottom passed to fillRect unchanged, even when reversed.
        QTest::addColumn<QRect>("box"); // left, top, right, bottom as x1, y1, x2, y2
        QTest::newRow("whole surface") << QRect(QPoint(0, 0), QPoint(610, 400));
        QTest::newRow("all but row 399") << QRect(QPoint(0, 0), QPoint(610, 399));
        QTest::newRow("one pixel") << QRect(QPoint(5, 7), QPoint(6, 8));
        QTest::newRow("empty when right equals left") << QRect(QPoint(5, 7), QPoint(5, 20));
        QTest::newRow("reversed paints nothing") << QRect(QPoint(20, 20), QPoint(10, 30));
        // Reaching past every edge must still paint exactly the whole surface.
        QTest::newRow("hanging over every edge") << QRect(QPoint(-50, -50), QPoint(700, 500));
        // Coordinates at the ends of the int range must still paint just rows 0 to 2 over every
        // column.
        QTest::newRow("32-bit extremes") << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, 3));
        QTest::newRow("wholly outside") << QRect(QPoint(610, 0), QPoint(700, 400));
    }
    void fillRectPaintsLeftTopInclusiveRightBottomExclusive()
    {
        QFETCH(QRect, box);
        Surface surface(W, H);
        surface.setBrushColor(Ink);
        // The pen is set to Paper, so any outline drawn by the pen would show as a mismatch.
        surface.setPenColor(Paper);
        const int left = box.topLeft().x(), top = box.topLeft().y();
        const int right = box.bottomRight().x(), bottom = box.bottomRight().y();
        surface.fillRect(left, top, right, bottom);
        expectPixels(surface,
                     [&](int x, int y) { return x >= left && x < right && y >= top && y < bottom ? Ink : White; });
    }

    void lineLeavesItsEndPixelUnpainted()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.moveTo(0, 5);
        surface.lineTo(7, 5);
        // Columns 0 to 6 of row 5 are painted; (7, 5), the end point, stays white.
        expectPixels(surface, [](int x, int y) { return y == 5 && x <= 6 ? Ink : White; });
    }

    // Wide lines paint one pixel in each column from the start up to the end
    // column (excluded), tall lines one in each row; every pixel is within
    // half a pixel of the ideal line; nothing else is painted.
    void lineHasOnePixelPerMajorStep_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right") << QPoint(3, 3) << QPoint(40, 3);
        QTest::newRow("left") << QPoint(40, 3) << QPoint(3, 3);
        QTest::newRow("down") << QPoint(9, 0) << QPoint(9, 399);
        QTest::newRow("up") << QPoint(9, 399) << QPoint(9, 0);
        QTest::newRow("gentle slope") << QPoint(0, 325) << QPoint(7, 305);
        QTest::newRow("diagonal") << QPoint(10, 10) << QPoint(60, 60);
        QTest::newRow("anti-diagonal") << QPoint(60, 10) << QPoint(10, 60);
        QTest::newRow("steep climb") << QPoint(100, 375) << QPoint(107, 100);
        QTest::newRow("steep fall") << QPoint(107, 100) << QPoint(100, 375);
        QTest::newRow("past the right edge") << QPoint(602, 200) << QPoint(616, 190);
        QTest::newRow("in from the top left") << QPoint(-40, -30) << QPoint(50, 60);
        QTest::newRow("explosion ray") << QPoint(59, 311) << QPoint(108, 250);
    }
    void lineHasOnePixelPerMajorStep()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.setBrushColor(Paper);
        surface.moveTo(from.x(), from.y());
        surface.lineTo(to.x(), to.y());

        const int dx = to.x() - from.x(), dy = to.y() - from.y();
        // A line as wide as it is tall counts as wide; for the diagonal rows, x is the axis that
        // steps.
        const bool wide = std::abs(dx) >= std::abs(dy);
        // The line takes one pixel per step along its major axis, so steps is how many pixels it
        // may paint.
        const int steps = wide ? std::abs(dx) : std::abs(dy);
        int painted = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (surface.pixel(x, y) != Ink) {
                    QCOMPARE(surface.pixel(x, y), White);
                    continue;
                }
                ++painted;
                // How far the pixel lies from the start along the major axis, in the direction of
                // travel; the start itself gives 0, and the end, at steps, must never be painted.
                const int along = wide ? (x - from.x()) * (dx > 0 ? 1 : -1) : (y - from.y()) * (dy > 0 ? 1 : -1);
                QVERIFY2(along >= 0 && along < steps,
                         qPrintable(QStringLiteral("(%1, %2) off the line's run").arg(x).arg(y)));
                // Where the exact line crosses the minor axis at that step; the painted pixel may
                // be at most half a pixel from it.
                const double ideal =
                    wide ? from.y() + double(dy) * along / steps : from.x() + double(dx) * along / steps;
                QVERIFY(std::abs((wide ? y : x) - ideal) <= 0.5);
            }
        // One pixel for every step that lands on the surface.
        int onSurface = 0;
        // For "past the right edge", from (602, 200) to (616, 190), steps is 14 and only steps 0
        // to 7 land on columns 602 to 609, so 8 pixels are expected.
        for (int i = 0; i < steps; ++i) {
            const double ideal = (wide ? from.y() + double(dy) * i / steps : from.x() + double(dx) * i / steps);
            const int along = (wide ? from.x() + (dx > 0 ? i : -i) : from.y() + (dy > 0 ? i : -i));
            // Adding 0.5 before floor rounds the ideal minor coordinate to the nearest pixel, ties
            // going up.
            const int across = int(std::floor(ideal + 0.5));
            const int x = wide ? along : across, y = wide ? across : along;
            if (x >= 0 && y >= 0 && x < W && y < H)
                ++onSurface;
        }
        QCOMPARE(painted, onSurface);
        QVERIFY(painted > 0);
        // The end point itself stays unpainted, as lineTo's rule requires.
        QVERIFY(surface.pixel(to.x(), to.y()) != Ink);
    }

    void lineAcrossThe32BitRangePaintsOnlyItsRowOnTheSurface()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.moveTo(INT_MIN, 7);
        surface.lineTo(INT_MAX, 7);
        // All 610 columns of row 7 are painted, and nothing else.
        expectPixels(surface, [](int, int y) { return y == 7 ? Ink : White; });
    }

    void zeroLengthLinePaintsNothing()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.moveTo(5, 5);
        surface.lineTo(5, 5);
        expectPixels(surface, [](int, int) { return White; });
    }

    void linesChainFromTheCurrentPosition()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.moveTo(10, 10);
        surface.lineTo(20, 10);
        surface.lineTo(20, 20);
        expectPixels(surface, [](int x, int y) {
            // The first line stops at (19, 10); the second starts at (20, 10), so row 10 is
            // painted from 10 to 20 and column 20 from row 10 to 19.
            return (y == 10 && x >= 10 && x <= 20) || (x == 20 && y >= 10 && y < 20) ? Ink : White;
        });
    }

    // A terrain-like boundary that climbs and falls steeply, its pixels
    // touching only at corners, must hold a four-way fill on its side.
    void floodFillStaysBelowACornerTouchingLine()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.setBrushColor(Ink);
        // Each segment climbs or falls 100 or 275 rows over only 7 columns, so its pixels are one
        // per row and neighbouring columns meet only at corners.
        surface.moveTo(0, 200);
        int y = 200;
        // The last x, 616, lies past column 609, so the zigzag spans every column and there is no
        // gap at the right.
        for (int x = 7; x < W + 7; x += 7) {
            // Odd multiples of 7 end at row 100 and even ones at row 375.
            y = (x / 7) % 2 ? 100 : 375;
            surface.lineTo(x, y);
        }
        std::vector<TColor> expected(W * H);
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < W; ++px)
                expected[py * W + px] = surface.pixel(px, py);
        // The reference fill runs on a copy of the drawn pixels, starting at the bottom-left (1,
        // 399) with Ink as both border and brush.
        referenceFill(expected, 1, H - 1, Ink, Ink);
        surface.floodFill(1, H - 1, Ink);
        expectPixels(surface, [&](int px, int py) { return expected[py * W + px]; });
        // Row 0 lies above the whole zigzag, so a fill that leaked through a corner would have
        // reached (300, 0).
        QCOMPARE(surface.pixel(300, 0), White);
    }

    void floodFillFromTheBorderColourPaintsNothing()
    {
        Surface surface(W, H);
        surface.setBrushColor(Ink);
        // The seed pixel is already in the border colour, so nothing is filled.
        surface.floodFill(5, 5, White);
        expectPixels(surface, [](int, int) { return White; });
    }

    void floodFillOutsideTheSurfacePaintsNothing()
    {
        Surface surface(W, H);
        surface.setBrushColor(Ink);
        // Both seeds lie one step outside the surface: left of column 0 and below row 399.
        surface.floodFill(-1, 5, Paper);
        surface.floodFill(5, H, Paper);
        expectPixels(surface, [](int, int) { return White; });
    }

    // Rows scanned in steps: surfaces narrower than a step, rows ending
    // inside one, and a wall on either side of a step's edge. The fill from
    // the left edge stops at the wall in every row; the last row reads on
    // past the end of the surface's pixels.
    void floodFillStopsAtTheWallAndTheRowsEnd_data()
    {
        QTest::addColumn<int>("width");
        // A wall at the width falls outside the surface, so fillRect paints nothing and the fill
        // runs to the row's end.
        QTest::addColumn<int>("wall"); // column, or the width for none
        QTest::addColumn<bool>("brushIsBorder");
        // Widths and walls sit just below, on and just past 8, 16 and 32, plus a few odd sizes
        // such as 5 and 47.
        const QList<QPair<int, int>> cases = {{1, 1},   {2, 2},   {5, 3},   {8, 8},   {9, 8},   {15, 15}, {16, 16},
                                              {17, 17}, {17, 16}, {33, 15}, {33, 16}, {33, 32}, {40, 31}, {47, 46}};
        for (const auto& [width, wall] : cases)
            for (const bool brushIsBorder : {true, false})
                QTest::addRow("width %d, wall at %d, %s", width, wall,
                              brushIsBorder ? "brush = border" : "brush != border")
                    << width << wall << brushIsBorder;
    }
    void floodFillStopsAtTheWallAndTheRowsEnd()
    {
        QFETCH(int, width);
        QFETCH(int, wall);
        QFETCH(bool, brushIsBorder);
        constexpr int Rows = 3;
        Surface surface(width, Rows);
        surface.setBrushColor(Ink);
        // The wall is one Ink column through all three rows.
        surface.fillRect(wall, 0, wall + 1, Rows);
        const TColor brush = brushIsBorder ? Ink : Paper;
        surface.setBrushColor(brush);
        // The fill starts at the left edge of the bottom row and must reach the two rows above it.
        surface.floodFill(0, Rows - 1, Ink);
        for (int y = 0; y < Rows; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(surface.pixel(x, y), x < wall ? brush : (x == wall ? Ink : White));
    }

    // Random walls in random colours, some in the brush colour itself, which
    // the fill must pass through and beyond; held against a plain fill.
    void floodFillMatchesAPlainFill_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("brushIsBorder");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::addRow("pattern %u, %s", seed, seed % 2 ? "brush = border" : "brush != border")
                << seed << bool(seed % 2);
    }
    void floodFillMatchesAPlainFill()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, brushIsBorder);
        QRandomGenerator random(seed);
        Surface surface(W, H);
        const TColor brush = brushIsBorder ? Ink : Paper;
        for (int i = 0; i < 400; ++i) {
            // Colours cycle Ink, Paper and grey; only Ink stops the fill, so Paper and grey walls
            // must be painted over and passed.
            const TColor colour = i % 3 == 0 ? Ink : (i % 3 == 1 ? Paper : 0x00777777);
            surface.setPenColor(colour);
            surface.setBrushColor(colour);
            const int x = random.bounded(W), y = random.bounded(H);
            // Odd i draws a rectangle 1 to 29 wide and 1 to 3 tall; even i draws a line reaching
            // up to 80 pixels either way, which may run off the surface.
            if (i % 2)
                surface.fillRect(x, y, x + random.bounded(1, 30), y + random.bounded(1, 4));
            else {
                surface.moveTo(x, y);
                surface.lineTo(x + random.bounded(-80, 80), y + random.bounded(-80, 80));
            }
        }
        // The drawn pixels are copied out, so the reference fill works on exactly what the surface
        // holds.
        std::vector<TColor> expected(W * H);
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < W; ++px)
                expected[py * W + px] = surface.pixel(px, py);
        int sx = random.bounded(W), sy = random.bounded(H);
        // Seeds are drawn again until one lands off the border, since a seed on Ink would fill
        // nothing.
        while (surface.pixel(sx, sy) == Ink)
            sx = random.bounded(W), sy = random.bounded(H);
        // With odd seeds the brush is Ink itself, so the filled area turns into border colour as
        // it goes.
        referenceFill(expected, sx, sy, Ink, brush);
        surface.setBrushColor(brush);
        surface.floodFill(sx, sy, Ink);
        expectPixels(surface, [&](int px, int py) { return expected[py * W + px]; });
    }

    // The tank's box: a disc 21 across, within its box, touching the middle
    // of every side.
    void ellipseIsInscribedInItsBox_data()
    {
        QTest::addColumn<QRect>("box"); // left, top, right, bottom as x1, y1, x2, y2
        // Columns 49 to 69 and rows 301 to 321, a disc 21 across centred on column 59.
        QTest::newRow("tank at 59") << QRect(QPoint(49, 301), QPoint(70, 322));
        QTest::newRow("crater") << QRect(QPoint(195, 295), QPoint(205, 305));
        // A 2 by 2 box, the trail dot's size.
        QTest::newRow("trail dot") << QRect(QPoint(99, 49), QPoint(101, 51));
        QTest::newRow("wide and flat") << QRect(QPoint(10, 10), QPoint(310, 14));
        QTest::newRow("thin and tall") << QRect(QPoint(10, 10), QPoint(12, 390));
        QTest::newRow("single pixel") << QRect(QPoint(10, 10), QPoint(11, 11));
    }
    void ellipseIsInscribedInItsBox()
    {
        QFETCH(QRect, box);
        const int left = box.topLeft().x(), top = box.topLeft().y();
        const int right = box.bottomRight().x(), bottom = box.bottomRight().y();
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.setBrushColor(Ink);
        surface.ellipse(left, top, right, bottom);

        auto isInk = [](TColor c) { return c == Ink; };
        for (int y = 0; y < H; ++y) {
            const RowSpan span = rowSpan(surface, y, isInk);
            // Rows outside the box, from top up to bottom exclusive, hold no Ink at all.
            if (y < top || y >= bottom) {
                QCOMPARE(span.count, 0);
                continue;
            }
            // Every row of the box holds one solid run, centred in the box.
            QVERIFY2(span.count > 0, qPrintable(QStringLiteral("row %1 empty").arg(y)));
            // The run holds as many pixels as its length, so it has no holes.
            QCOMPARE(span.last - span.first + 1, span.count);
            // The gap left of the run equals the gap right of it, so the run is centred within the
            // box's columns.
            QCOMPARE(span.first - left, right - 1 - span.last);
            QVERIFY(span.first >= left && span.last < right);
        }
        // For the tank box, (301 + 322 − 1) / 2 is row 311, which must reach from column 49 to
        // column 69.
        const int midRow = (top + bottom - 1) / 2;
        QCOMPARE(rowSpan(surface, midRow, isInk).first, left);
        QCOMPARE(rowSpan(surface, midRow, isInk).last, right - 1);
    }

    void tankDiscCoversItsColumnsAndRowsExactly()
    {
        const int X = 59, Y = 300;
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.setBrushColor(Ink);
        // The box spans columns 49 to 70 and rows 301 to 322, right and bottom exclusive.
        surface.ellipse(X - 10, Y + 1, X + 11, Y + 22);
        QRect painted;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (surface.pixel(x, y) == Ink)
                    painted |= QRect(x, y, 1, 1);
        // The painted pixels' bounding box must be exactly columns 49 to 69 and rows 301 to 321.
        QCOMPARE(painted, QRect(QPoint(X - 10, Y + 1), QPoint(X + 10, Y + 21)));
        // Just past the bottom and just past the right the surface stays white, while the centre
        // (59, 311) is Ink.
        QCOMPARE(surface.pixel(X, Y + 22), White);
        QCOMPARE(surface.pixel(X + 11, Y + 11), White);
        QCOMPARE(surface.pixel(X, Y + 11), Ink);
    }

    void ellipseOutlineTakesThePenAndTheInsideTheBrush()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.setBrushColor(Paper);
        surface.ellipse(100, 100, 121, 121);
        for (int y = 100; y < 121; ++y)
            for (int x = 100; x < 121; ++x) {
                const TColor c = surface.pixel(x, y);
                if (c == White)
                    continue;
                auto inside = [&](int px, int py) { return surface.pixel(px, py) != White; };
                // A pixel with a white neighbour on any of its four sides lies on the outline and
                // must take the pen; every other painted pixel must take the brush.
                const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                QCOMPARE(c, edge ? Ink : Paper);
            }
        // The centre of the 21-pixel disc must be brush.
        QCOMPARE(surface.pixel(110, 110), Paper);
    }

    // A trail dot is so small that it is all outline: it never shows the
    // brush, which may be a hit colour.
    void twoByTwoDotShowsOnlyThePen()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.setBrushColor(Paper);
        surface.ellipse(99, 49, 101, 51);
        // All four pixels of the 2 by 2 box take the pen; Paper appears nowhere.
        expectPixels(surface, [](int x, int y) { return x >= 99 && x <= 100 && y >= 49 && y <= 50 ? Ink : White; });
    }

    void ellipseIsClippedAtTheEdges()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.setBrushColor(Ink);
        // Two ellipses hang over the top-left and bottom-right corners of the surface.
        surface.ellipse(-5, -5, 5, 5);
        surface.ellipse(605, 395, 615, 405);
        // A surface 20 pixels larger holds the same two ellipses moved by 10 so that they fit
        // whole; reading it at +10 shows what the clipped ones must match.
        Surface reference(W + 20, H + 20);
        reference.setPenColor(Ink);
        reference.setBrushColor(Ink);
        reference.ellipse(5, 5, 15, 15);
        reference.ellipse(615, 405, 625, 415);
        expectPixels(surface, [&](int x, int y) { return reference.pixel(x + 10, y + 10); });
    }

    void hugeEllipseCoversTheWholeSurface()
    {
        Surface surface(W, H);
        surface.setPenColor(Ink);
        surface.setBrushColor(Paper);
        // The surface lies deep inside the ellipse, away from its outline, so every pixel takes
        // the brush.
        surface.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        expectPixels(surface, [](int, int) { return Paper; });
    }

    // The picture repaints only what the hook reports: every changed pixel
    // must lie in a reported box.
    void changedHookCoversEveryPaintedPixel()
    {
        Surface surface(W, H);
        QList<QRect> reported;
        // The hook gives left, top, right and bottom with right and bottom exclusive, so width and
        // height are r − l and b − t.
        surface.setChangedHook([&](int l, int t, int r, int b) { reported.append(QRect(l, t, r - l, b - t)); });
        auto isReported = [&](int x, int y) {
            return std::any_of(reported.begin(), reported.end(), [&](const QRect& box) { return box.contains(x, y); });
        };
        // Starts as all white, what a fresh surface holds.
        std::vector<TColor> before(W * H, White);
        auto check = [&](const char* what) {
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const TColor now = surface.pixel(x, y);
                    // Only pixels that changed must lie in a reported box; boxes may cover pixels
                    // that did not change.
                    if (now != before[y * W + x])
                        QVERIFY2(isReported(x, y), what);
                    before[y * W + x] = now;
                }
            // Reports are cleared so each operation is held against its own boxes only.
            reported.clear();
        };
        surface.setPenColor(Ink);
        surface.setBrushColor(Ink);
        // The rectangle, the line and the ellipse all reach past an edge, so clipped work must
        // still be reported correctly.
        surface.fillRect(-5, 10, 20, 30);
        check("fill rectangle");
        surface.moveTo(600, 390);
        surface.lineTo(-20, 0);
        check("line");
        surface.ellipse(600, 390, 620, 410);
        check("ellipse");
        surface.setBrushColor(Paper);
        // Filling from (300, 300) with Paper up to Ink changes most of the surface in one call.
        surface.floodFill(300, 300, Ink);
        check("flood fill");
    }

    // A copy is a picture of its own: painting it must not make the
    // original's widget repaint.
    void copyReportsToNobody()
    {
        Surface original(W, H);
        int reports = 0;
        original.setChangedHook([&](int, int, int, int) { ++reports; });
        // Both copy construction and copy assignment are checked; painting either copy must not
        // call the original's hook.
        Surface copy = original;
        copy.fillRect(0, 0, 10, 10);
        copy = original;
        copy.ellipse(0, 0, 10, 10);
        QCOMPARE(reports, 0);
        original.fillRect(0, 0, 10, 10);
        // The original still reports, once for its one fillRect.
        QCOMPARE(reports, 1);
    }
};

// No application object is created; the tests use only Surface and plain Qt value types.
QTEST_APPLESS_MAIN(SurfaceTest)
#include "surface_test.moc"
