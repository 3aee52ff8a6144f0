// SPDX-License-Identifier: MIT
#pragma once

// A picture as a list of simple shapes, drawn in order, each later one over
// those before: what an SVG file and a toolkit's paint surface can both
// draw exactly. Every coordinate and length is in picture units, a pixel
// of a picture drawn at its own size, with x to the right and y down from
// the top-left corner. Colours are opaque.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kestrane {

struct TPicturePoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const TPicturePoint&, const TPicturePoint&) = default;
};

struct TColour {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const TColour&, const TColour&) = default;
};

struct TStroke {
  TColour Colour;
  double Width = 1;
};

// A straight line with round ends.
struct TPictureLine {
  TPicturePoint From;
  TPicturePoint To;
  TStroke Stroke;
};

// A rectangle, filled and outlined as it says; the outline's middle on its
// edges.
struct TPictureBox {
  TPicturePoint TopLeft;
  double Width = 0;
  double Height = 0;
  std::optional<TColour> Fill;
  std::optional<TStroke> Stroke;
};

// A circle, filled and outlined as it says; the outline's middle on its
// edge. Title, where not empty, names what the circle stands for, as a
// tooltip shows it.
struct TPictureCircle {
  TPicturePoint Centre;
  double Radius = 0;
  std::optional<TColour> Fill;
  std::optional<TStroke> Stroke;
  std::string Title;
};

// Where a text lies along its point's horizontal line.
enum class TTextAnchor {
  Start,   // the text begins at the point
  Middle,  // the text's middle is at the point
  End,     // the text ends at the point
};

// The one font family of a picture's texts, named generically, as every
// system has one: a paint surface takes its own sans-serif.
inline constexpr const char* kPictureFontFamily = "sans-serif";

// One line of text, its baseline through At. Text is UTF-8 that XML
// allows (SafeUtf8.h); PixelSize is the font's size in picture units, the
// height of its em, whole, as toolkits size fonts in whole pixels.
struct TPictureText {
  TPicturePoint At;
  std::string Text;
  int PixelSize = 12;
  bool Bold = false;
  TTextAnchor Anchor = TTextAnchor::Start;
  TColour Colour;
};

using TPictureShape = std::variant<TPictureBox, TPictureLine, TPictureCircle, TPictureText>;

struct TPicture {
  double Width = 0;
  double Height = 0;
  // What the picture shows, in one line, as a document's title.
  std::string Title;
  std::vector<TPictureShape> Shapes;
};

}  // namespace kestrane
