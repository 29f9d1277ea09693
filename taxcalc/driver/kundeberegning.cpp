// The computation of the open customer as the program and its tools set it up.
#include "taxcalc/driver/kundeberegning.h"

#include <cstring>

#include "taxcalc/driver/kundetjenester.h"
#include "taxcalc/foreign/virkopdatering.h"
#include "taxcalc/foreign/virkoverfoersel.h"
#include "taxcalc/sums/helaarsgenberegning.h"

void PrepareKundeSession(TKundeSession& s) {
  s.AllocGlobalRecords();
  s.Satser().InitYearRates();
}

TKundeBeregning::TKundeBeregning(TKundeSession& s, const TAarTabeller& tabeller)
    : Session(s), Tabeller(tabeller), Tjenester(std::make_shared<TKundeStamTjenester>(s)) {}

std::unique_ptr<TZediBeregning> TKundeBeregning::NyBeregning() {
  return std::make_unique<TZediBeregning>(Session, Session.StamData().Rec, Tabeller, Tjenester);
}

void TKundeBeregning::InitBeregningFraStamdata() { NyBeregning()->InitBeregningFraStamdata(); }

void TKundeBeregning::InitKontekstFraStamdata() { NyBeregning()->InitKontekstFraStamdata(); }

bool TKundeBeregning::RunZediBeregning(bool showRemark) {
  const std::unique_ptr<TZediBeregning> b = NyBeregning();
  if (!b->RunZediBeregning(showRemark)) return false;
  Fremfoert = b->FremfoertUnderskud;
  HarFremfoert = true;
  std::memcpy(FArbm, b->Arbm, sizeof FArbm);
  FModregning = b->Modregning;
  FSatser = b->Satser;
  FGrundlag = b->Grundlag;
  for (int i = 0; i < 2; ++i) FKommuneNavn[i] = b->KommuneNavn[i];
  const TResultatPar* records[3] = {&b->BResult, &b->ResultatFoerPeriode, &b->ResultatFoerBo};
  for (uint8_t kolonne = 1; kolonne <= 2; ++kolonne)
    for (int r = 0; r < 3; ++r) GetResultatBeloeb(*b, FResultater[kolonne - 1][r], *records[r], kolonne);
  return true;
}

const Summer& TKundeBeregning::GemtResultat(int kolonne, int record) const {
  if (kolonne < 1 || kolonne > 2 || record < 1 || record > 3)
    throw ERangeError("Resultat uden for kolonne 1..2 og post 1..3");
  return FResultater[kolonne - 1][record - 1];
}

std::unique_ptr<TZediBeregning> TKundeBeregning::SidsteBeregning() {
  std::unique_ptr<TZediBeregning> b = NyBeregning();
  std::memcpy(b->Arbm, FArbm, sizeof FArbm);
  b->Modregning = FModregning;
  b->Satser = FSatser;
  b->Grundlag = FGrundlag;
  b->FremfoertUnderskud = Fremfoert;
  for (int i = 0; i < 2; ++i) b->KommuneNavn[i] = FKommuneNavn[i];
  return b;
}

void TKundeBeregning::OpdaterEfterIndlaesning(const std::string& folder, const std::string& fileName) {
  const std::unique_ptr<TZediBeregning> b = NyBeregning();
  for (int gang = 0; gang < 2; ++gang) {
    b->Trin.Summer->UpdateZediSummer(*b);
    UpdateVirkBeregning(Session, SidsteVirkBeregnet(Session));
  }
  for (int p = 1; p <= 2; ++p)
    if (!Tjenester->IsPartYearToConvert(p))
      GenberegnHelaarstal(*b, folder, fileName, static_cast<uint8_t>(p), cHelaarAlle);
}

void TKundeBeregning::OpdaterEfterGenindlaesning() {
  const std::unique_ptr<TZediBeregning> b = NyBeregning();
  UpdateVirkBeregning(Session, SidsteVirkBeregnet(Session));
  b->Trin.Summer->UpdateZediSummer(*b);
  UpdateVirkBeregning(Session, SidsteVirkBeregnet(Session));
}

void TKundeBeregning::GemteUnderskud(double (&losses)[cUnderskudGemteRaekker * 4]) const {
  // The record's first 24 amounts, in their order, as next year's program reads them.
  static_assert(sizeof Fremfoert.Fremfoert == sizeof losses);
  std::memcpy(losses, &Fremfoert.Fremfoert, sizeof losses);
}
