#pragma once

#include <string>
#include <utility>

// A text of 8-bit characters in the system's ANSI code page. Lengths count bytes.
class CString {
public:
    CString() = default;
    CString(const char* text) : text(text) {}
    explicit CString(std::string text) : text(std::move(text)) {}

    // The text that printf would write.
    [[gnu::format(gnu_printf, 1, 2)]] static CString Format(const char* format, ...);

    const char* GetString() const { return text.c_str(); }
    int GetLength() const { return static_cast<int>(text.size()); }
    bool IsEmpty() const { return text.empty(); }

    CString& operator+=(const CString& tail) {
        text += tail.text;
        return *this;
    }
    friend CString operator+(CString head, const CString& tail) { return head += tail; }
    friend bool operator==(const CString&, const CString&) = default;

private:
    std::string text;
};
