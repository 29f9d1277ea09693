#include "taxmodule/entry/ubetskat.h"

#include <QPointer>
#include <filesystem>

#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "data/ktotxtny.h"
#include "data/kundesession.h"
#include "data/sfeltobj.h"
#include "kit/widgets/entrytable.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/entry/ufrivilligindbetalingafrestskat.h"
#include "kit/widgets/modaldialog.h"
#include "kit/widgets/heldflag.h"

namespace {

constexpr int cFrivillig = 1019, cRente = 1014;

struct TBetRow {
  int Felt;
  const char* Nr;
  int Tekst;
  uint8_t Kind;
  bool Spec;
  int Help;
  TRecordLoc Loc;
  bool Forsker;  // only when a person is covered by the researcher scheme
};

TRecordLoc F(int nr) { return TRecordLoc::FieldBlock(nr); }

const TBetRow cRows[] = {
    {0, "-1", 0, cRowHeading, false, 0, TRecordLoc::ZeroBlock(), false},
    {0, "   ", 1130, cRowLocked, false, 2401, F(1130), false},
    {1131, "   ", 1131, cRowEditable, true, 2402, F(1131), false},
    {0, "   ", 1135, cRowLocked, false, 1135, F(1135), true},
    {1136, "   ", 1136, cRowEditable, true, 1136, F(1136), true},
    {0, "361", 361, cRowComputed, false, 2403, F(361), false},
    {0, "   ", 1133, cRowLocked, false, 2404, F(1133), false},
    {1134, "   ", 1134, cRowEditable, true, 2405, F(1134), false},
    {0, "342", 342, cRowComputed, false, 2406, F(342), false},
    {0, "   ", 1003, cRowLocked, false, 2407, F(1003), false},
    {0, "   ", 1004, cRowLocked, false, 2408, F(1004), false},
    {0, "   ", 10239, cRowLocked, false, 0, TRecordLoc::DerivedBlock(218), false},
    {0, "   ", 10238, cRowLocked, false, 0, TRecordLoc::DerivedBlock(217), false},
    {0, "232", 232, cRowLocked, false, 0, F(232), false},
    {0, "945", 945, cRowLocked, false, 1945, F(945), false},
    {1006, "   ", 1006, cRowEditable, true, 1006, F(1006), false},
    {364, "364", 364, cRowEditable, true, 2412, F(364), false},
    {1009, "   ", 1009, cRowEditable, true, 2413, F(1009), false},
    {1016, "   ", 1016, cRowEditable, true, 3112, F(1016), false},
    {cFrivillig, "   ", cFrivillig, cRowLocked, true, 1019, F(cFrivillig), false},
    {0, "   ", cRente, cRowLocked, false, 1019, F(cRente), false},
    {0, "   ", 1020, cRowComputed, false, 2421, F(1020), false},
    {0, "-2", 0, cRowHeading, false, 0, TRecordLoc::ZeroBlock(), false},
    {0, "   ", 3358, cRowLocked, false, 17081, F(3358), false},
    {0, "   ", 1358, cRowEditable, false, 17082, F(1358), false},
    {0, "   ", 6358, cRowLocked, false, 6358, F(6358), true},
    {0, "   ", 7358, cRowEditable, false, 7358, F(7358), true},
    {0, "   ", 5358, cRowLocked, false, 17083, F(5358), false},
    {0, "   ", 2358, cRowEditable, false, 17084, F(2358), false},
    {0, "   ", 4358, cRowEditable, false, 17040, F(4358), false},
    {0, "   ", 9358, cRowComputed, false, 17085, F(9358), false},
    {0, "-3", 0, cRowHeading, false, 0, TRecordLoc::ZeroBlock(), false},
    {0, "   ", 919, cRowLocked, false, 2424, F(919), false},
    {0, "   ", 3357, cRowLocked, false, 2423, F(3357), false},
    {0, "   ", 1357, cRowLocked, false, 2416, F(1357), false},
    {0, "   ", 6357, cRowLocked, false, 6357, F(6357), true},
    {0, "   ", 7357, cRowLocked, false, 7357, F(7357), true},
    {0, "   ", 5357, cRowLocked, false, 2418, F(5357), false},
    {0, "   ", 2357, cRowLocked, false, 2417, F(2357), false},
    {0, "   ", 4357, cRowLocked, false, 2419, F(4357), false},
    {0, "   ", 9357, cRowComputed, false, 2420, F(9357), false},
    {2113, "   ", 2113, cRowEditable, false, 74078, TRecordLoc::ZeroBlock(), false},
    {2114, "   ", 2114, cRowEditable, false, 2114, TRecordLoc::ZeroBlock(), false},
};

const char* const cOverskrifter[] = {"BETALTE SKATTER", "PÅLIGNET OG INDEHOLDT AM-BIDRAG",
                                     "PÅLIGNET OG INDEHOLDT SP-BIDRAG"};

bool ForskerOrdning(const TKundeSession& k) {
  const TStamdataRec& st = const_cast<TKundeSession&>(k).StamData().Rec;
  return st.Pgf48E[0] != 0 || st.Pgf48E[1] != 0;
}

TSFrivilligeIndbetalingerAfRestskatObj* FrivilligeFelt(TKundeSession& k) {
  TSKundeObj* kunde = k.ZediKunde().KundeObj.get();
  return kunde && kunde->IndObj ? kunde->IndObj->Frivillige.get() : nullptr;
}

}  // namespace

TfBetZediInd::TfBetZediInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                           bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fBetZediInd");
  SetCaption("Indtastning af betalte skatter");
  HelpContext = 2400;
  Kunde = &kunde;
  RowCapacity = 44;
  CheckKind = 10;
  EntryKind = 15;
  RecalcSums = false;
  // Taxes paid are not converted to a full year: a store makes the full-year amount the entered.
  ConvertsPartYear = false;
  SubSpecFields = {364, 1006, 1009, 1016, 1131, 1134, 1136};
  ChoiceRows = {{2113, "2113", {"Nej", "Ja"}}, {2114, "2114", {"Nej", "Ja"}}};
  RemarkRows = {{950, 1006}};
  for (int f : {342, 361, 364, 1003, 1004, 1006, 1009, 1010, 1011, 1016, 1020, 1130, 1131, 1133, 1134, 1136, 1357,
                1358, 3357, 3358, 4357, 4358, 9357, 9358})
    RemarkRows.push_back({static_cast<uint16_t>(50000 + f), f});
  CreateRowPages({""}, layoutKind, estate1, estate2);
  SetBounds(Left(), Top(), 660, 640);
}

std::vector<TEntryRowDef> TfBetZediInd::Rows(bool researcher) {
  std::vector<TEntryRowDef> rows;
  for (const TBetRow& r : cRows) {
    if (r.Forsker && !researcher) continue;
    TEntryRowDef& d = rows.emplace_back();
    d.FieldNo = r.Felt;
    d.ShownText = r.Nr;
    d.TextNo = r.Tekst;
    d.Kind = r.Kind;
    d.HasSubSpec = r.Spec;
    d.HelpContext = r.Help;
    d.Loc = r.Loc;
    d.LineCode = "  ";
  }
  return rows;
}

void TfBetZediInd::BuildRows(KtRec& reader) {
  const std::vector<TEntryRowDef> rows = Rows(ForskerOrdning(*Kunde));
  const TSFrivilligeIndbetalingerAfRestskatObj* frivillige = FrivilligeFelt(*Kunde);
  TEntryPage& p = FPages[0];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    AddRow(rows[i], reader, row, 0);
    TRowHeaderDef& text = p.RowTexts[i];
    TRowCellState& st = p.RowStates[i];
    if (rows[i].Kind == cRowHeading) {
      const int n = -std::stoi(rows[i].ShownText);
      text.Text = cOverskrifter[n - 1];
      text.NumberText.clear();
    } else if (rows[i].TextNo == cFrivillig) {
      text.Text += " (tryk på underspecifikationsknappen)";
      for (int person = 1; person <= 2; ++person) {
        uint8_t& box = person == 1 ? st.SubSpec1 : st.SubSpec2;
        if (frivillige && frivillige->Indbetalinger[person - 1] &&
            frivillige->Indbetalinger[person - 1]->Count() > 0)
          box = cSubSpecLines;
      }
    }
  }
}

bool TfBetZediInd::KeepsAccountsLock(int textNo) const {
  return textNo != 1006 && textNo != cRente && textNo != cFrivillig && textNo != 2113 && textNo != 2114;
}

void TfBetZediInd::ShowRowExtra(int row) {
  if (FPages[FPage].TextNos[row - 1] != cRente) return;
  // The interest is shown as what it takes off the payments; the record keeps it positive.
  for (int pos = 1; pos <= 4; ++pos)
    Grid().Cell(row, PositionColumn(pos)).Number = -RoundDecimals(0, FGridAmounts[row - 1].Celle[pos - 1].Bel);
}

void TfBetZediInd::ShowData() {
  TEntryGrid& g = Grid();
  const int col = g.ActiveCol(), row = g.ActiveRow();
  if (row < 1 || row > RowCapacity || FPages[0].FieldNos[row - 1] != cFrivillig || (col != 2 && col != 5)) {
    WMOpenSubSpec();
    return;
  }
  EndEdit();
  const int person = col == 2 ? 1 : 2;
  FCurPerson = static_cast<uint8_t>(person);
  TRowCellState& st = FGridStates[row - 1];
  uint8_t& box = person == 1 ? st.SubSpec1 : st.SubSpec2;
  const uint8_t old = box;
  bool accepted = false;
  const QPointer<TfBetZediInd> self(this);
  const bool hasLines = OpenFrivilligIndbetalinger(person, accepted);
  if (!self) return;
  TRowCellState& now = FGridStates[row - 1];
  (person == 1 ? now.SubSpec1 : now.SubSpec2) = accepted ? (hasLines ? cSubSpecLines : cSubSpecNone) : old;
  // The row's amounts come only from the payments: its cells stay locked.
  FPages[0].RowStates[row - 1] = now;
  ShowRows();
}

bool TfBetZediInd::OpenFrivilligIndbetalinger(int person, bool& accepted) {
  accepted = false;
  std::error_code ec;
  if (!std::filesystem::exists(FCustomerFile, ec)) SaveRows();
  TSFrivilligeIndbetalingerAfRestskatObj* felt = FrivilligeFelt(*Kunde);
  if (!felt || !felt->Indbetalinger[person - 1]) return false;
  // The payments are what the person paid, whatever the computation says: a refused computation
  // has told its remark, and the residual tax of the last one stands in the window.
  if (Compute) Compute();
  const TResultatRecords* res = Kunde->ResultatRecords();
  const double restskat = res ? res->BResult[person].Rest : 0;
  // On the heap: this window may be freed under it (the module's end), and the payments with it.
  auto* window = new TfFrivilligIndbetalingAfRestskat(this);
  window->setWindowFlag(Qt::Window);
  window->Setup(GetKontoTekst(GetExeDirFileName("KVSKAT09.KTO"), cFrivillig), person,
                *felt->Indbetalinger[person - 1], restskat);
  TFeltCelle& f1019 = Block(TRecordLoc::FieldBlock(cFrivillig));
  TFeltCelle& f1014 = Block(TRecordLoc::FieldBlock(cRente));
  bool hasLines = false;
  {
    const THeldFlag open(SubDialogOpen, this);
    const std::function<bool(TfFrivilligIndbetalingAfRestskat&)> show = ShowPayments;
    if (!RunHeapDialogBy(
            window,
            [&show](TfFrivilligIndbetalingAfRestskat& w) {
              return show ? show(w) : w.ShowModal() == TModalResult::mrOk;
            },
            [&](TfFrivilligIndbetalingAfRestskat& w, bool answer) {
              accepted = answer;
              if (!accepted) return;
              felt->RenteSats = w.RenteSats();
              hasLines = w.StoreTotals(f1019, f1014);
            }))
      return accepted = false;
  }
  if (!accepted) return false;
  const int r1019 = FindRowByField(cFrivillig), r1014 = FindRowByField(cRente);
  TEntryPage& p = FPages[0];
  if (r1019 <= RowCapacity) p.RowAmounts[r1019 - 1] = FGridAmounts[r1019 - 1] = f1019;
  if (r1014 <= RowCapacity) p.RowAmounts[r1014 - 1] = FGridAmounts[r1014 - 1] = f1014;
  if (Shell.MarkChanged) Shell.MarkChanged();
  DataChanged = true;
  TfTqZediInd::StoreRow(true);
  return hasLines;
}
