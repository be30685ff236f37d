// Reads random texts with textToInt and with a reading of its own built on
// std::from_chars; both must agree on the value or on the rejection, and a
// rejection must carry the exact message.
#include "app/int_text.h"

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

using namespace Qt::StringLiterals;

namespace {

// The first byte picks how the others become a text: Latin-1 and UTF-8 let
// the dictionary's pieces through as they are, raw UTF-16 reaches every
// code unit, lone surrogates included.
QString decode(const std::uint8_t* data, std::size_t size)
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

std::optional<std::int32_t> reference(const QString& text)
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

QString describe(std::optional<std::int32_t> value)
{
    return value ? QString::number(*value) : u"a rejection"_s;
}

[[noreturn]] void mismatch(const QString& text, const QString& what)
{
    std::fprintf(stderr, "text \"%s\" (%lld UTF-16 units): %s\n", text.toUtf8().constData(),
                 static_cast<long long>(text.size()), what.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = decode(data, size);
    const std::optional<std::int32_t> expected = reference(text);
    QString message;
    const std::optional<std::int32_t> value = readText(text, message);
    if (value != expected)
        mismatch(text, u"read as %1, expected %2"_s.arg(describe(value), describe(expected)));
    if (!value) {
        if (message != u"'"_s + text + u"' は整数ではありません"_s)
            mismatch(text, u"message \"%1\""_s.arg(message));
        return 0;
    }
    const QString written = intToText(*value);
    const std::optional<std::int32_t> again = readText(written, message);
    if (written != QString::fromStdString(std::to_string(*value)) || again != value)
        mismatch(text, u"%1 written as \"%2\", which reads as %3"_s.arg(describe(value), written, describe(again)));
    return 0;
}
