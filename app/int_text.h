// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The integer text rule: how every text of the program is read as an
// integer, and how integers are written.
#pragma once

#include "platform/error_display.h"

#include <QString>

#include <cstdint>

// Raised when a text is not an integer; the message quotes the whole text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Leading blanks (code 32 only), then either an optional sign and decimal
// digits within the signed 32-bit range, or "$" and up to 32 bits of
// hexadecimal digits read in two's complement; nothing may follow.
// Throws EConvertError for anything else.
std::int32_t textToInt(const QString& text);

// Plain decimal digits, "-" first when negative.
QString intToText(std::int64_t value);
