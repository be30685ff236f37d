// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The Exit handlers' range rule on a text alone.
#include "app/hold_in_range.h"

#include "app/int_text.h"

HeldText holdInRange(const QString& text, std::int32_t minimum, std::int32_t maximum)
{
    QString held = text;
    if (textToInt(held) > maximum)
        held = intToText(maximum);
    if (textToInt(held) < minimum)
        held = intToText(minimum);
    return {held, textToInt(held)};
}
