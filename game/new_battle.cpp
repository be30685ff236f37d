// A click on the picture or on either title label starts a new battle.
#include "game/new_battle.h"

#include "app/main_window.h"
#include "game/battle_description.h"
#include "game/battlefield.h"
#include "platform/controls.h"

namespace {

constexpr int StepWidth = 7;
constexpr int TankSection = 21;
constexpr int TankHeight = 22;
constexpr int HighestGround = 100;

} // namespace

std::int8_t drawWind()
{
    return static_cast<std::int8_t>(static_cast<int>(RandomBelow(11)) - 5);
}

QString windCaption(std::int8_t wind)
{
    if (wind < 0)
        return QStringLiteral("← ") + QString::number(-wind);
    if (wind > 0)
        return QStringLiteral("→ ") + QString::number(wind);
    return QStringLiteral("無風");
}

void walkTerrain(Surface& surface, std::uint16_t fieldHeight, const ClientWidth& clientWidth)
{
    const int lowestGround = fieldHeight - 25;
    std::uint16_t GroundRow = fieldHeight - 75;
    std::uint16_t Column = 0;
    surface.moveTo(0, GroundRow);
    while (clientWidth() > Column) {
        if (Column == Players[1].X - 10) {
            Column += TankSection;
            Players[1].Y = GroundRow - TankHeight;
        } else if (Column == Players[2].X - 10) {
            Column += TankSection;
            Players[2].Y = GroundRow - TankHeight;
        } else {
            // The ground rises on average in the left half and falls in the
            // right half, so the tanks tend to stand on the low flanks.
            std::int8_t Slope = Column < clientWidth() / 2 ? static_cast<std::int8_t>(RandomBelow(37)) - 20
                                                           : static_cast<std::int8_t>(RandomBelow(37)) - 16;
            if (GroundRow + Slope > lowestGround)
                Slope = static_cast<std::int8_t>(lowestGround - GroundRow);
            if (GroundRow + Slope < HighestGround)
                Slope = static_cast<std::int8_t>(HighestGround - GroundRow);
            GroundRow += Slope;
            Column += StepWidth;
        }
        surface.lineTo(Column, GroundRow);
    }
}

void paintBattlefield(Surface& surface, std::uint16_t fieldHeight, const ClientWidth& clientWidth)
{
    surface.setBrushColor(clWhite);
    surface.fillRect(0, 0, clientWidth(), fieldHeight);
    surface.setBrushColor(clLime);
    surface.setPenColor(clLime);
    walkTerrain(surface, fieldHeight, clientWidth);
    // The seed lies below the lowest possible ground row.
    surface.floodFill(1, fieldHeight - 1, clLime);
    for (int player : {1, 2}) {
        const TPlayerInfo& tank = Players[player];
        surface.setPenColor(tank.Color);
        surface.setBrushColor(tank.Color);
        surface.ellipse(tank.X - 10, tank.Y + 1, tank.X + 11, tank.Y + 22);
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
    paintBattlefield(Image->canvas(), FieldHeight, [this] { return width(); });
    if (!isSetVisible(GroupBox2))
        GroupBox1->show();
    InBattle = true;
    reportBattle({});
}
