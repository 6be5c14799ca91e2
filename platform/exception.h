#pragma once

#include <windows.h>

#include <stdexcept>

// A failure of this layer. Lack of memory is std::bad_alloc; std::exception catches both.
class CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Tells the user about the exception being handled. Call it only inside a catch block.
void ReportCurrentException(HWND owner) noexcept;
