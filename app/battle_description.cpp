// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The battle in words: the last shot, the turn, the wind and the tanks.
#include "app/battle_description.h"

#include "game/captions.h"

#include <QStringList>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QString playerName(int player)
{
    return u"Player%1"_s.arg(player);
}

// Heights above the bottom edge; the ground starts 75 up at the left edge.
QString groundWords(int heightAboveBottom)
{
    if (heightAboveBottom <= 75)
        return u"on low ground"_s;
    if (heightAboveBottom <= 150)
        return u"on a low hill"_s;
    if (heightAboveBottom <= 225)
        return u"on a hill"_s;
    return u"on a high hill"_s;
}

QString tankWords(const BattleScene& scene, int player)
{
    const TPlayerInfo& tank = scene.players[player - 1];
    // A tank rests on the ground row 22 below its Y.
    const int height = scene.fieldHeight - (tank.Y + 22);
    return u"%1's tank stands %2 at column %3, %4, %5 pixels above the bottom."_s.arg(
        playerName(player), tank.X < scene.fieldWidth / 2 ? u"left"_s : u"right"_s, QString::number(tank.X),
        groundWords(height), QString::number(height));
}

// How far a shell came down from the other tank, seen from the shooter.
QString aimWords(const BattleScene& scene, int shooter, int x)
{
    const int target = 3 - shooter;
    const int ahead = (x - scene.players[target - 1].X) * (shooter == 1 ? 1 : -1);
    const QString tank = playerName(target) + u"'s tank"_s;
    if (ahead < 0)
        return u"%1 columns short of %2"_s.arg(-ahead).arg(tank);
    if (ahead > 0)
        return u"%1 columns past %2"_s.arg(ahead).arg(tank);
    return u"right below "_s + tank;
}

QString shotWords(const BattleScene& scene)
{
    const ShotReport& shot = scene.lastShot;
    const QString who = playerName(shot.Shooter) + u"'s shot "_s;
    switch (shot.HitCode) {
    case Player2Hit:
    case Player1Hit: {
        const int hit = shot.HitCode == Player2Hit ? 2 : 1;
        return who + (hit == shot.Shooter ? u"hit its own tank."_s : u"hit %1's tank."_s.arg(playerName(hit)));
    }
    case GroundHit:
        return who + u"dug a crater at column %1, %2."_s.arg(shot.x).arg(aimWords(scene, shot.Shooter, shot.x));
    default: {
        const QString where = shot.x < 0                   ? u"beyond the left edge"_s
                              : shot.x >= scene.fieldWidth ? u"beyond the right edge"_s
                                                           : u"at column %1"_s.arg(shot.x);
        return who + u"left the field through the bottom %1, %2."_s.arg(where, aimWords(scene, shot.Shooter, shot.x));
    }
    }
}

QString winsWords(const BattleScene& scene)
{
    return u"Wins: Player1 %1, Player2 %2."_s.arg(scene.wins[0]).arg(scene.wins[1]);
}

} // namespace

QString windWords(std::int8_t wind)
{
    if (wind == 0)
        return u"No wind."_s;
    return u"Wind %1 to the %2."_s.arg(std::abs(wind)).arg(wind < 0 ? u"left"_s : u"right"_s);
}

QString turnAnnouncement(int player)
{
    return playerName(player) + u"'s turn"_s;
}

QString describeBattle(const BattleScene& scene)
{
    const ShotReport& shot = scene.lastShot;
    const bool tankHit = shot.Shooter != 0 && (shot.HitCode == Player2Hit || shot.HitCode == Player1Hit);
    if (!scene.inBattle && !tankHit)
        return u"Title screen. A click on the picture starts a battle."_s;
    // A tank hit's code is the winner's number.
    if (!scene.inBattle)
        return QStringList{
            winnerBanner(shot.HitCode), shotWords(scene), winsWords(scene),
            u"A click on the picture starts the next battle, in which %1 fires first."_s.arg(playerName(scene.turn))}
            .join(u' ');
    QStringList words;
    words << (shot.Shooter == 0 ? u"New battle."_s : shotWords(scene));
    words << turnAnnouncement(scene.turn) + u'.' << windWords(scene.wind) << tankWords(scene, 1) << tankWords(scene, 2)
          << winsWords(scene);
    return words.join(u' ');
}
