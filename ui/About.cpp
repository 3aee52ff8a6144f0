#include "About.h"

#include "Buttons.h"

namespace kestrane {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() {
  SetCaption("About program...");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biHelp);
  SetClientSize(404, 418);
  SetPosition(TPosition::poScreenCenter);
  SetFont({"System", 13});
  SetColor(QPalette::Button);

  OK = new TBitBtn(Client());
  OK->setGeometry(166, 388, 77, 26);
  OK->SetKind(TBitBtnKind::bkOK);
  OK->SetCaption("&OK");
}

}  // namespace kestrane
