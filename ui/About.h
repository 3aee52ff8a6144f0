#pragma once

// The About box. A plain stand-in for now: its caption and its OK button.

#include "Form.h"

namespace kestrane {

class TBitBtn;

class TAboutBox : public TForm {
 public:
  TAboutBox();

  TBitBtn* OK;
};

extern TAboutBox* AboutBox;

}  // namespace kestrane
