#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

template <auto Release>
struct Releaser {
    template <class Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

// The single owner of a Windows handle whose "none" is null.
template <class Handle, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueLibrary = Unique<HMODULE, FreeLibrary>;
using UniqueWindow = Unique<HWND, DestroyWindow>;
using UniqueKey = Unique<HKEY, RegCloseKey>;

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniqueIcon = Unique<HICON, DestroyIcon>;
using UniquePen = Unique<HPEN, DeleteObject>;

// Takes over what CreateFile has answered, whose "none" is not null.
inline UniqueHandle OwnFile(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}
