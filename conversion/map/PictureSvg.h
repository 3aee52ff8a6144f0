// SPDX-License-Identifier: MIT
#pragma once

// A picture as a standalone SVG 1.1 file, as browsers and image programs
// show it: no script, nothing fetched, fonts named generically.

#include <string>

#include "Picture.h"
#include "TextWriter.h"

namespace kestrane {

// Writes picture to writer as a whole SVG document in UTF-8, one shape an
// element in the picture's order, at the picture's size, its title the
// document's. A circle's title becomes a <title> element inside its
// <circle>, which a browser shows on hover. Every text is made safe for
// XML first (SafeUtf8) and its markup characters written as references,
// whatever the picture holds. A failed write throws TIoError.
void WritePictureSvg(const TPicture& picture, TTextWriter& writer);

// The same into a new file at path, replacing one there; the file is
// closed before it returns.
void WritePictureSvg(const TPicture& picture, const std::string& path);

}  // namespace kestrane
