#pragma once

#include "platform/cstring.h"

// The pieces of a path in the ANSI code page, where the second byte of a Japanese character may
// equal a backslash.

CString DriveOf(const CString& path);     // "C:", or empty as for a network share
CString FolderOf(const CString& path);    // drive and directory, up to the last separator included
CString BaseNameOf(const CString& path);  // the file's name without its last extension
