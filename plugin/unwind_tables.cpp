// Registers the module's unwind tables with the unwinder that is linked into it. The linker puts
// this in place of the compiler's start-up routine, which prefers libgcc_s_dw2-1.dll when anything
// in the process has loaded that: the module's own unwinder would then find no handler for any
// exception, and end the host.

#include <cstdlib>

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

extern const char unwindTables[];  // the start of the .eh_frame section, from the linker

void __register_frame_info(const void* tables, void* record);
void* __deregister_frame_info(const void* tables);

// Runs before any constructor, so the tables are given up after the last destructor.
void __wrap___gcc_register_frame() {
    static void* record[8];  // room for the unwinder's notes, which take six words
    __register_frame_info(unwindTables, record);
    std::atexit([] { __deregister_frame_info(unwindTables); });
}
}
// NOLINTEND(bugprone-reserved-identifier)
