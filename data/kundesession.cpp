// Allocation and release of the open customer's records.
#include "data/kundesession.h"

TKundeSession::TKundeSession(const TBeregningsProfil& profil) : FProfil(profil) {}
TKundeSession::~TKundeSession() { FreeGlobalRecords(); }

void TKundeSession::AllocGlobalRecords() {
  if (Exists) return;
  // Value-initialisation zero-fills the plain records. The relief figures (about 200 KB with their
  // texts) are made when first asked for instead: most customers never run the relief.
  KundeP = std::make_unique<TKundeRec>();
  VirkOplP = std::make_unique<TVirkRegnskOplRec>();
  Sum1P = std::make_unique<TSum1Rec>();
  BerMellemP = std::make_unique<std::array<double, 24>>();
  BerParamP = std::make_unique<TBerParamRec>();
  FirmaOplP = std::make_unique<TFirmaOplRec>();
  GlobalDataP = std::make_unique<TGlobalRec>();
  StamDataP = std::make_unique<TPrvdStamdataObj>();
  SatserP = std::make_unique<TAarSatser>();
  Exists = true;
}

void TKundeSession::FreeGlobalRecords() {
  if (!Exists) return;
  // The computation's result records go with the rest when the main window closes.
  ResultaterP.reset();
  SatserP.reset();
  ZediKundeP.reset();
  StamDataP.reset();
  VirkOverfP.reset();
  GlobalDataP.reset();
  FirmaOplP.reset();
  BerParamP.reset();
  BerMellemP.reset();
  Sum1P.reset();
  VirkOplP.reset();
  KundeP.reset();
  Exists = false;
}

void TKundeSession::SetStamData(std::unique_ptr<TPrvdStamdataObj> blok) {
  KV_REQUIRE(Exists && blok, "the customer records are not allocated");
  StamDataP = std::move(blok);
}

TVirkOverfRec& TKundeSession::VirkOverf() {
  KV_REQUIRE(Exists, "the customer records are not allocated");
  // Default-initialised: the record's own initialisers zero its numbers, and a value-initialisation
  // would clear the texts' storage before their constructors too.
  if (!VirkOverfP) VirkOverfP.reset(new TVirkOverfRec);
  return *VirkOverfP;
}

TPrvdZediKundeObj& TKundeSession::ZediKunde() {
  KV_REQUIRE(Exists, "the customer records are not allocated");
  if (!ZediKundeP) ZediKundeP = std::make_unique<TPrvdZediKundeObj>();
  return *ZediKundeP;
}

void TKundeSession::SetZediKunde(std::unique_ptr<TPrvdZediKundeObj> blok) {
  KV_REQUIRE(Exists && blok, "the customer records are not allocated");
  ZediKundeP = std::move(blok);
}

void TKundeSession::SetResultatRecords(TResultatRecords* records, void (*frigiv)(TResultatRecords*)) {
  KV_REQUIRE(records == nullptr || frigiv != nullptr, "result records need their release");
  ResultaterP = std::unique_ptr<TResultatRecords, void (*)(TResultatRecords*)>(records, frigiv);
}

void TKundeSession::CopyRecordsFrom(TKundeSession& from) {
  KV_REQUIRE(Exists && from.Exists, "the customer records are not allocated");
  if (&from == this) return;
  *KundeP = *from.KundeP;
  *VirkOplP = *from.VirkOplP;
  *Sum1P = *from.Sum1P;
  *BerMellemP = *from.BerMellemP;
  *BerParamP = *from.BerParamP;
  *FirmaOplP = *from.FirmaOplP;
  *GlobalDataP = *from.GlobalDataP;
  from.StamDataP->CopyTo(*StamDataP);
  from.ZediKunde().CopyTo(ZediKunde());
  // The block's copy leaves its reset instruction alone; a copy of the session keeps it.
  ZediKundeP->NulstilEjendomme = from.ZediKundeP->NulstilEjendomme;
  ZediKundeVersion = from.ZediKundeVersion;
  *SatserP = *from.SatserP;
}
