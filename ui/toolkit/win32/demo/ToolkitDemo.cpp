// SPDX-License-Identifier: MIT
// kestrane-toolkit-demo: the Win32 backend's windows without the conversion
// core: a main window with the program's menus, the confirmation dialog and
// the About box. File > Open... goes through the open dialog and the
// confirmation to the save dialog and then shows the invalid-file box;
// Help > Error raises an error into the application's error box. Dropped
// files take the open dialog's place.

#include <stdexcept>

#include "About.h"
#include "Application.h"
#include "ConvertFileDlgUnit.h"
#include "FileDialogs.h"
#include "ListBox.h"
#include "Menus.h"
#include "MessageBoxes.h"

namespace kestrane {

class TDemoForm : public TForm {
 public:
  TDemoForm() {
    SetCaption("Kestrane ver 1.0 - toolkit demo");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetClientSize(423, 2);
    SetPosition(TPosition::poScreenCenter);
    SetFont({"MS Sans Serif", 11});
    open_ = new TOpenDialog(this);
    open_->SetFilter({{"Electronic Data Interchange", "*.EDI"}});
    open_->SetDefaultExt("*.edi");
    open_->SetOptions(ofAllowMultiSelect | ofPathMustExist | ofFileMustExist);
    save_ = new TSaveDialog(this);
    save_->SetFilter({{"Amateur Data Interchange Format", "*.ADI"}});
    save_->SetDefaultExt("*.ADI");
    save_->SetOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);
    auto* menu = new TMainMenu(this);
    auto* file = Item("&File");
    auto* open = Item("&Open...", [this] {
      open_->SetFileName("*.edi");
      if (open_->Execute()) Convert(open_->Files());
    });
    auto* exit = Item("E&xit", [this] { Close(); });
    exit->SetShortCut({TKey::kF4, ssAlt});
    auto* help = Item("Help");
    auto* about = Item("About", [] { AboutBox->ShowModal(); });
    auto* error = Item("Error", [] { throw std::runtime_error("A demonstration error"); });
    menu->Items()->Add(file);
    file->Add(open);
    file->Add(Item("-"));
    file->Add(exit);
    menu->Items()->Add(help);
    help->Add(about);
    help->Add(error);
    SetMenu(menu);
    SetOnDropFiles([this](TObject*, const std::vector<std::string>& files) { Convert(files); });
  }

 private:
  TMenuItem* Item(const std::string& caption, std::function<void()> click = {}) {
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    if (click) item->SetOnClick([click](TObject*) { click(); });
    return item;
  }

  void Convert(const std::vector<std::string>& files) {
    ConvertFilesDlg->FileListBox->SetItems(files);
    if (ConvertFilesDlg->ShowModal() != mrOk) return;
    if (!save_->Execute()) return;
    ShowInvalidFileBox("Input file '" + files.front() + "' is not a valid EDI file:\nno [REG1TEST;1] header.");
  }

  TOpenDialog* open_;
  TSaveDialog* save_;
};

TDemoForm* DemoForm = nullptr;

}  // namespace kestrane

int main(int, char* argv[]) {
  using namespace kestrane;
  TApplication application(argv[0]);
  application.SetTitle("Kestrane");
  application.CreateForm(DemoForm);
  application.CreateForm(ConvertFilesDlg);
  application.CreateForm(AboutBox);
  application.Run();
  return 0;
}
