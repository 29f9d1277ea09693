#include "taxmodule/entry/upersind.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "data/helaar.h"
#include "data/kundesession.h"
#include "kit/entry/utabind.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/shell/skiftetbotjenester.h"
#include "taxmodule/vinduer.h"

namespace {

enum TVis : uint8_t { Altid, HvisBeloeb, HvisUskiftetBoEllerBeloeb, HvisSkiftetBoOgEfterlevende };

struct TPersRow {
  int Felt;  // 0: no field of its own (no sub-specification)
  const char* Nr;
  int Tekst;
  uint8_t Kind;
  bool Spec;
  int Help;
  int Blok;  // the field block; 0 the zero block
  const char* Rb;
  TVis Vis;
};

constexpr TPersRow OverskriftRaekke(const char* nr) { return {0, nr, 0, cRowHeading, false, 0, 0, "  ", Altid}; }

// Page 1 under final tax, in row order.
const TPersRow cSlut1[] = {
    OverskriftRaekke("-1"),
    {1201, "201", 7201, cRowEditable, true, 901, 1201, "  ", Altid},
    {1202, "0", 9202, cRowEditable, true, 902, 1202, "  ", HvisUskiftetBoEllerBeloeb},
    {1311, "311", 311, cRowEditable, true, 927, 1311, "  ", Altid},
    {0, "272", 272, cRowLocked, false, 0, 272, "  ", HvisBeloeb},
    {0, "202", 2202, cRowComputed, false, 202, 202, "11", Altid},
    {1210, "210", 210, cRowEditable, true, 911, 1210, "12", Altid},
    {260, "260", 260, cRowEditable, true, 903, 260, "  ", Altid},
    {0, "258", 258, cRowEditable, false, 903, 258, "  ", Altid},
    {0, "259", 259, cRowEditable, false, 903, 259, "  ", Altid},
    {243, "243", 243, cRowEditable, true, 47015, 243, "14", Altid},
    {0, "568", 568, cRowEditable, false, 47015, 568, "  ", Altid},
    {0, "569", 569, cRowEditable, false, 47015, 569, "  ", Altid},
    {1207, "207", 207, cRowEditable, true, 33, 1207, "15", Altid},
    {0, "0", 5473, cRowEditable, false, 5473, 7473, "  ", HvisSkiftetBoOgEfterlevende},
    OverskriftRaekke("-2"),
    {216, "216", 216, cRowEditable, true, 914, 216, "  ", Altid},
    {0, "228", 228, cRowLocked, false, 35, 228, "  ", Altid},
    {0, "267", 267, cRowLocked, false, 0, 267, "  ", HvisBeloeb},
    {0, "274", 274, cRowLocked, false, 0, 274, "  ", HvisBeloeb},
    {302, "302", 302, cRowEditable, true, 302, 302, "  ", Altid},
    {303, "303", 303, cRowEditable, true, 905, 303, "  ", Altid},
    {304, "304", 304, cRowEditable, true, 304, 304, "  ", Altid},
    {1304, "304", 1304, cRowEditable, true, 1304, 1304, "  ", Altid},
    {305, "305", 305, cRowEditable, true, 907, 305, "  ", Altid},
    {306, "306", 306, cRowEditable, true, 908, 306, " ", Altid},
    {309, "309", 309, cRowEditable, true, 910, 309, "  ", Altid},
    {315, "315", 315, cRowEditable, true, 913, 315, "  ", Altid},
    {317, "317", 317, cRowEditable, true, 34, 317, "  ", Altid},
    {0, "204", 1204, cRowComputed, false, 204, 5304, "16", Altid},
    {229, "229", 229, cRowEditable, true, 917, 229, "17", Altid},
    {256, "256", 256, cRowEditable, true, 928, 256, "18", Altid},
    {212, "212", 212, cRowEditable, true, 912, 212, "19", Altid},
    {250, "250", 250, cRowEditable, true, 37, 250, "20", Altid},
    {253, "253", 253, cRowEditable, true, 25300, 253, "  ", Altid},
    OverskriftRaekke("-6"),
    {355, "355", 355, cRowEditable, true, 355, 355, "  ", Altid},
    {356, "356", 356, cRowEditable, true, 356, 356, "  ", Altid},
    OverskriftRaekke("-7"),
    {530, "530", 530, cRowEditable, true, 530, 530, "  ", Altid},
    {533, "533", 533, cRowEditable, true, 533, 533, "  ", Altid},
};

// Page 1 under preliminary tax by text number (0: the next heading); the rows are those of
// final tax with the same text number, except 228 and 215.
constexpr int cForskud1[] = {0,   7201, 9202, 311, 207, 210, 260, 258, 259, 243, 568, 569, 0,   302, 303, 304, 1304, 305,
                             306, 309,  212,  315, 216, 317, 228, 229, 250, 253, 256, 0,   355, 356, 0,   530, 533,  215};
constexpr const char* cForskudOverskrift[] = {"-1", "-2", "-6", "-7"};
constexpr TPersRow cForskud228 = {228, "228", 228, cRowLocked, true, 35, 228, "  ", Altid};
constexpr TPersRow cForskud215 = {215, "215", 215, cRowEditable, true, 215, 215, "  ", Altid};

const TPersRow cSide2[] = {
    OverskriftRaekke("-4"),
    {416, "416", 416, cRowEditable, true, 918, 416, "21", Altid},
    {433, "433", 433, cRowEditable, true, 919, 433, "22", Altid},
    {477, "477", 477, cRowEditable, true, 477, 477, "23", Altid},
    {426, "426", 426, cRowEditable, true, 426, 426, "27", Altid},
    {425, "425", 425, cRowEditable, true, 920, 425, "29", Altid},
    OverskriftRaekke("-5"),
    {546, "546", 546, cRowEditable, true, 546, 546, "  ", Altid},
    {547, "547", 547, cRowEditable, true, 547, 547, "  ", Altid},
    {0, "344", 344, cRowComputed, false, 344, 344, "  ", Altid},
};

TEntryRowDef Def(const TPersRow& r, bool final) {
  TEntryRowDef d;
  d.FieldNo = r.Felt;
  d.ShownText = r.Nr;
  d.LineCode = final ? r.Rb : "  ";
  d.TextNo = r.Tekst;
  d.Loc = r.Blok ? TRecordLoc::FieldBlock(r.Blok) : TRecordLoc::ZeroBlock();
  d.Kind = r.Kind;
  d.HasSubSpec = r.Spec;
  d.HelpContext = r.Help;
  d.AmountKind = PersSpec(r.Felt).Art == TPersSpecArt::Generel ? PersSpec(r.Felt).Kind : 7;
  return d;
}

const TPersRow* SlutRaekke(int tekst) {
  for (const TPersRow& r : cSlut1)
    if (r.Tekst == tekst) return &r;
  return nullptr;
}

TVis VisRegel(int page, int tekst) {
  if (page != 0) return Altid;
  const TPersRow* r = SlutRaekke(tekst);
  return r ? r->Vis : Altid;
}

bool AnyAmount(const TFeltCelle& b) {
  return std::any_of(std::begin(b.Celle), std::end(b.Celle), [](const auto& c) { return c.Bel != 0; });
}

bool Contains(std::initializer_list<int> list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

THelaarsVej HelaarsVej(int textNo) {
  switch (textNo) {
    case 207: return {THelaarsVej::Gruppe, 2207};
    case 210: return {THelaarsVej::Gruppe, 2210};
    case 311: return {THelaarsVej::Gruppe, 2311};
    case 243: return {THelaarsVej::Gruppe, 1243};
    case 260: return {THelaarsVej::Gruppe, 1260};
    case 7201:
    case 9202: return {THelaarsVej::Felt1201, 0};
    default: break;
  }
  if (Contains({212, 215, 216, 229, 250, 253, 256, 258, 259, 302, 303, 304, 305, 306, 309, 315,
                317, 355, 356, 416, 425, 426, 433, 477, 530, 533, 546, 547, 568, 569, 1304},
               textNo))
    return {THelaarsVej::Par, 0};
  return {};
}

std::string HelaarsMarkoer(int textNo) {
  switch (textNo) {
    case 7201:
    case 9202: return "T201";
    case 207: return "T207";
    case 311: return "T311";
    case 210: return "T210";
    default: return {};
  }
}

TPersSpec PersSpec(int fieldNo) {
  struct TBidrag {
    int Felt, Kind;
    std::array<int, 6> Blokke;
  };
  static const TBidrag bidrag[] = {
      {1201, 1, {1201, 2201, 4201, 1101, 9101, 9301}}, {1207, 2, {1207, 2207, 4207, 1107, 9107, 9310}},
      {1210, 2, {1210, 2210, 4210, 1110, 9110, 9311}}, {1311, 1, {1311, 2311, 4311, 1111, 9111, 9307}},
      {243, 1, {243, 1243, 4243, 1117, 9143, 9144}},   {260, 1, {260, 1260, 4260, 1119, 9160, 9161}}};
  static const std::pair<int, int> skat[] = {{216, 1116}, {302, 1102}, {303, 1103}, {304, 1104},  {305, 1105},
                                             {306, 1106}, {309, 1109}, {315, 1115}, {317, 1127}, {1304, 1112}};
  for (const TBidrag& b : bidrag)
    if (b.Felt == fieldNo) return {TPersSpecArt::Bidrag, b.Kind, b.Blokke};
  for (const auto& [felt, ledsager] : skat)
    if (felt == fieldNo) return {TPersSpecArt::Skat, 1, {felt, ledsager}};
  if (Contains({212, 229, 250, 253, 256, 1202}, fieldNo)) return {TPersSpecArt::Generel, 2, {fieldNo}};
  if (Contains({215, 355, 356, 416, 425, 426, 433, 477, 530, 533, 546, 547}, fieldNo))
    return {TPersSpecArt::Generel, 7, {fieldNo}};
  return {};
}

TfPersInd::TfPersInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                     bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fPersInd");
  SetCaption("Indtastning af personlig indkomst");
  HelpContext = 900;
  Kunde = &kunde;
  RowCapacity = 41;
  CheckKind = 1;
  LeavesOnAdvisoryNo = true;
  // The deceased's wage without contribution paid is mended here, not left.
  AdvisoryGoesBack = {920};
  EntryKind = 6;
  RecalcPersonAmounts = false;
  RemarkRows = {{20101, 433}, {20107, 433}, {20121, 433}, {20103, 9202}, {20109, 9202}, {20105, 229},
                {20106, 416}, {20110, 258}, {20111, 259}, {20112, 259},  {20119, 256},  {20120, 546},
                {20132, 546}, {20125, 568}, {20126, 569}, {20127, 569},  {20130, 547},  {20133, 547},
                {20134, 228}, {20135, 426}, {50201, 7201}, {51207, 207}, {51311, 311},
                // The remarks of fields that another row shows.
                {920, 7201},  {51201, 7201}, {52201, 7201}, {55201, 7201}, {51202, 9202}, {51210, 210},
                {50202, 2202}};
  for (int f : {210, 212, 215, 216, 229, 243, 250, 253, 256, 258, 259, 260, 302, 303, 304, 305, 306, 309,
                315, 317, 355, 356, 416, 425, 426, 433, 477, 530, 533, 546, 547, 568, 569, 1304})
    RemarkRows.push_back({static_cast<uint16_t>(50000 + f), f});
  for (int f : {1201, 1207, 1210, 1311, 243, 260, 216, 302, 303, 304, 305, 306, 309, 315, 317, 1304, 212, 215, 229,
                250, 253, 256, 355, 356, 416, 425, 426, 433, 477, 530, 533, 546, 547, 1202})
    SubSpecFields.push_back(f);
  CreateRowPages({"&Personlig indkomst", "&Fradrag i personlig indkomst"}, layoutKind, estate1, estate2);
  SetBounds(Left(), Top(), 660, 620);
}

std::string TfPersInd::Overskrift(int n) {
  switch (n) {
    case 1: return "PERSONLIG INDKOMST AM-BIDRAGSPLIGTIG";
    case 2: return "PERSONLIG INDKOMST IKKE AM-BIDRAGSPLIGTIG";
    case 4: return "FRADRAG I PERSONLIG INDKOMST";
    case 5: return "BIDRAG OG PRÆMIE TIL ARBEJDSGIVERADMINISTRERET KAPITALPENSION";
    case 6: return "EFTERBESKATNING AF FLEKSYDELSES- OG EFTERLØNSBIDRAG";
    case 7: return "OPHÆVET ETABLERINGSKONTO";
    default: return {};
  }
}

std::array<std::vector<TEntryRowDef>, 2> TfPersInd::Rows(bool final) {
  std::array<std::vector<TEntryRowDef>, 2> rows;
  if (final) {
    for (const TPersRow& r : cSlut1) rows[0].push_back(Def(r, true));
  } else {
    int heading = 0;
    for (int tekst : cForskud1) {
      if (tekst == 0) rows[0].push_back(Def(OverskriftRaekke(cForskudOverskrift[heading++]), false));
      else if (tekst == 228) rows[0].push_back(Def(cForskud228, false));
      else if (tekst == 215) rows[0].push_back(Def(cForskud215, false));
      else rows[0].push_back(Def(*SlutRaekke(tekst), false));
    }
  }
  for (const TPersRow& r : cSide2) rows[1].push_back(Def(r, final));
  return rows;
}

bool TfPersInd::HasUskiftetBo() const {
  const TStamdataRec& st = Kunde->StamData().Rec;
  return IsUskiftetBoCouple(st.CivilSt, st.DodPerson, st.DodSkifte);
}

bool TfPersInd::HasSkiftetBoAndSurvivor() const {
  const TStamdataRec& st = Kunde->StamData().Rec;
  return HasPersonOutsideSkiftetBo(st.CivilSt, st.DodPerson, st.DodSkifte) && HasSkiftetBo(st.DodPerson, st.DodSkifte);
}

void TfPersInd::BuildRows(KtRec& reader) {
  const auto rows = Rows(IsFinalCalculation());
  for (int page = 0; page < 2; ++page)
    for (std::size_t i = 0; i < rows[page].size(); ++i) {
      TRowCallback cb;
      switch (VisRegel(page, rows[page][i].TextNo)) {
        case HvisBeloeb: cb = [](const TFeltCelle& b) { return AnyAmount(b); }; break;
        case HvisUskiftetBoEllerBeloeb: cb = [this](const TFeltCelle& b) { return HasUskiftetBo() || AnyAmount(b); }; break;
        case HvisSkiftetBoOgEfterlevende: cb = [this](const TFeltCelle&) { return HasSkiftetBoAndSurvivor(); }; break;
        default: break;
      }
      FHeading = rows[page][i].Kind == cRowHeading ? -std::atoi(rows[page][i].ShownText.c_str()) : 0;
      AddRow(rows[page][i], reader, static_cast<int>(i) + 1, page, cb);
    }
}

void TfPersInd::RowAdded(int page, int row) {
  TEntryPage& p = FPages[page];
  TRowHeaderDef& t = p.RowTexts[row - 1];
  TRowCellState& st = p.RowStates[row - 1];
  if (st.Kind == cRowHeading) {
    t.Text = Overskrift(FHeading);
    t.NumberText.clear();
    t.LineCode.clear();
    return;
  }
  // The row of field 1202 follows the whole-year rule of its field, not of its text.
  if (p.TextNos[row - 1] == 9202 && st.Kind == cRowEditable && FAnyPartYear)
    for (int person = 1; person <= 2; ++person)
      if (IsFeltExemptFromHelaar(Kunde->BerParam(), Kunde->StamData().Rec, Kunde->Kunde().RecInd, person, 1202)) {
        LockCell(st, person * 2);
        st.Open[person * 2 - 1] = 0;
      }
}

bool TfPersInd::CellChanged() {
  if (!TfTqZediInd::CellChanged()) return false;
  const TEntryGrid& g = Grid();
  const std::string marker = FPage == 0 ? HelaarsMarkoer(FPages[0].TextNos[g.ActiveRow() - 1]) : std::string();
  if (!marker.empty()) {
    const int col = g.ActiveCol();
    Kunde->Kunde().RecInd.Bytes(marker.c_str()).Value[col <= 4 ? 0 : 1] = col == 4 || col == 7 ? 1 : 0;
  }
  return true;
}

bool TfPersInd::FullYearDiffers(int row, int person, int textNo) const {
  // A group's marker says which of the person's two amounts was typed last.
  const std::string marker = FPage == 0 ? HelaarsMarkoer(textNo) : std::string();
  if (!marker.empty()) return Kunde->Kunde().RecInd.Bytes(marker.c_str()).Value[person - 1] == 1;
  return HelaarsVej(textNo).Kind == THelaarsVej::Par && TfTqZediInd::FullYearDiffers(row, person, textNo);
}

void TfPersInd::StoreRow(bool fromSubSpec) {
  if (FPages.empty()) return;
  const TEntryGrid& g = Grid();
  const int col = g.ActiveCol(), row = g.ActiveRow();
  if (row < 1 || row > RowCapacity) return;
  const int person = col >= 5 && col <= 7 ? 2 : 1;
  const int textNo = FPages[FPage].TextNos[row - 1];
  TFeltCelle& block = FGridAmounts[row - 1];
  if (!fromSubSpec && ((col == 3 && FPartYear[1]) || (col == 6 && FPartYear[2]))) {
    const THelaarsVej vej = HelaarsVej(textNo);
    switch (vej.Kind) {
      case THelaarsVej::Gruppe:
      case THelaarsVej::Felt1201:
        // The group's rule works on the record, with the sums of the new amount.
        CopyRowsToRecord();
        RecalcPersons();
        if (vej.Kind == THelaarsVej::Gruppe) RecalcHelaarsGruppe(*Kunde, vej.Rutine, person);
        else RecalcHelaarsFelt1201(*Kunde, person);
        break;
      case THelaarsVej::Par:
        CalcHelaarsBeloebPair(*Kunde, textNo, block, Kunde->StamData().Rec, person);
        CopyRowsToRecord();
        break;
      case THelaarsVej::None: CopyRowsToRecord(); break;
    }
  } else {
    if (!fromSubSpec && !FPartYear[person]) block.SetBel(person, 2, block.GetBel(person, 1));
    CopyRowsToRecord();
  }
  RecomputeStored();
}

bool TfPersInd::OpenSubSpec(int person, int row, bool& accepted, int textNo, int fieldNo) {
  accepted = false;
  const TPersSpec spec = PersSpec(fieldNo);
  if (spec.Art == TPersSpecArt::Ingen) return false;
  if (spec.Art == TPersSpecArt::Generel) {
    const bool hasLines = TfTqZediInd::OpenSubSpec(person, row, accepted, textNo, fieldNo);
    // The field group of 1201 and 1202 is one: its whole-year amounts follow either row.
    if (accepted && fieldNo == 1202 && FAnyPartYear) {
      RecalcHelaarsFelt1201(*Kunde, person);
      RecomputeStored();
    }
    return hasLines;
  }
  std::error_code ec;
  if (!std::filesystem::exists(FCustomerFile, ec)) SaveRows();
  bool hasLines = false;
  SubDialogOpen = true;
  try {
    accepted = OpenSpec12 && OpenSpec12(spec.Art, person == 1 ? 2 : 5, fieldNo, textNo, spec.Kind, FPartYear[person],
                                        person, spec.Blokke, hasLines);
  } catch (...) {
    SubDialogOpen = false;
    throw;
  }
  SubDialogOpen = false;
  if (!accepted) return false;
  if (fieldNo == 1201 && FAnyPartYear) RecalcHelaarsFelt1201(*Kunde, person);
  // The rows the specification wrote are taken from the record before the rows go back to it.
  TEntryPage& p = FPages[FPage];
  for (int r = row; r <= row + (fieldNo == 1201 ? 1 : 0) && r <= RowCapacity; ++r)
    if (p.RecordLoc[r - 1].Kind == TRecordLoc::Field) p.RowAmounts[r - 1] = FGridAmounts[r - 1] = Block(p.RecordLoc[r - 1]);
  StoreRow(true);
  return hasLines;
}

void TfPersInd::LastRowEnter(int column) {
  if (FPage == 0) {
    GotoColumn(column, 1);
    return;
  }
  JumpTo(static_cast<int>(TVindueArt::KapInd), "Gå til Kapitalindkomst?", column);
}
