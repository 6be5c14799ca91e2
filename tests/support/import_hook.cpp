/*
 * Redirects an imported routine by overwriting its address in the module's import table; the same
 * exchange later puts the old address back.
 */
#include "tests/support/import_hook.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/module_image.h"

void** ImportHook::FindSlot(HMODULE module, const char* routine) {
    for (auto* library = ImportsOf(module); library->Name; ++library) {
        // Names and addresses lie in parallel tables, so the index of a name also finds its
        // address.
        const auto* names = At<DWORD>(module, library->OriginalFirstThunk);
        for (int i = 0; names[i] != 0; ++i) {
            // An import by ordinal has no name; a name follows a two-byte hint.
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
    // The table may lie in read-only memory.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    void* before = std::exchange(*slot, routine);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return before;
}
