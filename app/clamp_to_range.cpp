// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The Exit handlers' range rule on a text alone.
#include "app/clamp_to_range.h"

#include "app/int_text.h"

ClampedText clampToRange(const QString& text, std::int32_t minimum, std::int32_t maximum)
{
    QString clamped = text;
    if (textToInt(clamped) > maximum)
        clamped = intToText(maximum);
    if (textToInt(clamped) < minimum)
        clamped = intToText(minimum);
    return {clamped, textToInt(clamped)};
}
