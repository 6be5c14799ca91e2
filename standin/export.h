#pragma once

#include <functional>
#include <vector>

#include "host/api/export_record.h"
#include "standin/picture.h"
#include "standin/plug_in.h"
#include "standin/suites.h"

namespace standin {

// One export of a picture: the record that describes it to the module, and the rows behind it.
// Only one exists at a time, because the host's callbacks carry no context.
class Export {
public:
    explicit Export(const Picture& picture, const Script& played = {});
    ~Export();
    Export(const Export&) = delete;
    Export& operator=(const Export&) = delete;

    // Calls the selectors in a host's order and answers the first error, or noErr.
    int16_t Run(PlugIn& plugIn);

    // What the module has left for the host's actions.
    Script Recorded() const;

    ExportRecord record{};
    PlatformData platform{};

    // Asked before a row is served; an error refuses it.
    std::function<OSErr(int row)> beforeRow = [](int) { return noErr; };

private:
    OSErr ServeRows();

    const Picture& picture;
    PIDescriptorParameters scripting{};
    std::vector<uint8_t> rows;
};

}  // namespace standin
