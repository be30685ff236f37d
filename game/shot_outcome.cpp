// The end of a shot: explosion, winner and score, or a crater; then the turn
// passes to the other player.
#include "game/shot_outcome.h"

#include "app/int_text.h"
#include "app/main_window.h"
#include "game/battle_description.h"

#include <QApplication>

void drawExplosion(Surface& surface, const TPlayerInfo& tank)
{
    for (int line = 0; line < 20; ++line) {
        surface.moveTo(tank.X, tank.Y + 11);
        const int r1 = static_cast<int>(RandomBelow(100));
        const int r2 = static_cast<int>(RandomBelow(100));
        surface.lineTo(tank.X + r2 - 50, tank.Y + r1 - 50);
    }
}

void digCrater(Surface& surface, int x, int y)
{
    surface.setPenColor(clWhite);
    surface.setBrushColor(clWhite);
    surface.ellipse(x - 5, y - 5, x + 5, y + 5);
}

QString winnerBanner(std::uint8_t n)
{
    return QStringLiteral("Player ") + intToText(n) + QStringLiteral(" Win!!");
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
        score->setCaption(intToText(static_cast<std::int64_t>(textToInt(score->caption())) + 1));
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
    Label7->setFontColor(Players[n].Color);
    Label7->setCaption(winnerBanner(n));
    Label7->show();
    Label8->show();
}
