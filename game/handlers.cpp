// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// TForm1's game handlers: the window's creation, a new battle, a shot's
// flight and its outcome. They read the controls, call the game's rules and
// write captions, colours and visibility.
#include "app/battle_description.h"
#include "app/int_text.h"
#include "app/main_window.h"
#include "game/battlefield.h"
#include "game/captions.h"
#include "game/new_battle.h"
#include "game/shot_flight.h"
#include "game/shot_outcome.h"
#include "platform/controls.h"
#include "platform/pause.h"

#include <QApplication>

void TForm1::FormCreate(QObject*)
{
    InBattle = false;
    FieldHeight = static_cast<std::uint16_t>(Image->height());
    SeedRandom();
    // Each player's row stays as it is until a battle sets it.
    for (const int n : {1, 2}) {
        Players[n].X = StartingPlayers[n].X;
        Players[n].Color = StartingPlayers[n].Color;
        Players[n].TrailColor = StartingPlayers[n].TrailColor;
    }
}

void TForm1::ImageClick(QObject*)
{
    if (InBattle)
        return;
    Label7->hide();
    Label8->hide();
    Wind = drawWind();
    Label4->setCaption(windCaption(Wind));
    const TankRows rows = paintBattlefield(
        Image->canvas(), FieldHeight, [this] { return width(); }, Players[1], Players[2]);
    Players[1].Y = rows.Y1;
    Players[2].Y = rows.Y2;
    if (!isSetVisible(GroupBox2))
        GroupBox1->show();
    InBattle = true;
    reportBattle({});
}

void TForm1::Button1Click(QObject* Sender)
{
    if (!InBattle)
        return;
    const HeldInput::Hold hold(*heldInput);
    const int Shooter = Sender == Button1 ? 1 : 2;
    // Firing without the focus leaving a box (an assistive technology's press,
    // a window system that skipped a focus change) must not skip its exit:
    // both boxes are clamped into range as leaving them would, before being read.
    if (Shooter == 1) {
        P1VExit(P1V);
        P1tExit(P1t);
    } else {
        P2VExit(P2v);
        P2tExit(p2t);
    }
    const TEdit* speedBox = Shooter == 1 ? P1V : P2v;
    const TEdit* angleBox = Shooter == 1 ? P1t : p2t;
    // Read one by one, so that a bad speed is reported before a bad angle.
    const int speed = textToInt(speedBox->text());
    const int angle = textToInt(angleBox->text());
    const auto [SpeedX, SpeedY] = launchSpeeds(Shooter, speed, angle);

    Surface& canvas = Image->canvas();
    canvas.setPenColor(Players[Shooter].TrailColor);
    // Each step is on screen at once; input waits until the shot is over.
    const FlightEnd end =
        flyShell(canvas, Players[Shooter], SpeedX, SpeedY, Wind, FieldHeight, [this](const FlightStep&) {
            Image->repaintNow();
            Sleep(10);
        });
    settleShot(end.HitCode, Shooter, end.OffsetX, end.OffsetY);
}

void TForm1::settleShot(std::uint8_t HitCode, int Shooter, std::int16_t OffsetX, std::int16_t OffsetY)
{
    const int px = Players[Shooter].X + OffsetX;
    const int py = Players[Shooter].Y + OffsetY;
    if (HitCode == Player2Hit || HitCode == Player1Hit) {
        // The winner follows from the tank that was hit, not from who fired.
        InBattle = false;
        drawExplosion(Image->canvas(), Players[HitCode == Player2Hit ? 2 : 1]);
        ShowWinner(HitCode);
        TLabel* score = HitCode == Player2Hit ? Label10 : Label12;
        score->setCaption(intToText(countWin(textToInt(score->caption()))));
    } else if (HitCode == GroundHit) {
        digCrater(Image->canvas(), px, py);
    }
    swapTurn();
    reportBattle({Shooter, HitCode, px, py});
}

void TForm1::swapTurn()
{
    TGroupBox* leaving = isSetVisible(GroupBox1) ? GroupBox1 : GroupBox2;
    TGroupBox* coming = leaving == GroupBox1 ? GroupBox2 : GroupBox1;
    // Qt would leave the keyboard focus on the hidden fire button, and Space
    // would fire it again out of turn.
    if (QWidget* focus = QApplication::focusWidget(); focus && leaving->isAncestorOf(focus))
        focus->clearFocus();
    leaving->hide();
    coming->show();
}

void TForm1::ShowWinner(std::uint8_t n)
{
    Winner = n;
    Label7->setFontColor(Players[n].Color);
    Label7->setCaption(winnerBanner(n));
    Label7->show();
    Label8->show();
}
