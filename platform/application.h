#pragma once

#include <windows.h>

#include "platform/cstring.h"
#include "platform/handles.h"

// The base of a module's one application object. It starts under the loader's lock, so the layer
// puts off all its own preparations until a dialog is made.
class CWinApp {
public:
    virtual ~CWinApp() = default;
    virtual bool InitInstance() { return true; }
};

// The module that this code is linked into, which holds the resources: never the host's executable.
HINSTANCE ModuleInstance();

// The full path of a module's file (null: the host's executable); empty when it exceeds MAX_PATH.
CString ModulePath(HMODULE module);

UniqueBitmap LoadModuleBitmap(int bitmapId);

// A routine that a module exports, or null.
template <class Function>
Function* FindFunction(HMODULE module, const char* name) {
    // The cast by way of void() tells the compiler that the change of signature is meant.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
