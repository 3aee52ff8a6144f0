#include "ConvertFileDlgUnit.h"

#include "Bevel.h"
#include "Buttons.h"
#include "ListBox.h"

namespace kestrane {

TConvertFilesDlg* ConvertFilesDlg = nullptr;

TConvertFilesDlg::TConvertFilesDlg() {
  SetCaption("Do you want to convert files?");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biSystemMenu);
  SetClientSize(317, 277);
  SetPosition(TPosition::poScreenCenter);
  SetFont({"MS Sans Serif", 11});
  SetColor(QPalette::Button);

  OKBtn = new TBitBtn(Client());
  OKBtn->setGeometry(80, 245, 76, 25);
  OKBtn->SetKind(TBitBtnKind::bkOK);

  CancelBtn = new TBitBtn(Client());
  CancelBtn->setGeometry(161, 245, 75, 25);
  CancelBtn->SetKind(TBitBtnKind::bkCancel);

  Bevel1 = new TBevel(Client());
  Bevel1->setGeometry(8, 8, 297, 225);
  Bevel1->SetShape(TBevelShape::bsFrame);
  Bevel1->SetStyle(TBevelStyle::bsLowered);

  FileListBox = new TListBox(Client());
  FileListBox->setGeometry(16, 16, 281, 209);
  FileListBox->SetItemHeight(13);

  setTabOrder(OKBtn, CancelBtn);
  setTabOrder(CancelBtn, FileListBox);
  SetActiveControl(OKBtn);
}

}  // namespace kestrane
