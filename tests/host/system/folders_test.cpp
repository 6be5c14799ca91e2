/*
 * Checks the questions asked about folders: whether they exist, can be written to, how much space
 * is free and which drive they are on. AccessList turns short text entries into a Windows access
 * list, which one test passes straight to the access check and another applies to a real temporary
 * folder.
 */
#include "host/system/folders.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <sddl.h>
#include <shlobj.h>

#include <limits>
#include <string>

#include "platform/handles.h"
#include "tests/support/temp_folder.h"

namespace {

// An access list from its text form, in which "ME" stands for the user.
class AccessList {
public:
    explicit AccessList(std::string entries) {
        // Only the first "ME" is replaced, so a list can name the user once.
        if (const size_t me = entries.find("ME"); me != std::string::npos) {
            entries.replace(me, 2, UserSid());
        }
        PSECURITY_DESCRIPTOR parsed = nullptr;
        ConvertStringSecurityDescriptorToSecurityDescriptorA(("D:" + entries).c_str(),
                                                             SDDL_REVISION_1, &parsed, nullptr);
        // If the text cannot be parsed, `parsed` stays null and so does `list`, which the test
        // below checks before using it.
        descriptor.reset(parsed);
        BOOL unused = FALSE;
        GetSecurityDescriptorDacl(parsed, &unused, &list, &unused);
    }

    bool ApplyTo(const std::string& folder) const {
        return SetFileSecurityA(folder.c_str(), DACL_SECURITY_INFORMATION, descriptor.get());
    }

    // Points into `descriptor`, so it is valid only as long as this object lives.
    ACL* list = nullptr;

private:
    static std::string UserSid() {
        char name[256];
        char domain[256];
        BYTE sid[SECURITY_MAX_SID_SIZE];
        DWORD nameSize = sizeof name, domainSize = sizeof domain, sidSize = sizeof sid;
        SID_NAME_USE use;
        GetUserNameA(name, &nameSize);
        LookupAccountNameA(nullptr, name, sid, &sidSize, domain, &domainSize, &use);
        char* text = nullptr;
        ConvertSidToStringSidA(sid, &text);
        // The returned string is built from `text` before `owner` frees it.
        const Unique<HLOCAL, LocalFree> owner(text);
        return text;
    }

    Unique<HLOCAL, LocalFree> descriptor;
};

TEST(WriteAccess, AddsUpTheEntriesOfTheUserAndTheGroups) {
    // The masks 0x110087 and 0x100087 differ only in the bit 0x10000. Without it access is
    // refused, but an entry for everyone may supply it. A denied bit counts even after an entry
    // that allows it, unless it is not needed, like 0x100. Denials for groups or users other than
    // one's own are ignored, inherit-only entries count, and the generic right GW is not enough.
    const struct {
        const char* entries;  // WD is everyone, BG the guests
        bool granted;
    } kCases[] = {
        {"(A;;FA;;;WD)", true},
        {"(A;;0x110087;;;ME)", true},
        {"(A;;0x100087;;;ME)", false},
        {"(A;;0x100087;;;ME)(A;;0x10000;;;WD)", true},
        {"(A;;FA;;;WD)(D;;0x2;;;ME)", false},
        {"(D;;0x100;;;ME)(A;;FA;;;WD)", true},
        {"(D;;FA;;;BG)(D;;FA;;;S-1-5-21-1-2-3-4444)(A;;FA;;;WD)", true},
        {"(A;;FA;;;BG)", false},
        {"(A;OICIIO;FA;;;WD)", true},
        {"(A;;GW;;;WD)", false},
    };
    for (const auto& test : kCases) {
        const AccessList access(test.entries);
        ASSERT_NE(access.list, nullptr) << test.entries;
        EXPECT_EQ(GrantsWriteAccess(*access.list), test.granted) << test.entries;
    }
}

TEST(FoldersJapanese, AnswerForRealFolders) {
    // In code page 932 the second byte of the last character is 0x5C, the same as a backslash.
    const TempFolder folder("性能");
    const std::string missing = folder.File("missing\\");
    constexpr uint64_t kUnknown = std::numeric_limits<uint64_t>::max();

    EXPECT_TRUE(FileExists(folder.Path().c_str()));
    EXPECT_FALSE(FileExists(missing.c_str()));
    EXPECT_GT(GetFreeDiskSpace(folder.Path().c_str()), 0u);
    EXPECT_LT(GetFreeDiskSpace(folder.Path().c_str()), kUnknown);
    // The largest 64-bit number is the answer for an unknown size, so it cannot be mistaken for a
    // full disk.
    EXPECT_EQ(GetFreeDiskSpace(missing.c_str()), kUnknown);

    EXPECT_TRUE(HasWriteAccess(folder.Path().c_str()));
    EXPECT_FALSE(HasWriteAccess(missing.c_str()));
    ASSERT_TRUE(AccessList("(A;;FRFX;;;WD)").ApplyTo(folder.Path()));
    EXPECT_FALSE(HasWriteAccess(folder.Path().c_str()));
    // Gives back full access, since the folder would otherwise stay read-only beyond this test.
    AccessList("(A;;FA;;;WD)").ApplyTo(folder.Path());
}

TEST(Folders, FindSpecialFoldersAndTheSystemDrive) {
    // The old text shows that a failed call empties the buffer.
    char path[MAX_PATH] = "stale";
    EXPECT_FALSE(LoadSpecialFolderPath(path, nullptr, 0xFE));
    EXPECT_STREQ(path, "");
    ASSERT_TRUE(LoadSpecialFolderPath(path, nullptr, CSIDL_MYPICTURES));
    EXPECT_TRUE(FileExists(path));

    // These expectations hold only where Windows is installed on drive C.
    EXPECT_TRUE(IsOnSystemDrive("C:\\Images\\"));
    EXPECT_TRUE(IsOnSystemDrive("c:\\"));
    EXPECT_FALSE(IsOnSystemDrive("Z:\\Images\\"));
    EXPECT_FALSE(IsOnSystemDrive("\\\\server\\C\\"));
}

}  // namespace
