#pragma once

#include <windows.h>

// Reading a loaded module's own tables.

// What lies at an address relative to the module's start.
template <class Type>
Type* At(HMODULE module, DWORD address) {
    return reinterpret_cast<Type*>(reinterpret_cast<char*>(module) + address);
}

// The table of an IMAGE_DIRECTORY_ENTRY_ value.
template <class Type>
const Type* TableOf(HMODULE module, int entry) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return At<Type>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

// One entry for each library, and then one without a name.
inline const IMAGE_IMPORT_DESCRIPTOR* ImportsOf(HMODULE module) {
    return TableOf<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
}
