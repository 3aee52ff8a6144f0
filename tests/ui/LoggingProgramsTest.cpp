// SPDX-License-Identifier: MIT
// File > Convert for Logging Programs... and File > Check Logs... from end
// to end on real files, held against kestrane-convert run on the same files:
// the file dialogs are played by a script, the confirmation dialog and the
// report window are the real ones, driven by clicks and keys.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "About.h"
#include "Buttons.h"
#include "ConvertFileDlgUnit.h"
#include "KestraneUnit.h"
#include "Memo.h"
#include "Menus.h"
#include "QtFileDialogs.h"
#include "QtMenus.h"
#include "ReportFormUnit.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

namespace {

// What kestrane-convert did: its exit code, its standard error's lines and
// its standard output.
struct TCliRun {
  int code;
  QStringList errors;
  QByteArray output;
};

TCliRun RunCli(const QStringList& arguments) {
  QProcess cli;
  cli.start(KESTRANE_CONVERT, arguments);
  if (!cli.waitForFinished(-1)) return {-1, {}, {}};
  QStringList errors = QString::fromUtf8(cli.readAllStandardError()).split('\n');
  if (!errors.isEmpty() && errors.back().isEmpty()) errors.removeLast();
  return {cli.exitCode(), errors, cli.readAllStandardOutput()};
}

// An ADIF 3 file with its creation time, the one part that differs from
// run to run, blanked.
QByteArray WithoutCreationTime(QByteArray adif) {
  static const QRegularExpression created("<CREATED_TIMESTAMP:15>[0-9]{8} [0-9]{6}");
  const QRegularExpressionMatch match = created.match(QString::fromLatin1(adif));
  if (match.hasMatch()) adif.replace(match.capturedStart(), match.capturedLength(), "<CREATED>");
  return adif;
}

QStringList Warnings(const QStringList& lines) {
  return lines.filter(QRegularExpression("^[^ ].*: warning: "));
}

void ClickOk(QWidget& window) {
  QCOMPARE(&window, static_cast<QWidget*>(&Widget(*ConvertFilesDlg)));
  QTest::mouseClick(&Widget(*ConvertFilesDlg->OKBtn), Qt::LeftButton);
}

// The report window as the user saw it, closed with Enter.
struct TShownReport {
  QString caption;
  QStringList lines;
};

void ReadReport(QWidget& window, std::optional<TShownReport>& report) {
  QCOMPARE(&window, static_cast<QWidget*>(&Widget(*ReportForm)));
  report = TShownReport{window.windowTitle(), ToQStringList(ReportForm->ReportMemo->Lines())};
  QTest::keyClick(&window, Qt::Key_Return);
}

}  // namespace

class TLoggingProgramsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void ConvertsAsTheCommandLineDoes_data();
  void ConvertsAsTheCommandLineDoes();
  void OpenKeepsItsBoxAndBytes_data();
  void OpenKeepsItsBoxAndBytes();
  void AnErrorStopsTheRunAsTheCommandLineDoes_data();
  void AnErrorStopsTheRunAsTheCommandLineDoes();
  void CheckListsEveryProblemAndWritesNothing();
  void ReportWindowKeys();
  void DialogsOpenWhereTheLogsLie();

 private:
  QString Path(const QString& name) const { return folder_->filePath(name); }
  QStringList Paths(const QStringList& names) const {
    QStringList paths;
    for (const QString& name : names) paths << Path(name);
    return paths;
  }
  QStringList Folder() const { return QDir(folder_->path()).entryList(QDir::Files, QDir::Name); }
  // Convert for Logging Programs... over inputs into output, confirmed,
  // with script playing the file dialogs; returns the report it showed.
  std::optional<TShownReport> Convert(TFileDialogScript& script, const QStringList& inputs,
                                      const QString& output);

  std::unique_ptr<QTemporaryDir> folder_;
};

void TLoggingProgramsTest::initTestCase() {
  Application->CreateForm(KestraneForm);
  Application->CreateForm(ConvertFilesDlg);
  Application->CreateForm(AboutBox);
  Application->CreateForm(ReportForm);
  KestraneForm->Show();
}

void TLoggingProgramsTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  // A log as xlog writes it: LF line ends, header keys missing and in
  // other case, "145 MHz", serials like "010/", a locator in the serial's
  // field, a blank line among the QSOs; and two blank lines before line 1.
  const QByteArray xlog = Contents(KESTRANE_TEST_DATA "/lenient-xlog.edi");
  QVERIFY(xlog.startsWith("\n[REG1TEST;1]\n"));
  QByteArray badNumber = EdiLog("SM0CCC");
  badNumber.replace(";SM0CCC;1;59;1;57;", ";SM0CCC;1;59;1x1;57;");
  QVERIFY(badNumber.contains(";1x1;"));
  const QByteArray header = EdiLog("SM0DDD");
  const QByteArray noCount = header.left(header.indexOf("[QSORecords"));
  for (const auto& [name, contents] :
       {std::pair{"a.edi", EdiLog("SM0AAA")}, std::pair{"xlog.edi", "\n" + xlog},
        std::pair{"xlog-lf.edi", xlog.mid(1)}, std::pair{"bad-number.edi", badNumber},
        std::pair{"no-count.edi", noCount},
        std::pair{"iaru-144.edi", Contents(KESTRANE_TEST_DATA "/iaru-144.edi")}}) {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
  }
}

std::optional<TShownReport> TLoggingProgramsTest::Convert(TFileDialogScript& script,
                                                          const QStringList& inputs,
                                                          const QString& output) {
  script.Open(inputs);
  script.Save(QStringList{output});
  std::optional<TShownReport> report;
  std::optional<TWhenModal> whenReport;
  TWhenModal whenConfirm([&](QWidget& window) {
    whenReport.emplace([&](QWidget& shown) { ReadReport(shown, report); });
    ClickOk(window);
  });
  Action(*KestraneForm->Convert1).trigger();
  if (!whenConfirm.Acted() || !whenReport || !whenReport->Acted()) return std::nullopt;
  return report;
}

void TLoggingProgramsTest::ConvertsAsTheCommandLineDoes_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::newRow("blank lines before line 1") << QStringList{"xlog.edi"};
  QTest::newRow("LF line ends, after a strict log") << QStringList{"a.edi", "xlog-lf.edi"};
  QTest::newRow("three logs") << QStringList{"iaru-144.edi", "xlog.edi", "a.edi"};
}

void TLoggingProgramsTest::ConvertsAsTheCommandLineDoes() {
  QFETCH(QStringList, inputs);
  TFileDialogScript script;
  TBoxRecorder boxes;
  const std::optional<TShownReport> report = Convert(script, Paths(inputs), Path("out.adi"));
  QVERIFY(report);
  const TCliRun cli = RunCli(QStringList{"--lenient", "--adif3", "-o", Path("cli.adi")} +
                             Paths(inputs));
  QCOMPARE(cli.code, 0);

  const QByteArray written = Contents(Path("out.adi"));
  QVERIFY(written.contains("<ADIF_VER:5>3.1.4"));
  QCOMPARE(WithoutCreationTime(written), WithoutCreationTime(Contents(Path("cli.adi"))));
  QVERIFY(boxes.Boxes().empty());

  QCOMPARE(report->caption, QString("Converted for logging programs"));
  QCOMPARE(Warnings(report->lines), cli.errors);
  if (inputs.contains("xlog.edi") || inputs.contains("xlog-lf.edi"))
    QVERIFY(report->lines.filter("serial number '001/' read as 1").size() == 1);
  const int qsos = written.count("<EOR>\r\n");
  QVERIFY(qsos > 0);
  QCOMPARE(report->lines.front(),
           QString("%1 %2 and %3 QSOs went into %4")
               .arg(inputs.size())
               .arg(inputs.size() == 1 ? "log" : "logs")
               .arg(qsos)
               .arg(Path("out.adi")));
  for (int i = 0; i < inputs.size(); ++i)
    QVERIFY2(report->lines.at(1 + i).startsWith(Path(inputs.at(i)) + ": "),
             qPrintable(report->lines.at(1 + i)));
}

void TLoggingProgramsTest::OpenKeepsItsBoxAndBytes_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<QString>("box");
  QTest::newRow("blank lines before line 1")
      << QStringList{"a.edi", "xlog.edi"}
      << "Error: file %1 is not an vaild edi file (line1 must be '[REG1TEST;1]')";
  QTest::newRow("LF line ends, missing keys") << QStringList{"xlog-lf.edi"} << QString();
}

// File > Open... reads as it always has: it shows and writes what the
// default reading of kestrane-convert does, the invalid-file box word for
// word.
void TLoggingProgramsTest::OpenKeepsItsBoxAndBytes() {
  QFETCH(QStringList, inputs);
  QFETCH(QString, box);
  TFileDialogScript script;
  TBoxRecorder boxes;
  script.Open(Paths(inputs));
  script.Save(QStringList{Path("out.adi")});
  {
    TWhenModal when(ClickOk);
    Action(*KestraneForm->Open1).trigger();
    QVERIFY(when.Acted());
  }
  const TCliRun cli = RunCli(QStringList{"-o", Path("cli.adi")} + Paths(inputs));
  QCOMPARE(cli.code, 1);
  QCOMPARE(boxes.Boxes().size(), size_t{1});
  QCOMPARE(boxes.Boxes().front().caption, QString("Error"));
  QCOMPARE(QStringList{boxes.Boxes().front().text}, cli.errors);
  if (!box.isEmpty()) QCOMPARE(boxes.Boxes().front().text, box.arg(Path(inputs.back())));
  QCOMPARE(Contents(Path("out.adi")), Contents(Path("cli.adi")));
  QVERIFY(!Contents(Path("out.adi")).contains("<ADIF_VER:5>"));
}

void TLoggingProgramsTest::AnErrorStopsTheRunAsTheCommandLineDoes_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<QString>("boxCaption");
  QTest::addColumn<QString>("convertedLog");
  QTest::addColumn<QString>("stop");  // the report's last line; %1: the log that stopped it
  QTest::newRow("a file gone") << QStringList{"xlog.edi", "gone.edi", "a.edi"}
                               << QString("Kestrane") << QString("xlog.edi")
                               << QString("%1: File not found.");
  QTest::newRow("no count line")
      << QStringList{"a.edi", "no-count.edi", "xlog.edi"} << QString("Error") << QString("a.edi")
      << QString("%1:39: not a valid EDI file: this line must be '[QSORecords;N]'");
}

void TLoggingProgramsTest::AnErrorStopsTheRunAsTheCommandLineDoes() {
  QFETCH(QStringList, inputs);
  QFETCH(QString, boxCaption);
  QFETCH(QString, convertedLog);
  QFETCH(QString, stop);
  TFileDialogScript script;
  TBoxRecorder boxes;
  const std::optional<TShownReport> report = Convert(script, Paths(inputs), Path("out.adi"));
  QVERIFY(report);
  const TCliRun cli = RunCli(QStringList{"--lenient", "--adif3", "-o", Path("cli.adi")} +
                             Paths(inputs));
  QCOMPARE(cli.code, 1);

  // The box says what the command line's last line says: file, line, reason.
  QCOMPARE(boxes.Boxes().size(), size_t{1});
  QCOMPARE(boxes.Boxes().front().caption, boxCaption);
  QCOMPARE(boxes.Boxes().front().text, cli.errors.back());
  QVERIFY(boxes.Boxes().front().text.contains(Path(inputs.at(1))));
  // The records written before stay, as the command line leaves them.
  QCOMPARE(WithoutCreationTime(Contents(Path("out.adi"))),
           WithoutCreationTime(Contents(Path("cli.adi"))));
  QVERIFY(Contents(Path("out.adi")).contains("<EOR>"));
  QCOMPARE(Warnings(report->lines), Warnings(cli.errors));
  QVERIFY(report->lines.front().startsWith("The run stopped after 1 log and "));
  QCOMPARE(report->lines.at(1).section(": ", 0, 0), Path(convertedLog));
  QCOMPARE(report->lines.back(), stop.arg(Path(inputs.at(1))));
}

// Each file's verdict, and every problem as kestrane-convert --check words
// it, with what lenient reading does with it.
void TLoggingProgramsTest::CheckListsEveryProblemAndWritesNothing() {
  const QStringList names{"a.edi", "xlog.edi", "bad-number.edi", "no-count.edi", "gone.edi"};
  // The folder as it was, times included: nothing is written or touched.
  QStringList before;
  for (const QString& name : Folder())
    before << name + QFileInfo(Path(name)).lastModified().toString(Qt::ISODateWithMs);
  TFileDialogScript script;
  TBoxRecorder boxes;
  script.Open(Paths(names));
  std::optional<TShownReport> report;
  {
    TWhenModal when([&](QWidget& window) { ReadReport(window, report); });
    Action(*KestraneForm->Check1).trigger();
    QVERIFY(when.Acted());
  }
  QVERIFY(report);
  QVERIFY(boxes.Boxes().empty());
  QStringList after;
  for (const QString& name : Folder())
    after << name + QFileInfo(Path(name)).lastModified().toString(Qt::ISODateWithMs);
  QCOMPARE(after, before);

  const TCliRun cli = RunCli(QStringList{"--check"} + Paths(names));
  QCOMPARE(cli.code, 1);
  QCOMPARE(report->caption, QString("Check of the logs"));
  QCOMPARE(report->lines.front() + '\n', QString::fromUtf8(cli.output));
  QCOMPARE(report->lines.filter(": error: "), cli.errors);

  struct TExpected {
    QString name;
    QString verdict;
    int line;  // of its problem, -1 for none
    bool readsPast;
  };
  const TExpected expected[] = {
      {"a.edi", "converts, 1 QSO", -1, false},
      {"xlog.edi", "does not convert; lenient reading converts it", 1, true},
      {"bad-number.edi", "does not convert; lenient reading converts it", 40, true},
      {"no-count.edi", "does not convert; lenient reading does not convert it either", 39, false},
      {"gone.edi", "does not convert; lenient reading does not convert it either", 0, false},
  };
  for (const TExpected& file : expected) {
    const QString path = Path(file.name);
    QVERIFY2(report->lines.contains(path + ": " + file.verdict), qPrintable(file.name));
    const QRegularExpression problem("^" + QRegularExpression::escape(path) +
                                     "(:[0-9]+)?: error: ");
    const QStringList lines = report->lines.filter(problem);
    if (file.line < 0) {
      QVERIFY(lines.isEmpty());
      continue;
    }
    QCOMPARE(lines.size(), 1);
    const QString origin = file.line > 0 ? QString("%1:%2: ").arg(path).arg(file.line) : path + ": ";
    QVERIFY2(lines.front().startsWith(origin), qPrintable(lines.front()));
    const qsizetype at = report->lines.indexOf(lines.front());
    QCOMPARE(report->lines.value(at + 1), QString(file.readsPast
                                                      ? "    lenient reading reads past it"
                                                      : "    lenient reading stops here too"));
  }
}

// Enter and Esc close the report from the OK button and from the list; Tab
// goes from one to the other; what is selected in the list is copied.
void TLoggingProgramsTest::ReportWindowKeys() {
  const std::vector<std::string> lines{"first line", "/a/very/long/path/" + std::string(300, 'x'),
                                       "last line"};
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    QString copied;
    bool okHadFocus = false;
    bool tabReachedTheList = false;
    TWhenModal when([&](QWidget& window) {
      okHadFocus = window.focusWidget() == &Widget(*ReportForm->OKBtn);
      QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
      QPlainTextEdit* list = &Widget(*ReportForm->ReportMemo);
      tabReachedTheList = window.focusWidget() == list;
      QApplication::clipboard()->clear();
      QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
      copied = QApplication::clipboard()->text();
      QTest::keyClick(list, key);
      if (window.isVisible()) window.close();
    });
    ReportForm->ShowReport("Report", lines);
    QVERIFY(when.Acted());
    QVERIFY(okHadFocus);
    QVERIFY(tabReachedTheList);
    QCOMPARE(copied, ToQStringList(lines).join('\n'));
    QCOMPARE(ReportForm->ReportMemo->SelText(), ToQStringList(lines).join('\n').toStdString());
    QVERIFY(!ReportForm->Visible());
  }
  // The list neither wraps nor can be changed.
  QPlainTextEdit& list = Widget(*ReportForm->ReportMemo);
  QVERIFY(list.isReadOnly());
  QCOMPARE(list.lineWrapMode(), QPlainTextEdit::NoWrap);
  QCOMPARE(ReportForm->ReportMemo->Lines(), lines);
}

void TLoggingProgramsTest::DialogsOpenWhereTheLogsLie() {
  QTemporaryDir other;
  QVERIFY(other.isValid());
  QVERIFY(QFile::copy(Path("a.edi"), other.filePath("b.edi")));
  TFileDialogScript script;
  TBoxRecorder boxes;
  const QString previousOutput = ToQString(KestraneForm->SaveDlg->FileName());
  // Check Logs... in the temporary folder, then Convert for Logging
  // Programs... over a log in another, then File > Open... there too.
  script.Open(QStringList{Path("a.edi")});
  {
    TWhenModal when([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    Action(*KestraneForm->Check1).trigger();
    QVERIFY(when.Acted());
  }
  QVERIFY(Convert(script, QStringList{other.filePath("b.edi")}, other.filePath("b.adi")));
  QVERIFY(Contents(other.filePath("b.adi")).contains("<CALL:6>SM0AAA"));
  script.Open(QStringList{other.filePath("b.edi")});
  script.Save(std::nullopt);
  {
    TWhenModal when(ClickOk);
    Action(*KestraneForm->Open1).trigger();
    QVERIFY(when.Acted());
  }
  QVERIFY(boxes.Boxes().empty());
  const QStringList opened = script.OpenFolders();
  QCOMPARE(opened.size(), 3);
  QCOMPARE(opened.at(1), QDir(folder_->path()).path());
  QCOMPARE(opened.at(2), other.path());
  QCOMPARE(script.OpenProposals(), (QStringList{"*.edi", "*.edi", "*.edi"}));
  QCOMPARE(script.SaveFolders(), (QStringList{other.path(), other.path()}));
  // The new command proposes the log's name; File > Open...'s save dialog
  // keeps proposing only what the user chose there.
  QCOMPARE(script.SaveProposals(), (QStringList{"b.adi", previousOutput}));
  QCOMPARE(ToQString(KestraneForm->OpenDlg->InitialDir()), other.path());

  // The Qt dialogs open in the folder set, and in the home folder without.
  QCOMPARE(MakeQtDialog(*KestraneForm->OpenDlg, nullptr)->directory().absolutePath(),
           QDir(other.path()).absolutePath());
  TOpenDialog fresh(nullptr);
  QCOMPARE(MakeQtDialog(fresh, nullptr)->directory().absolutePath(), QDir::homePath());
}

KESTRANE_UI_TEST_MAIN(TLoggingProgramsTest)
#include "LoggingProgramsTest.moc"
