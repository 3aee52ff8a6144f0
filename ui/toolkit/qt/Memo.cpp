// SPDX-License-Identifier: MIT
#include <QPlainTextEdit>

#include "Memo.h"
#include "NativeControl.h"
#include "QtText.h"

namespace kestrane {

namespace {

// Shows text that can be selected and copied but not edited, in a QPlainTextEdit. The widget holds
// the text as one string: SetLines joins the lines with line feeds, and Lines splits them apart
// again.
class TMemoWidget : public QPlainTextEdit, public TControlLink {
 public:
  TMemoWidget(TMemo& memo, QWidget* parent) : QPlainTextEdit(parent), TControlLink(memo) {}
};

}  // namespace

TMemo::TMemo(TWinControl* parent) : TControl(parent) {
  auto* memo = new TMemoWidget(*this, ParentWidget(parent));
  memo->setReadOnly(true);
  // Has to follow setReadOnly, which sets interaction flags of its own and would take away
  // selecting by keyboard.
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setTabChangesFocus(true);
  memo->setFocusPolicy(Qt::StrongFocus);
  SetNative(std::make_unique<TNativeControl>(memo));
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  Widget(*this).setPlainText(ToQStringList(lines).join('\n'));
}

std::vector<std::string> TMemo::Lines() const {
  const QString text = Widget(*this).toPlainText();
  // Splitting an empty text would give one empty line. As a result, a memo set to a single empty
  // line also reads back as having none.
  if (text.isEmpty()) return {};
  return ToUtf8(text.split('\n'));
}

void TMemo::SelectAll() { Widget(*this).selectAll(); }

std::string TMemo::SelText() const {
  // Qt keeps the ends of lines in a selection as paragraph separators.
  return ToUtf8(Widget(*this).textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'));
}

void TMemo::CopyToClipboard() { Widget(*this).copy(); }

QPlainTextEdit& Widget(const TMemo& memo) {
  return static_cast<QPlainTextEdit&>(memo.Native().Widget());
}

}  // namespace kestrane
