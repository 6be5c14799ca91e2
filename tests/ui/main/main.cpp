#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

// This program is the host, so a saved file that is to be opened in the host comes back here as an
// argument. It is acknowledged with a file beside it.
int main(int count, char** arguments) {
    if (count > 1 && arguments[1][0] != '-') {
        WriteBytes(std::string(arguments[1]) + ".opened", "yes");
        return 0;
    }
    testing::InitGoogleTest(&count, arguments);
    return RUN_ALL_TESTS();
}
