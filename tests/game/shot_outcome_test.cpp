// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The fire button on a real window: the shot's outcome for each kind of end,
// the winner, the score, the crater and the turn.
#include "game/shot_flight.h"
#include "test_support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSet>
#include <QTest>

namespace {

constexpr int W = 610;
constexpr int H = 400;

ShotScene sceneNamed(const QString& scene)
{
    return scene == "red on the way"      ? ShotScene::Red
           : scene == "blue on the way"   ? ShotScene::Blue
           : scene == "ground on the way" ? ShotScene::Ground
                                          : ShotScene::Nothing;
}

// The shot test battle, the scene instead of a landscape.
void prepareBattle(TForm1& form, const QString& scene)
{
    startShotTestBattle(form, sceneNamed(scene));
}

QPushButton* fireButton(TForm1& form, int shooter)
{
    if (shooter == 2) {
        form.GroupBox1->hide();
        form.GroupBox2->show();
    }
    return shooter == 1 ? form.Button1 : form.Button2;
}

// The picture after the shot against the scene, at the pixels that decide
// it. Steps 0 to 3 read (59, 200), (71, 200), (84, 201), (97, 203) for
// player 1 and the mirror columns for player 2; each step leaves a 2 x 2
// dot in the trail colour whose lower right pixel it read. Whatever else
// changed is the outcome's: explosion lines in the trail colour within 50
// pixels of the hit tank's centre, or the white crater around the last read.
void verifyPicture(const Surface& shown, const QString& scene, int shooter, int hitCode)
{
    Surface before(W, H);
    drawShotScene(before, sceneNamed(scene));
    const TColor trail = Players[shooter].TrailColor;
    const int x0 = shooter == 1 ? 59 : 549;
    const int sign = shooter == 1 ? 1 : -1;
    const QPoint reads[] = {{x0, 200}, {x0 + 12 * sign, 200}, {x0 + 25 * sign, 201}, {x0 + 38 * sign, 203}};
    QSet<QPoint> dots;
    for (const QPoint& read : reads)
        dots.unite({read, read - QPoint(1, 0), read - QPoint(0, 1), read - QPoint(1, 1)});
    const QPoint last = reads[3];
    const QRect crater(last - QPoint(5, 5), last + QPoint(4, 4));
    const QPoint centre = hitCode == 1 ? QPoint(549, 211) : QPoint(59, 211);
    const QRect reach(centre.x() - 50, 200 - 50, 100, 100);
    int explosion = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const TColor pixel = shown.pixel(x, y);
            if (hitCode == 3 && crater.contains(x, y) && pixel == clWhite)
                continue;
            if (dots.contains({x, y}) || (hitCode == 0 && pixel != before.pixel(x, y))) {
                QCOMPARE(pixel, trail);
            } else if ((hitCode == 1 || hitCode == 2) && pixel != before.pixel(x, y)) {
                QVERIFY(reach.contains(x, y));
                QCOMPARE(pixel, trail);
                ++explosion;
            } else {
                QCOMPARE(pixel, before.pixel(x, y));
            }
        }
    if (hitCode == 1 || hitCode == 2) {
        QCOMPARE(shown.pixel(centre.x(), centre.y()), trail);
        // Twenty lines, most of them long.
        QVERIFY(explosion >= 100);
        // From seed 4242 the 13th and 14th draws below 100 are 61 and 28
        // (worked out apart from the game's code): the row's draw first, the
        // seventh line runs level to 22 pixels left of the centre, its end
        // pixel left unpainted.
        for (int x = centre.x() - 21; x <= centre.x(); ++x)
            QCOMPARE(shown.pixel(x, centre.y()), trail);
        QCOMPARE(shown.pixel(centre.x() - 22, centre.y()), clWhite);
    } else if (hitCode == 3) {
        // Lime before the shot: the crater's middle and rim are white, its surroundings lime.
        for (const QPoint& white : {last + QPoint(0, 3), last + QPoint(-4, 0), last + QPoint(4, 0)})
            QCOMPARE(shown.pixel(white.x(), white.y()), clWhite);
        for (const QPoint& lime : {last + QPoint(0, 6), last + QPoint(-6, 2), last + QPoint(6, 2)})
            QCOMPARE(shown.pixel(lime.x(), lime.y()), clLime);
    }
}

} // namespace

class ShotOutcomeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetPlayers(); }

    void outcomeOfEachKindOfShot_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("shooter");
        QTest::addColumn<int>("hitCode");
        QTest::addColumn<int>("winner");
        QTest::newRow("player 1 hits player 2's tank") << "red on the way" << 1 << 1 << 1;
        QTest::newRow("player 2 hits player 1's tank") << "blue on the way" << 2 << 2 << 2;
        // The winner follows from the tank hit, not from who fired.
        QTest::newRow("player 2's shell on red") << "red on the way" << 2 << 1 << 1;
        QTest::newRow("ground hit digs a crater") << "ground on the way" << 1 << 3 << 0;
        QTest::newRow("player 2's ground hit") << "ground on the way" << 2 << 3 << 0;
        QTest::newRow("lost through the bottom") << "nothing" << 1 << 0 << 0;
    }
    void outcomeOfEachKindOfShot()
    {
        QFETCH(QString, scene);
        QFETCH(int, shooter);
        QFETCH(int, hitCode);
        QFETCH(int, winner);
        TForm1 form;
        prepareBattle(form, scene);
        InstantPause pause;
        ErrorCapture errors;
        QPushButton* button = fireButton(form, shooter);
        const std::uint32_t seed = 4242;
        setGeneratorState(seed);

        button->click();

        const std::uint32_t seedAfterShot = generatorState();
        QVERIFY(errors.texts.isEmpty());
        verifyPicture(form.Image->canvas(), scene, shooter, hitCode);
        const bool tankHit = winner != 0;
        QCOMPARE(TForm1State::inBattle(form), !tankHit);
        QCOMPARE(seedAfterShot, generatorStateAfter(seed, tankHit ? 40 : 0));
        QCOMPARE(form.Label7->isVisible(), tankHit);
        QCOMPARE(form.Label8->isVisible(), tankHit);
        QCOMPARE(form.Label10->caption(), QString(winner == 1 ? "1" : "0"));
        QCOMPARE(form.Label12->caption(), QString(winner == 2 ? "1" : "0"));
        if (tankHit) {
            QCOMPARE(form.Label7->caption(), QStringLiteral("Player %1 Win!!").arg(winner));
            QCOMPARE(form.Label7->fontColor(), Players[winner].Color);
            QCOMPARE(form.Label8->caption(), QStringLiteral("click here."));
        }
        if (hitCode == 3) {
            QCOMPARE(form.Image->canvas().penColor(), clWhite);
            QCOMPARE(form.Image->canvas().brushColor(), clWhite);
        } else {
            QCOMPARE(form.Image->canvas().penColor(), Players[shooter].TrailColor);
        }
        // The turn passes after every kind of shot.
        QCOMPARE(form.GroupBox1->isVisible(), shooter == 2);
        QCOMPARE(form.GroupBox2->isVisible(), shooter == 1);
    }

    void everyStepRepaintsAndPauses10Milliseconds()
    {
        TForm1 form;
        prepareBattle(form, "nothing");
        InstantPause pause;
        form.Button1->click();
        QCOMPARE(pause.count, 26);
        QCOMPARE(pause.total, 260u);
    }

    void tenthWinGrowsTheScoreToTheLeft()
    {
        TForm1 form;
        prepareBattle(form, "red on the way");
        InstantPause pause;
        form.Label10->setCaption(QStringLiteral("9"));
        const QRect before = form.Label10->geometry();
        form.Button1->click();
        QCOMPARE(form.Label10->caption(), QStringLiteral("10"));
        QCOMPARE(form.Label10->geometry().right(), before.right());
        QCOMPARE(before.right() + 1, 263);
        QVERIFY(form.Label10->geometry().left() < before.left());
    }

    void scoreStopsAtTheTopOfItsRange_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("one below the top") << "2147483646"
                                           << "2147483647";
        QTest::newRow("at the top it stays") << "2147483647"
                                             << "2147483647";
    }
    // A win never writes a score that the next win could not read back, and
    // the rest of the outcome runs: banner, end of the battle, turn switch.
    void scoreStopsAtTheTopOfItsRange()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        TForm1 form;
        prepareBattle(form, "red on the way");
        InstantPause pause;
        ErrorCapture errors;
        form.Label10->setCaption(before);
        form.Button1->click();
        QCOMPARE(form.Label10->caption(), after);
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(form.Label7->caption(), QStringLiteral("Player 1 Win!!"));
        QVERIFY(!TForm1State::inBattle(form));
        QVERIFY(form.GroupBox2->isVisible() && !form.GroupBox1->isVisible());
    }

    // Near the bottom edge only the part of the crater on the picture is painted.
    void craterAtTheEdgeIsClipped()
    {
        TForm1 form;
        prepareBattle(form, "nothing");
        InstantPause pause;
        Players[1].Y = 390;
        Surface& canvas = form.Image->canvas();
        canvas.setBrushColor(clLime);
        canvas.fillRect(0, 398, W, H);
        form.Button1->click();
        // The shell came down on (121, 398): the crater spans rows 393 to 402.
        for (int x = 110; x < 130; ++x)
            QCOMPARE(canvas.pixel(x, 399) == clWhite, x >= 116 && x <= 125);
        QCOMPARE(canvas.pixel(121, 393), clWhite);
        QCOMPARE(canvas.pixel(121, 392), clWhite);
        QVERIFY(TForm1State::inBattle(form));
    }

    void fireButtonDoesNothingOutsideABattle()
    {
        TForm1 form;
        form.show();
        InstantPause pause;
        ErrorCapture errors;
        form.P1V->setText(QStringLiteral("abc"));
        const std::uint32_t seed = generatorState();
        form.Button1Click(form.Button1);
        form.Button1Click(form.Button2);
        QCOMPARE(pause.count, 0);
        QVERIFY(errors.texts.isEmpty());
        QVERIFY(!form.Image->hasCanvas());
        QVERIFY(form.GroupBox1->isHidden() && form.GroupBox2->isHidden());
        QCOMPARE(generatorState(), seed);
    }

    void fireButtonIsIdleAfterATankHitUntilTheNextBattle()
    {
        TForm1 form;
        prepareBattle(form, "red on the way");
        InstantPause pause;
        form.Button1->click();
        const int steps = pause.count;
        const auto picture = pixelsOf(form.Image->canvas());
        form.Button2->click();
        QCOMPARE(pause.count, steps);
        QVERIFY(pixelsOf(form.Image->canvas()) == picture);
        QVERIFY(form.GroupBox2->isVisible());
        // Player 2 begins the next battle.
        QTest::mouseClick(form.Label8, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(TForm1State::inBattle(form));
        QVERIFY(form.GroupBox2->isVisible());
        QVERIFY(!form.GroupBox1->isVisible());
    }

    void rejectedTextStopsTheShotBeforeAnythingIsDrawn_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad speed") << "abc"
                                   << "45"
                                   << "'abc' は整数ではありません.";
        QTest::newRow("bad angle") << "70"
                                   << " 4 5"
                                   << "' 4 5' は整数ではありません.";
        QTest::newRow("both bad: the speed is read first") << ""
                                                           << "x"
                                                           << "'' は整数ではありません.";
    }
    void rejectedTextStopsTheShotBeforeAnythingIsDrawn()
    {
        QFETCH(QString, speed);
        QFETCH(QString, angle);
        QFETCH(QString, message);
        TForm1 form;
        prepareBattle(form, "ground on the way");
        InstantPause pause;
        ErrorCapture errors;
        form.P1V->setText(speed);
        form.P1t->setText(angle);
        Surface& canvas = form.Image->canvas();
        canvas.setPenColor(clBlack);
        const auto picture = pixelsOf(canvas);

        form.Button1->click();

        QCOMPARE(errors.texts, QStringList{message});
        QCOMPARE(errors.captions, QStringList{QStringLiteral("Skyballer")});
        QVERIFY(pixelsOf(canvas) == picture);
        QCOMPARE(canvas.penColor(), clBlack);
        QCOMPARE(pause.count, 0);
        QVERIFY(TForm1State::inBattle(form));
        QVERIFY(form.GroupBox1->isVisible());
        QCOMPARE(form.P1V->text(), speed);
    }

    // Hiding the panel takes the focus off its fire button: Space must not
    // fire again before the other player has fired.
    void spaceAfterAShotDoesNothingUntilTheOtherPlayerFires()
    {
        TForm1 form;
        prepareBattle(form, "nothing");
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        InstantPause pause;
        form.Button1->setFocus();
        QTest::keyClick(form.Button1, Qt::Key_Space);
        const int steps = pause.count;
        QVERIFY(steps > 0);
        QVERIFY(form.GroupBox2->isVisible());
        QVERIFY(!form.GroupBox1->isAncestorOf(QApplication::focusWidget()));

        QTest::keyClick(&form, Qt::Key_Space);
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Space);
        QCOMPARE(pause.count, steps);
        QVERIFY(form.GroupBox2->isVisible());

        form.Button2->setFocus();
        QTest::keyClick(form.Button2, Qt::Key_Space);
        QVERIFY(pause.count > steps);
        QVERIFY(form.GroupBox1->isVisible());
    }

    // Ways to fire while a speed of 700 still sits in the box that holds the
    // keyboard, its exit never having run: the shot must still fly at 120.
    void firingClampsTheSpeedIntoRangeWhenItsExitWasSkipped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click while another window is active") << "other window";
        QTest::newRow("assistive technology's press") << "accessible press";
        QTest::newRow("click while the box's context menu is open") << "context menu";
    }
    void firingClampsTheSpeedIntoRangeWhenItsExitWasSkipped()
    {
        QFETCH(QString, how);
        TForm1 form;
        prepareBattle(form, "nothing");
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        InstantPause pause;
        ErrorCapture errors;
        form.P1t->setText(QStringLiteral("45"));
        form.P1V->setFocus(Qt::MouseFocusReason);
        form.P1V->selectAll();
        QTest::keyClicks(form.P1V, QStringLiteral("700"));
        const QPoint fire = form.Button1->mapTo(&form, form.Button1->rect().center());

        QWidget other;
        if (how == "other window") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, fire);
        } else if (how == "accessible press") {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form.Button1);
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, form.P1V->mapTo(&form, QPoint(5, 5)));
            QTRY_VERIFY(QApplication::activePopupWidget());
            // Well clear of the fire button, so that the click lands beside it.
            QApplication::activePopupWidget()->move(0, 0);
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, fire);
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, fire);
        }
        QTRY_VERIFY(pause.count > 0);

        Surface field(W, H);
        int steps = 0;
        flyShell(field, Players[1], horizontalSpeed(120, 45), verticalSpeed(120, 45), 0, H,
                 [&](const FlightStep&) { ++steps; });
        QCOMPARE(pause.count, steps);
        QCOMPARE(form.P1V->text(), QStringLiteral("120"));
        QCOMPARE(form.P1Vbar->position(), 120);
        QVERIFY(errors.texts.isEmpty());
    }

    // A click given during the flight goes where it was given: not to player
    // 2's fire button that the panel swap puts there, but still to the
    // picture when the winner's banner has come over it.
    void clickGivenDuringTheFlightGoesWhereItWasGiven_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("clickOn");
        QTest::newRow("where player 2's fire button appears") << "nothing"
                                                              << "Button2";
        QTest::newRow("the picture where the banner appears") << "red on the way"
                                                              << "Label7";
    }
    void clickGivenDuringTheFlightGoesWhereItWasGiven()
    {
        QFETCH(QString, scene);
        QFETCH(QString, clickOn);
        TForm1 form;
        prepareBattle(form, scene);
        QWidget* target = form.findChild<QWidget*>(clickOn);
        const QPoint at = target->mapTo(&form, target->rect().center());
        int steps = 0;
        const PauseFunction sleep = setPause([&](unsigned) {
            if (steps++ == 0) {
                postPress(form, at, QTest::lastMouseTimestamp + 1);
                QTest::qSleep(5);
            }
        });
        const QPoint fire = form.Button1->mapTo(&form, form.Button1->rect().center());
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, fire);
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, fire);
        const int flight = steps;
        QCoreApplication::processEvents();
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
        setPause(sleep);

        QVERIFY(flight > 0);
        QCOMPARE(steps, flight);
        QVERIFY(form.GroupBox2->isVisible());
        QVERIFY(TForm1State::inBattle(form));
        // After the win the click started the next battle.
        QVERIFY(!form.Label7->isVisible());
    }
};

SKYBALLER_TEST_MAIN(ShotOutcomeTest)
#include "shot_outcome_test.moc"
