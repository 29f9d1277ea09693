#include "taxmodule/entry/uuudnytu.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/kundesession.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxmodule/vinduer.h"

namespace {

constexpr const char* cIngenNr = "   ";

struct TUdnytRow {
  int Felt;       // the sub-specification's field, 0 for none
  int Overskrift;  // n of a heading row, 0 for others
  const char* Nr;
  int Tekst;
  uint8_t Kind;
  int Help;
  const char* Rb;
};

// Page 1; a text number of 9003, 9013 or 9023 is a policy row.
constexpr TUdnytRow cKildeart[] = {
    {0, 1, "", 0, cRowHeading, 48100, ""},           {0, 0, "849", 849, cRowEditable, 849, "81"},
    {0, 2, "", 0, cRowHeading, 48100, ""},           {0, 0, "890", 890, cRowEditable, 890, "82"},
    {0, 4, "", 0, cRowHeading, 48100, ""},           {1892, 0, nullptr, 1892, cRowEditable, 892, ""},
    {2892, 0, nullptr, 2892, cRowEditable, 892, ""}, {0, 0, nullptr, 3892, cRowLocked, 892, ""},
    {0, 0, "892", 892, cRowComputed, 892, "84"},     {0, 5, "", 0, cRowHeading, 48100, ""},
    {1893, 0, nullptr, 1893, cRowEditable, 893, ""}, {2893, 0, nullptr, 2893, cRowEditable, 893, ""},
    {0, 0, nullptr, 3893, cRowLocked, 893, ""},      {0, 0, "893", 893, cRowComputed, 893, "85"},
    {0, 6, "", 0, cRowHeading, 9000, ""},            {0, 0, nullptr, 9003, cRowEditable, 9000, ""},
    {9001, 0, nullptr, 9001, cRowEditable, 9000, ""}, {9002, 0, nullptr, 9002, cRowEditable, 9000, ""},
    {0, 0, nullptr, 9000, cRowComputed, 9000, "90"}, {0, 0, nullptr, 9013, cRowEditable, 9000, ""},
    {9011, 0, nullptr, 9011, cRowEditable, 9000, ""}, {9012, 0, nullptr, 9012, cRowEditable, 9000, ""},
    {0, 0, nullptr, 9010, cRowComputed, 9000, "90"}, {0, 0, nullptr, 9023, cRowEditable, 9000, ""},
    {9021, 0, nullptr, 9021, cRowEditable, 9000, ""}, {9022, 0, nullptr, 9022, cRowEditable, 9000, ""},
    {0, 0, nullptr, 9020, cRowComputed, 9000, "90"},
};

bool IsPolicyRow(int tekst) { return tekst == 9003 || tekst == 9013 || tekst == 9023; }

// The rows of the 892 and 893 groups, in row order.
constexpr int cGruppe892[] = {1892, 2892, 3892, 892};
constexpr int cGruppe893[] = {1893, 2893, 3893, 893};

}  // namespace

TfuUdnytInd::TfuUdnytInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
                         bool estate1, bool estate2)
    : TfTqZediInd(owner, 1, true, scaleOption, autoEnter, 0) {
  SetName("fuUdnytInd");
  SetCaption("Uudnyttede underskud");
  HelpContext = 48;
  Kunde = &kunde;
  RowCapacity = 30;
  CheckKind = 9;
  EntryKind = 13;
  RecalcSums = false;
  // Its stores leave the foreign-income record alone.
  UpdatesUdland = false;
  ShowsAccountsMarker = false;
  RemarkRows = {{805, 467}, {20805, 467}};
  SubSpecFields = {1892, 2892, 1893, 2893};
  Headings = {"FRADRAGSBERETTIGET TAB VED SALG AF BØRSNOTEREDE AKTIER OG VISSE INVESTERINGSBEVISER",
              "FRADRAGSBERETTIGET TAB VED SALG AF UNOTEREDE AKTIER OG VISSE INVESTERINGSBEVISER", "",
              "FRADRAGSBERETTIGET TAB VED SALG AF FAST EJENDOM",
              "FRADRAGSBERETTIGET TAB VED VISSE FINANSIELLE KONTRAKTER", "NEGATIVE AFKAST TIL FREMFØRSEL"};
  CreateRowPages({"&Almindelige underskud", "&Kildeartsbegrænsede tab"}, layoutKind, estate1, estate2);
  OverforBtn = new QPushButton(QString::fromUtf8("&Overførsel almindelig underskud"), BottomPanel);
  OverforBtn->setObjectName("OverforBtn");
  OverfoerKildeartBtn = new QPushButton(QString::fromUtf8("&Overførsel kildeartsbegrænset tab"), BottomPanel);
  OverfoerKildeartBtn->setObjectName("overfoerKildeartBtn");
  auto* bar = static_cast<QHBoxLayout*>(BottomPanel->layout());
  bar->insertWidget(0, OverfoerKildeartBtn);
  bar->insertWidget(0, OverforBtn);
  OverfoerKildeartBtn->setVisible(false);
  OverfoerKildeartBtn->setEnabled(false);
  connect(OverforBtn, &QPushButton::clicked, this, [this] { OverforBtnClick(); });
  connect(OverfoerKildeartBtn, &QPushButton::clicked, this, [this] { overfoerKildeartBtnClick(); });
  SetBounds(Left(), Top(), 660, 560);
}

std::array<std::vector<TEntryRowDef>, 2> TfuUdnytInd::Rows() {
  std::array<std::vector<TEntryRowDef>, 2> rows;
  for (int felt : {454, 455, 576, 467, 464, 945}) {
    TEntryRowDef d;
    d.ShownText = std::to_string(felt);
    d.LineCode = "  ";
    d.TextNo = felt;
    d.Loc = TRecordLoc::FieldBlock(felt);
    d.HelpContext = felt;
    rows[0].push_back(d);
  }
  for (const TUdnytRow& r : cKildeart) {
    TEntryRowDef d;
    d.FieldNo = r.Felt;
    d.TextNo = r.Tekst;
    d.Kind = r.Kind;
    d.HasSubSpec = r.Felt != 0 && r.Felt < 9000;
    d.HelpContext = r.Help;
    d.LineCode = *r.Rb ? r.Rb : "  ";
    if (r.Overskrift) {
      d.ShownText = "-" + std::to_string(r.Overskrift);
      d.Loc = TRecordLoc::ZeroBlock();
    } else {
      d.ShownText = r.Nr ? r.Nr : cIngenNr;
      d.Loc = IsPolicyRow(r.Tekst) ? TRecordLoc{} : TRecordLoc::FieldBlock(r.Tekst);
    }
    if (IsPolicyRow(r.Tekst)) {
      d.ValueKind = TRowValueKind::Text;
      d.ValueField = std::to_string(r.Tekst);
    }
    rows[1].push_back(d);
  }
  return rows;
}

void TfuUdnytInd::BuildRows(KtRec& reader) {
  const auto rows = Rows();
  for (int page = 0; page < 2; ++page)
    for (std::size_t i = 0; i < rows[page].size(); ++i) AddRow(rows[page][i], reader, static_cast<int>(i) + 1, page);
}

void TfuUdnytInd::RowAdded(int page, int row) {
  TEntryPage& p = FPages[page];
  TRowCellState& st = p.RowStates[row - 1];
  if (st.Kind == cRowEditable) {
    // Only the entered amounts are keyed; the full-year amounts follow them.
    LockCell(st, 2);
    LockCell(st, 4);
    st.Open[1] = st.Open[3] = 0;
  }
}

void TfuUdnytInd::MapRemark(const TBemaerkning& bem, int& page, int& row) {
  const int* gruppe = bem.Number == 50892 ? cGruppe892 : bem.Number == 50893 ? cGruppe893 : nullptr;
  if (!gruppe) {
    TfTqZediInd::MapRemark(bem, page, row);
    return;
  }
  // The sign check names the group: the first of its rows the person has an amount in.
  const int person = bem.Person == 2 ? 2 : 1, kolonne = bem.Column == 2 ? 2 : 1;
  TIndRec& rec = Kunde->Kunde().RecInd;
  for (int i = 0; i < 4; ++i)
    if (rec.Belob(LeftZeroPad(std::to_string(gruppe[i]), 4)).GetBel(person, kolonne) != 0) {
      row = FindRowByField(gruppe[i], page);
      return;
    }
  row = FindRowByField(gruppe[3], page);
}

void TfuUdnytInd::PageChanged(int page) {
  TfTqZediInd::PageChanged(page);
  OverforBtn->setVisible(FPage == 0);
  OverforBtn->setEnabled(FPage == 0);
  OverfoerKildeartBtn->setVisible(FPage == 1);
  OverfoerKildeartBtn->setEnabled(FPage == 1);
}

void TfuUdnytInd::LastRowEnter(int column) {
  if (FPage == 0) {
    GotoColumn(column, 1);
    return;
  }
  const TStamdataRec& stam = Kunde->StamData().Rec;
  const TBerParamRec& bp = Kunde->BerParam();
  if (IsPartYearEnteredAsHelaar(bp, stam, 1) || IsPartYearEnteredAsHelaar(bp, stam, 2))
    JumpTo(static_cast<int>(TVindueArt::PeriInd), "Gå til delårsskattepligt?", column);
  else if (IsLimitedLiability())
    JumpTo(static_cast<int>(TVindueArt::BegrInd), "Gå til begrænset skattepligt?", column);
  else if (IsFinalCalculation())
    JumpTo(static_cast<int>(TVindueArt::BetZediInd), "Gå til Betalte skatter?", 3);
  else
    JumpTo(static_cast<int>(TVindueArt::ZediKortInd), "Gå til Skattekort?", 3);
}
