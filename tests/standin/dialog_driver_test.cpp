/*
 * Checks that Drive passes on a failure of the user's side, and that message boxes can be read and
 * answered.
 */
#include "standin/dialog_driver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace standin {
namespace {

TEST(DialogDriver, AFailingUserLeavesNoDialogWaiting) {
    const auto program = [] { MessageBoxA(nullptr, "Anybody?", "", MB_OK); };
    const auto user = [] { Dialog::WaitFor(kMessageTextId).Click(1234); };
    EXPECT_THROW(Drive(program, user), std::runtime_error);
}

TEST(DialogDriverJapanese, ReadsAndAnswersAMessageBox) {
    // MessageBoxA reads its text through the ANSI code page, so the test needs 932.
    ASSERT_EQ(GetACP(), 932u);
    int answer = 0;
    Drive([&] { answer = MessageBoxA(nullptr, "可能性", "", MB_OKCANCEL); },
          [] { EXPECT_EQ(AnswerMessageBox(IDCANCEL), "可能性"); });
    EXPECT_EQ(answer, IDCANCEL);
}

}  // namespace
}  // namespace standin
