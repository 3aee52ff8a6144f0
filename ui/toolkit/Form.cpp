#include "Form.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "Application.h"
#include "Buttons.h"
#include "DroppedFiles.h"
#include "Menus.h"
#include "Placement.h"

namespace kestrane {

TForm::TForm() : QDialog(nullptr), client_(new QWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Both border styles are of fixed size: menu bar plus client area.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client_);
  setAutoFillBackground(true);
  ApplyBorder();
}

void TForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

QString TForm::Caption() const { return windowTitle(); }

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  ApplyBorder();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  ApplyBorder();
}

void TForm::ApplyBorder() {
  const bool dialog = borderStyle_ == TBorderStyle::bsDialog;
  Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderIcons_ & biSystemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    bool minMax = false;
    if (!dialog && (borderIcons_ & biMinimize)) {
      flags |= Qt::WindowMinimizeButtonHint;
      minMax = true;
    }
    if (!dialog && (borderIcons_ & biMaximize)) {
      flags |= Qt::WindowMaximizeButtonHint;
      minMax = true;
    }
    if (!minMax && (borderIcons_ & biHelp))
      flags |= Qt::WindowContextHelpButtonHint;
  }
  setWindowFlags(flags);
}

void TForm::SetClientSize(int width, int height) { client_->setFixedSize(width, height); }

int TForm::ClientWidth() const { return client_->width(); }

int TForm::ClientHeight() const { return client_->height(); }

void TForm::SetFont(const TFont& font) { ApplyFont(*this, font); }

void TForm::SetColor(QPalette::ColorRole role) { setBackgroundRole(role); }

void TForm::SetPosition(TPosition position) { position_ = position; }

void TForm::SetMenu(TMainMenu* menu) { layout()->setMenuBar(menu->Bar()); }

void TForm::SetActiveControl(QWidget* control) { activeControl_ = control; }

void TForm::SetOnShow(std::function<void(QObject*)> handler) { onShow_ = std::move(handler); }

void TForm::SetOnDropFiles(std::function<void(QObject*, const QStringList&)> handler) {
  onDropFiles_ = std::move(handler);
  setAcceptDrops(static_cast<bool>(onDropFiles_));
}

TModalResult TForm::ShowModal() { return static_cast<TModalResult>(exec()); }

int TForm::OuterWidth() const {
  return outerWidth_ ? *outerWidth_ : frameGeometry().width();
}

void TForm::SetOuterWidth(std::optional<int> width) { outerWidth_ = width; }

void TForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Without an owner a modal form can end up behind the main form when
    // the window manager activates the main form as a file dialog closes.
    OwnByMainForm(*this);
    if (onShow_) onShow_(this);
    if (!shownBefore_) {
      shownBefore_ = true;
      if (position_ == TPosition::poScreenCenter) CenterOnScreen(*this);
      if (activeControl_) activeControl_->setFocus();
    }
  }
  QDialog::showEvent(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Esc works the form's cancel button; a form without one ignores it
  // (QDialog would close any form, the main window included).
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    for (QPushButton* child : findChildren<QPushButton*>()) {
      auto* button = dynamic_cast<TBitBtn*>(child);
      if (button && button->IsCancel() && button->isVisible() && button->isEnabled()) {
        button->click();
        return;
      }
    }
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TForm::AcceptFiles(QDropEvent& event) const {
  // A move would let the program the files came from delete them.
  if (!onDropFiles_ || !(event.possibleActions() & Qt::CopyAction) ||
      DroppedFiles(*event.mimeData()).isEmpty()) {
    event.ignore();
    return false;
  }
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

void TForm::dragEnterEvent(QDragEnterEvent* event) { AcceptFiles(*event); }

void TForm::dragMoveEvent(QDragMoveEvent* event) { AcceptFiles(*event); }

void TForm::dropEvent(QDropEvent* event) {
  if (!AcceptFiles(*event)) return;
  QTimer::singleShot(0, this, [this, files = DroppedFiles(*event->mimeData())] {
    RunHandler([&] { onDropFiles_(this, files); });
  });
}

void TForm::reject() { done(mrCancel); }

}  // namespace kestrane
