// SPDX-License-Identifier: MIT
// The windows as designed: the main menu, captions, sizes, borders, the
// confirmation dialog's controls, the file dialogs' settings and the icon.

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "About.h"
#include "Bevel.h"
#include "Buttons.h"
#include "ConvertFileDlgUnit.h"
#include "KestraneUnit.h"
#include "ListBox.h"
#include "Menus.h"
#include "QtMenus.h"
#include "UiTest.h"

using namespace kestrane;

class TFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void MainMenuTree();
  void MenuBarShowsTheTree();
  void CaptionsAndClientSizes_data();
  void CaptionsAndClientSizes();
  void Borders();
  void ConfirmationControls_data();
  void ConfirmationControls();
  void ConfirmationKeysAndFocus();
  void FileDialogSettings();
  void ProgramIcon();
};

void TFormsTest::initTestCase() {
  Application->CreateForm(KestraneForm);
  Application->CreateForm(ConvertFilesDlg);
  Application->CreateForm(AboutBox);
  QCOMPARE(Application->MainForm(), KestraneForm);
  QCOMPARE(ToQString(Application->Title()), QString("Kestrane"));
  for (TForm* form : {static_cast<TForm*>(KestraneForm), static_cast<TForm*>(ConvertFilesDlg),
                      static_cast<TForm*>(AboutBox)})
    QVERIFY(!form->Visible());
}

namespace {

// One line per item: depth, caption, the caption as shown, the shortcut.
QStringList Tree(const TMenuItem& item, int depth = 0) {
  QStringList lines;
  for (int i = 0; i < item.Count(); ++i) {
    const TMenuItem& child = *item.Items(i);
    lines << QString("%1%2|%3|%4")
                 .arg(QString(depth * 2, ' '), ToQString(child.Caption()),
                      ToQString(child.ShownCaption()), ToQString(ShortCutText(child.ShortCut())));
    lines << Tree(child, depth + 1);
  }
  return lines;
}

}  // namespace

void TFormsTest::MainMenuTree() {
  const QStringList expected = {
      "&File|&File|",
      "  &Open...|&Open...|",
      "  Convert for &Logging Programs...|Convert for &Logging Programs...|",
      "  &Check Logs...|&Check Logs...|",
      "  -||",
      "  E&xit|E&xit|Alt+F4",
      "Help|&Help|",
      "  About|&About|",
  };
  QCOMPARE(Tree(*KestraneForm->MainMenu->Items()), expected);
  QCOMPARE(KestraneForm->File1->Items(0), KestraneForm->Open1);
  QCOMPARE(KestraneForm->File1->Items(1), KestraneForm->Convert1);
  QCOMPARE(KestraneForm->File1->Items(2), KestraneForm->Check1);
  QCOMPARE(KestraneForm->File1->Items(3), KestraneForm->N1);
  QCOMPARE(KestraneForm->File1->Items(4), KestraneForm->Exit1);
  QCOMPARE(KestraneForm->Help1->Items(0), KestraneForm->About1);
}

void TFormsTest::MenuBarShowsTheTree() {
  QMenuBar* bar = &Bar(*KestraneForm->MainMenu);
  QCOMPARE(bar->window(), &Widget(*KestraneForm));
  const QList<QAction*> top = bar->actions();
  QCOMPARE(top.size(), 2);
  QCOMPARE(top[0]->text(), QString("&File"));
  QCOMPARE(top[1]->text(), QString("&Help"));
  const QList<QAction*> file = top[0]->menu()->actions();
  QCOMPARE(file.size(), 5);
  QCOMPARE(file[0]->text(), QString("&Open..."));
  QCOMPARE(file[1]->text(), QString("Convert for &Logging Programs..."));
  QCOMPARE(file[2]->text(), QString("&Check Logs..."));
  QVERIFY(file[3]->isSeparator());
  QCOMPARE(file[4]->text(), QString("E&xit"));
  QCOMPARE(file[4]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
  const QList<QAction*> help = top[1]->menu()->actions();
  QCOMPARE(help.size(), 1);
  QCOMPARE(help[0]->text(), QString("&About"));
}

void TFormsTest::CaptionsAndClientSizes_data() {
  QTest::addColumn<TForm*>("form");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("client");
  QTest::newRow("main window") << static_cast<TForm*>(KestraneForm)
                               << QString("Kestrane ver 1.0  by Ulvmark - Egil Brandqvist \"Gnistan\"")
                               << QSize(423, 2);
  QTest::newRow("confirmation") << static_cast<TForm*>(ConvertFilesDlg)
                                << QString("Do you want to convert files?") << QSize(317, 277);
  QTest::newRow("About box") << static_cast<TForm*>(AboutBox) << QString("About program...")
                             << QSize(404, 418);
}

void TFormsTest::CaptionsAndClientSizes() {
  QFETCH(TForm*, form);
  QFETCH(QString, caption);
  QFETCH(QSize, client);
  QDialog& window = Widget(*form);
  QCOMPARE(ToQString(form->Caption()), caption);
  QCOMPARE(window.windowTitle(), caption);
  form->Show();
  QCOMPARE(QSize(form->ClientWidth(), form->ClientHeight()), client);
  // Only the menu bar, if any, stands above the client area.
  const int menuHeight = form == KestraneForm ? Bar(*KestraneForm->MainMenu).height() : 0;
  QCOMPARE(window.size(), client + QSize(0, menuHeight));
  QCOMPARE(window.minimumSize(), window.maximumSize());
  QCOMPARE(window.font().pixelSize(), form == AboutBox ? 13 : 11);
  QCOMPARE(window.backgroundRole(), QPalette::Button);
  form->Hide();
}

void TFormsTest::Borders() {
  const Qt::WindowFlags main = Widget(*KestraneForm).windowFlags();
  QCOMPARE(main & Qt::WindowType_Mask, Qt::Window);
  for (Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
    QVERIFY(main.testFlag(hint));

  const Qt::WindowFlags dialog = Widget(*ConvertFilesDlg).windowFlags();
  QCOMPARE(dialog & Qt::WindowType_Mask, Qt::Dialog);
  QVERIFY(dialog.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!dialog.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!dialog.testFlag(Qt::WindowMaximizeButtonHint));

  const Qt::WindowFlags about = Widget(*AboutBox).windowFlags();
  QVERIFY(!about.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(!about.testFlag(Qt::WindowCloseButtonHint));
}

void TFormsTest::ConfirmationControls_data() {
  QTest::addColumn<QWidget*>("control");
  QTest::addColumn<QRect>("geometry");
  QTest::newRow("OKBtn") << &Widget(static_cast<TControl&>(*ConvertFilesDlg->OKBtn))
                         << QRect(80, 245, 76, 25);
  QTest::newRow("CancelBtn") << &Widget(static_cast<TControl&>(*ConvertFilesDlg->CancelBtn))
                             << QRect(161, 245, 75, 25);
  QTest::newRow("FileListBox") << &Widget(static_cast<TControl&>(*ConvertFilesDlg->FileListBox))
                               << QRect(16, 16, 281, 209);
  QTest::newRow("Bevel1") << &Widget(static_cast<TControl&>(*ConvertFilesDlg->Bevel1))
                          << QRect(8, 8, 297, 225);
}

void TFormsTest::ConfirmationControls() {
  QFETCH(QWidget*, control);
  QFETCH(QRect, geometry);
  QCOMPARE(control->parentWidget(), &ClientWidget(*ConvertFilesDlg));
  QCOMPARE(control->geometry(), geometry);
  const TControl* shown = ControlOf(control);
  QVERIFY(shown);
  QCOMPARE(shown->Parent(), ConvertFilesDlg);
  QCOMPARE(QRect(shown->Left(), shown->Top(), shown->Width(), shown->Height()), geometry);
}

void TFormsTest::ConfirmationKeysAndFocus() {
  TConvertFilesDlg& dialog = *ConvertFilesDlg;
  QCOMPARE(ToQString(dialog.OKBtn->Caption()), QString("OK"));
  QCOMPARE(dialog.OKBtn->Kind(), TBitBtnKind::bkOK);
  QVERIFY(dialog.OKBtn->IsDefault());
  QVERIFY(Widget(*dialog.OKBtn).isDefault());
  QCOMPARE(dialog.OKBtn->ModalResult(), mrOk);
  QVERIFY(!Widget(*dialog.OKBtn).icon().isNull());
  QCOMPARE(ToQString(dialog.CancelBtn->Caption()), QString("Cancel"));
  QVERIFY(dialog.CancelBtn->IsCancel());
  QCOMPARE(dialog.CancelBtn->ModalResult(), mrCancel);
  QVERIFY(!Widget(*dialog.CancelBtn).icon().isNull());

  QListWidget& list = Widget(*dialog.FileListBox);
  QCOMPARE(dialog.FileListBox->ItemHeight(), 13);
  QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
  QVERIFY(!list.isSortingEnabled());
  QCOMPARE(list.count(), 0);
  QCOMPARE(Widget(*dialog.Bevel1).focusPolicy(), Qt::NoFocus);
  QCOMPARE(Widget(*dialog.Bevel1).frameShadow(), QFrame::Sunken);

  dialog.FileListBox->SetItems({"/logs/b.edi", "/logs/a.edi"});
  const QRect row = list.visualItemRect(list.item(1));
  QCOMPARE(row.height(), 13);
  dialog.Show();
  QVERIFY(QTest::qWaitForWindowActive(&Widget(dialog)));
  QCOMPARE(QApplication::focusWidget(), &Widget(*dialog.OKBtn));
  // Tab walks the focusable controls in order; the bevel takes no focus.
  for (QWidget* next : {static_cast<QWidget*>(&Widget(*dialog.CancelBtn)),
                        static_cast<QWidget*>(&list),
                        static_cast<QWidget*>(&Widget(*dialog.OKBtn))}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  dialog.Hide();
}

void TFormsTest::FileDialogSettings() {
  const TOpenDialog& open = *KestraneForm->OpenDlg;
  QCOMPARE(open.Filter().size(), size_t{1});
  QCOMPARE(ToQString(open.Filter()[0].description), QString("Electronic Data Interchange"));
  QCOMPARE(ToQString(open.Filter()[0].pattern), QString("*.EDI"));
  QCOMPARE(open.FilterIndex(), 1);
  QCOMPARE(ToQString(open.DefaultExt()), QString("*.edi"));
  QCOMPARE(ToQString(open.FileName()), QString("*.edi"));
  QCOMPARE(open.Options(), TOpenOptions(ofReadOnly | ofHideReadOnly | ofAllowMultiSelect |
                                        ofPathMustExist | ofFileMustExist));

  const TSaveDialog& save = *KestraneForm->SaveDlg;
  QCOMPARE(save.Filter().size(), size_t{1});
  QCOMPARE(ToQString(save.Filter()[0].description), QString("Amateur Data Interchange Format"));
  QCOMPARE(ToQString(save.Filter()[0].pattern), QString("*.ADI"));
  QCOMPARE(ToQString(save.DefaultExt()), QString("*.ADI"));
  QCOMPARE(ToQString(save.FileName()), QString());
  QCOMPARE(save.Options(), TOpenOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing));
}

void TFormsTest::ProgramIcon() {
  const QIcon icon = QApplication::windowIcon();
  QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
  const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) colours.insert(image.pixel(x, y));
  QVERIFY(colours.size() > 2);
  QVERIFY(colours.size() <= 16);
  for (TForm* form : {static_cast<TForm*>(KestraneForm), static_cast<TForm*>(ConvertFilesDlg),
                      static_cast<TForm*>(AboutBox)})
    QCOMPARE(Widget(*form).windowIcon().cacheKey(), icon.cacheKey());
}

KESTRANE_UI_TEST_MAIN(TFormsTest)
#include "FormsTest.moc"
