// SPDX-License-Identifier: MIT
// The boxes in which the conversion's errors reach the user: each kind of
// error that leaves a command, through the program's handler, and the
// invalid-file box.

#include <QTest>
#include <functional>
#include <new>

#include "Errors.h"
#include "Form.h"
#include "Menus.h"
#include "QtMenus.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

// A table-driven slot makes a menu item's click handler throw and compares the boxes the recorder
// caught with the texts the row expects. It then clicks the same item again, to show that an error
// leaves the program able to run commands. The invalid-file box takes a shorter path: a direct
// call with no exception or menu, after which the icon and buttons are checked along with the
// text.
class TErrorBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void ErrorsLeavingACommand_data();
  void ErrorsLeavingACommand();
  void InvalidFileBox();
};

void TErrorBoxesTest::ErrorsLeavingACommand_data() {
  QTest::addColumn<std::function<void()>>("raise");
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("I/O error") << std::function<void()>([] { throw TIoError(2, "File not found"); })
                             << QStringList{"File not found."};
  QTest::newRow("conversion error")
      << std::function<void()>([] { throw TConvertError("'1x' is not a valid integer value"); })
      << QStringList{"'1x' is not a valid integer value."};
  QTest::newRow("message ending in a full stop")
      << std::function<void()>([] { throw TRunError("Stopped."); }) << QStringList{"Stopped."};
  // The ending decides whether a full stop is added. ')' is byte 0x29 and '.' is 0x2E, so this
  // text stays as it is, while "File not found" ends in a letter, above 0x2E, and gains one.
  QTest::newRow("message ending in a byte before the full stop")
      << std::function<void()>([] { throw TRunError("I/O error (-)"); })
      << QStringList{"I/O error (-)"};
  // The message whole, past a NUL, its control bytes visible.
  QTest::newRow("message quoting control bytes")
      << std::function<void()>([] {
           using namespace std::string_literals;
           // The s suffix keeps the literal's full length; converted from a plain literal, the
           // string would end at the NUL, after "'1".
           throw TConvertError("'1\0\x1b[2J\n' is not a valid integer value"s);
         })
      << QStringList{"'1\\x00\\x1b[2J\\x0a' is not a valid integer value."};
  QTest::newRow("memory ran out") << std::function<void()>([] { throw std::bad_alloc(); })
                                  << QStringList{"Out of memory."};
  QTest::newRow("silent stop") << std::function<void()>([] { throw TSilentStop(TDiagnostic{}); })
                               << QStringList{};
}

void TErrorBoxesTest::ErrorsLeavingACommand() {
  QFETCH(std::function<void()>, raise);
  QFETCH(QStringList, texts);
  TBoxRecorder boxes;
  TForm form;
  TMenuItem item(&form);
  int clicks = 0;
  item.SetOnClick([&](TObject*) {
    // The count goes up before the throw, so the failing click is counted too and the second one
    // returns normally.
    if (++clicks == 1) raise();
  });
  Action(item).trigger();
  CompareErrorBoxes(boxes, texts);
  // The application is idle again: the next click runs as usual.
  Action(item).trigger();
  QCOMPARE(clicks, 2);
  // Still the same number of boxes: the second click added none.
  QCOMPARE(boxes.Boxes().size(), static_cast<size_t>(texts.size()));
}

void TErrorBoxesTest::InvalidFileBox() {
  const QString message =
      "Error: file /home/contester/logs/2m.edi is not an vaild edi file (line10 must be 'PBand=')";
  TBoxRecorder boxes;
  ShowInvalidFileBox(message.toStdString());
  QCOMPARE(boxes.Boxes().size(), size_t{1});
  const TShownBox& box = boxes.Boxes().front();
  QCOMPARE(box.caption, QString("Error"));
  QCOMPARE(box.text, message);
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.buttons, QStringList{"OK"});
  QCOMPARE(box.defaultButton, QString("OK"));
  QCOMPARE(box.escapeButton, QString("OK"));
}

KESTRANE_UI_TEST_MAIN(TErrorBoxesTest)
#include "ErrorBoxesTest.moc"
