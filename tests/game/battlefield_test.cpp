// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The generator and the colour rule.
#include "game/battlefield.h"
#include "rules_support.h"

#include <QTest>

class BattlefieldTest : public QObject {
    Q_OBJECT

private slots:
    // Every case starts from reset players, so global state left by one case cannot leak into the
    // next.
    void init() { resetPlayers(); }

    void randomBelowFollowsTheSequenceOfTheSeed_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<quint32>("n");
        QTest::addColumn<quint32>("draw");
        QTest::addColumn<quint32>("nextSeed");
        // 10:20:30.123 UTC, then the draws of a battle's wind and first slopes.
        QTest::newRow("wind from 37230123") << 37230123u << 11u << 10u << 4292778712u;
        // Each row's seed is the previous row's next state, so the first five rows replay one
        // chain of draws in order.
        QTest::newRow("first slope") << 4292778712u << 37u << 13u << 1576035897u;
        QTest::newRow("second slope") << 1576035897u << 37u << 28u << 3291439902u;
        QTest::newRow("explosion row") << 3291439902u << 100u << 30u << 1291347863u;
        QTest::newRow("explosion column") << 1291347863u << 100u << 54u << 2331763188u;
        QTest::newRow("seed 0") << 0u << 11u << 0u << 1u;
        // The expected next state is the update itself written out: the state times 134775813 plus
        // 1, wrapped to 32 bits. With n = 1 the draw is 0 whatever the state.
        QTest::newRow("n = 1 is always 0") << 1192049093u << 1u << 0u << 1192049093u * 134775813u + 1u;
        // The largest state never reaches n.
        QTest::newRow("state 0xFFFFFFFF, n = 11") << 1298181734u << 11u << 10u << 0xFFFFFFFFu;
        // These rows fit a draw taken from the new state as the high 32 bits of state times n. For
        // example, 0xFFFFFFFF times 11 is 47244640245, whose high word is 10. With n = 2^32 - 1
        // the high word is 0xFFFFFFFE, one below n.
        QTest::newRow("state 0xFFFFFFFF, n = 2^32 - 1") << 1298181734u << 0xFFFFFFFFu << 0xFFFFFFFEu << 0xFFFFFFFFu;
        QTest::newRow("state 0, n = 100") << 649090867u << 100u << 0u << 0u;
    }
    void randomBelowFollowsTheSequenceOfTheSeed()
    {
        QFETCH(quint32, seed);
        QFETCH(quint32, n);
        QFETCH(quint32, draw);
        QFETCH(quint32, nextSeed);
        setGeneratorState(seed);
        QCOMPARE(RandomBelow(n), draw);
        QCOMPARE(generatorState(), nextSeed);
    }

    void randomBelowNeverReturnsN()
    {
        // A fixed seed keeps the run repeatable, while 20000 draws for each n, n = 1 included,
        // check the bound beyond the hand-picked rows.
        setGeneratorState(12345);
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
        // Colours one step off red or lime give 0, so only an exact colour yields a code.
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

QTEST_APPLESS_MAIN(BattlefieldTest)
#include "battlefield_test.moc"
