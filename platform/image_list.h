#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/handles.h"

// Masked 24-bit images of one size, from which icons are made. A list that could not be created
// takes nothing and gives null icons.
class CImageList {
public:
    CImageList(int width, int height, int growBy)
        : list(ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, 0, growBy)) {}

    // Blackens the bitmap's transparent pixels.
    void Add(HBITMAP bitmap, COLORREF transparent) {
        if (list && bitmap) ImageList_AddMasked(list.get(), bitmap, transparent);
    }

    // The icon outlives the list.
    UniqueIcon GetIcon(int index) const {
        return UniqueIcon(list ? ImageList_GetIcon(list.get(), index, ILD_NORMAL) : nullptr);
    }

private:
    Unique<HIMAGELIST, ImageList_Destroy> list;
};
