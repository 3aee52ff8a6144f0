// SPDX-License-Identifier: MIT
#include <QDialog>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "Buttons.h"
#include "DroppedFiles.h"
#include "Form.h"
#include "NativeControl.h"
#include "Placement.h"
#include "QtFont.h"
#include "QtMenus.h"
#include "QtText.h"

namespace kestrane {

namespace {

class TFormWindow : public QDialog, public TControlLink {
 public:
  explicit TFormWindow(TForm& form)
      : QDialog(nullptr), TControlLink(form), form_(form), client_(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A form of fixed size is its menu bar plus its client area.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
    setAutoFillBackground(true);
    client_->installEventFilter(this);
  }

  QWidget* Client() const { return client_; }

  // Fixes the client area at its size, or lets the user size it from its
  // least size up, the window then sized to hold it.
  void ApplySize(bool sizeable) {
    if (!sizeable) {
      layout()->setSizeConstraint(QLayout::SetFixedSize);
      if (size_.isValid()) client_->setFixedSize(size_);
      return;
    }
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    client_->setMinimumSize(least_);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!size_.isValid()) return;
    client_->resize(size_);
    const QWidget* menu = layout()->menuBar();
    resize(size_.width(), size_.height() + (menu ? menu->sizeHint().height() : 0));
  }
  void SetClientSize(QSize size) { size_ = size; }
  void SetLeastClientSize(QSize size) { least_ = size; }

  // The title bar's close button: ends a modal showing with mrCancel.
  void reject() override { done(mrCancel); }

 protected:
  void showEvent(QShowEvent* event) override {
    if (!event->spontaneous()) {
      // Without an owner a modal form can end up behind the main form when
      // the window manager activates the main form as a file dialog closes.
      OwnByMainForm(*this);
      form_.DoShow();
      if (!shownBefore_) {
        shownBefore_ = true;
        if (form_.Position() == TPosition::poScreenCenter) CenterOnScreen(*this);
        if (TControl* active = form_.ActiveControl()) Widget(*active).setFocus();
      }
    }
    QDialog::showEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    // Esc works the form's cancel button; a form without one ignores it
    // (QDialog would close any form, the main window included).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      for (QPushButton* child : findChildren<QPushButton*>()) {
        auto* button = dynamic_cast<TBitBtn*>(ControlOf(child));
        if (button && button->IsCancel() && child->isVisible() && child->isEnabled()) {
          child->click();
          return;
        }
      }
      event->ignore();
      return;
    }
    QDialog::keyPressEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == client_ && event->type() == QEvent::Resize && Attached()) form_.DoResize();
    return QDialog::eventFilter(watched, event);
  }

  void dragEnterEvent(QDragEnterEvent* event) override { AcceptFiles(*event); }

  void dragMoveEvent(QDragMoveEvent* event) override { AcceptFiles(*event); }

  void dropEvent(QDropEvent* event) override {
    if (!AcceptFiles(*event)) return;
    QTimer::singleShot(0, this, [this, files = ToUtf8(DroppedFiles(*event->mimeData()))] {
      form_.DoDropFiles(files);
    });
  }

 private:
  // Accepts event as a copy when it brings files and the handler is set.
  bool AcceptFiles(QDropEvent& event) const {
    // A move would let the program the files came from delete them.
    if (!form_.AcceptsFiles() || !(event.possibleActions() & Qt::CopyAction) ||
        DroppedFiles(*event.mimeData()).isEmpty()) {
      event.ignore();
      return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
  }

  TForm& form_;
  QWidget* client_;
  QSize size_;   // as the form sets it
  QSize least_{0, 0};  // of a sizeable form
  bool shownBefore_ = false;
};

TFormWindow& Window(const TForm& form) { return static_cast<TFormWindow&>(Widget(form)); }

void ApplyBorder(TFormWindow& window, TBorderStyle style, TBorderIcons icons) {
  const bool dialog = style == TBorderStyle::bsDialog;
  Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons & biSystemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    bool minMax = false;
    if (!dialog && (icons & biMinimize)) {
      flags |= Qt::WindowMinimizeButtonHint;
      minMax = true;
    }
    if (!dialog && (icons & biMaximize)) {
      flags |= Qt::WindowMaximizeButtonHint;
      minMax = true;
    }
    if (!minMax && (icons & biHelp)) flags |= Qt::WindowContextHelpButtonHint;
  }
  window.setWindowFlags(flags);
  window.ApplySize(style == TBorderStyle::bsSizeable);
}

}  // namespace

TForm::TForm() : TWinControl(nullptr) {
  auto* window = new TFormWindow(*this);
  SetNative(std::make_unique<TNativeControl>(window, window->Client()));
  ApplyBorder(*window, borderStyle_, borderIcons_);
}

void TForm::SetCaption(const std::string& caption) {
  Window(*this).setWindowTitle(ToQString(caption));
}

std::string TForm::Caption() const { return ToUtf8(Window(*this).windowTitle()); }

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  ApplyBorder(Window(*this), borderStyle_, borderIcons_);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  ApplyBorder(Window(*this), borderStyle_, borderIcons_);
}

void TForm::SetClientSize(int width, int height) {
  TFormWindow& window = Window(*this);
  window.SetClientSize({width, height});
  window.ApplySize(borderStyle_ == TBorderStyle::bsSizeable);
}

void TForm::SetMinClientSize(int width, int height) {
  TFormWindow& window = Window(*this);
  window.SetLeastClientSize({width, height});
  window.ApplySize(borderStyle_ == TBorderStyle::bsSizeable);
}

int TForm::ClientWidth() const { return Window(*this).Client()->width(); }

int TForm::ClientHeight() const { return Window(*this).Client()->height(); }

void TForm::SetColor(TColor color) {
  QWidget& window = Window(*this);
  if (IsSystemColor(color)) {
    window.setBackgroundRole(ToColorRole(color));
    return;
  }
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ToQColor(color, palette));
  window.setPalette(palette);
  window.setBackgroundRole(QPalette::Window);
}

void TForm::SetMenu(TMainMenu* menu) { Window(*this).layout()->setMenuBar(&Bar(*menu)); }

void TForm::SetTabOrder(const std::vector<TControl*>& controls) {
  for (size_t i = 1; i < controls.size(); ++i)
    QWidget::setTabOrder(&Widget(*controls[i - 1]), &Widget(*controls[i]));
}

void TForm::SetOnDropFiles(TDropFilesEvent handler) {
  onDropFiles_ = std::move(handler);
  Window(*this).setAcceptDrops(static_cast<bool>(onDropFiles_));
}

void TForm::Show() { Window(*this).show(); }

void TForm::Hide() { Window(*this).hide(); }

TModalResult TForm::ShowModal() { return static_cast<TModalResult>(Window(*this).exec()); }

void TForm::EndModal(TModalResult result) { Window(*this).done(result); }

void TForm::Close() { Window(*this).close(); }

int TForm::OuterWidth() const {
  return outerWidth_ ? *outerWidth_ : Window(*this).frameGeometry().width();
}

}  // namespace kestrane
