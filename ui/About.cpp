// SPDX-License-Identifier: MIT
#include "About.h"

#include <cmath>
#include <string>

#include "Author.h"
#include "Buttons.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"

namespace kestrane {

// Lays out the About dialog and makes its OK button dodge the mouse. The constructor creates the
// controls and ties two events to the methods below: FormShow puts the button back in its resting
// state at each showing, and OKMouseMove moves it from side to side. No flag records the chase:
// the button's own left edge and caption are its only state.
TAboutBox* AboutBox = nullptr;

namespace {

// How far the button keeps from the box's edges when it runs away.
constexpr int kOKEdgeDistance = 10;

}  // namespace

TAboutBox::TAboutBox() {
  SetCaption("About program...");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(biHelp);
  SetClientSize(404, 418);
  SetPosition(TPosition::poScreenCenter);
  SetFont({"System", 13});
  SetColor(TColor::clBtnFace);
  SetOnShow([this](TObject* sender) { FormShow(sender); });

  OK = new TBitBtn(this);
  // The left edge given here lasts only until the form shows, when FormShow works it out again
  // from the outer width.
  OK->SetBounds(166, 388, 77, 26);
  OK->SetKind(TBitBtnKind::bkOK);
  OK->SetCaption("&OK");
  OK->SetFont({"MS Sans Serif", 12, true, TColor::clBlack});
  OK->SetMargin(2);
  // The handler hangs on the button, not on the form, so the chase starts only when the pointer
  // reaches the button.
  OK->SetOnMouseMove([this](TObject* sender, TShiftState shift, int x, int y) {
    OKMouseMove(sender, shift, x, y);
  });

  Panel1 = new TPanel(this);
  Panel1->SetBounds(8, 8, 385, 370);
  Panel1->SetBevelOuter(TPanelBevel::bvLowered);
  Panel1->SetBevelInner(TPanelBevel::bvRaised);
  Panel1->SetBevelWidth(1);

  Image1 = new TImage(Panel1);
  Image1->SetBounds(2, 2, 237, 172);
  Image1->LoadPictureResource("about.bmp");
  Image1->SetStretch(true);

  Labela2 = new TLabel(Panel1);
  Labela2->SetBounds(245, 14, 120, 16);
  Labela2->SetAlignment(TAlignment::taCenter);
  Labela2->SetCaption("Kestrane Ver 1.0");

  Labela1 = new TLabel(Panel1);
  Labela1->SetBounds(250, 42, 108, 16);
  Labela1->SetAlignment(TAlignment::taCenter);
  Labela1->SetWordWrap(true);
  // One operand must be a std::string, as two C strings cannot be joined with +.
  Labela1->SetCaption(std::string("by ") + kAuthorName);

  Label4 = new TLabel(Panel1);
  Label4->SetBounds(243, 74, 129, 84);
  Label4->SetAutoSize(false);
  Label4->SetAlignment(TAlignment::taCenter);
  Label4->SetWordWrap(true);
  Label4->SetCaption(
      "Kestrane is utility\n"
      "from Gnistan Tools\n"
      "\n"
      "I hope many people will use it.");

  Label6 = new TLabel(Panel1);
  Label6->SetBounds(6, 186, 145, 16);
  Label6->SetCaption("Coments/updates/info:");

  Label1 = new TLabel(Panel1);
  Label1->SetBounds(6, 205, 366, 16);
  Label1->SetAutoSize(false);
  Label1->SetCaption("Adress: Box 73, S-917 99 Norrvik, Sweden");

  Label3 = new TLabel(Panel1);
  Label3->SetBounds(6, 224, 202, 16);
  Label3->SetCaption("E-mail: gnistan@norrvik.example");

  Labela3 = new TLabel(Panel1);
  Labela3->SetBounds(8, 285, 358, 53);
  Labela3->SetAutoSize(false);
  Labela3->SetAlignment(TAlignment::taCenter);
  Labela3->SetWordWrap(true);
  Labela3->SetFont({"System", 13, true, TColor::clBlack});
  Labela3->SetCaption("");

  Label2 = new TLabel(Panel1);
  Label2->SetBounds(13, 344, 353, 16);
  Label2->SetAutoSize(false);
  Label2->SetAlignment(TAlignment::taCenter);
  Label2->SetCaption(" 73's de Ulvmark");

  SetActiveControl(OK);
}

void TAboutBox::FormShow(TObject*) {
  // Undoes the caption that OKMouseMove leaves behind, since the same box can be shown again.
  OK->SetCaption("&OK");
  // An odd difference leaves a half, which goes to the even neighbour.
  const double centred = (OuterWidth() - OK->Width()) / 2.0;
  // With an outer width of 412 and the button 77 wide, 335 / 2.0 is 167.5 and becomes 168 in the
  // default rounding mode; the cast alone would cut it to 167.
  OK->SetLeft(static_cast<int>(std::nearbyint(centred)));
}

void TAboutBox::OKMouseMove(TObject*, TShiftState, int, int) {
  // Any place but the left stop, the centred one included, sends the button left first. From there
  // an outer width of 412 sends it to 412 - 10 - 77 = 325, and the next move brings it back to 10.
  if (OK->Left() == kOKEdgeDistance)
    OK->SetLeft(OuterWidth() - kOKEdgeDistance - OK->Width());
  else
    OK->SetLeft(kOKEdgeDistance);
  OK->SetCaption("Hit me!!");
}

}  // namespace kestrane
