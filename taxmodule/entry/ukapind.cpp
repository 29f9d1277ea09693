#include "taxmodule/entry/ukapind.h"

#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "taxmodule/vinduer.h"

namespace {

struct TKapRow {
  int Felt;
  const char* Rb;
  int Help;
  int AmountKind;
};

TEntryRowDef Felt(const TKapRow& r, bool final) {
  TEntryRowDef d;
  d.FieldNo = d.TextNo = r.Felt;
  d.ShownText = std::to_string(r.Felt);
  d.LineCode = final ? r.Rb : "  ";
  d.Loc = TRecordLoc::FieldBlock(r.Felt);
  d.HasSubSpec = true;
  d.HelpContext = r.Help;
  d.AmountKind = r.AmountKind;
  return d;
}

TEntryRowDef Overskrift() {
  TEntryRowDef d;
  d.ShownText = " -1";
  d.LineCode = "  ";
  d.Loc = TRecordLoc::ZeroBlock();
  d.Kind = cRowHeading;
  return d;
}

constexpr TKapRow cSlut[2][6] = {
    {{233, "31", 1501, 2}, {249, "33", 1503, 2}, {247, "34", 1504, 8}, {217, "35", 1505, 7},
     {254, "36", 1534, 2}, {218, "37", 1506, 7}},
    {{483, "41", 1519, 6}, {481, "42", 1520, 6}, {489, "43", 1522, 6}, {485, "44", 1523, 6}, {0, "", 0, 0},
     {532, "  ", 1530, 7}}};
constexpr TKapRow cSlut0Rest[2] = {{239, "38", 1507, 2}, {214, "39", 1509, 2}};
constexpr TKapRow cForskud[2][8] = {
    {{233, "", 1501, 2}, {239, "", 1507, 2}, {218, "", 1506, 7}, {247, "", 1504, 8}, {249, "", 1503, 2},
     {217, "", 1505, 7}, {214, "", 1509, 2}, {254, "", 1534, 2}},
    {{481, "", 1520, 6}, {483, "", 1519, 6}, {485, "", 1523, 6}, {489, "", 1522, 6}, {0, "", 0, 0},
     {532, "", 1530, 7}}};

}  // namespace

TfKapInd::TfKapInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                   bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fKapInd");
  SetCaption("Indtastning af kapitalindkomst");
  HelpContext = 1500;
  Kunde = &kunde;
  RowCapacity = 13;
  CheckKind = 2;
  LeavesOnAdvisoryNo = true;
  EntryKind = 7;
  RecalcSums = false;
  RemarkRows = {{20202, 233}, {20203, 249}, {20213, 249}, {20204, 247}, {20205, 239}, {20206, 489},
                {20209, 2247}, {20216, 2247}, {20212, 532}, {20201, 620}};
  for (int f : {214, 217, 218, 219, 233, 239, 247, 249, 254, 481, 483, 485, 489, 532, 2247})
    RemarkRows.push_back({static_cast<uint16_t>(50000 + f), f});
  SubSpecFields = {214, 217, 218, 233, 239, 247, 249, 254, 481, 483, 485, 489, 532};
  Headings = {"SKATTEFRI UDLODNING"};
  CreateRowPages({"&Kapitalindkomst", "F&radrag i kapitalindkomst"}, layoutKind, estate1, estate2);
  SetBounds(Left(), Top(), 640, 400);
}

std::array<std::vector<TEntryRowDef>, 2> TfKapInd::Rows(bool final) {
  std::array<std::vector<TEntryRowDef>, 2> rows;
  for (int page = 0; page < 2; ++page) {
    for (int i = 0; i < (page == 0 ? 8 : 6); ++i) {
      const TKapRow& r = final ? (page == 0 && i >= 6 ? cSlut0Rest[i - 6] : cSlut[page][i]) : cForskud[page][i];
      rows[page].push_back(r.Felt ? Felt(r, final) : Overskrift());
    }
  }
  return rows;
}

void TfKapInd::BuildRows(KtRec& reader) {
  const auto rows = Rows(IsFinalCalculation());
  for (int page = 0; page < 2; ++page)
    for (std::size_t i = 0; i < rows[page].size(); ++i) AddRow(rows[page][i], reader, static_cast<int>(i) + 1, page);
}

void TfKapInd::LastRowEnter(int column) {
  if (FPage == 0) {
    GotoColumn(column, 1);
    return;
  }
  JumpTo(static_cast<int>(TVindueArt::LignInd), "Gå til Ligningsmæssige fradrag?", column);
}
