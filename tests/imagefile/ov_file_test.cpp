/*
 * Checks OvFile on real files in a temporary folder: what Open does with an existing or missing
 * file, what the calls return when nothing is open, offsets around 4 GiB, and short writes. Size
 * and Position ask the object under test itself, and fail the test when the call does not return
 * S_OK.
 */
#include "imagefile/ov_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/imagefiles/full_disk.h"
#include "tests/support/temp_folder.h"

namespace ORVELD {
namespace {

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
constexpr HRESULT kNotOpen = HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE);

class LockedFile : public testing::Test {
protected:
    uint64_t Size() {
        // Starts at 1, so that a 0 must come from the call.
        uint64_t size = 1;
        EXPECT_EQ(file.GetSize(&size), S_OK);
        return size;
    }

    uint64_t Position() {
        uint64_t position = 1;
        EXPECT_EQ(file.Tell(&position), S_OK);
        return position;
    }

    TempFolder folder;
    std::string path = folder.File("file");
    OvFile file;
    DWORD count = 0;
};

TEST_F(LockedFile, TheAccessDecidesWhetherAFileIsKeptEmptiedOrCreated) {
    // Write access alone empties a file, read access alone requires one, and both together keep
    // its content or create it.
    const struct {
        DWORD access;
        uint64_t sizeOfExisting;
        HRESULT resultOfMissing;
    } cases[] = {
        {GENERIC_WRITE, 0, S_OK},
        {GENERIC_READ, 100, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)},
        {kReadWrite, 100, S_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.access);
        WriteBytes(path, std::string(100, 'x'));
        ASSERT_EQ(file.Open(path.c_str(), c.access), S_OK);
        EXPECT_EQ(Size(), c.sizeOfExisting);
        EXPECT_EQ(Position(), 0U);

        file.Close();
        ASSERT_TRUE(DeleteFileA(path.c_str()));
        EXPECT_EQ(file.Open(path.c_str(), c.access), c.resultOfMissing);
    }
}

TEST_F(LockedFile, AFailedOpenLeavesNoFileOpen) {
    ASSERT_EQ(file.Open(path.c_str(), kReadWrite), S_OK);
    // The refused Open still closes the file from the line before, so the deletion works and the
    // calls below find no handle.
    EXPECT_EQ(file.Open(path.c_str(), 0), E_ACCESSDENIED);
    EXPECT_TRUE(DeleteFileA(path.c_str()));

    char byte = 0;
    uint64_t value = 1;
    EXPECT_EQ(file.Read(&byte, 1, &count), kNotOpen);
    EXPECT_EQ(file.Write(&byte, 1, &count), kNotOpen);
    EXPECT_EQ(file.Seek(0, FILE_BEGIN), kNotOpen);
    EXPECT_EQ(file.SetSize(0), kNotOpen);
    EXPECT_EQ(file.Tell(&value), kNotOpen);
    EXPECT_EQ(file.GetSize(&value), kNotOpen);
    EXPECT_EQ(value, 0U);
    // The null output is noticed before the missing handle.
    EXPECT_EQ(file.GetSize(nullptr), E_POINTER);
}

TEST_F(LockedFile, WorksBeyond4GiBEvenWhereTheLowHalfLooksLikeAFailure) {
    ASSERT_EQ(file.Open(path.c_str(), kReadWrite), S_OK);
    // 0xFFFFFFFF in the low half is also what SetFilePointer returns on failure, and then the last
    // error has to tell the two apart. The middle size brings it up in the second Seek:
    // 0x1'0000'0002 - 3 = 0xFFFF'FFFF.
    for (const int64_t end : {0x1'FFFF'FFFFLL, 0x1'0000'0002LL, 0xFFFF'FFFFLL}) {
        SCOPED_TRACE(end);
        SetLastError(ERROR_ACCESS_DENIED);  // left over from some earlier call
        ASSERT_EQ(file.SetSize(end), S_OK);
        EXPECT_EQ(Position(), end);
        SetLastError(ERROR_ACCESS_DENIED);
        EXPECT_EQ(Size(), end);

        ASSERT_EQ(file.Seek(-4, FILE_CURRENT), S_OK);
        ASSERT_EQ(file.Write("tail", 4, &count), S_OK);
        ASSERT_EQ(file.Seek(end - 3, FILE_BEGIN), S_OK);
        char text[8] = {};
        EXPECT_EQ(file.Read(text, sizeof text, &count), S_OK);
        EXPECT_EQ(std::string(text, count), "ail");
    }
}

TEST_F(LockedFile, AShortWriteSucceedsUnlessTheWholeWasAskedFor) {
    ASSERT_EQ(file.Open(path.c_str(), GENERIC_WRITE), S_OK);
    const FullDisk disk(3);
    EXPECT_EQ(file.Write("12345", 5, &count), S_OK);
    EXPECT_EQ(count, 3U);
    EXPECT_TRUE(FAILED(file.Write("45", 2, &count)));
    ASSERT_EQ(file.Seek(0, FILE_BEGIN), S_OK);
    // Write calls a count below 5 a success, whereas WriteWhole reports a full disk.
    EXPECT_EQ(WriteWhole(file, "12345", 5), HRESULT_FROM_WIN32(ERROR_DISK_FULL));
}

}  // namespace
}  // namespace ORVELD
