#pragma once

#include <cstdint>

#include "ui/texts/string_table.h"

// The table may be null in both.

CString RemainingTimeLabel(const OvscaleString::CStringTable* table);

// The label with an estimate from the pace so far: hours and minutes, minutes, or seconds alone.
CString RemainingTimeText(const OvscaleString::CStringTable* table, double percent,
                          int64_t elapsedSeconds);
