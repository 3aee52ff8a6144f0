// SPDX-License-Identifier: MIT
#pragma once

// The report window: what a command found, one line after another, in a
// list that can be scrolled, selected and copied, and an OK button that
// Enter and Esc work too. Convert for Logging Programs... and Check Logs...
// both show it.

#include <string>
#include <vector>

#include "Form.h"

namespace kestrane {

class TBitBtn;
class TMemo;

class TReportForm : public TForm {
 public:
  TReportForm();

  TMemo* ReportMemo;
  TBitBtn* OKBtn;

  // Shows lines under caption, modally, until the user closes the window.
  void ShowReport(const std::string& caption, const std::vector<std::string>& lines);
};

extern TReportForm* ReportForm;

}  // namespace kestrane
