#include "About.h"

#include <cmath>

#include "Author.h"
#include "Buttons.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"

namespace kestrane {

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
  SetColor(QPalette::Button);
  SetOnShow([this](QObject* sender) { FormShow(sender); });

  OK = new TBitBtn(Client());
  OK->setGeometry(166, 388, 77, 26);
  OK->SetKind(TBitBtnKind::bkOK);
  OK->SetCaption("&OK");
  ApplyFont(*OK, {"MS Sans Serif", 12, true, Qt::black});
  OK->SetMargin(2);
  OK->SetOnMouseMove([this](QObject* sender, Qt::KeyboardModifiers shift, int x, int y) {
    OKMouseMove(sender, shift, x, y);
  });

  Panel1 = new TPanel(Client());
  Panel1->setGeometry(8, 8, 385, 370);
  Panel1->SetBevelOuter(TPanelBevel::bvLowered);
  Panel1->SetBevelInner(TPanelBevel::bvRaised);
  Panel1->SetBevelWidth(1);

  Image1 = new TImage(Panel1);
  Image1->setGeometry(2, 2, 237, 172);
  Image1->LoadPicture(":/kestrane/about.bmp");
  Image1->SetStretch(true);

  Labela2 = new TLabel(Panel1);
  Labela2->setGeometry(245, 14, 120, 16);
  Labela2->SetAlignment(TAlignment::taCenter);
  Labela2->SetCaption("Kestrane Ver 1.0");

  Labela1 = new TLabel(Panel1);
  Labela1->setGeometry(250, 42, 108, 16);
  Labela1->SetAlignment(TAlignment::taCenter);
  Labela1->SetWordWrap(true);
  Labela1->SetCaption(QString("by %1").arg(kAuthorName));

  Label4 = new TLabel(Panel1);
  Label4->setGeometry(243, 74, 129, 84);
  Label4->SetAutoSize(false);
  Label4->SetAlignment(TAlignment::taCenter);
  Label4->SetWordWrap(true);
  Label4->SetCaption(
      "Kestrane is utility\n"
      "from Gnistan Tools\n"
      "\n"
      "I hope many people will use it.");

  Label6 = new TLabel(Panel1);
  Label6->setGeometry(6, 186, 145, 16);
  Label6->SetCaption("Coments/updates/info:");

  Label1 = new TLabel(Panel1);
  Label1->setGeometry(6, 205, 366, 16);
  Label1->SetAutoSize(false);
  Label1->SetCaption("Adress: Box 73, S-917 99 Norrvik, Sweden");

  Label3 = new TLabel(Panel1);
  Label3->setGeometry(6, 224, 202, 16);
  Label3->SetCaption("E-mail: gnistan@norrvik.example");

  Labela3 = new TLabel(Panel1);
  Labela3->setGeometry(8, 285, 358, 53);
  Labela3->SetAutoSize(false);
  Labela3->SetAlignment(TAlignment::taCenter);
  Labela3->SetWordWrap(true);
  Labela3->SetFont({"System", 13, true, Qt::black});
  Labela3->SetCaption("");

  Label2 = new TLabel(Panel1);
  Label2->setGeometry(13, 344, 353, 16);
  Label2->SetAutoSize(false);
  Label2->SetAlignment(TAlignment::taCenter);
  Label2->SetCaption(" 73's de Ulvmark");

  SetActiveControl(OK);
}

void TAboutBox::FormShow(QObject*) {
  OK->SetCaption("&OK");
  // An odd difference leaves a half, which goes to the even neighbour.
  const double centred = (OuterWidth() - OK->width()) / 2.0;
  OK->move(static_cast<int>(std::nearbyint(centred)), OK->y());
}

void TAboutBox::OKMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
  if (OK->x() == kOKEdgeDistance)
    OK->move(OuterWidth() - kOKEdgeDistance - OK->width(), OK->y());
  else
    OK->move(kOKEdgeDistance, OK->y());
  OK->SetCaption("Hit me!!");
}

}  // namespace kestrane
