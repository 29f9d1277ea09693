// The estate routines the tax module and its printouts share: who lies in a divided or undivided
// estate, the two guard messages, the estate field numbers' text and help numbers, the saved
// surplus, the seven work records of the estate computation, the loading of the estate block and
// the computation of one deceased person's estate.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "data/doedsbo.h"
#include "data/stamdatarec.h"
#include "data/kundesession.h"
#include "taxcalc/estates/bozediresultat.h"

struct TBemaerkning;

class ESkiftetBoLoadError : public Exception {
public:
  ESkiftetBoLoadError() : Exception("Skiftetbo kunne ikke indlæses") {}
};

// Death kind: 1 nobody, 2 person 1, 3 person 2, 4 both. Estate kind: 1 divided, 2 undivided.
bool HasSkiftetBo(uint8_t doedPerson, uint8_t boArt);
bool IsSkiftetBoPerson(int person, uint8_t doedPerson, uint8_t boArt);
bool IsUskiftetBoPerson(int person, uint8_t doedPerson, uint8_t boArt);
bool BeggeISkiftetBo(uint8_t doedPerson, uint8_t boArt);
bool Person1ISkiftetBo(uint8_t doedPerson, uint8_t boArt);
// Civil status 1 married, 2 single, 3 cohabiting.
bool HasPersonOutsideSkiftetBo(uint8_t civilstand, uint8_t doedPerson, uint8_t boArt);
// Estate return kind 1 taxable, 2 tax-exempt.
bool IsBoType1(uint8_t skiftetBoArt);

// The number under which an estate line's text is read: a tax-exempt estate moves 33 numbers
// one up.
int32_t MapDoedsboFeltNr(int32_t feltNr, uint8_t skiftetBoArt);
int32_t GetDoedsboHelpNr(int32_t nr, uint8_t skiftetBoArt);
inline constexpr int32_t cSkiftetBoHjaelpNr = 125000;

// The guard of every screen of a living person: true when someone lives outside a divided
// estate, otherwise an information box and false.
bool CheckPersonOutsideSkiftetBo(const std::string& skaermTekst, bool indtaster,
                                 uint8_t civilstand, uint8_t doedPerson, uint8_t boArt);
std::string PersonOutsideSkiftetBoTekst(const std::string& skaermTekst, bool indtaster,
                                        uint8_t civilstand);
void ShowKundeNrMangler(bool indtaster, const std::string& skaermTekst);
std::string KundeNrManglerTekst(bool indtaster, const std::string& skaermTekst);
// The four fields only a taxable estate has, one "· " line each, texts from KtoFile.
std::string GetSkattefriBoFelterTekst(const std::string& ktoFile);

// The saved-surplus fields of the estate record.
inline constexpr std::array<int32_t, 7> cOpsparetOverskudFelter = {25711, 25712, 25713, 25714,
                                                                   25715, 25716, 25717};
bool HasOpsparetOverskud(const TDoedsboRec& rec);

// The checks and the kernel of the estate computation.
class IDoedsboBeregning {
public:
  virtual ~IDoedsboBeregning() = default;
  // False with the remark when an estate amount is not allowed.
  virtual bool CheckSkiftetBoBeloeb(const TDoedsboRec& rec, uint16_t aar, uint16_t& bemNr,
                            std::string& overskrift, std::string& tekst) = 0;
  virtual void BeregnDoedsbo(int person, uint16_t aar, TDoedsboArbejde& arbejde) = 0;
};

// The estate checks and computation over the open customer.
class TSkiftetBoBeregning : public IDoedsboBeregning {
public:
  explicit TSkiftetBoBeregning(TKundeSession& kunde) : Kunde(kunde) {}
  bool CheckSkiftetBoBeloeb(const TDoedsboRec& rec, uint16_t aar, uint16_t& bemNr, std::string& overskrift,
                    std::string& tekst) override;
  void BeregnDoedsbo(int person, uint16_t aar, TDoedsboArbejde& arbejde) override;

private:
  TKundeSession& Kunde;
};

// The current estate object of the open customer and the run's work records.
class TSkiftetBo {
public:
  // The checks and computation it runs; there must be one.
  explicit TSkiftetBo(std::shared_ptr<IDoedsboBeregning> beregning);

  // Allocates the work records zero-filled (once per run; again clears them).
  void AllocDoedsboRecords();
  void FreeDoedsboRecords();
  TDoedsboArbejde& Arbejde();
  bool HasArbejde() const { return ArbejdeP != nullptr; }

  // True when the file holds an estate block; a read failure is shown and gives false.
  static bool SkiftetBoExists(const std::string& kundeFil);
  // Reads the estate block into the current estate object; a file without one gets an empty
  // block written at once. Any failure raises ESkiftetBoLoadError.
  void LoadSkiftetBo(const std::string& kundeFil);
  bool Loaded() const { return Aktuel != nullptr; }
  TPrvdDoedsboObj& Aktuelt();
  void Clear() { Aktuel.reset(); }

  void RunDoedsboBeregning(int person);
  // The check of the estate record: false with its remark (for Person) when it fails.
  bool CheckSkiftetBoBeloeb(int person, TBemaerkning& bem);
  // Shows the remark of a failed check; false then.
  bool ValidateDoedsbo(int person);
  // With the estate block current: record, parameters, check and computation.
  bool BeregnSkiftetBoPerson(int person, const TStamdataRec& stam);
  bool BeregnSkiftetBoFraFil(int person, const std::string& kundeFil, const TStamdataRec& stam);
  // For the estate printouts: the block read without writing the file (an empty estate when the
  // file holds none; a printout never writes the customer file), fresh work records, the
  // person's record and period, and the computation unchecked.
  void BeregnSkiftetBoUdenKontrol(int person, const std::string& kundeFil, const TStamdataRec& stam);
  // As that, but checked: a failing check shows its remark and gives false.
  bool LoadAndBeregnSkiftetBo(int person, const std::string& kundeFil, const TStamdataRec& stam);
  // Each deceased person of a divided estate in person order; a person whose check fails keeps
  // a zero element.
  void BeregnAlleSkiftetBo(const std::string& kundeFil, const TStamdataRec& stam,
                           std::array<TBoZediResultat, 2>& resultater);

private:
  // The block for a printout: read, never written; an empty estate when the file holds none.
  void LoadSkiftetBoTilUdskrift(const std::string& kundeFil);
  std::shared_ptr<IDoedsboBeregning> Beregning;
  std::unique_ptr<TPrvdDoedsboObj> Aktuel;
  std::unique_ptr<TDoedsboArbejde> ArbejdeP;
};

// The person's ordinary income data cleared for a divided estate, both columns: what stays is
// the person's seafarer income, losses not yet used and foreign income (the fields of the
// master data's question). The caller marks the customer changed.
class TKundeSession;
void ClearAfdoedPersonData(TKundeSession& s, int person, const std::string& programIniFile = "");
// The amount fields of a divided estate's deceased (column 1) that hold an amount no computation
// reads: neither kept by the clearing nor taken into the estate. The deceased's income before the
// death counts only as the taxable income of field 0454, which the estate computation takes.
std::vector<std::string> AfdoedesUbrugteFelter(TKundeSession& s, int person);
