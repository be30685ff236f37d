// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Integer rasterisation on the battlefield's pixel buffer.
#include "platform/surface.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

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

// Segment seed fill: each popped segment of row y - dy was filled already;
// the row y is explored from it, and spans that stick out past the parent
// segment are pushed back in the other direction.
template <bool Marked> void Surface::fillFrom(int x, int y, std::uint32_t border)
{
    const std::uint32_t value = word(brush_);
    auto index = [this](int px, int py) { return static_cast<std::size_t>(py) * width_ + px; };
    auto open = [&](int px, int py) {
        const std::size_t i = index(px, py);
        if constexpr (Marked)
            return pixels_[i] != border && !reached_[i];
        else
            return pixels_[i] != border;
    };
    auto paint = [&](int px, int py) {
        const std::size_t i = index(px, py);
        pixels_[i] = value;
        if constexpr (Marked)
            reached_[i] = 1;
    };

    struct Segment {
        int y, x1, x2, dy;
    };
    std::vector<Segment> stack;
    stack.reserve(256);
    auto push = [&](int sy, int x1, int x2, int dy) {
        if (sy + dy >= 0 && sy + dy < height_)
            stack.push_back({sy, x1, x2, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);

    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        const int row = s.y + s.dy;
        int cx = s.x1;
        while (cx >= 0 && open(cx, row)) {
            paint(cx, row);
            --cx;
        }
        bool skipRun = cx >= s.x1;
        int left = cx + 1;
        if (!skipRun) {
            if (left < s.x1)
                push(row, left, s.x1 - 1, -s.dy);
            cx = s.x1 + 1;
        }
        for (;;) {
            if (!skipRun) {
                while (cx < width_ && open(cx, row)) {
                    paint(cx, row);
                    ++cx;
                }
                push(row, left, cx - 1, s.dy);
                if (cx > s.x2 + 1)
                    push(row, s.x2 + 1, cx - 1, -s.dy);
            }
            skipRun = false;
            for (++cx; cx <= s.x2 && !open(cx, row); ++cx) {
            }
            left = cx;
            if (cx > s.x2)
                break;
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
