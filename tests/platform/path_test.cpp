/*
 * Checks how DriveOf, FolderOf and BaseNameOf split a path, including double-byte characters whose
 * second byte looks like a separator.
 */
#include "platform/path.h"

#include <gtest/gtest.h>

namespace {

TEST(PathJapanese, SplitsOnlyAtRealSeparators) {
    // The folder keeps its last separator, or is just the drive when there is none, and the name
    // loses only its last extension.
    const struct {
        const char *path, *drive, *folder, *name;
    } kCases[] = {
        {"C:\\Images\\out.v2.jpg", "C:", "C:\\Images\\", "out.v2"},
        {"\\\\server\\share.d/out", "", "\\\\server\\share.d/", "out"},
        {"C:out.jpg", "C:", "C:", "out"},
        {"Untitled-1", "", "", "Untitled-1"},
        {"", "", "", ""},
        // The second bytes of 能 and 表 equal a backslash.
        {"D:\\性能\\表紙.psd", "D:", "D:\\性能\\", "表紙"},
    };
    for (const auto& expected : kCases) {
        EXPECT_STREQ(DriveOf(expected.path).GetString(), expected.drive);
        EXPECT_STREQ(FolderOf(expected.path).GetString(), expected.folder);
        EXPECT_STREQ(BaseNameOf(expected.path).GetString(), expected.name);
    }
}

}  // namespace
