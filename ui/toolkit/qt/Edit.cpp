// SPDX-License-Identifier: MIT
#include <QLineEdit>

#include "Edit.h"
#include "NativeControl.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Backs the edit box with a QLineEdit, which holds the text. Once the widget is attached, a change
// of text reaches TEdit::Change whether it was typed or came from SetText.
class TEditWidget : public QLineEdit, public TControlLink {
 public:
  TEditWidget(TEdit& edit, QWidget* parent) : QLineEdit(parent), TControlLink(edit) {
    connect(this, &QLineEdit::textChanged, this, [this, &edit] {
      if (Attached()) edit.Change();
    });
  }
};

// QLineEdit's own limit, which it always has.
constexpr int kQtMaxLength = 32767;

}  // namespace

TEdit::TEdit(TWinControl* parent) : TControl(parent) {
  auto* edit = new TEditWidget(*this, ParentWidget(parent));
  edit->setFocusPolicy(Qt::StrongFocus);
  SetNative(std::make_unique<TNativeControl>(edit));
}

void TEdit::SetText(const std::string& text) {
  QLineEdit& edit = Widget(*this);
  // Cut to the limit before comparing: with a limit of 3, setting "abcd" over "abc" counts as no
  // change, so the cursor stays where it is and Change does not run.
  const QString shown = ToQString(text).left(edit.maxLength());
  if (shown != edit.text()) edit.setText(shown);
}

std::string TEdit::Text() const { return ToUtf8(Widget(*this).text()); }

void TEdit::SetMaxLength(int length) {
  maxLength_ = length;
  // Zero or less lifts the program's limit and leaves Qt's; maxLength_ keeps the number as given.
  Widget(*this).setMaxLength(length > 0 ? length : kQtMaxLength);
}

void TEdit::SelectAll() { Widget(*this).selectAll(); }

QLineEdit& Widget(const TEdit& edit) { return static_cast<QLineEdit&>(edit.Native().Widget()); }

}  // namespace kestrane
