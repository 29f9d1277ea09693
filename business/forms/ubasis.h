// The basic data window "Basisoplysninger": per person the scheme of the income year and of the
// year before, whether VSO was used in the four years before that, and the balances last year's
// scheme carries into this year.
#pragma once

#include "business/forms/uvirkindtast.h"

class QComboBox;
class QLabel;
class TNotebook;

class TfBasis : public TfVirkIndtast {
  Q_OBJECT
public:
  TfBasis(TMainForm& main, uint8_t personCount);

  const uint8_t PersonCount;
  TNotebook* NoteBook = nullptr;
  QWidget* Panel2 = nullptr;
  QLabel *LP1 = nullptr, *LP2 = nullptr, *LVSOiAar = nullptr, *LVSOExAar = nullptr, *LVSOEx5Aar = nullptr;
  QComboBox *CoVOiAar1 = nullptr, *CoVOiAar2 = nullptr, *CoVOExAar1 = nullptr, *CoVOExAar2 = nullptr,
            *CoVO5ExAar1 = nullptr, *CoVO5ExAar2 = nullptr;

  std::vector<RowDef> RowList() const override;
  int ColumnKind(int col) const override { return col == 1 || col == 2 ? 1 : 0; }
  void BuildRows() override;
  void LoadValues(int virk) override;
  void StoreValues(int virk) override;
  bool CheckForm(int& answer, int& col, int& row) override;
  void SetCaption(int) override {}
  long FormHelpContext() const override { return 2200; }
  bool OtherAnswer(int answer) override;
  void BeforeLeave() override;

  void ShowChoices();
  void StoreChoices();
  void ShowHideFourYear();
  bool ChoicesChanged();
  void SetSchemeLocks(int row, int person);
  void MoveToSchemeRow();
  void VOAarOnChange();
  void InputTable1OnExit();
  // The cursor to the rows of the previous year's scheme when ChoicesChanged found it changed.
  void MoveAfterSchemeChange();
  // Ctrl+F5: an image of the window on the program's printer.
  void PrintFormImage();

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void FormCreate() override;
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;
  void TakeFocusBack() override;

private:
  QComboBox* Scheme(int person) const { return person == 1 ? CoVOiAar1 : CoVOiAar2; }
  QComboBox* LastYear(int person) const { return person == 1 ? CoVOExAar1 : CoVOExAar2; }
  QComboBox* FourYear(int person) const { return person == 1 ? CoVO5ExAar1 : CoVO5ExAar2; }
  bool FMoveToScheme = false;
  bool FShowing = false;
};

void RegisterBasis();
