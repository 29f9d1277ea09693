#include "accounts/balance/uanpart.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/summaries/sumanpart.h"
#include "accounts/forms/uaktvtil.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"

TPrIndParams TfAnpart::Parameters() {
  TPrIndParams p;
  p.Kind = cKindAnparter;
  p.Variant = TPrIndVariant::Main;
  p.InputCols = 4;
  p.SumCols = 7;
  p.InputWidths = {383, 20, 70, 70};
  p.SumWidths = {200, 70, 70, 70, 70, 70, 70};
  p.AmountColumns = {ciNu, ciEx};
  p.HasSumView = true;
  p.GridCommands = true;
  return p;
}

TPrPostParams TfAnpart::PostParameters() {
  TPrPostParams pp;
  pp.FirstItem = 1;
  using R = TAnpartObj;
  pp.Header = {
      PrTekstKolonne<R>(300, 100, &R::GetTekst, &R::SetTekst),
      PrTalKolonne(35, PrAndelCelle(), &R::AndelPerson1, 100),
      PrTalKolonne(35, PrKodeCelle(), &R::Type, 255),
      PrTalKolonne(35, PrKodeCelle(), &R::InputPrincip, 255),
      PrTalKolonne(55, PrRangeCelle("99999999", 0, 0, 2147483647, TPictureDataType::pdInteger), &R::SENr,
                   2147483647),
      PrTekstKolonne<R>(95, 15, &R::GetAnpartNr, &R::SetAnpartNr),
      PrBilagKolonne(),
      PrNoteKolonne(),
  };
  pp.HeaderIds = {ctSENr, ctKontoNr, ctBilag, ctNote};
  pp.NoteCol = ctNote;
  pp.ShareCol = ctAndel;
  pp.Codes = {
      {ctType, "Vælg type", 8300, {1, 2},
       {"Skibsvirksomhed som er bierhverv", "Visse anpartsvirksomheder efter 11.maj 1989"}, "Ugyldig type", false},
      {ctPrincip, "Vælg inputprincip", 8600, {1, 2}, {"Formue ultimo beregnes", "Formue ultimo indtastes"},
       "Ugyldigt princip", false},
  };
  const TCellComponent pos = PrBeloebCelle();
  const TCellComponent all = PrFortegnBeloebCelle();
  pp.Rows = {
      PrBeloebRaekke(&R::GetBeloeb1, &R::SetBeloeb1, all), PrBeloebRaekke(&R::GetBeloeb2, &R::SetBeloeb2, pos),
      PrBeloebRaekke(&R::GetBeloeb3, &R::SetBeloeb3, all), PrBeloebRaekke(&R::GetBeloeb4, &R::SetBeloeb4, pos),
      PrBeloebRaekke(&R::GetBeloeb5, &R::SetBeloeb5, pos), PrBeloebRaekke(&R::GetBeloeb6, &R::SetBeloeb6, all),
      PrBeloebRaekke(&R::GetBeloeb7, &R::SetBeloeb7, all),
  };
  pp.Rows[rBevaegelse - 1].Check = [](const TBasisObj& b) {
    return static_cast<const TAnpartObj&>(b).BevaegelserIBrug != 0;
  };
  pp.CheckCol = ciSpec;
  TPrLinjeRaekke bev;
  bev.Row = rBevaegelse;
  bev.Flag = [](TBasisObj& b) -> uint8_t& { return static_cast<TAnpartObj&>(b).BevaegelserIBrug; };
  bev.Lines = [](TBasisObj& b) { return static_cast<TAnpartObj&>(b).Bevaegelser.get(); };
  bev.Run = [](TfPrPost& form, int item) { static_cast<TfAnpart&>(form).RunBevaegelser(item); };
  pp.LineRows = {bev};
  pp.YearCols = {ciNu, ciEx};
  pp.CarryLocksLastYear = true;
  pp.DeleteNoun = "anparten";
  return pp;
}

TfAnpart::TfAnpart(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPrPost(owner, s, forms, Parameters(), PostParameters()) {
  SetName("fAnpart");
  // A finished header edit (a chosen code too) and a drop are changes.
  HeaderGrid.OnDoneEdit = [this, inherited = HeaderGrid.OnDoneEdit](int row, int col) {
    FAskLoss = true;
    inherited(row, col);
  };
  InputTable1->OnCalculatorDrop = [this, inherited = InputTable1->OnCalculatorDrop](int row, int col,
                                                                                     const std::string& text) {
    if (!Registered) return;
    // Last year's wealth is typed, and its loss is given by the type.
    if (col == ciEx && (row == 1 || row == 2)) {
      ShowInfo("Beløb kan kun overføres til felter indeholdende beløb");
      return;
    }
    FAskLoss = true;
    inherited(row, col, text);
  };
  if (!S.SumAnparter) S.SumAnparter = std::make_unique<TSumAnpartObj>();
  InitData();
}

std::unique_ptr<TObjList>& TfAnpart::ListSlot() const { return S.Kunde().Anparter; }

std::unique_ptr<TBasisObj> TfAnpart::NewRecord() const {
  auto a = std::make_unique<TAnpartObj>();
  if (SinglePerson()) a->AndelPerson1 = 100;
  return a;
}

bool TfAnpart::IsAmountDerived(int item, int row, int col) const {
  switch (row) {
    case 1: return col == ciNu && IsFormueUltimoBeregnetAnpart(S, item);
    case 2: return col == ciNu || IsAnpartType1(S, item);
    case rBevaegelse:
      return col == ciNu ? IsFormuebevaegelseBeregnetAnpart(S, item) : IsFoertVedBevaegelserAnpart(S, item);
    default: return false;
  }
}

void TfAnpart::DoneEditChecks(int r, int col) {
  (void)r;
  // A click on the movements' check box changes nothing; the dialog it opens asks.
  if (col != ciSpec) FAskLoss = true;
}

void TfAnpart::Recompute() {
  if (!FAskLoss || FAsking) {
    OpdaterAnparter(S, false);
    return;
  }
  FAskLoss = false;
  FAsking = true;
  try {
    OpdaterAnparter(S, true);
  } catch (...) {
    FAsking = false;
    throw;
  }
  FAsking = false;
}

void TfAnpart::RunBevaegelser(int item) {
  TTilAfgMedlem m = AnpBevMedlem();
  // The dialog's recomputes and changes are this form's, with the one loss question.
  m.Recompute = [this](TPRKundeSession&) { Recompute(); };
  m.Changed = [this] { FAskLoss = true; };
  FAskLoss = true;
  RunTilAfgDialog<TfAnpBev>(*this, item, std::move(m));
}

void TfAnpart::RecomputeSums() {
  if (!S.SumAnparter) S.SumAnparter = std::make_unique<TSumAnpartObj>();
  BeregnAnparter(S, false);
}

int TfAnpart::SumRowCount() const { return S.SumAnparter ? std::max(S.SumAnparter->GetCount(), 1) : 1; }

void TfAnpart::LoadSumRow(int r) {
  using T = TSumAnpartObj;
  LoadSumColumns(r, S.SumAnparter.get(),
                 {&T::GetFormuePrimo, &T::GetFormueRegulering, &T::GetFormueUltimo, &T::GetSelvangivelseResultat,
                  &T::GetUnderskudFremfoeres, &T::GetSelvangivelseOphoer});
}

void TfAnpart::FreeSums() { S.SumAnparter.reset(); }

void RegisterAnpartForm() {
  RegisterEntryForm(cKindAnparter, [](TPRKundeSession& s, TPrEntryForms& forms) -> TfPrListe* {
    return CreateForm<TfAnpart>(nullptr, s, forms);
  });
}
