#include "accounts/balance/ubankrnt.h"

#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumbank.h"
#include "accounts/forms/uprskliste.h"
#include "accounts/forms/uprstate.h"
#include "accounts/income/uindlon.h"
#include "kit/widgets/entrytable.h"

TPrIndParams TfBankRnt::Parameters() {
  TPrIndParams p;
  p.Kind = cKindBankRnt;
  p.Variant = TPrIndVariant::SubMirror;
  p.InputCols = 8;
  p.SumCols = 3;
  p.InputWidths = {140, 95, 80, 80, 80, 80, 30, 25};
  p.SumWidths = {440, 80, 80};
  p.SumRowLimit = 3;
  p.SumCaption = " Sum ";
  p.NoteColumn = ctNote;
  p.AmountColumns = {ctIndtaegtNu, ctUdgiftNu, ctIndtaegtEx, ctUdgiftEx};
  return p;
}

TfBankRnt::TfBankRnt(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrListe(owner, s, forms, Parameters(), {ctIndtaegtEx, ctUdgiftEx}, {ctKontoNr, ctBilag, ctNote}) {
  SetName("fBankRnt");
  InputGrid.Columns[ctTekst] = TCellComponent::Text(100);
  InputGrid.Columns[ctKontoNr] = TCellComponent::Text(15);
  for (int c : {ctIndtaegtNu, ctUdgiftNu, ctIndtaegtEx, ctUdgiftEx}) InputGrid.Columns[c] = PrBeloebCelle();
  InputGrid.Columns[ctBilag] = PrBilagCelle();
  InputGrid.Columns[ctNote] = TCellComponent::CheckBox();
  SetupSumTable();
  if (!S.SumBankRnt) S.SumBankRnt = std::make_unique<TSumBankRntObj>();
  ApplyHiddenColumns(InputGrid, HiddenColumns);
  ApplyHiddenColumns(SumGrid, ColumnSettings({2}, {}));
  InitBuffers();
  SetHints();
  HelpId = -1;
}

TBankMlmObj& TfBankRnt::Konto(int r) const { return static_cast<TBankMlmObj&>(Rec(r)); }

TBankRntObj& TfBankRnt::Renter(int r) const {
  TBankMlmObj& b = Konto(r);
  if (!b.Renter) b.Renter = std::make_unique<TBankRntObj>();
  return *b.Renter;
}

std::unique_ptr<TObjList>& TfBankRnt::ListSlot() const { return S.Kunde().BankKonti; }

std::unique_ptr<TBasisObj> TfBankRnt::NewRecord() const { return std::make_unique<TBankMlmObj>(); }

void TfBankRnt::LoadRow(int r) {
  const TBankRntObj& n = Renter(r);
  InputGrid.SetText(r, ctTekst, Konto(r).GetTekst());
  InputGrid.SetText(r, ctKontoNr, Konto(r).GetKontoNr());
  InputGrid.SetNumber(r, ctIndtaegtNu, n.GetRenteindtaegt(1));
  InputGrid.SetNumber(r, ctUdgiftNu, n.GetRenteudgift(1));
  InputGrid.SetNumber(r, ctIndtaegtEx, n.GetRenteindtaegt(2));
  InputGrid.SetNumber(r, ctUdgiftEx, n.GetRenteudgift(2));
  InputGrid.SetNumber(r, ctBilag, n.Bilag);
  InputGrid.Cell(r, ctNote).Checked = n.HarNote != 0;
}

void TfBankRnt::StoreRow(int r) {
  TBankRntObj& n = Renter(r);
  n.SetRenteindtaegt(1, InputGrid.Number(r, ctIndtaegtNu));
  n.SetRenteudgift(1, InputGrid.Number(r, ctUdgiftNu));
  n.SetRenteindtaegt(2, InputGrid.Number(r, ctIndtaegtEx));
  n.SetRenteudgift(2, InputGrid.Number(r, ctUdgiftEx));
  n.Bilag = BilagNr(InputGrid.Number(r, ctBilag));
}

std::string TfBankRnt::ItemText(int r) const { return Konto(r).GetTekst(); }

void TfBankRnt::ResetItem(int at) { Konto(at).Renter = std::make_unique<TBankRntObj>(); }

TBasisObj& TfBankRnt::NoteRec(int r) const { return Renter(r); }

bool TfBankRnt::IsCellComputed(int r, int col) const {
  if (col == ctTekst || col == ctKontoNr) return true;
  if ((col == ctIndtaegtNu || col == ctIndtaegtEx) && ErStudielaan(S, r)) return true;
  // Unlocking last year's figures does not open these.
  return (col == ctIndtaegtEx || col == ctUdgiftEx) && Konto(r).Overfoert != 0;
}

void TfBankRnt::FollowDetails() {
  for (int r = 1; r < ListCount(); ++r) {
    TBankMlmObj& b = Konto(r);
    b.RenterSpecificeret = b.Renter && !b.Renter->IsEmpty() ? 1 : 0;
    if (b.RenterSpecificeret != 0) continue;
    if (auto it = FNettoVedStart.find(&b); it != FNettoVedStart.end()) {
      b.SetNettorente(1, it->second.first);
      b.SetNettorente(2, it->second.second);
    }
  }
}

void TfBankRnt::Recompute() {
  FollowDetails();
  BeregnAlleNettorenter(S);
  // A student loan's income just cleared may have left its record empty.
  FollowDetails();
}

void TfBankRnt::RecomputeSums() {
  if (!S.SumBankRnt) S.SumBankRnt = std::make_unique<TSumBankRntObj>();
  BeregnBankRnt(S);
  TSumBankRntObj& sum = *S.SumBankRnt;
  // The form takes every account as specified: a row's net interest is the income less the
  // expense the row shows, 0 for a row left empty, and not the account's own net interest,
  // which the account keeps (its flag follows its data, so the file never holds a net interest
  // derived from an empty row) and gets back when the form closes.
  double nu = 0, ex = 0;
  for (int r = 1; r < ListCount() && r < sum.GetCount(); ++r) {
    if (!ErRenteSpecificeret(S, r)) {
      const TBankRntObj& n = Renter(r);
      const double indtaegt = ErStudielaan(S, r) ? 0.0 : 1.0;
      sum.SetNettorenteDetteAar(0, r, indtaegt * n.GetRenteindtaegt(1) - n.GetRenteudgift(1));
      sum.SetNettorenteSidsteAar(0, r, indtaegt * n.GetRenteindtaegt(2) - n.GetRenteudgift(2));
    }
    nu += sum.GetNettorenteDetteAar(0, r);
    ex += sum.GetNettorenteSidsteAar(0, r);
    sum.SetTekst(r, ItemText(r));
  }
  sum.SetNettorenteDetteAar(0, 0, nu);
  sum.SetNettorenteSidsteAar(0, 0, ex);
}

int TfBankRnt::SumRowCount() const { return S.SumBankRnt ? std::max(S.SumBankRnt->GetCount(), 1) : 1; }

void TfBankRnt::LoadSumRow(int r) {
  const TSumBankRntObj& sum = *S.SumBankRnt;
  const int row = r - 1;
  SumGrid.SetText(r, 0, SumRowText(r));
  SumGrid.SetNumber(r, 1, sum.GetNettorenteDetteAar(0, row));
  SumGrid.SetNumber(r, 2, sum.GetNettorenteSidsteAar(0, row));
}

void TfBankRnt::FreeSums() { S.SumBankRnt.reset(); }

void TfBankRnt::SortItems(bool ascending) {
  SortEntryList(List(), TBankRntSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void TfBankRnt::TakeCopy() {
  TfPrListe::TakeCopy();
  FNettoVedStart.clear();
  for (int r = 1; r < ListCount(); ++r) {
    TBankMlmObj& b = Konto(r);
    FNettoVedStart[&b] = {b.GetNettorente(1), b.GetNettorente(2)};
    if (ErRenteSpecificeret(S, r)) continue;
    // A student loan's positive net interest cannot be taken over as income, which it never
    // has: say so, rather than let it go without a word.
    if (ErStudielaan(S, r) && !KontrollerStudielaanRente(S, r, true)) continue;
    KopierSidsteAarsNettorente(S, r);
    // Once last year's interest is specified, this year's typed net interest goes along,
    // or the account would lose it.
    if (b.Renter && !b.Renter->IsEmpty()) {
      const double netto = b.GetNettorente(1);
      if (netto >= 0) b.Renter->SetRenteindtaegt(1, netto);
      else b.Renter->SetRenteudgift(1, -netto);
    }
  }
  FollowDetails();
}

void TfBankRnt::MirrorClosing() { FollowDetails(); }
