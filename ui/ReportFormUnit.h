// SPDX-License-Identifier: MIT
#pragma once

// The report window: what a command found, one line after another, in a
// list that can be scrolled, selected and copied, and an OK button that
// Enter and Esc work too. Convert for Logging Programs... and Check Logs...
// both show it, and Map... opens the map of the logs they read.

#include <string>
#include <vector>

#include "Form.h"
#include "MapLogs.h"

namespace kestrane {

class TBitBtn;
class TMemo;

class TReportForm : public TForm {
 public:
  TReportForm();

  TMemo* ReportMemo;
  TBitBtn* OKBtn;
  TBitBtn* MapBtn;

  // Shows lines under caption, modally, until the user closes the window.
  // Map... is there for logs with QSOs to draw.
  void ShowReport(const std::string& caption, const std::vector<std::string>& lines,
                  TMapLogs logs = {});

  void MapBtnClick(TObject* sender);

 private:
  TMapLogs logs_;
};

extern TReportForm* ReportForm;

}  // namespace kestrane
