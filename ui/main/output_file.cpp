#include "ui/main/output_file.h"

#include <windows.h>

#include "host/system/folders.h"
#include "platform/handles.h"
#include "platform/path.h"

namespace {

UniqueHandle Open(const CString& path, DWORD access, DWORD disposition) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return OwnFile(CreateFileA(path.GetString(), access, kShareAll, nullptr, disposition,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The path itself when nothing is there, else a free one in the same folder. Where the folder
// leaves no room for a telling name, a bare number has to do.
CString FreePathAt(const CString& wanted) {
    const CString folder = FolderOf(wanted);
    CString path = wanted;
    for (int number = 1; FileExists(path.GetString()); ++number) {
        path = folder + CString::Format("~amp%d.tmp", number);
        if (path.GetLength() >= MAX_PATH) path = folder + CString::Format("%d", number);
    }
    return path;
}

bool Flush(const CString& path) {
    const UniqueHandle file = Open(path, GENERIC_WRITE, OPEN_EXISTING);
    return file && FlushFileBuffers(file.get());
}

// Keeps trying for a second: a virus scanner holds a file that has just appeared for a moment.
template <class Action>
bool Patiently(const Action& action) {
    constexpr int kPauses = 10;
    constexpr DWORD kPauseMilliseconds = 100;
    for (int pauses = 0; !action(); ++pauses) {
        if (pauses == kPauses) return false;
        Sleep(kPauseMilliseconds);
    }
    return true;
}

// The new file takes over the old one's access list and attributes, which a plain move would lose.
// A failure half way leaves the old file as the backup and the name empty, so that is filled again:
// by the old file, else by the new one, else by a copy of the old one.
bool Replace(const char* target, const char* replacement) {
    if (!FileExists(target)) return MoveFileA(replacement, target);

    const CString backupPath = FreePathAt(target);
    const char* backup = backupPath.GetString();
    const auto takesTheName = [target](const char* file) {
        return Patiently([=] { return MoveFileA(file, target); });
    };
    if (!ReplaceFileA(target, replacement, backup, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                      nullptr)) {
        if (!FileExists(backup) || takesTheName(backup)) return false;
        if (!takesTheName(replacement)) {
            CopyFileA(backup, target, /*bFailIfExists=*/TRUE);
            return false;
        }
    }
    Patiently([=] { return DeleteFileA(backup); });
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
           Open(target, GENERIC_WRITE | DELETE, OPEN_EXISTING);
}

bool OutputFile::Create() {
    pending = Open(path, GENERIC_WRITE, CREATE_NEW) != nullptr;
    return pending;
}

bool OutputFile::Commit() {
    if (Replaces() && !(Flush(path) && Replace(target.GetString(), path.GetString()))) {
        // With nothing under the name, the finished file is not one to throw away.
        pending = FileExists(target.GetString());
        return false;
    }
    pending = false;
    return true;
}
