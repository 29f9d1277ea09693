#include "taxmodule/entry/usailind.h"

#include "base/prompt.h"
#include "data/kundesession.h"
#include "data/sfeltobj.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxmodule/vinduer.h"

namespace {

constexpr int cJaNejTekst = 2116;
constexpr int cFradrag[] = {450, 453};

struct TSailorRow {
  const char* Nr;
  int Felt;
  int Help;
  bool Spec;
  uint8_t Kind;
};

constexpr TSailorRow cRows[] = {
    {" -1", 0, 0, false, cRowHeading},      {"   ", cJaNejTekst, 2116, false, cRowEditable},
    {" -2", 0, 0, false, cRowHeading},      {"717", 717, 717, true, cRowEditable},
    {"272", 272, 272, true, cRowEditable},  {"267", 267, 267, true, cRowEditable},
    {"450", 450, 450, false, cRowLocked},   {" -3", 0, 0, false, cRowHeading},
    {"741", 741, 741, true, cRowEditable},  {"743", 743, 743, true, cRowEditable},
    {"720", 720, 720, false, cRowComputed}, {"506", 506, 506, true, cRowEditable},
    {"508", 508, 508, true, cRowEditable},  {"274", 274, 274, false, cRowComputed},
    {"453", 453, 453, false, cRowLocked},   {"595", 595, 595, true, cRowEditable},
    {"519", 519, 519, true, cRowEditable},  {"200", 200, 2000, true, cRowEditable},
    {"698", 698, 698, false, cRowEditable},
};

bool IsDayField(int felt) { return felt == 717 || felt == 741 || felt == 743; }

}  // namespace

TfSailorInd::TfSailorInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                         bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fSailorInd");
  SetCaption("Indtastning af sømandsindkomst");
  HelpContext = 3500;
  Kunde = &kunde;
  RowCapacity = 24;
  CheckKind = 8;
  EntryKind = 19;
  RecalcSums = false;
  Headings = {"FRADRAGSBEREGNING", "SØMANDSINDKOMST", "DIS-INDKOMST"};
  RemarkRows = {{20503, 717}, {20511, 717}, {20504, 272}, {20505, 741}, {20512, 741}, {20506, 506},
                {20507, 743}, {20508, 508}, {20509, 450}, {20510, 453}};
  SubSpecFields = {200, 267, 272, 450, 453, 506, 508, 519, 595, 717, 741, 743};
  ChoiceRows = {{cJaNejTekst, "2116", {"Nej", "Ja"}}};
  CreateRowPages({""}, layoutKind, estate1, estate2);
  SetBounds(Left(), Top(), 660, 560);
}

std::vector<TEntryRowDef> TfSailorInd::Rows() {
  std::vector<TEntryRowDef> rows;
  for (const TSailorRow& r : cRows) {
    TEntryRowDef d;
    d.ShownText = r.Nr;
    d.LineCode = "  ";
    d.TextNo = r.Nr[1] == '-' ? 0 : r.Felt;
    d.FieldNo = r.Felt == cJaNejTekst ? 0 : r.Felt;
    d.HelpContext = r.Help;
    d.HasSubSpec = r.Spec;
    d.Kind = r.Kind;
    d.AmountKind = IsDayField(r.Felt) ? 12 : 7;
    d.Loc = r.Felt && r.Felt != cJaNejTekst ? TRecordLoc::FieldBlock(r.Felt) : TRecordLoc::ZeroBlock();
    rows.push_back(d);
  }
  return rows;
}

void TfSailorInd::BuildRows(KtRec& reader) {
  const std::vector<TEntryRowDef> rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) AddRow(rows[i], reader, static_cast<int>(i) + 1, 0);
}

void TfSailorInd::FormCreate() {
  TfTqZediInd::FormCreate();
  if (FPages.empty()) return;
  // A file that came with "Ja" and itemised deductions (converted or imported) must not keep the
  // lines behind locked cells: they go when the user agrees, otherwise the person says "Nej" and
  // the lines stay open to be seen and edited.
  const int choice = ChoiceIndex(FindRowByField(cJaNejTekst));
  for (int person = 1; person <= 2 && choice >= 0; ++person) {
    if (FGridChoices[choice][person] != 1) continue;
    bool cleared = false;
    if (!ClearItemisedDeductions(person, &cleared)) {
      FGridChoices[choice][person] = FChoices[choice][person] = 0;
      Kunde->Kunde().RecInd.Bytes(TPrvdZediKundeObj::FormatFeltNr(cJaNejTekst)).Value[person - 1] = 0;
      cleared = true;
    }
    if (cleared && Shell.MarkChanged) Shell.MarkChanged();
  }
  ApplyAutoDeduction(1);
  ApplyAutoDeduction(2);
  ShowRows();
}

void TfSailorInd::SetPersonRowLock(int textNo, bool lock, int person) {
  const int row = FindRowByField(textNo);
  if (row < 1 || row > RowCapacity) return;
  for (auto* states : {&FGridStates, &FPages[0].RowStates}) {
    TRowCellState& st = (*states)[row - 1];
    uint8_t& spec = person == 1 ? st.SubSpec1 : st.SubSpec2;
    if (lock) {
      LockPersonCells(st, person);
      st.Open[person * 2 - 2] = st.Open[person * 2 - 1] = 0;
      spec = cSubSpecImpossible;
    } else if (spec != cSubSpecLines) {
      SetCellState(st, person, 0, row);
      spec = cSubSpecNone;
    }
    // The row goes back to the record while a person's cells are open.
    const bool open1 = st.Open[0] || st.Open[1], open2 = st.Open[2] || st.Open[3];
    st.Kind = open1 || open2 ? cRowEditable : cRowLocked;
  }
}

void TfSailorInd::ApplyAutoDeduction(int person) {
  const int choice = ChoiceIndex(FindRowByField(cJaNejTekst));
  const bool ja = choice >= 0 && FGridChoices[choice][person] == 1;
  for (int felt : cFradrag) SetPersonRowLock(felt, ja, person);
}

bool TfSailorInd::ClearItemisedDeductions(int person, bool* cleared) {
  std::vector<TSSpcFeltObj*> lines;
  std::string felter;
  for (int felt : cFradrag) {
    const std::string nr = TPrvdZediKundeObj::FormatFeltNr(felt);
    auto* obj = dynamic_cast<TSDoubFeltObj*>(Kunde->ZediKunde().KundeObj->FindFeltObj(nr));
    if (!obj) {
      ShowError("Feltet " + nr + " findes ikke i kundens data, så dets specifikation kan ikke slettes.");
      continue;
    }
    TSSpcFeltObj& value = obj->GetValue(person, 1);
    if (value.Count() == 0) continue;
    lines.push_back(&value);
    felter += (felter.empty() ? "" : " og ") + std::to_string(felt);
  }
  if (lines.empty()) return true;
  if (!AskYesNo("Felt " + felter + " er specificeret for person " + std::to_string(person) +
                ". Specifikationen slettes, når programmet beregner sømandsfradraget. Fortsæt?"))
    return false;
  for (TSSpcFeltObj* v : lines) v->Clear();
  if (cleared) *cleared = true;
  return true;
}

void TfSailorInd::StoreRow(bool fromSubSpec) {
  const TEntryGrid& g = Grid();
  const int row = g.ActiveRow(), col = g.ActiveCol();
  if (!fromSubSpec && row == FindRowByField(cJaNejTekst) && (col == 3 || col == 6)) {
    const int person = col == 3 ? 1 : 2;
    // Only a change to "Ja" takes the itemised deductions away, and only when the user agrees.
    const int choice = ChoiceIndex(row);
    if (choice >= 0 && FGridChoices[choice][person] == 1 && FChoices[choice][person] != 1 &&
        !ClearItemisedDeductions(person)) {
      FGridChoices[choice][person] = 0;
      ShowRows();
      return;
    }
  }
  TfTqZediInd::StoreRow(fromSubSpec);
  ApplyAutoDeduction(1);
  ApplyAutoDeduction(2);
  ShowRows();
}

void TfSailorInd::MapRemark(const TBemaerkning& bem, int& page, int& row) {
  if (bem.Number != 20502) {
    TfTqZediInd::MapRemark(bem, page, row);
    return;
  }
  // Too many days: the day field that has some.
  const int person = bem.Person == 2 ? 2 : 1;
  TIndRec& rec = Kunde->Kunde().RecInd;
  for (int felt : {717, 741})
    if (rec.Belob(TPrvdZediKundeObj::FormatFeltNr(felt)).GetBel(person, 1) != 0) {
      row = FindRowByField(felt, page);
      return;
    }
}

void TfSailorInd::LastRowEnter(int column) {
  JumpTo(static_cast<int>(TVindueArt::UudnytInd), "Gå til indtasning af Uudnyttet underskud?", column);
}
