// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Integer rasterisation on the battlefield's pixel buffer.
#include "platform/surface.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

static_assert(std::endian::native == std::endian::little, "bits() is laid out for little-endian words");

namespace {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

constexpr std::uint32_t Opaque = 0xFF000000;

std::uint32_t word(TColor color)
{
    return color | Opaque;
}

// Rounds numerator / denominator (denominator > 0) to the nearest integer,
// halves upwards: a line's pixel is the one nearest to the ideal line.
long long roundedQuotient(Int128 numerator, Int128 denominator)
{
    // A line that starts on the surface needs no division at all.
    if (numerator == 0)
        return 0;
    const Int128 twice = 2 * numerator + denominator;
    const Int128 divisor = 2 * denominator;
    // Division in 128 bits is a library call; most lines need only 64.
    if (twice >= INT64_MIN && twice <= INT64_MAX && divisor <= INT64_MAX) {
        const long long n = static_cast<long long>(twice), d = static_cast<long long>(divisor);
        return n / d - (n % d < 0 ? 1 : 0);
    }
    Int128 quotient = twice / divisor;
    if (twice % divisor < 0)
        --quotient;
    return static_cast<long long>(quotient);
}

} // namespace

Surface::Surface(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, word(0x00FFFFFF))
{
    assert(width > 0 && height > 0);
}

void Surface::setPenColor(TColor color)
{
    assert(color <= 0x00FFFFFF);
    pen_ = color;
}

void Surface::setBrushColor(TColor color)
{
    assert(color <= 0x00FFFFFF);
    brush_ = color;
}

TColor Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return InvalidColor;
    return pixels_[static_cast<std::size_t>(y) * width_ + x] & ~Opaque;
}

void Surface::plot(long long x, long long y, std::uint32_t value)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<std::size_t>(y) * width_ + x] = value;
}

void Surface::changed(long long left, long long top, long long right, long long bottom)
{
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(width_));
    bottom = std::min(bottom, static_cast<long long>(height_));
    if (changed_.call && left < right && top < bottom)
        changed_.call(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
}

void Surface::fillRect(int left, int top, int right, int bottom)
{
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, width_);
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, height_);
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + x0, row + x1, word(brush_));
    }
    changed(x0, y0, x1, y1);
}

void Surface::moveTo(int x, int y)
{
    x_ = x;
    y_ = y;
}

void Surface::lineTo(int x, int y)
{
    const long long x0 = x_, y0 = y_;
    const long long dx = static_cast<long long>(x) - x0;
    const long long dy = static_cast<long long>(y) - y0;
    x_ = x;
    y_ = y;
    if (dx == 0 && dy == 0)
        return;

    // Walk the major axis one pixel at a time, but only over the part that
    // can lie on the surface: a line may run across the whole 32-bit range.
    const bool wide = std::llabs(dx) >= std::llabs(dy);
    const long long major = wide ? dx : dy;
    const long long minor = wide ? dy : dx;
    const long long start = wide ? x0 : y0;
    const long long minorStart = wide ? y0 : x0;
    const long long limit = wide ? width_ : height_;
    const long long steps = std::llabs(major);
    const long long direction = major > 0 ? 1 : -1;

    long long first = direction > 0 ? -start : start - (limit - 1);
    long long last = direction > 0 ? limit - 1 - start : start;
    first = std::max(first, 0LL);
    last = std::min(last, steps - 1);

    // The offset across is i * minor / steps rounded, worked out once in full
    // and then carried along: quotient and remainder of
    // (2 i minor + steps) / (2 steps), the remainder kept in [0, 2 steps).
    const long long twiceSteps = 2 * steps;
    long long offset = roundedQuotient(static_cast<Int128>(first) * minor, steps);
    long long remainder = static_cast<long long>(2 * static_cast<Int128>(first) * minor + steps -
                                                 static_cast<Int128>(offset) * twiceSteps);
    const std::uint32_t value = word(pen_);
    for (long long i = first; i <= last; ++i) {
        const long long along = start + direction * i;
        if (wide)
            plot(along, minorStart + offset, value);
        else
            plot(minorStart + offset, along, value);
        // |minor| <= steps, so the remainder leaves its range by one step at most.
        remainder += 2 * minor;
        const long long carry = (remainder >= twiceSteps) - (remainder < 0);
        offset += carry;
        remainder -= carry * twiceSteps;
    }
    changed(std::min(x0, static_cast<long long>(x)), std::min(y0, static_cast<long long>(y)),
            std::max(x0, static_cast<long long>(x)) + 1, std::max(y0, static_cast<long long>(y)) + 1);
}

void Surface::floodFill(int x, int y, TColor border)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::uint32_t borderWord = word(border);
    if (pixels_[static_cast<std::size_t>(y) * width_ + x] == borderWord)
        return;
    // With brush and border alike every painted pixel blocks the fill by
    // itself; otherwise the pixels reached so far must be remembered.
    if (brush_ == border) {
        fillFrom<false>(x, y, borderWord);
    } else {
        reached_.assign(pixels_.size(), 0);
        fillFrom<true>(x, y, borderWord);
    }
    changed(0, 0, width_, height_);
}

namespace {

// Rows are scanned eight pixels to a step, four at a time, where the fill
// spends its time, and long runs painted sixteen to a stride; the stride
// that holds a run's end is settled lane by lane through bit masks, with no
// test whose outcome depends on where in it the run ends.
using Block = std::int32_t __attribute__((vector_size(16)));
constexpr int BlockWidth = 4;
constexpr int StepWidth = 2 * BlockWidth;
constexpr int StrideBlocks = 4;
constexpr int StrideWidth = StrideBlocks * BlockWidth;
constexpr Block Lanes = {0, 1, 2, 3};

Block load(const std::uint32_t* pixels)
{
    Block block;
    std::memcpy(&block, pixels, sizeof block);
    return block;
}

void store(std::uint32_t* pixels, Block block)
{
    std::memcpy(pixels, &block, sizeof block);
}

// One bit a byte of the lanes, each all ones or all zeros.
unsigned laneBits(Block lanes)
{
#ifdef __SSE2__
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)));
#else
    unsigned bits = 0;
    for (int lane = 0; lane < BlockWidth; ++lane)
        bits |= lanes[lane] ? 0xFU << (4 * lane) : 0;
    return bits;
#endif
}

bool any(Block lanes)
{
    return laneBits(lanes) != 0;
}

// The first set lane of laneBits() of consecutive blocks, sixteen bits a
// block; the number of lanes they hold when none is set.
int firstLane(std::uint64_t bits, int lanes)
{
    return std::min(std::countr_zero(bits) / 4, lanes);
}

// A row's pixels against the fill's border colour.
class BorderScan {
public:
    explicit BorderScan(std::uint32_t border) : border_(border), wall_(Block{} + static_cast<std::int32_t>(border)) {}

    // The first column in [x, end) whose pixel is not the border; end when none.
    int firstOpen(const std::uint32_t* row, int x, int end) const
    {
        for (; x + StepWidth <= end; x += StepWidth) {
            const Block low = load(row + x) != wall_, high = load(row + x + BlockWidth) != wall_;
            if (any(low | high))
                return x + (any(low) ? firstLane(laneBits(low), BlockWidth)
                                     : BlockWidth + firstLane(laneBits(high), BlockWidth));
        }
        while (x < end && row[x] == border_)
            ++x;
        return x;
    }

    // Paints from x up to the first border pixel; returns its column, or
    // end when there is none before it.
    int paintToBorder(std::uint32_t* row, int x, int end, std::uint32_t value) const
    {
        const Block paint = Block{} + static_cast<std::int32_t>(value);
        for (; x + StrideWidth <= end; x += StrideWidth) {
            Block walls = load(row + x) == wall_;
            for (int block = 1; block < StrideBlocks; ++block)
                walls |= load(row + x + block * BlockWidth) == wall_;
            if (any(walls))
                return x + settle(row + x, 0, paint);
            for (int block = 0; block < StrideBlocks; ++block)
                store(row + x + block * BlockWidth, paint);
        }
        if (end < StrideWidth) {
            for (; x < end && row[x] != border_; ++x)
                row[x] = value;
            return x;
        }
        // The row's last pixels: its last sixteen, those before x left as
        // they are.
        const int last = end - StrideWidth;
        return last + settle(row + last, x - last, paint);
    }

private:
    // Paints the stride at `at` from lane `from` (0 to 16) up to its first
    // border pixel; returns that lane, or sixteen. The other lanes keep
    // their pixels.
    int settle(std::uint32_t* at, int from, Block paint) const
    {
        Block pixels[StrideBlocks], kept[StrideBlocks];
        std::uint64_t walls = 0;
        for (int block = 0; block < StrideBlocks; ++block) {
            pixels[block] = load(at + block * BlockWidth);
            kept[block] = Lanes + block * BlockWidth < from;
            walls |= std::uint64_t{laneBits((pixels[block] == wall_) & ~kept[block])} << (16 * block);
        }
        const int stop = firstLane(walls, StrideWidth);
        for (int block = 0; block < StrideBlocks; ++block) {
            const Block ahead = ~kept[block] & (Lanes + block * BlockWidth < stop);
            store(at + block * BlockWidth, (paint & ahead) | (pixels[block] & ~ahead));
        }
        return stop;
    }

    std::uint32_t border_;
    Block wall_;
};

} // namespace

// Span fill: each span is painted whole as soon as it is found, and then
// looks for open pixels in the row beyond it (in its direction) and in the
// row it came from, there only outside its parent span, painted already.
template <bool Marked> void Surface::fillFrom(int x, int y, std::uint32_t border)
{
    // Kept in locals, which the stack's growth cannot touch, so that they
    // stay in registers.
    const std::uint32_t value = word(brush_);
    const BorderScan scan(border);
    std::uint32_t* const pixels = pixels_.data();
    std::uint8_t* const marks = reached_.data();
    const int width = width_, height = height_;
    auto pixelsOf = [pixels, width](int row) { return pixels + static_cast<std::ptrdiff_t>(row) * width; };
    auto marksOf = [marks, width](int row) { return marks + static_cast<std::ptrdiff_t>(row) * width; };
    auto open = [&](int px, int row) {
        if constexpr (Marked)
            return pixelsOf(row)[px] != border && !marksOf(row)[px];
        else
            return pixelsOf(row)[px] != border;
    };
    auto paint = [&](int px, int row) {
        pixelsOf(row)[px] = value;
        if constexpr (Marked)
            marksOf(row)[px] = 1;
    };
    // The first open column of the row in [px, end), or end.
    auto firstOpen = [&](int px, int end, int row) {
        if constexpr (Marked) {
            while (px < end && !open(px, row))
                ++px;
            return px;
        } else {
            return scan.firstOpen(pixelsOf(row), px, end);
        }
    };
    // Paints the open run from px on; returns the column just past it.
    auto paintRun = [&](int px, int row) {
        if constexpr (Marked) {
            for (; px < width && open(px, row); ++px)
                paint(px, row);
            return px;
        } else {
            return scan.paintToBorder(pixelsOf(row), px, width, value);
        }
    };
    // Paints the open run through px, both ways; returns its first column
    // and the one just past it.
    auto paintSpan = [&](int px, int row, bool lookLeft) {
        // Whether a run goes on left of px is one test: most do not, and
        // whether they start the row must not steer a branch of its own.
        int first = px;
        while (lookLeft & (first > 0) & open(std::max(first - 1, 0), row))
            paint(--first, row);
        return std::pair{first, paintRun(px, row)};
    };

    // A painted span of row y, the direction it was found in (from row
    // y - dy) and the span there it was found from.
    struct Span {
        int y, first, last, dy, parentFirst, parentLast;
    };
    std::vector<Span> stack;
    stack.reserve(256);
    // Paints and pushes every open run of the row that touches from..to.
    auto fillRuns = [&](int row, int from, int to, int dy, int parentFirst, int parentLast) {
        if (from > to)
            return;
        int px = from;
        while ((px = firstOpen(px, to + 1, row)) <= to) {
            const auto [first, end] = paintSpan(px, row, px == from);
            stack.push_back({row, first, end - 1, dy, parentFirst, parentLast});
            px = end + 1;
        }
    };

    // The seed's span looks both ways, and has no parent to leave out.
    const auto [first, end] = paintSpan(x, y, true);
    stack.push_back({y, first, end - 1, 1, first, end - 1});
    stack.push_back({y, first, end - 1, -1, first, end - 1});
    while (!stack.empty()) {
        Span s = stack.back();
        stack.pop_back();
        // The first run ahead is followed at once, row after row, without a
        // trip through the stack; the others wait there.
        for (;;) {
            const int ahead = s.y + s.dy, behind = s.y - s.dy;
            if (behind >= 0 && behind < height) {
                fillRuns(behind, s.first, std::min(s.last, s.parentFirst - 1), -s.dy, s.first, s.last);
                fillRuns(behind, std::max(s.first, s.parentLast + 1), s.last, -s.dy, s.first, s.last);
            }
            if (ahead < 0 || ahead >= height)
                break;
            const int px = firstOpen(s.first, s.last + 1, ahead);
            if (px > s.last)
                break;
            const auto [first, end] = paintSpan(px, ahead, px == s.first);
            fillRuns(ahead, end + 1, s.last, s.dy, s.first, s.last);
            s = {ahead, first, end - 1, s.dy, s.first, s.last};
        }
    }
}

// A pixel is inside when its centre lies in the ellipse through the box's
// edges; the middle row and column always reach the box's sides, so even a
// thin ellipse touches the middle of every side.
Surface::Span Surface::ellipseSpan(long long left, long long right, long long top, long long bottom, long long y)
{
    const long long w = right - left;
    const long long h = bottom - top;
    const long long y2 = 2 * y - (top + bottom - 1);
    long long k;
    if (std::llabs(y2) <= 1) {
        k = w - 1;
    } else {
        // Largest k with k^2 h^2 <= w^2 (h^2 - y2^2), exact in 128 bits;
        // |y2| < h, and h^2 - y2^2 as a product of two positive factors
        // stays clear of 64-bit overflow for every 32-bit box.
        const UInt128 room =
            static_cast<UInt128>(w) * w * (static_cast<UInt128>(h - y2) * static_cast<UInt128>(h + y2));
        const UInt128 hh = static_cast<UInt128>(h) * h;
        k = static_cast<long long>(std::sqrt(static_cast<long double>(room) / static_cast<long double>(hh)));
        k = std::min(k, w - 1);
        while (k > 0 && static_cast<UInt128>(k) * k * hh > room)
            --k;
        while (k < w - 1 && static_cast<UInt128>(k + 1) * (k + 1) * hh <= room)
            ++k;
        if ((k - (w - 1)) % 2 != 0)
            --k;
        k = std::max(k, (w - 1) % 2);
    }
    const long long centre = left + right - 1;
    return {(centre - k) / 2, (centre + k) / 2};
}

void Surface::ellipse(int left, int top, int right, int bottom)
{
    const long long l = std::min(left, right), r = std::max(left, right);
    const long long t = std::min(top, bottom), b = std::max(top, bottom);
    if (l == r || t == b)
        return;
    const long long firstRow = std::max(t, 0LL);
    const long long lastRow = std::min(b - 1, static_cast<long long>(height_) - 1);
    const std::uint32_t penWord = word(pen_), brushWord = word(brush_);
    constexpr Span none{1, 0};
    auto spanOf = [&](long long y) { return y >= t && y < b ? ellipseSpan(l, r, t, b, y) : none; };
    // Each row's span is worked out once and kept while it is a neighbour.
    Span above = spanOf(firstRow - 1), row = spanOf(firstRow);
    for (long long y = firstRow; y <= lastRow; ++y) {
        const Span below = spanOf(y + 1);
        // Inside pixels whose four neighbours are all inside get the brush.
        const long long innerFirst = std::max({row.first + 1, above.first, below.first});
        const long long innerLast = std::min({row.last - 1, above.last, below.last});
        const long long from = std::max(row.first, 0LL);
        const long long to = std::min(row.last, static_cast<long long>(width_) - 1);
        for (long long x = from; x <= to; ++x)
            plot(x, y, (x >= innerFirst && x <= innerLast) ? brushWord : penWord);
        above = row;
        row = below;
    }
    changed(l, t, r, b);
}
