/*
 * Runs CDialog, its controls and a tool tip against real windows. Most tests go through DoModal:
 * Run gives Drive the modal call together with a user function that clicks and types once the
 * dialog shows, and the end code, the exchanged members or the log are checked afterwards.
 * TearDown then looks at the host, which has to be enabled, active and focused as before. The last
 * tests create the dialog without a modal loop and check its placement, its list and its tip.
 */
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "platform/edit.h"
#include "platform/handles.h"
#include "platform/tool_tip.h"
#include "standin/dialog_driver.h"

using namespace standin;

namespace {

enum { kTemplate = 100, kAct, kField, kCheck, kFirstRadio, kSecondRadio, kList };

// Keeps F1 and its own EN_UPDATE to itself.
class SampleEdit : public CEdit {
public:
    // True swallows the key before the dialog's own PreTranslateMessage sees it.
    bool PreTranslateMessage(MSG& message) override {
        return message.message == WM_KEYDOWN && message.wParam == VK_F1;
    }

private:
    MessageMap GetMessageMap() const override {
        // Handling the reflected EN_UPDATE here keeps it from the dialog, whereas EN_CHANGE is not
        // in this map and goes on.
        static const MessageEntry kMap[] = {OnReflected(EN_UPDATE, &SampleEdit::OnUpdate)};
        return kMap;
    }
    void OnUpdate() {}
};

// Writes down what reaches it, and runs a test's code in its handlers.
class SampleDialog : public CDialog {
public:
    SampleDialog() : CDialog(kTemplate) {}
    using CDialog::OnOK;

    // Empty lambdas, because calling an empty std::function throws.
    std::function<void()> onInit = [] {};
    std::function<void()> onAct = [] {};
    std::function<void()> onKillFocus = [] {};
    std::string log;
    bool checked = true;
    int32_t radio = 0;
    SampleEdit field;
    CComboBox list;

private:
    MessageMap GetMessageMap() const override {
        static const MessageEntry kMap[] = {
            OnControl(kAct, BN_CLICKED, &SampleDialog::OnAct),
            OnControl(kField, EN_UPDATE, &SampleDialog::OnUpdate),
            OnControl(kField, EN_CHANGE, &SampleDialog::OnChange),
            OnControl(kField, EN_KILLFOCUS, &SampleDialog::OnKillFocus),
        };
        return kMap;
    }
    // Works in both directions: the members fill the controls when the dialog opens, and IDOK
    // brings the user's choices back.
    void DoDataExchange(CDataExchange& exchange) override {
        DDX_Control(exchange, kField, field);
        DDX_Control(exchange, kList, list);
        DDX_Check(exchange, kCheck, checked);
        DDX_Radio(exchange, kFirstRadio, radio);
    }
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        onInit();
        return true;
    }
    bool PreTranslateMessage(MSG& message) override {
        if (message.message == WM_KEYDOWN) log += "key ";
        return CDialog::PreTranslateMessage(message);
    }
    void OnAct() { onAct(); }
    void OnUpdate() { log += "update "; }
    void OnChange() { log += "change "; }
    void OnKillFocus() { onKillFocus(); }
};

class DialogLayer : public testing::Test {
protected:
    UniqueWindow host{CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 800,
                                    600, nullptr, nullptr, nullptr, nullptr)};
    HWND hostField = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, host.get(),
                                   nullptr, nullptr, nullptr);
    SampleDialog dialog;
};

// The host's window is active, with the focus in a child. Every test must leave it so.
class ModalDialog : public DialogLayer {
protected:
    void SetUp() override { SetFocus(hostField); }
    void TearDown() override {
        EXPECT_TRUE(IsWindowEnabled(host.get()));
        EXPECT_EQ(GetActiveWindow(), host.get());
        EXPECT_EQ(GetFocus(), hostField);
        EXPECT_FALSE(dialog.Exists() || dialog.field.Exists());
    }

    int Run(const std::function<void(const Dialog&)>& user) {
        int endCode = 0;
        // DoModal blocks until the dialog ends, so the user's part has to run beside it. WaitFor
        // finds the dialog by its kAct control.
        Drive([&] { endCode = dialog.DoModal(); }, [&] { user(Dialog::WaitFor(kAct)); });
        return endCode;
    }
};

TEST_F(ModalDialog, DisablesTheHostAndExchangesData) {
    const int endCode = Run([&](const Dialog& shown) {
        EXPECT_FALSE(IsWindowEnabled(host.get()));
        EXPECT_EQ(shown.FocusedId(), IDOK);
        EXPECT_TRUE(shown.IsChecked(kCheck));
        EXPECT_TRUE(shown.IsChecked(kFirstRadio));
        shown.Click(kCheck);
        shown.Click(kSecondRadio);
        shown.Focus(kField);
        // Enter in the field acts as the default button, so the dialog ends with IDOK and stores
        // its data.
        shown.Press(kField, VK_RETURN);
    });
    EXPECT_EQ(endCode, IDOK);
    EXPECT_FALSE(dialog.checked);
    EXPECT_EQ(dialog.radio, 1);
}

TEST_F(ModalDialog, AControlComesBeforeItsDialog) {
    Run([&](const Dialog& shown) {
        shown.Press(kField, VK_F1);
        shown.Type(kField, "x");
        shown.Press(kField, VK_F2);
    });
    // F1 stops in the field. Typing x gives EN_UPDATE, which the field keeps, and EN_CHANGE, which
    // is logged. F2 passes the field and is logged as a key.
    EXPECT_EQ(dialog.log, "change key ");
}

TEST_F(ModalDialog, EndsWhileHidden) {
    dialog.onAct = [&] {
        dialog.ShowWindow(SW_HIDE);
        dialog.OnOK();
    };
    EXPECT_EQ(Run([](const Dialog& shown) { shown.Click(kAct); }), IDOK);
}

TEST_F(ModalDialog, LosingTheFocusMayOpenABoxButNotAfterTheEnd) {
    int commits = 0;
    dialog.onKillFocus = [&] {
        // The count goes up before the box opens, so losing the focus again meanwhile cannot open
        // a second one. Cancelling from the field must not reach this handler, so the total stays
        // 1.
        if (++commits == 1) dialog.ShowMessageBox("Adjusted", MB_ICONWARNING);
    };
    const int endCode = Run([&](const Dialog& shown) {
        shown.Focus(kField);
        shown.Focus(IDOK);
        EXPECT_EQ(AnswerMessageBox(), "Adjusted");
        shown.Focus(kField);
        shown.Press(kField, VK_ESCAPE);
    });
    EXPECT_EQ(endCode, IDCANCEL);
    EXPECT_EQ(commits, 1);
}

TEST_F(ModalDialog, ReportsAHandlersExceptionAndCarriesOn) {
    dialog.onAct = [] { throw std::bad_alloc(); };
    const int endCode = Run([](const Dialog& shown) {
        shown.Click(kAct);
        EXPECT_EQ(AnswerMessageBox(), "Out of memory.");
        Dialog::WaitFor(kAct).Click(IDOK);
    });
    EXPECT_EQ(endCode, IDOK);
}

TEST_F(ModalDialog, FailsWithoutATemplateOrWhenTheSetUpThrows) {
    EXPECT_EQ(CDialog(9999).DoModal(), CDialog::kFailed);

    // The box reports the exception first, and DoModal returns kFailed once it is answered.
    dialog.onInit = [] { throw std::bad_alloc(); };
    Drive([&] { EXPECT_EQ(dialog.DoModal(), CDialog::kFailed); }, [] { AnswerMessageBox(); });
}

TEST_F(ModalDialog, HandsARequestToQuitOnToTheHost) {
    dialog.onInit = [] { PostQuitMessage(7); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    MSG message{};
    // The modal loop has consumed WM_QUIT to end itself and must post it again with its code.
    // Other messages are dropped on the way, and a queue without it would fail the check below.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
    }
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(DialogLayer, CentresOverTheHostButStaysOnTheScreen) {
    ASSERT_TRUE(dialog.Create(kTemplate, nullptr));
    dialog.Resize(400, 200);
    dialog.CenterWindow();
    // The host spans 100 to 900 across and 100 to 700 down, so its centre is (500, 400), and
    // taking off half of 400 x 200 gives (300, 300).
    EXPECT_EQ(dialog.GetWindowRect().left, 300);
    EXPECT_EQ(dialog.GetWindowRect().top, 300);

    WindowRef(host.get()).Place(RectAt(-700, 100, 800, 600));
    dialog.CenterWindow();
    // Centred, the dialog would start at -300 - 200 = -500, so it is moved to the edge of the
    // screen.
    EXPECT_EQ(dialog.GetWindowRect().left, 0);
    dialog.DestroyWindow();
}

TEST_F(DialogLayer, AListPlacedOnOneLineOpensWithAllItemsAndItsTipGoesWithTheDialog) {
    constexpr int kItems = 26;
    ASSERT_TRUE(dialog.Create(kTemplate, nullptr));
    dialog.list.Place(RectAt(90, 8, 120, 22));
    for (int item = 0; item < kItems; ++item) {
        dialog.list.AddItem("item", item * 10);
    }
    dialog.list.FitListToItems();
    RECT open{};
    dialog.list.Send(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&open));
    // The 22 pixels from Place would leave no room for the dropped list, which needs 26 item
    // heights.
    EXPECT_GE(Height(open), kItems * dialog.list.Send(CB_GETITEMHEIGHT));

    dialog.list.SetCurSel(3);
    EXPECT_EQ(dialog.list.SelectedData(), 30);
    // The last index is 25, so this one selects nothing.
    dialog.list.SetCurSel(kItems);
    EXPECT_EQ(dialog.list.SelectedData(), std::nullopt);

    CToolTipCtrl tip;
    tip.Create(dialog);
    tip.AddTool(dialog.list, "A tip");
    EXPECT_EQ(tip.Send(TTM_GETTOOLCOUNT), 1);
    dialog.DestroyWindow();
    EXPECT_FALSE(tip.Exists());
}

}  // namespace
