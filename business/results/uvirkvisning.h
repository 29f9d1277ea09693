// The read-only result windows of the business module (tax computation, year-end specification,
// the simulations' results): the entry windows' table with every cell read-only, no check, no
// business tabs and nothing saved; one tab over the grid and, for the simulations, a print
// button below it. The main window holds each in a pointer of its own.
#pragma once

#include <QPointer>
#include <string>

#include "business/forms/uvirkindtast.h"

class QPushButton;
class QTabBar;
class TPrtPrinter;

struct TVirkVisningOpsaetning {
  TVirkIndtastArt Kode;
  int ValueCols;
  const char* Name;
  const char* Caption;
  const char* TabCaption;
  int Width, Height;
  long HelpContext;
  bool PrintButton;
  // The main window's pointer to the window.
  QPointer<QWidget> TMainForm::*Holder;
};

class TfVirkVisning : public TfVirkIndtast {
  Q_OBJECT
public:
  TfVirkVisning(TMainForm& main, const TVirkVisningOpsaetning& op, uint8_t firstPerson = 1, uint8_t lastPerson = 2);

  QTabBar* NoteBook = nullptr;
  QWidget* Panel2 = nullptr;
  QPushButton* UdskrivBtn = nullptr;
  // The printer of the print button: the program's unless a test records.
  TPrtPrinter* Printer;
  long HelpContext;

  // The rows: text number and kind.
  int ColumnKind(int) const override { return 0; }
  void StoreValues(int) override {}
  bool CheckForm(int&, int&, int&) override { return true; }
  void SetCaption(int) override {}
  long FormHelpContext() const override { return HelpContext; }
  bool TellsMainOfChange() const override { return false; }
  bool Registered() const override;
  void BuildRows() override;

  void FormActivate() override;
  void FormDeactivate() override;
  void FormCloseQuery(bool& canClose) override;
  // The printout of the print button (kinds 2 and 3 of the print form).
  virtual void Print(TPrtPrinter&) {}
  // "Grafik" on for the printout, and back as it was afterwards whatever happens.
  void UdskrivBtnClick();

protected:
  void Unregister() override;
  // Whether this activation computes the values again.
  virtual bool RecomputeOnActivate() { return true; }
  // Each value of a column in row order of the value rows (kinds 3 and 4).
  void LoadColumn(int col, const double* values, int count);

private:
  QPointer<QWidget> TMainForm::*FHolder;
};
