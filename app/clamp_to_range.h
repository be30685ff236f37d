// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What leaving a speed or angle box does to its text and its bar.
#pragma once

#include <QString>

#include <cstdint>

struct ClampedText {
    QString text;          // the box's text afterwards
    std::int32_t position; // where its bar goes
};

// Brings `text` into minimum..maximum: each test reads the text afresh,
// upper bound first; a text already in range stays exactly as typed.
// Throws EConvertError, before anything changes, when the text is not an
// integer.
ClampedText clampToRange(const QString& text, std::int32_t minimum, std::int32_t maximum);
