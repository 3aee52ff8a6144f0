// SPDX-License-Identifier: MIT
#pragma once

// The confirmation dialog: lists the chosen input files and asks whether to
// convert them. It has no code of its own.

#include "Form.h"

namespace kestrane {

class TBevel;
class TBitBtn;
class TListBox;

class TConvertFilesDlg : public TForm {
 public:
  TConvertFilesDlg();

  TBitBtn* OKBtn;
  TBitBtn* CancelBtn;
  TBevel* Bevel1;
  TListBox* FileListBox;
};

extern TConvertFilesDlg* ConvertFilesDlg;

}  // namespace kestrane
