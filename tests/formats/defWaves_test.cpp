/*
 * Tests the SRT time helpers in three steps: milliseconds formatted as hh:mm:ss,mmm, that text
 * read back from fixed positions, and a seconds text turned into milliseconds with half-to-even
 * rounding.
 */
#include "defWaves.h"

#include <gtest/gtest.h>

TEST(defWaves, FormatSRTTimeWrapsAtADayAndDropsTheSign) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00,000"},          {3'723'004, "01:02:03,004"},  {86'399'999, "23:59:59,999"},
        {90'000'000, "01:00:00,000"}, {86'400'000, "00:00:00,000"}, {-1'500, "00:00:01,500"},
    };
    for (auto [ms, want] : cases)
        EXPECT_EQ(FormatSRTTime(ms), QString::fromLatin1(want)) << ms;
}

TEST(defWaves, ParseSRTTimeMsReadsFixedPositions) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"01:02:03,004", 3'723'004},   {"00:00:01,5", 1'500},     {"00:00:01,05", 1'050},
        {"00:00:01", 1'000},           {"00:00:01,12345", 1'123}, {"00:00:01.500", 1'500},
        {"99:59:59,999", 359'999'999},
    };
    for (auto [text, want] : cases)
        EXPECT_EQ(ParseSRTTimeMs(QString::fromLatin1(text)), want) << text;
    // The hours must have two digits, and no stray character may stand anywhere.
    for (const char* bad : {"1:02:03,000", "", "00:0x:01,000", "00:00:01,5x"})
        EXPECT_THROW(ParseSRTTimeMs(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

TEST(defWaves, SecondsStrToMsRoundsHalfToEven) {
    EXPECT_EQ(SecondsStrToMs(QString(), false), 0);
    EXPECT_EQ(SecondsStrToMs(QString(), true), 0);
    EXPECT_EQ(SecondsStrToMs(QStringLiteral("1.5"), false), 1'500);
    // With the second argument true, the number is rounded as it stands, half to even: 1234.5
    // gives 1234 and 1235.5 gives 1236. With false it is multiplied by 1000.
    EXPECT_EQ(SecondsStrToMs(QStringLiteral("1234.5"), true), 1'234);
    EXPECT_EQ(SecondsStrToMs(QStringLiteral("1235.5"), true), 1'236);
    EXPECT_EQ(SecondsStrToMs(QStringLiteral("12"), false), 12'000);
    EXPECT_THROW(SecondsStrToMs(QStringLiteral("1,5"), false), std::invalid_argument);
}
