#include "platform/device_context.h"

#include "platform/handles.h"

void CDC::DrawText(const CString& text, RECT rect, UINT format) {
    ::DrawTextA(dc, text.GetString(), text.GetLength(), &rect, format);
}

void CDC::DrawWideText(const wchar_t* text, RECT rect, UINT format) {
    DrawTextW(dc, text, -1, &rect, format);
}

void CDC::DrawLine(const RECT& ends) {
    MoveToEx(dc, ends.left, ends.top, nullptr);
    LineTo(dc, ends.right, ends.bottom);
}

void CDC::DrawIcon(HICON icon, const RECT& rect) {
    DrawIconEx(dc, rect.left, rect.top, icon, Width(rect), Height(rect), 0, nullptr, DI_NORMAL);
}

bool CDC::DrawBitmap(HBITMAP bitmap, const RECT& rect) {
    const Unique<HDC, DeleteDC> source(CreateCompatibleDC(dc));
    if (!source || !bitmap) return false;
    const Selection selection(source.get(), bitmap);
    return BitBlt(dc, rect.left, rect.top, Width(rect), Height(rect), source.get(), 0, 0, SRCCOPY);
}

CPaintDC::CPaintDC(const WindowRef& window) : CDC(nullptr), window(window.Handle()) {
    dc = BeginPaint(this->window, &paint);
    SaveDC(dc);
}

CPaintDC::~CPaintDC() {
    RestoreDC(dc, -1);
    EndPaint(window, &paint);
}
