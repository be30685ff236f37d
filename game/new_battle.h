// A new battle: the wind, the landscape and the two tanks.
#pragma once

#include "platform/surface.h"

#include <QString>

#include <cstdint>
#include <functional>

// The clicked window's client width, read afresh wherever the walk needs it.
using ClientWidth = std::function<int()>;

// -5 to +5 from one draw of the generator.
std::int8_t drawWind();
// "← 3", "無風", "→ 5": the arrow points the way the shell is pushed.
QString windCaption(std::int8_t wind);

// The terrain line in lime from column 0 to the client width, with a level
// section under each tank, and each tank's Y from it; draws 82 slopes.
void walkTerrain(Surface& surface, std::uint16_t fieldHeight, const ClientWidth& clientWidth);

// Sky, terrain line, ground fill and both tanks; leaves pen and brush in
// player 2's colour.
void paintBattlefield(Surface& surface, std::uint16_t fieldHeight, const ClientWidth& clientWidth);
