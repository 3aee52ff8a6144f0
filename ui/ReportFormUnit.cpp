// SPDX-License-Identifier: MIT
#include "ReportFormUnit.h"

#include "Buttons.h"
#include "MapFormUnit.h"
#include "Memo.h"

namespace kestrane {

TReportForm* ReportForm = nullptr;

TReportForm::TReportForm() {
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biSystemMenu);
  // Wide enough for a warning about a log in a deep folder; longer lines
  // scroll.
  SetClientSize(760, 380);
  SetPosition(TPosition::poScreenCenter);
  SetFont({"MS Sans Serif", 11});
  SetColor(TColor::clBtnFace);

  ReportMemo = new TMemo(this);
  ReportMemo->SetBounds(8, 8, 744, 328);

  OKBtn = new TBitBtn(this);
  OKBtn->SetBounds(342, 346, 76, 25);
  OKBtn->SetKind(TBitBtnKind::bkOK);
  // The report only informs: Esc closes it as OK does.
  OKBtn->SetCancel(true);

  MapBtn = new TBitBtn(this);
  MapBtn->SetBounds(8, 346, 76, 25);
  MapBtn->SetCaption("&Map...");
  MapBtn->SetOnClick([this](TObject* sender) { MapBtnClick(sender); });
  MapBtn->SetEnabled(false);

  SetTabOrder({OKBtn, ReportMemo, MapBtn});
  SetActiveControl(OKBtn);
  // Every report starts at its button, wherever the last one was left.
  SetOnShow([this](TObject*) { OKBtn->SetFocus(); });
}

void TReportForm::ShowReport(const std::string& caption, const std::vector<std::string>& lines,
                             TMapLogs logs) {
  SetCaption(caption);
  ReportMemo->SetLines(lines);
  logs_ = std::move(logs);
  MapBtn->SetEnabled(logs_.HasQsos());
  ShowModal();
}

void TReportForm::MapBtnClick(TObject*) { MapForm->ShowMap(logs_); }

}  // namespace kestrane
