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

// Whether the folder has no access list or one that GrantsWriteAccess. False when it cannot be
// read.
bool HasWriteAccess(const char* folder);

// Whether the entries for the user and the user's groups, matched by name, add up to the rights
// that creating files needs and deny none of them. Entry flags and generic rights are not read.
bool GrantsWriteAccess(ACL& list);
