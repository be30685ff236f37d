// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What the window's tests share beside the rules' support: the window's game
// state, a captured error box, a pause that does not sleep, the battle for a
// shot test and the application as the game sets it up.
#pragma once

#include "app/main_window.h"
#include "game/battlefield.h"
#include "platform/error_display.h"
#include "platform/pause.h"
#include "rules_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <cstdint>

// The one door to TForm1's private game state.
struct TForm1State {
    static bool inBattle(const TForm1& form) { return form.InBattle; }
    static void setInBattle(TForm1& form, bool value) { form.InBattle = value; }
    static std::int8_t wind(const TForm1& form) { return form.Wind; }
    static void setWind(TForm1& form, std::int8_t value) { form.Wind = value; }
    static std::uint16_t fieldHeight(const TForm1& form) { return form.FieldHeight; }
};

// While alive, error boxes are recorded instead of shown: each entry is the
// box's text; the caption must be the application's title.
class ErrorCapture {
public:
    ErrorCapture()
        : previous_(setErrorBox([this](const QString& caption, const QString& text, const QString&) {
              captions << caption;
              texts << text;
          }))
    {}
    ~ErrorCapture() { setErrorBox(previous_); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    QStringList captions;
    QStringList texts;

private:
    ErrorBox previous_;
};

// While alive, Sleep returns at once; the pauses asked for are counted.
class InstantPause {
public:
    InstantPause()
        : previous_(setPause([this](unsigned milliseconds) {
              total += milliseconds;
              ++count;
          }))
    {}
    ~InstantPause() { setPause(previous_); }
    InstantPause(const InstantPause&) = delete;
    InstantPause& operator=(const InstantPause&) = delete;

    unsigned total = 0;
    int count = 0;

private:
    PauseFunction previous_;
};

// A battle in progress on the shown window with both tanks' reference rows
// at 200, no wind, and speed 50 and angle 0 in both panels; the caller then
// paints the scene the shot is to meet.
inline void startShotTestBattle(TForm1& form)
{
    form.show();
    form.ImageClick(form.Image);
    Players[1].Y = 200;
    Players[2].Y = 200;
    TForm1State::setWind(form, 0);
    for (TEdit* box : {form.P1V, form.P2v})
        box->setText(QStringLiteral("50"));
    for (TEdit* box : {form.P1t, form.p2t})
        box->setText(QStringLiteral("0"));
}

// The shot test battle with the scene instead of a landscape.
inline void startShotTestBattle(TForm1& form, ShotScene scene)
{
    startShotTestBattle(form);
    drawShotScene(form.Image->canvas(), scene);
}

// Queues a press of the main button on the window as the window system does,
// given at that input time; it is handled once the event loop turns.
inline void postPress(QWidget& window, QPoint at, ulong given)
{
    auto* press = new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), QPointF(at),
                                  window.windowHandle()->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
    press->setTimestamp(given);
    QCoreApplication::postEvent(window.windowHandle(), press);
}

// A test program's main: the application as the game sets it up.
#define SKYBALLER_TEST_MAIN(TestClass)                                                                                 \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        prepareApplication();                                                                                          \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
