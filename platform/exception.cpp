#include "platform/exception.h"

#include <new>

void ReportCurrentException(HWND owner) noexcept {
    const auto show = [owner](const char* text) { MessageBoxA(owner, text, "", MB_ICONERROR); };
    try {
        throw;
    } catch (const std::bad_alloc&) {
        show("Out of memory.");
    } catch (const CException& exception) {
        show(exception.what());
    } catch (...) {
        show("An internal error occurred.");
    }
}
