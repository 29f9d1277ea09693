// The quick entry "Kort indtastning": the customer's input amounts replaced by three main
// figures per person (personal income, capital income, deductions), computed at every change;
// on OK the user decides whether the main figures replace the customer's input.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/feltcelle.h"
#include "data/kunderec.h"
#include "data/kundesession.h"
#include "data/sum1rec.h"
#include "kit/widgets/entrygrid.h"
#include "taxmodule/uskatind.h"

class QLabel;
class QPushButton;
class TKundeBeregning;
class TOvcTable;

inline constexpr int cKvikRaekker = 11;
inline constexpr int cKvikTekstKol = 0, cKvikFelt1Kol = 1, cKvikFelt2Kol = 2, cKvikPerson1Kol = 3;

class TfKvikInd : public TfTqZediInd {
  Q_OBJECT
public:
  // KontoTekstFil: the account texts file; FormMode as the main window gives it.
  TfKvikInd(QWidget* owner, TKundeSession& s, TKundeBeregning& beregning, int formMode,
            const std::string& kontoTekstFil);

  struct TRaekke {
    int32_t Felt1 = 0, Felt2 = 0;
    int32_t TekstNr = 0;
    uint8_t Art = 0;  // 0 input, 1 result, 2 highlighted result
    long Help = 0;
    std::string Tekst;
    bool Kendt = false;  // the account texts file holds its text
    TFeltCelle Gemt{}, Vist{};
  };
  std::array<TRaekke, cKvikRaekker> Raekker;  // rows 1..11

  bool HadMainFigures = false;
  bool FiguresChanged = false;
  bool ComputedOk = false;
  bool ToPersoner = false;
  const int FormMode;
  // The customer marked changed (the main window's SetDataChanged).
  std::function<void()> MarkCustomerChanged;

  TEntryGrid Grid;
  TOvcTable* InputTable;
  QLabel* lblBeregner;
  QPushButton* TQOk1;

  TRaekke& Raekke(int row) { return Raekker[static_cast<std::size_t>(row - 1)]; }
  // An amount of rows 1 to 3 typed for the person (the table's done-edit).
  void SetHovedtal(int row, int person, double amount);
  void InputTableDoneEdit(int row, int col);
  // The calculator's result dropped on a cell.
  void DropOnCell(int row, int col, const std::string& text);
  // The OK button; the table runs it too when the focus leaves it (FraTabel), and then does not
  // close a window without main figures.
  void TQOk1Click(bool fraTabel = false);
  // The figures of the rows into the tax record.
  void StoreFigures();
  void QuickComputation();
  // Every record back as it was when the window opened.
  void RestoreBackups();
  // The remark's field and person: its cell of rows 1 to 3 gets the focus.
  void FocusRemark(uint16_t number, uint8_t person);

  void Recalculate(int mode) override;
  void NextField() override;
  void EndEdit() override;
  void ShowData() override;
  void StoreToCustomer() override {}
  bool HasChanged() override { return false; }
  void StoreRows() override {}
  bool IsActiveEntryForm() override { return false; }
  // The window keeps its own modal OK and close box instead of the leave-and-close checks.
  bool IsOpen() override { return false; }
  bool ValidateEntries() override { return true; }
  long GetFieldHelpContext() override;

protected:
  void FormCreate() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

private:
  void BuildRows();
  void FillResultRows();
  void ShowRows();
  void ApplyChange();
  // A result that ends the window, set by its OK.
  void CloseWith(TModalResult result);
  TKundeSession& S;
  TKundeBeregning& Beregning;
  std::string KontoTekstFil;
  std::unique_ptr<TKundeRec> KundeBackup;
  std::unique_ptr<TSum1Rec> Sum1Backup;
  bool FOkResult = false;
  bool FIOk = false;
};

class TMainForm;
// The main window's quick entry: true when the window closed with OK.
bool VisKortIndtastning(TMainForm& m, int formMode);
void RegisterKortIndtastning();
