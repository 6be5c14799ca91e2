#include "host/system/registry.h"

#include <array>
#include <cstdio>

namespace {

constexpr char kSettingsSubkey[] = "SCALER";
constexpr char kSavePathName[] = "SavePath";

// A short value replaces only the first bytes of `value`; a failure replaces none.
template <class Value>
bool Query(HKEY key, const char* name, Value& value) {
    Value buffer = value;
    DWORD size = sizeof buffer;
    if (!key || RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&buffer),
                                 &size) != ERROR_SUCCESS) {
        return false;
    }
    value = buffer;
    return true;
}

void Write(HKEY key, const char* name, DWORD type, const void* data, DWORD size) {
    if (key) RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
}

}  // namespace

UniqueKey OpenKey(HKEY root, const char* path, KeyUse use) {
    constexpr REGSAM kReadWrite = KEY_READ | KEY_WRITE;
    char noClass[] = "";
    HKEY key = nullptr;
    const bool opened =
        RegOpenKeyExA(root, path, 0, kReadWrite, &key) == ERROR_SUCCESS ||
        RegCreateKeyExA(root, path, 0, noClass, 0, kReadWrite, nullptr, &key, nullptr) ==
            ERROR_SUCCESS ||
        (use == KeyUse::Load && RegOpenKeyExA(root, path, 0, KEY_READ, &key) == ERROR_SUCCESS);
    return UniqueKey(opened ? key : nullptr);
}

// Allocates nothing: storing the settings must not raise an error after a successful save.
UniqueKey OpenSettingsKey(KeyUse use) {
    char path[sizeof kProductKeyPath + sizeof kSettingsSubkey];
    std::snprintf(path, sizeof path, "%s%s", kProductKeyPath, kSettingsSubkey);
    return OpenKey(HKEY_CURRENT_USER, path, use);
}

void ReadRegistryDword(const char* name, int32_t& value, HKEY primary, HKEY fallback) {
    if (!Query(primary, name, value) && !Query(fallback, name, value)) {
        WriteRegistryDword(primary, name, value);
    }
}

void ReadSavePath(HKEY primary, HKEY fallback, CString& path) {
    std::array<char, MAX_PATH> text{};
    if (Query(primary, kSavePathName, text) || Query(fallback, kSavePathName, text)) {
        text.back() = '\0';  // a stored text need not end in one
        path = text.data();
    } else {
        WriteSavePath(primary, path);
    }
}

int32_t ReadSetting(HKEY key, const char* name, int32_t defaultValue) {
    int32_t value = defaultValue;
    ReadRegistryDword(name, value, key, nullptr);
    return value;
}

void WriteRegistryDword(HKEY key, const char* name, int32_t value) {
    Write(key, name, REG_DWORD, &value, sizeof value);
}

void WriteSavePath(HKEY key, const CString& path) {
    Write(key, kSavePathName, REG_SZ, path.GetString(), path.GetLength() + 1);
}
