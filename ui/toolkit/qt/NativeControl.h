// SPDX-License-Identifier: MIT
#pragma once

// The Qt backend's control: the widget behind each toolkit control, and
// the ways from one to the other that the backend and the Qt tests use.

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QTreeView>
#include <QWidget>

#include "Control.h"

namespace kestrane {

class TBevel;
class TBitBtn;
class TComboBox;
class TEdit;
class TForm;
class TImage;
class TLabel;
class TListBox;
class TListView;
class TMemo;

class TNativeControl {
 public:
  // container: where the widgets of child controls go; the widget itself
  // when null.
  explicit TNativeControl(QWidget* widget, QWidget* container = nullptr);
  // Deletes the widget, unless Qt has already deleted it with its parent.
  ~TNativeControl();
  TNativeControl(const TNativeControl&) = delete;
  TNativeControl& operator=(const TNativeControl&) = delete;

  QWidget& Widget() const { return *widget_; }
  QWidget& Container() const { return *container_; }

  // Where the control was placed last, and the size of its parent's client
  // area then: where its anchors take it from.
  QRect placed;
  QSize parentSizePlaced;

 private:
  QPointer<QWidget> widget_;
  QPointer<QWidget> container_;
};

// Mixed into each backend widget class: the control it stands for.
class TControlLink {
 public:
  explicit TControlLink(TControl& control) : control_(control) {}
  virtual ~TControlLink() = default;

  TControl& Control() const { return control_; }
  // Set once the control holds the widget; events before then are not the
  // control's yet.
  bool Attached() const { return attached_; }
  void Attach() { attached_ = true; }

 private:
  TControl& control_;
  bool attached_ = false;
};

// The widget behind a control, as the Qt class it is.
QWidget& Widget(const TControl& control);
QDialog& Widget(const TForm& form);
QPushButton& Widget(const TBitBtn& button);
QLabel& Widget(const TLabel& label);
QLabel& Widget(const TImage& image);
QListWidget& Widget(const TListBox& list);
QPlainTextEdit& Widget(const TMemo& memo);
QFrame& Widget(const TBevel& bevel);
QLineEdit& Widget(const TEdit& edit);
QComboBox& Widget(const TComboBox& combo);
QTreeView& Widget(const TListView& list);

// The widget that child controls' widgets are children of: a form's client
// area, below its menu bar.
QWidget& ClientWidget(const TWinControl& control);
// Where a new control of parent goes; null without a parent.
QWidget* ParentWidget(TWinControl* parent);
// Moves and sizes the controls of control as their anchors say, for the
// size its client area has now.
void AnchorControls(const TWinControl& control);

// The control a widget stands for; null for any other widget.
TControl* ControlOf(const QWidget* widget);
TForm* FormOf(const QWidget* window);

}  // namespace kestrane
