#pragma once

#include <tiffio.h>

#include "imagefile/ov_file.h"
#include "platform/handles.h"

namespace Ovscale {

using UniqueTiff = Unique<TIFF*, TIFFClose>;

// Starts libtiff writing to an open file, which must outlive the result and is closed with it.
// Null on failure, with the file still open.
UniqueTiff StartTiff(const char* name, ORVELD::OvFile& file);

}  // namespace Ovscale
