// SPDX-License-Identifier: MIT
#pragma once

// TForm: a top-level window as the program's windows are designed: border
// style and icons, a client area of fixed size below an optional menu bar,
// or one the user sizes, font, colour, placement on first show, a show
// event, and modal showing that ends with a result. The main window and the dialogs all derive from
// it. Its controls are made with the form as their parent and placed
// relative to the client area's corner.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Color.h"
#include "Control.h"

namespace kestrane {

class TMainMenu;

enum class TBorderStyle {
  bsSingle,  // fixed size, title bar with minimise and maximise buttons
  bsDialog,  // fixed size, title bar with the close button only
  // sized by the user down to its least client size, and maximised; title
  // bar with minimise and maximise buttons
  bsSizeable,
};

enum TBorderIcon : unsigned {
  biSystemMenu = 1u << 0,  // also the close button; without it, none
  biMinimize = 1u << 1,
  biMaximize = 1u << 2,
  biHelp = 1u << 3,  // shown only with the system menu and no min/max
};
using TBorderIcons = unsigned;

enum class TPosition {
  poDesigned,      // wherever the window system puts it
  poScreenCenter,  // centred on the screen the first time it is shown
};

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TForm : public TWinControl {
 public:
  using TNotifyEvent = std::function<void(TObject* sender)>;
  using TDropFilesEvent =
      std::function<void(TObject* sender, const std::vector<std::string>& files)>;

  TForm();

  void SetCaption(const std::string& caption);
  std::string Caption() const;

  void SetBorderStyle(TBorderStyle style);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderIcons(TBorderIcons icons);
  TBorderIcons BorderIcons() const { return borderIcons_; }

  // The client area excludes the frame and the menu bar. A sizeable form
  // takes this size, and the user changes it.
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  // The least client size the user can give a sizeable form.
  void SetMinClientSize(int width, int height);

  // The background colour.
  void SetColor(TColor color);
  void SetPosition(TPosition position) { position_ = position; }
  TPosition Position() const { return position_; }
  void SetMenu(TMainMenu* menu);
  // The control that has the focus when the form is first shown.
  void SetActiveControl(TControl* control) { activeControl_ = control; }
  TControl* ActiveControl() const { return activeControl_; }
  // Tab moves the focus through controls in this order.
  void SetTabOrder(const std::vector<TControl*>& controls);
  // Runs each time the form is about to appear, before it is placed.
  void SetOnShow(TNotifyEvent handler) { onShow_ = std::move(handler); }
  // Runs each time the client area has changed its size, so that the form
  // can place its controls in it.
  void SetOnResize(TNotifyEvent handler) { onResize_ = std::move(handler); }
  // Lets the user drop files on the form: existing local files only,
  // folders excluded, always copied, never moved. The handler gets their
  // paths (UTF-8) in the order of the drag once the drop has ended, so the
  // program they came from is not kept waiting while the handler shows its
  // dialogs. An error leaving it is shown by the application's error box.
  void SetOnDropFiles(TDropFilesEvent handler);
  bool AcceptsFiles() const { return static_cast<bool>(onDropFiles_); }

  void Show();
  void Hide();
  // Shows the form modally, all other windows disabled, until a button with
  // a modal result, Esc (with a cancel button), the title bar's close
  // button or EndModal ends it. Closing counts as mrCancel.
  TModalResult ShowModal();
  // Hides the form; a modal showing returns result.
  void EndModal(TModalResult result);
  // As the title bar's close button: ends a modal showing with mrCancel;
  // closing the main form ends the program's message loop.
  void Close();

  // The outer width, window frame included. A platform that draws no frame
  // (the tests' offscreen one) reports the client width unless a width is
  // set here.
  int OuterWidth() const;
  void SetOuterWidth(std::optional<int> width) { outerWidth_ = width; }

  // The backend's window calls these as the events happen: the show
  // handler, the resize handler, and the drop handler with the dropped
  // files.
  void DoShow();
  void DoResize();
  void DoDropFiles(const std::vector<std::string>& files);

 private:
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = TPosition::poDesigned;
  TControl* activeControl_ = nullptr;
  TNotifyEvent onShow_;
  TNotifyEvent onResize_;
  TDropFilesEvent onDropFiles_;
  std::optional<int> outerWidth_;
};

}  // namespace kestrane
