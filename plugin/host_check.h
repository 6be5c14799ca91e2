#pragma once

#include "host/api/suites.h"

// Whether the host has the property suite in the version expected. If not, the user is told so.
bool CheckHostSuiteOrAlert(const PropertyProcs* procs);
