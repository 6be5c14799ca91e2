#pragma once

#include <windows.h>

// While it lives, a loaded module's calls of a routine that it imports go to `detour`. That is how
// a test makes one chosen call fail, or acts between two; the others it passes on. Throws
// std::runtime_error when the module has no such import.
class ImportHook {
public:
    template <class Function>
    ImportHook(HMODULE module, const char* routine, Function* detour)
        : slot(FindSlot(module, routine)), original(Exchange(reinterpret_cast<void*>(detour))) {}
    ~ImportHook() { Exchange(original); }
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;

private:
    static void** FindSlot(HMODULE module, const char* routine);
    void* Exchange(void* routine);

    void** slot;
    void* original;
};
