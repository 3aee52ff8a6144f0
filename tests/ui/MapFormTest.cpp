// SPDX-License-Identifier: MIT
// The map window on real logs: opened from the reports of Check Logs... and
// Convert for Logging Programs... for the logs they read, drawn to the
// window's size, the ODX's dot where the core's shapes and librsvg's
// rsvg-convert put it, and saved as the SVG file the core writes. The file
// dialogs are played by a script; the windows are the real ones.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "About.h"
#include "Buttons.h"
#include "ConvertFileDlgUnit.h"
#include "DrawQsoMap.h"
#include "KestraneUnit.h"
#include "MapTestLogs.h"
#include "MapFormUnit.h"
#include "PaintBox.h"
#include "PictureSvg.h"
#include "QtMenus.h"
#include "ReportFormUnit.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

namespace {

// The ring around the ODX's dot in picture.
std::optional<TPictureCircle> OdxRing(const TPicture& picture) {
  // The ring is known by its stroke colour alone: circles without a stroke are passed over, the
  // first match is returned, and a map with no ODX gives nullopt.
  for (const TPictureShape& shape : picture.Shapes)
    if (const auto* circle = std::get_if<TPictureCircle>(&shape))
      if (circle->Stroke && circle->Stroke->Colour == kOdxColour) return *circle;
  return std::nullopt;
}

// What tests/conversion/map/png_pixels.py finds in a PNG file: its size,
// the colour at a point, and the middle of the pixels near the ODX's
// colour.
struct TFound {
  QSize size;
  // Written as "#" and the script's digits, the form that Hex gives, so that the two can be
  // compared as strings.
  QString colour;
  int count = 0;
  QPointF middle;
};

// Runs the Python script on the file and reads its first three output lines by position. A process
// that fails or takes over 60 seconds, too few lines or a wrong number of fields all give nullopt,
// so a caller has one check to make before it uses the result.
std::optional<TFound> FindOdx(const QString& png, QPointF at) {
  QProcess python;
  // Each part of the colour is padded to two hex digits, without which the parts would run
  // together: 255, 10, 0 becomes ff0a00, not ffa0.
  python.start(KESTRANE_PYTHON, {KESTRANE_TESTS "/conversion/map/png_pixels.py", png,
                                 QString("%1%2%3")
                                     .arg(kOdxColour.Red, 2, 16, QChar('0'))
                                     .arg(kOdxColour.Green, 2, 16, QChar('0'))
                                     .arg(kOdxColour.Blue, 2, 16, QChar('0')),
                                 "40", QString("%1,%2").arg(at.x()).arg(at.y())});
  if (!python.waitForFinished(60000) || python.exitCode() != 0) return std::nullopt;
  const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n');
  if (lines.size() < 3) return std::nullopt;
  const QStringList size = lines[0].split(' '), pixel = lines[1].split(' '),
                    near = lines[2].split(' ');
  // The field counts are checked before the indexing below. The first field of each line is not
  // used, which is why the numbers start at index 1.
  if (size.size() != 3 || pixel.size() != 4 || near.size() != 4) return std::nullopt;
  return TFound{{size[1].toInt(), size[2].toInt()},
                "#" + pixel[3],
                near[1].toInt(),
                {near[2].toDouble(), near[3].toDouble()}};
}

// QColor::name() gives #rrggbb in lower case: 255, 10, 0 becomes #ff0a00.
QString Hex(TColour colour) { return QColor(colour.Red, colour.Green, colour.Blue).name(); }

// Runs while a modal window is up. A failed QCOMPARE returns from this helper, so nothing is
// clicked if another window came up instead.
void ClickOk(QWidget& window) {
  QCOMPARE(&window, static_cast<QWidget*>(&Widget(*ConvertFilesDlg)));
  QTest::mouseClick(&Widget(*ConvertFilesDlg->OKBtn), Qt::LeftButton);
}

// The report's Map... button as it was, and the map it opened: pressed
// when it could be, and the map closed with Esc.
struct TReportMap {
  bool enabled = false;
  // Stays empty when the button was disabled, which lets a test compare has_value() with the state
  // it expects.
  std::optional<TQsoMap> map;
};

// Runs inside the report's modal loop and starts a second one for the map. The inner TWhenModal
// has to exist before Alt+M is sent, because it must act before that key press returns. The map is
// stored in seen while its window is up, so the tests can examine it once both windows are gone.
void OpenTheMap(QWidget& report, TReportMap& seen) {
  QCOMPARE(&report, static_cast<QWidget*>(&Widget(*ReportForm)));
  seen.enabled = ReportForm->MapBtn->Enabled();
  if (seen.enabled) {
    TWhenModal whenMap([&](QWidget& window) {
      QCOMPARE(&window, static_cast<QWidget*>(&Widget(*MapForm)));
      seen.map = MapForm->Map();
      QTest::keyClick(&window, Qt::Key_Escape);
    });
    QTest::keyClick(&report, Qt::Key_M, Qt::AltModifier);
    QVERIFY(whenMap.Acted());
    QVERIFY(!MapForm->Visible());
  }
  // Closes the report whether or not there was a map to open, so that the command that showed it
  // can return.
  QTest::keyClick(&report, Qt::Key_Escape);
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows of its namesake. The forms are created once and shared by all tests, while the folder of
// logs is new for each test and each row.
class TMapFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void CheckLogsOpensTheMapOfTheLogsLenientReadingTakes();
  void ConvertOpensTheMapOfTheLogsConvertedBeforeTheStop();
  void MapButtonOnlyForLogsWithQsos_data();
  void MapButtonOnlyForLogsWithQsos();
  void TheMapScalesAndItsOdxLandsWhereRsvgPutsIt_data();
  void TheMapScalesAndItsOdxLandsWhereRsvgPutsIt();
  void SaveMapWritesTheCoresSvg();
  void AFailedSaveIsShownAndTheMapStaysOpen();
  void CloseEscAndEnterCloseTheMap_data();
  void CloseEscAndEnterCloseTheMap();

 private:
  // Does not ask whether the file exists: tests also use it for files that are to be missing, such
  // as gone.edi.
  QString Path(const QString& name) const { return folder_->filePath(name); }
  QStringList Paths(const QStringList& names) const {
    QStringList paths;
    for (const QString& name : names) paths << Path(name);
    return paths;
  }
  // The map of iaru-144.edi and lenient-xlog.edi, shown: act runs while it
  // is up, and closes it.
  void WithMap(const std::function<void(QWidget& window)>& act);

  // Replacing it in init() deletes the previous test's folder with everything saved there.
  std::unique_ptr<QTemporaryDir> folder_;
};

void TMapFormTest::initTestCase() {
  Application->CreateForm(KestraneForm);
  Application->CreateForm(ConvertFilesDlg);
  Application->CreateForm(AboutBox);
  Application->CreateForm(ReportForm);
  Application->CreateForm(MapForm);
  KestraneForm->Show();
}

// Writes five logs before each test and each data row. gone.edi is deliberately not among them:
// the tests that name it want a file that cannot be found.
void TMapFormTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  QByteArray noCount = EdiLog("SM0DDD");
  // Cutting at the start of the QSO section leaves a log whose header is whole but which never
  // states its number of QSOs.
  noCount.truncate(noCount.indexOf("[QSORecords"));
  QByteArray noQsos = EdiLog("SM0EEE");
  noQsos.truncate(noQsos.indexOf("[QSORecords"));
  // Unlike noCount, this log states its count, zero, and has an end line, so it can be read but
  // gives the map nothing to draw.
  noQsos += "[QSORecords;0]\r\n[END; Tester 1.0]\r\n";
  for (const auto& [name, contents] :
       {std::pair{"iaru-144.edi", Contents(KESTRANE_TEST_DATA "/iaru-144.edi")},
        std::pair{"nac-432.edi", Contents(KESTRANE_TEST_DATA "/nac-432.edi")},
        std::pair{"lenient-xlog.edi", Contents(KESTRANE_TEST_DATA "/lenient-xlog.edi")},
        std::pair{"no-count.edi", noCount}, std::pair{"no-qsos.edi", noQsos}}) {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(!contents.isEmpty());
    // write() returns the number of bytes taken, or -1, so a short write fails here rather than as
    // a puzzling difference in a map.
    QCOMPARE(file.write(contents), contents.size());
  }
}

// Shows the map directly, without the main window or a report. If a check in act fails, it returns
// from act only, so the close below still runs and ShowMap can return.
void TMapFormTest::WithMap(const std::function<void(QWidget& window)>& act) {
  TMapLogs logs;
  for (const char* name : {"iaru-144.edi", "lenient-xlog.edi"}) {
    // Paths and Logs are filled in step, so that the same index means the same log in both.
    logs.Paths.push_back(ToUtf8(Path(name)));
    logs.Logs.push_back(test::ReadMapLog(ToUtf8(Path(name)), test::TReading::Lenient));
  }
  TWhenModal when([&](QWidget& window) {
    act(window);
    if (window.isVisible()) window.close();
  });
  MapForm->ShowMap(logs);
  QVERIFY(when.Acted());
}

// The map shows every log that lenient reading converts, as the core's
// readers read them, and none other.
void TMapFormTest::CheckLogsOpensTheMapOfTheLogsLenientReadingTakes() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  // Two of the four files can be read, one on either side of the missing one, so the map must skip
  // a failure and go on: two logs are expected, in the dialog's order.
  script.Open(Paths({"iaru-144.edi", "gone.edi", "lenient-xlog.edi", "no-count.edi"}));
  TReportMap seen;
  {
    TWhenModal when([&](QWidget& window) { OpenTheMap(window, seen); });
    Action(*KestraneForm->Check1).trigger();
    QVERIFY(when.Acted());
  }
  QVERIFY(boxes.Boxes().empty());
  QVERIFY(seen.enabled);
  QVERIFY(seen.map);
  // The expected map is planned from logs read here, not taken from the window. The first is read
  // with the default reading, so lenient reading must give the same result for it.
  const TMapLog logs[] = {test::ReadMapLog(ToUtf8(Path("iaru-144.edi"))),
                          test::ReadMapLog(ToUtf8(Path("lenient-xlog.edi")), test::TReading::Lenient)};
  const TQsoMap expected = PlanQsoMap(logs);
  QCOMPARE(seen.map->Logs.size(), size_t{2});
  QCOMPARE(seen.map->Logs[0].StationCall, std::string("SM5XYZ"));
  QCOMPARE(seen.map->Logs[0].QsoCount, 24);
  QCOMPARE(seen.map->Logs[1].StationCall, std::string("DL0ABC/P"));
  QCOMPARE(seen.map->Logs[1].QsoCount, 10);
  // The sizes are compared first: a mismatch ends the test before the loop can index past the
  // shorter list.
  QCOMPARE(seen.map->Dots.size(), expected.Dots.size());
  for (size_t i = 0; i < expected.Dots.size(); ++i) {
    QCOMPARE(seen.map->Dots[i].Call, expected.Dots[i].Call);
    QCOMPARE(seen.map->Dots[i].Km, expected.Dots[i].Km);
    QCOMPARE(seen.map->Dots[i].Place.East, expected.Dots[i].Place.East);
    QCOMPARE(seen.map->Dots[i].Place.North, expected.Dots[i].Place.North);
  }
  QCOMPARE(seen.map->Odx, expected.Odx);
}

// A run that stops keeps what it converted before: so does its map.
void TMapFormTest::ConvertOpensTheMapOfTheLogsConvertedBeforeTheStop() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  // The invalid log stands between two good ones. The run stops at it, so iaru-144.edi is never
  // reached and the map holds one log.
  script.Open(Paths({"nac-432.edi", "no-count.edi", "iaru-144.edi"}));
  script.Save(QStringList{Path("out.adi")});
  TReportMap seen;
  // Declared out here so that it outlives the confirmation handler that fills it and can still be
  // asked afterwards whether it acted.
  std::optional<TWhenModal> whenReport;
  TWhenModal whenConfirm([&](QWidget& window) {
    // Armed before OK is clicked, since that click starts the run that ends in the report.
    whenReport.emplace([&](QWidget& report) { OpenTheMap(report, seen); });
    ClickOk(window);
  });
  Action(*KestraneForm->Convert1).trigger();
  QVERIFY(whenConfirm.Acted());
  QVERIFY(whenReport && whenReport->Acted());
  QCOMPARE(boxes.Boxes().size(), size_t{1});  // the invalid-file box
  QVERIFY(seen.enabled);
  QVERIFY(seen.map);
  const TMapLog nac = test::ReadMapLog(ToUtf8(Path("nac-432.edi")), test::TReading::Lenient);
  QCOMPARE(seen.map->Logs.size(), size_t{1});
  QCOMPARE(seen.map->Logs[0].StationCall, nac.StationCall);
  QCOMPARE(seen.map->Logs[0].QsoCount, static_cast<int>(nac.Qsos.size()));
  QCOMPARE(seen.map->Dots.size(), PlanQsoMap(std::vector{nac}).Dots.size());
}

void TMapFormTest::MapButtonOnlyForLogsWithQsos_data() {
  QTest::addColumn<QStringList>("logs");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("a log no reading takes") << QStringList{"gone.edi", "no-count.edi"} << false;
  QTest::newRow("a log without QSOs") << QStringList{"no-qsos.edi"} << false;
  // One log with QSOs is enough to enable the button, even when the first in the list has none.
  QTest::newRow("and a log with QSOs") << QStringList{"no-qsos.edi", "nac-432.edi"} << true;
}

void TMapFormTest::MapButtonOnlyForLogsWithQsos() {
  QFETCH(QStringList, logs);
  QFETCH(bool, enabled);
  TFileDialogScript script;
  script.Open(Paths(logs));
  TReportMap seen;
  {
    TWhenModal when([&](QWidget& window) { OpenTheMap(window, seen); });
    Action(*KestraneForm->Check1).trigger();
    QVERIFY(when.Acted());
  }
  QCOMPARE(seen.enabled, enabled);
  QCOMPARE(seen.map.has_value(), enabled);
  // A report with no map to offer, after one with a map.
  TWhenModal when([&](QWidget& window) { OpenTheMap(window, seen); });
  ReportForm->ShowReport("Report", {"a line"});
  QVERIFY(when.Acted());
  // Only enabled is checked: OpenTheMap sets it anew on each call, but leaves map as the earlier
  // report set it.
  QVERIFY(!seen.enabled);
}

void TMapFormTest::TheMapScalesAndItsOdxLandsWhereRsvgPutsIt_data() {
  QTest::addColumn<QSize>("size");  // of the window's client area
  // A default QSize is invalid, which the test takes as leaving the window at its own size,
  // expected to be 720 by 640.
  QTest::newRow("as first shown") << QSize();
  QTest::newRow("smaller") << QSize(480, 420);
  QTest::newRow("larger, wide") << QSize(1000, 640);
}

// Each size's map is the core's picture of the box's size: its ODX where
// the picture's shapes put it, and where librsvg puts it in the SVG file
// of that picture.
void TMapFormTest::TheMapScalesAndItsOdxLandsWhereRsvgPutsIt() {
  QFETCH(QSize, size);
  QTemporaryDir pictures;
  QVERIFY(pictures.isValid());
  WithMap([&](QWidget& window) {
    if (size.isValid()) window.resize(size);
    // Lets the pending resize and paint events through before the controls are measured and
    // grabbed.
    QApplication::processEvents();
    const QSize client = size.isValid() ? size : QSize(720, 640);
    QCOMPARE(QSize(MapForm->ClientWidth(), MapForm->ClientHeight()), client);
    // The map above a strip of buttons, Save Map... at its left and Close
    // at its right.
    const TPaintBox& box = *MapForm->MapPaintBox;
    // The strip takes 41 pixels at any window size: a client area of 720 by 640 leaves a box of
    // 720 by 599.
    QCOMPARE(QRect(box.Left(), box.Top(), box.Width(), box.Height()),
             QRect(0, 0, client.width(), client.height() - 41));
    QCOMPARE(MapForm->SaveBtn->Left(), 8);
    QCOMPARE(MapForm->CloseBtn->Left() + MapForm->CloseBtn->Width(), client.width() - 8);
    QCOMPARE(MapForm->CloseBtn->Top() + MapForm->CloseBtn->Height(), client.height() - 8);

    // Drawn at the box's size, so that the picture's coordinates are pixels of the box and can be
    // used directly on both images.
    const TPicture picture = DrawQsoMap(MapForm->Map(), box.Width(), box.Height());
    const std::optional<TPictureCircle> odx = OdxRing(picture);
    QVERIFY(odx);
    const QString desktop = pictures.filePath("desktop.png");
    // grab() returns device pixels, so the size check further down needs a device pixel ratio of
    // 1. The conversion drops the alpha channel.
    QVERIFY(Widget(box).grab().toImage().convertToFormat(QImage::Format_RGB888).save(desktop));
    const QString svg = pictures.filePath("map.svg"), rendered = pictures.filePath("rsvg.png");
    WritePictureSvg(picture, ToUtf8(svg));
    QProcess rsvg;
    rsvg.start(KESTRANE_RSVG_CONVERT, {"-o", rendered, svg});
    QVERIFY(rsvg.waitForFinished(60000));
    QCOMPARE(rsvg.exitCode(), 0);
    // A warning fails the test too, even when the exit code is 0.
    QCOMPARE(rsvg.readAllStandardError(), QByteArray());

    const QPointF centre(odx->Centre.X, odx->Centre.Y);
    const std::optional<TFound> ours = FindOdx(desktop, centre);
    const std::optional<TFound> theirs = FindOdx(rendered, centre);
    QVERIFY(ours && theirs);
    QCOMPARE(ours->size, QSize(box.Width(), box.Height()));
    QCOMPARE(theirs->size, ours->size);
    // The dot's own colour at its middle, in both.
    const TPictureCircle* dot = nullptr;
    // The dot shares the ring's centre but is the circle with a title. The loop does not stop at a
    // match, so a later one replaces an earlier one.
    for (const TPictureShape& shape : picture.Shapes)
      if (const auto* circle = std::get_if<TPictureCircle>(&shape))
        if (!circle->Title.empty() && circle->Centre == odx->Centre) dot = circle;
    QVERIFY(dot && dot->Fill);
    QCOMPARE(ours->colour, Hex(*dot->Fill));
    QCOMPARE(theirs->colour, Hex(*dot->Fill));
    // Enough pixels are demanded that the middle is that of a real shape and not of a few stray
    // pixels.
    QVERIFY2(ours->count > 20 && theirs->count > 20,
             qPrintable(QString("%1 and %2 pixels").arg(ours->count).arg(theirs->count)));
    const QPointF apart = ours->middle - theirs->middle;
    QVERIFY2(std::abs(apart.x()) <= 1 && std::abs(apart.y()) <= 1,
             qPrintable(QString("(%1, %2) against (%3, %4)")
                            .arg(ours->middle.x()).arg(ours->middle.y())
                            .arg(theirs->middle.x()).arg(theirs->middle.y())));
    // With the check above, this also bounds librsvg's result: at most 1 pixel from ours and ours
    // at most 1 from the centre, so at most 2 on each axis.
    QVERIFY(std::abs(ours->middle.x() - centre.x()) <= 1);
    QVERIFY(std::abs(ours->middle.y() - centre.y()) <= 1);
  });
}

// The file of the map at its default size, whatever the window's size: the
// bytes the core writes for the logs as its readers read them.
void TMapFormTest::SaveMapWritesTheCoresSvg() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  script.Save(QStringList{Path("saved.svg")});
  WithMap([&](QWidget& window) {
    // Far from the default size, so a file drawn to the window's size could not pass for the
    // expected one.
    window.resize(500, 400);
    QApplication::processEvents();
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QVERIFY(window.isVisible());
  });
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(script.SaveFolders(), QStringList{QDir(folder_->path()).path()});
  // Made from the first log's name, iaru-144.edi, with the extension replaced; the folder proposed
  // is that of the logs.
  QCOMPARE(script.SaveProposals(), QStringList{"iaru-144.svg"});
  QCOMPARE(MapForm->SaveDlg->Filter().size(), size_t{1});
  QCOMPARE(MapForm->SaveDlg->Filter().front().pattern, std::string("*.svg"));
  QVERIFY(MapForm->SaveDlg->Options() & ofOverwritePrompt);

  const TMapLog logs[] = {test::ReadMapLog(ToUtf8(Path("iaru-144.edi"))),
                          test::ReadMapLog(ToUtf8(Path("lenient-xlog.edi")), test::TReading::Lenient)};
  // No size is passed, so DrawQsoMap uses its default, which the check below expects to be 1000 by
  // 1000.
  WritePictureSvg(DrawQsoMap(PlanQsoMap(logs)), ToUtf8(Path("expected.svg")));
  const QByteArray saved = Contents(Path("saved.svg"));
  QVERIFY(saved.startsWith("<?xml"));
  QVERIFY(saved.contains(" width=\"1000\" height=\"1000\" "));
  QCOMPARE(saved, Contents(Path("expected.svg")));
}

// The application's error box says why; the user can try again.
void TMapFormTest::AFailedSaveIsShownAndTheMapStaysOpen() {
  TFileDialogScript script;
  TBoxRecorder boxes;
  // The folder "missing" is never created, so the file cannot be written.
  script.Save(QStringList{Path("missing/saved.svg")});
  bool stayed = false;
  WithMap([&](QWidget& window) {
    QTest::mouseClick(&Widget(*MapForm->SaveBtn), Qt::LeftButton);
    // Noted inside the handler, because WithMap closes the window as soon as it returns.
    stayed = window.isVisible();
  });
  QVERIFY(stayed);
  QCOMPARE(boxes.Boxes().size(), size_t{1});
  QCOMPARE(boxes.Boxes().front().caption, QString("Kestrane"));
  QCOMPARE(boxes.Boxes().front().icon, QMessageBox::Critical);
  QVERIFY(!boxes.Boxes().front().text.isEmpty());
  QVERIFY(!QFile::exists(Path("missing/saved.svg")));
}

void TMapFormTest::CloseEscAndEnterCloseTheMap_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("Close") << 0;
  QTest::newRow("Esc") << 1;
  QTest::newRow("Enter") << 2;
}

void TMapFormTest::CloseEscAndEnterCloseTheMap() {
  QFETCH(int, way);
  bool focusOnClose = false;
  bool closed = false;
  WithMap([&](QWidget& window) {
    focusOnClose = window.focusWidget() == &Widget(*MapForm->CloseBtn);
    if (way == 0) QTest::mouseClick(&Widget(*MapForm->CloseBtn), Qt::LeftButton);
    if (way == 1) QTest::keyClick(&window, Qt::Key_Escape);
    // Sent to the widget that has the focus, not to the window: Enter closes the map through the
    // Close button's initial focus.
    if (way == 2) QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    // Read before WithMap's own close, which would otherwise hide a way that does not work.
    closed = !window.isVisible();
  });
  QVERIFY(focusOnClose);
  QVERIFY(closed);
  QCOMPARE(MapForm->Caption(), std::string("Map of the logs"));
  QVERIFY(Widget(*MapForm).windowFlags() & Qt::WindowMaximizeButtonHint);
}

KESTRANE_UI_TEST_MAIN(TMapFormTest)
#include "MapFormTest.moc"
