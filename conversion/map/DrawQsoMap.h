// SPDX-License-Identifier: MIT
#pragma once

// The map of a log as a picture of any size: an SVG file's, or a window's
// that scales it.

#include <cstddef>

#include "Picture.h"
#include "QsoMap.h"

namespace kestrane {

// How the dots of the log of an index look: colours of a palette that
// people with any colour vision tell apart, one log's filled and the
// next's hollow rings, so that logs next to each other differ in shape and
// lightness too. The styles repeat after the eighth log.
struct TDotStyle {
  TColour Colour;
  bool Filled = true;
};
TDotStyle MapDotStyle(std::size_t log);

// The colour of the ring around the ODX's dot, a colour no log's dots have.
inline constexpr TColour kOdxColour{200, 0, 40};

// The size of a map's picture where nothing else sets it.
inline constexpr double kMapWidth = 1000;
inline constexpr double kMapHeight = 1000;

// map as a picture of width by height units: an azimuthal equidistant view
// around the centre's station in a disc, with rings at round km, each with
// its km, and N, E, S and W at its edge; a dot for every QSO with a
// locator, in its log's style, and titled with its call, locator and km;
// the ODX ringed and labelled with its call and km; the stations of other
// logs where they are elsewhere, crossed and labelled with their call; a
// title of the calls, contests, bands and QSO count above, and a legend of
// the logs below, with their QSOs not on the map. Texts too long for the
// width are made smaller, then cut.
TPicture DrawQsoMap(const TQsoMap& map, double width = kMapWidth, double height = kMapHeight);

}  // namespace kestrane
