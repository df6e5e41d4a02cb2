/*
 * Checks the parsing and printing of moments and spans with fixed values, without an engine or a
 * system clock. Expected moments are built from civil UTC fields and compared with what HttpDate
 * and DateTime read from text. Parsers return an empty result for text they refuse, and each
 * refused sample differs from a valid one in a way that matters.
 */
#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/HttpDate.h"

namespace CoreTest {
namespace {

using Vantiry::CivilTime;
using Vantiry::DateTime;
using Vantiry::HttpDate;
using Vantiry::TimeSpan;

// The result of FromUtcCivil is dereferenced unchecked, so pass only dates that exist.
DateTime Utc(int y, int mo, int d, int h, int mi, int s) { return *DateTime::FromUtcCivil({y, mo, d, h, mi, s, 0}); }

// The forms are the usual one, the one with a full weekday and a two-digit year, and the one of
// C's asctime, which pads the day with a blank. Blanks around the text are ignored. The second
// argument is the current year, which settles the century: seen from 2026, "94" is 1994 and "26"
// is 2026.
TEST(HttpDateTest, ReadsTheThreeHttpForms) {
  const DateTime expected = Utc(1994, 11, 6, 8, 49, 37);
  const char* forms[] = {
      "Sun, 06 Nov 1994 08:49:37 GMT",
      "Sunday, 06-Nov-94 08:49:37 GMT",
      "Sun Nov  6 08:49:37 1994",
      "  Sun, 06 Nov 1994 08:49:37 GMT  ",
  };
  for (const char* form : forms) {
    const auto parsed = HttpDate::Parse(form, 2026);
    ASSERT_TRUE(parsed) << form;
    EXPECT_EQ(*parsed, expected) << form;
  }
  EXPECT_EQ(*HttpDate::Parse("Saturday, 26-Dec-26 09:30:00 GMT", 2026), Utc(2026, 12, 26, 9, 30, 0));
  EXPECT_EQ(*HttpDate::Parse("Tue, 29 Feb 2028 23:59:59 GMT", 2026), Utc(2028, 2, 29, 23, 59, 59));
}

// The parser is strict: the whole text has to match. The last sample is two dates joined by a
// comma, as happens when a repeated header is merged, and it is refused instead of taking the
// first.
TEST(HttpDateTest, RefusesWhatIsNotAnHttpDate) {
  const char* bad[] = {
      "",
      "26.12.2026 09:30:00",
      "Sun, 06 Nov 1994 08:49:37",       // no zone
      "Sun, 06 Nov 1994 08:49:37 CET",   // not GMT
      "Sun, 6 Nov 1994 08:49:37 GMT",    // one-digit day
      "Sun, 06 Noe 1994 08:49:37 GMT",   // no such month
      "Sun, 31 Feb 1994 08:49:37 GMT",   // no such day
      "Sun, 06 Nov 1994 24:00:00 GMT",
      "Dom, 06 Nov 1994 08:49:37 GMT",   // a localised weekday
      "Sun, 06 Nov 1994 08:49:37 GMT, Sun, 06 Nov 1994 08:49:37 GMT",
  };
  for (const char* text : bad) EXPECT_FALSE(HttpDate::Parse(text, 2026)) << text;
}

TEST(DateTimeTest, IsoStampsRoundTripToTheMillisecond) {
  const DateTime moment = Utc(2026, 12, 26, 9, 30, 0) + TimeSpan::FromMilliseconds(123);
  EXPECT_EQ(moment.ToIso8601(), "2026-12-26T09:30:00.123Z");
  EXPECT_EQ(*DateTime::ParseIso8601(moment.ToIso8601()), moment);
  EXPECT_EQ(*DateTime::ParseIso8601("2026-12-26T09:30:00Z"), Utc(2026, 12, 26, 9, 30, 0));
  // The offset is subtracted: 10:30 at +01:00 is 09:30 UTC. A stamp without any zone is refused
  // below, since its moment would be ambiguous.
  EXPECT_EQ(*DateTime::ParseIso8601("2026-12-26T10:30:00+01:00"), Utc(2026, 12, 26, 9, 30, 0));
  for (const char* old : {"12/26/2026 9:30:00 AM", "26.12.2026 09:30:00", "2026-12-26T09:30:00", "2026-13-01T00:00:00Z"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(old)) << old;
  }
}

// Day 0 is 30 December 1899, so 1 January 1900 is day 2. The time of day does not count: one
// second before midnight is still the same day.
TEST(DateTimeTest, DayNumbersCountFromTheOleEpoch) {
  EXPECT_EQ(Utc(1899, 12, 30, 0, 0, 0).UtcDayNumber(), 0);
  EXPECT_EQ(Utc(1900, 1, 1, 23, 59, 59).UtcDayNumber(), 2);
  EXPECT_EQ(Utc(2026, 12, 26, 12, 0, 0).UtcDayNumber(), 46382);
}

// Hours() is a component and not a total: 25 hours read as 1 day and 1 hour. The text has the day
// only when there is one, and a fraction of seven digits only when it is not zero; a minus sign
// stands in front of the whole.
TEST(TimeSpanTest, TextAndComponents) {
  const TimeSpan span = TimeSpan::FromHours(25) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.ToString(), "1.01:03:04");
  EXPECT_EQ((-TimeSpan::FromMilliseconds(1500)).ToString(), "-00:00:01.5000000");
}

}  // namespace
}  // namespace CoreTest
