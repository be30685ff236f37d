// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The battle in words: what the picture's description says in each state
// of a battle, and where the words about the ground, the aim and the edges
// change.
#include "app/battle_description.h"
#include "test_support.h"

#include <QTest>

// Checks the battle put into words as plain functions of a BattleScene, with no window:
// describeBattle for the picture, turnAnnouncement for the notice and windWords for the wind.
// battle() builds one fixed two-tank scene, and after() returns a copy of a scene with one shot's
// result applied, so each row shares the same tanks. The ground-height rows move player 1's tank
// up and down to find where each phrase starts. The declaration lets BattleScene be a QTest data
// column.
Q_DECLARE_METATYPE(BattleScene)

namespace {

// Tanks whose ground rows are 325 (75 up) and 200 (200 up), no wind,
// player 1 to fire, no wins yet.
BattleScene battle()
{
    BattleScene scene;
    scene.inBattle = true;
    // Ground row is Y plus 22, and heights are counted up from row 400: 303 + 22 = 325, and 400 -
    // 325 = 75.
    scene.players[0] = {59, 303, clBlue, clTeal};
    scene.players[1] = {549, 178, clRed, clMaroon};
    return scene;
}

// The shot's y defaults to 300, as most descriptions do not use it.
BattleScene after(BattleScene scene, int shooter, std::uint8_t hitCode, int x, int y = 300)
{
    scene.lastShot = {shooter, hitCode, x, y};
    // The turn passes to the other player: 3 - 1 = 2, 3 - 2 = 1.
    scene.turn = 3 - shooter;
    if (hitCode == Player2Hit || hitCode == Player1Hit) {
        scene.inBattle = false;
        // hitCode - 1 indexes the winner, as the rows show: Player2Hit adds to player 1's wins
        // whoever fired.
        ++scene.wins[hitCode - 1];
    }
    return scene;
}

} // namespace

class BattleDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void description_data()
    {
        QTest::addColumn<BattleScene>("scene");
        QTest::addColumn<QString>("text");
        // Both tank sentences, shared by every row where the battle goes on.
        const QString tanks = "Player1's tank stands left at column 59, on low ground, 75 pixels above the bottom. "
                              "Player2's tank stands right at column 549, on a hill, 200 pixels above the bottom. ";
        QTest::newRow("title screen") << BattleScene{} << "Title screen. A click on the picture starts a battle.";
        QTest::newRow("new battle") << battle()
                                    << "New battle. Player1's turn. No wind. " + tanks + "Wins: Player1 0, Player2 0.";
        BattleScene windy = battle();
        windy.wind = -3;
        windy.wins[1] = 12;
        QTest::newRow("wind to the left, wins carried over")
            << windy << "New battle. Player1's turn. Wind 3 to the left. " + tanks + "Wins: Player1 0, Player2 12.";
        windy.wind = 5;
        QTest::newRow("wind to the right")
            << windy << "New battle. Player1's turn. Wind 5 to the right. " + tanks + "Wins: Player1 0, Player2 12.";
        // Short by 549 - 312 = 237 columns.
        QTest::newRow("crater short of the target")
            << after(battle(), 1, GroundHit, 312)
            << "Player1's shot dug a crater at column 312, 237 columns short of Player2's tank. Player2's turn. "
               "No wind. " +
                   tanks + "Wins: Player1 0, Player2 0.";
        // Player 2 shoots to the left: beyond player 1 is further left.
        QTest::newRow("player 2's crater past the target")
            << after(battle(), 2, GroundHit, 20)
            << "Player2's shot dug a crater at column 20, 39 columns past Player1's tank. Player1's turn. No wind. " +
                   tanks + "Wins: Player1 0, Player2 0.";
        // A shot lost at the target's own column is said to be right below it.
        QTest::newRow("lost through the bottom on the field")
            << after(battle(), 1, NoHit, 549)
            << "Player1's shot left the field through the bottom at column 549, right below Player2's tank. "
               "Player2's turn. No wind. " +
                   tanks + "Wins: Player1 0, Player2 0.";
        // 610 - 549 = 61 columns past, beyond the right edge.
        QTest::newRow("lost beyond the right edge")
            << after(battle(), 1, NoHit, 610)
            << "Player1's shot left the field through the bottom beyond the right edge, 61 columns past Player2's "
               "tank. Player2's turn. No wind. " +
                   tanks + "Wins: Player1 0, Player2 0.";
        // 549 - (-1) = 550 columns short, beyond the left edge.
        QTest::newRow("lost behind the shooter, beyond the left edge")
            << after(battle(), 1, NoHit, -1)
            << "Player1's shot left the field through the bottom beyond the left edge, 550 columns short of "
               "Player2's tank. Player2's turn. No wind. " +
                   tanks + "Wins: Player1 0, Player2 0.";
        QTest::newRow("player 1 wins")
            << after(battle(), 1, Player2Hit, 549, 190)
            << "Player 1 Win!! Player1's shot hit Player2's tank. Wins: Player1 1, Player2 0. "
               "A click on the picture starts the next battle, in which Player2 fires first.";
        // The winner is the one whose tank was not hit.
        QTest::newRow("player 2 hits its own tank")
            << after(battle(), 2, Player2Hit, 549, 190)
            << "Player 1 Win!! Player2's shot hit its own tank. Wins: Player1 1, Player2 0. "
               "A click on the picture starts the next battle, in which Player1 fires first.";
    }
    void description()
    {
        QFETCH(BattleScene, scene);
        QFETCH(QString, text);
        QCOMPARE(describeBattle(scene), text);
    }

    // The ground's words change at 75, 150 and 225 pixels above the bottom.
    void groundWords_data()
    {
        // Each row gives a ground row and the phrase with its height, 400 minus the row: 325 gives
        // 75, the top of low ground; 324 gives 76, a low hill.
        QTest::addColumn<int>("groundRow");
        QTest::addColumn<QString>("words");
        QTest::newRow("lowest ground") << 375 << "on low ground, 25 pixels";
        QTest::newRow("start of the walk") << 325 << "on low ground, 75 pixels";
        QTest::newRow("just above") << 324 << "on a low hill, 76 pixels";
        QTest::newRow("top of a low hill") << 250 << "on a low hill, 150 pixels";
        QTest::newRow("a hill") << 249 << "on a hill, 151 pixels";
        QTest::newRow("top of a hill") << 175 << "on a hill, 225 pixels";
        QTest::newRow("a high hill") << 174 << "on a high hill, 226 pixels";
        QTest::newRow("highest ground") << 100 << "on a high hill, 300 pixels";
    }
    void groundWords()
    {
        QFETCH(int, groundRow);
        QFETCH(QString, words);
        BattleScene scene = battle();
        // The tank's Y is taken as 22 rows above its ground.
        scene.players[0].Y = std::uint16_t(groundRow - 22);
        QVERIFY2(describeBattle(scene).contains("Player1's tank stands left at column 59, " + words),
                 qPrintable(describeBattle(scene)));
    }

    void announcements()
    {
        QCOMPARE(turnAnnouncement(1), QStringLiteral("Player1's turn"));
        QCOMPARE(turnAnnouncement(2), QStringLiteral("Player2's turn"));
        // Zero wind has its own sentence; a negative wind is told as its size to the left.
        QCOMPARE(windWords(0), QStringLiteral("No wind."));
        QCOMPARE(windWords(-5), QStringLiteral("Wind 5 to the left."));
    }
};

SKYBALLER_TEST_MAIN(BattleDescriptionTest)
#include "battle_description_test.moc"
