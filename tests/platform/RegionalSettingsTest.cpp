/*
 * Tests how the clock and number settings are worked out from a locale. The time separator is
 * first checked on bare format strings, then together with the decimal sign and the day-half names
 * for whole locales. The last test changes the number format that the whole process shares and
 * ends with the system's own in force.
 */
#include <QTest>

#include "core/number/NumberRules.h"
#include "platform/RegionalSettings.h"
#include "tests/support/TestSuites.h"

using namespace ohmira::platform;

namespace {

class RegionalSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void timeSeparator_data();
    void timeSeparator();
    void localeSettings_data();
    void localeSettings();
    void applyingReadsTheSeparatorEveryCommandTakes();
};

void RegionalSettingsTest::timeSeparator_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("separator");
    QTest::newRow("24-hour") << "HH:mm:ss"
                             << ":";
    QTest::newRow("12-hour") << "h:mm AP"
                             << ":";
    QTest::newRow("designator first") << "AP h:mm"
                                      << ":";
    QTest::newRow("point") << "H.mm"
                           << ".";
    // The blank after the hour is passed over, so the point is the separator and not the space.
    QTest::newRow("blank before separator") << "HH .mm"
                                            << ".";
    // A quoted h is literal text: it counts neither as an hour nor as a separator, and an empty
    // string says that none was found.
    QTest::newRow("quoted letter only") << "HH 'h' mm"
                                        << "";
    QTest::newRow("Chinese letters") << "HH时mm分"
                                     << "";
    // There is a colon, but it follows the minutes; only what comes after an hour counts.
    QTest::newRow("no hour") << "mm:ss"
                             << "";
}

void RegionalSettingsTest::timeSeparator() {
    QFETCH(QString, format);
    QFETCH(QString, separator);
    QCOMPARE(TimeSeparatorOf(format), separator);
}

void RegionalSettingsTest::localeSettings_data() {
    QTest::addColumn<QString>("locale");
    // The decimal sign is a single char, so a sign outside ASCII cannot be held in it; the Arabic
    // row therefore expects a point.
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("timeSeparator");
    QTest::newRow("C") << "C" << '.' << "AM"
                       << "PM"
                       << ":";
    QTest::newRow("Chinese") << "zh_CN" << '.' << "上午"
                             << "下午"
                             << ":";
    QTest::newRow("German") << "de_DE" << ',' << "AM"
                            << "PM"
                            << ":";
    QTest::newRow("Finnish") << "fi_FI" << ',' << "ap."
                             << "ip."
                             << ".";
    QTest::newRow("Arabic decimal sign is not ASCII") << "ar_EG" << '.' << "ص"
                                                      << "م"
                                                      << ":";
    // Here ClockSettingsOf must still supply a colon, although TimeSeparatorOf gives an empty
    // string for a format without a separator.
    QTest::newRow("Canadian French has no separator") << "fr_CA" << ',' << "a.m."
                                                      << "p.m."
                                                      << ":";
}

void RegionalSettingsTest::localeSettings() {
    QFETCH(QString, locale);
    QFETCH(char, decimal);
    QFETCH(QString, am);
    QFETCH(QString, pm);
    QFETCH(QString, timeSeparator);

    // Each locale is named outright, so the results do not depend on the settings of the machine
    // that runs the test.
    const QLocale chosen(locale);
    const ClockSettings clock = ClockSettingsOf(chosen);

    QCOMPARE(DecimalSeparatorOf(chosen), decimal);
    QCOMPARE(clock.amDesignator, am);
    QCOMPARE(clock.pmDesignator, pm);
    QCOMPARE(clock.timeSeparator, timeSeparator);
}

void RegionalSettingsTest::applyingReadsTheSeparatorEveryCommandTakes() {
    // A sign that no locale uses: once it is seen to be in force, the later match with the
    // system's sign can only come from ApplyRegionalSettings.
    ApplyNumberFormat(ohmira::NumberFormat('#'));
    QCOMPARE(CurrentNumberFormat().DecimalSeparator(), '#');

    ApplyRegionalSettings();

    QCOMPARE(CurrentNumberFormat().DecimalSeparator(), SystemDecimalSeparator());
}

}  // namespace

OHMIRA_TEST_SUITE(RegionalSettingsTest);

#include "RegionalSettingsTest.moc"
