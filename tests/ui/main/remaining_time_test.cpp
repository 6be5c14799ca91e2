/*
 * Checks how the share done and the seconds elapsed become a text about the time left, with a
 * string table and without one.
 */
#include "ui/main/remaining_time.h"

#include <gtest/gtest.h>

TEST(RemainingTime, IsToldInItsLargestUnits) {
    const OvscaleString::CEnglishTable english;
    // The time left is elapsed x (100 - percent) / percent: 235 x 20 / 80 = 58.75, told as 59
    // seconds. 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the 5 are dropped.
    const struct {
        double percent;
        int64_t elapsed;
        const char* text;
    } cases[] = {
        {50, 3725, "Time remaining: approx. 1 hrs. 2 min."},
        {50, 3600, "Time remaining: approx. 1 hrs. 0 min."},
        {25, 20, "Time remaining: approx. 1 min."},
        {80, 235, "Time remaining: approx. 59 sec."},
        {100, 9, "Time remaining: approx. 0 sec."},
    };
    for (const auto& [percent, elapsed, text] : cases) {
        EXPECT_STREQ(RemainingTimeText(&english, percent, elapsed).GetString(), text);
    }
    EXPECT_STREQ(RemainingTimeText(nullptr, 50, 3725).GetString(),
                 "Time remaining:  1 hours 2 minutes");
}
