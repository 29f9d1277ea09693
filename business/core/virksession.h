// The business data of the open customer: the customer part, at most 20 business records, the
// module flags and the person interval, with the master data and the computation context they
// are read from. One session per running business module; tests make a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/berparamrec.h"
#include "data/firmaoplrec.h"
#include "data/kundesession.h"
#include "data/stamdata.h"
#include "data/virkkunde.h"
#include "data/virkrecord.h"

// The business data as one value: the customer part, the businesses and their count, and the
// marks of VSO results whose iteration did not converge (kept beside the records, never stored).
// A copy taken before a computation restores it whole, and two copies compare byte for byte.
struct TVirkData {
  TVirkData();
  TVirkKundeRecord Kunde;
  std::array<TVirkRecord, cMaxVirk> Liste;
  uint16_t AntalVirk = 0;
  std::array<uint8_t, 2> VSOIkkeKonvergeret{};
  bool operator==(const TVirkData& o) const;
};

class TVirkSession {
public:
  TVirkSession();
  ~TVirkSession();
  TVirkSession(const TVirkSession&) = delete;
  TVirkSession& operator=(const TVirkSession&) = delete;

  // Allocates every block zero-filled and an empty master-data object; a second call keeps the
  // blocks and their contents.
  void AllocVirkData();
  void FreeVirkData();
  bool Allokeret() const { return Alloc; }

  TVirkData& Data() { return *Need(DataP); }
  const TVirkData& Data() const { return *Need(DataP); }
  TVirkKundeRecord& VirkKunde() { return Data().Kunde; }
  const TVirkKundeRecord& VirkKunde() const { return Data().Kunde; }
  TVirkPersonRec& Person(int person) { return VirkKunde().P(person); }
  const TVirkPersonRec& Person(int person) const { return VirkKunde().P(person); }
  // Business 1..Data().AntalVirk; another number is a range error.
  TVirkRecord& Virk(int nr);
  const TVirkRecord& Virk(int nr) const;
  // The record of slot 1..20, whether or not it is in use (the master-data dialog fills slot
  // AntalVirk + 1 before it counts it).
  TVirkRecord& Slot(int nr);
  TPrvdStamdataObj& StamData() { return *Need(StamDataP); }
  const TStamdataRec& Stam() const { return Need(StamDataP)->Rec; }
  TBerParamRec& Kontekst() { return *Need(KontekstP); }
  const TBerParamRec& Kontekst() const { return *Need(KontekstP); }
  TFirmaOplRec& FirmaOpl() { return *Need(FirmaOplP); }
  TGlobalRec& GlobalData() { return *Need(GlobalP); }
  const TGlobalRec& GlobalData() const { return *Need(GlobalP); }

  // The block's records into the session. The block has been checked on load (at most 20
  // businesses, operating person 1 or 2); a block made in memory is checked here the same way.
  void LoadFromBlock(const TPrvdVirkKundeObj& blok);
  // The session's records into the block, stamped with the layout version.
  void StoreToBlock(TPrvdVirkKundeObj& blok);

  // The master data's context flags the module reads (death in the year, undivided estate), as
  // the tax computation sets them up.
  void InitKontekstFraStamdata();

  // Module flags, set by InitCivilstandStatus.
  bool ErGift = false, ErUgift = false, ErSamboende = false, ErSamlevUltimo = false;
  bool HarUskiftetBo = false, DoedsfaldIAaret = false;
  // The person interval of the open disposal or computation.
  uint8_t FoerstePerson = 1, SidstePerson = 2;
  // The running program's operator (at most 3 characters are stored).
  std::string OperatoerInitialer;
  // The marginal rates of deferred tax and of deferred labour-market contribution that the
  // simulation uses, as fractions; InitUdskudtZediSatser sets their defaults.
  double UdskudtZediPct = 0, UdskudtAMPct = 0;

private:
  template <class T>
  T* Need(const std::unique_ptr<T>& p) const {
    KV_REQUIRE(p != nullptr, "the business data are not allocated");
    return p.get();
  }
  bool Alloc = false;
  std::unique_ptr<TVirkData> DataP;
  std::unique_ptr<TBerParamRec> KontekstP;
  std::unique_ptr<TFirmaOplRec> FirmaOplP;
  std::unique_ptr<TGlobalRec> GlobalP;
  std::unique_ptr<TPrvdStamdataObj> StamDataP;
};
