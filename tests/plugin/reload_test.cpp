#include <windows.h>

#include <span>

#include "tests/support/export/export_fixture.h"
#include "tests/support/import_hook.h"

namespace {

using namespace standin;

// Wine does not count a process's objects, so these try every handle value.
template <class Handle>
int CountHandles(uintptr_t step, bool (*isValid)(Handle)) {
    int count = 0;
    for (uintptr_t value = step; value < 0x4000; value += step) {
        count += isValid(reinterpret_cast<Handle>(value));
    }
    return count;
}

struct Usage {
    int kernelHandles = CountHandles<HANDLE>(4, [](HANDLE handle) {
        DWORD flags = 0;
        return GetHandleInformation(handle, &flags) != FALSE;
    });
    int drawingObjects =
        CountHandles<HGDIOBJ>(1, [](HGDIOBJ object) { return GetObjectType(object) != 0; });
    int windows = CountHandles<HWND>(2, [](HWND window) {
        return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    });
    int64_t heapBytes = HeapBytes();

    static int64_t HeapBytes() {
        HANDLE heaps[64];
        int64_t bytes = 0;
        for (HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
            for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
                if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
            }
        }
        return bytes;
    }
};

// Too little for one strip, so the module throws, for which its unwinder builds an index.
int refusals = 0;
void* AllocateLittle(size_t size) {
    if (size <= 400'000) return std::malloc(size);
    ++refusals;
    return nullptr;
}

TEST(Reload, TwentyExportsLeaveNothingBehind) {
    constexpr int kWarmUp = 4;
    constexpr int kExports = 20;
    // Wine's caches vary with timing, by far less than a leak in every export adds up to.
    constexpr int kObjectNoise = kExports / 2;
    constexpr int kHeapNoise = 8192;
    // A host has these loaded anyway, and Wine's leak a little whenever they are unloaded.
    const UniqueLibrary commonDialogs(LoadLibraryA("comdlg32.dll"));
    const UniqueLibrary runtime = LoadSharedRuntime();
    const Picture picture = DrawTestCard(60, 40);
    const TempFolder folder;
    const auto loadExportUnload = [&](int turn) {
        PlugIn plugIn;
        const ImportHook hook(plugIn.Module(), "malloc", AllocateLittle);
        Drive([&] { EXPECT_EQ(Export(picture).Run(plugIn), noErr); },
              [&] {
                  const Dialog main = WaitForMainDialog();
                  Enter(main, IDC_WIDTH, "480");
                  Save(main, {folder.File("out.bmp"), static_cast<FileKind>(turn % 4)});
              });
    };

    for (int turn = 0; turn < kWarmUp; ++turn) {
        loadExportUnload(turn);
    }
    const Usage before;
    for (int turn = 0; turn < kExports; ++turn) {
        loadExportUnload(turn);
        ASSERT_EQ(GetModuleHandleA("Ampliven.8be"), nullptr);
    }
    const Usage after;

    // Wine's save dialog leaves a registry key open every time, and a pipe of its comes and goes.
    EXPECT_LE(after.kernelHandles, before.kernelHandles + kExports + 2);
    EXPECT_LE(after.drawingObjects, before.drawingObjects + kObjectNoise);
    EXPECT_EQ(after.windows, before.windows);
    EXPECT_LE(after.heapBytes, before.heapBytes + kHeapNoise);
    EXPECT_TRUE(blocks.empty());
    EXPECT_GE(refusals, kExports);
}

}  // namespace
