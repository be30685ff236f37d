// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The generator, the colour rule and the window's state right after creation.
#include "game/battlefield.h"
#include "platform/clock.h"
#include "test_support.h"

class BattlefieldTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetPlayers(); }

    void stateRightAfterFormCreate()
    {
        const std::uint32_t before = utcMillisecondsOfDay();
        TForm1 form;
        const std::uint32_t after = utcMillisecondsOfDay();
        QCOMPARE(TForm1State::inBattle(form), false);
        QCOMPARE(TForm1State::fieldHeight(form), std::uint16_t(400));
        QCOMPARE(TForm1State::wind(form), std::int8_t(0));
        QVERIFY(!form.Image->hasCanvas());
        const auto compare = [](const TPlayerInfo& p, std::uint16_t x, TColor color, TColor trail) {
            QCOMPARE(p.X, x);
            QCOMPARE(p.Y, std::uint16_t(0));
            QCOMPARE(p.Color, color);
            QCOMPARE(p.TrailColor, trail);
        };
        compare(Players[1], 59, 0x00FF0000, 0x00808000);
        compare(Players[2], 549, 0x000000FF, 0x00000080);
        // Seeded from the clock's milliseconds since midnight, UTC.
        if (after >= before)
            QVERIFY(randomSeed() >= before && randomSeed() <= after);
    }

    // An error raised while the window is created is shown in the box; the
    // steps before it stay done, those after it are not run, and the window
    // still opens.
    void errorInFormCreateIsShownAndTheWindowStillOpens()
    {
        ErrorCapture errors;
        struct BrokenClock {
            ClockFunction previous =
                setClock([]() -> std::uint32_t { throw Exception(QStringLiteral("the clock cannot be read")); });
            ~BrokenClock() { setClock(previous); }
        } brokenClock;
        TForm1 form;
        QCOMPARE(errors.captions, QStringList{QStringLiteral("Skyballer")});
        QCOMPARE(errors.texts, QStringList{QStringLiteral("the clock cannot be read.")});
        QCOMPARE(TForm1State::fieldHeight(form), std::uint16_t(400));
        QCOMPARE(Players[1].X, std::uint16_t(0));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Label8->caption(), QStringLiteral("click here."));
    }

    void randomBelowFollowsTheSequenceOfTheSeed_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<quint32>("n");
        QTest::addColumn<quint32>("draw");
        QTest::addColumn<quint32>("nextSeed");
        // 10:20:30.123 UTC, then the draws of a battle's wind and first slopes.
        QTest::newRow("wind from 37230123") << 37230123u << 11u << 10u << 4292778712u;
        QTest::newRow("first slope") << 4292778712u << 37u << 13u << 1576035897u;
        QTest::newRow("second slope") << 1576035897u << 37u << 28u << 3291439902u;
        QTest::newRow("explosion row") << 3291439902u << 100u << 30u << 1291347863u;
        QTest::newRow("explosion column") << 1291347863u << 100u << 54u << 2331763188u;
        QTest::newRow("seed 0") << 0u << 11u << 0u << 1u;
        QTest::newRow("n = 1 is always 0") << 1192049093u << 1u << 0u << 1192049093u * 134775813u + 1u;
        // The largest state never reaches n.
        QTest::newRow("state 0xFFFFFFFF, n = 11") << 1298181734u << 11u << 10u << 0xFFFFFFFFu;
        QTest::newRow("state 0xFFFFFFFF, n = 2^32 - 1") << 1298181734u << 0xFFFFFFFFu << 0xFFFFFFFEu << 0xFFFFFFFFu;
        QTest::newRow("state 0, n = 100") << 649090867u << 100u << 0u << 0u;
    }
    void randomBelowFollowsTheSequenceOfTheSeed()
    {
        QFETCH(quint32, seed);
        QFETCH(quint32, n);
        QFETCH(quint32, draw);
        QFETCH(quint32, nextSeed);
        setRandomSeed(seed);
        QCOMPARE(RandomBelow(n), draw);
        QCOMPARE(randomSeed(), nextSeed);
    }

    void randomBelowNeverReturnsN()
    {
        setRandomSeed(12345);
        for (std::uint32_t n : {1u, 2u, 11u, 37u, 100u})
            for (int i = 0; i < 20000; ++i)
                QVERIFY(RandomBelow(n) < n);
    }

    void hitCodeComesFromTheExactColour_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<int>("hitCode");
        QTest::newRow("red: player 2's tank") << 0x000000FFu << 1;
        QTest::newRow("blue: player 1's tank") << 0x00FF0000u << 2;
        QTest::newRow("lime: ground") << 0x0000FF00u << 3;
        QTest::newRow("white sky or crater") << 0x00FFFFFFu << 0;
        QTest::newRow("teal trail") << 0x00808000u << 0;
        QTest::newRow("maroon trail") << 0x00000080u << 0;
        QTest::newRow("outside the surface") << 0xFFFFFFFFu << 0;
        QTest::newRow("almost red") << 0x000000FEu << 0;
        QTest::newRow("almost lime") << 0x0001FF00u << 0;
    }
    void hitCodeComesFromTheExactColour()
    {
        QFETCH(quint32, color);
        QFETCH(int, hitCode);
        QCOMPARE(int(hitCodeOf(color)), hitCode);
    }
};

SKYBALLER_TEST_MAIN(BattlefieldTest)
#include "battlefield_test.moc"
