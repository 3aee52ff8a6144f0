// SPDX-License-Identifier: MIT
#pragma once

// The map window: the QSO map of the logs a report read, drawn to the
// window's size and drawn again as the user sizes or maximises it. Save
// Map... saves it as the SVG file kestrane-convert --map writes; Close and
// Esc close it.

#include "Form.h"
#include "MapLogs.h"
#include "QsoMap.h"

namespace kestrane {

class TBitBtn;
class TCanvas;
class TPaintBox;
class TSaveDialog;

class TMapForm : public TForm {
 public:
  TMapForm();

  TPaintBox* MapPaintBox;
  TBitBtn* SaveBtn;
  TBitBtn* CloseBtn;
  TSaveDialog* SaveDlg;

  // Shows the map of logs, modally, until the user closes the window. The
  // save dialog opens in the first log's folder and proposes its name.
  void ShowMap(const TMapLogs& logs);
  // The map shown, as the core planned it.
  const TQsoMap& Map() const { return map_; }

  void MapPaintBoxPaint(TObject* sender, TCanvas& canvas);
  void SaveBtnClick(TObject* sender);
  void FormResize(TObject* sender);

 private:
  TQsoMap map_;
};

extern TMapForm* MapForm;

}  // namespace kestrane
