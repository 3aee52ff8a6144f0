// SPDX-License-Identifier: MIT
#include "PictureSvg.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "SafeUtf8.h"

namespace kestrane {

namespace {

// A number as SVG takes it: plain decimal, to a hundredth of a unit, which
// no renderer shows, without trailing zeros.
std::string Number(double value) {
  // SVG has no way to write infinity or not-a-number, so both become 0.
  if (!std::isfinite(value)) value = 0;
  value = std::round(value * 100) / 100;
  // Looks idle but is not: -0.001 rounds to minus zero, which equals 0 and is replaced by plain
  // zero here.
  if (value == 0) value = 0;  // no "-0"
  char digits[64];
  // to_chars ignores the locale, so the decimal separator is a point everywhere.
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value,
                                          std::chars_format::fixed, 2);
  // Reached when the digits of a huge value do not fit the buffer.
  if (error != std::errc()) return "0";
  std::string_view text(digits, static_cast<std::size_t>(end - digits));
  while (text.ends_with('0')) text.remove_suffix(1);
  // "12.50" has become "12.5", and "12.00" now stands as "12.". The zeros of "100.00" before the
  // point are kept, because the point stopped the loop.
  if (text.ends_with('.')) text.remove_suffix(1);
  return std::string(text);
}

// Two lower-case hex digits for each part, high half first: 200, 0, 40 becomes "#c80028".
std::string Colour(TColour colour) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {colour.Red, colour.Green, colour.Blue}) {
    text += kHex[part >> 4];
    text += kHex[part & 15];
  }
  return text;
}

// text as the content of an element or an attribute's value in quotes.
std::string Escaped(std::string_view text) {
  std::string escaped;
  // Going byte by byte cannot damage a longer character, as the bytes of a UTF-8 sequence are all
  // 0x80 or above and the markup characters are ASCII.
  for (const char c : SafeUtf8(text)) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// A visitor with one overload for each kind in TPictureShape; a kind added there without an
// overload here fails to compile at std::visit.
class TSvgShapes {
 public:
  explicit TSvgShapes(TTextWriter& writer) : writer_(writer) {}

  void operator()(const TPictureBox& box) const {
    writer_.Write("<rect x=\"" + Number(box.TopLeft.X) + "\" y=\"" + Number(box.TopLeft.Y) +
                  "\" width=\"" + Number(box.Width) + "\" height=\"" + Number(box.Height) + "\"" +
                  Paint(box.Fill, box.Stroke) + "/>\n");
  }

  void operator()(const TPictureLine& line) const {
    writer_.Write("<line x1=\"" + Number(line.From.X) + "\" y1=\"" + Number(line.From.Y) +
                  "\" x2=\"" + Number(line.To.X) + "\" y2=\"" + Number(line.To.Y) + "\"" +
                  Paint(std::nullopt, line.Stroke) + " stroke-linecap=\"round\"/>\n");
  }

  void operator()(const TPictureCircle& circle) const {
    std::string element = "<circle cx=\"" + Number(circle.Centre.X) + "\" cy=\"" +
                          Number(circle.Centre.Y) + "\" r=\"" + Number(circle.Radius) + "\"" +
                          Paint(circle.Fill, circle.Stroke);
    // The title is a child element, so a titled circle needs an opening and a closing tag, while
    // an untitled one closes itself.
    if (circle.Title.empty())
      element += "/>\n";
    else
      element += "><title>" + Escaped(circle.Title) + "</title></circle>\n";
    writer_.Write(element);
  }

  void operator()(const TPictureText& text) const {
    // Indexed by the value of TTextAnchor, so the order must stay that of the enumerators.
    constexpr const char* kAnchors[] = {"start", "middle", "end"};
    writer_.Write("<text x=\"" + Number(text.At.X) + "\" y=\"" + Number(text.At.Y) +
                  "\" font-family=\"" + kPictureFontFamily + "\" font-size=\"" +
                  std::to_string(text.PixelSize) + "\"" +
                  (text.Bold ? " font-weight=\"bold\"" : "") + " text-anchor=\"" +
                  kAnchors[static_cast<int>(text.Anchor)] + "\" fill=\"" + Colour(text.Colour) +
                  "\">" + Escaped(text.Text) + "</text>\n");
  }

 private:
  static std::string Paint(const std::optional<TColour>& fill, const std::optional<TStroke>& stroke) {
    // "none" has to be written out, since SVG fills a shape with black when no fill is given. A
    // missing stroke can be left out, as none is the default.
    std::string paint = " fill=\"" + (fill ? Colour(*fill) : std::string("none")) + "\"";
    if (stroke)
      paint += " stroke=\"" + Colour(stroke->Colour) + "\" stroke-width=\"" + Number(stroke->Width) + "\"";
    return paint;
  }

  TTextWriter& writer_;
};

}  // namespace

void WritePictureSvg(const TPicture& picture, TTextWriter& writer) {
  const std::string width = Number(picture.Width), height = Number(picture.Height);
  writer.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  // The viewBox has the same numbers as the size, so one picture unit is one pixel at the
  // picture's own size, and a viewer can still scale the whole.
  writer.Write("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
               "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n");
  writer.Write("<title>" + Escaped(picture.Title) + "</title>\n");
  const TSvgShapes shapes(writer);
  // Later elements are painted over earlier ones in SVG, so the list's order carries over as it
  // is.
  for (const TPictureShape& shape : picture.Shapes) std::visit(shapes, shape);
  writer.Write("</svg>\n");
}

// Hands the document to the other overload and closes the file once it is complete; an exception
// on the way skips the call to Close.
void WritePictureSvg(const TPicture& picture, const std::string& path) {
  TTextWriter writer(path);
  WritePictureSvg(picture, writer);
  writer.Close();
}

}  // namespace kestrane
