// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The battle in words, for players who cannot see the picture: what a
// screen reader reads as the picture's description, and what it announces,
// in the language of the translation installed (English without one).
#pragma once

#include "game/battlefield.h"

#include <QString>

#include <cstdint>

// What the last shot of the battle did. Shooter is 0 until the battle's
// first shot; (x, y) is the shell's last position.
struct ShotReport {
    int Shooter = 0;
    std::uint8_t HitCode = NoHit;
    int x = 0;
    int y = 0;
};

struct BattleScene {
    bool inBattle = false;
    std::int8_t wind = 0;
    int fieldWidth = 610;
    std::uint16_t fieldHeight = 400;
    TPlayerInfo players[2]{}; // player 1, player 2
    int turn = 1;             // the player whose panel is shown
    ShotReport lastShot;
    int wins[2]{};
};

// Title screen, battle or its end, most recent news first: the last shot,
// whose turn, the wind, where each tank stands, the wins.
QString describeBattle(const BattleScene& scene);

// "Player2", as a listener hears a player named.
QString playerName(int player);

// "← 3" for a listener: "Wind 3 to the left."
QString windWords(std::int8_t wind);

// "Player2's turn"
QString turnAnnouncement(int player);

// "Player 1 Win!!": the banner as a listener hears it.
QString winnerAnnouncement(int player);
