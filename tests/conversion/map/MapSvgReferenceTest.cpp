// SPDX-License-Identifier: MIT
// Maps of real logs as SVG files, held against tools that are not ours:
// Python's XML parser reads the file, and a script of its own reads the
// logs and works out every km (read_map_svg.py); librsvg's rsvg-convert
// renders it, and the ODX's dot is found in its pixels (png_pixels.py)
// where the picture's shapes put it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "DrawQsoMap.h"
#include "MapTestLogs.h"
#include "OutsideTool.h"
#include "PictureSvg.h"

namespace kestrane {
namespace {

std::string Script(const std::string& name) {
  return std::string(KESTRANE_TESTS) + "/conversion/map/" + name;
}

std::vector<std::vector<std::string>> Lines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string>& fields = lines.emplace_back();
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
  }
  return lines;
}

struct TLogFile {
  std::string Name;
  test::TReading Reading;
};

void PrintTo(const TLogFile& file, std::ostream* out) { *out << file.Name; }

class MapSvgReferenceTest : public ::testing::TestWithParam<std::vector<TLogFile>> {
 protected:
  // The map of the logs written as an SVG file of width by height, and what
  // read_map_svg.py found in it.
  std::vector<std::vector<std::string>> WriteAndRead(double width, double height) {
    std::vector<TMapLog> logs;
    std::vector<std::string> arguments = {Script("read_map_svg.py"), svg_};
    for (const TLogFile& file : GetParam()) {
      logs.push_back(test::ReadMapLog(test::DataFile(file.Name), file.Reading));
      arguments.push_back(test::DataFile(file.Name));
    }
    picture_ = DrawQsoMap(PlanQsoMap(logs), width, height);
    WritePictureSvg(picture_, svg_);
    return Lines(test::RunOutsideTool(KESTRANE_PYTHON, arguments, dir_).Out);
  }

  test::TTempDir dir_;
  std::string svg_ = dir_.Path("map.svg");
  TPicture picture_;
};

// One titled circle for each QSO of the logs with a valid locator, and none
// more, its km the km begun of the distance worked out apart.
TEST_P(MapSvgReferenceTest, AnXmlParserFindsOneTitledCircleForEachQsoWithALocator) {
  std::size_t circles = 0, wanted = 0;
  for (const TLogFile& file : GetParam()) {
    const TMapLog log = test::ReadMapLog(test::DataFile(file.Name), file.Reading);
    for (const TMapQso& qso : log.Qsos) wanted += IsLocator(qso.Locator);
  }
  for (const std::vector<std::string>& line : WriteAndRead(kMapWidth, kMapHeight)) {
    ASSERT_FALSE(line.empty());
    const std::string& kind = line[0];
    EXPECT_NE(kind, "problem") << line.at(1);
    EXPECT_NE(kind, "unmatched") << line.at(1);
    EXPECT_NE(kind, "missing") << line.at(1) << " " << line.at(2);
    if (kind == "font") {
      EXPECT_EQ(line.at(1), "sans-serif");
    }
    if (kind != "circle") continue;
    ++circles;
    const double km = std::stod(line.at(3)), exact = std::stod(line.at(4));
    EXPECT_LE(std::abs(km - exact), 1) << line.at(1) << " " << line.at(2);
    EXPECT_EQ(km, std::floor(exact) + 1) << line.at(1) << " " << line.at(2);
  }
  EXPECT_EQ(circles, wanted);
  EXPECT_GT(circles, 0u);
}

// rsvg-convert renders the file without a word, at its size, and the ODX
// the script found lies in the rendering where the picture put its dot: the
// pixel at its centre has the dot's colour, and the ring of the ODX's
// colour around it has its middle there.
TEST_P(MapSvgReferenceTest, ARendererPutsTheOdxWhereThePictureDoes) {
  const double width = 640, height = 600;
  std::string odxTitle;
  for (const std::vector<std::string>& line : WriteAndRead(width, height))
    if (line.at(0) == "odx") odxTitle = line.at(1) + " " + line.at(2) + " ";
  ASSERT_FALSE(odxTitle.empty());
  const TPictureCircle* odx = nullptr;
  for (const TPictureShape& shape : picture_.Shapes)
    if (const auto* circle = std::get_if<TPictureCircle>(&shape))
      if (circle->Title.starts_with(odxTitle)) odx = circle;
  ASSERT_TRUE(odx) << odxTitle;

  const std::string png = dir_.Path("map.png");
  const test::TToolRun render = test::RunOutsideTool(KESTRANE_RSVG_CONVERT, {"-o", png, svg_}, dir_);
  EXPECT_EQ(render.Err, "");
  const auto hex = [](TColour colour) {
    char text[7];
    std::snprintf(text, sizeof text, "%02x%02x%02x", colour.Red, colour.Green, colour.Blue);
    return std::string(text);
  };
  std::ostringstream at;
  at << odx->Centre.X << "," << odx->Centre.Y;
  const std::vector<std::vector<std::string>> found = Lines(test::RunOutsideTool(
      KESTRANE_PYTHON, {Script("png_pixels.py"), png, hex(kOdxColour), "40", at.str()}, dir_).Out);
  ASSERT_EQ(found.size(), 3u);
  std::istringstream size(found[0][0]), pixel(found[1][0]), near(found[2][0]);
  std::string word, colour;
  int pixelWidth, pixelHeight, count;
  double x, y;
  size >> word >> pixelWidth >> pixelHeight;
  EXPECT_EQ(pixelWidth, width);
  EXPECT_EQ(pixelHeight, height);
  pixel >> word >> x >> y >> colour;
  ASSERT_TRUE(odx->Fill);
  EXPECT_EQ(colour, hex(*odx->Fill));
  near >> word >> count >> x >> y;
  EXPECT_GT(count, 20);
  EXPECT_NEAR(x, odx->Centre.X, 0.5);
  EXPECT_NEAR(y, odx->Centre.Y, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, MapSvgReferenceTest,
    ::testing::Values(std::vector<TLogFile>{{"iaru-144.edi", test::TReading::Default}},
                      std::vector<TLogFile>{{"lenient-xlog.edi", test::TReading::Lenient}},
                      std::vector<TLogFile>{{"iaru-144.edi", test::TReading::Default},
                                            {"nac-432.edi", test::TReading::Default},
                                            {"mac-23cm.edi", test::TReading::Default}}),
    [](const auto& info) {
      std::string name;
      for (const TLogFile& file : info.param)
        for (const char c : file.Name.substr(0, file.Name.find('.')))
          if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

}  // namespace
}  // namespace kestrane
