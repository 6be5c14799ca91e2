#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/handles.h"

// The face for the dialogs' texts; empty leaves the choice to the system.
const char* DialogFontFace(int32_t languageId);

// A regular font whose characters are `pixelHeight` high, or null. It also becomes the font of
// `window`, if one is given, so keep it for as long as the window paints.
UniqueFont CreateDialogFont(int pixelHeight, HWND window, const char* face);
