#pragma once

#include <windows.h>

#include <cstdint>

// What a save needs to know about folders and disks. Paths are in the ANSI code page.

// The bytes that the user may still write on the folder's volume. When the system cannot tell, the
// largest number: the save goes ahead, and a real lack of space shows as a write failure.
uint64_t GetFreeDiskSpace(const char* folder);

bool IsOnSystemDrive(const char* path);

// Fills `buffer`, of MAX_PATH characters, with the folder of a CSIDL_ value; empty on failure.
bool LoadSpecialFolderPath(char* buffer, HWND owner, int folderId);

bool FileExists(const char* path);  // a folder counts too

// Whether the folder's access list lets the user create files. Accounts are matched by name, and
// any failure of the system answers false.
bool HasWriteAccess(const char* folder);
