// SPDX-License-Identifier: MIT
// The map's file, as kestrane-convert --map and Save Map... write it: the
// picture at its default size, whatever size it is shown at elsewhere.

#include "WriteQsoMapSvg.h"

#include <gtest/gtest.h>

#include <vector>

#include "DrawQsoMap.h"
#include "IoError.h"
#include "MapTestLogs.h"
#include "PictureSvg.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

TEST(WriteQsoMapSvgTest, WritesThePictureAtItsDefaultSize) {
  test::TTempDir dir;
  const TQsoMap map = PlanQsoMap(std::vector{test::ReadMapLog(test::DataFile("iaru-144.edi"))});
  WriteQsoMapSvg(map, dir.Path("map.svg"));
  WritePictureSvg(DrawQsoMap(map, kMapWidth, kMapHeight), dir.Path("picture.svg"));
  const std::string svg = test::ReadBytes(dir.Path("map.svg"));
  EXPECT_NE(svg.find(" width=\"1000\" height=\"1000\" "), std::string::npos);
  EXPECT_EQ(svg, test::ReadBytes(dir.Path("picture.svg")));
  // Replaced, not added to.
  WriteQsoMapSvg(map, dir.Path("map.svg"));
  EXPECT_EQ(test::ReadBytes(dir.Path("map.svg")), svg);
}

TEST(WriteQsoMapSvgTest, AFolderThatIsNotThereIsAnIoError) {
  test::TTempDir dir;
  EXPECT_THROW(WriteQsoMapSvg(PlanQsoMap({}), dir.Path("missing/map.svg")), TIoError);
}

}  // namespace
}  // namespace kestrane
