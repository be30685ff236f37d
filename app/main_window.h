// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The game's one window, TForm1: its controls and its event handlers. The
// controls, layout, tab order, wiring and the speed and angle handlers are
// defined in app/main_window.cpp; the game's handlers in game/handlers.cpp,
// beside the rules they call (game/*.h). What assistive technology reads
// is told in app/accessibility.cpp, which takes the window.
#pragma once

#include "platform/controls.h"
#include "platform/held_input.h"
#include "platform/picture.h"
#include "platform/scroll_bar.h"

#include <QPushButton>
#include <QWidget>

#include <cstdint>

struct ShotReport;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the controls, wires them and runs FormCreate (app/main_window.cpp).
    TForm1();

    // The controls in creation order (app/main_window.cpp).
    TImage* Image;
    TPanel* Panel1;
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TEdit* P1V;
    TScrollBar* P1Vbar;
    TLabel* Label2;
    TEdit* P1t;
    TScrollBar* p1tbar;
    QPushButton* Button1;
    TGroupBox* GroupBox2;
    TLabel* Label5;
    TLabel* Label6;
    TEdit* P2v;
    TScrollBar* p2vbar;
    TEdit* p2t;
    TScrollBar* p2tbar;
    QPushButton* Button2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label7 = nullptr; // null until created: assistive technology looks for it
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;

    // The event handlers; Sender is the control that raised the event.
    // The game's (game/handlers.cpp): the window's creation, a new battle,
    // a shot's flight and outcome.
    void FormCreate(QObject* Sender);
    void ImageClick(QObject* Sender);
    void Button1Click(QObject* Sender);
    // The speed and angle controls' (app/main_window.cpp).
    void Scroll(QObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
    void P1VExit(QObject* Sender);
    void P1tExit(QObject* Sender);
    void P2VExit(QObject* Sender);
    void P2tExit(QObject* Sender);

    // The winner whose banner the title label shows, from a battle's end
    // until the next battle; 0 while it shows none (app/main_window.cpp).
    std::uint8_t shownWinner() const;

private:
    // app/main_window.cpp
    void createControls();
    void wireEvents();
    // game/handlers.cpp: a shot's outcome and the turn switch.
    void settleShot(std::uint8_t HitCode, int Shooter, std::int16_t OffsetX, std::int16_t OffsetY);
    void swapTurn();
    void ShowWinner(std::uint8_t n);
    // app/main_window.cpp: the battle told to assistive technology after
    // every handler that changes it.
    void reportBattle(const ShotReport& lastShot);

    // The game's state between events, written and read by the game's handlers.
    std::int8_t Wind = 0;
    std::uint16_t FieldHeight = 0;
    bool InBattle = false;
    std::uint8_t Winner = 0; // the last battle's winner; 0 before the first ends

    // A shot holds the window; clicks given meanwhile go where they were aimed.
    HeldInput* heldInput;

    // Tests read and set the game state through this one door.
    friend struct TForm1State;
};

// The main window, once the application has created it.
extern TForm1* Form1;

// Titles the application, gives it its icon and pins its look (Fusion, button
// face #F0F0F0), so that the fixed layout does not depend on the desktop;
// installs the game's accessible interfaces, speaking the session's
// language, makes the flight's pauses end on time and lets the caret rest
// when the game is left alone.
void prepareApplication();
