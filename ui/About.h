// SPDX-License-Identifier: MIT
#pragma once

// The About box: the program's name and version, a picture, a short
// description and the author's contact lines. Its OK button runs away from
// the mouse pointer; the keyboard still works it.

#include "Form.h"
#include "Keys.h"

namespace kestrane {

class TBitBtn;
class TImage;
class TLabel;
class TPanel;

class TAboutBox : public TForm {
 public:
  TAboutBox();

  TBitBtn* OK;
  TPanel* Panel1;
  TImage* Image1;
  TLabel* Labela1;
  TLabel* Labela2;
  TLabel* Labela3;
  TLabel* Label2;
  TLabel* Label1;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label6;

  void FormShow(TObject* sender);
  void OKMouseMove(TObject* sender, TShiftState shift, int x, int y);
};

extern TAboutBox* AboutBox;

}  // namespace kestrane
