// The records of the open customer: allocated once, at fixed addresses, for the life of the main
// window; opening another customer overwrites their contents. One session object owns them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/aarsatser.h"
#include "data/beregningsprofil.h"
#include "data/berparamrec.h"
#include "data/firmaoplrec.h"
#include "data/kunderec.h"
#include "data/stamdata.h"
#include "data/sum1rec.h"
#include "data/virkoverfrec.h"
#include "data/virkregnskoplrec.h"
#include "data/zedikunde.h"

// The program's folders, filled at start-up.
struct TGlobalRec {
  std::string DataSti;
  std::string ArkivSti;
  std::string DataAarSti;   // data folder, '/', "2009"
  std::string ArkivAarSti;  // empty when no archive folder is set
  std::string SystemSti;
  std::string ProgramSti;
};

// The three result records of the computation. Their layout is the computation's, which puts them
// into the session (AllocResultatRecords); the session frees them with itself.
struct TResultatRecords;

class TKundeSession {
public:
  TKundeSession() : TKundeSession(cSkatteProfil) {}
  explicit TKundeSession(const TBeregningsProfil& profil);
  ~TKundeSession();
  TKundeSession(const TKundeSession&) = delete;
  TKundeSession& operator=(const TKundeSession&) = delete;

  // Allocates every record zero-filled (the relief figures and the blank blocks when first asked
  // for); a second call leaves the first records in place.
  void AllocGlobalRecords();
  // Releases every record, the computation's result records too; harmless when nothing is
  // allocated.
  void FreeGlobalRecords();
  bool RecordsExist() const { return Exists; }
  // How computations over this session differ by module; fixed for the session's life.
  const TBeregningsProfil& Profil() const { return FProfil; }
  // Every record's contents from From into this session's records, which keep their addresses
  // (the computation's result records are not among them). Both must be allocated.
  void CopyRecordsFrom(TKundeSession& from);

  // The records; asking while none exist is a programming error.
  TKundeRec& Kunde() { return *Need(KundeP); }
  TSum1Rec& Sum1() { return *Need(Sum1P); }
  std::array<double, 24>& BerMellem() { return *Need(BerMellemP); }
  TBerParamRec& BerParam() { return *Need(BerParamP); }
  TVirkRegnskOplRec& VirkOpl() { return *Need(VirkOplP); }
  TFirmaOplRec& FirmaOpl() { return *Need(FirmaOplP); }
  TGlobalRec& GlobalData() { return *Need(GlobalDataP); }
  // The foreign-income relief figures of the last computation that ran the relief, for the
  // printouts. A copy of the records (a trial computation) keeps its own. Made zero when first
  // asked for (most customers never run the relief), then at that address until the free.
  TVirkOverfRec& VirkOverf();
  // The open customer's master-data and tax customer blocks; opening a customer puts the
  // loaded blocks in their place.
  TPrvdStamdataObj& StamData() { return *Need(StamDataP); }
  // A blank tax customer block is made when first asked for: an open puts the file's in its place
  // first, and the blank one would only be thrown away.
  TPrvdZediKundeObj& ZediKunde();
  void SetStamData(std::unique_ptr<TPrvdStamdataObj> blok);
  void SetZediKunde(std::unique_ptr<TPrvdZediKundeObj> blok);
  // Advisory remarks answered "Ja", by number and person, with a print of the figures they were
  // answered on: the same remark on the same figures is not asked again.
  std::map<std::pair<uint16_t, uint8_t>, uint64_t> GodkendteBemaerkninger;
  // The version the file gave for the tax customer block last loaded.
  uint16_t ZediKundeVersion = cZediDataVersion;
  // The working contribution rates of the computation set-up.
  TAarSatser& Satser() { return *Need(SatserP); }
  // nullptr until the computation has allocated them.
  TResultatRecords* ResultatRecords() const { return ResultaterP.get(); }
  // Takes Records (nullptr: none), freeing the former ones with their own routine.
  void SetResultatRecords(TResultatRecords* records, void (*frigiv)(TResultatRecords*));

private:
  template <class T>
  T* Need(const std::unique_ptr<T>& p) {
    KV_REQUIRE(p != nullptr, "the customer records are not allocated");
    return p.get();
  }
  const TBeregningsProfil FProfil;
  bool Exists = false;
  std::unique_ptr<TKundeRec> KundeP;
  std::unique_ptr<TVirkRegnskOplRec> VirkOplP;
  std::unique_ptr<TSum1Rec> Sum1P;
  std::unique_ptr<std::array<double, 24>> BerMellemP;
  std::unique_ptr<TBerParamRec> BerParamP;
  std::unique_ptr<TFirmaOplRec> FirmaOplP;
  std::unique_ptr<TGlobalRec> GlobalDataP;
  std::unique_ptr<TVirkOverfRec> VirkOverfP;
  std::unique_ptr<TPrvdStamdataObj> StamDataP;
  std::unique_ptr<TPrvdZediKundeObj> ZediKundeP;
  std::unique_ptr<TAarSatser> SatserP;
  std::unique_ptr<TResultatRecords, void (*)(TResultatRecords*)> ResultaterP{nullptr, nullptr};
};
