/*
 * Drives a progress dialog and the owner window behind it by posting messages to both and letting
 * the dialog pump them. The fixture sets the button's text, creates the dialog hidden, shows it
 * and pumps once, so a test starts with the opening messages handled and the cancel button at
 * hand. Results are read from what PumpMessages returns, from the list of messages that got
 * through to the owner, and from the pixels and texts on screen.
 */
#include "ui/dialogs/progress_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/support/ink.h"

namespace {

// Notes the messages that reach it.
class Owner : public CWnd {
public:
    // The window exists before it is subclassed, so the messages of its creation are not in the
    // list.
    Owner() {
        SubclassWindow(CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, nullptr,
                                     nullptr, nullptr, nullptr));
    }

    std::vector<UINT> received;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ProgressDlg : public testing::Test {
protected:
    void SetUp() override {
        // Set before there is a button to carry it; the first test finds it there, so the dialog
        // has to keep it until Create.
        progress.SetCancelText("Stop");
        ASSERT_TRUE(progress.Create(IDD_PROGRESS, &owner));
        EXPECT_FALSE(progress.IsWindowVisible());
        progress.ShowWindow(SW_SHOW);
        cancel = progress.GetDlgItem(IDCANCEL);
        ASSERT_TRUE(progress.PumpMessages());
    }

    static void Post(const WindowRef& window, UINT message, WPARAM wParam, LPARAM lParam = 0) {
        PostMessageA(window.Handle(), message, wParam, lParam);
    }

    bool OwnerReceived(UINT message) const {
        return std::ranges::count(owner.received, message) > 0;
    }

    Owner owner;
    CProgressDlg progress{&owner};
    WindowRef cancel;
};

TEST_F(ProgressDlg, ShowsChangesWithoutThePump) {
    constexpr RECT kStatus{42, 27, 390, 47};
    constexpr RECT kDetail{42, 52, 390, 72};
    constexpr RECT kPercentage{390, 27, 442, 67};
    EXPECT_STREQ(cancel.GetWindowText().GetString(), "Stop");

    // No PumpMessages call stands between a setter and the look at the pixels, so a new text has
    // to show without waiting for the message loop.
    progress.SetStatusText("Saving...");
    EXPECT_TRUE(HasInk(progress, kStatus));
    EXPECT_FALSE(HasInk(progress, kDetail));
    progress.SetDetailText("Time remaining:");
    progress.SetStatusText("");
    EXPECT_FALSE(HasInk(progress, kStatus));
    EXPECT_TRUE(HasInk(progress, kDetail));

    EXPECT_TRUE(HasInk(progress, kPercentage));
    progress.HidePercentage();
    // The position changes after the percentage is hidden, so a number that SetPos drew again
    // would be noticed.
    progress.SetPos(42);
    EXPECT_FALSE(HasInk(progress, kPercentage));
    EXPECT_EQ(progress.GetDlgItem<CProgressCtrl>(IDC_PROGRESS_BAR).GetPos(), 42);
}

TEST_F(ProgressDlg, AStopKeyOrAClickOnCancelStopsOnceAndAtOnce) {
    const RECT button = cancel.GetWindowRect();  // the owner's client area starts at 0, 0
    const struct {
        WindowRef window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } kStops[] = {
        {owner, WM_KEYDOWN, VK_ESCAPE, 0},
        {cancel, WM_KEYDOWN, VK_CANCEL, 0},
        {cancel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)},
        {owner, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(button.left, button.top)},
    };
    // WM_APP is queued behind the stop as a marker. The first pump has to return false with the
    // marker still waiting, which shows that it left at once; the second returns true and delivers
    // it, which shows that one stop counts once.
    for (const auto& stop : kStops) {
        owner.received.clear();
        Post(stop.window, stop.message, stop.wParam, stop.lParam);
        Post(owner, WM_APP, 0);
        EXPECT_FALSE(progress.PumpMessages());
        EXPECT_FALSE(OwnerReceived(WM_APP));
        EXPECT_TRUE(progress.PumpMessages());
        EXPECT_TRUE(OwnerReceived(WM_APP));
    }
}

TEST_F(ProgressDlg, SpaceOnCancelStopsUntilTheOwnerCarriesOn) {
    ASSERT_EQ(GetFocus(), cancel.Handle());
    Post(cancel, WM_KEYDOWN, VK_SPACE);
    Post(cancel, WM_KEYUP, VK_SPACE);
    EXPECT_FALSE(progress.PumpMessages());
    // Nothing new was posted, yet the answer is still false: this stop lasts until continueFlag is
    // set again.
    EXPECT_FALSE(progress.PumpMessages());
    progress.continueFlag = true;
    EXPECT_TRUE(progress.PumpMessages());
}

TEST_F(ProgressDlg, DropsClicksClosingAndQuittingAndSurvivesOk) {
    Post(owner, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Post(owner, WM_RBUTTONDBLCLK, MK_RBUTTON);
    Post(owner, WM_SYSCOMMAND, SC_CLOSE);
    Post(owner, WM_MOUSEWHEEL, 0);
    Post(progress, WM_COMMAND, IDOK);
    // Puts WM_QUIT in the queue. The pump has to swallow it and still return true; the
    // PeekMessageA below finds none left over.
    PostQuitMessage(0);
    EXPECT_TRUE(progress.PumpMessages());

    for (const UINT dropped : {WM_LBUTTONDOWN, WM_RBUTTONDBLCLK, WM_SYSCOMMAND}) {
        EXPECT_FALSE(OwnerReceived(dropped)) << dropped;
    }
    EXPECT_TRUE(OwnerReceived(WM_MOUSEWHEEL));
    MSG left;
    EXPECT_FALSE(PeekMessageA(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));

    EXPECT_TRUE(progress.IsWindowVisible());
    // Sent, so the button handles it here without the pump, and the flag can be read on the next
    // line.
    cancel.Send(BM_CLICK);
    EXPECT_FALSE(progress.continueFlag);
}

TEST_F(ProgressDlg, TakesTheOwnersClosingAndActivation) {
    // The near misses matter: SC_CLOSE + 1 is passed on, and so is an activation with a nonzero
    // high word, which means that the window is minimized.
    const struct {
        UINT message;
        WPARAM wParam;
        bool taken;
    } kCases[] = {
        {WM_SYSCOMMAND, SC_CLOSE, true},   {WM_SYSCOMMAND, SC_CLOSE + 1, false},
        {WM_ACTIVATE, WA_ACTIVE, true},    {WM_ACTIVATE, WA_CLICKACTIVE, true},
        {WM_ACTIVATE, WA_INACTIVE, false}, {WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, TRUE), false},
    };
    for (const auto& test : kCases) {
        // Puts the owner in front before each case, so an active dialog afterwards is the filter's
        // doing and not left from the case before.
        SetForegroundWindow(owner.Handle());
        // 5 is a marker: a message that is taken sets the result to 0, one that is not leaves it
        // alone.
        LRESULT result = 5;
        EXPECT_EQ(progress.FilterOwnerMessage(test.message, test.wParam, &result), test.taken);
        EXPECT_EQ(result, test.taken ? 0 : 5);
        EXPECT_EQ(GetActiveWindow() == progress.Handle(),
                  test.taken && test.message == WM_ACTIVATE);
    }

    // Without its window the dialog takes nothing, not even the SC_CLOSE of the first case.
    progress.DestroyWindow();
    LRESULT result = 0;
    EXPECT_FALSE(progress.FilterOwnerMessage(WM_SYSCOMMAND, SC_CLOSE, &result));
}

}  // namespace
