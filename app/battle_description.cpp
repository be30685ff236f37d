// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The battle in words: the last shot, the turn, the wind and the tanks, in
// the player's language.
#include "app/battle_description.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The words' context in the translations.
struct BattleWords {
    Q_DECLARE_TR_FUNCTIONS(BattleDescription)
};

// Heights above the bottom edge; the ground starts 75 up at the left edge.
QString groundWords(int heightAboveBottom)
{
    // The height falls into bands of 75: 75 or less is low ground, 100 a low hill, 200 a hill, and
    // anything above 225 a high hill.
    if (heightAboveBottom <= 75)
        return BattleWords::tr("on low ground");
    if (heightAboveBottom <= 150)
        return BattleWords::tr("on a low hill");
    if (heightAboveBottom <= 225)
        return BattleWords::tr("on a hill");
    return BattleWords::tr("on a high hill");
}

QString tankWords(const BattleScene& scene, int player)
{
    // The player is 1 or 2 and picks players[0] or players[1]; with fieldHeight 400 and Y 303 the
    // height is 400 - 325 = 75, so "on low ground".
    const TPlayerInfo& tank = scene.players[player - 1];
    // A tank rests on the ground row 22 below its Y.
    const int height = scene.fieldHeight - (tank.Y + 22);
    // The side is set by half the field's width: with width 610 the half is 305, so X 304 is left
    // and X 305 right.
    return BattleWords::tr("%1's tank stands %2 at column %3, %4, %5 pixels above the bottom.")
        .arg(playerName(player), tank.X < scene.fieldWidth / 2 ? BattleWords::tr("left") : BattleWords::tr("right"),
             QString::number(tank.X), groundWords(height), QString::number(height));
}

// How far a shell came down from the other tank, seen from the shooter.
QString aimWords(const BattleScene& scene, int shooter, int x)
{
    // The target is the other player: 3 - 1 is 2 and 3 - 2 is 1.
    const int target = 3 - shooter;
    // The sign flips for player 2, so a positive value means beyond the target as the shooter
    // faces it: shooter 2, target X 100, shell at 90 gives (90 - 100) × -1 = 10, "10 columns
    // past".
    const int ahead = (x - scene.players[target - 1].X) * (shooter == 1 ? 1 : -1);
    const QString tank = playerName(target);
    if (ahead < 0)
        return BattleWords::tr("%1 columns short of %2's tank").arg(-ahead).arg(tank);
    if (ahead > 0)
        return BattleWords::tr("%1 columns past %2's tank").arg(ahead).arg(tank);
    return BattleWords::tr("right below %1's tank").arg(tank);
}

QString shotWords(const BattleScene& scene)
{
    const ShotReport& shot = scene.lastShot;
    const QString who = playerName(shot.Shooter);
    switch (shot.HitCode) {
    case Player2Hit:
    case Player1Hit: {
        // Both tank-hit codes share one branch; the hit tank's number decides between hitting the
        // other tank and hitting one's own.
        const int hit = shot.HitCode == Player2Hit ? 2 : 1;
        return hit == shot.Shooter ? BattleWords::tr("%1's shot hit its own tank.").arg(who)
                                   : BattleWords::tr("%1's shot hit %2's tank.").arg(who, playerName(hit));
    }
    case GroundHit:
        return BattleWords::tr("%1's shot dug a crater at column %2, %3.")
            .arg(who, QString::number(shot.x), aimWords(scene, shot.Shooter, shot.x));
    // Any other code is worded as a shell leaving through the bottom, placed by x: -5 is beyond
    // the left edge, fieldWidth or more beyond the right, anything between a column.
    default: {
        const QString where = shot.x < 0                   ? BattleWords::tr("beyond the left edge")
                              : shot.x >= scene.fieldWidth ? BattleWords::tr("beyond the right edge")
                                                           : BattleWords::tr("at column %1").arg(shot.x);
        return BattleWords::tr("%1's shot left the field through the bottom %2, %3.")
            .arg(who, where, aimWords(scene, shot.Shooter, shot.x));
    }
    }
}

QString winsWords(const BattleScene& scene)
{
    // wins[0] belongs to player 1 and wins[1] to player 2.
    return BattleWords::tr("Wins: %1 %2, %3 %4.")
        .arg(playerName(1), QString::number(scene.wins[0]), playerName(2), QString::number(scene.wins[1]));
}

} // namespace

QString playerName(int player)
{
    return BattleWords::tr("Player%1").arg(player);
}

QString windWords(std::int8_t wind)
{
    if (wind == 0)
        return BattleWords::tr("No wind.");
    // std::abs promotes the int8_t to int, so a wind of -128 reads as 128 rather than overflowing.
    return (wind < 0 ? BattleWords::tr("Wind %1 to the left.") : BattleWords::tr("Wind %1 to the right."))
        .arg(std::abs(wind));
}

QString turnAnnouncement(int player)
{
    return BattleWords::tr("%1's turn").arg(playerName(player));
}

QString winnerAnnouncement(int player)
{
    return BattleWords::tr("Player %1 Win!!").arg(player);
}

QString describeBattle(const BattleScene& scene)
{
    const ShotReport& shot = scene.lastShot;
    // Shooter 0 rules out a tank hit, so a fresh ShotReport never counts as one whatever its
    // HitCode.
    const bool tankHit = shot.Shooter != 0 && (shot.HitCode == Player2Hit || shot.HitCode == Player1Hit);
    if (!scene.inBattle && !tankHit)
        return BattleWords::tr("Title screen. A click on the picture starts a battle.");
    // A tank hit's code is the winner's number.
    if (!scene.inBattle)
        return QStringList{winnerAnnouncement(shot.HitCode), shotWords(scene), winsWords(scene),
                           BattleWords::tr("A click on the picture starts the next battle, in which %1 fires first.")
                               .arg(playerName(scene.turn))}
            .join(u' ');
    QStringList words;
    // Shooter 0 means no shot yet in this battle; the turn, the wind, both tanks and the wins
    // follow, in that order.
    words << (shot.Shooter == 0 ? BattleWords::tr("New battle.") : shotWords(scene));
    words << BattleWords::tr("%1.").arg(turnAnnouncement(scene.turn)) << windWords(scene.wind) << tankWords(scene, 1)
          << tankWords(scene, 2) << winsWords(scene);
    return words.join(u' ');
}
