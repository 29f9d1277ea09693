#include "accounts/property/uejdtil.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/summaries/sumejendom.h"

namespace {

TEjendomObj& EjendomNr(TPRKundeSession& s, int nr) {
  return *static_cast<TEjendomObj*>(s.Kunde().Ejendomme->GetItem(nr));
}

TAnskSalgObj& AnskSalgNr(TPRKundeSession& s, int nr) {
  TEjendomObj& e = EjendomNr(s, nr);
  if (!e.AnskSalg) e.AnskSalg = std::make_unique<TAnskSalgObj>();
  return *e.AnskSalg;
}

}  // namespace

TfEjdTil::~TfEjdTil() = default;

TTilAfgMedlem TfEjdTil::Medlem() {
  TTilAfgMedlem m;
  m.Kind = cKindEjdTil;
  m.Name = "fEjdTil";
  m.SumCaption = " Sum Ejendom ";
  m.Lines = [](TPRKundeSession& s, int nr) -> std::unique_ptr<TObjList>& { return AnskSalgNr(s, nr).TilAfgLinjer; };
  m.Text = [](TPRKundeSession& s, int nr) { return EjendomNr(s, nr).GetTekst(); };
  m.Recompute = [](TPRKundeSession& s) { OpdaterEjendomme(s); };
  m.Sum = &TPRKundeSession::SumEjdTilAfg;
  m.FillSum = [](TPRKundeSession& s, int nr) { BeregnTilAfg(s, nr); };
  m.Prefill = [](TPRKundeSession& s, int nr) {
    if (EjendomNr(s, nr).Overfoert != 0) InitTilAfgFraPrimo(s, nr);
  };
  // The undo copy is the whole acquisition record.
  m.Undo = [](TPRKundeSession& s, int nr) -> TObjBase& { return AnskSalgNr(s, nr); };
  return m;
}

TfEjdTil::TfEjdTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr)
    : TfTilAfgDialog(owner, s, forms, nr, Medlem()) {}

TAnskSalgObj& TfEjdTil::AnskSalg() const { return AnskSalgNr(S, Nr); }
