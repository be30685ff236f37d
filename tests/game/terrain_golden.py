#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Skyballer developers
# SPDX-License-Identifier: MIT
"""Writes terrain_golden.h: the ground of new battles for fixed generator
states, read from the rules of a new battle by this script alone (its own
generator, terrain walk and line rule), so that the C++ walk is held
against an independent reading. Run: python3 terrain_golden.py > terrain_golden.h
"""

W, H, X1, X2 = 610, 400, 59, 549

# Each state draws, without a clamp, the steepest rise and fall of both
# halves of the field; the first also reaches the lowest ground from above
# it, the second the highest from below.
STATES = {
    95028: "extreme slopes on both halves, lowest ground reached",
    1837208: "extreme slopes on both halves, highest ground reached",
}


def battle(seed):
    """The terrain line's corners and both tanks' rows."""
    state = seed

    def below(n):
        nonlocal state
        state = (state * 134775813 + 1) % 2**32
        return (state * n) >> 32

    below(11)  # the wind
    ground, column, tank_rows = H - 75, 0, {}
    corners = [(0, ground)]
    while W > column:
        if column in (X1 - 10, X2 - 10):
            tank_rows[column + 10] = ground - 22
            column += 21
        else:
            slope = below(37) - (20 if column < W // 2 else 16)
            slope = min(slope, H - 25 - ground)
            slope = max(slope, 100 - ground)
            ground += slope
            column += 7
        corners.append((column, ground))
    return corners, tank_rows[X1], tank_rows[X2]


def line(a, b):
    """A line's pixels without its end: the nearest pixel on each column (or
    row, when steep), a half going to the larger coordinate."""
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    n = max(abs(dx), abs(dy))
    return [(x0 + (2 * i * dx + n) // (2 * n), y0 + (2 * i * dy + n) // (2 * n)) for i in range(n)]


def ground_rows(corners):
    """The topmost terrain pixel of every column."""
    top = [H] * W
    for a, b in zip(corners, corners[1:]):
        for x, y in line(a, b):
            if 0 <= x < W and 0 <= y < H:
                top[x] = min(top[x], y)
    return top


def main():
    # REUSE-IgnoreStart
    print("// SPDX-FileCopyrightText: 2026 The Skyballer developers")
    print("// SPDX-License-Identifier: MIT")
    # REUSE-IgnoreEnd
    print("// Written by terrain_golden.py: the ground row (topmost lime pixel) of")
    print("// every column and both tanks' Y after a new battle from these states.")
    print("#pragma once\n")
    print("#include <array>\n#include <cstdint>\n")
    print("struct GoldenTerrain {\n    const char* name;\n    std::uint32_t seed;")
    print("    int tank1Y;\n    int tank2Y;\n    std::array<short, 610> groundRow;\n};\n")
    # The formatter leaves the table as written: twenty rows to a line.
    print("// clang-format off")
    print("inline const GoldenTerrain goldenTerrains[] = {")
    for seed, name in STATES.items():
        corners, y1, y2 = battle(seed)
        rows = ground_rows(corners)
        print(f'    {{"{name}", {seed}u, {y1}, {y2}, {{')
        for i in range(0, W, 20):
            print("        " + ", ".join(map(str, rows[i:i + 20])) + ",")
        print("    }},")
    print("};")
    print("// clang-format on")


if __name__ == "__main__":
    main()
