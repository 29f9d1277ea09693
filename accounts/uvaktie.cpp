#include "accounts/uvaktie.h"

#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "accounts/core/prkundesession.h"
#include "accounts/core/sumvpapir.h"
#include "accounts/core/vpapir.h"
#include "accounts/sdimain.h"
#include "accounts/uprstate.h"
#include "accounts/uvakttil.h"
#include "accounts/vinduer.h"
#include "data/skprobj.h"
#include "platform/ui/entrytable.h"

namespace {

TAktieObj& A(TBasisObj& b) { return static_cast<TAktieObj&>(b); }
const TAktieObj& A(const TBasisObj& b) { return static_cast<const TAktieObj&>(b); }

uint8_t Byte(double v, double hi = 255) { return static_cast<uint8_t>(std::trunc(std::clamp(v, 0.0, hi))); }

TCellComponent Kode() {
  TCellComponent c = TCellComponent::PickNumber(1, 0, false);
  c.Mask.RangeHi = 9;
  return c;
}

// A code byte of the share as a header column.
TPrHovedKolonne KodeKolonne(uint8_t TVPapirObj::*field) {
  TPrHovedKolonne h;
  h.Cell = Kode();
  h.Number = [field](const TBasisObj& b) { return static_cast<double>(A(b).*field); };
  h.SetNumber = [field](TBasisObj& b, double v) { A(b).*field = Byte(v); };
  return h;
}

// A row of the share's pair: its getter and setter by year.
using TGet = double (TVPapirObj::*)(int) const;
using TSet = void (TVPapirObj::*)(int, double);
using TAGet = double (TAktieObj::*)(int) const;
using TASet = void (TAktieObj::*)(int, double);

TPrBeloebRaekke Raekke(TGet get, TSet set, const TCellComponent& cell) {
  TPrBeloebRaekke r;
  r.Get = [get](const TBasisObj& b, int y) { return (A(b).*get)(y); };
  r.Set = [set](TBasisObj& b, int y, double v) { (A(b).*set)(y, v); };
  r.Cell = cell;
  return r;
}

TPrBeloebRaekke Raekke(TAGet get, TASet set, const TCellComponent& cell) {
  TPrBeloebRaekke r;
  r.Get = [get](const TBasisObj& b, int y) { return (A(b).*get)(y); };
  r.Set = [set](TBasisObj& b, int y, double v) { (A(b).*set)(y, v); };
  r.Cell = cell;
  return r;
}

bool In(int x, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), x) != l.end(); }

}  // namespace

TPrIndParams TfVAktie::Parameters() {
  TPrIndParams p;
  p.Kind = cKindAktie;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 4;
  p.SumCols = 6;
  p.InputWidths = {250, 70, 80, 80};
  p.SumWidths = {200, 70, 70, 70, 70, 70};
  p.MinRows = 2;
  p.SumRowLimit = 3;
  p.SumHeaderHeight = 34;
  p.SumCaption = " Sum ";
  p.AmountColumns = {ciKurs, ciNu, ciEx};
  p.HasSumView = true;
  p.GridCommands = true;
  return p;
}

TPrPostParams TfVAktie::PostParameters() {
  TPrPostParams pp;
  pp.FirstItem = 1;
  pp.Header.resize(10);
  auto& h = pp.Header;
  h[ctTekst].Width = 240;
  h[ctTekst].Cell = TCellComponent::Text(100);
  h[ctTekst].Text = [](const TBasisObj& b) { return A(b).GetTekst(); };
  h[ctTekst].SetText = [](TBasisObj& b, const std::string& s) { A(b).SetTekst(s); };
  h[ctAndel].Cell = PrRangeCelle("999", 0, 0, 100, TPictureDataType::pdWord);
  h[ctAndel].Number = [](const TBasisObj& b) { return static_cast<double>(A(b).AndelPerson1); };
  h[ctAndel].SetNumber = [](TBasisObj& b, double v) { A(b).AndelPerson1 = Byte(v, 100); };
  h[ctType] = KodeKolonne(&TVPapirObj::PapirType);
  h[ctPrincip] = KodeKolonne(&TVPapirObj::InputPrincip);
  h[ctVurdPrincip] = KodeKolonne(&TVPapirObj::VurdPrincip);
  h[ctSENr].Width = 55;
  h[ctSENr].Cell = PrRangeCelle("99999999", 0, 0, 2147483647, TPictureDataType::pdInteger);
  h[ctSENr].Number = [](const TBasisObj& b) { return static_cast<double>(A(b).SENr); };
  h[ctSENr].SetNumber = [](TBasisObj& b, double v) {
    A(b).SENr = static_cast<int32_t>(std::trunc(std::clamp(v, 0.0, 2147483647.0)));
  };
  h[ctKontoNr].Width = 95;
  h[ctKontoNr].Cell = TCellComponent::Text(15);
  h[ctKontoNr].Text = [](const TBasisObj& b) { return A(b).GetTekst2(); };
  h[ctKontoNr].SetText = [](TBasisObj& b, const std::string& s) { A(b).SetTekst2(s); };
  h[ctFondsKode].Width = 80;
  h[ctFondsKode].Cell = TCellComponent::Text(12);
  h[ctFondsKode].Text = [](const TBasisObj& b) { return A(b).GetTekst3(); };
  h[ctFondsKode].SetText = [](TBasisObj& b, const std::string& s) { A(b).SetTekst3(s); };
  h[ctBilag].Width = 30;
  h[ctBilag].Cell = PrBilagCelle();
  h[ctBilag].Number = [](const TBasisObj& b) { return static_cast<double>(b.Bilag); };
  h[ctBilag].SetNumber = [](TBasisObj& b, double v) { b.Bilag = BilagNr(v); };
  h[ctNote].Width = 25;
  h[ctNote].Cell = TCellComponent::CheckBox();
  pp.HeaderLastYear = {};
  pp.HeaderIds = {ctSENr, ctKontoNr, ctFondsKode, ctBilag, ctNote};
  pp.NoteCol = ctNote;
  pp.ShareCol = ctAndel;
  pp.Codes = {
      {ctType, "Vælg type", 8300, {1, 2, 3, 4},
       {"Aktier, børsnoterede i dansk depot", "Aktier, unoterede, ej indberettet til ZEDI",
        "Aktier, børsnoterede ej i dansk depot", "Aktier, unoterede, indberettet til ZEDI"},
       "Ugyldig type", false},
      {ctPrincip, "Vælg inputprincip", 8500, {1, 2}, {"Kursværdi beregnes", "Kursværdi indtastes"},
       "Ugyldigt princip", false},
      {ctVurdPrincip, "Vælg vurderingsprincip", 3303, {1, 2},
       {"Kapitalregulering/kapitalforklaring", "Indkomst/kapitalforklaring"}, "Ugyldigt vurderingsprincip", true},
  };
  const TCellComponent pos = PrRangeCelle("999,999,999", 0, 0, 999999999);
  const TCellComponent dec = PrRangeCelle("999,999,999.99", 2, 0, 999999999);
  const TCellComponent all = PrRangeCelle("iii,iii,iii", 0, -99999999, 999999999);
  pp.Rows = {
      Raekke(&TVPapirObj::GetBeloeb1, &TVPapirObj::SetBeloeb1, dec),
      Raekke(&TVPapirObj::GetBeloeb3, &TVPapirObj::SetBeloeb3, pos),
      Raekke(&TVPapirObj::GetBeloeb4, &TVPapirObj::SetBeloeb4, pos),
      Raekke(&TAktieObj::GetAktieBeloeb5, &TAktieObj::SetAktieBeloeb5, pos),
      Raekke(&TAktieObj::GetAktieBeloeb6, &TAktieObj::SetAktieBeloeb6, pos),
      Raekke(&TAktieObj::GetAktieBeloeb1, &TAktieObj::SetAktieBeloeb1, pos),
      Raekke(&TAktieObj::GetAktieBeloeb2, &TAktieObj::SetAktieBeloeb2, pos),
      Raekke(&TVPapirObj::GetBeloeb5, &TVPapirObj::SetBeloeb5, all),
      Raekke(&TVPapirObj::GetBeloeb6, &TVPapirObj::SetBeloeb6, dec),
      Raekke(&TVPapirObj::GetBeloeb7, &TVPapirObj::SetBeloeb7, pos),
      Raekke(&TVPapirObj::GetBeloeb8, &TVPapirObj::SetBeloeb8, dec),
      Raekke(&TVPapirObj::GetBeloeb9, &TVPapirObj::SetBeloeb9, pos),
      Raekke(&TVPapirObj::GetBeloeb10, &TVPapirObj::SetBeloeb10, all),
      Raekke(&TVPapirObj::GetBeloeb11, &TVPapirObj::SetBeloeb11, all),
  };
  // Row 2 carries the closing price.
  pp.Rows[1].Price = [](const TBasisObj& b) { return A(b).GetKurs(1); };
  pp.Rows[1].SetPrice = [](TBasisObj& b, double v) { A(b).SetKurs(1, v); };
  pp.PriceCol = ciKurs;
  pp.YearCols = {ciNu, ciEx};
  pp.CarryLocksLastYear = true;
  pp.DeleteNoun = "aktien";
  pp.MovementCaption = "&Handler...";
  return pp;
}

TfVAktie::TfVAktie(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrPost(owner, s, forms, Parameters(), PostParameters()) {
  SetName("fVAktie");
  btnZediAktieIndk = AddButton("btnZediAktieIndk", QString::fromUtf8("&ABL § 45A"), 0);
  RightButtons.push_back(btnZediAktieIndk);
  connect(btnZediAktieIndk, &QPushButton::clicked, this, [this] { btnZediAktieIndkClick(); });
  // Limited tax liability has no share income of the kind.
  btnZediAktieIndk->setEnabled(S.StamData.FBegrSkpl == 0);
  if (!S.SumAktier) S.SumAktier = std::make_unique<TSumAktieObj>();
  InitData();
}

std::unique_ptr<TObjList>& TfVAktie::ListSlot() const { return S.Kunde().Aktier; }

std::unique_ptr<TBasisObj> TfVAktie::NewRecord() const {
  auto a = std::make_unique<TAktieObj>();
  if (SinglePerson()) a->AndelPerson1 = 100;
  return a;
}

bool TfVAktie::IsRecordLocked(int item) const {
  return S.ZediHarVaerdipapirModul && item >= 1 && item < ListCount() && A(Rec(item)).FraVaerdipapirmodul != 0;
}

bool TfVAktie::IsAmountDerived(int item, int row, int col) const {
  if (col == ciNu && In(row, {1, 3, 8, 13, 14})) return true;
  if (IsFoertVedHandlerAktie(S, item)) {
    if (col == ciEx && In(row, {1, 3})) return true;
    if (col == ciNu && row >= 9 && row <= 12) return true;
  }
  if (row == 2) {
    const bool entered = IsKursvaerdiIndtastetAktie(S, item);
    if (col == ciKurs && entered) return true;
    if (col == ciNu && !entered) return true;
    if (col == ciEx && IsUdenPrimoAktie(S, item)) return true;
  }
  return false;
}

void TfVAktie::RunMovements(int item) {
  TfVAktTil dlg(nullptr, S, Forms, item);
  dlg.SaveHook = SaveHook;
  RunSubEntryForm(*this, dlg);
}

void TfVAktie::Recompute() { OpdaterAktier(S); }

void TfVAktie::RecomputeSums() {
  if (!S.SumAktier) S.SumAktier = std::make_unique<TSumAktieObj>();
  BeregnAktier(S, false);
}

int TfVAktie::SumRowCount() const { return S.SumAktier ? std::max(S.SumAktier->GetCount(), 1) : 1; }

void TfVAktie::LoadSumRow(int r) {
  const TSumAktieObj& sum = *S.SumAktier;
  const int row = r - 1;  // summation row 0 is the total
  const auto view = static_cast<uint8_t>(SumView);
  SumGrid.SetText(r, 0, row == 0 ? "I alt" : row < ListCount() ? ItemText(row) : std::string());
  if (row >= sum.GetCount()) return;
  SumGrid.SetNumber(r, 1, sum.GetFormuePrimo(view, row));
  SumGrid.SetNumber(r, 2, sum.GetFormueRegulering(view, row));
  SumGrid.SetNumber(r, 3, sum.GetFormueUltimo(view, row));
  SumGrid.SetNumber(r, 4, sum.GetSelvangivelseDanskUdbytte(view, row));
  SumGrid.SetNumber(r, 5, sum.GetSelvangivelseAktieindkomst(view, row));
}

void TfVAktie::FreeSums() { S.SumAktier.reset(); }

void TfVAktie::btnZediAktieIndkClick() {
  if (!Registered || !btnZediAktieIndk->isEnabled()) return;
  CommitEdit();
  {
    // The result is not looked at here; the screens show it.
    std::unique_ptr<TSkPrRecord> result = RequestSkatteberegning ? RequestSkatteberegning() : nullptr;
  }
  // The screens request may close and free this form: it runs after the click has returned.
  QPointer<TfVAktie> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self) self->WMShowZediScreens();
  });
}

void TfVAktie::WMShowZediScreens() {
  if (ShowZediVPapirScreens) ShowZediVPapirScreens();
}

void RegisterVAktieForm() {
  PRVinduesFabrikker().Indtastning[cKindAktie] = [](TMainForm& main, int) -> TfTQSDICh* {
    auto* form = CreateForm<TfVAktie>(nullptr, main.PR, EntryFormsOf(main));
    AttachEntryForm(*form, main);
    form->RequestSkatteberegning = [&main] { return main.RequestSkatteberegning(); };
    form->ShowZediVPapirScreens = [&main] { main.ShowZediVPapirScreens(false); };
    return form;
  };
}
