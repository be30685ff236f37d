// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The real program in a real window: started on a virtual X display under a
// frozen clock, driven with the mouse and keys as a user drives it, and
// checked on screenshots against a twin window that plays the same battle
// offscreen from the same seed.
#include "x_session.h"

#include "app/main_window.h"
#include "game/battlefield.h"
#include "game/shot_flight.h"
#include "test_support.h"

#include <QDir>
#include <QRegion>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Fails the test with the text, which names the first pixel that differs.
#define VERIFY_NO_MISMATCH(mismatch)                                                                                   \
    do {                                                                                                               \
        const QString text = (mismatch);                                                                               \
        QVERIFY2(text.isEmpty(), qPrintable(text));                                                                    \
    } while (false)

namespace {

// Places in window coordinates; the panel strip starts at row 400.
constexpr QPoint P1VBox{72, 427};
constexpr QPoint P1tBox{72, 450};
constexpr QPoint Button1Face{217, 438};
constexpr QPoint P2vBox{432, 427};
constexpr QPoint P2tBox{432, 450};
constexpr QPoint Button2Face{577, 438};
// Sky, clear of both title labels.
constexpr QPoint IntoPicture{300, 30};
constexpr QRect Picture{0, 0, 610, 400};
constexpr QRect GroupBox1Area{10, 402, 231, 65};
constexpr QRect GroupBox2Area{370, 402, 231, 65};
constexpr TColor Background = 0x00F0F0F0;
// A shot's outcome reaches the screen at the next paint after the flight.
constexpr int ScreenTimeoutMs = 10000;

TColor colorAt(const QImage& shot, int x, int y)
{
    const QRgb rgb = shot.pixel(x, y);
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

int countPixels(const QImage& shot, const QRect& area, const std::function<bool(TColor)>& wanted)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(colorAt(shot, x, y));
    return count;
}

int countColor(const QImage& shot, const QRect& area, TColor color)
{
    return countPixels(shot, area, [color](TColor shown) { return shown == color; });
}

int countColor(const Surface& surface, TColor color)
{
    int count = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            count += surface.pixel(x, y) == color;
    return count;
}

// Text is drawn smoothed: each channel of each of its pixels lies between
// the ink's and the background's.
bool blendOf(TColor shown, TColor ink)
{
    for (int shift : {0, 8, 16}) {
        const TColor channel = (shown >> shift) & 0xFF;
        const TColor inkChannel = (ink >> shift) & 0xFF;
        const TColor backgroundChannel = (Background >> shift) & 0xFF;
        if (channel < std::min(inkChannel, backgroundChannel) || channel > std::max(inkChannel, backgroundChannel))
            return false;
    }
    return true;
}

int inkCount(const QImage& shot, const QRect& area, TColor ink)
{
    return countPixels(shot, area, [ink](TColor shown) { return shown != Background && blendOf(shown, ink); });
}

// Pixels that are neither the background nor text in that ink.
int foreignCount(const QImage& shot, const QRect& area, TColor ink)
{
    return countPixels(shot, area, [ink](TColor shown) { return !blendOf(shown, ink); });
}

QString hex(TColor color)
{
    return u"%1"_s.arg(color, 6, 16, QLatin1Char('0'));
}

// The first pixel of the picture that breaks the rule, or an empty text.
QString pictureMismatch(const QImage& shot, const std::function<bool(int x, int y, TColor shown)>& allowed)
{
    if (shot.isNull())
        return u"no screenshot"_s;
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x)
            if (!allowed(x, y, colorAt(shot, x, y)))
                return u"pixel (%1, %2) shows 0x%3"_s.arg(x).arg(y).arg(hex(colorAt(shot, x, y)));
    return {};
}

void save(const QImage& shot, const QString& name)
{
    QDir().mkpath(u"screenshots"_s);
    shot.save(u"screenshots/%1-%2.png"_s.arg(QLatin1String(QTest::currentTestFunction()), name));
}

QRect windowRect(const TForm1& form, const QWidget* control)
{
    return {control->mapTo(&form, QPoint(0, 0)), control->size()};
}

int visibleShooter(const TForm1& form)
{
    return isSetVisible(form.GroupBox1) ? 1 : 2;
}

struct Shot {
    int speed;
    int angle;
    FlightEnd end;
    int steps;
    QPoint last; // where the last step read the picture
};

// Every speed and angle the controls allow for the visible player, each
// flown on a copy of the twin's picture.
QList<Shot> allShots(const TForm1& twin)
{
    const int shooter = visibleShooter(twin);
    const TPlayerInfo& tank = Players[shooter];
    QList<Shot> shots;
    searchShots(twin.Image->canvas(), shooter, TForm1State::wind(twin), TForm1State::fieldHeight(twin),
                [&](const AimedShot& shot) {
                    shots.append({shot.speed, shot.angle, shot.end, shot.steps,
                                  QPoint(tank.X + shot.end.OffsetX, tank.Y + shot.end.OffsetY)});
                    return false;
                });
    return shots;
}

// A ground hit whose crater lies wholly on the picture, the longest such
// flight, so that screenshots can catch it under way.
std::optional<Shot> longestGroundHit(const TForm1& twin)
{
    QList<Shot> shots = allShots(twin);
    const QRect inside = Picture.adjusted(5, 5, -5, -5);
    shots.removeIf([&](const Shot& shot) { return shot.end.HitCode != GroundHit || !inside.contains(shot.last); });
    if (shots.isEmpty())
        return {};
    return *std::max_element(shots.begin(), shots.end(),
                             [](const Shot& a, const Shot& b) { return a.steps < b.steps; });
}

std::optional<Shot> firstShotWith(const TForm1& twin, std::uint8_t hitCode)
{
    const QList<Shot> shots = allShots(twin);
    const auto found =
        std::find_if(shots.begin(), shots.end(), [hitCode](const Shot& shot) { return shot.end.HitCode == hitCode; });
    return found == shots.end() ? std::nullopt : std::optional<Shot>(*found);
}

// Fires the visible player's shot on the twin, as the fire button does;
// returns the count of trail pixels on the picture after each step.
QList<int> fireTwin(TForm1& twin, const Shot& shot)
{
    const int shooter = visibleShooter(twin);
    (shooter == 1 ? twin.P1V : twin.P2v)->setText(QString::number(shot.speed));
    (shooter == 1 ? twin.P1t : twin.p2t)->setText(QString::number(shot.angle));
    QList<int> trailAfterStep;
    const PauseFunction sleep = setPause(
        [&](unsigned) { trailAfterStep.append(countColor(twin.Image->canvas(), Players[shooter].TrailColor)); });
    twin.Button1Click(shooter == 1 ? twin.Button1 : twin.Button2);
    setPause(sleep);
    return trailAfterStep;
}

} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titleScreenThenBattle();
    void errorBoxThenGameGoesOn();
    void speedBoxExitsAfterTheErrorBox();
    void clickDuringAFlightGoesWhereItWasGiven();
    void wholeGame();

private:
    // Where the screenshot's picture first differs from the twin's, or an
    // empty text.
    QString twinMismatch(const QImage& shot) const;
    // The screenshot once the picture shows exactly the twin's picture; the
    // last one taken when it never does.
    QImage waitForTwinPicture();
    // The visible player's shot, fired on the twin and then in the game:
    // speed and angle typed into the panel's boxes, a click on its fire
    // button. Returns the twin's trail after each step.
    QList<int> fire(const Shot& shot);
    // A click into the picture; the screenshot once it shows the twin's new
    // battle, or the last one taken.
    QImage startBattle();
    bool waitForWindowCount(qsizetype count);

    XSession session;
    std::unique_ptr<TForm1> twin;
};

void RealWindowTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("SKYBALLER").isEmpty(), "SKYBALLER names the game executable");
    QVERIFY2(session.startServer(), "Xvfb did not start");
}

void RealWindowTest::init()
{
    QVERIFY2(session.startGame(), "the game's window was not shown");
    twin = std::make_unique<TForm1>();
    setGeneratorState(XSession::Seed);
}

void RealWindowTest::cleanup()
{
    // Whatever the test did, the game must still be there: no crash.
    const bool survived = session.gameRunning();
    const bool closed = session.stopGame();
    twin.reset();
    QVERIFY2(survived, "the game ended during the test");
    QVERIFY2(closed, "the game did not exit cleanly when its window was closed");
}

QString RealWindowTest::twinMismatch(const QImage& shot) const
{
    // The banner and the prompt, when shown, lie over the picture.
    QRegion labels;
    for (const TLabel* label : {twin->Label7, twin->Label8})
        if (isSetVisible(label))
            labels += windowRect(*twin, label);
    const Surface& expected = twin->Image->canvas();
    return pictureMismatch(shot, [&](int x, int y, TColor shown) {
        return shown == expected.pixel(x, y) || labels.contains({x, y});
    });
}

QImage RealWindowTest::waitForTwinPicture()
{
    QImage shot;
    waitUntil(
        [&] {
            shot = session.screenshot();
            return twinMismatch(shot).isEmpty();
        },
        ScreenTimeoutMs);
    return shot;
}

QList<int> RealWindowTest::fire(const Shot& shot)
{
    const int shooter = visibleShooter(*twin);
    const QList<int> trailAfterStep = fireTwin(*twin, shot);
    session.typeInto(shooter == 1 ? P1VBox : P2vBox, QString::number(shot.speed));
    session.typeInto(shooter == 1 ? P1tBox : P2tBox, QString::number(shot.angle));
    session.click(shooter == 1 ? Button1Face : Button2Face);
    return trailAfterStep;
}

QImage RealWindowTest::startBattle()
{
    twin->ImageClick(nullptr);
    session.click(IntoPicture);
    return waitForTwinPicture();
}

bool RealWindowTest::waitForWindowCount(qsizetype count)
{
    return waitUntil([&] { return session.skyballerWindows().size() == count; }, ScreenTimeoutMs);
}

void RealWindowTest::titleScreenThenBattle()
{
    const QByteArray geometry = session.xdotool({u"getwindowgeometry"_s, u"--shell"_s, session.mainWindow()});
    QVERIFY2(geometry.contains("X=191\nY=102\nWIDTH=610\nHEIGHT=470\n"), geometry.constData());
    QCOMPARE(session.xdotool({u"getwindowname"_s, session.mainWindow()}).trimmed(), QByteArray("Skyballer"));

    const QImage title = session.screenshot();
    save(title, u"title"_s);
    const QRect label7 = windowRect(*twin, twin->Label7);
    const QRect label8 = windowRect(*twin, twin->Label8);
    // The picture is still empty: the window's background, with the title
    // and the prompt in black on it.
    VERIFY_NO_MISMATCH(pictureMismatch(title, [&](int x, int y, TColor shown) {
        return shown == Background || label7.contains(x, y) || label8.contains(x, y);
    }));
    QVERIFY(inkCount(title, label7, clBlack) > 100);
    QCOMPARE(foreignCount(title, label7, clBlack), 0);
    QVERIFY(inkCount(title, label8, clBlack) > 50);
    const auto notBackground = [](TColor shown) { return shown != Background; };
    QCOMPARE(countPixels(title, GroupBox1Area, notBackground), 0);
    QCOMPARE(countPixels(title, GroupBox2Area, notBackground), 0);

    const QImage battle = startBattle();
    save(battle, u"battle"_s);
    VERIFY_NO_MISMATCH(twinMismatch(battle));
    // The twin could share a fault with the game; the tanks' columns are
    // fixed whatever the seed.
    QVERIFY(countColor(battle, QRect(49, 0, 21, 400), clBlue) > 100);
    QCOMPARE(countColor(battle, Picture, clBlue), countColor(battle, QRect(49, 0, 21, 400), clBlue));
    QVERIFY(countColor(battle, QRect(539, 0, 21, 400), clRed) > 100);
    QCOMPARE(countColor(battle, Picture, clRed), countColor(battle, QRect(539, 0, 21, 400), clRed));
    QVERIFY(countColor(battle, Picture, clWhite) > 0);
    QVERIFY(countColor(battle, Picture, clLime) > 0);
    // Player 1's panel, with its blue captions; player 2's place empty.
    QVERIFY(inkCount(battle, GroupBox1Area, clBlue) > 50);
    QCOMPARE(countPixels(battle, GroupBox2Area, notBackground), 0);
}

void RealWindowTest::errorBoxThenGameGoesOn()
{
    const QImage battle = startBattle();
    VERIFY_NO_MISMATCH(twinMismatch(battle));
    const QRect button1 = windowRect(*twin, twin->Button1);

    session.typeInto(P1VBox, u"abc"_s);
    session.keys(u"Tab"_s);
    QVERIFY2(waitForWindowCount(2), "no error box");
    const QStringList windows = session.skyballerWindows();
    const QString box = windows.at(windows.at(0) == session.mainWindow() ? 1 : 0);
    save(session.screenshot(), u"error-box"_s);
    const QByteArray boxState = session.run(u"xprop"_s, {u"-id"_s, box, u"WM_TRANSIENT_FOR"_s, u"_NET_WM_STATE"_s});
    QVERIFY2(boxState.contains("window id # 0x" + QByteArray::number(session.mainWindow().toULongLong(), 16)),
             boxState.constData());
    QVERIFY2(boxState.contains("_NET_WM_STATE_MODAL"), boxState.constData());
    session.keys(u"Return"_s);
    QVERIFY2(waitForWindowCount(1), "the error box did not close on Return");

    // The box still reads "abc": leaving it for the fire button raises the
    // error again, this time while the mouse button is down.
    session.click(P1VBox);
    session.click(Button1Face);
    QVERIFY2(waitForWindowCount(2), "no error box for a press on the fire button");
    session.keys(u"Return"_s);
    QVERIFY2(waitForWindowCount(1), "the error box did not close on Return");
    // With the mouse gone, the fire button looks as it did before: the press
    // that opened the box has not left it held down.
    session.moveMouse(IntoPicture);
    QImage afterBox;
    const bool released = waitUntil(
        [&] {
            afterBox = session.screenshot();
            return afterBox.copy(button1) == battle.copy(button1);
        },
        ScreenTimeoutMs);
    save(afterBox, u"after-box"_s);
    QVERIFY2(released, "the fire button stayed down after the error box");
    QVERIFY2(twinMismatch(afterBox).isEmpty(), "a shot was fired with a bad speed");
    QVERIFY(inkCount(afterBox, GroupBox1Area, clBlue) > 50);

    // Corrected, the same player fires, and the shell flies.
    fire({70, 45, {}, 0, {}});
    const QImage fired = waitForTwinPicture();
    save(fired, u"fired"_s);
    VERIFY_NO_MISMATCH(twinMismatch(fired));
    QVERIFY(countColor(fired, Picture, clTeal) > 0);
}

// The box opens as a click moves from a bad angle into the speed box. With
// no window manager to hand the keyboard back, the speed box must still be
// clamped into range when the focus leaves it afterwards.
void RealWindowTest::speedBoxExitsAfterTheErrorBox()
{
    VERIFY_NO_MISMATCH(twinMismatch(startBattle()));
    session.typeInto(P1tBox, u"x"_s);
    session.click(P1VBox);
    QVERIFY2(waitForWindowCount(2), "no error box");
    session.keys(u"Return"_s);
    QVERIFY2(waitForWindowCount(1), "the error box did not close on Return");
    session.keys(u"End 0"_s);
    // The angle bar's right arrow: the angle becomes 46, the speed of 700
    // comes down to 120.
    const QRect angleBar = windowRect(*twin, twin->p1tbar);
    session.click({angleBar.right() - 3, angleBar.center().y()});
    fireTwin(*twin, {120, 46, {}, 0, {}});
    session.click(Button1Face);
    const QImage fired = waitForTwinPicture();
    save(fired, u"fired"_s);
    VERIFY_NO_MISMATCH(twinMismatch(fired));
}

// Clicks given while a shell flies go where they were given: where player
// 2's fire button appears once the panels swap they fire nothing, and on the
// picture during a winning flight they start the next battle.
void RealWindowTest::clickDuringAFlightGoesWhereItWasGiven()
{
    VERIFY_NO_MISMATCH(twinMismatch(startBattle()));
    const std::optional<Shot> groundHit = longestGroundHit(*twin);
    QVERIFY2(groundHit, "no ground hit for player 1 on this battlefield");
    fire(*groundHit);
    session.click(Button2Face);
    QImage shot = waitForTwinPicture();
    VERIFY_NO_MISMATCH(twinMismatch(shot));

    // Player 2's own shot follows: had the click fired one for them, the
    // turn would be player 1's now and the picture would show that shot.
    const std::optional<Shot> reply = longestGroundHit(*twin);
    QVERIFY2(reply, "no ground hit for player 2 on this battlefield");
    fire(*reply);
    shot = waitForTwinPicture();
    save(shot, u"reply"_s);
    VERIFY_NO_MISMATCH(twinMismatch(shot));

    const std::optional<Shot> winner = firstShotWith(*twin, Player2Hit);
    QVERIFY2(winner, "no hit on player 2's tank on this battlefield");
    fire(*winner);
    session.click(IntoPicture);
    twin->ImageClick(nullptr);
    shot = waitForTwinPicture();
    save(shot, u"next-battle"_s);
    VERIFY_NO_MISMATCH(twinMismatch(shot));
    QVERIFY(!isSetVisible(twin->Label7));
}

void RealWindowTest::wholeGame()
{
    VERIFY_NO_MISMATCH(twinMismatch(startBattle()));

    // Player 1 hits the ground, after a long flight watched on the way.
    const std::optional<Shot> groundHit = longestGroundHit(*twin);
    QVERIFY2(groundHit, "no ground hit for player 1 on this battlefield");
    const Surface beforeShot = twin->Image->canvas();
    const QList<int> trailAfterStep = fire(*groundHit);
    QList<int> stepsSeen;
    QImage shot;
    waitUntil(
        [&] {
            shot = session.screenshot();
            if (twinMismatch(shot).isEmpty())
                return true;
            // Under way the picture is the one before the shot with the
            // trail of the steps flown so far.
            const QString mismatch = pictureMismatch(
                shot, [&](int x, int y, TColor shown) { return shown == beforeShot.pixel(x, y) || shown == clTeal; });
            const int trail = countColor(shot, Picture, clTeal);
            const auto step = std::find(trailAfterStep.begin(), trailAfterStep.end(), trail);
            if (mismatch.isEmpty() && step != trailAfterStep.end() && step != trailAfterStep.end() - 1) {
                if (stepsSeen.isEmpty())
                    save(shot, u"1-flight"_s);
                stepsSeen.append(int(step - trailAfterStep.begin()));
            }
            return false;
        },
        ScreenTimeoutMs);
    save(shot, u"2-crater"_s);
    VERIFY_NO_MISMATCH(twinMismatch(shot));
    QVERIFY2(stepsSeen.size() >= 2,
             qPrintable(u"%1 screenshots caught the flight of %2 steps under way"_s.arg(stepsSeen.size())
                            .arg(trailAfterStep.size())));
    QVERIFY2(std::is_sorted(stepsSeen.begin(), stepsSeen.end()) && stepsSeen.front() < stepsSeen.back(),
             "the trail did not grow from one screenshot to the next");
    // The crater: a white disc 10 pixels across where the ground was hit.
    const QPoint hit = groundHit->last;
    QCOMPARE(beforeShot.pixel(hit.x(), hit.y()), clLime);
    for (int y = hit.y() - 3; y <= hit.y() + 2; ++y)
        for (int x = hit.x() - 3; x <= hit.x() + 2; ++x)
            QCOMPARE(colorAt(shot, x, y), clWhite);
    QCOMPARE(countPixels(shot, GroupBox1Area, [](TColor shown) { return shown != Background; }), 0);
    QVERIFY(inkCount(shot, GroupBox2Area, clRed) > 50);

    // Player 2 digs a crater too.
    const std::optional<Shot> reply = longestGroundHit(*twin);
    QVERIFY2(reply, "no ground hit for player 2 on this battlefield");
    fire(*reply);
    shot = waitForTwinPicture();
    save(shot, u"3-reply"_s);
    VERIFY_NO_MISMATCH(twinMismatch(shot));
    QVERIFY(countColor(shot, Picture, clMaroon) > 0);

    // Player 1 hits player 2's tank and wins.
    const std::optional<Shot> winner = firstShotWith(*twin, Player2Hit);
    QVERIFY2(winner, "no hit on player 2's tank on this battlefield");
    const QImage scoresBefore = shot;
    const QRect score1Before = windowRect(*twin, twin->Label10);
    const QRect score2 = windowRect(*twin, twin->Label12);
    fire(*winner);
    shot = waitForTwinPicture();
    save(shot, u"4-winner"_s);
    VERIFY_NO_MISMATCH(twinMismatch(shot));
    // The explosion: 20 teal lines from the red tank's centre.
    const TPlayerInfo& tank = Players[2];
    QCOMPARE(colorAt(shot, tank.X, tank.Y + 11), clTeal);
    const QRect explosion = QRect(tank.X - 50, tank.Y - 50, 100, 100) & Picture;
    QVERIFY(countColor(shot, explosion, clTeal) >= countColor(scoresBefore, explosion, clTeal) + 40);
    // The banner in the winner's blue over the picture, and the prompt.
    const QRect banner = windowRect(*twin, twin->Label7);
    QCOMPARE(banner.topLeft(), QPoint(192, 104));
    QVERIFY(inkCount(shot, banner, clBlue) > 100);
    QCOMPARE(foreignCount(shot, banner, clBlue), 0);
    QVERIFY(inkCount(shot, windowRect(*twin, twin->Label8), clBlack) > 50);
    // Player 1's score now reads "1", drawn as the twin draws it; player 2's
    // is untouched.
    const QRect score1 = windowRect(*twin, twin->Label10);
    QCOMPARE(score1.right(), score1Before.right());
    QVERIFY(shot.copy(score1Before) != scoresBefore.copy(score1Before));
    QCOMPARE(shot.copy(score1), twin->Label10->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(shot.copy(score2), scoresBefore.copy(score2));
}

SKYBALLER_TEST_MAIN(RealWindowTest)
#include "real_window_test.moc"
