// "Kapitalforklaring vedrørende 2009 for Person n": one person's wealth at the start and the
// end of the year and the two-sided statement whose net wealth, totals and balancing private
// consumption the recomputation derives. Side A is the person's first amount cell (opening
// wealth, expenses), side B the second (closing wealth, income).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "taxmodule/uskatind.h"

class TKundeSession;

// "21011" for field 11 ... "21108" for field 108; empty for a field without a specification.
std::string GetKapForklarTekstNr(int fieldNo);

class TfKapForklar : public TfTqZediInd {
  Q_OBJECT
public:
  TfKapForklar(QWidget* owner, TKundeSession& kunde, int person, bool autoEnter, uint8_t scaleOption);

  // Sides a row uses.
  enum TSide : uint8_t { IngenSide = 0, KunB = 1, KunA = 2, Begge = 3 };
  // Row kinds besides those of every window.
  static constexpr uint8_t cRowSection = 4, cRowTitles = 5;
  struct TRaekke {
    uint8_t Kind;
    int Felt;   // the field of the specification; 0 none
    int Tekst;  // 0 for the fixed texts
    int Blok;
    TSide Side;
    int Overskrift;  // the fixed text of a title or section row
  };
  static const std::vector<TRaekke>& Rows();
  // The amount heading and the person's value column of a field's specification from grid
  // column 2 (side A) or 5 (side B); raises for any other column.
  static int SpecKind(int fieldNo, int gridColumn);

  int Person() const { return FPerson; }
  // Column kind 2 goes to side B, any other to side A.
  int RemarkColumn(const TBemaerkning& bem) const override;
  double Side(int row, int side) const;  // the shown amount of side 1 (A) or 2 (B)

  // What the main window supplies: the specification of the person's value column of FieldNo,
  // modal, over Block; true on OK with HasLines.
  std::function<bool(int person, int valueColumn, int fieldNo, int textNo, const std::string& numberText, int kind,
                     TFeltCelle& block, bool& hasLines)>
      OpenSpec;

protected:
  void FormCreate() override;
  void BuildRows(KtRec& reader) override;
  void RowAdded(int page, int row) override;
  bool StoresFullYear(int) const override { return false; }
  bool CellChanged() override;
  void ShowRowExtra(int row) override;
  bool CellTakesNumber(int, int) const override { return false; }
  void CellEdited(int row, int col) override;
  bool OpenSubSpec(int person, int row, bool& accepted, int textNo, int fieldNo) override;
  bool AcceptDrop(int column, int row, TFeltCelle& block, bool& accepted, double amount) override;

private:
  int FPerson;
  std::vector<TSide> FSides;  // by row 1 .. capacity at [row - 1]
  std::vector<int> FOverskrift;
  int FAdding = 0;  // the row table's index of the row being added
};
