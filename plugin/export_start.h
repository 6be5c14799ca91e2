#pragma once

#include <cstdint>

#include "host/api/globals.h"

// Runs the whole export, the file included, and reports to the host through the globals. Answers
// the main dialog's end code, or 0 when this version of Windows is refused.
int DoExport(ExportGlobals& globals);

// The primary language id of the texts, unchecked: the machine's setting, or else the user's.
int32_t ReadLanguageId();
