// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The integer text rule: text to a 32-bit integer, decimal or $ hexadecimal,
// and integers back to decimal text.
#include "app/int_text.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The context of the error's spoken words in the translations.
struct IntTextWords {
    Q_DECLARE_TR_FUNCTIONS(IntText)
};

std::optional<int> digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    else
        return std::nullopt;
    if (value >= base)
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> parse(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    int base = 10;
    std::uint64_t limit = 0x7FFFFFFF;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        limit = 0xFFFFFFFF;
        ++i;
    } else if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        if (negative)
            limit = 0x80000000;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const std::optional<int> digit = digitValue(text[i], base);
        if (!digit)
            return std::nullopt;
        value = value * base + *digit;
        if (value > limit)
            return std::nullopt;
    }
    // Hexadecimal values from $80000000 up wrap to negatives.
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - value : value);
    return static_cast<std::int32_t>(bits);
}

} // namespace

std::int32_t textToInt(const QString& text)
{
    if (const std::optional<std::int32_t> value = parse(text))
        return *value;
    throw EConvertError(QStringLiteral("'%1' は整数ではありません").arg(text),
                        IntTextWords::tr("'%1' is not an integer").arg(text));
}

QString intToText(std::int64_t value)
{
    return QString::number(value);
}
