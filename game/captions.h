// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What TForm1's game handlers write besides the rules: the wind's caption
// and the winner's banner.
#pragma once

#include <QString>

#include <cstdint>

// "← 3", "無風", "→ 5": the arrow points the way the shell is pushed.
QString windCaption(std::int8_t wind);

// "Player 1 Win!!": the banner over the picture for the winner n (1 or 2).
QString winnerBanner(std::uint8_t n);
