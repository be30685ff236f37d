// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Reads random texts with textToInt and with a reading of its own built on
// std::from_chars; both must agree on the value or on the rejection, and a
// rejection must carry the exact message.
#include "app/int_text.h"
#include "fuzz_text.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// textToInt's value, or nothing with its message in `message`.
std::optional<std::int32_t> readText(const QString& text, QString& message)
{
    try {
        return textToInt(text);
    } catch (const EConvertError& error) {
        message = error.message();
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = decode(data, size);
    const std::optional<std::int32_t> expected = referenceInt(text);
    QString message;
    const std::optional<std::int32_t> value = readText(text, message);
    if (value != expected)
        mismatch(text, u"read as %1, expected %2"_s.arg(describe(value), describe(expected)));
    if (!value) {
        if (message != rejection(text))
            mismatch(text, u"message \"%1\""_s.arg(message));
        return 0;
    }
    const QString written = intToText(*value);
    const std::optional<std::int32_t> again = readText(written, message);
    if (written != QString::fromStdString(std::to_string(*value)) || again != value)
        mismatch(text, u"%1 written as \"%2\", which reads as %3"_s.arg(describe(value), written, describe(again)));
    return 0;
}
