#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/edit.h"

// A field in which only a non-negative number of bounded length can be typed. A refused key does
// nothing at all. Pasted text is not filtered, and reading the number is the owner's business.
class CIntegerEdit : public CEdit {
public:
    bool PreTranslateMessage(MSG& message) override;

    bool allowDecimal = false;
    uint32_t maxIntegerDigits = 8;
    uint32_t maxFractionDigits = 1;

protected:
    MessageMap GetMessageMap() const override;

private:
    void OnChar();
    void OnUpdate() {}  // keeps the notification from the dialog
};
