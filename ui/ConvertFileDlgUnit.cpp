// SPDX-License-Identifier: MIT
#include "ConvertFileDlgUnit.h"

#include "Bevel.h"
#include "Buttons.h"
#include "ListBox.h"

namespace kestrane {

// Builds a modal question with a framed list of files above OK and Cancel. The caller fills
// FileListBox before each ShowModal and goes on only when the result is mrOk.
TConvertFilesDlg* ConvertFilesDlg = nullptr;

TConvertFilesDlg::TConvertFilesDlg() {
  SetCaption("Do you want to convert files?");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biSystemMenu);
  SetClientSize(317, 277);
  SetPosition(TPosition::poScreenCenter);
  SetFont({"MS Sans Serif", 11});
  SetColor(TColor::clBtnFace);

  OKBtn = new TBitBtn(this);
  OKBtn->SetBounds(80, 245, 76, 25);
  OKBtn->SetKind(TBitBtnKind::bkOK);

  CancelBtn = new TBitBtn(this);
  CancelBtn->SetBounds(161, 245, 75, 25);
  CancelBtn->SetKind(TBitBtnKind::bkCancel);

  Bevel1 = new TBevel(this);
  Bevel1->SetBounds(8, 8, 297, 225);
  Bevel1->SetShape(TBevelShape::bsFrame);
  Bevel1->SetStyle(TBevelStyle::bsLowered);

  // The list sits 8 pixels inside the bevel on every side: 16 to 297 across, within the bevel's 8
  // to 305.
  FileListBox = new TListBox(this);
  FileListBox->SetBounds(16, 16, 281, 209);
  FileListBox->SetItemHeight(13);

  SetTabOrder({OKBtn, CancelBtn, FileListBox});
  SetActiveControl(OKBtn);
}

}  // namespace kestrane
