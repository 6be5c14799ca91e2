#pragma once

#include <tiffio.h>

#include "imagefile/ov_file.h"
#include "platform/handles.h"

namespace Ovscale {

using UniqueTiff = Unique<TIFF*, TIFFClose>;

// What libtiff's client procedures work on.
struct TiffClient {
    ORVELD::OvFile& file;
    bool failed = false;  // any of them, ever: libtiff goes on after some failures without a word
};

// Starts libtiff writing to an open file, which is closed with the result. The client must outlive
// that. Null on failure, with the file still open.
UniqueTiff StartTiff(const char* name, TiffClient& client);

}  // namespace Ovscale
