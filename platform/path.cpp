#include "platform/path.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace {

const char* DriveEnd(const CString& path) {
    const char* start = path.GetString();
    return path.GetLength() >= 2 && start[1] == ':' ? start + 2 : start;
}

const char* FolderEnd(const CString& path) {
    const char* end = DriveEnd(path);
    for (const char* character = end; *character; character = CharNextA(character)) {
        if (*character == '\\' || *character == '/') end = character + 1;
    }
    return end;
}

}  // namespace

CString DriveOf(const CString& path) {
    return CString(std::string(path.GetString(), DriveEnd(path)));
}

CString FolderOf(const CString& path) {
    return CString(std::string(path.GetString(), FolderEnd(path)));
}

CString BaseNameOf(const CString& path) {
    // No second byte is as low as a full stop.
    const std::string_view name = FolderEnd(path);
    return CString(std::string(name.substr(0, name.rfind('.'))));
}
