#include "taxmodule/entry/ulignind.h"

#include "data/dageperiode.h"
#include "data/kundesession.h"
#include "taxmodule/vinduer.h"

namespace {

constexpr const char* cIngenNr = "   ";
constexpr const char* cIngenRb = "  ";

TEntryRowDef Felt(int felt, const char* rb, int help) {
  TEntryRowDef d;
  d.FieldNo = felt;
  d.ShownText = std::to_string(felt);
  d.LineCode = rb;
  d.TextNo = felt;
  d.Loc = TRecordLoc::FieldBlock(felt);
  d.HasSubSpec = true;
  d.HelpContext = help;
  return d;
}

TEntryRowDef Sum(const char* nr, int tekst, TRecordLoc loc, uint8_t kind, int help, const char* rb) {
  TEntryRowDef d;
  d.ShownText = nr;
  d.LineCode = rb;
  d.TextNo = tekst;
  d.Loc = loc;
  d.Kind = kind;
  d.HelpContext = help;
  return d;
}

}  // namespace

TfLignInd::TfLignInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                     bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fLignInd");
  SetCaption("Indtastning af ligningsmæssige fradrag");
  HelpContext = 1600;
  Kunde = &kunde;
  RowCapacity = 15;
  CheckKind = 3;
  LeavesOnAdvisoryNo = true;
  EntryKind = 8;
  RemarkRows = {{20301, 411}, {20302, 472}, {50411, 411}, {50412, 412}, {50417, 417}, {50419, 419},
                {50439, 439}, {50449, 449}, {50472, 472}, {50570, 570}, {53439, 3439}, {53490, 3490}};
  SubSpecFields = {411, 412, 417, 419, 449, 472, 570, 3439, 3490};
  CreateRowPages({""}, layoutKind, estate1, estate2);
  SetBounds(Left(), Top(), 609, 291 + 60);
}

std::vector<TEntryRowDef> TfLignInd::Rows(bool final, bool limitedLiability) {
  const char* none = cIngenRb;
  auto rb = [final, none](const char* code) { return final ? code : none; };
  std::vector<TEntryRowDef> rows = {
      Felt(417, rb("51"), 417),
      Sum(cIngenNr, 10109, TRecordLoc::DerivedBlock(128), cRowLocked, 1601, none),
      Felt(570, none, 1602),
      Felt(3439, none, 1602),
      Sum("439", limitedLiability ? 4439 : 439, TRecordLoc::FieldBlock(439), cRowComputed, 1602, rb("52")),
  };
  rows[3].ShownText = cIngenNr;
  if (final)
    rows.insert(rows.end(), {Felt(449, "53", 1603), Felt(419, "54", 419), Felt(412, "55", 1605), Felt(411, "56", 1604)});
  else
    rows.insert(rows.end(), {Felt(419, none, 419), Felt(449, none, 1603), Felt(411, none, 1604), Felt(412, none, 1605)});
  rows.push_back(Felt(472, rb("57"), 1606));
  rows.push_back(Felt(3490, none, 3490));
  rows.back().ShownText = cIngenNr;
  rows.push_back(Sum("490", 490, TRecordLoc::DerivedBlock(145), cRowLocked, 3490, rb("70")));
  rows.push_back(Sum(cIngenNr, 2490, TRecordLoc::DerivedBlock(144), cRowLocked, 3490, none));
  return rows;
}

void TfLignInd::BuildRows(KtRec& reader) {
  const std::vector<TEntryRowDef> rows = Rows(IsFinalCalculation(), IsLimitedLiability());
  for (std::size_t i = 0; i < rows.size(); ++i) AddRow(rows[i], reader, static_cast<int>(i) + 1, 0);
}

void TfLignInd::LastRowEnter(int column) {
  const uint32_t start = Kunde->StamData().Rec.RegnskPerFra;
  if (CompareDateToYear(1, 2009, static_cast<uint16_t>(start)))
    JumpTo(static_cast<int>(TVindueArt::ForskudtAar), "Gå til forskudt indkomstår", column);
  else
    JumpTo(static_cast<int>(TVindueArt::FirmaInd), "Gå til Virksomhedsbeløb?", column);
}
