// Estate status, estate records and the per-person estate computation.
#include "taxcalc/estates/skiftetbo.h"

#include <optional>
#include <vector>

#include "data/aabnkunde.h"
#include "data/feltmap.h"
#include "data/kundesession.h"
#include "data/zedikunde.h"
#include "data/zedinulstil.h"

#include <algorithm>
#include <cstring>

#include "base/prompt.h"
#include "data/ktotxtny.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/doedsbokontrol.h"

namespace {

constexpr uint16_t cAar = 2009;

// The estate fields whose text and help numbers a tax-exempt estate moves one up (two of them
// stand twice in the list the program was given; once is enough for a membership test).
constexpr int32_t cSkattefriFelter[] = {
    25120, 25122, 25152, 25160, 25212, 25231, 25510, 25530, 25633, 25301, 25303,
    25854, 25858, 25536, 25593, 25540, 25548, 25556, 25064, 25854, 25858, 25663,
    25673, 25693, 25691, 25695, 25665, 25675, 25681, 25683, 25616, 25604, 25689};

constexpr int32_t cKunSkattepligtigtBo[] = {25165, 25166, 25236, 25237};

bool Doed(int person, uint8_t doedPerson) {
  if (person == 1) return doedPerson == 2 || doedPerson == 4;
  if (person == 2) return doedPerson == 3 || doedPerson == 4;
  return false;
}

std::string Handling(bool indtaster) { return indtaster ? "indtaste" : "vise"; }

}  // namespace

bool HasSkiftetBo(uint8_t doedPerson, uint8_t boArt) { return doedPerson > 1 && boArt == 1; }

bool IsSkiftetBoPerson(int person, uint8_t doedPerson, uint8_t boArt) {
  return boArt == 1 && Doed(person, doedPerson);
}

bool IsUskiftetBoPerson(int person, uint8_t doedPerson, uint8_t boArt) {
  return boArt == 2 && Doed(person, doedPerson);
}

bool BeggeISkiftetBo(uint8_t doedPerson, uint8_t boArt) {
  return IsSkiftetBoPerson(1, doedPerson, boArt) && IsSkiftetBoPerson(2, doedPerson, boArt);
}

bool Person1ISkiftetBo(uint8_t doedPerson, uint8_t boArt) {
  return IsSkiftetBoPerson(1, doedPerson, boArt);
}

bool HasPersonOutsideSkiftetBo(uint8_t civilstand, uint8_t doedPerson, uint8_t boArt) {
  if (civilstand == 2) return !Person1ISkiftetBo(doedPerson, boArt);
  return !BeggeISkiftetBo(doedPerson, boArt);
}

bool IsBoType1(uint8_t skiftetBoArt) { return skiftetBoArt == 1; }

int32_t MapDoedsboFeltNr(int32_t feltNr, uint8_t skiftetBoArt) {
  if (IsBoType1(skiftetBoArt)) return feltNr;
  const bool flyttes = std::find(std::begin(cSkattefriFelter), std::end(cSkattefriFelter), feltNr) !=
                       std::end(cSkattefriFelter);
  return flyttes ? feltNr + 1 : feltNr;
}

int32_t GetDoedsboHelpNr(int32_t nr, uint8_t skiftetBoArt) {
  return nr + (IsBoType1(skiftetBoArt) ? 100000 : 200000);
}

std::string PersonOutsideSkiftetBoTekst(const std::string& skaermTekst, bool indtaster,
                                        uint8_t civilstand) {
  return "Det er ikke muligt at " + Handling(indtaster) + " " + skaermTekst + ", når  \r\n" +
         (civilstand == 2 ? "der er valgt skiftet bo og og den enlige person er afdød."
                          : "der er valgt skiftet bo og begge er afdøde.");
}

bool CheckPersonOutsideSkiftetBo(const std::string& skaermTekst, bool indtaster,
                                 uint8_t civilstand, uint8_t doedPerson, uint8_t boArt) {
  if (HasPersonOutsideSkiftetBo(civilstand, doedPerson, boArt)) return true;
  ShowInfo(PersonOutsideSkiftetBoTekst(skaermTekst, indtaster, civilstand));
  return false;
}

std::string KundeNrManglerTekst(bool indtaster, const std::string& skaermTekst) {
  return "Det er ikke muligt at " + Handling(indtaster) + " " + skaermTekst +
         ", når  \r\nkunden ikke er blevet tildelt et kundenr.";
}

void ShowKundeNrMangler(bool indtaster, const std::string& skaermTekst) {
  ShowInfo(KundeNrManglerTekst(indtaster, skaermTekst));
}

std::string GetSkattefriBoFelterTekst(const std::string& ktoFile) {
  KtRec kt;
  kt.FilNavn = ktoFile;
  if (!OpenKontoTekstFil(kt)) throw Exception(KontoTekstFilMangler(ktoFile));
  std::string result;
  for (int32_t felt : cKunSkattepligtigtBo) {
    std::string tekst;
    ReadKontoTekst(kt, MapDoedsboFeltNr(felt, 1), tekst);
    if (!result.empty()) result += "\r\n";
    result += "· " + tekst;
  }
  CloseKontoTekstFil(kt);
  return result;
}

bool HasOpsparetOverskud(const TDoedsboRec& rec) {
  for (int32_t felt : cOpsparetOverskudFelter)
    if (rec.Felt(felt) != 0) return true;
  return false;
}

bool TSkiftetBoBeregning::CheckSkiftetBoBeloeb(const TDoedsboRec& rec, uint16_t aar, uint16_t& bemNr,
                                       std::string& overskrift, std::string& tekst) {
  TBemaerkning bem;
  const bool ok = ::CheckSkiftetBoBeloeb(rec, aar, bem);
  bemNr = bem.Number;
  overskrift = bem.Title;
  tekst = bem.LineA;
  return ok;
}

void TSkiftetBoBeregning::BeregnDoedsbo(int person, uint16_t aar, TDoedsboArbejde& arbejde) {
  BeregnSkiftetBoResultat(Kunde, person, aar, arbejde);
}

TSkiftetBo::TSkiftetBo(std::shared_ptr<IDoedsboBeregning> beregning)
    : Beregning(std::move(beregning)) {
  KV_REQUIRE(Beregning != nullptr, "the estate has no computation");
}

void TSkiftetBo::AllocDoedsboRecords() { ArbejdeP = std::make_unique<TDoedsboArbejde>(); }

void TSkiftetBo::FreeDoedsboRecords() { ArbejdeP.reset(); }

TDoedsboArbejde& TSkiftetBo::Arbejde() {
  KV_REQUIRE(ArbejdeP != nullptr, "the estate work records are not allocated");
  return *ArbejdeP;
}

TPrvdDoedsboObj& TSkiftetBo::Aktuelt() {
  KV_REQUIRE(Aktuel != nullptr, "no estate block is loaded");
  return *Aktuel;
}

bool TSkiftetBo::SkiftetBoExists(const std::string& kundeFil) {
  try {
    return LoadDoedsboFromFile(kundeFil) != nullptr;
  } catch (const std::exception& e) {
    ShowError(std::string("Der er opstået fejl ved læsning af skiftetbo data.\r\nFejl(E.Message) : ") +
              e.what());
    return false;
  }
}

void TSkiftetBo::LoadSkiftetBo(const std::string& kundeFil) {
  try {
    std::unique_ptr<TPrvdDoedsboObj> blok = LoadDoedsboFromFile(kundeFil);
    if (!blok) {
      blok = std::make_unique<TPrvdDoedsboObj>();
      if (!SaveDoedsboToFile(kundeFil, *blok)) throw ESkiftetBoLoadError();
    }
    Aktuel = std::move(blok);
  } catch (const ESkiftetBoLoadError&) {
    throw;
  } catch (const std::exception&) {
    throw ESkiftetBoLoadError();
  }
}

void TSkiftetBo::RunDoedsboBeregning(int person) { Beregning->BeregnDoedsbo(person, cAar, Arbejde()); }

bool TSkiftetBo::CheckSkiftetBoBeloeb(int person, TBemaerkning& bem) {
  uint16_t nr = 0;
  std::string overskrift, tekst;
  bem.Clear();
  if (Beregning->CheckSkiftetBoBeloeb(Arbejde().Data, cAar, nr, overskrift, tekst)) return true;
  bem.Number = nr;
  bem.SetTitle(overskrift);
  bem.SetLines(tekst);
  bem.Person = static_cast<uint8_t>(person);
  return false;
}

bool TSkiftetBo::ValidateDoedsbo(int person) {
  TBemaerkning bem;
  if (CheckSkiftetBoBeloeb(person, bem)) return true;
  ShowBemaerkning(cProgramTitel, bem);
  return false;
}

bool TSkiftetBo::BeregnSkiftetBoPerson(int person, const TStamdataRec& stam) {
  TDoedsboArbejde& a = Arbejde();
  GetDoedsboRecord(Aktuelt(), person, a.Data);
  a.Periode = InitDoedsboParams(stam, person);
  if (!ValidateDoedsbo(person)) return false;
  RunDoedsboBeregning(person);
  return true;
}

bool TSkiftetBo::BeregnSkiftetBoFraFil(int person, const std::string& kundeFil,
                                       const TStamdataRec& stam) {
  LoadSkiftetBo(kundeFil);
  return BeregnSkiftetBoPerson(person, stam);
}

void TSkiftetBo::LoadSkiftetBoTilUdskrift(const std::string& kundeFil) {
  try {
    std::unique_ptr<TPrvdDoedsboObj> blok = LoadDoedsboFromFile(kundeFil);
    Aktuel = blok ? std::move(blok) : std::make_unique<TPrvdDoedsboObj>();
  } catch (const std::exception&) {
    throw ESkiftetBoLoadError();
  }
  AllocDoedsboRecords();
}

bool TSkiftetBo::LoadAndBeregnSkiftetBo(int person, const std::string& kundeFil, const TStamdataRec& stam) {
  LoadSkiftetBoTilUdskrift(kundeFil);
  return BeregnSkiftetBoPerson(person, stam);
}

void TSkiftetBo::BeregnSkiftetBoUdenKontrol(int person, const std::string& kundeFil,
                                            const TStamdataRec& stam) {
  LoadSkiftetBoTilUdskrift(kundeFil);
  TDoedsboArbejde& a = Arbejde();
  GetDoedsboRecord(Aktuelt(), person, a.Data);
  a.Periode = InitDoedsboParams(stam, person);
  RunDoedsboBeregning(person);
}

void TSkiftetBo::BeregnAlleSkiftetBo(const std::string& kundeFil, const TStamdataRec& stam,
                                     std::array<TBoZediResultat, 2>& resultater) {
  LoadSkiftetBo(kundeFil);
  resultater = {};
  for (int person = 1; person <= 2; ++person) {
    if (!IsSkiftetBoPerson(person, stam.DodPerson, stam.DodSkifte)) continue;
    if (BeregnSkiftetBoPerson(person, stam)) resultater[person - 1] = Arbejde().Resultat;
  }
}

namespace {

// The deceased's fields that the clearing for a divided estate keeps.
constexpr const char* cBevares[] = {
    // Seafarer income and losses not yet used.
    "0717", "0272", "0527", "0267", "0525", "0450", "0718", "0273", "0528", "0268", "0526", "0452", "0741",
    "0742", "0743", "0720", "0506", "0500", "0507", "0520", "0508", "0274", "0453", "1453", "2453", "0595",
    "0200", "0698",
    // Foreign income.
    "1045", "1044", "0470", "1055", "1054", "0474", "1065", "1064", "0469", "1085", "1084", "0584", "0464",
    "0945", "0890", "1892", "2892", "1893", "2893"};

// The deceased's fields the estate computation reads (the taxable income before the death first).
constexpr const char* cBoetsFelter[] = {"0454", "0464", "0576", "0274", "0453", "0272", "0267", "0450"};

}  // namespace

std::vector<std::string> AfdoedesUbrugteFelter(TKundeSession& s, int person) {
  if (person < 1 || person > 2) throw ERangeError("AfdoedesUbrugteFelter: person " + std::to_string(person));
  std::vector<std::string> r;
  const TIndRec& rec = s.Kunde().RecInd;
  for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
    const std::string_view nr = kFeltMap[i].Nr;
    if (nr.empty() || kFeltMap[i].Art != TFeltArt::Belob) continue;
    const auto er = [&](const char* f) { return nr == f; };
    if (std::any_of(std::begin(cBevares), std::end(cBevares), er) ||
        std::any_of(std::begin(cBoetsFelter), std::end(cBoetsFelter), er))
      continue;
    if (rec.Belob(kFeltMapOfs[i]).GetBel(person, 1) != 0) r.emplace_back(nr);
  }
  return r;
}

void ClearAfdoedPersonData(TKundeSession& s, int person, const std::string& programIniFile) {
  if (person < 1 || person > 2) throw ERangeError("ClearAfdoedPersonData: person " + std::to_string(person));
  TIndRec& r = s.Kunde().RecInd;
  struct TGemt {
    TFeltCelle* Celle;
    TBelCelle Kolonne[2];
  };
  std::vector<TGemt> gemt;
  for (const char* nr : cBevares) {
    const std::optional<TFeltSted> sted = FindFeltSted(nr);
    if (!sted || sted->Art != TFeltArt::Belob) continue;
    TFeltCelle& c = r.Belob(sted->Ofs);
    gemt.push_back({&c, {c.At(person, 1), c.At(person, 2)}});
  }
  // What the record keeps of the person outside the field objects: the order word and the flag
  // bytes; and the customer's: the common flags and the mark of its foreign-income record, which
  // sits in person 1's cell of field 2088 and which the reset of person 1 would clear.
  TKundeRec& k = s.Kunde();
  const int16_t ord = k.PersonOrd[person - 1];
  uint8_t flag[sizeof k.PersonFlag[0]];
  std::memcpy(flag, k.PersonFlag[person - 1], sizeof flag);
  uint8_t faelles[sizeof k.FaellesFlag];
  std::memcpy(faelles, k.FaellesFlag, sizeof faelles);
  const int32_t komponentMark = k.GetKomponentMark();
  for (uint8_t kolonne = 1; kolonne <= 2; ++kolonne)
    InitZediData(s, static_cast<uint8_t>(person), kolonne, false, cZediKundeBeskrivelse, programIniFile);
  for (const TGemt& g : gemt) {
    g.Celle->At(person, 1) = g.Kolonne[0];
    g.Celle->At(person, 2) = g.Kolonne[1];
  }
  k.PersonOrd[person - 1] = ord;
  std::memcpy(k.PersonFlag[person - 1], flag, sizeof flag);
  std::memcpy(k.FaellesFlag, faelles, sizeof faelles);
  k.SetKomponentMark(komponentMark);
  CopyRecordToFelter(s.ZediKunde(), s.Kunde());
}
