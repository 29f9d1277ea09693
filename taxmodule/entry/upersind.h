// "Indtastning af personlig indkomst": the AM-liable and other personal income on the first
// page, the deductions in personal income on the second; a part-year person's amounts turned
// into whole-year amounts by field group, and three kinds of line specification.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "taxmodule/uskatind.h"

class TKundeSession;

// How a typed amount of a part-year person becomes its whole-year amount.
struct THelaarsVej {
  enum TKind : uint8_t { None, Gruppe, Par, Felt1201 };
  TKind Kind = None;
  int Rutine = 0;  // the group routine
};
THelaarsVej HelaarsVej(int textNo);
// The whole-year entry marker of the row's text number ("T201" ...), empty when none.
std::string HelaarsMarkoer(int textNo);

// The sub-specification window a field of the window opens.
enum class TPersSpecArt : uint8_t { Ingen, Bidrag, Skat, Generel };
struct TPersSpec {
  TPersSpecArt Art = TPersSpecArt::Ingen;
  int Kind = 0;                   // the tax kind (contribution, tax) or the amount column (general)
  std::array<int, 6> Blokke{};    // the field blocks handed over (contribution: six, tax: two)
};
TPersSpec PersSpec(int fieldNo);

class TfPersInd : public TfTqZediInd {
  Q_OBJECT
public:
  TfPersInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption, bool estate1,
            bool estate2);

  // The rows of page 1 under final or preliminary tax, and of page 2.
  static std::array<std::vector<TEntryRowDef>, 2> Rows(bool final);
  static std::string Overskrift(int n);

  bool HasUskiftetBo() const;
  bool HasSkiftetBoAndSurvivor() const;

  // What the main window supplies: the contribution and the income-and-tax specifications,
  // modal. GridColumn 2 or 5; Blocks the field blocks in the record, which OK fills. True on
  // OK, with HasLines.
  using TSpecAabner = std::function<bool(TPersSpecArt art, int gridColumn, int fieldNo, int textNo, int kind,
                                         bool partYear, int person, const std::array<int, 6>& blocks,
                                         bool& hasLines)>;
  TSpecAabner OpenSpec12;

protected:
  void BuildRows(KtRec& reader) override;
  void RowAdded(int page, int row) override;
  bool CellChanged() override;
  void StoreRow(bool fromSubSpec) override;
  bool FullYearDiffers(int row, int person, int textNo) const override;
  bool OpenSubSpec(int person, int row, bool& accepted, int textNo, int fieldNo) override;
  void LastRowEnter(int column) override;

private:
  int FHeading = 0;  // the heading of the row being added
};
