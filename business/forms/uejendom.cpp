#include "business/forms/uejendom.h"

#include <type_traits>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "business/core/virkbesked.h"
#include "business/core/virkejendom.h"
#include "business/core/virkkontrol.h"
#include "business/core/virkrec.h"
#include "business/shell/sdimain.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"

namespace {

constexpr int cSektion = 3;
constexpr int cNavnLaengde = 11;
// The row of the value at an earlier use of the scheme.
constexpr int cTidlVSORaekke = 15;
// The name cell besides the amount cell and the heading cell.
constexpr int cNavnFelt = 1;

// Cut as the record holds it: Windows-1252 characters, never half a letter.
std::string Navn11(const std::string& s) { return Cp1252Truncate(s, cNavnLaengde); }

}  // namespace

TfEjendom::TfEjendom(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson)
    : TfVirkIndtast(main, TVirkIndtastArt::Ejendom, firstPerson, lastPerson, 3, true) {
  SetName("fEjendom");
  SetBounds(Left(), Top(), 640, 407);
  labVirkStr = new QLabel(this);
  labVirkStr->setObjectName("labVirkStr");
  labVirkStr->setContentsMargins(6, 4, 6, 4);
  static_cast<QBoxLayout*>(layout())->insertWidget(0, labVirkStr);
  auto* knapper = static_cast<QBoxLayout*>(Panel1->layout());
  PrevBtn->setText(QString::fromUtf8("<<&Forrige virk. "));
  NextBtn->setText(QString::fromUtf8(">>&Næste virk."));
  NewBtn = new QPushButton(QString::fromUtf8("&Opret ejendom"), Panel1);
  NewBtn->setObjectName("NewBtn");
  NewBtn->setToolTip(QString::fromUtf8("Opret virksomhedens ejendom"));
  DelBtn = new QPushButton(QString::fromUtf8("&Slet ejendom..."), Panel1);
  DelBtn->setObjectName("DelBtn");
  DelBtn->setToolTip(QString::fromUtf8("Slet virksomhedens ejendom"));
  knapper->insertWidget(0, NewBtn);
  knapper->insertWidget(1, DelBtn);
  connect(NewBtn, &QPushButton::clicked, this, [this] { NewBtnClick(); });
  connect(DelBtn, &QPushButton::clicked, this, [this] { DelBtnClick(); });
  TabSet->setToolTip(QString::fromUtf8("Klik på det ønskede virksomhedsnummer"));
}

void TfEjendom::FormCreate() {
  TfVirkIndtast::FormCreate();
  Grid.Extra.push_back(TCellComponent::Text(cNavnLaengde));
  // The record holds 11 characters; the first key past them says so.
  Grid.OnTextFull = [this](int row, int) {
    if (row != 1 || NavnFuldVist) return;
    NavnFuldVist = true;
    ShowInformation("Ejendommens navn kan højst være på " + std::to_string(cNavnLaengde) + " tegn.");
  };
  // The name row is handled here; the amounts as the template does.
  Grid.OnDoneEdit = [this](int row, int col) {
    if (row == 1) NameDoneEdit(row, col);
    else InputTable1DoneEdit(row, col);
  };
  SetCaption(1);
  ShowPropertyColumns();
  ShowValues();
}

std::vector<RowDef> TfEjendom::RowList() const {
  return {{0, 1, 0},      {101, 1, 2502}, {102, 2, 2502}, {103, 1, 2502}, {104, 1, 2502},
          {105, 1, 2502}, {106, 1, 2502}, {107, 1, 2502}, {108, 1, 2508}, {109, 1, 0},
          {0, 2, 0},      {110, 1, 0},    {111, 1, 0},    {0, 2, 0},      {112, 1, 2512}};
}

void TfEjendom::InitHeader() {
  HeaderTexts = {"", " Ejendom 1", " Ejendom 2", " Ejendom 3"};
}

void TfEjendom::ShowPropertyColumns() {
  for (int c = 1; c <= 3; ++c) Grid.SetColHidden(c, c > FPropertyCount);
  NewBtn->setEnabled(FPropertyCount < cMaxEjendomme);
  InputTable1->Refresh();
}

void TfEjendom::LoadValues(int virk) {
  if (virk < 1 || virk > VirkCount()) return;
  InitHeader();
  if (RowCount() >= 1) RowTexts[1] = "VÆRDIANSÆTTELSE FOR EJENDOM" + std::string(26, ' ') + "NAVN:";
  if (virk != FCountVirk) {
    FCountVirk = virk;
    FPropertyCount = PropertyCount(Virk(), virk);
    if (NewBtn) ShowPropertyColumns();
  }
  if (labVirkStr) labVirkStr->setText(QString::fromStdString("Virksomhed: " + Virk().Virk(virk).VirkNavnZedi.Get()));
  const bool tidlVSO = IsVSOTidligereAnvendt(Virk(), Virk().Virk(virk).DriftPerson);
  for (int r = 1; r <= RowCount(); ++r)
    if (RowStates[r].Kind == cVirkRowInput)
      for (int c = 1; c <= 3; ++c) SetRowEditable(c, r != cTidlVSORaekke || tidlVSO, RowStates[r]);
  for (auto& v : Values) v = {0, 0, 0, 0};
  Names = {};
  for (int n = 1; n <= FPropertyCount; ++n) {
    const TVirkEjendom& e = Virk().Virk(virk).Ejendom[n - 1];
    Names[n] = e.EjdNavn.Get();
    int cursor = 1;
    // By index: the packed record's amounts sit unaligned, no reference may bind to them.
    for (std::size_t i = 0; i < std::extent_v<decltype(e.Beloeb)>; ++i) {
      cursor = NextRowOfKind(cVirkRowInput, cursor);
      Values[cursor][n] = RoundByRule(rrHalfAwayFromZero, e.Beloeb[i]);
    }
  }
  EditNames = Names;
  CopyValuesToEdit();
}

void TfEjendom::StoreValues(int virk) {
  if (virk < 1 || virk > VirkCount()) return;
  CopyEditToValues();
  Names = EditNames;
  for (int n = 1; n <= FPropertyCount; ++n) {
    TVirkEjendom& e = Virk().Virk(virk).Ejendom[n - 1];
    e.EjdNavn.Set(Navn11(Names[n]));
    int cursor = 1;
    for (std::size_t i = 0; i < std::extent_v<decltype(e.Beloeb)>; ++i) {
      cursor = NextRowOfKind(cVirkRowInput, cursor);
      e.Beloeb[i] = Values[cursor][n];
    }
  }
}

void TfEjendom::ShowValues() {
  TfVirkIndtast::ShowValues();
  if (RowCount() < 1) return;
  for (int c = 1; c <= 3; ++c) {
    TCell& cell = Grid.Cell(1, c);
    cell.Component = cNavnFelt;
    cell.Text = EditNames[c];
  }
  InputTable1->Refresh();
}

void TfEjendom::NameDoneEdit(int row, int col) {
  if (!Registered() || col < 1 || col > 3) return;
  EditNames[col] = Navn11(Grid.Text(row, col));
  if (EditNames[col] == Names[col]) return;
  Changed = true;
  Recalculate();
}

bool TfEjendom::CheckForm(int& answer, int& col, int& row) {
  TVirkFejl f;
  for (int i = 1; i <= VirkCount(); ++i)
    for (int n = 1; n <= cMaxEjendomme; ++n) {
      if (CheckEjendomSektion(Virk(), cSektion, i, n, f)) continue;
      answer = AskSaveDespiteEjdFejl(cVirkFejlTitel, f.Nr, f.Sektion, f.Tekst1, f.Tekst2, f.Tekst3, n, i);
      if (answer == 3) {
        SelectVirk(i);
        const int r = FindRowByTextNo(static_cast<int16_t>(f.Nr - 50000));
        row = r > 0 ? r : cTidlVSORaekke;
        col = n;
      }
      return false;
    }
  return true;
}

void TfEjendom::SetCaption(int virk) {
  TForm::SetCaption("Ejendomsoplysninger for virksomhed nummer " + std::to_string(virk));
}

void TfEjendom::NewBtnClick() {
  if (FPropertyCount >= cMaxEjendomme) return;
  EndEdit();
  const int virk = CurrentVirk();
  ++FPropertyCount;
  ClearProperty(Virk(), virk, FPropertyCount);
  LoadValues(virk);
  ShowPropertyColumns();
  FitTextColumn();
  AdjustRowHeights(0);
  ShowValues();
  InputTable1->setFocus();
  SetActiveCell(1, FPropertyCount);
  Grid.StartEditing();
}

void TfEjendom::DelBtnClick() {
  const int col = Grid.ActiveCol();
  if (col < 1 || col > 3) return;
  if (!AskJaNej("Ønskes ejendom nr. " + std::to_string(col) + " slettet?")) return;
  EndEdit();
  const int virk = CurrentVirk();
  DeleteProperty(Virk(), virk, col);
  FPropertyCount = PropertyCount(Virk(), virk);
  LoadValues(virk);
  ShowPropertyColumns();
  FitTextColumn();
  AdjustRowHeights(0);
  ShowValues();
  InputTable1->setFocus();
  SetActiveCell(Grid.ActiveRow() < 1 ? 1 : Grid.ActiveRow(), std::min(col, FPropertyCount));
  Grid.StartEditing();
  Changed = true;
}

void RegisterEjendom() {
  VirkVinduer().Indtast(TVirkIndtastArt::Ejendom) = [](TMainForm& m, uint8_t first, uint8_t last) {
    return TfVirkIndtast::Vindue(CreateForm<TfEjendom>(m, first, last));
  };
}
