// SPDX-License-Identifier: MIT
// kestrane: the desktop program. Converts EDI contest logs into one ADIF
// file through its File > Open... command.

#include "About.h"
#include "Application.h"
#include "ConvertFileDlgUnit.h"
#include "ErrorBoxes.h"
#include "KestraneUnit.h"
#include "MapFormUnit.h"
#include "ReportFormUnit.h"

int main(int, char* argv[]) {
  using namespace kestrane;
  TApplication application(argv[0]);
  application.SetTitle("Kestrane");
  application.SetOnException(AppException);
  application.CreateForm(KestraneForm);
  application.CreateForm(ConvertFilesDlg);
  application.CreateForm(AboutBox);
  application.CreateForm(ReportForm);
  application.CreateForm(MapForm);
  application.Run();
  return 0;
}
