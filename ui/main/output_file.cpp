#include "ui/main/output_file.h"

#include <windows.h>

#include "host/system/folders.h"
#include "platform/handles.h"
#include "platform/path.h"

namespace {

bool CanOpen(const CString& path, DWORD access, DWORD disposition) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE file = CreateFileA(path.GetString(), access, kShareAll, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file) != nullptr;
}

}  // namespace

OutputFile::OutputFile(const CString& target) : target(target), path(target) {
    for (int number = 1; FileExists(path.GetString()); ++number) {
        path = FolderOf(target) + CString::Format("~amp%d.tmp", number);
    }
}

OutputFile::~OutputFile() {
    if (pending) DeleteFileA(path.GetString());
}

// Moving a file over the target must not get round the target's own protection.
bool OutputFile::CanReplaceTarget() const {
    if (!Replaces()) return true;
    return (GetFileAttributesA(target.GetString()) & FILE_ATTRIBUTE_READONLY) == 0 &&
           CanOpen(target, GENERIC_WRITE | DELETE, OPEN_EXISTING);
}

bool OutputFile::Create() {
    pending = CanOpen(path, GENERIC_WRITE, CREATE_NEW);
    return pending;
}

bool OutputFile::Commit() {
    pending = Replaces() && !MoveFileExA(path.GetString(), target.GetString(),
                                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return !pending;
}
