#pragma once

#include "host/api/globals.h"

// Takes a played action's destination and levels into the globals, and answers whether the host
// asks for the dialog. An error of the read becomes the call's result; a missing key is none.
bool ReadScriptParams(ExportGlobals& globals);

// Records the destination, if one is held, for the host's actions, and lets go of it.
void WriteScriptParams(ExportGlobals& globals);
