/*
 * Checks how settings are read from a primary registry key with a fallback, and when a default is
 * written back. The fixture opens two keys of its own under the current user; Store and Stored set
 * and fetch raw bytes there, with an empty optional for a value that does not exist. Each case
 * thus fixes both the result and what is left in the registry.
 */
#include "host/system/registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace std::string_literals;

namespace {

class Registry : public testing::Test {
protected:
    static constexpr char kPrimaryPath[] = "Software\\AmplivenTestPrimary";
    static constexpr char kFallbackPath[] = "Software\\AmplivenTestFallback";

    // The two key handles are closed only after this body, as members are destroyed later. Windows
    // removes a deleted key once its last handle is closed.
    ~Registry() override {
        RegDeleteKeyA(HKEY_CURRENT_USER, kPrimaryPath);
        RegDeleteKeyA(HKEY_CURRENT_USER, kFallbackPath);
    }

    using Bytes = std::optional<std::string>;

    static void Store(const UniqueKey& key, const char* name, const Bytes& bytes) {
        // Clears what the previous case left, so that an empty optional really means no value.
        RegDeleteValueA(key.get(), name);
        if (!bytes) return;
        RegSetValueExA(key.get(), name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(bytes->data()),
                       bytes->size());
    }

    static Bytes Stored(const UniqueKey& key, const char* name) {
        char bytes[MAX_PATH];
        DWORD size = sizeof bytes;
        if (RegQueryValueExA(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(bytes),
                             &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        return std::string(bytes, size);
    }

    UniqueKey primary = OpenKey(HKEY_CURRENT_USER, kPrimaryPath, KeyUse::Save);
    UniqueKey fallback = OpenKey(HKEY_CURRENT_USER, kFallbackPath, KeyUse::Load);
};

TEST_F(Registry, ReadsANumberOrWritesItsDefaultBack) {
    constexpr int32_t kDefault = 0x44434241;  // "ABCD"
    // The default lies in memory as the bytes 41 42 43 44, low byte first. A stored single byte 7
    // replaces only the lowest, which gives 0x44434207, and is left as it is. Eight bytes are too
    // many, so the default is kept and written over them.
    const struct {
        const char* what;
        Bytes inPrimary, inFallback;
        int32_t read;
        Bytes inPrimaryAfterwards;
    } kCases[] = {
        {"missing", {}, {}, kDefault, "ABCD"},
        {"the primary key wins", "\1\0\0\0"s, "\2\0\0\0"s, 1, "\1\0\0\0"s},
        {"the fallback is not copied", {}, "\2\0\0\0"s, 2, {}},
        {"too long", "12345678", {}, kDefault, "ABCD"},
        {"short", "\7", {}, 0x44434207, "\7"},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        Store(primary, "N", test.inPrimary);
        Store(fallback, "N", test.inFallback);
        int32_t value = kDefault;
        ReadRegistryDword("N", value, primary.get(), fallback.get());
        EXPECT_EQ(value, test.read);
        EXPECT_EQ(Stored(primary, "N"), test.inPrimaryAfterwards);
    }
}

// With no primary key there is nowhere to save a default: the variable keeps its 9, and the
// fallback stays untouched.
TEST_F(Registry, WithoutAPrimaryKeyOnlyTheFallbackIsRead) {
    int32_t value = 9;
    ReadRegistryDword("N", value, nullptr, fallback.get());
    EXPECT_EQ(value, 9);
    EXPECT_EQ(Stored(fallback, "N"), std::nullopt);

    WriteRegistryDword(fallback.get(), "N", 17);
    ReadRegistryDword("N", value, nullptr, fallback.get());
    EXPECT_EQ(value, 17);
}

TEST_F(Registry, ReadsTheSavePathWithinItsBuffer) {
    // The limit is 260 bytes including the terminator. A value of 260 letters loses its last one,
    // while 261 do not fit and are replaced by the default. Text ends at its first zero byte, and
    // a value without one is accepted too.
    const struct {
        Bytes stored;
        std::string read;
    } kCases[] = {
        {"C:\\a\0junk"s, "C:\\a"},
        {"C:\\unended", "C:\\unended"},
        {std::string(260, 'x'), std::string(259, 'x')},
        {std::string(261, 'x'), "default"},
        {{}, "default"},
    };
    for (const auto& test : kCases) {
        Store(primary, "SavePath", test.stored);
        CString path = "default";
        ReadSavePath(primary.get(), nullptr, path);
        EXPECT_EQ(path.GetString(), test.read);
        // A default is written back with its terminator, 8 bytes in all, whereas a path that could
        // be read stays exactly as stored, even if it was cut.
        EXPECT_EQ(Stored(primary, "SavePath"), path == "default" ? "default\0"s : test.stored);
    }
}

}  // namespace
