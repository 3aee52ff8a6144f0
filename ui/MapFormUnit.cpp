// SPDX-License-Identifier: MIT
#include "MapFormUnit.h"

#include "Buttons.h"
#include "DrawQsoMap.h"
#include "FileDialogs.h"
#include "PaintBox.h"
#include "PaintPicture.h"
#include "Utf8Paths.h"
#include "WriteQsoMapSvg.h"

namespace kestrane {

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

  // The map takes the whole window but for the strip of buttons below it,
  // Save Map... at its left, Close at its right; the map is drawn again at
  // every new size of its box.
  MapPaintBox = new TPaintBox(this);
  MapPaintBox->SetBounds(0, 0, 720, 599);
  MapPaintBox->SetAnchors(akLeft | akTop | akRight | akBottom);
  MapPaintBox->SetOnPaint([this](TObject* sender, TCanvas& canvas) {
    MapPaintBoxPaint(sender, canvas);
  });

  SaveBtn = new TBitBtn(this);
  SaveBtn->SetBounds(8, 607, 96, 25);
  SaveBtn->SetAnchors(akLeft | akBottom);
  SaveBtn->SetCaption("&Save Map...");
  SaveBtn->SetOnClick([this](TObject* sender) { SaveBtnClick(sender); });

  CloseBtn = new TBitBtn(this);
  CloseBtn->SetBounds(636, 607, 76, 25);
  CloseBtn->SetAnchors(akRight | akBottom);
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

}  // namespace kestrane
