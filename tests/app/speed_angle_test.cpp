// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Each player's speed and angle live as a box's text and a bar's position:
// leaving a box clamps it into range and moves the bar; every scroll action
// rewrites the box; a text that is not an integer brings up the error box.
#include "test_support.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// A window on screen with both panels shown and active, so focus moves.
struct ShownForm {
    // The form is a member, so it is built before the constructor runs and destroyed along with
    // the ShownForm at the end of each test.
    TForm1 form;
    // Both group boxes start hidden, so they are shown here. The wait for activation is needed
    // because key clicks and focus changes only reach controls in an active window.
    ShownForm()
    {
        form.show();
        form.GroupBox1->show();
        form.GroupBox2->show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    TEdit* box(const QString& name) { return form.findChild<TEdit*>(name); }
    TScrollBar* bar(const QString& name) { return form.findChild<TScrollBar*>(name); }
    // Maps a box to the bar that holds its value. Anything that is not P1V, P1t or P2v falls
    // through to p2tbar, which is the right bar only for p2t.
    TScrollBar* barOf(TEdit* edit)
    {
        return edit == form.P1V   ? form.P1Vbar
               : edit == form.P1t ? form.p1tbar
               : edit == form.P2v ? form.p2vbar
                                  : form.p2tbar;
    }
    // Types into the box as a user would, replacing what it held.
    void type(TEdit* edit, const QString& text)
    {
        // Focuses the box, selects all of it and deletes it, then types one character at a time,
        // so the text changes through key events as it would for a user. The final comparison
        // fails if the box alters anything typed, such as a leading blank.
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }
};

// Gives a control's centre in window coordinates, which is what presses sent to the window handle
// need; the press then reaches whichever control lies under that point.
QPoint centreIn(QWidget* window, QWidget* control)
{
    return control->mapTo(window, control->rect().center());
}

} // namespace

class SpeedAngleTest : public QObject {
    Q_OBJECT

private slots:
    // Runs resetPlayers before every test function and before each data row.
    void init() { resetPlayers(); }

    void leavingABoxClampsItIntoRange_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // Each row gives the box, the text typed, the text after leaving the box and the bar's
        // position after leaving. For example, speed 200 is above 120, so the box becomes "120"
        // and the bar moves to 120.
        QTest::newRow("speed 200 comes down to 120") << "P1V"
                                                     << "200"
                                                     << "120" << 120;
        QTest::newRow("speed 30 comes up to 50") << "P1V"
                                                 << "30"
                                                 << "50" << 50;
        QTest::newRow("angle -5 comes up to 0") << "P1t"
                                                << "-5"
                                                << "0" << 0;
        QTest::newRow("angle 91 comes down to 90") << "P1t"
                                                   << "91"
                                                   << "90" << 90;
        QTest::newRow("player 2's speed 121") << "P2v"
                                              << "121"
                                              << "120" << 120;
        QTest::newRow("player 2's angle -1") << "p2t"
                                             << "-1"
                                             << "0" << 0;
        // The row name reads $FFFFFFFF as -1, which is below the lowest speed of 50, so the box
        // becomes "50".
        QTest::newRow("$FFFFFFFF reads as -1") << "P2v"
                                               << "$FFFFFFFF"
                                               << "50" << 50;
        // -2147483648 is the lowest 32-bit integer, so it still reads as a number and is clamped
        // up to 0 rather than rejected.
        QTest::newRow("huge negative") << "P1t"
                                       << "-2147483648"
                                       << "0" << 0;
        // A text in range stays exactly as typed; only the bar is canonical.
        QTest::newRow("leading blank") << "P1V"
                                       << " 60"
                                       << " 60" << 60;
        QTest::newRow("plus sign") << "P1t"
                                   << "+60"
                                   << "+60" << 60;
        QTest::newRow("leading zero") << "P2v"
                                      << "060"
                                      << "060" << 60;
        // "$3C" is hexadecimal 3 × 16 + 12 = 60, inside 0 to 90, so the text stays "$3C" and only
        // the bar shows 60.
        QTest::newRow("hexadecimal") << "p2t"
                                     << "$3C"
                                     << "$3C" << 60;
        // The ends of each range are kept as they are: a speed of 50 and an angle of 90 are
        // neither raised nor lowered.
        QTest::newRow("lowest speed") << "P1V"
                                      << "50"
                                      << "50" << 50;
        QTest::newRow("highest angle") << "P1t"
                                       << "90"
                                       << "90" << 90;
    }
    // errors is set up before any typing, and its texts must be empty at the end, so no row here
    // may raise the error box; the Tab press is the exit that clamps.
    void leavingABoxClampsItIntoRange()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, position);
        ShownForm shown;
        ErrorCapture errors;
        TEdit* edit = shown.box(box);
        shown.type(edit, typed);
        // Typing alone changes nothing else.
        QCOMPARE(shown.barOf(edit)->position(), edit == shown.form.P1V || edit == shown.form.P2v ? 70 : 45);
        // The Tab press is the exit; only after it do the box text and the bar take their clamped
        // values.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), text);
        QCOMPARE(shown.barOf(edit)->position(), position);
        QVERIFY(errors.texts.isEmpty());
    }

    // The box keeps its text, the bar its position, and the box names the
    // whole text as read.
    void leavingABoxWithoutAnIntegerShowsTheError_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("out of range") << "P1V"
                                      << "2147483648";
        // A trailing blank is rejected, although a leading blank is kept as typed in the clamping
        // test.
        QTest::newRow("trailing blank") << "P1V"
                                        << "60 ";
        QTest::newRow("blank inside") << "P1t"
                                      << "6 0";
        QTest::newRow("decimal point") << "P2v"
                                       << "6.5";
        QTest::newRow("exponent") << "p2t"
                                  << "1e2";
        QTest::newRow("letters") << "P1V"
                                 << "abc";
        // A sign before the $ of a hexadecimal number is rejected, while "$FFFFFFFF" on its own is
        // read as -1 and clamped.
        QTest::newRow("signed hexadecimal") << "P1t"
                                            << "-$10";
        QTest::newRow("empty") << "P2v"
                               << "";
    }
    // The message quotes the typed text through arg(), so each row expects exactly what was typed
    // between the quotes. The box keeps that text after the error.
    void leavingABoxWithoutAnIntegerShowsTheError()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        ShownForm shown;
        ErrorCapture errors;
        TEdit* edit = shown.box(box);
        // Read before typing, so the final comparison shows that a failed exit leaves the bar
        // where it was.
        const int position = shown.barOf(edit)->position();
        shown.type(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(errors.texts, QStringList{QStringLiteral("'%1' は整数ではありません.").arg(typed)});
        QCOMPARE(errors.captions, QStringList{QStringLiteral("Skyballer")});
        QCOMPARE(edit->text(), typed);
        QCOMPARE(shown.barOf(edit)->position(), position);
    }

    // Every way of leaving the box for another control of the window counts;
    // switching to another application and the box's context menu do not.
    void whatCountsAsLeavingTheBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("exits");
        QTest::newRow("Tab") << "tab" << true;
        QTest::newRow("Shift-Tab") << "backtab" << true;
        QTest::newRow("click on the bar") << "click" << true;
        QTest::newRow("focus moved by the program") << "program" << true;
        QTest::newRow("another application") << "deactivate" << false;
        QTest::newRow("context menu") << "popup" << false;
    }
    // Every row types 200 into P1V and then leaves the box one way. An exit clamps the text to
    // "120"; anything that is not an exit leaves "200".
    void whatCountsAsLeavingTheBox()
    {
        QFETCH(QString, how);
        QFETCH(bool, exits);
        ShownForm shown;
        TEdit* edit = shown.form.P1V;
        shown.type(edit, QStringLiteral("200"));
        if (how == "tab") {
            QTest::keyClick(edit, Qt::Key_Tab);
        } else if (how == "backtab") {
            QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (how == "click") {
            // The bar takes the focus on a click, so pressing its centre moves the focus out of
            // the box.
            QTest::mouseClick(shown.form.p1tbar, Qt::LeftButton, {}, shown.form.p1tbar->rect().center());
        } else if (how == "program") {
            shown.form.P1t->setFocus();
        } else {
            // The two cases that are not exits are simulated by sending a FocusOut with the
            // matching reason straight to the box. The reason alone, not any real window or menu,
            // decides whether the exit runs.
            QFocusEvent out(QEvent::FocusOut, how == "deactivate" ? Qt::ActiveWindowFocusReason : Qt::PopupFocusReason);
            QApplication::sendEvent(edit, &out);
        }
        QCOMPARE(edit->text(), exits ? QStringLiteral("120") : QStringLiteral("200"));
    }

    // The box's exit runs before the fire button's click.
    void exitRunsBeforeTheClick()
    {
        ShownForm shown;
        shown.type(shown.form.P1V, QStringLiteral("200"));
        QString textAtClick;
        // This handler reads the box at the moment clicked is emitted; seeing "120" there shows
        // that the exit had already clamped the typed 200 by then.
        connect(shown.form.Button1, &QPushButton::clicked, this, [&] { textAtClick = shown.form.P1V->text(); });
        QTest::mouseClick(shown.form.Button1, Qt::LeftButton);
        QCOMPARE(textAtClick, QStringLiteral("120"));
    }

    // Bars start at 70 for speed and 45 for angle and move 1 per line and 10 per page. So page
    // forward on p2vbar goes from 70 to 80, page back on p2tbar from 45 to 35, and a trough click
    // on p1tbar from 45 to 55.
    void everyScrollActionRewritesTheBox_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("arrow forward") << "P1Vbar"
                                       << "line forward"
                                       << "71" << 71;
        QTest::newRow("arrow back") << "p1tbar"
                                    << "line back"
                                    << "44" << 44;
        QTest::newRow("page forward") << "p2vbar"
                                      << "page forward"
                                      << "80" << 80;
        QTest::newRow("page back") << "p2tbar"
                                   << "page back"
                                   << "35" << 35;
        QTest::newRow("to the start") << "P1Vbar"
                                      << "home"
                                      << "50" << 50;
        QTest::newRow("to the end") << "p1tbar"
                                    << "end"
                                    << "90" << 90;
        // On these horizontal bars, Left and Up step back one unit, and Right and Down step
        // forward one unit.
        QTest::newRow("Left goes back") << "P1Vbar"
                                        << "key Left"
                                        << "69" << 69;
        QTest::newRow("Right goes forward") << "P1Vbar"
                                            << "key Right"
                                            << "71" << 71;
        QTest::newRow("Up goes back") << "p1tbar"
                                      << "key Up"
                                      << "44" << 44;
        QTest::newRow("Down goes forward") << "p1tbar"
                                           << "key Down"
                                           << "46" << 46;
        QTest::newRow("PgUp") << "p2vbar"
                              << "key PageUp"
                              << "60" << 60;
        QTest::newRow("PgDn") << "p2vbar"
                              << "key PageDown"
                              << "80" << 80;
        QTest::newRow("Home") << "p2tbar"
                              << "key Home"
                              << "0" << 0;
        QTest::newRow("End") << "p2tbar"
                             << "key End"
                             << "90" << 90;
        // A wheel turned away from the user (positive vertical delta) steps back one unit and
        // turned towards steps forward, so 70 becomes 69 or 71.
        QTest::newRow("wheel away goes back") << "P1Vbar"
                                              << "wheel away"
                                              << "69" << 69;
        QTest::newRow("wheel towards goes forward") << "P1Vbar"
                                                    << "wheel towards"
                                                    << "71" << 71;
        QTest::newRow("click on the right arrow") << "P1Vbar"
                                                  << "click right arrow"
                                                  << "71" << 71;
        QTest::newRow("click in the trough") << "p1tbar"
                                             << "click trough right"
                                             << "55" << 55;
    }
    void everyScrollActionRewritesTheBox()
    {
        QFETCH(QString, bar);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(int, position);
        ShownForm shown;
        TScrollBar* scrollBar = shown.bar(bar);
        TEdit* edit = bar == "P1Vbar"   ? shown.form.P1V
                      : bar == "p1tbar" ? shown.form.P1t
                      : bar == "p2vbar" ? shown.form.P2v
                                        : shown.form.p2t;
        // Puts "+0" in front of the box text, so "70" becomes "+070" with the same value. The
        // expected texts are plain decimals, so the box must be rewritten from the bar, not kept
        // as it was.
        edit->setText(QStringLiteral("+0") + edit->text()); // any form of the value
        // The focus goes to the bar so that key clicks are handled by it.
        scrollBar->setFocus();
        const QMap<QString, QAbstractSlider::SliderAction> actions{
            {"line forward", QAbstractSlider::SliderSingleStepAdd},
            {"line back", QAbstractSlider::SliderSingleStepSub},
            {"page forward", QAbstractSlider::SliderPageStepAdd},
            {"page back", QAbstractSlider::SliderPageStepSub},
            {"home", QAbstractSlider::SliderToMinimum},
            {"end", QAbstractSlider::SliderToMaximum}};
        const QMap<QString, Qt::Key> keys{{"key Left", Qt::Key_Left},     {"key Right", Qt::Key_Right},
                                          {"key Up", Qt::Key_Up},         {"key Down", Qt::Key_Down},
                                          {"key PageUp", Qt::Key_PageUp}, {"key PageDown", Qt::Key_PageDown},
                                          {"key Home", Qt::Key_Home},     {"key End", Qt::Key_End}};
        if (actions.contains(action)) {
            // triggerAction performs the slider action directly, without any mouse or key event.
            scrollBar->triggerAction(actions[action]);
        } else if (keys.contains(action)) {
            QTest::keyClick(scrollBar, keys[action]);
        } else if (action.startsWith("wheel")) {
            const QPoint at = scrollBar->rect().center();
            // One wheel notch is 120 units of angle delta; the pixel delta is left empty.
            QWheelEvent wheel(at, scrollBar->mapToGlobal(at), {}, QPoint(0, action == "wheel away" ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(scrollBar, &wheel);
        } else {
            // On a 100-pixel-wide bar, 4 from the right end (x 96) hits the right arrow, and 25
            // from it (x 75) lands in the trough right of the thumb, which pages forward.
            const QPoint at(action == "click right arrow" ? scrollBar->width() - 4 : scrollBar->width() - 25,
                            scrollBar->height() / 2);
            QTest::mouseClick(scrollBar, Qt::LeftButton, {}, at);
        }
        QCOMPARE(edit->text(), text);
        QCOMPARE(scrollBar->position(), position);
    }

    // "+120" is in range, so leaving the box keeps that text and sets the bar to 120. A
    // right-arrow click at the maximum cannot move the bar, yet the box is still rewritten to
    // "120", so the rewrite follows the action, not a change of position.
    void arrowAtTheEndStillRewritesTheBox()
    {
        ShownForm shown;
        shown.type(shown.form.P1V, QStringLiteral("+120"));
        QTest::keyClick(shown.form.P1V, Qt::Key_Tab);
        QCOMPARE(shown.form.P1Vbar->position(), 120);
        QCOMPARE(shown.form.P1V->text(), QStringLiteral("+120"));
        QTest::mouseClick(shown.form.P1Vbar, Qt::LeftButton, {}, QPoint(shown.form.P1Vbar->width() - 4, 10));
        QCOMPARE(shown.form.P1Vbar->position(), 120);
        QCOMPARE(shown.form.P1V->text(), QStringLiteral("120"));
    }

    // While the thumb is held, each setSliderPosition emits scrolled, and the box already shows
    // that position. Releasing the thumb emits once more at 60, which is why "60" appears twice
    // among the five texts.
    void draggingTheThumbShowsEveryPosition()
    {
        ShownForm shown;
        TScrollBar* bar = shown.form.p1tbar;
        QStringList seen;
        connect(bar, &TScrollBar::scrolled, this, [&] { seen << shown.form.P1t->text(); });
        bar->setSliderDown(true);
        for (int position : {46, 47, 50, 60})
            bar->setSliderPosition(position);
        bar->setSliderDown(false);
        QCOMPARE(seen, (QStringList{"46", "47", "50", "60", "60"}));
        QCOMPARE(bar->position(), 60);
    }

    // setPosition from code emits no scrolled, so the box keeps "70". The value 500 is above the
    // maximum and ends at 120 without an error.
    void positionSetByTheProgramRaisesNoEvent()
    {
        ShownForm shown;
        int events = 0;
        connect(shown.form.P1Vbar, &TScrollBar::scrolled, this, [&] { ++events; });
        shown.form.P1Vbar->setPosition(99);
        shown.form.P1Vbar->setPosition(500); // clamped to the range without error
        QCOMPARE(events, 0);
        QCOMPARE(shown.form.P1Vbar->position(), 120);
        QCOMPARE(shown.form.P1V->text(), QStringLiteral("70"));
    }

    // The real box, opened by an exit that a mouse press on another control
    // caused: the release comes while the box is up; after OK nothing may be
    // left half-done. The press is spent on the error: no shot, no scrolling.
    void errorBoxDuringAPressLeavesNothingHalfDone_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("fire button") << "Button1";
        QTest::newRow("scroll bar's right arrow") << "p1tbar";
    }
    void errorBoxDuringAPressLeavesNothingHalfDone()
    {
        QFETCH(QString, target);
        ShownForm shown;
        TForm1& form = shown.form;
        // ImageClick moves on from the title screen so that a click on Button1 can fire, as the
        // click at the end of the test shows.
        form.ImageClick(form.Image);
        InstantPause pause;
        shown.type(form.P1V, QStringLiteral("abc"));
        QWidget* control = form.findChild<QWidget*>(target);
        // The fire button is pressed at its centre; the bar is pressed 4 pixels from its right
        // end, on its right arrow.
        const QPoint at = target == "Button1"
                              ? centreIn(&form, control)
                              : control->mapTo(&form, QPoint(control->width() - 4, control->height() / 2));
        QString boxText, boxTitle;
        QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
        // A zero-delay timer runs once the event loop turns, which happens while the error box is
        // open. From there it records the box, releases the mouse while the box is still up, and
        // clicks OK.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxText = box->text();
            boxTitle = box->windowTitle();
            boxIcon = box->icon();
            QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at);
        // Gives the event loop 300 ms to process whatever the press and the release left queued
        // before the checks run.
        QTest::qWait(300);

        QCOMPARE(boxText, QStringLiteral("'abc' は整数ではありません."));
        QCOMPARE(boxTitle, QStringLiteral("Skyballer"));
        QCOMPARE(boxIcon, QMessageBox::Critical);
        QVERIFY(!form.Button1->isDown());
        QVERIFY(!form.p1tbar->isSliderDown());
        QCOMPARE(form.p1tbar->position(), 45);
        QCOMPARE(form.P1V->text(), QStringLiteral("abc"));
        // pause.count stays 0 here and must rise after the valid click below, so it shows whether
        // a shot ran.
        QCOMPARE(pause.count, 0);
        QVERIFY(form.GroupBox1->isVisible());
        // The next click works as usual.
        form.P1V->setText(QStringLiteral("70"));
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, centreIn(&form, form.Button1));
        QVERIFY(pause.count > 0);
    }

    // The box opened from inside a focus change (the angle box's exit, as a
    // click moves into the speed box): once it is closed, the speed box that
    // holds the keyboard still runs its exit when the focus leaves it.
    void speedBoxStillExitsAfterTheErrorBox()
    {
        ShownForm shown;
        TForm1& form = shown.form;
        form.ImageClick(form.Image);
        // With "x" in the angle box, the press into the speed box moves the focus there, which
        // runs the angle box's exit and raises the error.
        shown.type(form.P1t, QStringLiteral("x"));
        const QPoint intoSpeedBox = centreIn(&form, form.P1V);
        QString boxText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxText = box->text();
            QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, intoSpeedBox);
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, intoSpeedBox);
        // QTRY_VERIFY keeps processing events until the modal box has closed, or fails after its
        // default timeout.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(boxText, QStringLiteral("'x' は整数ではありません."));

        // Keys sent to the window reach P1V only if it holds the focus: End moves the cursor past
        // "70" and the 0 makes the text "700".
        QTest::keyClick(form.windowHandle(), Qt::Key_End);
        QTest::keyClick(form.windowHandle(), Qt::Key_0);
        QCOMPARE(form.P1V->text(), QStringLiteral("700"));
        // Clicking p1tbar's right arrow takes the focus from P1V, whose exit clamps 700 to 120 and
        // moves P1Vbar to 120. The arrow also steps the angle bar from 45 to 46, which rewrites
        // P1t's "x" as "46".
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          form.p1tbar->mapTo(&form, QPoint(form.p1tbar->width() - 4, form.p1tbar->height() / 2)));
        QCOMPARE(form.P1t->text(), QStringLiteral("46"));
        QCOMPARE(form.P1V->text(), QStringLiteral("120"));
        QCOMPARE(form.P1Vbar->position(), 120);
    }
};

SKYBALLER_TEST_MAIN(SpeedAngleTest)
#include "speed_angle_test.moc"
