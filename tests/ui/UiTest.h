// SPDX-License-Identifier: MIT
#pragma once

// Helpers of the window tests: the application object they all run in,
// a way to act on a modal window once it is up, and recorders that stand in
// for the file dialogs and the message boxes.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Application.h"
#include "EdiLog.h"
#include "ErrorBoxes.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "NativeControl.h"
#include "QtMessageBoxes.h"
#include "QtText.h"

namespace kestrane::test {

// A valid EDI log with one QSO, with call as the station worked.
inline QByteArray EdiLog(const std::string& call) {
  TEdiLog log;
  log.Qsos = {QsoLine(1, call)};
  return QByteArray::fromStdString(log.Text());
}

// The bytes of the file at path; empty when it cannot be read.
inline QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


// Runs act on the active modal window as soon as one is shown. Used right
// before the call that shows it; gives up (act is not run, Acted() false)
// when none has come up after a few seconds, so a broken flow fails
// instead of hanging.
class TWhenModal {
 public:
  explicit TWhenModal(std::function<void(QWidget& window)> act)
      : state_(std::make_shared<TState>(TState{std::move(act), false, 0})) {
    Poll(state_);
  }
  ~TWhenModal() { state_->acted = true; }  // stops the polling
  bool Acted() const { return state_->acted && state_->tries >= 0; }

 private:
  struct TState {
    std::function<void(QWidget&)> act;
    bool acted;
    int tries;
  };

  static void Poll(const std::shared_ptr<TState>& state) {
    QTimer::singleShot(10, [state] {
      if (state->acted) return;
      QWidget* window = QApplication::activeModalWidget();
      if (window && window->isVisible()) {
        state->acted = true;
        state->act(*window);
      } else if (++state->tries < 500) {
        Poll(state);
      } else {
        state->tries = -1;
      }
    });
  }

  std::shared_ptr<TState> state_;
};

// What a message box looked like when it was shown.
struct TShownBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  QString defaultButton;
  QString escapeButton;
  int width;
  QWindow* owner;  // the window it stays above
};

// Records every message box instead of showing it, while it exists.
class TBoxRecorder {
 public:
  TBoxRecorder() {
    SetMessageBoxPresenter([this](QMessageBox& box) {
      // Shown for a moment so that the box settles its size.
      box.show();
      TShownBox shown{box.windowTitle(), box.text(), box.icon(), {}, {}, {}, box.width(),
                      box.windowHandle()->transientParent()};
      for (QAbstractButton* button : box.buttons()) shown.buttons << button->text();
      if (box.defaultButton()) shown.defaultButton = box.defaultButton()->text();
      if (box.escapeButton()) shown.escapeButton = box.escapeButton()->text();
      box.hide();
      boxes_.push_back(shown);
    });
  }
  ~TBoxRecorder() { SetMessageBoxPresenter({}); }

  const std::vector<TShownBox>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

 private:
  std::vector<TShownBox> boxes_;
};

// The boxes recorded are the application's error boxes, captioned with its
// title, and show texts.
inline void CompareErrorBoxes(const TBoxRecorder& boxes, const QStringList& texts) {
  QStringList shown;
  for (const TShownBox& box : boxes.Boxes()) {
    QCOMPARE(box.caption, QString("Kestrane"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{"OK"});
    shown << box.text;
  }
  QCOMPARE(shown, texts);
}

// Stands in for the file dialogs, while it exists: each use takes the next
// planned answer (a list of chosen paths, or nullopt for Cancel) for its
// kind of dialog, and notes the file name the dialog proposed and the
// folder it opened in.
class TFileDialogScript {
 public:
  using TAnswer = std::optional<QStringList>;

  TFileDialogScript() {
    TFileDialog::SetRunner([this](TFileDialog& dialog) {
      const bool open = dialog.Kind() == TFileDialog::TKind::Open;
      (open ? openProposals_ : saveProposals_) << ToQString(dialog.FileName());
      (open ? openFolders_ : saveFolders_) << ToQString(dialog.InitialDir());
      std::vector<TAnswer>& answers = open ? openAnswers_ : saveAnswers_;
      if (answers.empty()) return false;
      const TAnswer answer = answers.front();
      answers.erase(answers.begin());
      if (!answer) return false;
      dialog.Confirm(ToUtf8(*answer));
      return true;
    });
  }
  ~TFileDialogScript() { TFileDialog::SetRunner({}); }

  void Open(TAnswer answer) { openAnswers_.push_back(std::move(answer)); }
  void Save(TAnswer answer) { saveAnswers_.push_back(std::move(answer)); }
  // The file names the dialogs showed, one per use.
  QStringList OpenProposals() const { return openProposals_; }
  QStringList SaveProposals() const { return saveProposals_; }
  // The folders they opened in, one per use; empty for the home folder.
  QStringList OpenFolders() const { return openFolders_; }
  QStringList SaveFolders() const { return saveFolders_; }

 private:
  std::vector<TAnswer> openAnswers_;
  std::vector<TAnswer> saveAnswers_;
  QStringList openProposals_;
  QStringList saveProposals_;
  QStringList openFolders_;
  QStringList saveFolders_;
};

}  // namespace kestrane::test

// A test program runs its test object inside the application object, set
// up as the program sets it up, as the program's windows run.
#define KESTRANE_UI_TEST_MAIN(TestClass)                \
  int main(int argc, char* argv[]) {                    \
    kestrane::TApplication application(argv[0]);        \
    application.SetTitle("Kestrane");                   \
    application.SetOnException(kestrane::AppException); \
    TestClass test;                                     \
    return QTest::qExec(&test, argc, argv);             \
  }
