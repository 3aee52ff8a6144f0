// SPDX-License-Identifier: MIT
// Pictures as SVG files: each kind of shape as its element, numbers as SVG
// reads them, and texts that cannot break out of their element.

#include "PictureSvg.h"

#include <gtest/gtest.h>

#include "IoError.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

// Holds the bytes WritePictureSvg puts in a file against expected text. SvgOf writes a picture
// into a temporary folder and reads the file back, and the tests compare that text whole or search
// it for pieces. Between them they cover the markup of each shape, the escaping of texts, the
// rounding of numbers and a path that cannot be written.
std::string SvgOf(const TPicture& picture) {
  test::TTempDir dir;
  const std::string path = dir.Path("map.svg");
  WritePictureSvg(picture, path);
  return test::ReadBytes(path);
}

TEST(PictureSvgTest, EachShapeAsItsElement) {
  TPicture picture{320.5, 200, "A & B", {}};
  // The shapes also carry the edge cases of their attributes: -0.001 must come out as 0 without a
  // minus sign, 20.004 as 20 and -30.125 as -30.13. An absent fill becomes "none" on a box, an
  // absent stroke leaves its attributes out, and a circle with an empty title gets no title
  // element.
  picture.Shapes = {
      TPictureBox{{0, 0}, 320.5, 200, TColour{255, 255, 255}, std::nullopt},
      TPictureBox{{1.25, -0.001}, 10, 5.5, std::nullopt, TStroke{{1, 2, 3}, 0.5}},
      TPictureLine{{10, 20.004}, {-30.125, 40}, TStroke{{200, 0, 40}, 1.5}},
      TPictureCircle{{100, 100}, 80, TColour{238, 244, 248}, TStroke{{110, 124, 138}, 1.5}, ""},
      TPictureCircle{{50.5, 60.25}, 3.9, TColour{0, 114, 178}, std::nullopt, "OH2ZZ KP20LF 518 km"},
      TPictureText{{160, 20}, "N", 12, true, TTextAnchor::Middle, TColour{20, 24, 28}},
      TPictureText{{3, 4}, "500 km", 10, false, TTextAnchor::Start, TColour{}},
      TPictureText{{300, 4}, "W", 9, false, TTextAnchor::End, TColour{}},
  };
  // The whole file is compared, so the order of attributes, the line breaks and the order of the
  // shapes, which SVG paints first to last, are all fixed here.
  EXPECT_EQ(SvgOf(picture),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"320.5\" height=\"200\" "
            "viewBox=\"0 0 320.5 200\">\n"
            "<title>A &amp; B</title>\n"
            "<rect x=\"0\" y=\"0\" width=\"320.5\" height=\"200\" fill=\"#ffffff\"/>\n"
            "<rect x=\"1.25\" y=\"0\" width=\"10\" height=\"5.5\" fill=\"none\" stroke=\"#010203\" "
            "stroke-width=\"0.5\"/>\n"
            "<line x1=\"10\" y1=\"20\" x2=\"-30.13\" y2=\"40\" fill=\"none\" stroke=\"#c80028\" "
            "stroke-width=\"1.5\" stroke-linecap=\"round\"/>\n"
            "<circle cx=\"100\" cy=\"100\" r=\"80\" fill=\"#eef4f8\" stroke=\"#6e7c8a\" stroke-width=\"1.5\"/>\n"
            "<circle cx=\"50.5\" cy=\"60.25\" r=\"3.9\" fill=\"#0072b2\"><title>OH2ZZ KP20LF 518 km</title></circle>\n"
            "<text x=\"160\" y=\"20\" font-family=\"sans-serif\" font-size=\"12\" font-weight=\"bold\" "
            "text-anchor=\"middle\" fill=\"#14181c\">N</text>\n"
            "<text x=\"3\" y=\"4\" font-family=\"sans-serif\" font-size=\"10\" text-anchor=\"start\" "
            "fill=\"#000000\">500 km</text>\n"
            "<text x=\"300\" y=\"4\" font-family=\"sans-serif\" font-size=\"9\" text-anchor=\"end\" "
            "fill=\"#000000\">W</text>\n"
            "</svg>\n");
}

// A log's call or contest meant to end the element and start a script, to
// add an attribute, or to break the XML with bytes it cannot hold.
TEST(PictureSvgTest, HostileTextsStayText) {
  const std::string hostile =
      "</title><script>alert(1)</script>\" onload=\"x' &amp;\x01\xFF\xEF\xBF\xBE";
  // An ampersand is escaped even where it already begins an entity, so "&amp;" turns into
  // "&amp;amp;". Byte 01 and the noncharacter U+FFFE each become U+FFFD, while the lone byte FF is
  // read as Windows-1252 and kept as U+00FF.
  const std::string escaped =
      "&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;&quot; onload=&quot;x&apos; "
      "&amp;amp;\xEF\xBF\xBD\xC3\xBF\xEF\xBF\xBD";
  TPicture picture{10, 10, hostile, {}};
  picture.Shapes = {TPictureCircle{{1, 1}, 1, TColour{}, std::nullopt, hostile},
                    TPictureText{{1, 1}, hostile, 12, false, TTextAnchor::Start, TColour{}}};
  const std::string svg = SvgOf(picture);
  // The markup around each search tells the three places apart: the picture's title stands before
  // the first circle, the circle's title inside it, and the last is the body of the text element.
  EXPECT_NE(svg.find("<title>" + escaped + "</title>\n<circle"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>" + escaped + "</title></circle>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">" + escaped + "</text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  EXPECT_EQ(svg.find('\x01'), std::string::npos);
}

TEST(PictureSvgTest, NumbersPlainToAHundredth) {
  TPicture picture{0, 0, "", {}};
  // 1.005 is stored as a double slightly below that value, so it rounds down to 1. 1e7 must be
  // written out without an exponent.
  const double values[] = {0.004, -0.004, 1.005, 2.5, 100, -12.345, 1e7, 0.1, 1.0 / 3};
  for (const double value : values)
    picture.Shapes.emplace_back(std::in_place_type<TPictureLine>, TPicturePoint{value, 0},
                                TPicturePoint{}, TStroke{});
  const std::string svg = SvgOf(picture);
  std::string found;
  // Gathers the x1 values in file order. The 4 skips the characters of x1=" and the value runs to
  // the next quote.
  for (std::size_t at = svg.find("x1=\""); at != std::string::npos; at = svg.find("x1=\"", at + 1))
    found += svg.substr(at + 4, svg.find('"', at + 4) - at - 4) + " ";
  EXPECT_EQ(found, "0 0 1 2.5 100 -12.35 10000000 0.1 0.33 ");
}

TEST(PictureSvgTest, AFailedWriteThrows) {
  test::TTempDir dir;
  // Nothing creates the folder "missing", so the file cannot be opened there and the failure has
  // to reach the caller.
  EXPECT_THROW(WritePictureSvg(TPicture{}, dir.Path("missing/map.svg")), TIoError);
}

}  // namespace
}  // namespace kestrane
