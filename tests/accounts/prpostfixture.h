// A record entry form opened through its menu item of the accounts module's main window, on a
// couple or (Enlig) a single customer: its list, typing into its tables, the file's records, the
// keys and clicks on its check-box cells and the line dialogs they open.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/forms/uaktvtil.h"
#include "accounts/forms/uprpost.h"
#include "prformfixture.h"
#include "prmodulfixture.h"

// F is the form; the member says its kind, menu item, list and registration.
template <class F>
struct RecordForm : PRModulTest {
  virtual int Kind() const = 0;
  virtual const char* Item() const = 0;
  virtual std::unique_ptr<TObjList>& Slot(TRKundeObj& k) = 0;
  virtual void Register() = 0;
  void SetUp() override {
    PRModulTest::SetUp();
    RegisterPRIndtastning();
    Register();
    MakeKunde([this](TStamdataRec& st) {
      if (Enlig) st.CivilSt = 2;
    });
    Open();
  }
  void TearDown() override {
    if (Form && Form->OpenForm(Kind())) {
      Form->CloseChildren();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      delete Form->OpenForm(Kind());
    }
    PRModulTest::TearDown();
  }
  TPRKundeSession& S() { return Form->PR; }
  TObjList& List() {
    auto& slot = Slot(S().Kunde());
    if (!slot) slot = std::make_unique<TObjList>();
    return *slot;
  }
  template <class R>
  R& Add(std::unique_ptr<R> r) {
    if (List().GetCount() == 0) List().Add(std::make_unique<R>());
    R* p = r.get();
    List().Add(std::move(r));
    return *p;
  }
  F* Show() {
    QAction* item = Form->Handling(Item());
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    auto* f = dynamic_cast<F*>(Form->OpenForm(Kind()));
    if (f) f->Activate();
    return f;
  }
  bool CloseAll() {
    const bool closed = Form->CloseChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed && !Form->OpenForm(Kind());
  }
  static void Type(TOvcTable* t, const QString& text) {
    QTest::keyClicks(t, text);
    QTest::keyClick(t, Qt::Key_Return);
  }
  void TypeAmount(F* f, int row, int col, const QString& text) {
    ASSERT_TRUE(f->InputGrid.SetActiveCell(row, col)) << row << "," << col;
    Type(f->InputTable1, text);
  }
  void TypeHeader(F* f, int col, const QString& text) {
    ASSERT_TRUE(f->HeaderGrid.SetActiveCell(1, col)) << col;
    Type(f->HeaderTable, text);
  }
  static void TypeLine(TfTilAfgDialog& d, int row, int col, const QString& text) {
    ASSERT_TRUE(d.InputGrid.SetActiveCell(row, col)) << row << "," << col;
    Type(d.InputTable1, text);
  }
  // The record as the customer file holds it now.
  template <class R>
  const R& Saved(int i) {
    File = ReadPR();
    return *static_cast<const R*>(Slot(*File->Kunde)->GetItem(i));
  }
  // A key on the check box of Row; the dialog of class G that opens runs Step.
  template <class G>
  bool KeyOnCheck(F* f, int row, int key, Qt::KeyboardModifiers mods, std::function<void(G&)> step) {
    bool ran = false;
    WhenShown<G>([&](G& d) {
      ran = true;
      step(d);
    });
    EXPECT_TRUE(f->InputGrid.SetActiveCell(row, 1)) << row;
    QTest::keyClick(f->InputTable1, static_cast<Qt::Key>(key), mods);
    return ran;
  }
  // A click of the mouse on the cell.
  static void Click(TOvcTable* t, int row, int col) {
    t->scrollTo(t->model()->index(row, col));
    const QRect rect = t->visualRect(t->model()->index(row, col));
    ASSERT_TRUE(t->viewport()->rect().contains(rect.center())) << row << "," << col;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, rect.center());
  }
  bool Enlig = false;
  std::unique_ptr<TPrvdPRKundeObj> File;
};

// The cells of the form's two tables that look active, "header" or "lines" for each.
template <class F>
std::vector<std::string> ActiveCells(F& f) {
  std::vector<std::string> shown;
  const std::pair<const char*, const TEntryGrid*> grids[] = {{"header", &f.HeaderGrid}, {"lines", &f.InputGrid}};
  for (const auto& [name, grid] : grids)
    for (int r = 0; r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c)
        if (grid->View(r, c).Active) shown.push_back(std::string(name) + " " + std::to_string(r) + "," + std::to_string(c));
  return shown;
}

// Only the table being worked in shows its active cell: the record's header row gives up its
// highlight while the lines below have the focus, the lines theirs while the header has it.
template <class F>
void ExpectOneActiveCell(F* f) {
  ASSERT_TRUE(f);
  QApplication::setActiveWindow(f);
  for (const bool header : {true, false, true}) {
    SCOPED_TRACE(header ? "the header focused" : "the lines focused");
    (header ? static_cast<QWidget*>(f->HeaderTable) : f->InputTable1)->setFocus();
    QCoreApplication::processEvents();
    const std::vector<std::string> shown = ActiveCells(*f);
    ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[0].rfind(header ? "header" : "lines", 0), 0u) << shown[0];
  }
}
