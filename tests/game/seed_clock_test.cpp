// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Run under a frozen clock given in a local zone other than UTC: the
// generator is seeded with the millisecond of the day in UTC.
#include "game/battlefield.h"

#include <QTest>

class SeedClockTest : public QObject {
    Q_OBJECT

private slots:
    void seedIsTheUtcMillisecondOfTheDay()
    {
        bool ok = false;
        const std::uint32_t expected = qEnvironmentVariable("SKYBALLER_EXPECTED_SEED").toUInt(&ok);
        QVERIFY2(ok, "SKYBALLER_EXPECTED_SEED names the seed of the frozen clock");
        SeedRandom();
        QCOMPARE(generatorState(), expected);
    }
};

QTEST_APPLESS_MAIN(SeedClockTest)
#include "seed_clock_test.moc"
