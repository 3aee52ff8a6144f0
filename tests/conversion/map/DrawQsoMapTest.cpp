// SPDX-License-Identifier: MIT
// The map as shapes: each dot where its bearing and distance put it, the
// rings with their km, the compass, the ODX, the title and the legend, and
// everything inside the picture whatever its size.

#include "DrawQsoMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <sstream>
#include <vector>

#include "GreatCircleCourse.h"
#include "MapTestLogs.h"

namespace kestrane {
namespace {

// Draws maps from test logs and checks the resulting list of shapes, without rendering anything.
// Logs go through PlanQsoMap, which yields the dots and the ODX, and then through DrawQsoMap,
// which yields a TPicture. The helpers pick shapes out of that picture by traits: a circle with a
// title is a QSO's dot, the largest circle is the disc, and texts are found by their exact words.
// Since the order of the shapes is kept, tests can also check which dot comes last.
template <typename TShape>
std::vector<TShape> All(const TPicture& picture) {
  std::vector<TShape> shapes;
  for (const TPictureShape& shape : picture.Shapes)
    if (const auto* one = std::get_if<TShape>(&shape)) shapes.push_back(*one);
  return shapes;
}

// Rings, the disc and the legend's samples are circles too; only a QSO's dot carries a title, and
// that is what parts them.
std::vector<TPictureCircle> Dots(const TPicture& picture) {
  std::vector<TPictureCircle> dots;
  for (const TPictureCircle& circle : All<TPictureCircle>(picture))
    if (!circle.Title.empty()) dots.push_back(circle);
  return dots;
}

// The disc: the largest circle.
TPictureCircle Disc(const TPicture& picture) {
  // Starts from a default circle, and a later circle replaces it only if strictly larger, so the
  // first of equals wins.
  TPictureCircle disc;
  for (const TPictureCircle& circle : All<TPictureCircle>(picture))
    if (circle.Radius > disc.Radius) disc = circle;
  return disc;
}

// Matches the whole text, not a part of it, and gives the first match or null. The pointer leads
// into the caller's vector, so a caller that keeps it must keep the vector as well.
const TPictureText* TextOf(const std::vector<TPictureText>& texts, const std::string& text) {
  for (const TPictureText& one : texts)
    if (one.Text == text) return &one;
  return nullptr;
}

struct TTitle {
  std::string Call, Locator;
  long long Km = 0;
};

// Splits a title at its blanks: "DL7QY JO62QM 747 km" gives the call DL7QY, the locator JO62QM and
// 747. The check on the unit catches titles of another form, as a failed read leaves the unit
// empty.
TTitle TitleOf(const TPictureCircle& dot) {
  std::istringstream words(dot.Title);
  TTitle title;
  std::string unit;
  words >> title.Call >> title.Locator >> title.Km >> unit;
  EXPECT_EQ(unit, "km") << dot.Title;
  return title;
}

// The order matters: a log's index chooses its dot style, and the tests below count on log 1 being
// the hollow one and on the first log's station being the centre.
std::vector<TMapLog> SeveralLogs() {
  return {test::ReadMapLog(test::DataFile("iaru-144.edi")),
          test::ReadMapLog(test::DataFile("nac-432.edi")),
          test::ReadMapLog(test::DataFile("lenient-xlog.edi"), test::TReading::Lenient)};
}

TEST(DrawQsoMapTest, EachDotAtItsBearingAndDistanceWithinTheRings) {
  const std::vector<TMapLog> logs = {test::ReadMapLog(test::DataFile("iaru-144.edi"))};
  const TPicture picture = DrawQsoMap(PlanQsoMap(logs), 800, 700);
  EXPECT_EQ(picture.Width, 800);
  EXPECT_EQ(picture.Height, 700);
  const TPictureCircle disc = Disc(picture);
  // The outer ring's km from the rings' labels, every 200 km to 746.3.
  const std::vector<TPictureText> texts = All<TPictureText>(picture);
  std::vector<long long> ringKm;
  const std::regex ring("([0-9]+) km");
  std::smatch match;
  // regex_match must cover the whole text, so the ODX label "DL7QY 747 km" is not taken for a
  // ring.
  for (const TPictureText& text : texts)
    if (std::regex_match(text.Text, match, ring)) ringKm.push_back(std::stoll(match[1]));
  ASSERT_EQ(ringKm, (std::vector<long long>{200, 400, 600, 800}));
  // The disc's edge is the outermost ring, 800 km, which gives the scale for all the distances
  // below.
  const double pixelsPerKm = disc.Radius / 800;

  const TGeoPoint station = *LocatorCentre("JO89AB");
  const std::vector<TPictureCircle> dots = Dots(picture);
  // One of this log's 24 QSOs has no locator and so no place on the map, which leaves 23 dots.
  ASSERT_EQ(dots.size(), logs[0].Qsos.size() - 1);
  for (const TPictureCircle& dot : dots) {
    const TTitle title = TitleOf(dot);
    const TCourse course = GreatCircleCourse(station, *LocatorCentre(title.Locator));
    // The title shows contest points, not the exact distance: the ODX at 746.3 km reads 747.
    EXPECT_EQ(title.Km, ContestPoints(course.Km)) << dot.Title;
    const double bearing = course.Bearing * std::numbers::pi / 180;
    // Bearings run clockwise from north and Y grows downwards, hence sine for X and minus cosine
    // for Y. At 90 degrees the dot lies straight to the right, at 180 straight below. The exact
    // distance is used here, as the title's whole km would miss the tolerance.
    EXPECT_NEAR(dot.Centre.X, disc.Centre.X + std::sin(bearing) * course.Km * pixelsPerKm, 1e-6);
    EXPECT_NEAR(dot.Centre.Y, disc.Centre.Y - std::cos(bearing) * course.Km * pixelsPerKm, 1e-6);
  }

  // N, E, S and W beyond the edge, each on its side.
  const TPictureText *north = TextOf(texts, "N"), *east = TextOf(texts, "E"),
                     *south = TextOf(texts, "S"), *west = TextOf(texts, "W");
  ASSERT_TRUE(north && east && south && west);
  EXPECT_EQ(north->At.X, disc.Centre.X);
  EXPECT_LT(north->At.Y, disc.Centre.Y - disc.Radius);
  EXPECT_EQ(south->At.X, disc.Centre.X);
  // At is the text's baseline and the letter rises above it, so about 0.8 of its size is taken off
  // to compare the letter's top with the disc's lower edge.
  EXPECT_GT(south->At.Y - south->PixelSize * 0.8, disc.Centre.Y + disc.Radius);
  EXPECT_GT(east->At.X, disc.Centre.X + disc.Radius);
  // Anchored at its start, the letter runs away from the disc; the W, anchored at its end, does so
  // on the other side.
  EXPECT_EQ(east->Anchor, TTextAnchor::Start);
  EXPECT_LT(west->At.X, disc.Centre.X - disc.Radius);
  EXPECT_EQ(west->Anchor, TTextAnchor::End);
}

TEST(DrawQsoMapTest, TheOdxRingedAndLabelledOverEveryDot) {
  const std::vector<TMapLog> logs = {test::ReadMapLog(test::DataFile("iaru-144.edi"))};
  const TPicture picture = DrawQsoMap(PlanQsoMap(logs));
  const std::vector<TPictureCircle> dots = Dots(picture);
  // The last dot is the ODX's, and a ring of its own colour lies around it.
  ASSERT_FALSE(dots.empty());
  // Being last in the list puts the ODX's dot after all others, so none of them is painted over
  // it.
  EXPECT_EQ(dots.back().Title, "DL7QY JO62QM 747 km");
  int rings = 0;
  for (const TPictureCircle& circle : All<TPictureCircle>(picture))
    if (circle.Stroke && circle.Stroke->Colour == kOdxColour) {
      ++rings;
      EXPECT_EQ(circle.Centre, dots.back().Centre);
      EXPECT_GT(circle.Radius, dots.back().Radius);
      EXPECT_FALSE(circle.Fill);
    }
  EXPECT_EQ(rings, 1);
  const std::vector<TPictureText> texts = All<TPictureText>(picture);
  const TPictureText* label = TextOf(texts, "DL7QY 747 km");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->Bold);
  EXPECT_LT(std::abs(label->At.Y - dots.back().Centre.Y), label->PixelSize);
  // The ODX's colour is kept for its ring. The dot itself keeps its log's colour, so the map still
  // shows which log it came from.
  for (const TPictureCircle& dot : dots) EXPECT_NE(dot.Fill, std::optional(kOdxColour));
}

TEST(DrawQsoMapTest, TitleAndLegendSayWhatTheMapShows) {
  const TPicture one = DrawQsoMap(PlanQsoMap(std::vector{test::ReadMapLog(test::DataFile("iaru-144.edi"))}));
  EXPECT_EQ(one.Title, "SM5XYZ \xE2\x80\x93 IARU Region 1 VHF Contest \xE2\x80\x93 2m \xE2\x80\x93 24 QSOs");
  const std::vector<TPictureText> texts = All<TPictureText>(one);
  EXPECT_TRUE(TextOf(texts, "SM5XYZ \xE2\x80\x93 IARU Region 1 VHF Contest"));
  EXPECT_TRUE(TextOf(texts, "2m \xE2\x80\x93 24 QSOs \xE2\x80\x93 centred on JO89AB"));
  EXPECT_TRUE(TextOf(texts, "2m SM5XYZ: 24 QSOs, 1 without locator, ODX DL7QY 747 km"));

  const TPicture several = DrawQsoMap(PlanQsoMap(SeveralLogs()));
  const std::vector<TPictureText> severalTexts = All<TPictureText>(several);
  // Calls, contests and bands are listed once each, so the two logs on 2m give a single "2m". The
  // 46 QSOs are 24, 12 and 10, those without a locator included.
  EXPECT_EQ(several.Title,
            "SM5XYZ, SM5XYZ/P, DL0ABC/P \xE2\x80\x93 IARU Region 1 VHF Contest, Nordic Activity "
            "Contest UHF, Fieldday Sommer \xE2\x80\x93 2m, 70cm \xE2\x80\x93 46 QSOs");
  EXPECT_TRUE(TextOf(severalTexts, "2m, 70cm \xE2\x80\x93 46 QSOs \xE2\x80\x93 centred on JO89AB (SM5XYZ)"));
  // A log whose station is not at the centre says where its distances start from, since the rings
  // do not apply to it.
  EXPECT_TRUE(TextOf(severalTexts, "70cm SM5XYZ/P: 12 QSOs, ODX DL7QY 751 km, from JO89AC"));
  EXPECT_TRUE(TextOf(severalTexts, "2m DL0ABC/P: 10 QSOs, 1 without locator, ODX OE3XMA 529 km, from JO62QM"));
  // The other stations crossed and named.
  EXPECT_TRUE(TextOf(severalTexts, "SM5XYZ/P"));
  EXPECT_TRUE(TextOf(severalTexts, "DL0ABC/P"));
}

TEST(DrawQsoMapTest, LogsToldApartByColourAndShape) {
  for (std::size_t k = 0; k < 8; ++k) {
    // Filled and hollow take turns, and the eight colours differ from each other and from the
    // ODX's, so neighbouring logs differ in two ways.
    EXPECT_NE(MapDotStyle(k).Filled, MapDotStyle(k + 1).Filled) << k;
    for (std::size_t other = k + 1; other < 8; ++other)
      EXPECT_NE(MapDotStyle(k).Colour, MapDotStyle(other).Colour) << k << " " << other;
    EXPECT_NE(MapDotStyle(k).Colour, kOdxColour);
  }
  const std::vector<TMapLog> logs = SeveralLogs();
  const TQsoMap map = PlanQsoMap(logs);
  const TPicture picture = DrawQsoMap(map);
  // The dots in their logs' order, the ODX's last.
  std::vector<std::size_t> order;
  // Odx holds an index into Dots. It is left out here and put at the end, the order in which the
  // picture is expected to list the dots; this needs logs that have an ODX.
  for (std::size_t k = 0; k < map.Dots.size(); ++k)
    if (map.Odx != k) order.push_back(k);
  order.push_back(*map.Odx);
  const std::vector<TPictureCircle> dots = Dots(picture);
  ASSERT_EQ(dots.size(), order.size());
  std::size_t filled = 0;
  for (std::size_t k = 0; k < dots.size(); ++k) {
    const TPictureCircle& dot = dots[k];
    const TMapDot& planned = map.Dots[order[k]];
    EXPECT_EQ(dot.Title, planned.Call + " " + planned.Locator + " " + std::to_string(planned.Km) + " km");
    const TDotStyle style = MapDotStyle(planned.Log);
    if (style.Filled) {
      ++filled;
      EXPECT_EQ(dot.Fill, std::optional(style.Colour)) << dot.Title;
    } else {
      ASSERT_TRUE(dot.Stroke);
      EXPECT_EQ(dot.Stroke->Colour, style.Colour) << dot.Title;
    }
  }
  // Logs 0 and 2 filled, 1 hollow.
  EXPECT_EQ(filled, 23u + 9u);
  // A sample of each log's dots in the legend, untitled.
  for (std::size_t k = 0; k < logs.size(); ++k) {
    // The disc and rings are untitled as well, so the log's colour has to tell its sample from
    // them.
    bool found = false;
    for (const TPictureCircle& circle : All<TPictureCircle>(picture))
      found |= circle.Title.empty() &&
               (MapDotStyle(k).Filled ? circle.Fill == MapDotStyle(k).Colour
                                      : circle.Stroke && circle.Stroke->Colour == MapDotStyle(k).Colour);
    EXPECT_TRUE(found) << k;
  }
}

// Every shape inside the picture, and every text no wider than its room by
// the widths texts are fitted with, at sizes of windows and files.
TEST(DrawQsoMapTest, EverythingInsideThePictureAtAnySize) {
  std::vector<TMapLog> logs = SeveralLogs();
  // Far too long for the narrower pictures, so the title fits only if it is shortened.
  logs[0].ContestName = std::string(75, 'W');
  const TQsoMap map = PlanQsoMap(logs);
  struct TSize {
    double Width, Height;
  } const sizes[] = {{1000, 1000}, {640, 600}, {1600, 500}, {360, 900}, {300, 260}};
  for (const TSize size : sizes) {
    const TPicture picture = DrawQsoMap(map, size.Width, size.Height);
    // room is how far a shape reaches from the point, and 1e-9 allows for rounding.
    const auto inside = [&](double x, double y, double room) {
      return x - room >= -1e-9 && y - room >= -1e-9 && x + room <= size.Width + 1e-9 &&
             y + room <= size.Height + 1e-9;
    };
    for (const TPictureShape& shape : picture.Shapes) {
      if (const auto* circle = std::get_if<TPictureCircle>(&shape)) {
        // A stroke lies half outside the circle's radius, so half its width is added.
        const double stroke = circle->Stroke ? circle->Stroke->Width / 2 : 0;
        EXPECT_TRUE(inside(circle->Centre.X, circle->Centre.Y, circle->Radius + stroke))
            << size.Width << "x" << size.Height << " " << circle->Title;
      } else if (const auto* line = std::get_if<TPictureLine>(&shape)) {
        EXPECT_TRUE(inside(line->From.X, line->From.Y, line->Stroke.Width / 2));
        EXPECT_TRUE(inside(line->To.X, line->To.Y, line->Stroke.Width / 2));
      } else if (const auto* text = std::get_if<TPictureText>(&shape)) {
        // Counts characters, not bytes, by leaving out UTF-8 continuation bytes: the dash E2 80 93
        // counts once. Six bold characters at size 20 come to 6 * 0.65 * 20 = 78 pixels. These
        // factors must match those that the drawing fits texts with.
        const double width = (text->Bold ? 0.65 : 0.6) * text->PixelSize *
                             static_cast<double>(std::count_if(text->Text.begin(), text->Text.end(), [](char c) {
                               return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                             }));
        const double left = text->Anchor == TTextAnchor::Start ? text->At.X
                            : text->Anchor == TTextAnchor::Middle ? text->At.X - width / 2
                                                                 : text->At.X - width;
        EXPECT_GE(left, -1e-9) << size.Width << "x" << size.Height << " " << text->Text;
        EXPECT_LE(left + width, size.Width + 1e-9) << size.Width << "x" << size.Height << " " << text->Text;
        // A full text size above the baseline and a quarter below it leave room for capitals and
        // descenders.
        EXPECT_GE(text->At.Y - text->PixelSize, 0) << text->Text;
        EXPECT_LE(text->At.Y + text->PixelSize * 0.25, size.Height) << text->Text;
        // Shrinking a text to make it fit must stop at this size.
        EXPECT_GE(text->PixelSize, 8);
      }
    }
    // The long contest name cut, and the dots all there.
    EXPECT_EQ(Dots(picture).size(), map.Dots.size());
  }
}

TEST(DrawQsoMapTest, NoCentreSaysSo) {
  // The second value, the station's locator, is empty, while the QSO has one. Without a centre
  // there is no bearing or distance, so not even this QSO gets a dot.
  const std::vector<TMapLog> logs = {{"SM5XYZ", "", "Test", "2m", {{"OH2ZZ", "KP20LF"}}}};
  const TPicture picture = DrawQsoMap(PlanQsoMap(logs));
  EXPECT_TRUE(Dots(picture).empty());
  EXPECT_TRUE(TextOf(All<TPictureText>(picture), "No station locator to centre the map on"));
  EXPECT_TRUE(TextOf(All<TPictureText>(picture), "2m SM5XYZ: 1 QSO, no station locator"));
  // With no logs at all the drawing must still return a picture that holds something.
  EXPECT_TRUE(DrawQsoMap(PlanQsoMap({})).Shapes.size() >= 1);
}

}  // namespace
}  // namespace kestrane
