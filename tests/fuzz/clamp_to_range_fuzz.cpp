// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Leaves random texts through clampToRange, the rule behind the speed and
// angle boxes' Exit handlers, and checks the text and bar position it gives
// against a reading of that rule of its own: upper bound first, each test
// reading the text afresh, a text in range kept as typed.
#include "app/clamp_to_range.h"
#include "app/int_text.h"
#include "fuzz_text.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

struct Range {
    std::int32_t minimum;
    std::int32_t maximum;
};

QString decimal(std::int32_t value)
{
    return QString::fromStdString(std::to_string(value));
}

// What the box should hold after leaving it, or nothing for a rejection.
std::optional<QString> expectedText(const QString& typed, Range range)
{
    if (!referenceInt(typed))
        return std::nullopt;
    QString text = typed;
    if (*referenceInt(text) > range.maximum)
        text = decimal(range.maximum);
    if (*referenceInt(text) < range.minimum)
        text = decimal(range.minimum);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks the range: the speed bar's, the angle bar's, or
    // any two bounds from the next eight bytes, crossed ones included,
    // where only the order of the two tests decides.
    if (size == 0)
        return 0;
    Range range{50, 120};
    if (data[0] % 3 == 1) {
        range = {0, 90};
    } else if (data[0] % 3 == 2) {
        if (size < 9)
            return 0;
        std::memcpy(&range.minimum, data + 1, 4);
        std::memcpy(&range.maximum, data + 5, 4);
        data += 8;
        size -= 8;
    }
    const QString typed = decode(data + 1, size - 1);
    const std::optional<QString> expected = expectedText(typed, range);
    const QString in = u" in %1..%2"_s.arg(range.minimum).arg(range.maximum);
    try {
        const ClampedText clamped = clampToRange(typed, range.minimum, range.maximum);
        if (!expected)
            mismatch(typed, u"clamped to \"%1\"%2, expected a rejection"_s.arg(clamped.text, in));
        if (clamped.text != *expected || clamped.position != *referenceInt(*expected))
            mismatch(typed, u"clamped to \"%1\" at %2%3, expected \"%4\""_s.arg(clamped.text)
                                .arg(clamped.position)
                                .arg(in, *expected));
    } catch (const EConvertError& error) {
        if (expected)
            mismatch(typed, u"rejected%1, expected \"%2\""_s.arg(in, *expected));
        if (error.message() != rejection(typed))
            mismatch(typed, u"message \"%1\""_s.arg(error.message()));
    }
    return 0;
}
