// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The wind's caption and the winner's banner as the window shows them.
#include "game/captions.h"

#include "app/int_text.h"

QString windCaption(std::int8_t wind)
{
    if (wind < 0)
        return QStringLiteral("← ") + QString::number(-wind);
    if (wind > 0)
        return QStringLiteral("→ ") + QString::number(wind);
    return QStringLiteral("無風");
}

QString winnerBanner(std::uint8_t n)
{
    return QStringLiteral("Player ") + intToText(n) + QStringLiteral(" Win!!");
}
