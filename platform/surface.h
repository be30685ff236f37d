// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The raster behind the battlefield picture: a plain pixel buffer with the
// drawing state and the integer pixel rules the game relies on.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A colour as 0x00BBGGRR: red in the low byte, blue in the third byte.
using TColor = std::uint32_t;

// Returned by a pixel read outside the surface; it matches no painted colour.
inline constexpr TColor InvalidColor = 0xFFFFFFFF;

class Surface {
public:
    // Every pixel white; pen black, brush white, current position (0, 0).
    Surface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    TColor penColor() const { return pen_; }
    TColor brushColor() const { return brush_; }
    void setPenColor(TColor color);
    void setBrushColor(TColor color);

    // Every operation takes any 32-bit coordinates; only pixels on the
    // surface are painted.

    // Paints left <= x < right, top <= y < bottom with the brush.
    void fillRect(int left, int top, int right, int bottom);
    void moveTo(int x, int y);
    // Pen line from the current position; the end pixel is left unpainted so
    // that a chain of lines paints every joint exactly once.
    void lineTo(int x, int y);
    // Four-way fill with the brush of everything reachable from (x, y)
    // without crossing a pixel of the border colour.
    void floodFill(int x, int y, TColor border);
    // Ellipse inscribed in columns left..right-1 and rows top..bottom-1:
    // a one-pixel outline in the pen colour, the inside in the brush colour.
    void ellipse(int left, int top, int right, int bottom);
    // The colour last painted at (x, y); InvalidColor outside the surface.
    TColor pixel(int x, int y) const;

    // The pixels as 32-bit words, row after row: the colour in the low three
    // bytes, 0xFF in the top byte, so that the little-endian bytes read
    // R, G, B, X for a blit without conversion.
    const std::uint32_t* bits() const { return pixels_.data(); }

    // Called with the clipped box (left, top, right, bottom; right and bottom
    // excluded) of everything a painting operation may have changed.
    using ChangedHook = std::function<void(int, int, int, int)>;
    void setChangedHook(ChangedHook hook) { changed_.call = std::move(hook); }

private:
    struct Span {
        long long first;
        long long last;
    };
    // Columns of row y that lie inside the ellipse of the box (none when
    // first > last); y lies within top..bottom-1.
    static Span ellipseSpan(long long left, long long right, long long top, long long bottom, long long y);
    template <bool Marked> void fillFrom(int x, int y, std::uint32_t border);
    void plot(long long x, long long y, std::uint32_t word);
    void changed(long long left, long long top, long long right, long long bottom);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> reached_;
    TColor pen_ = 0x00000000;
    TColor brush_ = 0x00FFFFFF;
    int x_ = 0;
    int y_ = 0;
    // A copy is a picture of its own: it reports its changes to nobody.
    struct Hook {
        ChangedHook call;
        Hook() = default;
        Hook(const Hook&) {}
        Hook& operator=(const Hook&) { return *this; }
    } changed_;
};
