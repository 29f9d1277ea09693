// The letting of one property: the income lines, the expense lines, the taxation method (the
// standard deduction or the actual expenses), the standard deduction and a holiday home's 40 %
// deduction of this year and last year, and the letting result for the tax return.
#pragma once

#include "accounts/forms/uprliste.h"
#include "kit/widgets/entrygrid.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class TUdlejObj;
class TEjendomObj;

inline constexpr int cKindEjdUdl = 17;

class TfEjdUdl : public TfPrListe {
  Q_OBJECT
public:
  // Nr: the property's row in the customer's property list.
  TfEjdUdl(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr);
  ~TfEjdUdl() override;
  static TPrIndParams Parameters();

  enum : int { ctTekst1, ctVaerdier1, ctVaerdier1Ex, ctBilag1, ctNote1 };
  enum : int { ctTekst2, ctVaerdier2, ctVaerdier2Ex, ctFradrag2, ctBilag2, ctNote2 };
  // The deduction table: rows 1 "Bundfradrag", 2 "40 % fradrag"; columns 1 this year, 2 last year.
  enum : int { rwBundfradrag = 1, rwFradrag40 = 2 };

  const int Nr;
  TEjendomObj& Ejendom() const;
  TUdlejObj& Udlejning() const;

  // The expense lines and the deductions.
  TEntryGrid UdgiftGrid, UdlejGrid;
  TOvcTable* InputTable2 = nullptr;
  TOvcTable* UdlejTable = nullptr;
  QPushButton *InsBtn2 = nullptr, *DelBtn2 = nullptr, *DelAllBtn2 = nullptr;
  QGroupBox* GroupBoxFradrag = nullptr;
  QWidget* MetodePanel = nullptr;
  QRadioButton *RBtnBundFradrag = nullptr, *RBtnUdgifter = nullptr;
  // The popup's sort item of the expense table, its column in the item's data.
  QAction* piSortInputTable2 = nullptr;
  // The table entered last: 1 income, 2 expenses, 3 deductions.
  int LastTable = 1;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  std::string InputTypeTitle() const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override { return 1; }
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  void TakeCopy() override;
  bool ListChanged() const override;
  void RestoreCopy() override;
  void DropCopy() override;
  void FormActivate() override;
  void FormClose(TCloseAction& action) override;

  // The expense table's and the deduction table's own steps.
  void RBtnBundFradragClick();
  void ToggleEjFradrag();
  void InsBtn2Click();
  void DelBtn2Click();
  void DelAllBtn2Click();
  void EditNote2();
  bool InputTable2KeyDown(int key, Qt::KeyboardModifiers mods);
  void InputTable1MouseMove(int row, int col) override;
  void InputTable2MouseMove(int row, int col);
  void UdlejTableMouseMove(int row, int col);
  void piSortInputTable2Click();
  void InputTable2DragDrop(int row, int col, const std::string& text);
  void UdlejTableDragDrop(int row, int col, const std::string& text);
  // The tables' read-only cells.
  bool IsUdgiftCellReadOnly(int r, int col) const;
  bool IsUdlejCellReadOnly(int r, int col) const;

protected:
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  TObjList& Udgifter() const;
  void LoadUdgifter();
  void LoadUdlej();
  void EnterTable(int table);
  void BuildLetting();
  struct TUdgiftScope;
  // The list the template's list steps work on: 1 the income lines, 2 the expense lines.
  int FListe = 1;
  bool FActivated = false;
  std::unique_ptr<TUdlejObj> FCopy;
  QWidget *Panel5 = nullptr, *Panel6 = nullptr;
  // The expense table's own last sorted column (none yet) and direction.
  int FUdgiftSortKolonne = -1;
  bool FUdgiftStigende = true;
};
