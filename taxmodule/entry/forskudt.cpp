#include "taxmodule/entry/forskudt.h"

#include "data/helaar.h"
#include "data/kundesession.h"
#include "taxmodule/vinduer.h"

namespace {

struct TForskudtRow {
  int Felt;
  const char* Nr;
  uint8_t Kind;
  int Help;
  const char* Rb;  // under final tax
};

constexpr TForskudtRow cRows[] = {
    {261, "261", cRowEditable, 72, "91"},   {266, "266", cRowEditable, 266, "  "},
    {7266, "   ", cRowEditable, 7266, "  "}, {917, "917", cRowEditable, 924, "92"},
    {918, "918", cRowEditable, 925, "93"},  {919, "919", cRowLocked, 15035, "  "},
    {923, "923", cRowLocked, 9230, "  "},
};

// The rows whose change clears the person's mark that group 1201 is entered as full-year
// amounts, and whose part-year change recomputes that group first.
bool Is1201Row(int felt) { return felt == 261 || felt == 266; }

}  // namespace

TfForskudt::TfForskudt(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                       bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fForskudt");
  SetCaption("Bagudforskudt indkomstår");
  HelpContext = 900;
  Kunde = &kunde;
  RowCapacity = 8;
  CheckKind = 16;
  EntryKind = 23;
  RecalcPersonAmounts = false;
  // Its stores leave the foreign-income record alone.
  UpdatesUdland = false;
  RemarkRows = {{20113, 261}, {20114, 917}, {20115, 918}, {20116, 266}, {20117, 266}, {20123, 919},
                {20124, 923}, {20128, 7266}, {20129, 7266}, {20108, 261}};
  CreateRowPages({""}, layoutKind, estate1, estate2);
  SetBounds(Left(), Top(), 640, 260);
}

std::vector<TEntryRowDef> TfForskudt::Rows(bool final) {
  std::vector<TEntryRowDef> rows;
  for (const TForskudtRow& r : cRows) {
    TEntryRowDef d;
    d.ShownText = r.Nr;
    d.LineCode = final ? r.Rb : "  ";
    d.TextNo = r.Felt;
    d.Loc = TRecordLoc::FieldBlock(r.Felt);
    d.Kind = r.Kind;
    d.HelpContext = r.Help;
    rows.push_back(d);
  }
  return rows;
}

void TfForskudt::BuildRows(KtRec& reader) {
  const std::vector<TEntryRowDef> rows = Rows(IsFinalCalculation());
  for (std::size_t i = 0; i < rows.size(); ++i) AddRow(rows[i], reader, static_cast<int>(i) + 1, 0);
}

void TfForskudt::ColumnsLaidOut() {
  // No row has a sub-specification.
  for (TEntryPage& p : FPages) {
    p.Grid->SetColHidden(2, true);
    p.Grid->SetColHidden(5, true);
  }
  if (Kunde->StamData().Rec.CivilSt != 2) FBaseTextWidth += 15;
}

bool TfForskudt::CellChanged() {
  if (!TfTqZediInd::CellChanged()) return false;
  const TEntryGrid& g = Grid();
  const int row = g.ActiveRow(), col = g.ActiveCol();
  if (row >= 1 && row <= RowCapacity && Is1201Row(FPages[FPage].TextNos[row - 1]) && (col == 3 || col == 6))
    Kunde->Kunde().RecInd.Bytes("T201").Value[col == 3 ? 0 : 1] = 0;
  return true;
}

void TfForskudt::StoreRow(bool fromSubSpec) {
  const TEntryGrid& g = Grid();
  const int row = g.ActiveRow(), col = g.ActiveCol();
  const int person = col >= 5 ? 2 : 1;
  if (!fromSubSpec && row >= 1 && row <= RowCapacity && ((col == 3 && FPartYear[1]) || (col == 6 && FPartYear[2]))) {
    const int felt = FPages[FPage].TextNos[row - 1];
    if (Is1201Row(felt) || felt == 7266) {
      CopyRowsToRecord();
      RecalcPersons();
      RecalcHelaarsFelt1201(*Kunde, person);
      CopyRecordToRows();
    }
  }
  TfTqZediInd::StoreRow(fromSubSpec);
}

void TfForskudt::LastRowEnter(int column) {
  JumpTo(static_cast<int>(TVindueArt::FirmaInd), "Gå til Virksomhedsbeløb?", column);
}
