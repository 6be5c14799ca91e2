#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/cstring.h"
#include "platform/handles.h"

// The plug-in's registry keys and values. Failures are silent: a key that cannot be opened is null,
// and with a null key the readers keep the default and the writers write nothing.

inline constexpr char kProductKeyPath[] = "Software\\ORVELD\\Ampliven\\";

// Either way a key is opened for reading and writing, or else created. Load then makes do with
// reading alone.
enum class KeyUse : int32_t { Load, Save };

UniqueKey OpenKey(HKEY root, const char* path, KeyUse use);
UniqueKey OpenSettingsKey(KeyUse use);  // the current user's SCALER key

// The value comes in as the default. When neither key has the name, the default is written to the
// primary key. Types and ranges are not checked; a value too long for its buffer counts as missing.
void ReadRegistryDword(const char* name, int32_t& value, HKEY primary, HKEY fallback);
void ReadSavePath(HKEY primary, HKEY fallback, CString& path);

// ReadRegistryDword with a single key.
int32_t ReadSetting(HKEY key, const char* name, int32_t defaultValue);

void WriteRegistryDword(HKEY key, const char* name, int32_t value);
void WriteSavePath(HKEY key, const CString& path);
