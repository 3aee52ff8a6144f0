// SPDX-License-Identifier: MIT
#include "MapFormUnit.h"

#include <algorithm>

#include "Buttons.h"
#include "DrawQsoMap.h"
#include "FileDialogs.h"
#include "PaintBox.h"
#include "PaintPicture.h"
#include "Utf8Paths.h"
#include "WriteQsoMapSvg.h"

namespace kestrane {

namespace {

// The strip below the map that holds the buttons.
constexpr int kButtonStrip = 41;

}  // namespace

TMapForm* MapForm = nullptr;

TMapForm::TMapForm() {
  SetCaption("Map of the logs");
  SetBorderStyle(TBorderStyle::bsSizeable);
  SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
  // Room for a map whose labels read at their full size.
  SetClientSize(720, 640);
  SetMinClientSize(320, 280);
  SetPosition(TPosition::poScreenCenter);
  SetFont({"MS Sans Serif", 11});
  SetColor(TColor::clBtnFace);

  MapPaintBox = new TPaintBox(this);
  MapPaintBox->SetOnPaint([this](TObject* sender, TCanvas& canvas) {
    MapPaintBoxPaint(sender, canvas);
  });

  SaveBtn = new TBitBtn(this);
  SaveBtn->SetCaption("&Save Map...");
  SaveBtn->SetOnClick([this](TObject* sender) { SaveBtnClick(sender); });

  CloseBtn = new TBitBtn(this);
  CloseBtn->SetCaption("Close");
  // The map only shows: Enter and Esc close it.
  CloseBtn->SetDefault(true);
  CloseBtn->SetCancel(true);
  CloseBtn->SetModalResult(mrOk);

  SaveDlg = new TSaveDialog(this);
  SaveDlg->SetFilter({{"Scalable Vector Graphics", "*.svg"}});
  SaveDlg->SetDefaultExt("*.svg");
  SaveDlg->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);

  SetTabOrder({SaveBtn, CloseBtn});
  SetActiveControl(CloseBtn);
  SetOnShow([this](TObject*) { CloseBtn->SetFocus(); });
  FormResize(this);
  SetOnResize([this](TObject* sender) { FormResize(sender); });
}

void TMapForm::ShowMap(const TMapLogs& logs) {
  map_ = PlanQsoMap(logs.Logs);
  if (!logs.Paths.empty()) {
    const std::string& first = logs.Paths.front();
    SaveDlg->SetInitialDir(FolderOf(first));
    SaveDlg->SetFileName(Utf8(PathOf(first).filename().replace_extension(".svg")));
  }
  MapPaintBox->Invalidate();
  ShowModal();
}

void TMapForm::MapPaintBoxPaint(TObject*, TCanvas& canvas) {
  PaintPicture(DrawQsoMap(map_, MapPaintBox->Width(), MapPaintBox->Height()), canvas);
}

void TMapForm::SaveBtnClick(TObject*) {
  if (!SaveDlg->Execute()) return;
  WriteQsoMapSvg(map_, SaveDlg->FileName());
}

// The map takes the whole window but for the strip of buttons below it:
// Save Map... at its left, Close at its right.
void TMapForm::FormResize(TObject*) {
  const int width = std::max(ClientWidth(), 1);
  const int height = std::max(ClientHeight(), kButtonStrip + 1);
  MapPaintBox->SetBounds(0, 0, width, height - kButtonStrip);
  const int buttons = height - kButtonStrip + 8;
  SaveBtn->SetBounds(8, buttons, 96, 25);
  CloseBtn->SetBounds(width - 84, buttons, 76, 25);
}

}  // namespace kestrane
