// The quick entry.
#include "taxmodule/entry/ukvikind.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/unaligned.h"
#include "data/feltmap.h"
#include "data/ktotxtny.h"
#include "data/zedinulstil.h"
#include "data/zedikunde.h"
#include "kit/widgets/entrytable.h"
#include "taxcalc/validation/bemaerkninger.h"
#include "taxcalc/validation/feltregler.h"
#include "taxcalc/validation/fortegn.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/estates/skiftetbo.h"
#include "kit/widgets/heldflag.h"

namespace {

constexpr uint8_t cInput = 0, cResultat = 1, cFremhaevet = 2;
constexpr int cKvikHjaelp = 2500;
// The working record's block of row 4 (byte 384 of the derived sums).
constexpr int cRaekke4Blok = 384 / static_cast<int>(sizeof(TFeltCelle));
constexpr uint8_t cSkaermKode = 13;

struct TRaekkeDef {
  int32_t Felt1, Felt2, TekstNr;
  uint8_t Art;
  long Help;
  double PersonResultat::*Resultat;
};
const TRaekkeDef cRaekker[cKvikRaekker] = {
    {229, 425, 12011, cInput, 2501, nullptr},
    {214, 0, 12013, cInput, 2502, nullptr},
    {449, 0, 12015, cInput, 2503, nullptr},
    {0, 0, 13097, cFremhaevet, 0, nullptr},
    {0, 0, 13001, cResultat, 0, &PersonResultat::Bundskat},
    {0, 0, 13002, cResultat, 0, &PersonResultat::Mellemskat},
    {0, 0, 13003, cResultat, 0, &PersonResultat::Topskat},
    {0, 0, 13439, cResultat, 0, &PersonResultat::Sundskat},
    {0, 0, 13008, cResultat, 0, &PersonResultat::KommZedi},
    {0, 0, 13010, cResultat, 0, &PersonResultat::KirkeZedi},
    {0, 0, 13018, cFremhaevet, 0, &PersonResultat::ZediIAlt},
};

// The four fields the main figures live in.
constexpr const char* cHovedFelter[] = {"0229", "0425", "0214", "0449"};

TFeltCelle& Felt(TKundeSession& s, const char* nr) { return s.Kunde().RecInd.Belob(nr); }

// Every amount of both persons and both columns of the tax record.
void ClearInputAmounts(TIndRec& rec) {
  for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
    if (kFeltMap[i].Art != TFeltArt::Belob) continue;
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) ClearPersonBeloebCelle(p, k, rec.Belob(kFeltMapOfs[i]));
  }
}

double Hele(double x) { return RoundDecimals(0, x); }

}  // namespace

TfKvikInd::TfKvikInd(QWidget* owner, TKundeSession& s, TKundeBeregning& beregning, int formMode,
                     const std::string& kontoTekstFil)
    : TfTqZediInd(owner, 0, true, 0, GetAutoEnter(), 0),
      FormMode(formMode),
      Grid(cKvikRaekker + 1, 5),
      S(s),
      Beregning(beregning),
      KontoTekstFil(kontoTekstFil) {
  SetName("fKvikInd");
  SetCaption("Kort indtastning");
  HelpContext = cKvikHjaelp;
  Grid.Columns = {TCellComponent::Text(100), TCellComponent::Text(3), TCellComponent::Text(3), TCellComponent(),
                  TCellComponent()};
  for (int c = cKvikTekstKol; c < cKvikPerson1Kol; ++c) Grid.Columns[static_cast<std::size_t>(c)].ReadOnly = true;
  SetAmountCellFormat(Grid.Columns[cKvikPerson1Kol]);
  SetAmountCellFormat(Grid.Columns[cKvikPerson1Kol + 1]);
  Grid.ColWidths = {179, 32, 32, 90, 90};
  const char* hoved[] = {"", " Felt", " Felt", " Person 1", " Person 2"};
  for (int c = 0; c < 5; ++c) Grid.Cell(0, c).Text = hoved[c];
  Grid.OnDoneEdit = [this](int row, int col) { InputTableDoneEdit(row, col); };
  auto* layout = new QVBoxLayout(this);
  InputTable = new TOvcTable(Grid, this);
  InputTable->setObjectName("InputTable");
  InputTable->OnCalculatorDrop = [this](int row, int col, const std::string& text) { DropOnCell(row, col, text); };
  layout->addWidget(InputTable, 1);
  auto* bund = new QHBoxLayout();
  lblBeregner = new QLabel("Beregner skat. . .", this);
  lblBeregner->hide();
  TQOk1 = new QPushButton("OK", this);
  TQOk1->setObjectName("TQOk1");
  bund->addWidget(lblBeregner);
  bund->addStretch(1);
  bund->addWidget(TQOk1);
  layout->addLayout(bund);
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  // The focus leaving the table for another control of the window runs the OK handler; a click
  // on OK runs it through the button, and a box or another window taking the focus is no leaving.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (!old || !now || FIOk || !isVisible()) return;
    if (old != InputTable && !InputTable->isAncestorOf(old)) return;
    if (now == InputTable || InputTable->isAncestorOf(now) || now->window() != this) return;
    if (now == TQOk1 && QApplication::mouseButtons() != Qt::NoButton) return;
    QPointer<TfKvikInd> self(this);
    QTimer::singleShot(0, this, [self] {
      if (self && self->isVisible() && !self->FIOk) self->TQOk1Click(true);
    });
  });
  const bool large = QApplication::primaryScreen() && QApplication::primaryScreen()->logicalDotsPerInch() > 96;
  SetBounds(Left(), Top(), 440, large ? 350 : 280);
}

void TfKvikInd::FormCreate() {
  TfTqZediInd::FormCreate();
  const TStamdataRec& st = S.StamData().Rec;
  if (FormMode >= 0 && FormMode <= 5 && IsSkiftetBoPerson(1, st.DodPerson, st.DodSkifte)) {
    Grid.SetColHidden(cKvikFelt2Kol, true);
    Grid.SetColHidden(cKvikPerson1Kol, true);
  }
  if (FormMode == 0 || FormMode == 1 ||
      (FormMode >= 2 && FormMode <= 5 && IsSkiftetBoPerson(2, st.DodPerson, st.DodSkifte)))
    Grid.SetColHidden(cKvikPerson1Kol + 1, true);
  BuildRows();  // a missing account texts file stops here, before anything changed
  KundeBackup = std::make_unique<TKundeRec>(S.Kunde());
  Sum1Backup = std::make_unique<TSum1Rec>(S.Sum1());
  ToPersoner = st.CivilSt == 1 || st.CivilSt == 3;

  // The totals of the customer's own computation.
  std::unique_ptr<TZediBeregning> b = Beregning.NyBeregning();
  b->RunZediBeregning(false);
  const BeregningsGrundlag& g = b->Grundlag;
  double total[3][2];
  for (int p = 0; p < 2; ++p) {
    total[0][p] = g.PersonligIndkomst[p];
    total[1][p] = g.Kapitalindkomst[p];
    total[2][p] = g.LigningsmaessigeFradrag[p];
  }
  b.reset();
  HadMainFigures = false;
  for (auto& t : total)
    for (double x : t)
      if (x != 0) HadMainFigures = true;

  ClearInputAmounts(S.Kunde().RecInd);
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      const double pi = total[0][p - 1];
      Felt(S, "0229").SetBel(p, k, pi > 0 ? pi : 0);
      Felt(S, "0425").SetBel(p, k, pi < 0 ? -pi : 0);
      Felt(S, "0214").SetBel(p, k, total[1][p - 1]);
      Felt(S, "0449").SetBel(p, k, total[2][p - 1]);
    }
  FiguresChanged = false;
  QuickComputation();
}

void TfKvikInd::BuildRows() {
  std::vector<std::string> tekster;
  for (int r = 1; r <= cKvikRaekker; ++r) {
    const TRaekkeDef& d = cRaekker[r - 1];
    TRaekke& row = Raekke(r);
    row.TekstNr = d.TekstNr;
    row.Tekst = GetKontoTekst(KontoTekstFil, d.TekstNr);  // a missing file raises and the window does not open
    row.Kendt = !row.Tekst.empty();
    row.Felt1 = row.Kendt ? d.Felt1 : 0;
    row.Felt2 = row.Kendt ? d.Felt2 : 0;
    row.Art = d.Art;
    row.Help = d.Help;
    tekster.push_back(row.Tekst);
    Grid.Cell(r, cKvikTekstKol).Text = row.Tekst;
    Grid.Cell(r, cKvikFelt1Kol).Text = row.Felt1 ? std::to_string(row.Felt1) : "";
    Grid.Cell(r, cKvikFelt2Kol).Text = row.Felt2 ? std::to_string(row.Felt2) : "";
    const bool input = row.Art == cInput && row.Kendt;
    for (int c = 0; c < 5; ++c) {
      TCell& cell = Grid.Cell(r, c);
      const bool beloeb = c >= cKvikPerson1Kol;
      cell.Locked = !(input && beloeb);
      if (!row.Kendt) continue;
      if (row.Art == cFremhaevet) {
        cell.Color = clGray;
        cell.FontColor = clWindow;
      } else if (row.Art == cResultat && beloeb) {
        cell.Color = clSilver;
      }
    }
  }
  AdjustRowHeights(2, Grid, tekster, cKvikTekstKol);
}

void TfKvikInd::StoreFigures() {
  for (TRaekke& r : Raekker) r.Gemt = r.Vist;
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      const double pi = Raekke(1).Gemt.GetBel(p, k);
      Felt(S, "0229").SetBel(p, k, pi > 0 ? pi : 0);
      Felt(S, "0425").SetBel(p, k, pi < 0 ? -pi : 0);
      Felt(S, "0214").SetBel(p, k, Raekke(2).Gemt.GetBel(p, k));
      Felt(S, "0449").SetBel(p, k, Raekke(3).Gemt.GetBel(p, k));
    }
}

void TfKvikInd::QuickComputation() {
  S.Sum1() = TSum1Rec{};
  lblBeregner->show();
  QApplication::processEvents();
  ComputedOk = Beregning.RunZediBeregning(false);
  lblBeregner->hide();
  FillResultRows();
}

void TfKvikInd::FillResultRows() {
  const TResultatRecords* res = S.ResultatRecords();
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      Raekke(1).Gemt.SetBel(p, k, Hele(Felt(S, "0229").GetBel(p, k) - Felt(S, "0425").GetBel(p, k)));
      Raekke(2).Gemt.SetBel(p, k, Hele(Felt(S, "0214").GetBel(p, k)));
      Raekke(3).Gemt.SetBel(p, k, Hele(Felt(S, "0449").GetBel(p, k)));
      Raekke(4).Gemt.SetBel(p, k, Hele(S.Sum1().Blok(cRaekke4Blok).GetBel(p, k)));
      for (int r = 5; r <= cKvikRaekker; ++r) {
        const double v = ComputedOk && res ? MemberByCopy(res->BResult[p], cRaekker[r - 1].Resultat) : 0;
        Raekke(r).Gemt.SetBel(p, k, Hele(v));
      }
    }
  for (TRaekke& r : Raekker) r.Vist = r.Gemt;
  ShowRows();
}

void TfKvikInd::ShowRows() {
  for (int r = 1; r <= cKvikRaekker; ++r)
    for (int p = 1; p <= 2; ++p) Grid.SetNumber(r, cKvikPerson1Kol + p - 1, Raekke(r).Vist.GetBel(p, 1));
  InputTable->Refresh();
}

void TfKvikInd::ApplyChange() {
  const int row = Grid.ActiveRow();
  if (row >= 1 && row <= 3)
    for (int p = 1; p <= 2; ++p) Raekke(row).Vist.SetBel(p, 2, Raekke(row).Vist.GetBel(p, 1));
  StoreFigures();
  QuickComputation();
}

void TfKvikInd::SetHovedtal(int row, int person, double amount) {
  if (row < 1 || row > 3 || !Raekke(row).Kendt) return;
  Grid.SetActiveCell(row, cKvikPerson1Kol + person - 1);
  Raekke(row).Vist.SetBel(person, 1, amount);
  if (Hele(amount) == Raekke(row).Gemt.GetBel(person, 1)) return;
  if (MarkCustomerChanged) MarkCustomerChanged();
  FiguresChanged = true;
  ApplyChange();
}

void TfKvikInd::InputTableDoneEdit(int row, int col) {
  if (col < cKvikPerson1Kol) return;
  SetHovedtal(row, col - cKvikPerson1Kol + 1, Grid.Number(row, col));
}

void TfKvikInd::DropOnCell(int row, int col, const std::string& text) {
  if (row < 1 || row > cKvikRaekker || col < 0 || col >= 5) {
    ShowInfo("Beløb kan kun overføres til åbne felter");
    return;
  }
  Grid.SetActiveCell(row, col);
  if (col < cKvikPerson1Kol) return;
  double v = 0;
  if (!TransferAmount(text, Grid.Cell(row, col).Locked, v)) return;
  SetHovedtal(row, col - cKvikPerson1Kol + 1, v);
  FiguresChanged = true;
}

void TfKvikInd::RestoreBackups() {
  if (KundeBackup) S.Kunde() = *KundeBackup;
  if (Sum1Backup) S.Sum1() = *Sum1Backup;
}

void TfKvikInd::FocusRemark(uint16_t number, uint8_t person) {
  int felt = number >= 50000 ? number - 50000 : -1;
  if (felt == 425) felt = 229;
  for (int r = 1; r <= 3; ++r) {
    if (Raekke(r).Felt1 != felt || felt <= 0) continue;
    Grid.SetActiveCell(r, cKvikPerson1Kol + (person == 2 ? 1 : 0));
    InputTable->Refresh();
    InputTable->setFocus();
    return;
  }
}

void TfKvikInd::CloseWith(TModalResult result) {
  FOkResult = true;
  SetModalResult(result);
}

void TfKvikInd::TQOk1Click(bool fraTabel) {
  if (FIOk) return;
  const THeldFlag iOk(FIOk, this);
  EndEdit();
  TKontrolData d = KontrolData(S);
  TBemaerkning bem;
  uint8_t answer = 0;
  if (!CheckBemaerkninger(d, cSkaermKode, bem, answer)) {
    SetModalResult(TModalResult::mrNone);
    InputTable->setFocus();
    return;
  }
  // A remark answered "Ja" lets the closing go on without the sign and field checks.
  const bool bemaerkningGodtaget = bem.Number != 0;
  bem.Clear();
  if (!bemaerkningGodtaget && (!CheckFortegn(d, 0, bem) || !CheckFeltRegler(d, 0, bem))) {
    if (AskSaveDespiteBemaerkning(cProgramTitel, bem) != 1) {
      SetModalResult(TModalResult::mrNone);
      FocusRemark(bem.Number, bem.Person);
      return;
    }
  }
  StoreFigures();
  // From the table alone the main figures simply stay; only the button closes.
  if (!HadMainFigures && fraTabel) return;
  if (!HadMainFigures) {
    // The figures stay the customer's data; what the window does not show comes back.
    std::array<TFeltCelle, 4> hoved;
    for (std::size_t i = 0; i < hoved.size(); ++i) hoved[i] = Felt(S, cHovedFelter[i]);
    RestoreBackups();
    for (std::size_t i = 0; i < hoved.size(); ++i) Felt(S, cHovedFelter[i]) = hoved[i];
    CloseWith(TModalResult::mrAbort);
    return;
  }
  if (!FiguresChanged) {
    RestoreBackups();
    CloseWith(TModalResult::mrCancel);
    return;
  }
  switch (Prompt().Ask("Klik på \"Ja\" for at overskrive alle inputfelter med\r\n0 (nul) og erstatte felterne af de "
                       "netop indtastede hovedtal!\r\n\r\nØnskes denne opdatering?\r\n",
                       TMsgKind::Confirmation, TMsgButtons::YesNoCancel, TModalResult::mrYes)) {
    case TModalResult::mrYes:
      StoreFigures();
      FiguresChanged = false;
      if (S.ZediKunde().KundeObj && S.ZediKunde().KundeObj->IndObj) S.ZediKunde().KundeObj->IndObj->ClearAllLines();
      CloseWith(TModalResult::mrOk);
      break;
    case TModalResult::mrNo:
      RestoreBackups();
      FiguresChanged = false;
      CloseWith(TModalResult::mrCancel);
      break;
    default: SetModalResult(TModalResult::mrNone); break;
  }
}

void TfKvikInd::FormCloseQuery(bool& canClose) {
  canClose = true;
  // The close box: everything back as it was, as No does.
  if (!FOkResult) RestoreBackups();
  FOkResult = false;
}

void TfKvikInd::FormClose(TCloseAction& action) {
  TfTqZediInd::FormClose(action);
  EndEdit();
}

void TfKvikInd::Recalculate(int) { ApplyChange(); }

void TfKvikInd::NextField() {
  EndEdit();
  const int row = Grid.ActiveRow(), col = Grid.ActiveCol();
  if (col < cKvikPerson1Kol) return;
  if (row < 3) {
    Grid.SetActiveCell(row + 1, col);
  } else {
    const int other = col == cKvikPerson1Kol && !Grid.IsColHidden(cKvikPerson1Kol + 1) ? cKvikPerson1Kol + 1
                                                                                       : cKvikPerson1Kol;
    Grid.SetActiveCell(1, other);
  }
  InputTable->Refresh();
}

void TfKvikInd::EndEdit() {
  if (Grid.Editing()) Grid.StopEditing(true);
}

void TfKvikInd::ShowData() { ShowRows(); }

long TfKvikInd::GetFieldHelpContext() {
  const int row = Grid.ActiveRow();
  if (row >= 1 && row <= cKvikRaekker && Raekke(row).Help > 0) return Raekke(row).Help;
  return HelpContext;
}
