/*
 * Types keys into a CIntegerEdit and compares the text that they leave. Check sets the limits of
 * one field and runs a table of cases on it, each with a text, a caret or selection, and keys sent
 * one by one. The field sees each key before the edit control does and may swallow it.
 */
#include "ui/dialogs/integer_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both stand for keys in `Case::keys`.
#define BACKSPACE "\b"
// As a literal of its own it can stand before a "7"; written together, the digit would join the
// hex escape.
#define DEL "\x7F"

struct Case {
    std::string before;  // with the caret as | or the selection as [ ]
    std::string keys;
    const char* after;
};

void Check(bool allowDecimal, uint32_t maxIntegerDigits, std::initializer_list<Case> cases) {
    CIntegerEdit field;
    // Without ES_AUTOHSCROLL the control takes no more text than fits its width.
    field.SubclassWindow(CreateWindowA("EDIT", "", WS_POPUP | ES_AUTOHSCROLL, 0, 0, 200, 20,
                                       nullptr, nullptr, nullptr, nullptr));
    field.allowDecimal = allowDecimal;
    field.maxIntegerDigits = maxIntegerDigits;

    for (const Case& test : cases) {
        std::string text = test.before;
        const size_t start = text.find_first_of("|[");
        // Removing the [ moves the ] left by one: 123[4]5678 has them at 3 and 5, which selects
        // from 3 to 4.
        const size_t end = text[start] == '|' ? start : text.find(']') - 1;
        std::erase_if(text, [](char mark) { return mark == '|' || mark == '[' || mark == ']'; });
        field.SetWindowText(text.c_str());
        field.Send(EM_SETSEL, start, static_cast<LPARAM>(end));

        for (const unsigned char key : test.keys) {
            MSG message{field.Handle(), WM_CHAR, key, 1, 0, {}};
            // Delete makes no WM_CHAR, so it is sent as a key press.
            if (key == DEL[0]) message = {field.Handle(), WM_KEYDOWN, VK_DELETE, 1, 0, {}};
            if (!field.PreTranslateMessage(message)) DispatchMessageA(&message);
        }
        EXPECT_STREQ(field.GetWindowText().GetString(), test.after)
            << test.before << " and " << testing::PrintToString(test.keys);
    }
}

TEST(IntegerEdit, WholeNumbers) {
    // \x16 and \x18 are what Ctrl+V and Ctrl+X send as characters; here they leave the text alone.
    // A 0 typed ahead of other digits is refused, but it may replace the whole number.
    Check(false, 8,
          {
              {"|", "123456789", "12345678"},
              {"12|", "a- .\x16", "12"},
              {"[12]", "\x18", "12"},
              {"123[4]5678", "9", "12395678"},
              {"123456789|", "1", "123456789"},
              {"123456789|", BACKSPACE, "12345678"},
              {"|", "005", "05"},
              {"|12", "0", "12"},
              {"[1]2", "0", "12"},
              {"[12]", "0", "0"},
              {"1|2", "0", "102"},
              {"|1234567890", DEL, "234567890"},
              {"12345[.]6789", "1", "1234516789"},
          });
}

TEST(IntegerEdit, Decimals) {
    // Typing stops at five digits before the point and one after it: 123456.78 loses the 6 and the
    // 8.
    Check(true, 5,
          {
              {"|", "123456.78", "12345.7"},
              {"|", "0.5", "0.5"},
              {"|", ".5", ".5"},
              {"|.5", "0", ".5"},
              {"1|.5", ".", "1.5"},
              {"[1.5]", ".", "1.5"},
              {"1|234", ".", "1.234"},
              {"1234|.5", "67", "12346.5"},
              {"1234.|5", "6", "1234.5"},
              {"12345.[6]", "7", "12345.7"},
              {"123456|", "7", "1234567"},
              {"123456|.1", "7", "1234567.1"},
          });
}

TEST(IntegerEdit, ThePointStaysWhenTheJoinedNumberWouldBeTooLong) {
    // Removing the point joins both sides: 12345.6 would get six digits, so its point stays, while
    // 1234.5 may become 12345. A digit typed over the point counts too, so 1234[.]5 refuses the 7.
    Check(true, 5,
          {
              {"12345.|6", BACKSPACE, "12345.6"},
              {"12345|.6", DEL, "12345.6"},
              {"12345[.]6", BACKSPACE DEL "7", "12345.6"},
              {"1234[.]5", "7", "1234.5"},
              {"1234.|5", BACKSPACE, "12345"},
              {"1234|.5", DEL, "12345"},
              {"123[.]5", "4", "12345"},
              {"12345|.6", BACKSPACE, "1234.6"},
              {"12345.|6", DEL, "12345."},
              {"12345[.6]", DEL, "12345"},
          });
}

}  // namespace
