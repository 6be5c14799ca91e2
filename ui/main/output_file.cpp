#include "ui/main/output_file.h"

#include <windows.h>

#include "host/system/folders.h"
#include "platform/handles.h"
#include "platform/path.h"

namespace {

bool CanOpen(const CString& path, DWORD access, DWORD disposition) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return OwnFile(CreateFileA(path.GetString(), access, kShareAll, nullptr, disposition,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) != nullptr;
}

// The path itself when nothing is there, else a free one in the same folder.
CString FreePathAt(const CString& wanted) {
    CString path = wanted;
    for (int number = 1; FileExists(path.GetString()); ++number) {
        path = FolderOf(wanted) + CString::Format("~amp%d.tmp", number);
    }
    return path;
}

// The new file takes over the old one's access list and attributes, which a plain move would lose.
// Without a backup, a failure half way could leave no old file at all.
bool Replace(const CString& target, const CString& replacement) {
    if (!FileExists(target.GetString()))
        return MoveFileA(replacement.GetString(), target.GetString());

    const CString backup = FreePathAt(target);
    if (!ReplaceFileA(target.GetString(), replacement.GetString(), backup.GetString(),
                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        MoveFileA(backup.GetString(), target.GetString());
        return false;
    }
    DeleteFileA(backup.GetString());
    return true;
}

}  // namespace

OutputFile::OutputFile(const CString& target) : target(target), path(FreePathAt(target)) {}

OutputFile::~OutputFile() {
    if (pending) DeleteFileA(path.GetString());
}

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
    pending = Replaces() && !Replace(target, path);
    return !pending;
}
