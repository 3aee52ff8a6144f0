#pragma once

// TForm: a top-level window as the program's windows are designed: border
// style and icons, a client area of fixed size below an optional menu bar,
// font, colour, placement on first show, a show event, and modal showing
// that ends with a result. The main window and the dialogs all derive from
// it.

#include <QDialog>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "Font.h"

class QVBoxLayout;

namespace kestrane {

class TMainMenu;

enum class TBorderStyle {
  bsSingle,  // fixed size, title bar with minimise and maximise buttons
  bsDialog,  // fixed size, title bar with the close button only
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

class TForm : public QDialog {
 public:
  TForm();

  void SetCaption(const QString& caption);
  QString Caption() const;

  void SetBorderStyle(TBorderStyle style);
  void SetBorderIcons(TBorderIcons icons);
  TBorderIcons BorderIcons() const { return borderIcons_; }

  // The client area excludes the frame and the menu bar. Controls are
  // children of Client(), placed relative to its corner.
  void SetClientSize(int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  QWidget* Client() const { return client_; }

  void SetFont(const TFont& font);
  // The background, as a role of the system palette (QPalette::Button is
  // the button-face colour).
  void SetColor(QPalette::ColorRole role);
  void SetPosition(TPosition position);
  void SetMenu(TMainMenu* menu);
  // The control that has the focus when the form is first shown.
  void SetActiveControl(QWidget* control);
  // Runs each time the form is about to appear, before it is placed.
  void SetOnShow(std::function<void(QObject* sender)> handler);
  // Lets the user drop files on the form: local files only (DroppedFiles),
  // always copied, never moved. The handler gets their paths in the order
  // of the drag once the drop has ended, so the program they came from is
  // not kept waiting while the handler shows its dialogs. An error leaving
  // it is shown by the application's error box.
  void SetOnDropFiles(std::function<void(QObject* sender, const QStringList& files)> handler);

  // Shows the form modally, all other windows disabled, until a button with
  // a modal result, Esc (with a cancel button), or the title bar's close
  // button ends it. Closing counts as mrCancel.
  TModalResult ShowModal();

  // The outer width, window frame included. A platform that draws no frame
  // (the tests' offscreen one) reports the client width unless a width is
  // set here.
  int OuterWidth() const;
  void SetOuterWidth(std::optional<int> width);

  // The title bar's close button: ends a modal showing with mrCancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ApplyBorder();
  // Accepts event as a copy when it brings files and the handler is set.
  bool AcceptFiles(QDropEvent& event) const;

  QWidget* client_;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = TPosition::poDesigned;
  QWidget* activeControl_ = nullptr;
  std::function<void(QObject*)> onShow_;
  std::function<void(QObject*, const QStringList&)> onDropFiles_;
  std::optional<int> outerWidth_;
  bool shownBefore_ = false;
};

}  // namespace kestrane
