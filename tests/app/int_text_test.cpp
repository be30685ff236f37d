// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The integer text rule: which texts read as which integers, the exact
// message of a rejected text, and the decimal output.
#include "app/int_text.h"

#include <QTest>

#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Table tests of the integer text rule: textToInt either returns a 32-bit value or throws
// EConvertError with a message quoting the whole text, and intToText writes a 64-bit value as
// plain decimal. accepted and rejected add rows to the same three columns; a null message marks a
// text that must be read, and a non-null one a text that must be refused. The test slot takes
// whichever path textToInt follows and checks it against the row.
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

// A null message marks the row as accepted.
void accepted(const char* name, const QString& text, std::int32_t value)
{
    QTest::newRow(name) << text << value << QString();
}

void rejected(const char* name, const QString& text, const QString& message)
{
    // The value 0 is never compared: a rejected row that reads without throwing fails on its
    // message first.
    QTest::newRow(name) << text << 0 << message;
}

} // namespace

class IntTextTest : public QObject {
    Q_OBJECT

private slots:
    void textToIntReadsOrRejectsWithTheWholeText_data();
    void textToIntReadsOrRejectsWithTheWholeText();
    void intToTextWritesPlainDecimalDigits_data();
    void intToTextWritesPlainDecimalDigits();
};

void IntTextTest::textToIntReadsOrRejectsWithTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::int32_t>("value");
    // Null when the text is accepted.
    QTest::addColumn<QString>("message");

    accepted("decimal", u"60"_s, 60);
    accepted("zero", u"0"_s, 0);
    accepted("minus zero", u"-0"_s, 0);
    accepted("plus sign", u"+60"_s, 60);
    accepted("minus sign", u"-60"_s, -60);
    accepted("leading zero", u"060"_s, 60);
    accepted("leading blank", u" 60"_s, 60);
    accepted("leading blanks before a sign", u"   -7"_s, -7);
    accepted("largest", u"2147483647"_s, int32Max);
    accepted("smallest", u"-2147483648"_s, int32Min);
    // Leading zeros do not count toward the length; only the value's range does.
    accepted("zeros beyond ten digits", u"-000000000000000000000002147483648"_s, int32Min);
    accepted("hex upper case", u"$3C"_s, 60);
    accepted("hex lower case", u"$3c"_s, 60);
    accepted("hex after blanks", u"  $3C"_s, 60);
    accepted("hex largest positive", u"$7FFFFFFF"_s, int32Max);
    // Hex is read as 32 bits of two's complement: $80000000 gives the smallest value, $FFFFFFFE
    // gives -2.
    accepted("hex top bit reads negative", u"$80000000"_s, int32Min);
    accepted("hex all bits read minus one", u"$FFFFFFFF"_s, -1);
    accepted("hex zeros beyond eight digits", u"$000000001"_s, 1);
    accepted("hex zeros before all 32 bits", u"$0000000000FFFFFFFE"_s, -2);

    rejected("empty", u""_s, u"'' は整数ではありません"_s);
    rejected("blanks only", u"   "_s, u"'   ' は整数ではありません"_s);
    rejected("lone plus", u"+"_s, u"'+' は整数ではありません"_s);
    rejected("lone minus", u"-"_s, u"'-' は整数ではありません"_s);
    rejected("lone dollar", u"$"_s, u"'$' は整数ではありません"_s);
    rejected("blank after the sign", u"- 5"_s, u"'- 5' は整数ではありません"_s);
    // One past either end of the range is refused, not wrapped.
    rejected("one above the largest", u"2147483648"_s, u"'2147483648' は整数ではありません"_s);
    rejected("one below the smallest", u"-2147483649"_s, u"'-2147483649' は整数ではありません"_s);
    // 2^64 and 2^32 wrap to 0 in a 64- or 32-bit accumulator.
    rejected("two to the 64", u"18446744073709551616"_s, u"'18446744073709551616' は整数ではありません"_s);
    // A ninth significant hex digit, 33 bits, is refused.
    rejected("hex 33 bits", u"$100000000"_s, u"'$100000000' は整数ではありません"_s);
    rejected("hex two to the 64", u"$10000000000000000"_s, u"'$10000000000000000' は整数ではありません"_s);
    rejected("minus before dollar", u"-$10"_s, u"'-$10' は整数ではありません"_s);
    rejected("plus before dollar", u"+$10"_s, u"'+$10' は整数ではありません"_s);
    rejected("sign after dollar", u"$-10"_s, u"'$-10' は整数ではありません"_s);
    rejected("blank after dollar", u"$ 3C"_s, u"'$ 3C' は整数ではありません"_s);
    rejected("two dollars", u"$$10"_s, u"'$$10' は整数ではありません"_s);
    rejected("two minus signs", u"--5"_s, u"'--5' は整数ではありません"_s);
    rejected("plus then minus", u"+-5"_s, u"'+-5' は整数ではありません"_s);
    rejected("trailing blank", u"60 "_s, u"'60 ' は整数ではありません"_s);
    rejected("inner blank", u"6 0"_s, u"'6 0' は整数ではありません"_s);
    rejected("decimal point", u"6.5"_s, u"'6.5' は整数ではありません"_s);
    rejected("exponent", u"1e2"_s, u"'1e2' は整数ではありません"_s);
    rejected("letters", u"abc"_s, u"'abc' は整数ではありません"_s);
    rejected("hex digits without dollar", u"3C"_s, u"'3C' は整数ではありません"_s);
    rejected("hex letter beyond F", u"$3G"_s, u"'$3G' は整数ではありません"_s);
    rejected("C hex prefix", u"0x3C"_s, u"'0x3C' は整数ではありません"_s);
    rejected("full-width digits", u"６０"_s, u"'６０' は整数ではありません"_s);
    // Only plain spaces count as leading blanks; a tab or a non-breaking space is refused.
    rejected("tab before the digits", u"\t60"_s, u"'\t60' は整数ではありません"_s);
    rejected("non-breaking space before the digits", u"\u00A060"_s, u"'\u00A060' は整数ではありません"_s);
    // The literal is split so the digit 0 after the NUL stays a character of its own.
    rejected("NUL inside",
             u"6\0"
             "0"_s,
             u"'6\0"
             "0' は整数ではありません"_s);
    rejected("NUL after", u"60\0"_s, u"'60\0' は整数ではありません"_s);
    // The message must quote %1 as it stands, not fill it in.
    rejected("place marker in the text", u"%1"_s, u"'%1' は整数ではありません"_s);
    const QString nines(1000, u'9');
    // The message quotes the whole text, however long.
    rejected("a thousand digits", nines, u"'"_s + nines + u"' は整数ではありません"_s);
}

void IntTextTest::textToIntReadsOrRejectsWithTheWholeText()
{
    QFETCH(QString, text);
    QFETCH(std::int32_t, value);
    QFETCH(QString, message);

    // An accepted text must not throw; a thrown message compared with a null expected one fails
    // the row.
    try {
        const std::int32_t read = textToInt(text);
        QVERIFY2(message.isNull(), qPrintable(u"read as %1"_s.arg(read)));
        QCOMPARE(read, value);
    } catch (const EConvertError& error) {
        QCOMPARE(error.message(), message);
    }
}

void IntTextTest::intToTextWritesPlainDecimalDigits_data()
{
    QTest::addColumn<std::int64_t>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << std::int64_t{0} << u"0"_s;
    QTest::newRow("positive") << std::int64_t{120} << u"120"_s;
    QTest::newRow("negative") << std::int64_t{-5} << u"-5"_s;
    QTest::newRow("no digit grouping") << std::int64_t{1234567} << u"1234567"_s;
    QTest::newRow("int32 largest") << std::int64_t{int32Max} << u"2147483647"_s;
    QTest::newRow("int32 smallest") << std::int64_t{int32Min} << u"-2147483648"_s;
    // The input is 64-bit, so values beyond 32 bits are written in full.
    QTest::newRow("beyond 32 bits") << std::int64_t{2147483648} << u"2147483648"_s;
    // The smallest 64-bit value, which has no positive counterpart, is written with its minus
    // sign.
    QTest::newRow("int64 smallest") << std::numeric_limits<std::int64_t>::min() << u"-9223372036854775808"_s;
}

void IntTextTest::intToTextWritesPlainDecimalDigits()
{
    QFETCH(std::int64_t, value);
    QFETCH(QString, text);

    QCOMPARE(intToText(value), text);
}

QTEST_GUILESS_MAIN(IntTextTest)
#include "int_text_test.moc"
