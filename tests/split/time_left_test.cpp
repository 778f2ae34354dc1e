/*
 * Pins down how a duration, the time left and the share done are worded, from plain seconds up to
 * hours and from no progress to completion.
 */
#include "split/time_left.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeLeft, ReadsAtAGlance) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 59.6 is rounded to 60 before the unit is chosen, so it reads "1:00" and not "60 s".
  for (const Case& c :
       {Case{0, "0 s"}, Case{7.4, "7 s"}, Case{59.4, "59 s"}, Case{59.6, "1:00"}, Case{185, "3:05"},
        Case{3599, "59:59"}, Case{3725, "1:02:05"}, Case{360000, "100:00:00"}}) {
    EXPECT_EQ(split::DurationText(c.seconds), c.text) << c.seconds;
  }
}

TEST(TimeLeft, ComesFromThePaceSoFarOnceThereIsOne) {
  EXPECT_EQ(split::SecondsLeft(0, 100, 3), std::nullopt) << "nothing done yet: no pace";
  EXPECT_EQ(split::SecondsLeft(50, 100, 0), std::nullopt);
  EXPECT_EQ(split::SecondsLeft(25, 100, 10), 30.0);
  EXPECT_EQ(split::SecondsLeft(100, 100, 10), 0.0);
  EXPECT_EQ(split::ShareAndTimeLeft(0, 400, 0), "0 %");
  // 168 of 400 in 7.25 s leaves 232, about 10.01 s at that pace.
  EXPECT_EQ(split::ShareAndTimeLeft(168, 400, 7.25), "42 %, 10 s left");
  // 99.75 % is cut down, not rounded.
  EXPECT_EQ(split::ShareAndTimeLeft(399, 400, 100), "99 %, 0 s left") << "100 % only when done";
  EXPECT_EQ(split::ShareAndTimeLeft(400, 400, 100), "100 %, 0 s left");
  EXPECT_EQ(split::ShareAndTimeLeft(0, 0, 1), "100 %") << "an empty source";
}

}  // namespace
