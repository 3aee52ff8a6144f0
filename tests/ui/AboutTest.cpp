// SPDX-License-Identifier: MIT
// The About box: its texts, label styles and picture, and the OK button that
// runs from the mouse pointer while the keyboard still closes the box. Where
// each control stands, and the relations between them, FormsTest.cpp holds
// with the other windows' (DesignedLayout.h).

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "DesignedLayout.h"
#include "KestraneUnit.h"
#include "Menus.h"
#include "QtFont.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

namespace {

// Finds a label by the name its place carries in DesignedLayout, so that data rows can name a
// label as text. It gives null for an unknown name and also for a control that is no TLabel; the
// tests dereference the result at once, so a name in a data table has to match the layout exactly.
TLabel* LabelNamed(const TAboutBox& box, const QString& name) {
  for (const TDesignedPlace& place : DesignedLayout(box))
    if (name == place.name) return dynamic_cast<TLabel*>(const_cast<TControl*>(place.control));
  return nullptr;
}

// Moves the pointer onto the middle of the button, wherever it stands now.
// It comes from a corner of the box, as Qt drops a move to where the
// pointer already is.
void HoverOK(TAboutBox& box) {
  QTest::mouseMove(&ClientWidget(box), QPoint(1, 1));
  // The point is in the button's own coordinates, so it meets the button wherever earlier jumps
  // have put it.
  QTest::mouseMove(&Widget(*box.OK), Widget(*box.OK).rect().center());
}

// Waits until a shown window takes mouse and keys; false if it never does.
bool Ready(QWidget& window) {
  // Exposure comes first, then activation: keys need a focus widget, and
  // QApplication::focusWidget() is null while no window of the program is active.
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window);
}

// Ends a modal showing that a key failed to end, so that a broken key
// fails the test instead of hanging it.
void EndIfStillShown(QWidget& window) {
  // mrNone tells an ending forced here from one by the OK button, which gives mrOk. A window that
  // the key has already closed is left alone, so the button's result stands.
  if (window.isVisible()) FormOf(&window)->EndModal(mrNone);
}

}  // namespace

// Qt Test runs the private slots as tests, pairs each one with the slot of the same name ending in
// _data, and calls init() and cleanup() around every data row. Each row thus gets a new box, and
// no jump, caption or width carries over to the next.
class TAboutTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void CentredOnFirstShowThenKeepsItsPlace();
  void LabelsThatTakeTheSizeOfTheirText_data();
  void LabelsThatTakeTheSizeOfTheirText();
  void Labels_data();
  void Labels();
  void Description();
  void OKButton();
  void OnlyOKTakesTheFocus();
  void PanelBevels_data();
  void PanelBevels();
  void PictureFile();
  void PictureIsStretched();

  void CentredOnShow_data();
  void CentredOnShow();
  void CentredByTheOuterWidth();
  void JumpSequence_data();
  void JumpSequence();
  void AnyPlaceButTenJumpsToTen_data();
  void AnyPlaceButTenJumpsToTen();
  void KeysClose_data();
  void KeysClose();
  void AccessKeyOnlyBeforeTheJump();
  void MouseClickCloses();
  void ReopeningStartsCentredWithOK();
  void HelpAboutShowsTheBox();

 private:
  // Set from init() to cleanup(); it is null while a _data slot runs.
  std::unique_ptr<TAboutBox> box_;
};

void TAboutTest::init() { box_ = std::make_unique<TAboutBox>(); }

// Runs also after a test that a failed check has left early, so a box still shown goes away before
// the next row.
void TAboutTest::cleanup() { box_.reset(); }

void TAboutTest::CentredOnFirstShowThenKeepsItsPlace() {
  TAboutBox& box = *box_;
  QDialog& window = Widget(box);
  box.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QRect screen = window.screen()->geometry();
  // One pixel of play, because the centre of an odd and of an even length cannot fall on the same
  // pixel.
  QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
  QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);

  // Reckoned from the screen's own corner, which need not be at 0, 0 when there are several
  // screens.
  const QPoint left(screen.x() + 20, screen.y() + 30);
  window.move(left);
  box.Hide();
  box.Show();
  QCOMPARE(window.pos(), left);
}

void TAboutTest::LabelsThatTakeTheSizeOfTheirText_data() {
  // The rows come from the layout itself: a label marked there as fitting its text is tested with
  // no change here.
  QTest::addColumn<QString>("member");
  const TAboutBox box;  // the data come before init()
  for (const TDesignedPlace& place : DesignedLayout(box))
    if (place.fitsItsText) QTest::newRow(place.name) << QString(place.name);
}

void TAboutTest::LabelsThatTakeTheSizeOfTheirText() {
  QFETCH(QString, member);
  const QLabel& shown = Widget(*LabelNamed(*box_, member));
  // The label is as wide as its text and one line high, and the text,
  // wrapped where the label wraps, fits it whole.
  const QFontMetricsF metrics(shown.font());
  // The text's advance is a fraction while the label's width is in whole pixels, hence the
  // tolerance of one pixel.
  QVERIFY2(qAbs(shown.width() - metrics.horizontalAdvance(shown.text())) <= 1.0,
           qPrintable(QString("%1 wide for a text of %2")
                          .arg(shown.width())
                          .arg(metrics.horizontalAdvance(shown.text()))));
  // A line height with a fraction takes the next whole pixel: 14.2 would need 15.
  QCOMPARE(shown.height(), static_cast<int>(std::ceil(metrics.height())));
  // The text is measured the way the label lays it out. With wrapping, a text slightly too wide
  // breaks into a second line and fails the height check; without it, the same text fails the
  // width check.
  const int flags = shown.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  const QRectF needed = metrics.boundingRect(QRectF(shown.rect()), flags, shown.text());
  QVERIFY(needed.width() <= shown.width());
  QVERIFY(needed.height() <= shown.height());
}

void TAboutTest::Labels_data() {
  QTest::addColumn<QString>("member");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("whole");  // else the text begins so and goes on
  QTest::addColumn<bool>("centred");
  QTest::addColumn<bool>("wordWrap");
  QTest::addColumn<bool>("bold");
  QTest::newRow("title") << "Labela2" << "Kestrane Ver 1.0" << true << true << false << false;
  QTest::newRow("author credit") << "Labela1" << "by " << false << true << true << false;
  QTest::newRow("description") << "Label4" << "Kestrane is utility\n" << false << true << true
                               << false;
  QTest::newRow("contact heading") << "Label6" << "Coments/updates/info:" << true << false
                                   << false << false;
  QTest::newRow("postal address") << "Label1" << "Adress: " << false << false << false << false;
  QTest::newRow("e-mail") << "Label3" << "E-mail: " << false << false << false << false;
  QTest::newRow("notice") << "Labela3" << "" << true << true << true << true;
  QTest::newRow("greeting") << "Label2" << " 73's de Ulvmark" << true << true << false << false;
}

void TAboutTest::Labels() {
  QFETCH(QString, member);
  QFETCH(QString, text);
  QFETCH(bool, whole);
  QFETCH(bool, centred);
  QFETCH(bool, wordWrap);
  QFETCH(bool, bold);
  TLabel* label = LabelNamed(*box_, member);
  const QLabel& shown = Widget(*label);
  const QString actual = ToQString(label->Caption());
  if (whole) {
    QCOMPARE(actual, text);
  } else {
    QVERIFY2(actual.startsWith(text), qPrintable(actual));
    // The caption has to go on for at least three characters after the given beginning: for "by ",
    // three long, it needs six or more. A caption cut off after its beginning fails.
    QVERIFY2(actual.size() > text.size() + 2, qPrintable(actual));
  }
  QCOMPARE(shown.text(), actual);
  QCOMPARE(label->Alignment(), centred ? TAlignment::taCenter : TAlignment::taLeftJustify);
  // alignment() holds the vertical flags too, so they are masked off before comparing.
  QCOMPARE(shown.alignment() & Qt::AlignHorizontal_Mask,
           centred ? Qt::AlignHCenter : Qt::AlignLeft);
  QCOMPARE(label->WordWrap(), wordWrap);
  QCOMPARE(shown.wordWrap(), wordWrap);
  QCOMPARE(shown.font().bold(), bold);
  QCOMPARE(shown.font().pixelSize(), 13);
  // QFontInfo gives the family that was really found, so the comparison also holds where the font
  // asked for is not installed and another takes its place.
  QCOMPARE(QFontInfo(shown.font()).family(), QFontInfo(Widget(*box_).font()).family());
  if (bold) QCOMPARE(shown.palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TAboutTest::Description() {
  TLabel* label = box_->Label4;
  const QLabel& shown = Widget(*label);
  // Four pieces mean three line breaks; the empty third piece is the blank line between the two
  // paragraphs.
  const QStringList lines = ToQString(label->Caption()).split('\n');
  QCOMPARE(lines.size(), 4);
  QCOMPARE(lines.at(0), QString("Kestrane is utility"));
  QVERIFY(!lines.at(1).trimmed().isEmpty());
  QCOMPARE(lines.at(2), QString());
  QCOMPARE(lines.at(3), QString("I hope many people will use it."));
  // The whole description, wrapped at the label's width, stays inside it.
  const QRectF needed = QFontMetricsF(shown.font())
                            .boundingRect(QRectF(shown.rect()), Qt::TextWordWrap, shown.text());
  QVERIFY2(needed.width() <= shown.width() && needed.height() <= shown.height(),
           qPrintable(QString("needs %1 x %2").arg(needed.width()).arg(needed.height())));
}

void TAboutTest::OKButton() {
  TBitBtn* ok = box_->OK;
  const QPushButton& button = Widget(*ok);
  QCOMPARE(ok->Kind(), TBitBtnKind::bkOK);
  QCOMPARE(ToQString(ok->Caption()), QString("&OK"));
  QCOMPARE(ok->ModalResult(), mrOk);
  // The toolkit's own flag and Qt's are checked separately, since Enter works through Qt's while
  // the program reads the toolkit's.
  QVERIFY(ok->IsDefault());
  QVERIFY(button.isDefault());
  QVERIFY(!button.icon().isNull());
  QCOMPARE(ok->Margin(), 2);
  QCOMPARE(button.font().pixelSize(), 12);
  QVERIFY(button.font().bold());
  QCOMPARE(QFontInfo(button.font()).family(),
           QFontInfo(ToQFont({"MS Sans Serif", 12})).family());
  QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(Qt::black));
}

void TAboutTest::OnlyOKTakesTheFocus() {
  QPushButton* ok = &Widget(*box_->OK);
  box_->Show();
  QVERIFY(Ready(Widget(*box_)));
  QCOMPARE(QApplication::focusWidget(), ok);
  // findChildren goes down through all levels, so the controls inside the panel are covered too.
  for (QWidget* control : Widget(*box_).findChildren<QWidget*>()) {
    if (control != ok)
      QVERIFY2(control->focusPolicy() == Qt::NoFocus, control->metaObject()->className());
  }
  // With a single stop in the tab chain, Tab and Shift+Tab both come round to the button they
  // left.
  QTest::keyClick(ok, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), ok);
  QTest::keyClick(ok, Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), ok);
}

void TAboutTest::PanelBevels_data() {
  // The outer bevel is lowered (dark above and left, light below and
  // right), the inner one raised, one pixel each.
  QTest::addColumn<int>("inset");
  QTest::addColumn<bool>("topLeftDark");
  QTest::newRow("outer, lowered") << 0 << true;
  QTest::newRow("inner, raised") << 1 << false;
}

// Takes one pixel in the middle of each side, at the depth the row gives, and compares it with the
// panel's palette. The middles keep clear of the corners, where the dark and the light edges meet.
void TAboutTest::PanelBevels() {
  QFETCH(int, inset);
  QFETCH(bool, topLeftDark);
  TPanel* panel = box_->Panel1;
  QCOMPARE(panel->BevelOuter(), TPanelBevel::bvLowered);
  QCOMPARE(panel->BevelInner(), TPanelBevel::bvRaised);
  QCOMPARE(panel->BevelWidth(), 1);
  QCOMPARE(ToQString(panel->Caption()), QString());
  QWidget& shown = Widget(*panel);
  const QImage drawn = shown.grab().toImage();
  const QRgb dark = shown.palette().color(QPalette::Dark).rgb();
  const QRgb light = shown.palette().color(QPalette::Light).rgb();
  // With equal colours a raised bevel would look like a lowered one and the checks below would
  // prove nothing.
  QVERIFY(dark != light);
  const QRgb topLeft = topLeftDark ? dark : light;
  const QRgb bottomRight = topLeftDark ? light : dark;
  // The last pixel is at width - 1, and the inner bevel lies one further in: in a panel 100 wide
  // they would be columns 99 and 98.
  const int right = panel->Width() - 1 - inset;
  const int bottom = panel->Height() - 1 - inset;
  const int middleX = panel->Width() / 2;
  const int middleY = panel->Height() / 2;
  QCOMPARE(drawn.pixel(middleX, inset), topLeft);
  QCOMPARE(drawn.pixel(inset, middleY), topLeft);
  QCOMPARE(drawn.pixel(middleX, bottom), bottomRight);
  QCOMPARE(drawn.pixel(right, middleY), bottomRight);
}

void TAboutTest::PictureFile() {
  // Written with 4 bits a pixel and no compression, in the 16 colours
  // every display of that kind has.
  QFile file(":/kestrane/about.bmp");
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The fields are read by byte offset, as little-endian values, whatever the byte order of the
  // machine.
  const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
  const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  // Has to come before the reads below, which do not check their offsets: 14 bytes of file header,
  // 40 of information header and 16 palette entries of 4 bytes make 118.
  QVERIFY(bytes.size() >= 118);
  QCOMPARE(bytes.left(2), QByteArray("BM"));
  QCOMPARE(u32(14), 40u);      // information header size
  QCOMPARE(u32(18), 240u);     // width
  QCOMPARE(u32(22), 180u);     // height, rows bottom-up
  QCOMPARE(u16(26), 1u);       // planes
  QCOMPARE(u16(28), 4u);       // bits per pixel
  QCOMPARE(u32(30), 0u);       // no compression
  QCOMPARE(u32(10), 118u);     // pixels right after 16 palette entries
  // A row of 240 pixels at 4 bits takes 120 bytes, already a multiple of four, so the rows have no
  // padding.
  QCOMPARE(bytes.size(), 118 + 120 * 180);

  const QRgb standard[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                             0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) {
    // The palette starts after the two headers, at 14 + 40 = 54. An entry holds blue, green, red
    // and a fourth byte that is not looked at; qRgb takes red first and sets full alpha, which is
    // why the expected value gets it as well.
    const auto* entry = reinterpret_cast<const uchar*>(bytes.constData() + 54 + 4 * i);
    QCOMPARE(qRgb(entry[2], entry[1], entry[0]), standard[i] | 0xFF000000u);
  }
}

void TAboutTest::PictureIsStretched() {
  TImage* image = box_->Image1;
  const QLabel& shown = Widget(*image);
  QVERIFY(image->HasPicture());
  // The pixmap keeps its full size; the scaling happens when the label draws it.
  QCOMPARE(shown.pixmap().size(), QSize(240, 180));
  QVERIFY(image->Stretch());
  QVERIFY(shown.hasScaledContents());
  // The whole picture is drawn into the smaller image, not its corner.
  const QImage drawn = Widget(*image).grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Scaled in the same way as QLabel scales its contents, smoothly and without keeping the
  // proportions, as another method gives other pixels. Both images end in one format, so that only
  // their colours are compared.
  const QImage expected = shown.pixmap()
                              .toImage()
                              .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
  QCOMPARE(drawn.size(), QSize(237, 172));
  QCOMPARE(drawn, expected);
}

// The button is 77 wide. (410 - 77) / 2 = 166.5 goes to 166 and (412 - 77) / 2 = 167.5 goes to
// 168; rounding halves up would give 167 for the first, and cutting them off 167 for the second.
void TAboutTest::CentredOnShow_data() {
  QTest::addColumn<int>("outerWidth");
  QTest::addColumn<int>("left");
  // W - w odd: the half goes to the even neighbour.
  QTest::newRow("410: 166.5") << 410 << 166;
  QTest::newRow("412: 167.5") << 412 << 168;
  QTest::newRow("408: 165.5") << 408 << 166;
  QTest::newRow("414: 168.5") << 414 << 168;
  // W - w even: no rounding.
  QTest::newRow("411: 167") << 411 << 167;
  QTest::newRow("413: 168") << 413 << 168;
}

void TAboutTest::CentredOnShow() {
  QFETCH(int, outerWidth);
  QFETCH(int, left);
  TAboutBox& box = *box_;
  const QRect designed = Widget(*box.OK).geometry();
  box.SetOuterWidth(outerWidth);
  // Together with the caption below, this puts the button in the state a jump leaves behind;
  // showing the box has to undo both and leave the top and the size alone.
  Widget(*box.OK).move(10, designed.top());
  box.OK->SetCaption("Hit me!!");
  box.Show();
  // Read straight after Show, with no waiting, so the centring has to be done by the time Show
  // returns.
  QCOMPARE(box.OK->Left(), left);
  QCOMPARE(ToQString(box.OK->Caption()), QString("&OK"));
  QCOMPARE(box.OK->Top(), designed.top());
  QCOMPARE(Widget(*box.OK).size(), designed.size());
}

void TAboutTest::CentredByTheOuterWidth() {
  TAboutBox& box = *box_;
  QDialog& window = Widget(box);
  box.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Without a frame the outer and the client width are equal, and the test could not tell which of
  // them the centring uses.
  if (window.frameGeometry().width() == box.ClientWidth())
    QSKIP("this platform draws no window frame");
  // Shown a second time because the width of the frame is known only once the window has been on
  // the screen.
  box.Hide();
  box.Show();
  const int outer = window.frameGeometry().width();
  QCOMPARE(box.OuterWidth(), outer);
  // nearbyint rounds halves to the even neighbour in the default rounding mode, in agreement with
  // the rows of CentredOnShow.
  QCOMPARE(box.OK->Left(), static_cast<int>(std::nearbyint((outer - box.OK->Width()) / 2.0)));
}

void TAboutTest::JumpSequence_data() {
  QTest::addColumn<int>("outerWidth");
  QTest::addColumn<int>("centred");
  QTest::addColumn<int>("right");  // W - 10 - w
  // 410 - 10 - 77 = 323, and for the next row 413 - 10 - 77 = 326.
  QTest::newRow("410, W - w odd") << 410 << 166 << 323;
  QTest::newRow("413, W - w even") << 413 << 168 << 326;
}

// Left, right, left, right: the top, the size and the caption "Hit me!!"
// stay.
void TAboutTest::JumpSequence() {
  QFETCH(int, outerWidth);
  QFETCH(int, centred);
  QFETCH(int, right);
  TAboutBox& box = *box_;
  const QRect designed = Widget(*box.OK).geometry();
  box.SetOuterWidth(outerWidth);
  box.Show();
  QVERIFY(Ready(Widget(box)));
  QCOMPARE(box.OK->Left(), centred);
  QCOMPARE(ToQString(box.OK->Caption()), QString("&OK"));
  // The centred place is not 10, so the first jump goes to 10; from 10 the button goes to the
  // right, and from there, again not at 10, it comes back.
  for (int expected : {10, right, 10, right}) {
    HoverOK(box);
    QCOMPARE(box.OK->Left(), expected);
    QCOMPARE(box.OK->Top(), designed.top());
    QCOMPARE(Widget(*box.OK).size(), designed.size());
    QCOMPARE(ToQString(box.OK->Caption()), QString("Hit me!!"));
  }
}

void TAboutTest::AnyPlaceButTenJumpsToTen_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  // 11 and 9, the closest neighbours of 10, show that the test for the left place is exact and not
  // a matter of which half of the box the button is in.
  QTest::newRow("11") << 11 << 10;
  QTest::newRow("9") << 9 << 10;
  QTest::newRow("0") << 0 << 10;
  QTest::newRow("right edge") << 323 << 10;
  QTest::newRow("10") << 10 << 323;
}

void TAboutTest::AnyPlaceButTenJumpsToTen() {
  QFETCH(int, from);
  QFETCH(int, to);
  TAboutBox& box = *box_;
  box.SetOuterWidth(410);
  box.Show();
  QVERIFY(Ready(Widget(box)));
  // Moved through the Qt widget, which places the button without a jump; the jump has to go by
  // where the button really stands.
  Widget(*box.OK).move(from, box.OK->Top());
  // Moving over the button at any point of it, pressed or not, is the same.
  QTest::mouseMove(&Widget(*box.OK), QPoint(3, 20));
  QCOMPARE(box.OK->Left(), to);
}

void TAboutTest::KeysClose_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("jumps");
  const std::pair<const char*, Qt::Key> keys[] = {
      {"Enter", Qt::Key_Enter}, {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}};
  for (const auto& [name, key] : keys) {
    // The counts 0, 1 and 2 put the button in the centre, at the left and at the right before the
    // key comes.
    QTest::addRow("%s, centred", name) << int(key) << 0;
    QTest::addRow("%s, after a jump", name) << int(key) << 1;
    QTest::addRow("%s, after two jumps", name) << int(key) << 2;
  }
}

void TAboutTest::KeysClose() {
  QFETCH(int, key);
  QFETCH(int, jumps);
  TAboutBox& box = *box_;
  QString caption;
  // Has to exist before ShowModal, which does not return until the box has closed; the function
  // runs while the box is shown.
  TWhenModal press([&](QWidget& window) {
    if (!Ready(window)) return EndIfStillShown(window);
    for (int i = 0; i < jumps; ++i) HoverOK(box);
    // Noted here and compared after ShowModal: a failed QCOMPARE in this function would return
    // from it alone and leave the box open.
    caption = ToQString(box.OK->Caption());
    QWidget* focus = QApplication::focusWidget();
    // If the focus is elsewhere no key is sent; the box then ends with mrNone and the comparison
    // with mrOk fails.
    if (focus == &Widget(*box.OK)) QTest::keyClick(focus, Qt::Key(key));
    EndIfStillShown(window);
  });
  const TModalResult result = box.ShowModal();
  // Tells a function that ran from one that was not called, in which case the noted values would
  // say nothing.
  QVERIFY(press.Acted());
  QCOMPARE(caption, QString(jumps ? "Hit me!!" : "&OK"));
  QCOMPARE(result, mrOk);
  QVERIFY(!box.Visible());
}

void TAboutTest::AccessKeyOnlyBeforeTheJump() {
  TAboutBox& box = *box_;
  // Makes the helper for one showing; the caller keeps it alive across ShowModal. jumpFirst is
  // captured by value because the inner function runs after this one has returned.
  const auto pressAltO = [&](bool jumpFirst) {
    return TWhenModal([&box, jumpFirst](QWidget& window) {
      if (!Ready(window)) return EndIfStillShown(window);
      if (jumpFirst) HoverOK(box);
      QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
      EndIfStillShown(window);
    });
  };
  {
    const TWhenModal press = pressAltO(false);
    QCOMPARE(box.ShowModal(), mrOk);
    QVERIFY(press.Acted());
  }
  {
    // "Hit me!!" has no access key: Alt+O leaves the box open.
    const TWhenModal press = pressAltO(true);
    QCOMPARE(box.ShowModal(), mrNone);
    QVERIFY(press.Acted());
  }
  {
    // The third showing comes after a jump: the access key works again because showing the box has
    // brought back the caption "&OK".
    const TWhenModal press = pressAltO(false);
    QCOMPARE(box.ShowModal(), mrOk);
    QVERIFY(press.Acted());
  }
}

void TAboutTest::MouseClickCloses() {
  TAboutBox& box = *box_;
  TWhenModal click([&](QWidget& window) {
    if (!Ready(window)) return EndIfStillShown(window);
    HoverOK(box);
    // The pointer got there before the button could run.
    QTest::mouseClick(&Widget(*box.OK), Qt::LeftButton, {}, Widget(*box.OK).rect().center());
    EndIfStillShown(window);
  });
  QCOMPARE(box.ShowModal(), mrOk);
  QVERIFY(click.Acted());
}

void TAboutTest::ReopeningStartsCentredWithOK() {
  TAboutBox& box = *box_;
  box.SetOuterWidth(412);
  int leftBeforeClosing = -1;
  {
    TWhenModal run([&](QWidget& window) {
      if (!Ready(window)) return EndIfStillShown(window);
      HoverOK(box);
      HoverOK(box);
      HoverOK(box);
      // With an outer width of 412 the three jumps go to 10, to 412 - 10 - 77 = 325 and to 10
      // again.
      leftBeforeClosing = box.OK->Left();
      QTest::keyClick(&Widget(*box.OK), Qt::Key_Return);
      EndIfStillShown(window);
    });
    QCOMPARE(box.ShowModal(), mrOk);
    QVERIFY(run.Acted());
  }
  QCOMPARE(leftBeforeClosing, 10);
  // Closing leaves the caption of the last jump in place; it is the next showing that restores it.
  QCOMPARE(ToQString(box.OK->Caption()), QString("Hit me!!"));

  int leftOnReopening = -1;
  QString captionOnReopening;
  TWhenModal look([&](QWidget& window) {
    leftOnReopening = box.OK->Left();
    captionOnReopening = ToQString(box.OK->Caption());
    FormOf(&window)->EndModal(mrOk);
  });
  box.ShowModal();
  QVERIFY(look.Acted());
  QCOMPARE(leftOnReopening, 168);
  QCOMPARE(captionOnReopening, QString("&OK"));
}

void TAboutTest::HelpAboutShowsTheBox() {
  TKestraneForm mainWindow;
  // The menu item shows the box this pointer names. The test lends it its own box and takes it
  // back before the first check, since a failed check returns at once and cleanup() then destroys
  // the box.
  AboutBox = box_.get();
  QWidget* shown = nullptr;
  TWhenModal look([&](QWidget& window) {
    shown = &window;
    FormOf(&window)->EndModal(mrOk);
  });
  // Returns when the box has closed, which the function above sees to.
  mainWindow.About1->Click();
  AboutBox = nullptr;
  QVERIFY(look.Acted());
  QCOMPARE(shown, static_cast<QWidget*>(&Widget(*box_)));
}

KESTRANE_UI_TEST_MAIN(TAboutTest)

#include "AboutTest.moc"
