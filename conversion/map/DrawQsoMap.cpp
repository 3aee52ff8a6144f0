// SPDX-License-Identifier: MIT
#include "DrawQsoMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

namespace {

// Turns a planned map into a list of shapes, with each size derived from the picture's smaller
// side. DrawQsoMap makes one TMapDrawing for one call of Draw, which adds the background, title,
// legend and disc to picture_ in painting order. The title and legend come before the disc because
// they return the top and bottom between which it must fit. DrawDisc then sets centre_, radius_
// and scale_, on which Place depends, so nothing can be placed by km before that. No font is
// measured: text widths are estimated from character counts, and FitText shrinks or cuts by that
// estimate.
constexpr TColour kBackground{255, 255, 255};
constexpr TColour kDisc{238, 244, 248};
constexpr TColour kDiscEdge{110, 124, 138};
constexpr TColour kAxis{200, 210, 219};
constexpr TColour kRing{150, 164, 177};
constexpr TColour kRingText{80, 94, 106};
constexpr TColour kText{20, 24, 28};
constexpr TColour kStation{0, 0, 0};

// The Okabe-Ito palette, less its yellow, which a white page hides.
constexpr TDotStyle kDotStyles[] = {
    {{0, 114, 178}, true},    // blue
    {{230, 159, 0}, false},   // orange
    {{0, 158, 115}, true},    // bluish green
    {{204, 121, 167}, false}, // reddish purple
    {{0, 0, 0}, true},        // black
    {{86, 180, 233}, false},  // sky blue
    {{213, 94, 0}, true},     // vermillion
    {{96, 96, 96}, false},    // grey
};

// What a text of sans-serif takes across, in ems per character, a little
// more than most fonts need: texts are fitted by it without measuring.
constexpr double kEmsPerCharacter = 0.6;
constexpr double kBoldEmsPerCharacter = 0.65;
// The floor both for the sizes the constructor derives and for what FitText may shrink a text to.
constexpr int kLeastPixelSize = 8;
// One character of three bytes in UTF-8, so CharacterCount takes it as one.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
constexpr std::string_view kDash = " \xE2\x80\x93 ";

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a letter of two
// bytes counts once.
std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(
      utf8.begin(), utf8.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// An estimate: ten characters at size 20 take 10 * 20 * 0.6 = 120 units, or 130 in bold.
double TextWidth(std::string_view text, int pixelSize, bool bold) {
  return static_cast<double>(CharacterCount(text)) * pixelSize *
         (bold ? kBoldEmsPerCharacter : kEmsPerCharacter);
}

// text no wider than width: smaller, down to two thirds of its size, then
// cut at a character with an ellipsis.
void FitText(TPictureText& text, double width) {
  // Size 26 may go down to 17, but size 9 stops at 8, not 6.
  const int least = std::max(kLeastPixelSize, text.PixelSize * 2 / 3);
  while (text.PixelSize > least && TextWidth(text.Text, text.PixelSize, text.Bold) > width)
    --text.PixelSize;
  if (TextWidth(text.Text, text.PixelSize, text.Bold) <= width) return;
  const double perCharacter = text.PixelSize * (text.Bold ? kBoldEmsPerCharacter : kEmsPerCharacter);
  // One character less than fits, to leave room for the ellipsis: a width of 100 at size 10 holds
  // 16 characters of 6 units, so 15 are kept. The max keeps a narrow or negative width from giving
  // a negative count.
  const auto keep = static_cast<std::size_t>(std::max(0.0, std::floor(width / perCharacter) - 1));
  std::size_t characters = 0, at = 0;
  // Characters are counted at their first bytes, and the loop stops at the first byte of the one
  // after the last kept, so the cut never splits a UTF-8 sequence.
  for (; at < text.Text.size(); ++at)
    if ((static_cast<unsigned char>(text.Text[at]) & 0xC0) != 0x80 && characters++ == keep) break;
  text.Text.resize(at);
  text.Text += kEllipsis;
}

std::string Counted(long long count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The texts of values, each once, in their order, the empty ones left out.
std::string Distinct(const std::vector<std::string>& values) {
  // Searched in line rather than sorted, so that the order of first appearance stays: "B", "A",
  // "", "B" gives "B, A".
  std::vector<std::string> seen;
  std::string joined;
  for (const std::string& value : values) {
    if (value.empty() || std::find(seen.begin(), seen.end(), value) != seen.end()) continue;
    if (!seen.empty()) joined += ", ";
    joined += value;
    seen.push_back(value);
  }
  return joined;
}

// An empty part drops out together with its separator, so callers can pass a text that may be
// missing without testing it.
std::string Joined(std::initializer_list<std::string> parts, std::string_view between) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += between;
    joined += part;
  }
  return joined;
}

std::string DotTitle(const TMapDot& dot) {
  return Joined({dot.Call, dot.Locator, std::to_string(dot.Km) + " km"}, " ");
}

// Rounded to a whole number: the third ring at a step of 200 km reads "600 km".
std::string RingText(double km) {
  return std::to_string(static_cast<long long>(std::llround(km))) + " km";
}

// Serves a single drawing: Draw moves the picture out at its end. The map is held by reference and
// must outlive the object.
class TMapDrawing {
 public:
  // Written as "at least 1, or else 1" so that not-a-number, for which the comparison is false,
  // becomes 1 as well.
  TMapDrawing(const TQsoMap& map, double width, double height)
      : map_(map), width_(width >= 1 ? width : 1), height_(height >= 1 ? height : 1) {
    // At 1000 by 1000 the upper limits apply: title 26, text 16, dots 6. At a smaller side of 400
    // the title is 13, the text 8, the margin 7 and the dots 2.6. The margin is taken from the
    // text size, so it has to follow it.
    const double unit = std::min(width_, height_);
    titleSize_ = std::clamp(static_cast<int>(std::lround(unit * 0.032)), 9, 26);
    textSize_ = std::clamp(static_cast<int>(std::lround(unit * 0.02)), kLeastPixelSize, 16);
    margin_ = std::round(textSize_ * 0.9);
    dotRadius_ = std::clamp(unit * 0.0065, 2.5, 6.0);
  }

  TPicture Draw() {
    picture_.Width = width_;
    picture_.Height = height_;
    picture_.Title = Joined({Calls(), Contests(), Bands(), QsoCount()}, kDash);
    // First in the list, since later shapes are painted over earlier ones.
    Add(TPictureBox{{0, 0}, width_, height_, kBackground, std::nullopt});
    const double top = DrawTitle();
    const double bottom = DrawLegend();
    if (map_.CentreLog)
      DrawDisc(top, bottom);
    else
      Text({width_ / 2, (top + bottom) / 2}, "No station locator to centre the map on", textSize_,
           false, TTextAnchor::Middle, kText);
    // A member is not moved implicitly on return, so without the move every shape would be copied.
    return std::move(picture_);
  }

 private:
  std::vector<std::string> Each(std::string TMapLogSummary::*member) const {
    std::vector<std::string> values;
    for (const TMapLogSummary& log : map_.Logs) values.push_back(log.*member);
    return values;
  }
  std::string Calls() const { return Distinct(Each(&TMapLogSummary::StationCall)); }
  std::string Contests() const { return Distinct(Each(&TMapLogSummary::ContestName)); }
  std::string Bands() const { return Distinct(Each(&TMapLogSummary::BandName)); }
  std::string QsoCount() const {
    // Wider than a log's own int count, as the counts of all logs are added up.
    long long count = 0;
    for (const TMapLogSummary& log : map_.Logs) count += log.QsoCount;
    return Counted(count, "QSO", "QSOs");
  }

  // Adds a text fitted into the picture's width; returns it.
  TPictureText& Text(TPicturePoint at, std::string text, int pixelSize, bool bold,
                     TTextAnchor anchor, TColour colour) {
    TPictureText shape{at, std::move(text), pixelSize, bold, anchor, colour};
    // Allows a margin on both sides wherever the text stands; callers whose text starts off the
    // centre fit it again to the room they have.
    FitText(shape, width_ - 2 * margin_);
    // The reference points into the shape list and holds until the next shape is added, so a
    // caller must finish with it before then.
    return Add(std::move(shape));
  }

  // The title's two lines; returns where the space below them begins.
  double DrawTitle() {
    // A baseline lies under its letters, so the first one is a whole text size below the margin.
    // At 1000 by 1000 the lines stand at 40 and 65.6, and the space below begins at 75.2.
    double baseline = margin_ + titleSize_;
    Text({width_ / 2, baseline}, Joined({Calls(), Contests()}, kDash), titleSize_, true,
         TTextAnchor::Middle, kText);
    baseline += textSize_ * 1.6;
    std::string centre;
    if (map_.CentreLog) {
      centre = "centred on " + map_.CentreLocator;
      // With several stations on the map, the call tells which of them is the centre.
      if (!map_.OtherStations.empty())
        centre += " (" + map_.Logs[*map_.CentreLog].StationCall + ")";
    }
    Text({width_ / 2, baseline}, Joined({Bands(), QsoCount(), centre}, kDash), textSize_, false,
         TTextAnchor::Middle, kText);
    return baseline + textSize_ * 0.6;
  }

  // A row for each log at the bottom; returns where they begin.
  double DrawLegend() {
    // Besides having nothing to draw, an empty list must not reach the size() - 1 below, which
    // would wrap round to a huge number.
    if (map_.Logs.empty()) return height_ - margin_;
    const double row = textSize_ * 1.6;
    // Worked upwards so that the last row stands on the bottom margin: three logs at height 1000
    // and text size 16 start at 1000 - 14 - 2 * 25.6 = 934.8.
    double baseline = height_ - margin_ - row * static_cast<double>(map_.Logs.size() - 1);
    const double top = baseline - textSize_ * 1.4;
    for (std::size_t k = 0; k < map_.Logs.size(); ++k, baseline += row) {
      const TMapLogSummary& log = map_.Logs[k];
      const double x = margin_ + dotRadius_;
      // Raised from the baseline towards the middle of the letters. The style comes from the log's
      // index, as for its dots on the map, which is what makes the row a key.
      Dot({x, baseline - textSize_ * 0.35}, k, "");
      std::string text = Joined({log.BandName, log.StationCall}, " ");
      if (!text.empty()) text += ": ";
      text += Counted(log.QsoCount, "QSO", "QSOs");
      if (log.WithoutLocator > 0) text += ", " + std::to_string(log.WithoutLocator) + " without locator";
      if (log.Odx) {
        // Odx is an index into the dots of the whole map, not into this log's QSOs.
        const TMapDot& odx = map_.Dots[*log.Odx];
        text += ", ODX " + Joined({odx.Call, std::to_string(odx.Km) + " km"}, " ");
      }
      if (!log.HasStation)
        text += ", no station locator";
      else if (log.StationElsewhere)
        text += ", from " + log.StationLocator;
      TPictureText& shape = Text({x + dotRadius_ * 2 + 4, baseline}, std::move(text), textSize_, false,
                                 TTextAnchor::Start, kText);
      // Text allowed for the full width between margins, but this row starts to the right of its
      // dot, so it is fitted again to what is left. No shape has been added since, so the
      // reference still holds.
      FitText(shape, width_ - margin_ - shape.At.X);
    }
    return top;
  }

  // Sets centre_, radius_ and scale_ before anything is placed, then paints from the back: disc,
  // axes, rings, crosses, dots, and the ODX last.
  void DrawDisc(double top, double bottom) {
    const double room = textSize_ * 1.6;  // for N, E, S and W outside the edge
    // The tighter of width and height decides. With one log at 1000 by 1000 the width allows 460.4
    // and the height 418.6, so the radius is 418.6. The floor of 4 keeps it positive when title
    // and legend take up the height.
    radius_ = std::max(4.0, std::min(width_ / 2 - margin_ - room, (bottom - top) / 2 - room));
    centre_ = {width_ / 2, (top + bottom) / 2};
    // Picture units per km: a radius of 418.6 for an outermost ring at 600 km gives about 0.7.
    // MapRings returns at least one ring of at least 10 km, so the divisor is not zero.
    scale_ = radius_ / map_.Rings.OuterKm();
    const double cx = centre_.X, cy = centre_.Y;

    Add(TPictureCircle{centre_, radius_, kDisc, TStroke{kDiscEdge, 1.5}, ""});
    Line({cx, cy - radius_}, {cx, cy + radius_}, kAxis, 1);
    Line({cx - radius_, cy}, {cx + radius_, cy}, kAxis, 1);
    // Stops before the last ring, because the disc's own edge is that one.
    for (int ring = 1; ring < map_.Rings.Count; ++ring)
      Add(
          TPictureCircle{centre_, radius_ * ring / map_.Rings.Count, std::nullopt, TStroke{kRing, 1}, ""});
    // Each ring's km just inside its top, where they do not crowd.
    const int ringSize = std::max(kLeastPixelSize, textSize_ * 5 / 6);
    // At a ring text size of 13, rings closer than 16.9 units lose their km, except the outermost,
    // which keeps its own.
    const double spacing = radius_ / map_.Rings.Count;
    for (int ring = 1; ring <= map_.Rings.Count; ++ring)
      if (spacing >= ringSize * 1.3 || ring == map_.Rings.Count)
        Text({cx + 3, cy - spacing * ring + ringSize + 2}, RingText(map_.Rings.StepKm * ring), ringSize,
             false, TTextAnchor::Start, kRingText);

    const double tick = textSize_ * 0.4, gap = tick + textSize_ * 0.3;
    Line({cx, cy - radius_}, {cx, cy - radius_ - tick}, kDiscEdge, 1.5);
    Line({cx, cy + radius_}, {cx, cy + radius_ + tick}, kDiscEdge, 1.5);
    Line({cx + radius_, cy}, {cx + radius_ + tick, cy}, kDiscEdge, 1.5);
    Line({cx - radius_, cy}, {cx - radius_ - tick, cy}, kDiscEdge, 1.5);
    const double middle = textSize_ * 0.36;  // from a capital's baseline to its middle
    Text({cx, cy - radius_ - gap}, "N", textSize_, true, TTextAnchor::Middle, kText);
    // The letter rises from its baseline, so its full height, twice the middle, is added to keep
    // its top clear of the tick.
    Text({cx, cy + radius_ + gap + 2 * middle}, "S", textSize_, true, TTextAnchor::Middle, kText);
    Text({cx + radius_ + gap, cy + middle}, "E", textSize_, true, TTextAnchor::Start, kText);
    Text({cx - radius_ - gap, cy + middle}, "W", textSize_, true, TTextAnchor::End, kText);

    Cross(centre_);
    // Other stations' calls under their crosses, smaller, clear of the
    // labels beside dots.
    const int stationSize = std::max(kLeastPixelSize, textSize_ * 5 / 6);
    for (const TMapStation& station : map_.OtherStations) {
      const TPicturePoint at = Place(station.Place);
      Cross(at);
      const double halfWidth = TextWidth(station.Call, stationSize, false) / 2;
      // Keeps the whole call inside the margins. A call wider than the picture would put the upper
      // bound below the lower one, which std::clamp does not allow, hence the inner max.
      const double x = std::clamp(at.X, margin_ + halfWidth, std::max(margin_ + halfWidth, width_ - margin_ - halfWidth));
      Text({x, std::min(at.Y + dotRadius_ * 1.6 + stationSize, height_ - margin_)}, station.Call, stationSize,
           false, TTextAnchor::Middle, kRingText);
    }

    // An empty Odx compares unequal to every index, so then no dot is skipped.
    for (std::size_t k = 0; k < map_.Dots.size(); ++k)
      if (map_.Odx != k) Dot(Place(map_.Dots[k].Place), map_.Dots[k].Log, DotTitle(map_.Dots[k]));
    if (map_.Odx) {
      // Last, over every other dot, so that it is seen whatever lies there.
      const TMapDot& odx = map_.Dots[*map_.Odx];
      const TPicturePoint at = Place(odx.Place);
      Dot(at, odx.Log, DotTitle(odx));
      const double ring = dotRadius_ * 2.3;
      Add(
          TPictureCircle{at, ring, std::nullopt, TStroke{kOdxColour, std::max(2.0, dotRadius_ * 0.45)}, ""});
      Label(at, ring + 3, Joined({odx.Call, std::to_string(odx.Km) + " km"}, " "), true, kText);
    }
  }

  // Each shape is built in place as its own kind: where one converts to
  // the variant, GCC 12 warns, wrongly, of a string left uninitialised.
  template <typename TShape>
  TShape& Add(TShape shape) {
    // The variant was just built as TShape, so the get cannot fail.
    return std::get<TShape>(picture_.Shapes.emplace_back(std::in_place_type<TShape>, std::move(shape)));
  }

  // North is up on the map but y grows downwards, so north is subtracted: at 0.7 units per km, a
  // place 100 km east and 100 km north lies 70 right of the centre and 70 above it.
  TPicturePoint Place(TPlaneKm place) const {
    return {centre_.X + place.East * scale_, centre_.Y - place.North * scale_};
  }

  void Line(TPicturePoint from, TPicturePoint to, TColour colour, double width) {
    Add(TPictureLine{from, to, TStroke{colour, width}});
  }

  void Cross(TPicturePoint at) {
    // Longer than a dot's radius, so the arms still show from under a dot at the same place.
    const double arm = dotRadius_ * 1.4;
    Line({at.X - arm, at.Y}, {at.X + arm, at.Y}, kStation, 1.5);
    Line({at.X, at.Y - arm}, {at.X, at.Y + arm}, kStation, 1.5);
  }

  void Dot(TPicturePoint at, std::size_t log, std::string title) {
    const TDotStyle style = MapDotStyle(log);
    TPictureCircle dot{at, dotRadius_, std::nullopt, std::nullopt, std::move(title)};
    if (style.Filled) {
      dot.Fill = style.Colour;
      // A thin edge in the background's colour keeps overlapping dots of one log apart.
      dot.Stroke = TStroke{kBackground, 0.75};
    } else {
      // The stroke lies half inside and half outside the radius, so the ring reaches from 0.55 to
      // 1.05 of dotRadius_, about as far out as a filled dot.
      dot.Radius = dotRadius_ * 0.8;
      dot.Fill = kBackground;
      dot.Stroke = TStroke{style.Colour, dotRadius_ * 0.5};
    }
    Add(std::move(dot));
  }

  // A text beside a point, off by off: to its right, or to its left where
  // the right has no room.
  void Label(TPicturePoint at, double off, std::string text, bool bold, TColour colour) {
    // Measured before the text is moved away below.
    const double width = TextWidth(text, textSize_, bold);
    // Right is also taken when neither side has room, and the fitting below then shrinks the text.
    // At width 1000, a label of 150 units beside x = 900 goes left.
    const bool right = at.X + off + width <= width_ - margin_ || at.X - off - width < margin_;
    const double baseline = std::clamp(at.Y + textSize_ * 0.36, margin_ + textSize_, height_ - margin_);
    TPictureText& shape = Text({right ? at.X + off : at.X - off, baseline}, std::move(text), textSize_,
                               bold, right ? TTextAnchor::Start : TTextAnchor::End, colour);
    FitText(shape, right ? width_ - shape.At.X : shape.At.X);
  }

  const TQsoMap& map_;
  double width_, height_;
  int titleSize_, textSize_;
  double margin_, dotRadius_;
  TPicturePoint centre_;
  // Placeholders until DrawDisc sets them.
  double radius_ = 0, scale_ = 1;
  TPicture picture_;
};

}  // namespace

// The remainder wraps the index, so log 8 looks like log 0 again.
TDotStyle MapDotStyle(std::size_t log) { return kDotStyles[log % std::size(kDotStyles)]; }

TPicture DrawQsoMap(const TQsoMap& map, double width, double height) {
  return TMapDrawing(map, width, height).Draw();
}

}  // namespace kestrane
