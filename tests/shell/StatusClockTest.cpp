// The clock text: 12-hour clock with designators, the regional separator,
// and nothing after the day but a blank.

#include <QTest>

#include "shell/StatusClock.h"
#include "tests/support/TestSuites.h"

using ohmira::platform::ClockSettings;
// QtTest stores the values of a data column as variants, so the type has to be declared to Qt's
// meta-type system before addColumn() and QFETCH use it.
Q_DECLARE_METATYPE(ClockSettings)

class StatusClockTest : public QObject {
    Q_OBJECT
private slots:
    void clockText_data();
    void clockText();
};

void StatusClockTest::clockText_data() {
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<ClockSettings>("settings");
    QTest::addColumn<QString>("expected");
    const QDate march7(2024, 3, 7);
    // Left at its defaults. The expected texts below show what these are: "am", "pm" and a colon.
    const ClockSettings plain;
    const ClockSettings chinese{QStringLiteral("上午"), QStringLiteral("下午"),
                                QStringLiteral(".")};
    // Hour 0 is written as 12 with the morning designator, not as 00.
    QTest::newRow("half past midnight") << QDateTime(march7, QTime(0, 30, 15)) << plain
                                        << QStringLiteral("2024年03月07 am 12:30:15");
    // Hour 12 stays 12 but already takes the afternoon designator.
    QTest::newRow("noon") << QDateTime(march7, QTime(12, 0, 0)) << plain
                          << QStringLiteral("2024年03月07 pm 12:00:00");
    // 15 - 12 = 3, padded to two digits as 03.
    QTest::newRow("afternoon") << QDateTime(march7, QTime(15, 4, 5)) << plain
                               << QStringLiteral("2024年03月07 pm 03:04:05");
    QTest::newRow("last second of the year") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))
                                             << plain << QStringLiteral("1999年12月31 pm 11:59:59");
    QTest::newRow("morning, regional settings") << QDateTime(march7, QTime(9, 5, 0)) << chinese
                                                << QStringLiteral("2024年03月07 上午 09.05.00");
    QTest::newRow("evening, regional settings") << QDateTime(march7, QTime(21, 5, 0)) << chinese
                                                << QStringLiteral("2024年03月07 下午 09.05.00");
    // The settings hold text that looks like the place markers of QString::arg(). It must come out
    // unchanged: the designator %1, then 01, 02 and 03 joined by the separator %3. Filling in the
    // values with one arg() call after another would replace these markers.
    QTest::newRow("designator taken literally")
        << QDateTime(march7, QTime(1, 2, 3)) << ClockSettings{"%1", "%2", "%3"}
        << QStringLiteral("2024年03月07 %1 01%302%303");
}

void StatusClockTest::clockText() {
    QFETCH(QDateTime, time);
    QFETCH(ClockSettings, settings);
    QFETCH(QString, expected);
    // The time is passed in, so the result does not depend on when the test runs.
    QCOMPARE(ohmira::shell::ClockText(time, settings), expected);
}

OHMIRA_TEST_SUITE(StatusClockTest);

#include "StatusClockTest.moc"
