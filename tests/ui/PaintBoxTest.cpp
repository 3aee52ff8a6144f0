// SPDX-License-Identifier: MIT
// The paint surface on Qt: what a canvas draws lands where it was put, as
// the grabbed pixels show it: a filled and a hollow circle, a line with
// round ends, rectangles, and texts on their baseline at their start,
// middle or end; the box painted again at every size of a sizeable form,
// which keeps its least size and tells its code of each new size.

#include <QImage>
#include <QTest>

#include "CanvasForm.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

namespace {

bool Near(QRgb pixel, TRgbColor color, int tolerance = 24) {
  return std::abs(qRed(pixel) - color.Red) <= tolerance &&
         std::abs(qGreen(pixel) - color.Green) <= tolerance &&
         std::abs(qBlue(pixel) - color.Blue) <= tolerance;
}

QString Hex(QRgb pixel) { return QColor(pixel).name(); }

// The pixels of area that are clearly not white: a text's ink.
struct TInk {
  int count = 0;
  QRect bounds;
};

TInk InkIn(const QImage& image, const QRect& area) {
  TInk ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        ++ink.count;
        ink.bounds |= QRect(x, y, 1, 1);
      }
  return ink;
}

QImage Grab(const TPaintBox& box) {
  return Widget(box).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TPaintBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void ShapesLandWhereTheyArePut();
  void TextsStandOnTheirBaselineAtTheirAnchor_data();
  void TextsStandOnTheirBaselineAtTheirAnchor();
  void BoldTextIsHeavier();
  void InvalidatePaintsAgain();
  void SizeableFormsTellTheirSizeAndKeepTheLeastOne();
};

void TPaintBoxTest::ShapesLandWhereTheyArePut() {
  TCanvasForm form;
  form.Draw = [](TCanvas& canvas) {
    canvas.FillRect({0, 0, 320, 240}, kWhite);
    canvas.FillCircle({60, 60}, 12, kRed);
    canvas.FrameCircle({160, 60}, 20, {kGreen, 3});
    canvas.Line({40, 150}, {200, 150}, {kBlue, 6});
    canvas.FrameRect({240, 120, 60, 40}, {kInk, 2});
    canvas.FillRect({250.5, 200, 20, 20}, kGreen);
  };
  form.Show();
  const QImage image = Grab(*form.Box);
  QCOMPARE(image.size(), QSize(320, 240));
  struct TPixel {
    const char* what;
    QPoint at;
    TRgbColor color;
  };
  const TPixel pixels[] = {
      {"filled circle's centre", {60, 60}, kRed},
      {"inside its edge", {60 + 9, 60}, kRed},
      {"outside its edge", {60 + 15, 60}, kWhite},
      {"hollow circle's middle", {160, 60}, kWhite},
      {"its outline, right", {180, 60}, kGreen},
      {"its outline, top", {160, 40}, kGreen},
      {"line's middle", {120, 150}, kBlue},
      {"just off the line", {120, 155}, kWhite},
      {"round end beyond its point", {201, 150}, kBlue},
      {"past the round end", {205, 150}, kWhite},
      {"round end leaves the corner", {202, 153}, kWhite},
      {"rectangle's outline", {270, 120}, kInk},
      {"inside the outline", {270, 140}, kWhite},
      {"filled rectangle", {260, 210}, kGreen},
  };
  for (const TPixel& pixel : pixels)
    QVERIFY2(Near(image.pixel(pixel.at), pixel.color),
             qPrintable(QString("%1: %2").arg(pixel.what, Hex(image.pixel(pixel.at)))));
  form.Hide();
}

void TPaintBoxTest::TextsStandOnTheirBaselineAtTheirAnchor_data() {
  QTest::addColumn<int>("alignment");
  QTest::newRow("start") << static_cast<int>(TAlignment::taLeftJustify);
  QTest::newRow("middle") << static_cast<int>(TAlignment::taCenter);
  QTest::newRow("end") << static_cast<int>(TAlignment::taRightJustify);
}

// "HEM" has no part below its baseline: its ink ends on it.
void TPaintBoxTest::TextsStandOnTheirBaselineAtTheirAnchor() {
  QFETCH(int, alignment);
  TCanvasForm form;
  form.Draw = [alignment](TCanvas& canvas) {
    canvas.FillRect({0, 0, 320, 240}, kWhite);
    canvas.TextOut({160, 120}, "HEM", {24, false}, static_cast<TAlignment>(alignment), kInk);
  };
  form.Show();
  const TInk ink = InkIn(Grab(*form.Box), QRect(0, 0, 320, 240));
  QVERIFY2(ink.count > 60, qPrintable(QString::number(ink.count)));
  // A cap height of about 0.7 em, the bottom on the baseline.
  QVERIFY2(std::abs(ink.bounds.bottom() - 119) <= 1, qPrintable(QString::number(ink.bounds.bottom())));
  QVERIFY2(ink.bounds.height() >= 14 && ink.bounds.height() <= 20,
           qPrintable(QString::number(ink.bounds.height())));
  QVERIFY(ink.bounds.width() > 30);
  // Glyphs keep a little space at their sides.
  switch (static_cast<TAlignment>(alignment)) {
    case TAlignment::taLeftJustify:
      QVERIFY2(ink.bounds.left() >= 160 && ink.bounds.left() <= 164,
               qPrintable(QString::number(ink.bounds.left())));
      break;
    case TAlignment::taCenter:
      QVERIFY2(std::abs(ink.bounds.center().x() - 160) <= 2,
               qPrintable(QString::number(ink.bounds.center().x())));
      break;
    case TAlignment::taRightJustify:
      QVERIFY2(ink.bounds.right() <= 159 && ink.bounds.right() >= 155,
               qPrintable(QString::number(ink.bounds.right())));
      break;
  }
  form.Hide();
}

void TPaintBoxTest::BoldTextIsHeavier() {
  TCanvasForm form;
  form.Draw = [](TCanvas& canvas) {
    canvas.FillRect({0, 0, 320, 240}, kWhite);
    canvas.TextOut({10, 60}, "SM5XYZ 747 km", {16, false}, TAlignment::taLeftJustify, kInk);
    canvas.TextOut({10, 160}, "SM5XYZ 747 km", {16, true}, TAlignment::taLeftJustify, kInk);
  };
  form.Show();
  const QImage image = Grab(*form.Box);
  const TInk regular = InkIn(image, QRect(0, 0, 320, 100));
  const TInk bold = InkIn(image, QRect(0, 100, 320, 100));
  QVERIFY(regular.count > 50);
  QVERIFY2(bold.count > regular.count * 5 / 4,
           qPrintable(QString("%1 against %2").arg(bold.count).arg(regular.count)));
  QVERIFY(bold.bounds.width() >= regular.bounds.width());
  form.Hide();
}

void TPaintBoxTest::InvalidatePaintsAgain() {
  TCanvasForm form;
  TRgbColor fill = kRed;
  form.Draw = [&fill](TCanvas& canvas) { canvas.FillRect({0, 0, 320, 240}, fill); };
  form.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&Widget(form)));
  QTRY_VERIFY(form.Paints > 0);
  const int before = form.Paints;
  fill = kBlue;
  form.Box->Invalidate();
  QTRY_VERIFY(form.Paints > before);
  QVERIFY(Near(Grab(*form.Box).pixel(100, 100), kBlue));
  form.Hide();
}

// The form's code places the box at each new size; the box is painted at
// it, its picture drawn to the new size.
void TPaintBoxTest::SizeableFormsTellTheirSizeAndKeepTheLeastOne() {
  TCanvasForm form(TBorderStyle::bsSizeable);
  form.SetMinClientSize(200, 150);
  std::vector<QSize> told;
  form.SetOnResize([&](TObject*) {
    told.emplace_back(form.ClientWidth(), form.ClientHeight());
    form.Box->SetBounds(0, 0, form.ClientWidth(), form.ClientHeight());
  });
  form.Draw = [&form](TCanvas& canvas) {
    const double width = form.Box->Width(), height = form.Box->Height();
    canvas.FillRect({0, 0, width, height}, kWhite);
    canvas.FillCircle({width / 2, height / 2}, 10, kRed);
  };
  QCOMPARE(form.ClientWidth(), 320);
  QCOMPARE(form.ClientHeight(), 240);
  QDialog& window = Widget(form);
  QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  form.Show();
  for (const QSize size : {QSize(500, 400), QSize(240, 180), QSize(100, 80)}) {
    window.resize(size);
    QApplication::processEvents();
    // Never below the least size.
    const QSize client(std::max(size.width(), 200), std::max(size.height(), 150));
    QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), client);
    QVERIFY(!told.empty());
    QCOMPARE(told.back(), client);
    const QImage image = Grab(*form.Box);
    QCOMPARE(image.size(), client);
    QVERIFY(Near(image.pixel(client.width() / 2, client.height() / 2), kRed));
    QVERIFY(Near(image.pixel(client.width() / 2 + 14, client.height() / 2), kWhite));
  }
  form.Hide();
}

KESTRANE_UI_TEST_MAIN(TPaintBoxTest)
#include "PaintBoxTest.moc"
