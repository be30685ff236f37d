// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Run under a frozen clock given in a local zone other than UTC: the window
// seeds the generator with the millisecond of the day in UTC.
#include "test_support.h"

class SeedClockTest : public QObject {
    Q_OBJECT

private slots:
    void windowSeedsFromTheUtcMillisecondOfTheDay()
    {
        bool ok = false;
        const std::uint32_t expected = qEnvironmentVariable("SKYBALLER_EXPECTED_SEED").toUInt(&ok);
        QVERIFY2(ok, "SKYBALLER_EXPECTED_SEED names the seed of the frozen clock");
        TForm1 form;
        QCOMPARE(randomSeed(), expected);
    }
};

SKYBALLER_TEST_MAIN(SeedClockTest)
#include "seed_clock_test.moc"
