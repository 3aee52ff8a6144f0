// SPDX-License-Identifier: MIT
#pragma once

// The main window: a title bar and a menu bar. File > Open... drives one
// whole conversion through the open dialog, the confirmation dialog and the
// save dialog. Files dropped on the window take the open dialog's place.
// File > Convert for Logging Programs... does the same for logs as contest
// programs write them, into one ADIF 3 file, and reports what it did; File >
// Check Logs... reports what would stop each log from converting.

#include <string>
#include <vector>

#include "Form.h"

namespace kestrane {

class TOpenDialog;
class TMainMenu;
class TMenuItem;
class TSaveDialog;

class TKestraneForm : public TForm {
 public:
  TKestraneForm();

  TOpenDialog* OpenDlg;
  TMainMenu* MainMenu;
  TMenuItem* File1;
  TMenuItem* Exit1;
  TMenuItem* N1;
  TMenuItem* Open1;
  TMenuItem* Help1;
  TMenuItem* About1;
  TSaveDialog* SaveDlg;
  TMenuItem* Convert1;
  TMenuItem* Check1;
  // The save dialog of Convert for Logging Programs..., apart from SaveDlg,
  // whose file name only the user sets.
  TSaveDialog* Adif3SaveDlg;

  void Open1Click(TObject* sender);
  void Convert1Click(TObject* sender);
  void Check1Click(TObject* sender);
  void Exit1Click(TObject* sender);
  void About1Click(TObject* sender);
  void FormDropFiles(TObject* sender, const std::vector<std::string>& files);

 private:
  // File > Open... from the confirmation on, for the files chosen: in the
  // open dialog or by a drop.
  void ConvertFiles(const std::vector<std::string>& files);
  // Runs the open dialog; on confirmation the next one opens where these
  // files lie.
  bool PickLogs();
};

extern TKestraneForm* KestraneForm;

}  // namespace kestrane
