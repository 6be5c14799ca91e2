// How the export treats the host's window, with another program's window on the same desktop.

#include <windows.h>

#include <atomic>
#include <thread>

#include "tests/support/export/export_fixture.h"

namespace {

using namespace standin;

HWND OpenWindowInFront() {
    HWND window = CreateWindowA("STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 900, 700,
                                nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(window);
    return window;
}

void HandleMessages() {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        DispatchMessageA(&message);
    }
    // Gives up the processor for a moment, since the callers run this in a loop.
    Sleep(1);
}

// A thread has an input state of its own, as a program has.
class OtherProgram {
public:
    OtherProgram() {
        // Messages are handled while waiting, because a window coming to the front in the other
        // thread can send some to the windows of this one.
        while (!window) {
            HandleMessages();
        }
        HandleMessages();
    }

    // Declared before the thread, which writes to it as soon as it starts. The thread is destroyed
    // first: that asks it to stop and waits until it has.
    std::atomic<HWND> window = nullptr;

private:
    std::jthread thread{[this](const std::stop_token& stop) {
        window = OpenWindowInFront();
        while (!stop.stop_requested()) {
            HandleMessages();
        }
    }};
};

using HostWindow = ExportFixture;

TEST_F(HostWindow, IsInFrontAgainAfterASave) {
    const OtherProgram other;
    // Opened after the other program's window, so it is the one in front when the export starts.
    const UniqueWindow frame(OpenWindowInFront());
    Export job(picture);
    SaveAndDecode(job, {folder.File("out.jpg")});
    EXPECT_EQ(GetForegroundWindow(), frame.get());
    EXPECT_TRUE(IsWindowEnabled(frame.get()));
}

TEST_F(HostWindow, IsDisabledEvenWhileAnotherProgramIsInFront) {
    const UniqueWindow frame(OpenWindowInFront());
    const OtherProgram other;
    // This thread has no active window now, so the frame has to be found through platform.hwnd.
    ASSERT_EQ(GetActiveWindow(), nullptr);
    Export job(picture);
    job.platform.hwnd = frame.get();
    Run(job, [&](const Dialog& main) {
        EXPECT_FALSE(IsWindowEnabled(frame.get()));
        SetForegroundWindow(other.window);
        Perform([&] { SendMessageA(main.Window(), WM_COMMAND, IDOK, 0); });
        EXPECT_EQ(GetWindow(WaitForFileDialog().Window(), GW_OWNER), main.Window());
    });
}

TEST_F(HostWindow, MayCloseDuringASave) {
    // A bare handle, since the window is destroyed by the WM_CLOSE posted at row 5. The export has
    // to handle messages between rows for that to happen.
    HWND frame = OpenWindowInFront();
    Export job(picture);
    job.beforeRow = [&](int row) {
        if (row == 5) PostMessageA(frame, WM_CLOSE, 0, 0);
        return noErr;
    };
    EXPECT_EQ(SaveAndDecode(job, {folder.File("out.jpg")}).height, 40u);
    EXPECT_FALSE(IsWindow(frame));
}

}  // namespace
