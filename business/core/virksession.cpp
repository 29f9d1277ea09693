// The business session's blocks and their exchange with the stored block.
#include "business/core/virksession.h"

#include <cstring>
#include <vector>

#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/doedsfaldkontekst.h"

TVirkData::TVirkData() {
  std::memset(&Kunde, 0, sizeof Kunde);
  std::memset(Liste.data(), 0, sizeof(TVirkRecord) * cMaxVirk);
}

bool TVirkData::operator==(const TVirkData& o) const {
  return AntalVirk == o.AntalVirk && VSOIkkeKonvergeret == o.VSOIkkeKonvergeret &&
         std::memcmp(&Kunde, &o.Kunde, sizeof Kunde) == 0 &&
         std::memcmp(Liste.data(), o.Liste.data(), sizeof(TVirkRecord) * cMaxVirk) == 0;
}

TVirkSession::TVirkSession() = default;
TVirkSession::~TVirkSession() { FreeVirkData(); }

void TVirkSession::AllocVirkData() {
  if (Alloc) return;
  DataP = std::make_unique<TVirkData>();
  KontekstP = std::make_unique<TBerParamRec>();
  std::memset(KontekstP.get(), 0, sizeof(TBerParamRec));
  FirmaOplP = std::make_unique<TFirmaOplRec>();
  std::memset(FirmaOplP.get(), 0, sizeof(TFirmaOplRec));
  GlobalP = std::make_unique<TGlobalRec>();
  if (!StamDataP) StamDataP = std::make_unique<TPrvdStamdataObj>();
  Alloc = true;
}

void TVirkSession::FreeVirkData() {
  if (!Alloc) return;
  DataP.reset();
  KontekstP.reset();
  FirmaOplP.reset();
  GlobalP.reset();
  StamDataP.reset();
  Alloc = false;
}

TVirkRecord& TVirkSession::Virk(int nr) {
  const uint16_t antal = Data().AntalVirk;
  if (nr < 1 || nr > antal) throw ERangeError("Virksomhed uden for 1.." + std::to_string(antal) + ": " + std::to_string(nr));
  return Data().Liste[static_cast<std::size_t>(nr - 1)];
}

const TVirkRecord& TVirkSession::Virk(int nr) const { return const_cast<TVirkSession*>(this)->Virk(nr); }

TVirkRecord& TVirkSession::Slot(int nr) {
  if (nr < 1 || nr > cMaxVirk) throw ERangeError("Virksomhedsplads uden for 1..20: " + std::to_string(nr));
  return Data().Liste[static_cast<std::size_t>(nr - 1)];
}

void TVirkSession::LoadFromBlock(const TPrvdVirkKundeObj& blok) {
  if (blok.GetVirkCount() > cMaxVirk)
    throw EVirkKundeFejl("Virksomhedsdata med " + std::to_string(blok.GetVirkCount()) + " virksomheder");
  std::vector<TVirkRecord> virk;
  TVirkKundeRecord kunde;
  blok.GetRecords(kunde, virk);
  for (std::size_t i = 0; i < virk.size(); ++i)
    if (virk[i].DriftPerson != 1 && virk[i].DriftPerson != 2)
      throw EVirkKundeFejl("Virksomhed " + std::to_string(i + 1) + " drives af person " +
                           std::to_string(virk[i].DriftPerson));
  VirkKunde() = kunde;
  TVirkData& d = Data();
  std::memset(d.Liste.data(), 0, sizeof(TVirkRecord) * cMaxVirk);
  for (std::size_t i = 0; i < virk.size(); ++i) d.Liste[i] = virk[i];
  d.AntalVirk = static_cast<uint16_t>(virk.size());
  d.VSOIkkeKonvergeret = {};
}

void TVirkSession::StoreToBlock(TPrvdVirkKundeObj& blok) {
  VirkKunde().DataVersion = cVirkDataVersion;
  TVirkData& d = Data();
  for (int i = 1; i <= d.AntalVirk; ++i) Virk(i).DataVersion = cVirkDataVersion;
  blok.SetRecords(d.Kunde, std::span<const TVirkRecord>(d.Liste.data(), d.AntalVirk));
}

void TVirkSession::InitKontekstFraStamdata() {
  Kontekst() = DoedsfaldKontekst(Stam());
}
