/*
 * Keeps a test's files in a folder of its own under the system's temporary path, and reads and
 * writes whole files byte for byte.
 */
#include "tests/support/temp_folder.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder(const std::string& name) {
    char parent[MAX_PATH];
    GetTempPathA(MAX_PATH, parent);
    for (DWORD number = GetCurrentProcessId();; ++number) {
        path = parent + name + std::to_string(number) + '\\';
        // Making the folder is itself the test for a free name: if 500 is taken, 501 comes next.
        // Any other error has to end the search, which has no limit of its own.
        if (CreateDirectoryA(path.c_str(), nullptr)) return;
        if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot make " + path);
    }
}

TempFolder::~TempFolder() {
    for (const std::string& name : Names()) {
        // DeleteFileA refuses a read-only file.
        SetFileAttributesA(File(name).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(File(name).c_str());
    }
    RemoveDirectoryA(path.c_str());
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(File("*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = entry.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    std::ranges::sort(names);
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
