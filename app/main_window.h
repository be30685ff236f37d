// The game's one window: its controls, layout, tab order and event wiring.
#pragma once

#include "platform/controls.h"
#include "platform/held_input.h"

#include <QPushButton>
#include <QWidget>

#include <cstdint>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();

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
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;

    // The event handlers; Sender is the control that raised the event.
    void FormCreate(QObject* Sender);
    void ImageClick(QObject* Sender);
    void Scroll(QObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
    void P1VExit(QObject* Sender);
    void P1tExit(QObject* Sender);
    void P2VExit(QObject* Sender);
    void P2tExit(QObject* Sender);
    void Button1Click(QObject* Sender);

private:
    void createControls();
    void wireEvents();
    void swapTurn();
    void settleShot(std::uint8_t HitCode, int Shooter, std::int16_t OffsetX, std::int16_t OffsetY);
    void ShowWinner(std::uint8_t n);

    std::int8_t Wind = 0;
    std::uint16_t FieldHeight = 0;
    bool InBattle = false;

    // A shot holds the window; clicks given meanwhile go where they were aimed.
    HeldInput* heldInput;

    // Tests read and set the game state through this one door.
    friend struct TForm1State;
};

// The main window, once the application has created it.
extern TForm1* Form1;

// Titles the application, gives it its icon and pins its look (Fusion, button
// face #F0F0F0), so that the fixed layout does not depend on the desktop.
void prepareApplication();
