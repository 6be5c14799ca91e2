/*
 * Words the progress window's time line, assuming that the rest of the work keeps the average pace
 * so far.
 */
#include "ui/main/remaining_time.h"

#include <cmath>

using OvscaleString::CStringTable;

CString RemainingTimeLabel(const CStringTable* table) {
    return TextOr(table, &CStringTable::GetProgressText, "Progress_RemainTime_Colon",
                  "Time remaining:");
}

CString RemainingTimeText(const CStringTable* table, double percent, int64_t elapsedSeconds) {
    // percent must be above zero. At 25 percent after 1350 seconds, 75 * 1350 / 25 gives 4050
    // seconds: 67 minutes, shown as 1 hour and 7 minutes.
    const int64_t seconds =
        std::llround((100 - percent) * static_cast<double>(elapsedSeconds) / percent);
    const int64_t minutes = seconds / 60;
    const int64_t hours = minutes / 60;
    const auto amount = [table](int64_t number, const char* key, const char* fallback) {
        return CString::Format(" %lld ", number) +
               TextOr(table, &CStringTable::GetUnitText, key, fallback);
    };

    CString text = RemainingTimeLabel(table) + " " +
                   TextOr(table, &CStringTable::GetProgressText, "Progress_about", "");
    if (hours > 0) text += amount(hours, "Unit_Hour", "hours");
    // Tests the total minutes, so a full hour still shows 0 minutes.
    return text + (minutes > 0 ? amount(minutes % 60, "Unit_Minute", "minutes")
                               : amount(seconds, "Unit_Second", "seconds"));
}
