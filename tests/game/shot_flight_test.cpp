// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A shell's flight: the worked numbers of its fixed-point and double
// arithmetic, and what it hands on for each kind of end.
#include "game/shot_flight.h"
#include "rules_support.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <tuple>

namespace {

constexpr int W = 610;
constexpr int H = 400;

struct Flight {
    FlightEnd end;
    std::vector<FlightStep> steps;
};

Flight fly(Surface& surface, int player, int startY, int speed, int angle, int wind = 0)
{
    const TPlayerInfo shooter{StartingPlayers[player].X, std::uint16_t(startY), 0, 0};
    const auto [speedX, speedY] = launchSpeeds(player, speed, angle);
    Flight flight;
    flight.end = flyShell(surface, shooter, speedX, speedY, std::int8_t(wind), H,
                          [&](const FlightStep& step) { flight.steps.push_back(step); });
    return flight;
}

// A blank field with the trail pen set.
Surface field()
{
    Surface surface(W, H);
    surface.setPenColor(clTeal);
    return surface;
}

} // namespace

class ShotFlightTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetPlayers(); }

    void offsetsOfTheFirstSteps_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("wind");
        QTest::addColumn<QList<int>>("offsetsX");
        QTest::addColumn<QList<int>>("offsetsY");
        // ShellX 0, 12.5, 25, 37.5 and ShellY 0, 0.3062, 1.225, 2.7562, rounded half to even.
        QTest::newRow("speed 50 angle 0, player 1")
            << 1 << 50 << 0 << 0 << QList<int>{0, 12, 25, 38} << QList<int>{0, 0, 1, 3};
        QTest::newRow("player 2 mirrors it")
            << 2 << 50 << 0 << 0 << QList<int>{0, -12, -25, -38} << QList<int>{0, 0, 1, 3};
        // The first move already carries one wind increment: (50 + 1.25) / 4.
        QTest::newRow("wind 5 pushes the first move")
            << 1 << 50 << 0 << 5 << QList<int>{0, 13, 26} << QList<int>{0, 0, 1};
        QTest::newRow("wind -5 against player 2")
            << 2 << 50 << 0 << -5 << QList<int>{0, -13, -26} << QList<int>{0, 0, 1};
    }
    void offsetsOfTheFirstSteps()
    {
        QFETCH(int, player);
        QFETCH(int, speed);
        QFETCH(int, angle);
        QFETCH(int, wind);
        QFETCH(QList<int>, offsetsX);
        QFETCH(QList<int>, offsetsY);
        Surface surface = field();
        const Flight flight = fly(surface, player, 100, speed, angle, wind);
        for (int k = 0; k < offsetsX.size(); ++k) {
            QCOMPARE(flight.steps[k].index, k);
            QCOMPARE(int(flight.steps[k].OffsetX), offsetsX[k]);
            QCOMPARE(int(flight.steps[k].OffsetY), offsetsY[k]);
        }
    }

    void fixedPointCounts_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("step");
        QTest::addColumn<qint64>("gravity");
        QTest::addColumn<qint64>("speedCount");
        QTest::addColumn<int>("offsetY");
        // 4.9 t^2 cut to four decimals: odd steps round the fifth decimal 5 to even.
        QTest::newRow("step 1") << 50 << 0 << 1 << qint64(3062) << qint64(0) << 0;
        QTest::newRow("step 2") << 50 << 0 << 2 << qint64(12250) << qint64(0) << 1;
        QTest::newRow("step 3") << 50 << 0 << 3 << qint64(27562) << qint64(0) << 3;
        // SpeedY exactly 25: ShellY -2.5 rounds to -2, not -3.
        QTest::newRow("speed 50 angle 30 step 20") << 50 << 30 << 20 << qint64(1225000) << qint64(1250000) << -2;
        // 76562.5 rounds to 76562, so ShellY is exactly 6.5 and rounds to 6;
        // real arithmetic would give 6.50003 and 7.
        QTest::newRow("speed 53 angle 1 step 5") << 53 << 1 << 5 << qint64(76562) << qint64(11562) << 6;
    }
    void fixedPointCounts()
    {
        QFETCH(int, speed);
        QFETCH(int, angle);
        QFETCH(int, step);
        QFETCH(qint64, gravity);
        QFETCH(qint64, speedCount);
        QFETCH(int, offsetY);
        const double speedY = verticalSpeed(speed, angle);
        const Fixed t = step * TimeStep;
        QCOMPARE(gravityCount(t), gravity);
        QCOMPARE(::speedCount(speedY, t), speedCount);
        QCOMPARE(int(countToPixels(shellYCount(speedY, t))), offsetY);

        Surface surface = field();
        const Flight flight = fly(surface, 1, 150, speed, angle);
        QCOMPARE(int(flight.steps.at(step).OffsetY), offsetY);
    }

    void verticalSpeedOfAngle30IsExact()
    {
        QCOMPARE(verticalSpeed(50, 30), 25.0);
        QCOMPARE(horizontalSpeed(50, 0), 50.0);
        QCOMPARE(verticalSpeed(50, 0), 0.0);
    }

    void pixelsRoundHalfToEven_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("pixels");
        QTest::newRow("2.5") << qint64(25000) << 2;
        QTest::newRow("3.5") << qint64(35000) << 4;
        QTest::newRow("-2.5") << qint64(-25000) << -2;
        QTest::newRow("-12.5") << qint64(-125000) << -12;
        QTest::newRow("2.4999") << qint64(24999) << 2;
        QTest::newRow("2.5001") << qint64(25001) << 3;
        QTest::newRow("-0.5001") << qint64(-5001) << -1;
        QTest::newRow("0") << qint64(0) << 0;
    }
    void pixelsRoundHalfToEven()
    {
        QFETCH(qint64, count);
        QFETCH(int, pixels);
        QCOMPARE(int(countToPixels(count)), pixels);
    }

    // Straight up, the tiny horizontal speed never moves the shell; with
    // wind it is lost in the first push, and ShellX is w k (k + 1) / 32.
    void straightUpStaysOnItsColumnUnlessTheWindPushes_data()
    {
        QTest::addColumn<int>("wind");
        QTest::newRow("no wind") << 0;
        QTest::newRow("wind -5") << -5;
        QTest::newRow("wind 3") << 3;
    }
    void straightUpStaysOnItsColumnUnlessTheWindPushes()
    {
        QFETCH(int, wind);
        Surface surface = field();
        const Flight flight = fly(surface, 1, 300, 80, 90, wind);
        for (const FlightStep& step : flight.steps)
            QCOMPARE(int(step.OffsetX), int(std::lrint(wind * step.index * (step.index + 1) / 32.0)));
        if (wind == -5) {
            QCOMPARE(int(flight.steps.at(15).OffsetX), -38); // -37.5
            QCOMPARE(int(flight.steps.at(16).OffsetX), -42); // -42.5
        }
    }

    // The longest flight the controls allow: speed 120 straight up from row 78.
    void longestFlightRuns108Steps()
    {
        Surface surface = field();
        const Flight flight = fly(surface, 1, 78, 120, 90);
        QCOMPARE(int(flight.steps.size()), 108);
        QCOMPARE(flight.steps.back().index, 107);
        QCOMPARE(int(flight.end.HitCode), 0);
    }

    // Speeds no control can give fly as the nearest the controls can, so a
    // flight is never longer, nor its offsets larger, than a legal one.
    void launchSpeedsBeyondTheControlsAreClamped_data()
    {
        QTest::addColumn<double>("speedX");
        QTest::addColumn<double>("speedY");
        QTest::addColumn<double>("clampedX");
        QTest::addColumn<double>("clampedY");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("straight up at 700") << 0.0 << 700.0 << 0.0 << 120.0;
        QTest::newRow("down at 700") << 0.0 << -700.0 << 0.0 << -120.0;
        QTest::newRow("sideways at 5000") << 5000.0 << 10.0 << 120.0 << 10.0;
        QTest::newRow("backwards at 1e300") << -1e300 << 10.0 << -120.0 << 10.0;
        QTest::newRow("infinitely fast upwards") << 1.0 << inf << 1.0 << 120.0;
        QTest::newRow("no number") << std::nan("") << std::nan("") << 0.0 << 0.0;
    }
    void launchSpeedsBeyondTheControlsAreClamped()
    {
        QFETCH(double, speedX);
        QFETCH(double, speedY);
        QFETCH(double, clampedX);
        QFETCH(double, clampedY);
        const TPlayerInfo shooter{59, 78, 0, 0};
        auto flyWith = [&](double x, double y, QList<QPoint>& offsets) {
            Surface surface = field();
            const FlightEnd end = flyShell(surface, shooter, x, y, 5, H, [&](const FlightStep& step) {
                offsets.append(QPoint(step.OffsetX, step.OffsetY));
            });
            return std::tuple(end.HitCode, end.OffsetX, end.OffsetY, pixelsOf(surface));
        };
        QList<QPoint> offsets, clampedOffsets;
        const auto flown = flyWith(speedX, speedY, offsets);
        QVERIFY(flown == flyWith(clampedX, clampedY, clampedOffsets));
        QCOMPARE(offsets, clampedOffsets);
        QVERIFY(offsets.size() <= 108);
    }

    // Every step from row 1 down leaves a dot in the pen colour: the 2 x 2
    // pixels whose lower right one was just read; none at row 0 or above.
    void dotsMarkTheSteps_data()
    {
        QTest::addColumn<int>("startY");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("wind");
        QTest::newRow("over the top of the picture") << 78 << 120 << 80 << 0;
        QTest::newRow("out through the left edge") << 200 << 90 << 70 << -5;
        QTest::newRow("long and flat") << 300 << 120 << 10 << 2;
        QTest::newRow("along row 0, then down") << 0 << 50 << 0 << 0;
    }
    void dotsMarkTheSteps()
    {
        QFETCH(int, startY);
        QFETCH(int, speed);
        QFETCH(int, angle);
        QFETCH(int, wind);
        Surface surface = field();
        surface.setBrushColor(clRed); // whatever the brush, a dot never shows it
        const Flight flight = fly(surface, 1, startY, speed, angle, wind);
        QSet<QPair<int, int>> dots;
        for (const FlightStep& step : flight.steps) {
            const int x = 59 + step.OffsetX, y = startY + step.OffsetY;
            if (y >= 1)
                dots.unite({{x - 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y}});
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                QCOMPARE(surface.pixel(x, y), dots.contains({x, y}) ? clTeal : clWhite);
    }

    // What the flight hands on, for a scene drawn by hand around a shot of
    // speed 50 at angle 0 from row 200, whose steps 2 and 3 read (84, 201)
    // and (97, 203) for player 1, and (524, 201) and (511, 203) for player 2.
    void handOver_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("hitCode");
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<int>("steps");
        QTest::newRow("player 2's tank") << "red at step 3" << 1 << 1 << 38 << 3 << 4;
        QTest::newRow("player 1's tank") << "blue at step 3" << 2 << 2 << -38 << 3 << 4;
        QTest::newRow("ground") << "lime from row 203" << 1 << 3 << 38 << 3 << 4;
        QTest::newRow("through a crater") << "lime from row 201, crater at step 2" << 1 << 3 << 38 << 3 << 4;
        QTest::newRow("over a trail dot") << "lime from row 201, teal at step 2" << 1 << 3 << 38 << 3 << 4;
        QTest::newRow("without the crater") << "lime from row 201" << 1 << 3 << 25 << 1 << 3;
        // 0.30625 k^2 passes 200 after step 25: ShellX 312.5 and ShellY 191.4062.
        QTest::newRow("out through the bottom") << "nothing" << 1 << 0 << 312 << 191 << 26;
    }
    void handOver()
    {
        QFETCH(QString, scene);
        QFETCH(int, player);
        QFETCH(int, hitCode);
        QFETCH(int, offsetX);
        QFETCH(int, offsetY);
        QFETCH(int, steps);
        Surface surface(W, H);
        drawShotScene(surface, scene == "red at step 3"       ? ShotScene::Red
                               : scene == "blue at step 3"    ? ShotScene::Blue
                               : scene == "lime from row 203" ? ShotScene::Ground
                                                              : ShotScene::Nothing);
        auto paint = [&](TColor color, int left, int top, int right, int bottom) {
            surface.setBrushColor(color);
            surface.fillRect(left, top, right, bottom);
        };
        if (scene.startsWith("lime from row 201"))
            paint(clLime, 0, 201, W, H);
        if (scene.endsWith("crater at step 2")) {
            surface.setPenColor(clWhite);
            surface.setBrushColor(clWhite);
            surface.ellipse(79, 196, 89, 206);
        } else if (scene.endsWith("teal at step 2")) {
            paint(clTeal, 84, 201, 85, 202);
        }
        surface.setPenColor(clTeal);

        const Flight flight = fly(surface, player, 200, 50, 0);
        QCOMPARE(int(flight.end.HitCode), hitCode);
        QCOMPARE(int(flight.end.OffsetX), offsetX);
        QCOMPARE(int(flight.end.OffsetY), offsetY);
        QCOMPARE(int(flight.steps.size()), steps);
        // The step that hit still drew its dot.
        const int x = (player == 1 ? 59 : 549) + offsetX;
        QCOMPARE(surface.pixel(x, 200 + offsetY), clTeal);
    }

    // Row 0 gets no dot, but what lies there is read like any other row.
    void groundOnRowZeroIsHit()
    {
        Surface surface = field();
        surface.setBrushColor(clLime);
        surface.fillRect(0, 0, W, 1);
        surface.setBrushColor(clWhite);
        const Flight flight = fly(surface, 1, 0, 50, 0);
        QCOMPARE(int(flight.end.HitCode), 3);
        QCOMPARE(int(flight.steps.size()), 1);
        QCOMPARE(surface.pixel(59, 0), clLime);
        QCOMPARE(surface.pixel(58, 0), clLime);
    }

    // A shell fired straight up comes down on its own tank and hits it.
    void shellFallingBackHitsTheShootersOwnTank()
    {
        Surface surface = field();
        surface.setPenColor(clBlue);
        surface.setBrushColor(clBlue);
        surface.ellipse(49, 201, 70, 222);
        surface.setPenColor(clTeal);
        const Flight flight = fly(surface, 1, 200, 70, 90);
        QCOMPARE(int(flight.end.HitCode), 2);
        QCOMPARE(int(flight.end.OffsetX), 0);
        QCOMPARE(int(flight.end.OffsetY), 15); // step 58: 10302250 - 10150000 counts
        QCOMPARE(int(flight.steps.size()), 59);
    }

    // The bottom test is on the unrounded position: the last step can read
    // row 400, below the picture, which is no hit even with ground at 399;
    // and a hit on the step before the bottom still counts.
    void nearTheBottom_data()
    {
        QTest::addColumn<int>("groundRow");
        QTest::addColumn<int>("startY");
        QTest::addColumn<int>("hitCode");
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<int>("steps");
        QTest::newRow("399.9 rounds to row 400: missed") << 399 << 395 << 0 << 50 << 5 << 5;
        QTest::newRow("hit at row 398, then the bottom") << 398 << 390 << 3 << 62 << 8 << 6;
    }
    void nearTheBottom()
    {
        QFETCH(int, groundRow);
        QFETCH(int, startY);
        QFETCH(int, hitCode);
        QFETCH(int, offsetX);
        QFETCH(int, offsetY);
        QFETCH(int, steps);
        Surface surface = field();
        surface.setBrushColor(clLime);
        surface.fillRect(0, groundRow, W, H);
        const Flight flight = fly(surface, 1, startY, 50, 0);
        QCOMPARE(int(flight.end.HitCode), hitCode);
        QCOMPARE(int(flight.end.OffsetX), offsetX);
        QCOMPARE(int(flight.end.OffsetY), offsetY);
        QCOMPARE(int(flight.steps.size()), steps);
    }
};

QTEST_APPLESS_MAIN(ShotFlightTest)
#include "shot_flight_test.moc"
