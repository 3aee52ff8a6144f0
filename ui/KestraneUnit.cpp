// SPDX-License-Identifier: MIT
#include "KestraneUnit.h"

#include <optional>

#include "About.h"
#include "Application.h"
#include "Author.h"
#include "CheckReport.h"
#include "ConversionReport.h"
#include "ConvertFileDlgUnit.h"
#include "Conversion.h"
#include "ErrorBoxes.h"
#include "Errors.h"
#include "FileDialogs.h"
#include "ListBox.h"
#include "MapLogs.h"
#include "Menus.h"
#include "MessageBoxes.h"
#include "MessageLines.h"
#include "ReportFormUnit.h"
#include "Utf8Paths.h"

namespace kestrane {

namespace {

// The log's file name with ".adi" in place of its extension.
std::string AdifName(const std::string& path) {
  // Only the last extension changes, and the folder is dropped: "logs/May.VHF.edi" gives
  // "May.VHF.adi". The caller sets the folder apart, through the dialog's initial directory.
  return Utf8(PathOf(path).filename().replace_extension(".adi"));
}

// What the desktop shows of a run's diagnostics while it runs: the
// invalid-file report, in its box. Every diagnostic goes on to then, where
// given.
class TInvalidFileBox final : public TDiagnosticSink {
 public:
  // The sink behind is borrowed, not owned, so it must outlive this one; null means that there is
  // none.
  explicit TInvalidFileBox(TDiagnosticSink* then = nullptr) : then_(then) {}
  void Report(const TDiagnostic& diagnostic) override {
    // The sink behind gets the diagnostic first, so it has it before the box comes up.
    if (then_ != nullptr) then_->Report(diagnostic);
    if (diagnostic.Kind == kLayoutKind) ShowInvalidFileBox(InvalidFileReport(diagnostic));
  }
  bool ReportWithoutText(const TDiagnostic& diagnostic) override {
    // The box needs the text of a layout diagnostic, so that kind is refused here without asking
    // the sink behind. Other kinds are that sink's to decide, and with none the answer is true.
    if (diagnostic.Kind == kLayoutKind) return false;
    return then_ == nullptr || then_->ReportWithoutText(diagnostic);
  }

 private:
  TDiagnosticSink* then_;
};

}  // namespace

TKestraneForm* KestraneForm = nullptr;

TKestraneForm::TKestraneForm() {
  SetCaption(std::string("Kestrane ver 1.0  by ") + kAuthorCallSign + " - " + kAuthorName + " " +
             kAuthorNickname);
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
  SetClientSize(423, 2);
  SetPosition(TPosition::poScreenCenter);
  SetFont({"MS Sans Serif", 11});
  SetColor(TColor::clBtnFace);

  OpenDlg = new TOpenDialog(this);
  OpenDlg->SetFilter({{"Electronic Data Interchange", "*.EDI"}});
  OpenDlg->SetFilterIndex(1);
  OpenDlg->SetDefaultExt("*.edi");
  OpenDlg->SetFileName("*.edi");
  // With ofAllowMultiSelect the commands must take a list of files, not a single name.
  OpenDlg->SetOptions(ofReadOnly | ofHideReadOnly | ofAllowMultiSelect | ofPathMustExist |
                      ofFileMustExist);

  MainMenu = new TMainMenu(this);
  File1 = new TMenuItem(this);
  Exit1 = new TMenuItem(this);
  N1 = new TMenuItem(this);
  Open1 = new TMenuItem(this);
  Help1 = new TMenuItem(this);
  About1 = new TMenuItem(this);
  File1->SetCaption("&File");
  Open1->SetCaption("&Open...");
  Open1->SetOnClick([this](TObject* sender) { Open1Click(sender); });
  N1->SetCaption("-");
  Exit1->SetCaption("E&xit");
  Exit1->SetShortCut({TKey::kF4, ssAlt});
  Exit1->SetOnClick([this](TObject* sender) { Exit1Click(sender); });
  Help1->SetCaption("Help");
  About1->SetCaption("About");
  About1->SetOnClick([this](TObject* sender) { About1Click(sender); });
  Convert1 = new TMenuItem(this);
  Convert1->SetCaption("Convert for &Logging Programs...");
  Convert1->SetOnClick([this](TObject* sender) { Convert1Click(sender); });
  Check1 = new TMenuItem(this);
  Check1->SetCaption("&Check Logs...");
  Check1->SetOnClick([this](TObject* sender) { Check1Click(sender); });
  // The order of these Add calls sets the order of the menu, not the order of creation above:
  // Open, Convert, Check, the "-" item, Exit.
  MainMenu->Items()->Add(File1);
  File1->Add(Open1);
  File1->Add(Convert1);
  File1->Add(Check1);
  File1->Add(N1);
  File1->Add(Exit1);
  MainMenu->Items()->Add(Help1);
  Help1->Add(About1);
  SetMenu(MainMenu);

  SaveDlg = new TSaveDialog(this);
  SaveDlg->SetFilter({{"Amateur Data Interchange Format", "*.ADI"}});
  SaveDlg->SetDefaultExt("*.ADI");
  SaveDlg->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);

  Adif3SaveDlg = new TSaveDialog(this);
  Adif3SaveDlg->SetFilter({{"Amateur Data Interchange Format", "*.adi"}});
  Adif3SaveDlg->SetDefaultExt("*.adi");
  Adif3SaveDlg->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);

  SetOnDropFiles([this](TObject* sender, const std::vector<std::string>& files) {
    FormDropFiles(sender, files);
  });
}

// Shared by the three commands that start from the open dialog. False means that the user
// cancelled, and the caller then stops with nothing changed but the file name reset here.
bool TKestraneForm::PickLogs() {
  // Puts the pattern back in place of the names chosen last time.
  OpenDlg->SetFileName("*.edi");
  if (!OpenDlg->Execute()) return false;
  // Comes after the confirmation, so a cancelled dialog leaves the starting folder as it was.
  OpenDlg->SetInitialDir(FolderOf(OpenDlg->Files().front()));
  return true;
}

void TKestraneForm::Open1Click(TObject*) {
  if (!PickLogs()) return;
  ConvertFiles(OpenDlg->Files());
}

void TKestraneForm::FormDropFiles(TObject*, const std::vector<std::string>& files) {
  ConvertFiles(files);
}

// files must hold at least one path, as front() is taken below. Cancelling either dialog ends the
// command before anything is converted.
void TKestraneForm::ConvertFiles(const std::vector<std::string>& files) {
  // The one dialog serves both conversion commands, so its list is replaced before each showing.
  ConvertFilesDlg->FileListBox->SetItems(files);
  if (ConvertFilesDlg->ShowModal() != mrOk) return;
  SaveDlg->SetInitialDir(FolderOf(files.front()));
  if (!SaveDlg->Execute()) return;
  TInvalidFileBox invalidFileBox;
  // No error is caught here: one that stops the run leaves the command and goes to the
  // application's handler, AppException. Convert1Click catches its own instead, because its report
  // must still follow.
  RunConversion(files, SaveDlg->FileName(), invalidFileBox);
}

// Reads as kestrane-convert --lenient --adif3 reads and writes what it
// writes. The error that stops the run is shown here with the file and line
// it names, and the report follows it with what was done before.
void TKestraneForm::Convert1Click(TObject*) {
  if (!PickLogs()) return;
  // A copy, so the list stays the same through the dialogs and the run whatever becomes of the
  // open dialog.
  const std::vector<std::string> files = OpenDlg->Files();
  ConvertFilesDlg->FileListBox->SetItems(files);
  if (ConvertFilesDlg->ShowModal() != mrOk) return;
  Adif3SaveDlg->SetInitialDir(FolderOf(files.front()));
  // Proposes the first log's name even when several are chosen, as they all go into one output
  // file.
  Adif3SaveDlg->SetFileName(AdifName(files.front()));
  if (!Adif3SaveDlg->Execute()) return;

  const std::string output = Adif3SaveDlg->FileName();
  TConversionReport report;
  TConversionOptions options;
  options.Lenient = true;
  options.Adif3 = true;
  report.Watch(options);
  TInvalidFileBox invalidFileBox(&report);
  TMapLogs mapLogs;
  // Must follow the lines above: it copies options.Lenient as it stands now, and wraps the
  // Converted callback already in options instead of dropping it.
  WatchMapLogs(options, mapLogs);
  // Stays empty when the run reaches its end; otherwise it holds the line that the report gives
  // for the stop.
  std::optional<std::string> stop;
  try {
    RunConversion(files, output, options, invalidFileBox);
  } catch (const TSilentStop& shown) {
    // The user has already seen this error, so it is only noted for the report and no second box
    // appears.
    stop = StopLine(shown.Diagnostic());
  } catch (const TStopError& error) {
    stop = StopLine(error.Diagnostic());
    ShowErrorBox(Application->Title(), *stop);
  } catch (const std::exception& error) {
    // An exception that is not one of the core's stops is first turned into a diagnostic, so it
    // reads like the others.
    stop = StopLine(UnforeseenStop(error));
    ShowErrorBox(Application->Title(), *stop);
  }
  // Reached after a full run and after a stop alike. mapLogs can be moved from here because the
  // run, whose callback adds to it, is over.
  ReportForm->ShowReport("Converted for logging programs", report.Lines(output, stop),
                         std::move(mapLogs));
}

void TKestraneForm::Check1Click(TObject*) {
  if (!PickLogs()) return;
  const std::vector<TCheckedFile> files = CheckFiles(OpenDlg->Files());
  // MapLogsOf reads again those files that convert leniently, so the map can cover fewer logs than
  // the report lists.
  ReportForm->ShowReport("Check of the logs", CheckReportLines(files), MapLogsOf(files));
}

void TKestraneForm::Exit1Click(TObject*) { Close(); }

// The same box is shown each time; its FormShow resets the button.
void TKestraneForm::About1Click(TObject*) { AboutBox->ShowModal(); }

}  // namespace kestrane
