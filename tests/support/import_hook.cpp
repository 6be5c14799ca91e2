#include "tests/support/import_hook.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

template <class Type>
Type* At(HMODULE module, DWORD address) {
    return reinterpret_cast<Type*>(reinterpret_cast<char*>(module) + address);
}

}  // namespace

void** ImportHook::FindSlot(HMODULE module, const char* routine) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD table =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, table); library->Name; ++library) {
        const auto* names = At<DWORD>(module, library->OriginalFirstThunk);
        for (int i = 0; names[i] != 0; ++i) {
            if (!IMAGE_SNAP_BY_ORDINAL(names[i]) &&
                std::string_view(At<char>(module, names[i] + sizeof(WORD))) == routine) {
                return At<void*>(module, library->FirstThunk) + i;
            }
        }
    }
    throw std::runtime_error(std::string("no import of ") + routine);
}

void* ImportHook::Exchange(void* routine) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    void* before = std::exchange(*slot, routine);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return before;
}
