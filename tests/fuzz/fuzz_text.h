// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// What both fuzz targets share: turning the fuzzer's bytes into a text, a
// reading of integer texts of our own built on std::from_chars, and the
// report of a mismatch.
#pragma once

#include <QString>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// The first byte picks how the others become a text: Latin-1 and UTF-8 let
// the dictionary's pieces through as they are, raw UTF-16 reaches every
// code unit, lone surrogates included.
inline QString decode(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    switch (data[0] % 3) {
    case 0:
        return QString::fromLatin1(bytes, length);
    case 1:
        return QString::fromUtf8(bytes, length);
    default: {
        QString text(length / 2, Qt::Uninitialized);
        std::memcpy(text.data(), bytes, static_cast<std::size_t>(text.size()) * sizeof(QChar));
        return text;
    }
    }
}

// All of `digits` in `base`, or nothing; from_chars itself takes no "+", no
// blank and no "0x", and reports a value out of T's range.
template <typename T> std::optional<T> whole(std::string_view digits, int base)
{
    T value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

// The integer text rule as read here, independently of textToInt.
inline std::optional<std::int32_t> referenceInt(const QString& text)
{
    std::string ascii;
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
        ascii += static_cast<char>(c.unicode());
    }
    std::string_view rest = ascii;
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    if (rest.starts_with('$')) {
        if (const auto bits = whole<std::uint32_t>(rest.substr(1), 16))
            return std::bit_cast<std::int32_t>(*bits);
        return std::nullopt;
    }
    if (rest.starts_with('+') && !rest.substr(1).starts_with('-'))
        rest.remove_prefix(1);
    return whole<std::int32_t>(rest, 10);
}

// The conversion error's message for a text that is not an integer.
inline QString rejection(const QString& text)
{
    return QStringLiteral("'") + text + QStringLiteral("' は整数ではありません");
}

inline QString describe(std::optional<std::int32_t> value)
{
    return value ? QString::number(*value) : QStringLiteral("a rejection");
}

[[noreturn]] inline void mismatch(const QString& text, const QString& what)
{
    std::fprintf(stderr, "text \"%s\" (%lld UTF-16 units): %s\n", text.toUtf8().constData(),
                 static_cast<long long>(text.size()), what.toUtf8().constData());
    std::abort();
}
