// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A new battle's landscape: its invariants over many seeds, and the ground
// against an independent reading.
#include "game/battlefield.h"
#include "game/new_battle.h"
#include "rules_support.h"
#include "terrain_golden.h"

#include <QTest>

namespace {

constexpr int W = 610;
constexpr int H = 400;

} // namespace

class NewBattleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetPlayers(); }

    // For many seeds: one wind draw and 82 slope draws; every column has
    // sky (or a tank) above the terrain line and lime from it down to the
    // bottom; ground rows stay within 100..375; both tanks stand level on
    // their sections as exact discs.
    void landscapeInvariantsHoldForManySeeds()
    {
        Players = StartingPlayers;
        Surface disc(W, H);
        bool reachedTop = false, reachedBottom = false;
        for (std::uint32_t i = 0; i < 1000; ++i) {
            const std::uint32_t seed = i * 86399u + 17u * i * i;
            setGeneratorState(seed);
            Surface surface(W, H);
            drawWind();
            paintNewBattle(surface);
            QCOMPARE(generatorState(), generatorStateAfter(seed, 83));
            QCOMPARE(surface.penColor(), clRed);
            QCOMPARE(surface.brushColor(), clRed);

            for (int player : {1, 2}) {
                const TPlayerInfo& tank = Players[player];
                QVERIFY(tank.Y >= 78 && tank.Y <= 353);
                // The disc is exactly the ellipse of the tank's box.
                disc = Surface(W, H);
                disc.setPenColor(tank.Color);
                disc.setBrushColor(tank.Color);
                disc.ellipse(tank.X - 10, tank.Y + 1, tank.X + 11, tank.Y + 22);
                for (int y = tank.Y - 2; y <= tank.Y + 24; ++y)
                    for (int x = tank.X - 12; x <= tank.X + 12; ++x)
                        QCOMPARE(surface.pixel(x, y) == tank.Color, disc.pixel(x, y) == tank.Color);
            }

            for (int x = 0; x < W; ++x) {
                int top = 0;
                while (top < H && surface.pixel(x, top) != clLime)
                    ++top;
                const int player = x >= 49 && x <= 69 ? 1 : (x >= 539 && x <= 559 ? 2 : 0);
                if (player) {
                    // A steep step into the section may end with one pixel in
                    // its first column, just above the level ground.
                    const int ground = Players[player].Y + 22;
                    if (x == Players[player].X - 10)
                        QVERIFY(top == ground || top == ground - 1);
                    else
                        QCOMPARE(top, ground);
                } else {
                    QVERIFY2(top >= 100 && top <= 375,
                             qPrintable(QStringLiteral("seed %1 column %2 ground at %3").arg(seed).arg(x).arg(top)));
                    reachedTop |= top == 100;
                    reachedBottom |= top == 375;
                }
                for (int y = 0; y < top; ++y) {
                    const TColor c = surface.pixel(x, y);
                    QVERIFY(c == clWhite || (player && c == Players[player].Color));
                }
                for (int y = top; y < H; ++y)
                    if (surface.pixel(x, y) != clLime)
                        QFAIL(qPrintable(
                            QStringLiteral("seed %1: hole in the ground at (%2, %3)").arg(seed).arg(x).arg(y)));
            }
        }
        // The clamps hold the ground exactly at its highest and lowest rows.
        QVERIFY(reachedTop);
        QVERIFY(reachedBottom);
    }

    void terrainMatchesAnIndependentReading_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(goldenTerrains)); ++i)
            QTest::newRow(goldenTerrains[i].name) << i;
    }
    // The ground row of every column and both tanks' rows, against a reading
    // of the rules written apart from the game's code (terrain_golden.py).
    void terrainMatchesAnIndependentReading()
    {
        QFETCH(int, index);
        const GoldenTerrain& golden = goldenTerrains[index];
        Players = StartingPlayers;
        setGeneratorState(golden.seed);
        Surface surface(W, H);
        drawWind();
        paintNewBattle(surface);
        QCOMPARE(int(Players[1].Y), golden.tank1Y);
        QCOMPARE(int(Players[2].Y), golden.tank2Y);
        for (int x = 0; x < W; ++x) {
            int top = 0;
            while (top < H && surface.pixel(x, top) != clLime)
                ++top;
            QVERIFY2(
                top == golden.groundRow[x],
                qPrintable(
                    QStringLiteral("column %1: ground at row %2, not %3").arg(x).arg(top).arg(golden.groundRow[x])));
        }
    }
};

QTEST_APPLESS_MAIN(NewBattleTest)
#include "new_battle_test.moc"
