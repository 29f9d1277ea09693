// The printouts' fixture: a customer session of two persons, an isolated settings store, and a
// folder of report texts whose every text reads "T<n>".
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "common/helaarskunde.h"
#include "common/hiprintlisting.h"
#include "common/tempenv.h"
#include "data/kommunedata.h"
#include "data/ktoskriv.h"
#include "taxmodule/printouts/printglobal.h"

inline void SkrivTekstFil(const std::string& sti, const TKontoTekstListe& tekster) {
  std::ofstream(sti, std::ios::binary) << KontoTekstFilBytes(tekster, INT32_MAX);
}

// "T<n>" for every number of the list, in both languages under the stem.
inline void SkrivFixtureTekster(const std::string& mappe, const std::string& stem, std::initializer_list<int> fra_til) {
  TKontoTekstListe t;
  auto it = fra_til.begin();
  for (; it != fra_til.end(); it += 2)
    for (int n = *it; n <= *(it + 1); ++n) t.emplace_back(static_cast<int16_t>(n), "T" + std::to_string(n));
  SkrivTekstFil(mappe + "/" + stem + "_09.DK", t);
  SkrivTekstFil(mappe + "/" + stem + "_09.UK", t);
}

class TPrintFixture {
public:
  TPrintFixture() {
    SaetHelaarsKunde2009(S);
    TStamdataRec& r = S.StamData().Rec;
    r.CprNr1 = StrToCpr("0101701234");
    r.CprNr2 = StrToCpr("0202720000");
    r.Navn1.Set("Jens Ærø Hansen");
    r.Navn2.Set("Grethe Hansen");
    r.Adresse[0][0].Set("Søndergade 1");
    r.PostNr[0] = 8000;
    r.ByNavn[0].Set("Aarhus C");
    r.Telefon[0].Set("86 12 34 56");
    r.CivilSt = 1;
    r.KommuneNr[0] = r.KommuneNr[1] = 751;
    std::filesystem::create_directories(Tekster);
    SkrivFixtureTekster(Tekster, "basis", {1, 100});
    SkrivFixtureTekster(Tekster, "lande", {1, 64});
    SkrivFixtureTekster(Tekster, "04037", {100, 170, 21000, 21130});
  }
  template <class T = TPrintGlobal>
  std::unique_ptr<T> Ny(uint8_t sprog = 0) {
    auto p = std::make_unique<T>(S, PrintFormatsOf(sprog));
    p->TekstMappe = Tekster;
    p->Person = 1;
    return p;
  }

  TSettingsSandbox Env;
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
  TKundeSession S;
  std::string Tekster = Env.Dir.File("tekster");
};

// The listing without the style definitions.
inline std::string HiPrintKrop(const THiPrintNT& hi) {
  std::string l = HiPrintListing(hi), ud;
  std::istringstream in(l);
  for (std::string linje; std::getline(in, linje);)
    if (linje.rfind("def ", 0) != 0) ud += linje + "\n";
  return ud;
}

// The listing against tests/fixtures/printouts/<name>.txt; KV_UPDATE_GOLDEN=1 writes it anew.
inline std::string Golden(const std::string& name) {
  return std::string(KV_FIXTURES) + "/printouts/" + name + ".txt";
}
#define EXPECT_GOLDEN(name, text)                                              \
  do {                                                                         \
    const std::string _g = Golden(name);                                       \
    if (std::getenv("KV_UPDATE_GOLDEN")) {                                     \
      std::filesystem::create_directories(std::filesystem::path(_g).parent_path()); \
      std::ofstream(_g, std::ios::binary) << (text);                           \
    }                                                                          \
    EXPECT_EQ(ReadFileBytes(_g), (text)) << _g;                                \
  } while (0)
