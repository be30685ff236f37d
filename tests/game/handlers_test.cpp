// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// TForm1's game handlers on a real window: its state right after creation,
// the wind's caption, and the click that starts a battle with its guard
// and panels. The fire button's are in shot_outcome_test.
#include "game/captions.h"
#include "game/new_battle.h"
#include "platform/clock.h"
#include "test_support.h"

#include <QTest>

namespace {

// The field size in pixels; the reference surfaces below are built at this size so their pixels
// line up with the form's canvas.
constexpr int W = 610;
constexpr int H = 400;

} // namespace

class HandlersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetPlayers(); }

    void stateRightAfterFormCreate()
    {
        // The clock is read just before and just after construction to bound the seed. The check
        // below is skipped when the two readings wrap past midnight.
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
        // Before any battle each tank is on its own column, 59 and 549, at row 0. Player 1 has the
        // blue tank with a teal trail, player 2 the red tank with a maroon trail.
        compare(Players[1], 59, 0x00FF0000, 0x00808000);
        compare(Players[2], 549, 0x000000FF, 0x00000080);
        // Seeded from the clock's milliseconds since midnight, UTC.
        if (after >= before)
            QVERIFY(generatorState() >= before && generatorState() <= after);
    }

    // An error raised while the window is created is shown in the box; the
    // steps before it stay done, those after it are not run, and the window
    // still opens.
    void errorInFormCreateIsShownAndTheWindowStillOpens()
    {
        ErrorCapture errors;
        // Swaps in a clock that throws and puts the previous one back on destruction, so later
        // tests get the real clock even when a failed comparison ends this one early.
        struct BrokenClock {
            ClockFunction previous =
                setClock([]() -> std::uint32_t { throw Exception(QStringLiteral("the clock cannot be read")); });
            ~BrokenClock() { setClock(previous); }
        } brokenClock;
        TForm1 form;
        QCOMPARE(errors.captions, QStringList{QStringLiteral("Skyballer")});
        // The message is shown with a full stop added, under the window's title as caption.
        QCOMPARE(errors.texts, QStringList{QStringLiteral("the clock cannot be read.")});
        QCOMPARE(TForm1State::fieldHeight(form), std::uint16_t(400));
        // The field height set before the clock read stays, while the tank column keeps the 0 that
        // resetPlayers left.
        QCOMPARE(Players[1].X, std::uint16_t(0));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Label8->caption(), QStringLiteral("click here."));
    }

    void windAndItsCaption_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("wind");
        QTest::addColumn<QString>("caption");
        // Each seed makes the wind draw 0, 5 or 10, and the wind is the draw minus 5. A leftward
        // wind shows a left arrow and its strength, and zero shows the calm caption.
        QTest::newRow("draw 0: strongest leftward") << 649090867u << -5 << QStringLiteral("← 5");
        QTest::newRow("draw 5: calm") << 2796574515u << 0 << QStringLiteral("無風");
        QTest::newRow("draw 10: strongest rightward") << 1298181734u << 5 << QStringLiteral("→ 5");
    }
    void windAndItsCaption()
    {
        QFETCH(quint32, seed);
        QFETCH(int, wind);
        QFETCH(QString, caption);
        setGeneratorState(seed);
        QCOMPARE(int(drawWind()), wind);
        QCOMPARE(windCaption(std::int8_t(wind)), caption);
        // A wind that no draw produced checks that any negative value is shown by its magnitude.
        QCOMPARE(windCaption(-3), QStringLiteral("← 3"));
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
        // The seed is set after show, so the click's wind draw is the 10 of the battlefield test's
        // first row, giving wind 5.
        setGeneratorState(37230123);
        QTest::mouseClick(form.findChild<QWidget*>(target), Qt::LeftButton, {}, QPoint(3, 3));

        QVERIFY(TForm1State::inBattle(form));
        QVERIFY(form.Label7->isHidden());
        QVERIFY(form.Label8->isHidden());
        QVERIFY(form.GroupBox1->isVisible());
        QVERIFY(!form.GroupBox2->isVisible());
        QCOMPARE(int(TForm1State::wind(form)), 5);
        QCOMPARE(form.Label4->caption(), QStringLiteral("→ 5"));

        // Replays the same seed on a fresh surface, drawing the wind first so the landscape sees
        // the same generator state the click did.
        setGeneratorState(37230123);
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
        // These snapshots are taken after the first battle starts. A second click on the picture,
        // and a direct call with the title as sender, must leave them and the panels unchanged.
        const std::uint32_t seed = generatorState();
        const auto pixels = pixelsOf(form.Image->canvas());
        const QString wind = form.Label4->caption();

        QTest::mouseClick(form.Image, Qt::LeftButton, {}, QPoint(300, 300));
        form.ImageClick(form.Label7);
        QCOMPARE(generatorState(), seed);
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
        const std::uint32_t seed = generatorState();
        // Neither the bottom panel nor the wind label starts a battle, so no draw is taken and no
        // canvas is made.
        QTest::mouseClick(form.Panel1, Qt::LeftButton, {}, QPoint(300, 30));
        QTest::mouseClick(form.Label4, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!TForm1State::inBattle(form));
        QCOMPARE(generatorState(), seed);
        QVERIFY(!form.Image->hasCanvas());
    }

    // The player who did not fire the deciding shot begins the next battle.
    void nextBattleKeepsTheVisiblePanel()
    {
        TForm1 form;
        form.show();
        // With player 2's panel showing, the new battle keeps it and leaves player 1's panel
        // hidden.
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
        // Scribbles over the first battle, then clears the flag so the next click is accepted.
        // Only a full repaint can make every pixel match the fresh reference.
        canvas.setPenColor(clTeal);
        canvas.moveTo(0, 0);
        canvas.lineTo(609, 399);
        canvas.setBrushColor(clWhite);
        canvas.ellipse(300, 380, 310, 390);
        TForm1State::setInBattle(form, false);

        // The state is read after the first battle, so the reference replays the draws of the
        // second.
        const std::uint32_t seed = generatorState();
        form.ImageClick(form.Image);
        setGeneratorState(seed);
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
        // Before any battle, the window's grey background shows at (20, 20). After the first click
        // that point is sky, since the ground never rises above row 100.
        QCOMPARE(form.grab().toImage().pixelColor(20, 20), QColor(0xF0, 0xF0, 0xF0));
        form.ImageClick(form.Image);
        QCOMPARE(form.grab().toImage().pixelColor(20, 20), QColor(Qt::white));
    }
};

SKYBALLER_TEST_MAIN(HandlersTest)
#include "handlers_test.moc"
