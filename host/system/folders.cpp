#include "host/system/folders.h"

#include <windows.h>

#include <shlobj.h>

#include <limits>

#include "platform/application.h"
#include "platform/cstring.h"
#include "platform/handles.h"
#include "platform/path.h"

namespace {

// By its full path: a bare name could be taken from the current folder.
UniqueLibrary LoadSystemLibrary(const char* name) {
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const CString path = CString(folder) + "\\" + name;
    return UniqueLibrary(LoadLibraryExA(path.GetString(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

bool AskLibraryForFolder(const char* name, char* buffer, HWND owner, int folderId) {
    const UniqueLibrary library = LoadSystemLibrary(name);
    if (!library) return false;
    auto* special =
        FindFunction<decltype(SHGetSpecialFolderPathA)>(library.get(), "SHGetSpecialFolderPathA");
    auto* general = FindFunction<decltype(SHGetFolderPathA)>(library.get(), "SHGetFolderPathA");
    return (special && special(owner, buffer, folderId, FALSE)) ||
           (general && SUCCEEDED(general(owner, folderId, nullptr, SHGFP_TYPE_DEFAULT, buffer)));
}

}  // namespace

uint64_t GetFreeDiskSpace(const char* folder) {
    ULARGE_INTEGER available;
    return GetDiskFreeSpaceExA(folder, &available, nullptr, nullptr)
               ? available.QuadPart
               : std::numeric_limits<uint64_t>::max();
}

bool IsOnSystemDrive(const char* path) {
    char systemFolder[MAX_PATH];
    return LoadSpecialFolderPath(systemFolder, nullptr, CSIDL_SYSTEM) &&
           lstrcmpiA(DriveOf(path).GetString(), DriveOf(systemFolder).GetString()) == 0;
}

bool LoadSpecialFolderPath(char* buffer, HWND owner, int folderId) {
    if (!buffer) return false;
    buffer[0] = '\0';
    for (const char* library : {"shfolder.dll", "shell32.dll"}) {
        if (AskLibraryForFolder(library, buffer, owner, folderId)) return true;
        buffer[0] = '\0';
    }
    return false;
}

bool FileExists(const char* path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
