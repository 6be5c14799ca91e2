#include "platform/application.h"

// The linker puts this at the module's load address, which is what an instance handle is.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier)

HINSTANCE ModuleInstance() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

CString ModulePath(HMODULE module) {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? path : "";
}

UniqueBitmap LoadModuleBitmap(int bitmapId) {
    return UniqueBitmap(LoadBitmapA(ModuleInstance(), MAKEINTRESOURCEA(bitmapId)));
}
