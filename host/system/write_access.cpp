#include <windows.h>

#include <aclapi.h>

#include <new>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "host/system/folders.h"
#include "platform/handles.h"

namespace {

constexpr ACCESS_MASK kWriteAccess = SYNCHRONIZE | DELETE | FILE_READ_ATTRIBUTES |
                                     FILE_ADD_SUBDIRECTORY | FILE_ADD_FILE | FILE_LIST_DIRECTORY;
constexpr DWORD kNameCapacity = 256;

// Without their domains; case counts.
using AccountNames = std::set<std::string>;

std::optional<std::string> AccountName(PSID account) {
    char name[kNameCapacity];
    char domain[kNameCapacity];
    DWORD nameSize = kNameCapacity;
    DWORD domainSize = kNameCapacity;
    SID_NAME_USE use;
    if (!LookupAccountSidA(nullptr, account, name, &nameSize, domain, &domainSize, &use)) {
        return std::nullopt;
    }
    return name;
}

// The user and every group of the process, whatever the group's attributes.
std::optional<AccountNames> OwnAccountNames() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_ADJUST_PRIVILEGES, &opened)) {
        return std::nullopt;
    }
    const UniqueHandle token(opened);
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenGroups, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !GetTokenInformation(token.get(), TokenGroups, buffer.data(), size, &size)) {
        return std::nullopt;
    }

    AccountNames names;
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
    for (const SID_AND_ATTRIBUTES& group : std::span(&groups->Groups[0], groups->GroupCount)) {
        if (const auto name = AccountName(group.Sid)) names.insert(*name);
    }
    char user[kNameCapacity];
    DWORD userSize = kNameCapacity;
    if (GetUserNameA(user, &userSize)) names.insert(user);
    return names;
}

}  // namespace

bool GrantsWriteAccess(ACL& list) {
    ACL_SIZE_INFORMATION size;
    if (!GetAclInformation(&list, &size, sizeof size, AclSizeInformation)) return false;
    const std::optional<AccountNames> ownNames = OwnAccountNames();
    if (!ownNames) return false;

    ACCESS_MASK granted = 0;
    for (DWORD index = 0; index < size.AceCount; ++index) {
        ACCESS_ALLOWED_ACE* entry = nullptr;  // a denying entry has the same layout
        if (!GetAce(&list, index, reinterpret_cast<void**>(&entry))) return false;
        const bool allows = entry->Header.AceType == ACCESS_ALLOWED_ACE_TYPE;
        if (!allows && entry->Header.AceType != ACCESS_DENIED_ACE_TYPE) continue;
        const auto name = AccountName(&entry->SidStart);
        if (!name || !ownNames->contains(*name)) continue;

        if (allows) {
            granted |= entry->Mask;
        } else if (entry->Mask & kWriteAccess) {
            return false;
        }
    }
    return (granted & kWriteAccess) == kWriteAccess;
}

bool HasWriteAccess(const char* folder) {
    ACL* list = nullptr;
    PSECURITY_DESCRIPTOR read = nullptr;
    if (GetNamedSecurityInfoA(folder, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &list, nullptr, &read) != ERROR_SUCCESS) {
        return false;
    }
    const Unique<HLOCAL, LocalFree> descriptor(read);
    try {
        return !list || GrantsWriteAccess(*list);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
