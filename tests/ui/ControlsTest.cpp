// SPDX-License-Identifier: MIT
// The toolkit's controls for tables and typed values on Qt: the list view's
// columns, rows, icons, header sorting, selection and keys; the edit box and
// the label that names it; the drop-down list; anchors as a sizeable form
// changes size, and its first size on a small screen; Tab and Esc across the
// controls; the clipboard. The toolkit runs here alone, as no program sets
// it up.

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "Buttons.h"
#include "Clipboard.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "ListView.h"
#include "Panel.h"
#include "UiTest.h"

using namespace kestrane;
using namespace kestrane::test;

// Each test builds its own form and controls, so the tests share little beyond the application
// object and the clipboard. Most checks are made twice, through the toolkit's methods and on the
// Qt widget behind them, to show that the two agree.
class TControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void ListViewShowsColumnsRowsAndIcons();
  void UserResizesAColumn();
  void HeaderClickSorts_data();
  void HeaderClickSorts();
  void SortingKeepsTheSelectedRowAndAddsInOrder();
  void SelectionByKeysAndByTheProgram();
  void DoubleClick();
  void EditTextChangeAndMaxLength();
  void LabelAccessKeyFocusesItsControl();
  void ComboBoxItemsAndChange();
  void Anchors_data();
  void Anchors();
  void AnchorsInsideAPanel();
  void SizeableFormKeepsItsSmallestSize();
  void SizeableFormFitsTheScreenWhenFirstShown();
  void FixedFormsStayFixed();
  void TabAndEscAcrossTheControls_data();
  void TabAndEscAcrossTheControls();
  void ClipboardRoundTrip();
};

namespace {

// Shows the form and makes it the active window, so that keys reach it as
// the user's do.
bool Activate(TForm& form) {
  // Gives false when the window does not become active in time; the tests wrap the call in
  // QVERIFY, since the keys that follow would go astray.
  form.Show();
  QWidget& window = Widget(form);
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// The QSOs column is right-aligned and sorts as numbers, the other two as text. The widths add up
// to 260, so all three are in view in the lists that use them.
std::vector<TListColumn> Columns() {
  return {{"File", 120}, {"QSOs", 50, TAlignment::taRightJustify, true}, {"Verdict", 90}};
}

// What Qt's model holds, row by row; Texts below asks the toolkit for the same, and comparing both
// shows that sorting changes them alike.
QStringList Shown(const TListView& list, int column) {
  const QAbstractItemModel& model = *Widget(list).model();
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row)
    texts << model.data(model.index(row, column)).toString();
  return texts;
}

QStringList Texts(const TListView& list, int column) {
  QStringList texts;
  for (int row = 0; row < list.ItemCount(); ++row)
    texts << ToQString(list.ItemText(row, column));
  return texts;
}

// The middle of a column's header.
QPoint HeaderPoint(const TListView& list, int column) {
  // Positions are taken in the viewport, so they allow for sideways scrolling.
  const QHeaderView& header = *Widget(list).header();
  return {header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
          header.height() / 2};
}

void ClickHeader(const TListView& list, int column) {
  // The header is a scroll area, and its viewport is the widget that receives the mouse.
  QTest::mouseClick(Widget(list).header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    HeaderPoint(list, column));
}

// Notes every selection event as "index+" or "index-".
QStringList* RecordSelection(TListView& list) {
  // The caller owns the strings. The handler writes through the same pointer, so they have to live
  // as long as selection events can come.
  auto* events = new QStringList;
  list.SetOnSelectItem([events, &list](TObject* sender, int index, bool selected) {
    QCOMPARE(sender, &list);
    *events << QString::number(index) + (selected ? "+" : "-");
  });
  return events;
}

}  // namespace

void TControlsTest::ListViewShowsColumnsRowsAndIcons() {
  TForm form;
  form.SetClientSize(400, 200);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, 384, 150);
  list->SetColumns(Columns());
  // A row is its texts, a number of the caller's own and the kind that chooses the icon. Two rows
  // have fewer texts than there are columns.
  list->SetItems({{{"a.edi", "12", "converts"}, 7, TMsgDlgType::mtCustom},
                  {{"b.edi", "3"}, 8, TMsgDlgType::mtError},
                  {{"c.edi", "0", "rule errors"}, 9, TMsgDlgType::mtWarning},
                  {{"d.edi"}, 10, TMsgDlgType::mtInformation}});
  QCOMPARE(list->ColumnCount(), 3);
  QCOMPARE(list->ItemCount(), 4);
  QTreeView& view = Widget(*list);
  // The same model is looked at again at the end, so SetColumns has to change it in place.
  const QAbstractItemModel& model = *view.model();
  QCOMPARE(model.columnCount(), 3);
  QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("File"));
  QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("QSOs"));
  QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Verdict"));
  for (int i = 0; i < 3; ++i) QCOMPARE(list->ColumnWidth(i), Columns()[i].width);
  QCOMPARE(Shown(*list, 0), (QStringList{"a.edi", "b.edi", "c.edi", "d.edi"}));
  // A row without a text for a column shows none there.
  QCOMPARE(Shown(*list, 2), (QStringList{"converts", "", "rule errors", ""}));
  QCOMPARE(Texts(*list, 2), Shown(*list, 2));
  QCOMPARE(list->Item(2).data, 9);
  QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask,
           Qt::AlignRight);
  // Errors, warnings and notes each have an icon of their own shape; a row
  // without a kind has none.
  const auto icon = [&](int row) {
    // A cell without a decoration gives an empty variant, which turns into a null icon.
    return model.data(model.index(row, 0), Qt::DecorationRole).value<QIcon>();
  };
  QVERIFY(icon(0).isNull());
  QList<QImage> images;
  for (int row = 1; row < 4; ++row) {
    QVERIFY(!icon(row).isNull());
    // All drawn at one size, so that a difference between the images is one of drawing and not of
    // size.
    images << icon(row).pixmap(16, 16).toImage();
  }
  QVERIFY(images[0] != images[1]);
  QVERIFY(images[0] != images[2]);
  QVERIFY(images[1] != images[2]);
  // The icon belongs to the first column alone, even in a row that has one.
  QVERIFY(model.data(model.index(1, 1), Qt::DecorationRole).isNull());
  // Report style: one level of rows, one selected at most, nothing edited.
  QVERIFY(!view.rootIsDecorated());
  QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
  QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
  QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);

  // New columns take the rows with them.
  list->SetColumns({{"Line", 40}});
  QCOMPARE(list->ItemCount(), 0);
  QCOMPARE(model.rowCount(), 0);
  QCOMPARE(model.columnCount(), 1);
  QCOMPARE(list->ColumnWidth(0), 40);
}

void TControlsTest::UserResizesAColumn() {
  TForm form;
  form.SetClientSize(400, 200);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, 384, 150);
  list->SetColumns(Columns());
  list->SetItems({{{"a.edi", "1"}}});
  QVERIFY(Activate(form));
  QHeaderView& header = *Widget(*list).header();
  for (int i = 0; i < 3; ++i) QCOMPARE(header.sectionResizeMode(i), QHeaderView::Interactive);
  // Dragged by the divider after the first column, 30 pixels to the right.
  QWidget* grip = header.viewport();
  // The last pixel of the first column, close enough to the divider for the header to take it as a
  // grip.
  const QPoint divider(header.sectionViewportPosition(0) + header.sectionSize(0) - 1,
                       header.height() / 2);
  QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, divider);
  QTest::mouseMove(grip, divider + QPoint(15, 0));
  QTest::mouseMove(grip, divider + QPoint(30, 0));
  QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, divider + QPoint(30, 0));
  // 120 as set by Columns() and 30 dragged.
  QCOMPARE(list->ColumnWidth(0), 150);
  // Rows that come later keep the user's widths.
  list->SetItems({{{"b.edi", "2"}}, {{"c.edi", "3"}}});
  QCOMPARE(list->ColumnWidth(0), 150);
  // A width set by the program reaches the header, and Column() then reports it in place of the
  // one first given.
  list->SetColumnWidth(2, 60);
  QCOMPARE(header.sectionSize(2), 60);
  QCOMPARE(list->Column(2).width, 60);
}

// Each row gives the texts in the order they are added and the orders expected after one click and
// after two. In text columns a run of digits counts by its value: log2 comes before log10, and
// log02 equals log2.
void TControlsTest::HeaderClickSorts_data() {
  QTest::addColumn<bool>("numeric");
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QStringList>("ascending");
  // Not the ascending order read backwards: Log2.edi, log2.edi and log02.edi are equal, so they
  // stand in the order they were added in both directions.
  QTest::addColumn<QStringList>("descending");
  // Case does not count, and equal texts keep the order they came in.
  QTest::newRow("file names")
      << false << QStringList{"log10.edi", "Log2.edi", "alpha.edi", "log2.edi", "log02.edi"}
      << QStringList{"alpha.edi", "Log2.edi", "log2.edi", "log02.edi", "log10.edi"}
      << QStringList{"log10.edi", "Log2.edi", "log2.edi", "log02.edi", "alpha.edi"};
  // Ö comes after Z here, whatever the language of the system, and the letters after it decide
  // between the last two.
  QTest::newRow("letters beyond ASCII after ASCII")
      << false << QStringList{"Örebro", "Zagreb", "Aachen", "Östersund"}
      << QStringList{"Aachen", "Zagreb", "Örebro", "Östersund"}
      << QStringList{"Östersund", "Örebro", "Zagreb", "Aachen"};
  // Numbers as numbers; texts without one first.
  QTest::newRow("numbers")
      << true << QStringList{"12", "-3.5", "512 km", "", "7", "100", "n/a", "7"}
      << QStringList{"", "n/a", "-3.5", "7", "7", "12", "100", "512 km"}
      << QStringList{"512 km", "100", "12", "7", "7", "-3.5", "n/a", ""};
  // A column not marked as numeric still puts 7 before 12 before 100, by the same rule for runs of
  // digits.
  QTest::newRow("numbers as text")
      << false << QStringList{"12", "100", "7"} << QStringList{"7", "12", "100"}
      << QStringList{"100", "12", "7"};
  // "inf" and "nan" are taken as texts without a number and come first; "1e3" stands before 2, so
  // its exponent is not read as making it a thousand.
  QTest::newRow("words that read as numbers elsewhere")
      << true << QStringList{"inf", "nan", "2", "1e3"} << QStringList{"inf", "nan", "1e3", "2"}
      << QStringList{"2", "1e3", "nan", "inf"};
}

void TControlsTest::HeaderClickSorts() {
  QFETCH(bool, numeric);
  QFETCH(QStringList, texts);
  QFETCH(QStringList, ascending);
  QFETCH(QStringList, descending);
  TForm form;
  form.SetClientSize(400, 300);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, 384, 280);
  list->SetColumns({{"Name", 80}, {"Value", 120, TAlignment::taLeftJustify, numeric}});
  std::vector<TListItem> items;
  // The first column and the tag both hold the place the row was added at. That lets the test see
  // that a row moves as a whole, and sorting by that column brings back the order as given.
  for (int i = 0; i < texts.size(); ++i)
    items.push_back({{QString::number(i).toStdString(), texts[i].toStdString()}, i});
  list->SetItems(items);
  QVERIFY(Activate(form));
  // -1 stands for no sorting: the rows are shown as they came and the header has no arrow.
  QCOMPARE(list->SortColumn(), -1);
  QVERIFY(!Widget(*list).header()->isSortIndicatorShown());
  QCOMPARE(Shown(*list, 1), texts);

  const QHeaderView& header = *Widget(*list).header();
  // Checks that the arrow is shown, that it is on the second column and that it points the right
  // way, as any of these can be wrong by itself.
  const auto sortedBy = [&](Qt::SortOrder order) {
    return header.isSortIndicatorShown() && header.sortIndicatorSection() == 1 &&
           header.sortIndicatorOrder() == order;
  };
  ClickHeader(*list, 1);
  QCOMPARE(Shown(*list, 1), ascending);
  QCOMPARE(Texts(*list, 1), ascending);
  QCOMPARE(list->SortColumn(), 1);
  QVERIFY(!list->SortDescending());
  QVERIFY(sortedBy(Qt::AscendingOrder));
  // The tag goes with its row.
  for (int row = 0; row < list->ItemCount(); ++row)
    QCOMPARE(ToQString(list->ItemText(row, 0)), QString::number(list->Item(row).data));

  ClickHeader(*list, 1);
  QCOMPARE(Shown(*list, 1), descending);
  QVERIFY(list->SortDescending());
  QVERIFY(sortedBy(Qt::DescendingOrder));
  ClickHeader(*list, 1);
  QCOMPARE(Shown(*list, 1), ascending);
  QVERIFY(sortedBy(Qt::AscendingOrder));

  // Another column starts ascending; the order as given comes back.
  ClickHeader(*list, 1);
  // The click before has left the other column descending, so the ascending order found here is a
  // new start and not one carried over.
  ClickHeader(*list, 0);
  QCOMPARE(list->SortColumn(), 0);
  QVERIFY(!list->SortDescending());
  QCOMPARE(header.sortIndicatorSection(), 0);
  QCOMPARE(header.sortIndicatorOrder(), Qt::AscendingOrder);
  QCOMPARE(Shown(*list, 1), texts);
  // Takes the sorting off again, and the arrow with it.
  list->SortBy(-1, false);
  QVERIFY(!header.isSortIndicatorShown());
}

void TControlsTest::SortingKeepsTheSelectedRowAndAddsInOrder() {
  TForm form;
  auto* list = new TListView(&form);
  list->SetBounds(0, 0, 300, 200);
  list->SetColumns(Columns());
  list->SetItems({{{"b.edi", "20"}, 1}, {{"c.edi", "3"}, 2}, {{"a.edi", "100"}, 3}});
  // Takes over the strings that RecordSelection allocated.
  std::unique_ptr<QStringList> events(RecordSelection(*list));
  list->SetItemIndex(1);
  QCOMPARE(*events, QStringList{"1+"});
  events->clear();
  // By number: c.edi with 3 moves from row 1 to row 0. The selected index changes, while the tag 2
  // shows that it is the same row.
  list->SortBy(1, false);
  QCOMPARE(Texts(*list, 1), (QStringList{"3", "20", "100"}));
  QCOMPARE(list->ItemIndex(), 0);
  QCOMPARE(list->Item(list->ItemIndex()).data, 2);
  QCOMPARE(Widget(*list).selectionModel()->selectedRows().front().row(), 0);
  // Added rows take their place in the order; the selection stays with its
  // row.
  list->AddItem({{"d.edi", "50"}, 4});
  // This 1 sorts before the selected 3, so the selected row moves down from 0 to 1.
  list->AddItem({{"e.edi", "1"}, 5});
  QCOMPARE(Texts(*list, 1), (QStringList{"1", "3", "20", "50", "100"}));
  QCOMPARE(list->Item(list->ItemIndex()).data, 2);
  QCOMPARE(Shown(*list, 0), (QStringList{"e.edi", "c.edi", "b.edi", "d.edi", "a.edi"}));
  // The selected index has changed twice, by the sorting and by the adding, but the row has stayed
  // selected, so the handler has nothing to report.
  QCOMPARE(*events, QStringList{});
  // New rows come sorted, none selected, and no handler runs for that.
  list->SetItems({{{"x.edi", "9"}}, {{"y.edi", "8"}}});
  // The sorting set earlier stays in force for new rows: 8 comes before 9.
  QCOMPARE(Shown(*list, 0), (QStringList{"y.edi", "x.edi"}));
  QCOMPARE(list->ItemIndex(), -1);
  QVERIFY(!Widget(*list).selectionModel()->hasSelection());
  QCOMPARE(*events, QStringList{});
  list->Clear();
  QCOMPARE(list->ItemCount(), 0);
  QCOMPARE(Widget(*list).model()->rowCount(), 0);
}

void TControlsTest::SelectionByKeysAndByTheProgram() {
  TForm form;
  form.SetClientSize(300, 200);
  auto* list = new TListView(&form);
  list->SetBounds(0, 0, 300, 200);
  list->SetColumns(Columns());
  std::vector<TListItem> items;
  for (int i = 0; i < 5; ++i) items.push_back({{"log" + std::to_string(i) + ".edi"}, i});
  list->SetItems(items);
  std::unique_ptr<QStringList> events(RecordSelection(*list));
  QVERIFY(Activate(form));
  QTreeView& view = Widget(*list);
  // Without the focus the view gets no keys; allColumnsShowFocus marks the whole row and not a
  // single cell.
  list->SetFocus();
  QVERIFY(view.hasFocus());
  QVERIFY(view.allColumnsShowFocus());
  // The first key selects the first row.
  QTest::keyClick(&view, Qt::Key_Down);
  QCOMPARE(list->ItemIndex(), 0);
  QTest::keyClick(&view, Qt::Key_Down);
  QTest::keyClick(&view, Qt::Key_Down);
  QCOMPARE(list->ItemIndex(), 2);
  QCOMPARE(view.currentIndex().row(), 2);
  QTest::keyClick(&view, Qt::Key_End);
  QCOMPARE(list->ItemIndex(), 4);
  // Down on the last row and Up on the first change nothing, and they leave no trace in the events
  // below.
  QTest::keyClick(&view, Qt::Key_Down);
  QCOMPARE(list->ItemIndex(), 4);
  QTest::keyClick(&view, Qt::Key_Home);
  QCOMPARE(list->ItemIndex(), 0);
  QTest::keyClick(&view, Qt::Key_Up);
  QCOMPARE(list->ItemIndex(), 0);
  // A change reports the row left and then the row taken. The first event has no row before it,
  // and End goes from 2 straight to 4 without touching 3.
  QCOMPARE(*events, (QStringList{"0+", "0-", "1+", "1-", "2+", "2-", "4+", "4-", "0+"}));
  events->clear();
  list->SetItemIndex(3);
  QCOMPARE(view.selectionModel()->selectedRows().front().row(), 3);
  list->SetItemIndex(-1);
  QVERIFY(!view.selectionModel()->hasSelection());
  // An index past the last row, here 9 of 5 rows, selects nothing. As nothing was selected before
  // it either, no event comes.
  list->SetItemIndex(9);
  QCOMPARE(list->ItemIndex(), -1);
  QCOMPARE(*events, (QStringList{"0-", "3+", "3-"}));
  // Typing a row's first letters goes to it.
  events->clear();
  QTest::keyClicks(&view, "log3");
  QCOMPARE(list->ItemIndex(), 3);
  // The last event is enough here: the first letters fit every row, so the selection may pass
  // others on its way.
  QCOMPARE(events->last(), QString("3+"));
  // A click on a row selects it.
  events->clear();
  // A cell of the second column, which has no text in these rows: the click still takes the whole
  // row.
  const QRect second = view.visualRect(view.model()->index(1, 1));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  QCOMPARE(list->ItemIndex(), 1);
  QCOMPARE(*events, (QStringList{"3-", "1+"}));
}

void TControlsTest::DoubleClick() {
  TForm form;
  form.SetClientSize(300, 200);
  auto* list = new TListView(&form);
  list->SetBounds(0, 0, 300, 200);
  list->SetColumns(Columns());
  list->SetItems({{{"a.edi"}}, {{"b.edi"}}});
  int clicks = 0;
  list->SetOnDblClick([&](TObject* sender) {
    // In a handler a failed comparison returns before the count goes up, so a wrong sender also
    // shows as a missing click.
    QCOMPARE(sender, list);
    ++clicks;
  });
  QVERIFY(Activate(form));
  QTreeView& view = Widget(*list);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                     view.visualRect(view.model()->index(1, 0)).center());
  // One double click calls the handler once and also selects the row under it, though nothing was
  // selected before.
  QCOMPARE(clicks, 1);
  QCOMPARE(list->ItemIndex(), 1);
}

void TControlsTest::EditTextChangeAndMaxLength() {
  TForm form;
  auto* edit = new TEdit(&form);
  edit->SetBounds(8, 8, 120, 21);
  QStringList changes;
  // The handler runs for texts set by the program as well as for typed ones, unlike that of the
  // combo box below.
  edit->SetOnChange([&](TObject* sender) {
    QCOMPARE(sender, edit);
    changes << ToQString(edit->Text());
  });
  edit->SetText("SM5XYZ");
  QCOMPARE(ToQString(edit->Text()), QString("SM5XYZ"));
  // The same text again is no change.
  edit->SetText("SM5XYZ");
  QCOMPARE(changes, QStringList{"SM5XYZ"});
  QLineEdit& line = Widget(*edit);
  QCOMPARE(line.text(), QString("SM5XYZ"));
  QVERIFY(line.focusPolicy() & Qt::TabFocus);
  // Puts the cursor at the end with nothing selected, so that the keys add to the text and do not
  // replace it.
  line.end(false);
  QTest::keyClicks(&line, "/P");
  QCOMPARE(ToQString(edit->Text()), QString("SM5XYZ/P"));
  // Each key is a change of its own, so "/P" adds two entries.
  QCOMPARE(changes, (QStringList{"SM5XYZ", "SM5XYZ/", "SM5XYZ/P"}));
  edit->SetText("Ärnö");
  QCOMPARE(ToQString(edit->Text()), QString("Ärnö"));

  edit->SetMaxLength(6);
  QCOMPARE(edit->MaxLength(), 6);
  // A text set by the program is cut to the limit as well: eight characters become the first six.
  edit->SetText("JO89AB12");
  QCOMPARE(ToQString(edit->Text()), QString("JO89AB"));
  line.end(false);
  QTest::keyClicks(&line, "CD");
  QCOMPARE(ToQString(edit->Text()), QString("JO89AB"));
  edit->SelectAll();
  QCOMPARE(line.selectedText(), QString("JO89AB"));
  // 0 lifts the limit, and the same eight characters then go in whole.
  edit->SetMaxLength(0);
  edit->SetText("JO89AB12");
  QCOMPARE(ToQString(edit->Text()), QString("JO89AB12"));
}

void TControlsTest::LabelAccessKeyFocusesItsControl() {
  TForm form;
  form.SetClientSize(300, 100);
  // The same text without the "&", as a measure for the label's width before and after it names a
  // control.
  auto* plain = new TLabel(&form);
  plain->SetCaption("TName");
  auto* label = new TLabel(&form);
  label->SetTop(30);
  label->SetCaption("&TName");
  auto* name = new TEdit(&form);
  name->SetBounds(100, 30, 150, 21);
  name->SetText("Test Contest");
  auto* call = new TEdit(&form);
  call->SetBounds(100, 60, 150, 21);
  QLabel& shown = Widget(*label);
  // Without a control to name, "&" is a character like any other.
  const int withAmpersand = label->Width();
  QVERIFY(withAmpersand > plain->Width());
  // QLabel treats "&" as the mark of an access key only while it has a buddy, so the label has to
  // measure itself again at this point.
  label->SetFocusControl(name);
  QCOMPARE(label->FocusControl(), name);
  QCOMPARE(shown.buddy(), &Widget(*name));
  // Now it marks the key, and takes no room.
  QCOMPARE(label->Width(), plain->Width());
  QCOMPARE(ToQString(label->Caption()), QString("&TName"));

  QVERIFY(Activate(form));
  // The focus starts in the other edit box, so that finding it in the first one afterwards is the
  // work of Alt+T.
  call->SetFocus();
  QVERIFY(Widget(*call).hasFocus());
  QTest::keyClick(&Widget(form), Qt::Key_T, Qt::AltModifier);
  QVERIFY(Widget(*name).hasFocus());
  // Ready to be typed over, as after Tab.
  QCOMPARE(Widget(*name).selectedText(), QString("Test Contest"));
}

void TControlsTest::ComboBoxItemsAndChange() {
  TForm form;
  form.SetClientSize(300, 100);
  auto* combo = new TComboBox(&form);
  combo->SetBounds(8, 8, 180, 21);
  int changes = 0;
  combo->SetOnChange([&](TObject* sender) {
    QCOMPARE(sender, combo);
    ++changes;
  });
  const std::vector<std::string> bands{"2 m (144 MHz): 120 QSOs", "70 cm (432 MHz): 35 QSOs",
                                       "23 cm (1.3 GHz): 4 QSOs"};
  combo->SetItems(bands);
  QComboBox& box = Widget(*combo);
  QVERIFY(!box.isEditable());
  QCOMPARE(box.count(), 3);
  QVERIFY(combo->Items() == bands);
  // A QComboBox chooses its first item by itself when items are added to an empty one; the
  // toolkit's leaves the choice open.
  QCOMPARE(combo->ItemIndex(), -1);
  QCOMPARE(ToQString(combo->Text()), QString());
  combo->SetItemIndex(1);
  QCOMPARE(combo->ItemIndex(), 1);
  QCOMPARE(ToQString(combo->Text()), QString("70 cm (432 MHz): 35 QSOs"));
  // One past the last of three items, which clears the choice.
  combo->SetItemIndex(3);
  QCOMPARE(combo->ItemIndex(), -1);
  // Choices made by the program do not call the handler, whether they set or clear one; the key
  // below does.
  QCOMPARE(changes, 0);
  combo->SetDropDownCount(12);
  QCOMPARE(box.maxVisibleItems(), 12);

  QVERIFY(Activate(form));
  combo->SetItemIndex(0);
  combo->SetFocus();
  QTest::keyClick(&box, Qt::Key_Down);
  QCOMPARE(combo->ItemIndex(), 1);
  QCOMPARE(changes, 1);
  // New items drop the old choice, again without calling the handler.
  combo->SetItems({"6 m (50 MHz): 3 QSOs"});
  QCOMPARE(combo->ItemIndex(), -1);
  QCOMPARE(changes, 1);
}

// Along each axis, a control anchored to both sides stretches by the form's change, one anchored
// to the far side moves by it, one anchored to the near side stays, and one anchored to neither
// moves by half of it.
void TControlsTest::Anchors_data() {
  QTest::addColumn<unsigned>("anchors");
  QTest::addColumn<QRect>("grown");   // the client area 100 wider, 60 higher
  QTest::addColumn<QRect>("shrunk");  // the client area 150 narrower, 150 lower
  // Placed at 10, 10, 50, 50 in the grown form, which then comes back.
  QTest::addColumn<QRect>("placedAgain");
  const QRect placed(40, 50, 100, 60);
  QTest::newRow("left top") << unsigned(akLeft | akTop) << placed << placed
                            << QRect(10, 10, 50, 50);
  // 100 wide and 60 high grow by 100 and 60 to 200 x 120. With the form 150 smaller each way both
  // sizes would be negative and stop at 0.
  QTest::newRow("all sides") << unsigned(akLeft | akTop | akRight | akBottom)
                             << QRect(40, 50, 200, 120) << QRect(40, 50, 0, 0)
                             << QRect(10, 10, 0, 0);
  // 40 + 100 = 140 and 50 + 60 = 110 in the larger form; 40 - 150 = -110 and 50 - 150 = -100 in
  // the smaller one. A place, unlike a size, may go below 0.
  QTest::newRow("right bottom") << unsigned(akRight | akBottom) << QRect(140, 110, 100, 60)
                                << QRect(-110, -100, 100, 60) << QRect(-90, -50, 50, 50);
  QTest::newRow("left right top") << unsigned(akLeft | akRight | akTop)
                                  << QRect(40, 50, 200, 60) << QRect(40, 50, 0, 60)
                                  << QRect(10, 10, 0, 50);
  // Across, half of the change: 40 + 50 = 90, and 40 - 75 = -35. Down, all of it, as for the row
  // above that is anchored to the bottom.
  QTest::newRow("bottom, centred") << unsigned(akBottom) << QRect(90, 110, 100, 60)
                                   << QRect(-35, -100, 100, 60) << QRect(-40, -50, 50, 50);
  QTest::newRow("none") << 0u << QRect(90, 80, 100, 60) << QRect(-35, -25, 100, 60)
                        << QRect(-40, -20, 50, 50);
}

// The form resized by the program and by the user: the control moves and
// stretches from where it was placed, and reports where it stands, also to
// the form's resize handler.
void TControlsTest::Anchors() {
  QFETCH(unsigned, anchors);
  QFETCH(QRect, grown);
  QFETCH(QRect, shrunk);
  QFETCH(QRect, placedAgain);
  TForm form;
  // The other border styles hold their size, so the resizing by the user further down needs this
  // one.
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetClientSize(300, 200);
  auto* control = new TListView(&form);
  control->SetBounds(40, 50, 100, 60);
  control->SetAnchors(anchors);
  QCOMPARE(control->Anchors(), anchors);
  const auto place = [&] {
    return QRect(control->Left(), control->Top(), control->Width(), control->Height());
  };
  form.SetClientSize(400, 260);
  QCOMPARE(place(), grown);
  QCOMPARE(Widget(*control).geometry(), grown);
  form.SetClientSize(150, 50);
  QCOMPARE(place(), shrunk);
  // Back at its first size the form has the control exactly where it was placed. A width that
  // stopped at 0 has to return to 100, so the new bounds are reckoned from the placing and not
  // from the last bounds.
  form.SetClientSize(300, 200);
  QCOMPARE(place(), QRect(40, 50, 100, 60));

  // The resize handler finds the control where its anchors have put it.
  QRect atResize;
  form.SetOnResize([&](TObject* sender) {
    QCOMPARE(sender, &form);
    atResize = Widget(*control).geometry();
  });
  QVERIFY(Activate(form));
  QDialog& window = Widget(form);
  // Resized through Qt, as the user does it. The change may arrive later through the event loop,
  // which is why the next check tries repeatedly.
  window.resize(window.size() + QSize(100, 60));
  QTRY_COMPARE(form.ClientWidth(), 400);
  QCOMPARE(form.ClientHeight(), 260);
  QCOMPARE(place(), grown);
  QCOMPARE(atResize, grown);
  // Placing the control anew makes the present form, 400 x 260, the one its anchors are reckoned
  // from. The form then shrinks by 100 and 60, so a control anchored at the right goes from 10 to
  // -90.
  control->SetBounds(10, 10, 50, 50);
  window.resize(window.size() - QSize(100, 60));
  QTRY_COMPARE(form.ClientWidth(), 300);
  QCOMPARE(place(), placedAgain);
  QCOMPARE(atResize, placedAgain);
}

// Anchors work against the direct parent. The form grows by 200 and 100: the panel moves down by
// 100 and widens by 200, and the button inside it follows the panel's right edge.
void TControlsTest::AnchorsInsideAPanel() {
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetClientSize(300, 200);
  auto* panel = new TPanel(&form);
  panel->SetBounds(0, 150, 300, 50);
  panel->SetAnchors(akLeft | akRight | akBottom);
  auto* button = new TBitBtn(panel);
  button->SetBounds(200, 10, 80, 25);
  button->SetAnchors(akRight | akTop);
  form.SetClientSize(500, 300);
  QCOMPARE(QRect(panel->Left(), panel->Top(), panel->Width(), panel->Height()),
           QRect(0, 250, 500, 50));
  // In the panel's coordinates: 200 + 200 = 400 across, and still 10 from the panel's top although
  // the panel itself has moved.
  QCOMPARE(Widget(*button).geometry(), QRect(400, 10, 80, 25));
}

void TControlsTest::SizeableFormKeepsItsSmallestSize() {
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetBorderIcons(biSystemMenu | biMaximize);
  form.SetClientSize(500, 300);
  form.SetMinClientSize(320, 200);
  QCOMPARE(form.MinClientWidth(), 320);
  QCOMPARE(form.MinClientHeight(), 200);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, 484, 250);
  list->SetAnchors(akLeft | akTop | akRight | akBottom);
  QVERIFY(Activate(form));
  QDialog& window = Widget(form);
  QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  QCOMPARE(form.ClientWidth(), 500);
  QCOMPARE(form.ClientHeight(), 300);
  window.resize(100, 100);
  QTRY_COMPARE(form.ClientWidth(), 320);
  QCOMPARE(form.ClientHeight(), 200);
  // The list leaves 500 - 484 = 16 of the width and 300 - 250 = 50 of the height free, so at the
  // smallest size it gets 320 - 16 = 304 and 200 - 50 = 150.
  QCOMPARE(list->Width(), 304);
  QCOMPARE(list->Height(), 150);
  // Maximised, the controls take the whole screen's room.
  window.showMaximized();
  // Waits for the window system to finish maximising; any width above the 500 it had shows that it
  // has.
  QTRY_VERIFY(form.ClientWidth() > 500);
  QCOMPARE(list->Width(), form.ClientWidth() - 16);
  QCOMPARE(list->Height(), form.ClientHeight() - 50);
}

void TControlsTest::SizeableFormFitsTheScreenWhenFirstShown() {
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetPosition(TPosition::poScreenCenter);
  // The part of the screen that windows may use, without any task bar or dock.
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  form.SetClientSize(room.width() + 300, room.height() + 200);
  form.SetMinClientSize(200, 150);
  auto* list = new TListView(&form);
  list->SetBounds(8, 8, room.width() + 284, room.height() + 150);
  list->SetAnchors(akLeft | akTop | akRight | akBottom);
  auto* ok = new TBitBtn(&form);
  // The right edge is at 200 + 76 = 276 past the room's width, 24 short of the form's 300; the
  // bottom is at 170 + 25 = 195, 5 short of 200. These two gaps have to survive the shrinking.
  ok->SetBounds(room.width() + 200, room.height() + 170, 76, 25);
  ok->SetAnchors(akRight | akBottom);
  form.Show();
  QDialog& window = Widget(form);
  QTRY_VERIFY(room.contains(window.frameGeometry()));
  // The window with its frame fills the room exactly, so it has been made no smaller than needed.
  QCOMPARE(window.frameGeometry().size(), room.size());
  QCOMPARE(list->Width(), form.ClientWidth() - 16);
  QCOMPARE(ok->Left() + ok->Width(), form.ClientWidth() - 24);
  QCOMPARE(ok->Top() + ok->Height(), form.ClientHeight() - 5);
  form.Hide();
  // Later showings keep the size the user left.
  window.resize(400, 300);
  form.Show();
  QCOMPARE(window.size(), QSize(400, 300));
}

void TControlsTest::FixedFormsStayFixed() {
  for (const TBorderStyle style : {TBorderStyle::bsSingle, TBorderStyle::bsDialog}) {
    TForm form;
    form.SetBorderStyle(style);
    form.SetClientSize(317, 277);
    form.Show();
    QDialog& window = Widget(form);
    // With equal limits Qt itself refuses every other size, by the user or by the program.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(form.ClientWidth(), 317);
    QCOMPARE(form.ClientHeight(), 277);
    window.resize(600, 600);
    QCOMPARE(form.ClientWidth(), 317);
  }
}

// The keys are meant for the form's buttons, so each control named here has to let them through:
// Esc ends the form as Cancel does, Enter as OK does.
void TControlsTest::TabAndEscAcrossTheControls_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("result");
  QTest::newRow("Esc in the edit box") << "edit" << int(Qt::Key_Escape) << int(mrCancel);
  QTest::newRow("Esc in the combo box") << "combo" << int(Qt::Key_Escape) << int(mrCancel);
  QTest::newRow("Esc in the list") << "list" << int(Qt::Key_Escape) << int(mrCancel);
  // The default button stays the default after the focus has passed the
  // other buttons.
  QTest::newRow("Enter in the edit box") << "edit" << int(Qt::Key_Return) << int(mrOk);
  QTest::newRow("Enter in the list") << "list" << int(Qt::Key_Return) << int(mrOk);
}

void TControlsTest::TabAndEscAcrossTheControls() {
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(int, result);
  TForm form;
  form.SetBorderStyle(TBorderStyle::bsSizeable);
  form.SetClientSize(400, 300);
  auto* edit = new TEdit(&form);
  edit->SetBounds(8, 8, 150, 21);
  auto* combo = new TComboBox(&form);
  combo->SetBounds(8, 40, 150, 21);
  combo->SetItems({"2 m", "70 cm"});
  auto* list = new TListView(&form);
  list->SetBounds(8, 70, 384, 180);
  list->SetColumns(Columns());
  list->SetItems({{{"a.edi"}}, {{"b.edi"}}});
  auto* ok = new TBitBtn(&form);
  ok->SetBounds(230, 265, 76, 25);
  ok->SetKind(TBitBtnKind::bkOK);
  auto* cancel = new TBitBtn(&form);
  cancel->SetBounds(316, 265, 76, 25);
  cancel->SetKind(TBitBtnKind::bkCancel);
  // Set after all five controls exist, and with the cancel button last, which the Shift+Tab below
  // relies on.
  form.SetTabOrder({edit, combo, list, ok, cancel});
  form.SetActiveControl(edit);
  // The first control stands again at the end, so that five Tabs go right round; the loop starts
  // at 1 because the form opens with the focus in the edit box.
  const std::vector<TControl*> order{edit, combo, list, ok, cancel, edit};
  TControl* last = from == "edit" ? static_cast<TControl*>(edit)
                   : from == "combo" ? static_cast<TControl*>(combo)
                                     : list;
  // Collects what went wrong while the form is shown. A failed check there would return from the
  // function alone and leave the form open.
  QStringList astray;
  TWhenModal when([&](QWidget& window) {
    for (size_t i = 1; i < order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget() != &Widget(*order[i]))
        astray << QString("Tab %1 went to a %2").arg(i).arg(
                      QApplication::focusWidget()->metaObject()->className());
    }
    // From the first control backwards is the last one, so the order is closed in both directions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    if (QApplication::focusWidget() != &Widget(*cancel)) astray << "Shift+Tab went astray";
    last->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // If the key has failed, the window is closed from here so that ShowModal returns. The note
    // makes the test fail even when closing happens to give the result expected.
    if (window.isVisible()) {
      astray << "the key left the form open";
      window.close();
    }
  });
  QCOMPARE(int(form.ShowModal()), result);
  QVERIFY(when.Acted());
  QCOMPARE(astray, QStringList{});
}

void TControlsTest::ClipboardRoundTrip() {
  const std::string report = "/logs/a.edi: 12 QSOs, converts\n/logs/Ärnö.edi:3: warning: x\n";
  // A known text first, so that whatever an earlier program left on the clipboard cannot pass for
  // the report.
  QApplication::clipboard()->setText("before");
  Clipboard().SetAsText(report);
  // Read once through Qt and once through the toolkit, as two opposite errors in converting the
  // line breaks or the "Ä" would cancel out in the toolkit's own round trip.
  QCOMPARE(QApplication::clipboard()->text(), ToQString(report));
  QCOMPARE(Clipboard().AsText(), report);
  QApplication::clipboard()->setText("from elsewhere");
  QCOMPARE(ToQString(Clipboard().AsText()), QString("from elsewhere"));
}

int main(int argc, char* argv[]) {
  // Comes before everything else, since Qt allows no widget before its application object exists,
  // and lives until the tests are over.
  TApplication application(argv[0]);
  application.SetTitle("Kestrane");
  TControlsTest test;
  // The result is the number of failed tests, so the program exits with 0 when all have passed.
  return QTest::qExec(&test, argc, argv);
}

#include "ControlsTest.moc"
