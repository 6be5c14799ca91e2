#include "ui/dialogs/integer_edit.h"

#include <string>

namespace {

// A field as it is before a key takes effect, and what its limits let the key do.
class KeyRules {
public:
    explicit KeyRules(const CIntegerEdit& field)
        : field(field),
          text(field.GetWindowText().GetString()),
          point(text.find('.')),
          selection(field.GetSel()) {}

    bool AcceptsDelete() const { return !JoinsTooManyDigits(point); }

    bool Accepts(WPARAM character) const {
        if (character == VK_BACK) return !JoinsTooManyDigits(point + 1);
        if (character == '.') return field.allowDecimal && !HasPoint();
        if (character < '0' || character > '9') return false;
        if (character == '0' && WouldBeLeadingZero()) return false;
        return HasSelection() ? AcceptsReplacement() : HasRoomAtCaret();
    }

private:
    bool HasPoint() const { return point != std::string::npos; }
    bool HasSelection() const { return selection.start != selection.end; }
    bool SelectsOnlyPoint() const {
        return HasPoint() && selection.start == point && selection.end == point + 1;
    }

    // For a key that erases the selection, or the point when the caret is at `erasingCaret`.
    bool JoinsTooManyDigits(size_t erasingCaret) const {
        const bool erasesPoint =
            HasSelection() ? SelectsOnlyPoint() : HasPoint() && selection.start == erasingCaret;
        return erasesPoint && text.size() - 1 > field.maxIntegerDigits;
    }

    bool WouldBeLeadingZero() const {
        return (selection.start == 0 && selection.end < text.size()) ||
               (!HasSelection() && text == "0");
    }

    bool AcceptsReplacement() const {
        return !(field.allowDecimal && SelectsOnlyPoint() && text.size() > field.maxIntegerDigits);
    }

    // Where decimals are allowed, an integer part pasted beyond its limit may go on growing.
    bool HasRoomAtCaret() const {
        if (!field.allowDecimal) return text.size() < field.maxIntegerDigits;
        if (!HasPoint()) return text.size() != field.maxIntegerDigits;
        if (selection.start <= point) return point != field.maxIntegerDigits;
        return text.size() - point - 1 < field.maxFractionDigits;
    }

    const CIntegerEdit& field;
    std::string text;
    size_t point;
    CEdit::Range selection;
};

}  // namespace

MessageMap CIntegerEdit::GetMessageMap() const {
    static const MessageEntry kMap[] = {
        OnMessage(WM_CHAR, &CIntegerEdit::OnChar),
        OnReflected(EN_UPDATE, &CIntegerEdit::OnUpdate),
    };
    return kMap;
}

void CIntegerEdit::OnChar() {
    if (KeyRules(*this).Accepts(CurrentWParam())) Default();
}

// Delete makes no character, so it is caught before it is dispatched.
bool CIntegerEdit::PreTranslateMessage(MSG& message) {
    const bool isDelete =
        message.hwnd == handle && message.message == WM_KEYDOWN && message.wParam == VK_DELETE;
    return (isDelete && !KeyRules(*this).AcceptsDelete()) || CEdit::PreTranslateMessage(message);
}
