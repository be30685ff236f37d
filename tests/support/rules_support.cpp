// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The rules' test support: players, pixels, generator, scenes and the shot search.
#include "rules_support.h"

#include "game/new_battle.h"

void resetPlayers()
{
    // Assigning a value-initialised table resets every entry at once, so no row, position or
    // colour left by an earlier test carries over.
    Players = TPlayerTable{};
}

std::vector<TColor> pixelsOf(const Surface& surface)
{
    std::vector<TColor> pixels;
    // The width is cast to size_t before multiplying, so the product is computed in size_t rather
    // than int.
    pixels.reserve(std::size_t(surface.width()) * surface.height());
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            pixels.push_back(surface.pixel(x, y));
    return pixels;
}

std::uint32_t generatorStateAfter(std::uint32_t state, int draws)
{
    // The state in force is saved and restored around the draws, so a test can predict a state
    // without disturbing the generator. For example, generatorStateAfter(s, 3) returns the state
    // three draws after s.
    const std::uint32_t saved = generatorState();
    setGeneratorState(state);
    for (int i = 0; i < draws; ++i)
        RandomBelow(1);
    const std::uint32_t result = generatorState();
    setGeneratorState(saved);
    return result;
}

void paintNewBattle(Surface& surface)
{
    const TankRows rows = paintBattlefield(
        surface, 400, [] { return 610; }, Players[1], Players[2]);
    // The rows that paintBattlefield returns are written back into the table, so later shots start
    // from the painted ground.
    Players[1].Y = rows.Y1;
    Players[2].Y = rows.Y2;
}

void drawShotScene(Surface& surface, ShotScene scene)
{
    surface.setBrushColor(clWhite);
    // Every scene starts from the same white field, so the Nothing scene is just this fill.
    surface.fillRect(0, 0, 610, 400);
    switch (scene) {
    case ShotScene::Nothing:
        break;
    case ShotScene::Red:
        surface.setBrushColor(clRed);
        // These rectangles cover step 3 of each player, (97, 203) and (511, 203); Blue keeps only
        // the second, and Ground starts at row 203 to include both.
        surface.fillRect(90, 195, 105, 215);
        surface.fillRect(505, 195, 515, 215);
        break;
    case ShotScene::Blue:
        surface.setBrushColor(clBlue);
        surface.fillRect(505, 195, 515, 215);
        break;
    case ShotScene::Ground:
        surface.setBrushColor(clLime);
        surface.fillRect(0, 203, 610, 400);
        break;
    }
}

std::optional<AimedShot> searchShots(const Surface& picture, int shooter, std::int8_t wind, std::uint16_t fieldHeight,
                                     const std::function<bool(const AimedShot&)>& take)
{
    const TPlayerInfo& tank = Players[shooter];
    Surface scratch = picture;
    // Up to 71 × 91 = 6461 flights are tried.
    for (int speed = 50; speed <= 120; ++speed)
        for (int angle = 0; angle <= 90; ++angle) {
            // The scratch copy is reset before every flight, so one flight's trail never becomes
            // an obstacle for the next.
            scratch = picture;
            scratch.setPenColor(tank.TrailColor);
            const auto [speedX, speedY] = launchSpeeds(shooter, speed, angle);
            AimedShot shot{speed, angle, {}, 0, true};
            shot.end = flyShell(scratch, tank, speedX, speedY, wind, fieldHeight, [&](const FlightStep& step) {
                const int x = tank.X + step.OffsetX, y = tank.Y + step.OffsetY;
                // The && keeps onPicture false once any step reads outside columns and rows 1
                // onward.
                shot.onPicture = shot.onPicture && x >= 1 && x < picture.width() && y >= 1 && y < picture.height();
                ++shot.steps;
            });
            // The first shot accepted wins, so it has the lowest speed and, at that speed, the
            // lowest angle.
            if (take(shot))
                return shot;
        }
    return std::nullopt;
}
