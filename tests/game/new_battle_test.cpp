// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A new battle: the wind, the landscape's invariants over many seeds, and
// the click handler's guard and panels.
#include "game/battlefield.h"
#include "game/captions.h"
#include "game/new_battle.h"
#include "terrain_golden.h"
#include "test_support.h"

#include <QTest>

namespace {

constexpr int W = 610;
constexpr int H = 400;

void setPlayersAsCreated()
{
    Players[1] = {59, 0, clBlue, clTeal};
    Players[2] = {549, 0, clRed, clMaroon};
}

// A new battle's field on the surface, the tanks' rows stored as the click
// handler stores them.
void paintNewBattle(Surface& surface)
{
    const TankRows rows = paintBattlefield(
        surface, H, [] { return W; }, Players[1], Players[2]);
    Players[1].Y = rows.Y1;
    Players[2].Y = rows.Y2;
}

} // namespace

class NewBattleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetPlayers(); }

    void windAndItsCaption_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("wind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("draw 0: strongest leftward") << 649090867u << -5 << QStringLiteral("← 5");
        QTest::newRow("draw 5: calm") << 2796574515u << 0 << QStringLiteral("無風");
        QTest::newRow("draw 10: strongest rightward") << 1298181734u << 5 << QStringLiteral("→ 5");
    }
    void windAndItsCaption()
    {
        QFETCH(quint32, seed);
        QFETCH(int, wind);
        QFETCH(QString, caption);
        setRandomSeed(seed);
        QCOMPARE(int(drawWind()), wind);
        QCOMPARE(windCaption(std::int8_t(wind)), caption);
        QCOMPARE(windCaption(-3), QStringLiteral("← 3"));
    }

    // For many seeds: one wind draw and 82 slope draws; every column has
    // sky (or a tank) above the terrain line and lime from it down to the
    // bottom; ground rows stay within 100..375; both tanks stand level on
    // their sections as exact discs.
    void landscapeInvariantsHoldForManySeeds()
    {
        setPlayersAsCreated();
        Surface disc(W, H);
        bool reachedTop = false, reachedBottom = false;
        for (std::uint32_t i = 0; i < 1000; ++i) {
            const std::uint32_t seed = i * 86399u + 17u * i * i;
            setRandomSeed(seed);
            Surface surface(W, H);
            drawWind();
            paintNewBattle(surface);
            QCOMPARE(randomSeed(), seedAfter(seed, 83));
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
        TForm1 form;
        setRandomSeed(golden.seed);
        form.ImageClick(form.Image);
        QCOMPARE(int(Players[1].Y), golden.tank1Y);
        QCOMPARE(int(Players[2].Y), golden.tank2Y);
        const Surface& surface = form.Image->canvas();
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

    void clickOnPictureOrTitleStartsABattle_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("picture") << QStringLiteral("Image");
        QTest::newRow("title") << QStringLiteral("Label7");
        QTest::newRow("click here.") << QStringLiteral("Label8");
    }
    void clickOnPictureOrTitleStartsABattle()
    {
        QFETCH(QString, target);
        TForm1 form;
        form.show();
        setRandomSeed(37230123);
        QTest::mouseClick(form.findChild<QWidget*>(target), Qt::LeftButton, {}, QPoint(3, 3));

        QVERIFY(TForm1State::inBattle(form));
        QVERIFY(form.Label7->isHidden());
        QVERIFY(form.Label8->isHidden());
        QVERIFY(form.GroupBox1->isVisible());
        QVERIFY(!form.GroupBox2->isVisible());
        QCOMPARE(int(TForm1State::wind(form)), 5);
        QCOMPARE(form.Label4->caption(), QStringLiteral("→ 5"));

        setRandomSeed(37230123);
        Surface expected(W, H);
        drawWind();
        paintNewBattle(expected);
        QVERIFY(pixelsOf(form.Image->canvas()) == pixelsOf(expected));
    }

    void clickDuringABattleChangesNothing()
    {
        TForm1 form;
        form.show();
        QTest::mouseClick(form.Image, Qt::LeftButton, {}, QPoint(300, 300));
        QVERIFY(TForm1State::inBattle(form));
        const std::uint32_t seed = randomSeed();
        const auto pixels = pixelsOf(form.Image->canvas());
        const QString wind = form.Label4->caption();

        QTest::mouseClick(form.Image, Qt::LeftButton, {}, QPoint(300, 300));
        form.ImageClick(form.Label7);
        QCOMPARE(randomSeed(), seed);
        QVERIFY(pixelsOf(form.Image->canvas()) == pixels);
        QCOMPARE(form.Label4->caption(), wind);
        QVERIFY(form.GroupBox1->isVisible());
        QVERIFY(!form.GroupBox2->isVisible());
        QVERIFY(form.Label7->isHidden());
    }

    void clickOnTheBottomStripDoesNothing()
    {
        TForm1 form;
        form.show();
        const std::uint32_t seed = randomSeed();
        QTest::mouseClick(form.Panel1, Qt::LeftButton, {}, QPoint(300, 30));
        QTest::mouseClick(form.Label4, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!TForm1State::inBattle(form));
        QCOMPARE(randomSeed(), seed);
        QVERIFY(!form.Image->hasCanvas());
    }

    // The player who did not fire the deciding shot begins the next battle.
    void nextBattleKeepsTheVisiblePanel()
    {
        TForm1 form;
        form.show();
        form.GroupBox2->show();
        form.ImageClick(form.Image);
        QVERIFY(!form.GroupBox1->isVisible());
        QVERIFY(form.GroupBox2->isVisible());
    }

    void newBattleWipesThePreviousOne()
    {
        TForm1 form;
        form.show();
        form.ImageClick(form.Image);
        Surface& canvas = form.Image->canvas();
        canvas.setPenColor(clTeal);
        canvas.moveTo(0, 0);
        canvas.lineTo(609, 399);
        canvas.setBrushColor(clWhite);
        canvas.ellipse(300, 380, 310, 390);
        TForm1State::setInBattle(form, false);

        const std::uint32_t seed = randomSeed();
        form.ImageClick(form.Image);
        setRandomSeed(seed);
        Surface expected(W, H);
        drawWind();
        paintNewBattle(expected);
        QVERIFY(pixelsOf(canvas) == pixelsOf(expected));
    }

    // Until the first battle the picture shows the window's background.
    void pictureShowsTheBackgroundUntilTheFirstBattle()
    {
        TForm1 form;
        form.show();
        QCOMPARE(form.grab().toImage().pixelColor(20, 20), QColor(0xF0, 0xF0, 0xF0));
        form.ImageClick(form.Image);
        QCOMPARE(form.grab().toImage().pixelColor(20, 20), QColor(Qt::white));
    }
};

SKYBALLER_TEST_MAIN(NewBattleTest)
#include "new_battle_test.moc"
