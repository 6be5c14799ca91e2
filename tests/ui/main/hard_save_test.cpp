// Saves that go wrong. Each one shows its message, brings the dialog back, leaves the folder as it
// was and lets the next save succeed.

#include <windows.h>

#include <commctrl.h>
#include <winternl.h>

#include <memory>
#include <optional>

#include "tests/support/export/export_fixture.h"
#include "tests/support/imagefiles/full_disk.h"
#include "tests/support/import_hook.h"

namespace {

using namespace standin;
using Names = std::vector<std::string>;

constexpr char kFileError[] =
    "Failed saving the file.\nFailed accessing the file in the destination.";
// Expected when the new file cannot even be opened; kFileError is for trouble with files after
// that.
constexpr char kOpenError[] = "Failed saving the file.\nError occurred while saving.";
constexpr char kNoMemory[] = "Failed scaling the image.\nMemory may not be enough.";
constexpr char kAskStop[] = "Do you really want to stop?\nYou can't undo this operation.";

// Takes all of the address space but 64 MB. Wine's Linux side cannot use the low addresses, where
// Windows allocates first, so a part of what is spared lies high up.
class CrowdedMemory {
public:
    CrowdedMemory() {
        // Room for the list is made beforehand, because growing it later would need memory that
        // the loop below has taken.
        taken.reserve(4096);
        // These two blocks, 56 and 8 MB, are what is spared. They are held while the rest is taken
        // and released when the constructor returns, so the order of the steps decides what stays
        // free.
        const Block low(Reserve(nullptr, 56 * kMegabyte));
        Block high;
        // Tries ever lower addresses in steps of 1 MB until 8 MB fit. The start is a multiple of
        // the step, so `at` meets zero exactly and the loop ends there instead of wrapping round.
        for (uintptr_t at = 0x7A000000; !high && at > 0; at -= kMegabyte) {
            high.reset(Reserve(reinterpret_cast<void*>(at), 8 * kMegabyte));
        }
        // Takes blocks of one size until none fits, then halves the size, from 1 GB down to 64 KB.
        // Large gaps thus cost few entries in the list, and the small sizes fill what remains.
        for (size_t size = 1024 * kMegabyte; size >= kMegabyte / 16; size /= 2) {
            while (void* block = Reserve(nullptr, size)) {
                taken.emplace_back(block);
            }
        }
    }

private:
    static constexpr size_t kMegabyte = 1 << 20;

    static void* Reserve(void* address, size_t size) {
        // Reserving uses up addresses without committing memory, so the machine itself does not
        // run short.
        return VirtualAlloc(address, size, MEM_RESERVE, PAGE_NOACCESS);
    }
    static void Release(void* block) { VirtualFree(block, 0, MEM_RELEASE); }
    using Block = Unique<void*, Release>;

    std::vector<Block> taken;
};

// Presses Esc once, as soon as `when` holds for the progress bar's position. It looks whenever the
// bar moves, and by a timer in between, because the bar stands still while rows are written.
class EscapeWhen {
public:
    // The hook sees messages sent to windows of the given thread. Neither it nor the timer's
    // callback is handed an object, so the condition is static and one instance can be at work at
    // a time.
    EscapeWhen(DWORD thread, std::function<bool(int percent)> when)
        : hook(SetWindowsHookExA(WH_CALLWNDPROC, Watch, nullptr, thread)) {
        condition = std::move(when);
    }

private:
    static void Look(HWND bar, int percent) {
        if (!condition || !condition(percent)) return;
        // Cleared before the key is posted; later ticks and moves find no condition and return,
        // which keeps it to one press.
        condition = nullptr;
        PostMessageA(bar, WM_KEYDOWN, VK_ESCAPE, 0);
    }

    static void CALLBACK Tick(HWND bar, UINT, UINT_PTR, DWORD) {
        // This passes through the hook too, but as PBM_GETPOS, which Watch ignores, so the two do
        // not call each other in circles.
        Look(bar, SendMessageA(bar, PBM_GETPOS, 0, 0));
    }

    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent.message == PBM_SETPOS && GetDlgCtrlID(sent.hwnd) == IDC_PROGRESS_BAR) {
            Look(sent.hwnd, static_cast<int>(sent.wParam));
            // Setting a timer with the same window and number restarts the one that is running, so
            // repeated moves do not pile up timers.
            SetTimer(sent.hwnd, IDC_PROGRESS_BAR, USER_TIMER_MINIMUM, Tick);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::function<bool(int percent)> condition;
    Unique<HHOOK, UnhookWindowsHookEx> hook;
};

// Others may read the file meanwhile, but not write, delete or rename it. That lasts until the
// last copy of the result is gone.
std::shared_ptr<void> HoldOpen(const std::string& path) {
    return OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               0, nullptr));
}

// Opens files as a virus scanner does, at the worst moment: when the system's ReplaceFile has moved
// the target away. Its clock is the attempts to open a file, with which each move starts.
class Scanner {
public:
    // `attempts` tells at which tick the file is let go. With 0 it is opened and closed within the
    // first tick, so it is not in the way at all; kForGood is a count that is not reached.
    struct Hold {
        std::string path;
        int attempts;
        std::shared_ptr<void> file = {};
    };
    static constexpr int kForGood = INT_MAX;

    Scanner(const std::string& target, std::vector<Hold> holds)
        : target(target), holds(std::move(holds)) {
        // Has to come before the hook, whose function uses `current` from its first call on.
        current = this;
        hook.emplace(GetModuleHandleA("kernelbase.dll"), "NtOpenFile", Open);
    }

private:
    static NTSTATUS NTAPI Open(HANDLE* file, ACCESS_MASK access, OBJECT_ATTRIBUTES* name,
                               IO_STATUS_BLOCK* status, ULONG sharing, ULONG options) {
        // Moving or deleting a file opens it with DELETE access; other opens do not count. The
        // tick comes before the real call, so a hold is in place, or gone, when the attempt is
        // made.
        if (access & DELETE) current->Tick();
        return NtOpenFile(file, access, name, status, sharing, options);
    }

    void Tick() {
        // The clock stands still while the target exists, so it starts at the moment the target
        // has been moved away.
        if (GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES) return;
        for (Hold& hold : holds) {
            // With attempts = 1 the file is opened at tick 0, which fails that attempt, and closed
            // at tick 1, which lets the second through. HoldOpen asks for no DELETE access, so it
            // does not set off a tick of its own.
            if (attempts == 0) hold.file = HoldOpen(hold.path);
            if (attempts == hold.attempts) hold.file.reset();
        }
        ++attempts;
    }

    static inline Scanner* current;
    std::string target;
    std::vector<Hold> holds;
    int attempts = 0;
    // Declared last and so destroyed first: the hook is gone before the target and the holds that
    // its function uses.
    std::optional<ImportHook> hook;
};

class HardSave : public ExportFixture {
protected:
    // Makes trouble for as long as its result lives.
    using Trouble = std::function<std::shared_ptr<void>(Export& job)>;

    // Makes one save fail under `trouble`, checks that nothing has changed, then saves again in
    // the same dialog without it. `replacing` decides whether an older file is there to be kept;
    // without one, reading the path gives an empty string.
    void ExpectRecovery(FileKind kind, bool replacing, const char* message,
                        const Trouble& trouble) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", replacing " << replacing);
        DeleteFileA(path.c_str());
        if (replacing) WriteBytes(path, "older");
        const Names before = folder.Names();
        Export job(picture);
        // Cleared beforehand, so a failed save that marked the document as changed would show.
        job.record.dirty = 0;

        const int16_t result = Run(job, [&](const Dialog& main) {
            Enter(main, IDC_WIDTH, width);
            std::shared_ptr<void> ongoing = trouble(job);
            const std::string shown = Save(main, {path, kind});
            // The trouble ends before the folder is checked and before the second save, which has
            // to succeed.
            ongoing.reset();
            ASSERT_EQ(shown, message);
            EXPECT_EQ(folder.Names(), before);
            EXPECT_EQ(ReadBytes(path), replacing ? "older" : "");
            EXPECT_EQ(job.record.dirty, 0);

            // Replaces the callback that `trouble` may have set, which can refer to things that
            // died with `ongoing`.
            job.beforeRow = [](int) { return noErr; };
            // Another width than the failing save had, so a file 240 wide can only come from the
            // second save.
            Enter(main, IDC_WIDTH, "240");
            EXPECT_EQ(Save(main, {path, kind}), "");
        });
        ASSERT_EQ(result, noErr);
        EXPECT_EQ(DecodeImage(path).width, 240u);
        EXPECT_EQ(folder.Names(), Names{"out.tif"});
    }

    void ExpectNoStripToFit() {
        picture = DrawTestCard(3000, 40);
        // 64 times the source's width. A single source row becomes 64 rows of 192000 pixels, over
        // 12 million pixels, so that cutting the picture into strips does not help either.
        width = "192000";
        ExpectRecovery(FileKind::TiffLzw, true, kNoMemory,
                       [](Export&) { return std::make_shared<CrowdedMemory>(); });
    }

    uint32_t FileSize(FileKind kind) {
        Export job(picture);
        SaveAndDecode(job, {path, kind},
                      [&](const Dialog& main) { Enter(main, IDC_WIDTH, width); });
        return ReadBytes(path).size();
    }

    const std::string path = folder.File("out.tif");
    const char* width = "480";
};

TEST_F(HardSave, TheDiskFills) {
    for (const FileKind kind : {FileKind::Jpeg, FileKind::Tiff, FileKind::TiffLzw, FileKind::Bmp}) {
        // A complete save is measured first, so that the limits fit the format.
        const uint32_t size = FileSize(kind);
        // The disk is full at the first byte, half way, and at the very last byte. The one half
        // way is a save under a new name; the other two replace an older file.
        for (const uint32_t limit : {0u, size / 2, size - 1}) {
            SCOPED_TRACE(limit);
            // A JPEG file's first bytes wait in a buffer, so opening it still succeeds.
            const bool opens = limit > 0 || kind == FileKind::Jpeg;
            ExpectRecovery(kind, limit != size / 2, opens ? kFileError : kOpenError,
                           [&](Export&) { return std::make_shared<FullDisk>(limit); });
        }
    }
}

TEST_F(HardSave, TheHostRefusesARow) {
    ExpectRecovery(FileKind::Jpeg, true, kNoMemory, [](Export& job) {
        // Half way through the default picture's 40 rows; the host's error has to come out as the
        // message about memory.
        job.beforeRow = [](int row) { return row == 20 ? memFullErr : noErr; };
        return nullptr;
    });
}

TEST_F(HardSave, TheUserStops) {
    width = "2400";
    const DWORD thread = GetCurrentThreadId();
    // The new file grows under this name beside the target. More than 1000 bytes means that it is
    // past the headers and into the rows.
    const auto hasWritten = [this] { return ReadBytes(folder.File("~amp1.tmp")).size() > 1000; };
    int lastRow = 0;
    // The first moment is when the last source row has been asked for but no rows are in the file
    // yet. The conditions read `lastRow` by reference, so they follow the export as it runs.
    const std::pair<const char*, std::function<bool(int percent)>> moments[] = {
        {"computing", [&](int) { return lastRow == picture.height - 1 && !hasWritten(); }},
        {"writing", [&](int percent) { return percent < 100 && hasWritten(); }},
        {"at the very end", [](int percent) { return percent == 100; }},
    };
    ExpectRecovery(FileKind::Bmp, false, kAskStop, [](Export& job) {
        job.beforeRow = [](int row) {
            // Here the key is pressed from within the row callback, while the source is still
            // being read.
            if (row == 20) PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
            return noErr;
        };
        return nullptr;
    });
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.first);
        ExpectRecovery(FileKind::Tiff, true, kAskStop, [&](Export& job) {
            // The export before left it at the last row, which would make "computing" hold too
            // early.
            lastRow = 0;
            job.beforeRow = [&](int row) {
                lastRow = row;
                return noErr;
            };
            return std::make_shared<EscapeWhen>(thread, moment.second);
        });
    }
}

TEST_F(HardSave, TheTargetCannotBeReplaced) {
    ExpectRecovery(FileKind::Jpeg, true, kFileError, [&](Export&) { return HoldOpen(path); });

    ExpectRecovery(FileKind::Bmp, true, kFileError, [&](Export& job) {
        // An empty holder that the row callback fills later. ExpectRecovery gets the holder as its
        // trouble, so dropping it closes the file opened at row 20, after the save has begun.
        auto held = std::make_shared<std::shared_ptr<void>>();
        job.beforeRow = [this, &file = *held](int row) {
            if (row == 20) file = HoldOpen(path);
            return noErr;
        };
        return held;
    });

    ExpectRecovery(FileKind::Tiff, true, kFileError, [&](Export&) {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
        // The pointer serves merely to carry a deleter, which makes the file writable again
        // instead of deleting anything. Without that the second save would fail too.
        return std::shared_ptr<void>(
            this, [this](void*) { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL); });
    });
}

TEST_F(HardSave, TheNewFileCannotBeFlushed) {
    ExpectRecovery(FileKind::Jpeg, true, kFileError, [&](Export&) {
        BOOL(WINAPI * fail)(HANDLE) = [](HANDLE) WINAPI { return FALSE; };
        return std::make_shared<ImportHook>(plugIn.Module(), "FlushFileBuffers", fail);
    });
}

TEST_F(HardSave, AReplacementThatFailsHalfWayLeavesAWholeFile) {
    constexpr int kForGood = Scanner::kForGood;
    const struct {
        // Counts of attempts, as in Scanner::Hold. In the first two cases the new file is free
        // again after one failure, yet the older one is put back. When the backup is held for
        // good, the new file takes the place instead. With both held for good, out.tif still has
        // to have the older contents.
        int newFileHeld, backupHeld;
        bool saved;
        Names left;  // what is held cannot be deleted
    } cases[] = {
        {1, 0, false, {"out.tif"}},
        {1, 3, false, {"out.tif"}},
        {1, kForGood, true, {"out.tif", "~amp2.tmp"}},
        {kForGood, kForGood, false, {"out.tif", "~amp1.tmp", "~amp2.tmp"}},
    };
    const std::string newFile = folder.File("~amp1.tmp");
    const std::string backup = folder.File("~amp2.tmp");
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The third case leaves its backup behind, and the next has to start without it.
        DeleteFileA(backup.c_str());
        WriteBytes(path, "older");
        Run([&](const Dialog& main) {
            const Scanner scanner(path, {{newFile, each.newFileHeld}, {backup, each.backupHeld}});
            EXPECT_EQ(Save(main, {path, FileKind::Bmp}), each.saved ? "" : kFileError);
        });
        ASSERT_EQ(folder.Names(), each.left);
        EXPECT_TRUE(each.saved ? DecodeImage(path).width == 60 : ReadBytes(path) == "older");
    }
}

// Fails each of the module's allocations from the last source row to the end of the export in turn.
TEST_F(HardSave, OneFailedAllocationNeitherLocksTheHostNorDisownsTheFile) {
    // Static because a lambda that becomes a plain function pointer cannot capture. Zero lets
    // everything through.
    static int untilFailure;
    untilFailure = 0;
    void* (*allocate)(size_t) = [](size_t size) {
        // With 3, two allocations succeed, the third brings the count to 0 and fails, and those
        // after it succeed again.
        return untilFailure > 0 && --untilFailure == 0 ? nullptr : std::malloc(size);
    };
    const ImportHook hook(plugIn.Module(), "malloc", allocate);

    int failedSaves = 0;
    // Ends when the count has not run down, which means that the export made fewer allocations
    // than `failing`. If it makes 12, the round with 13 leaves 1 over and is the last.
    for (int failing = 1; untilFailure == 0; ++failing) {
        SCOPED_TRACE(failing);
        WriteBytes(path, "older");
        Export job(picture);
        job.beforeRow = [&](int row) {
            if (row == picture.height - 1) untilFailure = failing;
            return noErr;
        };
        std::string message;
        const int16_t result = Run(job, [&](const Dialog& main) {
            StartSave(main, {path, FileKind::Bmp, true});
            // A save that succeeds closes the dialog without a message; one that fails shows a
            // message. Either ends the wait.
            WaitUntil("the save to end",
                      [&] { return !IsWindow(main.Window()) || Dialog::Find(kMessageTextId); });
            if (!Dialog::Find(kMessageTextId)) return;
            message = AnswerMessageBox();
            const bool visible = IsWindowVisible(main.Window());
            EXPECT_TRUE(visible) << message;
            // A dialog that stayed hidden would keep Run waiting for good, so it is cancelled from
            // here and the other rounds can go on.
            if (!visible) PostMessageA(main.Window(), WM_COMMAND, IDCANCEL, 0);
        });
        // The file on disk is the measure: the message and the result given to the host both have
        // to agree with it.
        const bool replaced = ReadBytes(path) != "older";
        EXPECT_EQ(message.empty(), replaced) << message;
        EXPECT_EQ(result, replaced ? noErr : userCanceledErr);
        EXPECT_EQ(ReadBytes(folder.File("~amp1.tmp")), "");
        failedSaves += !replaced;
    }
    // Without a single failed save the loop would have proved nothing.
    EXPECT_GT(failedSaves, 0);
}

TEST_F(HardSave, NoStripFitsInMemory) {
    ExpectNoStripToFit();
}

TEST_F(HardSave, LittleMemoryIsMadeUpForWithStrips) {
    picture = DrawTestCard(1500, 1000);
    Export job(picture);
    int rowsServed = 0;
    job.beforeRow = [&](int) {
        ++rowsServed;
        return noErr;
    };
    Run(job, [&](const Dialog& main) {
        Enter(main, IDC_WIDTH, "6000");
        // Memory gets tight once the dialog is up and is given back before the file is decoded.
        // The whole result has 6000 x 4000 pixels, 72 MB at three bytes each, more than the 64 MB
        // left.
        const CrowdedMemory crowded;
        EXPECT_EQ(Save(main, {path}), "");
    });
    EXPECT_GT(rowsServed, picture.height);  // strips overlap
    EXPECT_EQ(DecodeImage(path).height, 4000u);
}

// A base class, so that it is loaded before the module.
struct SharedRuntime {
    UniqueLibrary runtime = LoadSharedRuntime();
};
// Bases are constructed in the order listed, so SharedRuntime has to stay in front of HardSave.
class BesideAnotherPlugIn : protected SharedRuntime, public HardSave {};

// The search for a strip height throws and catches.
TEST_F(BesideAnotherPlugIn, ItsRuntimeDoesNotBreakExceptions) {
    ExpectNoStripToFit();
}

TEST_F(HardSave, OddSourcesAreEnlargedToTheSmallestTarget) {
    const struct {
        int width, height;
        // The target is at least 3 pixels each way. Two rows have to grow by 1.5 to make 3, and
        // the width grows with them: 30000 x 1.5 = 45000.
        uint32_t savedWidth;
    } sources[] = {{1, 1, 3}, {30000, 2, 45000}};
    for (const auto& source : sources) {
        picture = DrawTestCard(source.width, source.height);
        Export job(picture);
        const DecodedImage saved = SaveAndDecode(job, {path, FileKind::Tiff});
        EXPECT_EQ(std::pair(saved.width, saved.height), std::pair(source.savedWidth, 3u));
    }
}

}  // namespace
