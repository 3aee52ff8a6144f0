// SPDX-License-Identifier: MIT
#include "KestraneUnit.h"

#include "About.h"
#include "Author.h"
#include "ConvertFileDlgUnit.h"
#include "Conversion.h"
#include "FileDialogs.h"
#include "ListBox.h"
#include "Menus.h"
#include "MessageBoxes.h"

namespace kestrane {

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
  MainMenu->Items()->Add(File1);
  File1->Add(Open1);
  File1->Add(N1);
  File1->Add(Exit1);
  MainMenu->Items()->Add(Help1);
  Help1->Add(About1);
  SetMenu(MainMenu);

  SaveDlg = new TSaveDialog(this);
  SaveDlg->SetFilter({{"Amateur Data Interchange Format", "*.ADI"}});
  SaveDlg->SetDefaultExt("*.ADI");
  SaveDlg->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);

  SetOnDropFiles([this](TObject* sender, const std::vector<std::string>& files) {
    FormDropFiles(sender, files);
  });
}

void TKestraneForm::Open1Click(TObject*) {
  OpenDlg->SetFileName("*.edi");
  if (!OpenDlg->Execute()) return;
  ConvertFiles(OpenDlg->Files());
}

void TKestraneForm::FormDropFiles(TObject*, const std::vector<std::string>& files) {
  ConvertFiles(files);
}

void TKestraneForm::ConvertFiles(const std::vector<std::string>& files) {
  ConvertFilesDlg->FileListBox->SetItems(files);
  if (ConvertFilesDlg->ShowModal() != mrOk) return;
  if (!SaveDlg->Execute()) return;
  RunConversion(NativePaths(files), NativePath(SaveDlg->FileName()), ShowInvalidFileBox);
}

void TKestraneForm::Exit1Click(TObject*) { Close(); }

void TKestraneForm::About1Click(TObject*) { AboutBox->ShowModal(); }

}  // namespace kestrane
