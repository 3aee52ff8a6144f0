// SPDX-License-Identifier: MIT
// The windows as designed: the main menu, captions, sizes, borders and
// fonts, every control's place in the tables of DesignedLayout.h and the
// relations between them, the confirmation dialog's keys and focus, the file
// dialogs' settings and the icon.

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "DesignedLayout.h"
#include "KestraneUnit.h"
#include "Menus.h"
#include "QtFont.h"
#include "QtMenus.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

// Holds the forms against literal tables and the designed places, both in the program's own
// controls and in the Qt widgets behind them. The first slot creates the four global forms that
// the others share. Qt Test runs it ahead of the data functions, which therefore can put form
// pointers into their rows. Slots that show a form hide it again, so the next one starts from
// hidden windows.
class TFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void MainMenu();
  void Windows_data();
  void Windows();
  void ControlsWhereDesigned_data();
  void ControlsWhereDesigned();
  void LayoutRelations_data();
  void LayoutRelations();
  void ConfirmationKeysAndFocus();
  void FileDialogSettings();
  void ProgramIcon();
};

void TFormsTest::initTestCase() {
  Application->CreateForm(KestraneForm);
  Application->CreateForm(ConvertFilesDlg);
  Application->CreateForm(AboutBox);
  Application->CreateForm(ReportForm);
  // KestraneForm is created first and must be the main form, even with three more forms created
  // after it.
  QCOMPARE(Application->MainForm(), KestraneForm);
  QCOMPARE(ToQString(Application->Title()), QString("Kestrane"));
  for (TForm* form : {static_cast<TForm*>(KestraneForm), static_cast<TForm*>(ConvertFilesDlg),
                      static_cast<TForm*>(AboutBox), static_cast<TForm*>(ReportForm)})
    QVERIFY(!form->Visible());
}

namespace {

// One line per item: depth, caption, the caption as shown, the shortcut.
QStringList Tree(const TMenuItem& item, int depth = 0) {
  QStringList lines;
  for (int i = 0; i < item.Count(); ++i) {
    const TMenuItem& child = *item.Items(i);
    // The four-argument arg() fills all places in one pass, so a percent sign in a caption is not
    // taken for a place. Exit, at depth 1, gives "  E&xit|E&xit|Alt+F4", and the separator gives "
    // -||".
    lines << QString("%1%2|%3|%4")
                 .arg(QString(depth * 2, ' '), ToQString(child.Caption()),
                      ToQString(child.ShownCaption()), ToQString(ShortCutText(child.ShortCut())));
    lines << Tree(child, depth + 1);
  }
  return lines;
}

// The same lines for what Qt shows, which knows no caption but the shown one.
QStringList Tree(const QList<QAction*>& actions, int depth = 0) {
  QStringList lines;
  for (const QAction* action : actions) {
    lines << QString("%1%2|%3")
                 .arg(QString(depth * 2, ' '), action->text(), action->shortcut().toString());
    // An action without a submenu returns null here, which ends the recursion.
    if (action->menu()) lines << Tree(action->menu()->actions(), depth + 1);
  }
  return lines;
}

// Any form but the first two gets the report window's table, so callers must pass one of these
// three forms. The main window has no table here.
std::vector<TDesignedPlace> LayoutOf(const TForm* form) {
  if (form == AboutBox) return DesignedLayout(*AboutBox);
  if (form == ConvertFilesDlg) return DesignedLayout(*ConvertFilesDlg);
  return DesignedLayout(*ReportForm);
}

}  // namespace

void TFormsTest::MainMenu() {
  struct TLine {
    int depth;
    const char *caption, *shown, *shortcut;
  };
  // Help and About have no access key of their own: the first free letter.
  const TLine menu[] = {
      {0, "&File", "&File", ""},
      {1, "&Open...", "&Open...", ""},
      {1, "Convert for &Logging Programs...", "Convert for &Logging Programs...", ""},
      {1, "&Check Logs...", "&Check Logs...", ""},
      {1, "-", "", ""},
      {1, "E&xit", "E&xit", "Alt+F4"},
      {0, "Help", "&Help", ""},
      {1, "About", "&About", ""},
  };
  // Both expected lists come from the one table, so the program's menu and the bar cannot be
  // checked against different designs. For Help they hold "Help|&Help|" and "&Help|".
  QStringList items, bar;
  for (const TLine& line : menu) {
    const QString indent(2 * line.depth, ' ');
    items << indent + line.caption + "|" + line.shown + "|" + line.shortcut;
    bar << indent + line.shown + "|" + line.shortcut;
  }
  QCOMPARE(Tree(*KestraneForm->MainMenu->Items()), items);
  // The tree comparison sees only texts; these lines tie the form's named members to their
  // positions.
  QCOMPARE(KestraneForm->File1->Items(0), KestraneForm->Open1);
  QCOMPARE(KestraneForm->File1->Items(1), KestraneForm->Convert1);
  QCOMPARE(KestraneForm->File1->Items(2), KestraneForm->Check1);
  QCOMPARE(KestraneForm->File1->Items(3), KestraneForm->N1);
  QCOMPARE(KestraneForm->File1->Items(4), KestraneForm->Exit1);
  QCOMPARE(KestraneForm->Help1->Items(0), KestraneForm->About1);

  // The window's menu bar shows the same tree.
  const QMenuBar& shown = Bar(*KestraneForm->MainMenu);
  QCOMPARE(shown.window(), &Widget(*KestraneForm));
  QCOMPARE(Tree(shown.actions()), bar);
  // In the bar's lines the separator is just an empty text, so its kind needs a check of its own.
  // The comparison above returns on a mismatch, so these positions exist once this line is
  // reached.
  QVERIFY(shown.actions()[0]->menu()->actions()[3]->isSeparator());
}

void TFormsTest::Windows_data() {
  QTest::addColumn<TForm*>("form");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QString>("face");
  QTest::addColumn<int>("height");
  QTest::addColumn<TBorderIcons>("icons");
  // Of the title bar: a main window's three buttons and system menu, the
  // confirmation's close button, nothing on the About box.
  QTest::addColumn<Qt::WindowFlags>("flags");
  // Combined with Qt::Dialog below, this empty set turns the single enum value into
  // Qt::WindowFlags. A row's values must have exactly the type of their column, which is also why
  // the form pointers are cast to TForm*.
  const Qt::WindowFlags none;
  QTest::newRow("main window")
      << static_cast<TForm*>(KestraneForm)
      << QString("Kestrane ver 1.0  by Ulvmark - Egil Brandqvist \"Gnistan\"") << QSize(423, 2)
      << "MS Sans Serif" << 11 << TBorderIcons(biSystemMenu | biMinimize | biMaximize)
      << (Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  QTest::newRow("confirmation") << static_cast<TForm*>(ConvertFilesDlg)
                                << QString("Do you want to convert files?") << QSize(317, 277)
                                << "MS Sans Serif" << 11 << TBorderIcons(biSystemMenu)
                                << (Qt::Dialog | Qt::WindowSystemMenuHint |
                                    Qt::WindowCloseButtonHint);
  QTest::newRow("About box") << static_cast<TForm*>(AboutBox) << QString("About program...")
                             << QSize(404, 418) << "System" << 13 << TBorderIcons(biHelp)
                             << (Qt::Dialog | none);
}

// Checks one window in two parts: sizes and font while it is shown, then border icons and title
// bar flags after it is hidden.
void TFormsTest::Windows() {
  QFETCH(TForm*, form);
  QFETCH(QString, caption);
  QFETCH(QSize, client);
  QFETCH(QString, face);
  QFETCH(int, height);
  QFETCH(TBorderIcons, icons);
  QFETCH(Qt::WindowFlags, flags);
  QDialog& window = Widget(*form);
  QCOMPARE(ToQString(form->Caption()), caption);
  QCOMPARE(window.windowTitle(), caption);
  form->Show();
  QCOMPARE(QSize(form->ClientWidth(), form->ClientHeight()), client);
  // Only the menu bar, if any, stands above the client area.
  const int menuHeight = form == KestraneForm ? Bar(*KestraneForm->MainMenu).height() : 0;
  // With a menu bar 20 pixels high, the main window's client area of 423 x 2 would make a window
  // of 423 x 22. The other forms add nothing.
  QCOMPARE(window.size(), client + QSize(0, menuHeight));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  QCOMPARE(window.minimumSize(), window.maximumSize());
  QCOMPARE(window.font().pixelSize(), height);
  QVERIFY(!window.font().bold());
  // Both sides are the families Qt resolves the fonts to, so the check also holds on a system
  // where the named face is not installed and another one replaces it.
  QCOMPARE(QFontInfo(window.font()).family(),
           QFontInfo(ToQFont({face.toStdString(), height})).family());
  QCOMPARE(window.backgroundRole(), QPalette::Button);
  form->Hide();

  QCOMPARE(form->BorderIcons(), icons);
  const Qt::WindowFlags shown = window.windowFlags();
  // The type is compared under its mask because Qt::Dialog contains the Qt::Window bit: a plain
  // test for Qt::Window would accept a dialog.
  QCOMPARE(shown & Qt::WindowType_Mask, flags & Qt::WindowType_Mask);
  // Only these four hints are compared; other flags the window may carry do not matter. A failure
  // prints the hint in hexadecimal.
  for (Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
    QVERIFY2(shown.testFlag(hint) == flags.testFlag(hint), qPrintable(QString::number(hint, 16)));
}

// Makes one row per designed control, named after its window and itself, so that a misplaced
// control fails alone. A row carries only the index, and the test builds the table again to look
// it up, so LayoutOf must give the same order both times.
void TFormsTest::ControlsWhereDesigned_data() {
  QTest::addColumn<TForm*>("form");
  QTest::addColumn<int>("index");
  const std::pair<const char*, TForm*> windows[] = {
      {"confirmation", ConvertFilesDlg}, {"About box", AboutBox}, {"report window", ReportForm}};
  for (const auto& [window, form] : windows) {
    const std::vector<TDesignedPlace> places = LayoutOf(form);
    for (int i = 0; i < static_cast<int>(places.size()); ++i)
      QTest::addRow("%s: %s", window, places[i].name) << form << i;
  }
}

// A fixed control stands and measures as designed; an auto-sized label
// stands there and its text fits the designed size.
void TFormsTest::ControlsWhereDesigned() {
  QFETCH(TForm*, form);
  QFETCH(int, index);
  const TDesignedPlace place = LayoutOf(form)[index];
  const QWidget& shown = Widget(*place.control);
  // A null parent in the table means that the control lies directly on the form. Its Qt parent is
  // then the form's client widget, not the window itself.
  QCOMPARE(place.control->Parent(),
           place.parent ? place.parent : static_cast<const TControl*>(form));
  QCOMPARE(shown.parentWidget(), place.parent ? &Widget(*place.parent) : &ClientWidget(*form));
  // The cast gives null for controls that are not labels, which skips this check for them.
  if (const auto* label = dynamic_cast<const TLabel*>(place.control))
    QCOMPARE(label->AutoSize(), place.fitsItsText);
  const QRect designed(place.left, place.top, place.width, place.height);
  if (!place.fitsItsText) {
    // Geometry is relative to the parent widget, as the designed numbers are, so the parent check
    // above has to hold for this one to mean anything.
    QCOMPARE(shown.geometry(), designed);
    QCOMPARE(ControlOf(&shown), place.control);
    return;
  }
  // The size of an auto-sized label follows its font, so the designed size is only an upper limit
  // for it, while its top left corner must match exactly.
  QCOMPARE(shown.pos(), designed.topLeft());
  QVERIFY2(shown.width() <= designed.width() && shown.height() <= designed.height(),
           qPrintable(QString("%1 x %2").arg(shown.width()).arg(shown.height())));
}

void TFormsTest::LayoutRelations_data() {
  QTest::addColumn<TForm*>("form");
  QTest::newRow("confirmation") << static_cast<TForm*>(ConvertFilesDlg);
  QTest::newRow("About box") << static_cast<TForm*>(AboutBox);
  QTest::newRow("report window") << static_cast<TForm*>(ReportForm);
}

// Collects all the faults of a form before judging, so one failure message names them all, joined
// by semicolons.
void TFormsTest::LayoutRelations() {
  QFETCH(TForm*, form);
  form->Show();
  const std::vector<std::string> faults = LayoutFaults(*form, LayoutOf(form));
  // Hidden before the check, because a failing QVERIFY2 returns at once and would leave the window
  // on the screen.
  form->Hide();
  QStringList lines;
  for (const std::string& fault : faults) lines << QString::fromStdString(fault);
  QVERIFY2(lines.isEmpty(), qPrintable(lines.join("; ")));
}

// Checks the buttons and the empty list first, then fills the list, shows the dialog and walks the
// focus with real key events.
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
  // This must come before SetItems below, which puts two rows into the list.
  QCOMPARE(list.count(), 0);
  QCOMPARE(Widget(*dialog.Bevel1).focusPolicy(), Qt::NoFocus);
  QCOMPARE(Widget(*dialog.Bevel1).frameShadow(), QFrame::Sunken);

  // The rows are given out of alphabetical order, and the second one is measured, so the height is
  // not just that of the first row.
  dialog.FileListBox->SetItems({"/logs/b.edi", "/logs/a.edi"});
  const QRect row = list.visualItemRect(list.item(1));
  QCOMPARE(row.height(), 13);
  dialog.Show();
  // QApplication::focusWidget() is null while no window of the program has the focus, so the focus
  // checks and key clicks must wait for the window to become active.
  QVERIFY(QTest::qWaitForWindowActive(&Widget(dialog)));
  QCOMPARE(QApplication::focusWidget(), &Widget(*dialog.OKBtn));
  // Tab walks the focusable controls in order; the bevel takes no focus.
  for (QWidget* next : {static_cast<QWidget*>(&Widget(*dialog.CancelBtn)),
                        static_cast<QWidget*>(&list),
                        static_cast<QWidget*>(&Widget(*dialog.OKBtn))}) {
    // The key goes to whatever has the focus now. From OK the walk is Cancel, the list, then OK
    // again, so the last step also shows that the order wraps around.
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
  // The index counts from 1, so this selects Filter()[0], the single entry.
  QCOMPARE(open.FilterIndex(), 1);
  QCOMPARE(ToQString(open.DefaultExt()), QString("*.edi"));
  QCOMPARE(ToQString(open.FileName()), QString("*.edi"));
  // The whole set is compared, so an extra option fails the test just as a missing one does.
  QCOMPARE(open.Options(), TOpenOptions(ofReadOnly | ofHideReadOnly | ofAllowMultiSelect |
                                        ofPathMustExist | ofFileMustExist));

  const TSaveDialog& save = *KestraneForm->SaveDlg;
  QCOMPARE(save.Filter().size(), size_t{1});
  QCOMPARE(ToQString(save.Filter()[0].description), QString("Amateur Data Interchange Format"));
  QCOMPARE(ToQString(save.Filter()[0].pattern), QString("*.ADI"));
  QCOMPARE(ToQString(save.DefaultExt()), QString("*.ADI"));
  // No name is proposed at first, unlike in the open dialog, which starts with its pattern.
  QCOMPARE(ToQString(save.FileName()), QString());
  QCOMPARE(save.Options(), TOpenOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing));
}

void TFormsTest::ProgramIcon() {
  const QIcon icon = QApplication::windowIcon();
  QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
  const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> colours;
  // Counts the distinct colours of fully opaque pixels only; transparent and half-transparent ones
  // are left out. From 3 to 16 colours pass, so an empty or two-coloured picture fails.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) colours.insert(image.pixel(x, y));
  QVERIFY(colours.size() > 2);
  QVERIFY(colours.size() <= 16);
  // Copies of one QIcon share a cache key, while an icon loaded separately gets its own. Equal
  // keys therefore show that these windows use the program's icon itself, not a lookalike.
  for (TForm* form : {static_cast<TForm*>(KestraneForm), static_cast<TForm*>(ConvertFilesDlg),
                      static_cast<TForm*>(AboutBox)})
    QCOMPARE(Widget(*form).windowIcon().cacheKey(), icon.cacheKey());
}

KESTRANE_UI_TEST_MAIN(TFormsTest)
#include "FormsTest.moc"
