// The business session's blocks and their exchange with the stored block.
#include "business/core/virksession.h"

#include <cstring>
#include <vector>

#include "taxcalc/zediberegning.h"

TVirkSession::TVirkSession() = default;
TVirkSession::~TVirkSession() { FreeVirkData(); }

void TVirkSession::AllocVirkData() {
  if (Alloc) return;
  KundeP = std::make_unique<TVirkKundeRecord>();
  std::memset(KundeP.get(), 0, sizeof(TVirkKundeRecord));
  ListeP = std::make_unique<std::array<TVirkRecord, cMaxVirk>>();
  std::memset(ListeP->data(), 0, sizeof(TVirkRecord) * cMaxVirk);
  KontekstP = std::make_unique<TBerParamRec>();
  std::memset(KontekstP.get(), 0, sizeof(TBerParamRec));
  FirmaOplP = std::make_unique<TFirmaOplRec>();
  std::memset(FirmaOplP.get(), 0, sizeof(TFirmaOplRec));
  GlobalP = std::make_unique<TGlobalRec>();
  if (!StamDataP) StamDataP = std::make_unique<TPrvdStamdataObj>();
  AntalVirk = 0;
  Alloc = true;
}

void TVirkSession::FreeVirkData() {
  if (!Alloc) return;
  KundeP.reset();
  ListeP.reset();
  KontekstP.reset();
  FirmaOplP.reset();
  GlobalP.reset();
  StamDataP.reset();
  AntalVirk = 0;
  Alloc = false;
}

TVirkRecord& TVirkSession::Virk(int nr) {
  if (nr < 1 || nr > AntalVirk) throw ERangeError("Virksomhed uden for 1.." + std::to_string(AntalVirk) + ": " + std::to_string(nr));
  return (*Need(ListeP))[static_cast<std::size_t>(nr - 1)];
}

const TVirkRecord& TVirkSession::Virk(int nr) const { return const_cast<TVirkSession*>(this)->Virk(nr); }

TVirkRecord& TVirkSession::Slot(int nr) {
  if (nr < 1 || nr > cMaxVirk) throw ERangeError("Virksomhedsplads uden for 1..20: " + std::to_string(nr));
  return (*Need(ListeP))[static_cast<std::size_t>(nr - 1)];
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
  std::memset(Need(ListeP)->data(), 0, sizeof(TVirkRecord) * cMaxVirk);
  for (std::size_t i = 0; i < virk.size(); ++i) (*ListeP)[i] = virk[i];
  AntalVirk = static_cast<uint16_t>(virk.size());
}

void TVirkSession::StoreToBlock(TPrvdVirkKundeObj& blok) {
  VirkKunde().DataVersion = cVirkDataVersion;
  for (int i = 1; i <= AntalVirk; ++i) Virk(i).DataVersion = cVirkDataVersion;
  blok.SetRecords(VirkKunde(), std::span<const TVirkRecord>(Need(ListeP)->data(), AntalVirk));
}

void TVirkSession::InitKontekstFraStamdata() {
  TBerParamRec& k = Kontekst();
  std::memset(&k, 0, sizeof k);
  k.Gift = Stam().CivilSt == 1;
  InitDoedsfaldFraStamdata(Stam(), k);
}
