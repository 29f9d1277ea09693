// The validation chain of the business build: the tax module's checks run over a session with
// the business profile. Each table runs in both builds, which give the same remark; the remarks
// and questions differ only in the program name they carry, and the business build asks the
// same-address reminders without a person.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/prompt.h"
#include "data/beregningsprofil.h"
#include "data/ejendomrec.h"
#include "data/sspcobj.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/bemaerkninger.h"
#include "taxcalc/validation/ejendomkontrol.h"
#include "taxcalc/validation/feltregler.h"
#include "taxcalc/validation/fortegn.h"
#include "taxcalc/validation/kontroldata.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/validation/ordningsvalg.h"
#include "taxcalc/validation/stamkontrol.h"
#include "taxcalc/validation/udlandkontrol.h"
#include "taxcalc/validation/udlandland.h"
#include "taxcalc/validation/validering.h"
#include "profilkunde.h"
#include "tests/taxcalc/kontroltestutil.h"

namespace virkvalidering {

using TStam = std::function<void(TStamdataRec&)>;
using TFelter = std::function<void(TProfilKunde&)>;

uint16_t Dag(int d, int m, int y) {
  return EncodeDateNum(static_cast<uint16_t>(d), static_cast<uint16_t>(m), static_cast<uint16_t>(y));
}

struct TProfil {
  const TBeregningsProfil* Profil;
  const char* Navn;
};
const TProfil kBegge[] = {{&cSkatteProfil, "tax build"}, {&cVirkProfil, "business build"}};

// What a failing check leaves, as the tables expect it; Number 0: the check passes.
struct TForventet {
  uint16_t Number = 0;
  const char* Title = nullptr;  // compared when given
  uint8_t Person = 0, Column = 0;
  const char* LineA = nullptr;  // compared when given
  const char* LineB = nullptr;
  const char* LineC = nullptr;
};

void Sammenlign(const TBemaerkning& b, bool ok, const TForventet& f) {
  EXPECT_EQ(ok, f.Number == 0);
  EXPECT_EQ(b.Number, f.Number);
  if (f.Number == 0) return;
  if (f.Title) { EXPECT_EQ(b.Title, f.Title); }
  EXPECT_EQ(b.Person, f.Person);
  EXPECT_EQ(b.Column, f.Column);
  if (f.LineA) { EXPECT_EQ(b.LineA, f.LineA); }
  if (f.LineB) { EXPECT_EQ(b.LineB, f.LineB); }
  if (f.LineC) { EXPECT_EQ(b.LineC, f.LineC); }
}

void Gift(TStamdataRec& m) {
  m.CivilSt = 1;
  m.FSamlevAegte = 1;
}

// Person 1 died in an undivided estate.
void Uskiftet(TStamdataRec& m) {
  Gift(m);
  m.DodSkifte = 2;
  m.DodPerson = 2;
}

// A new customer is a couple; the cases are of a single person unless their master data say
// otherwise.
TStam Ugift(const TStam& stam) {
  return [stam](TStamdataRec& m) {
    m.CivilSt = 2;
    m.FSamlevAegte = 0;
    if (stam) stam(m);
  };
}

// Each case of a table in both builds: a customer of its master data, the check over it.
template <class TCase, std::size_t N, class TCheck>
void KoerTabel(const TCase (&cases)[N], TCheck check) {
  for (const TProfil& profil : kBegge)
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(profil.Navn) + ": " + c.Navn);
      TProfilKunde k(*profil.Profil, Ugift(c.Stam));
      TBemaerkning b;
      const bool ok = check(k, c, b);
      Sammenlign(b, ok, c.F);
    }
}

// ---- The business schemes ----

struct TOrdningCase {
  const char* Navn;
  TStam Stam;
  TFelter Felter;
  uint8_t Mode;
  TForventet F;
};

void Vso(TProfilKunde& k, int p, int c, double overskud, double afkast) {
  k.Ordning(1, p);
  k.Felt("0221").SetBel(p, c, overskud);
  k.Felt("0432").SetBel(p, c, afkast);
}

const TOrdningCase kOrdninger[] = {
    {"column 1 without tolerance", {}, [](TProfilKunde& k) { Vso(k, 1, 1, 100000, 100000.60); }, 0,
     {30001, "Virksomhedsordning", 1, 1, "Kapitalafkast overstiger årets overskud."}},
    {"column 2 within the krone passes", {}, [](TProfilKunde& k) { Vso(k, 1, 2, 100000, 100000.60); }, 0, {}},
    {"a single person is checked in column 2", {}, [](TProfilKunde& k) { Vso(k, 1, 2, 100000, 100001.60); }, 0,
     {30001, "Virksomhedsordning", 1, 2, "Kapitalafkast overstiger årets overskud."}},
    {"a single person's person 2 is not checked", {}, [](TProfilKunde& k) { Vso(k, 2, 1, 100000, 200000); }, 0, {}},
    {"undivided estate, different schemes, amounts of both spouses",
     Uskiftet,
     [](TProfilKunde& k) {
       Vso(k, 1, 1, 50000, 0);
       k.Ordning(3, 2);
       k.Felt("0221").SetBel(2, 1, 20000);
     },
     0, {30101, "Virksomhedsordning", 0, 1, "VSO, KAO, PSL skal ved uskiftet bo vælges ens for ægtefællerne", "", ""}},
    {"undivided estate, amounts of one spouse only",
     Uskiftet,
     [](TProfilKunde& k) {
       Vso(k, 1, 1, 50000, 0);
       k.Ordning(3, 2);
     },
     0, {}},
    // The joint check knows only the limits of code 5 and names no person; the amounts are the
    // couple's, so they are not repeated behind the lines.
    {"both on KAO living together: the joint check first", Gift,
     [](TProfilKunde& k) {
       k.Ordning(2, 1);
       k.Ordning(2, 2);
       k.Felt("0432").SetBel(1, 1, 50000);
       k.S.Sum1().Blok(5).SetBel(1, 1, 50000);
     },
     0,
     {30005, "Virksomhedsordning", 0, 1, "Kapitalafkast må ikke overstige den største af _",
      " 1. Positiv personlig nettoindkomst fra virksomhed _", " 2. Negativ nettokapitalindkomst"}},
    {"both on KAO living together: then each alone", Gift,
     [](TProfilKunde& k) {
       k.Ordning(2, 1);
       k.Ordning(2, 2);
       k.Felt("0434").SetBel(2, 1, 1000);
       k.Felt("0205").SetBel(2, 1, 500);
     },
     0, {30007, "Virksomhedsordning", 2, 1, "Der kan ikke både hæves og opspares overskud"}},
    {"the advisory mode passes what the chain refuses", {}, [](TProfilKunde& k) { Vso(k, 1, 1, 100000, 120000); }, 1,
     {}},
    {"the advisory mode gives code 8", {},
     [](TProfilKunde& k) {
       k.Ordning(2, 1);
       k.Felt("1221").SetBel(1, 1, 200000);
       k.Felt("0434").SetBel(1, 1, 50001);
     },
     1,
     {30008, "Virksomhedsordning", 1, 1, "Indkomst til konjunkturudligningsbeskatning _",
      "må højst udgøre 25% af overskud før renter", ""}},
    {"the chain does not ask code 8", {},
     [](TProfilKunde& k) {
       k.Ordning(2, 1);
       k.Felt("1221").SetBel(1, 1, 200000);
       k.Felt("0434").SetBel(1, 1, 50001);
     },
     0, {}},
    {"code 5 shows both limits", {},
     [](TProfilKunde& k) {
       k.Ordning(2, 1);
       k.Felt("0432").SetBel(1, 1, 200000);
       k.S.Sum1().Blok(10).SetBel(1, 1, 125000);
       k.S.Sum1().Blok(5).SetBel(1, 1, 200000);
     },
     0,
     {30005, "Virksomhedsordning", 1, 1, "Kapitalafkast må ikke overstige den største af _",
      " 1. Positiv personlig nettoindkomst fra virksomhed (125.000) _", " 2. Negativ nettokapitalindkomst (0)"}},
};

TEST(VirkValidering, BusinessSchemes) {
  KoerTabel(kOrdninger, [](TProfilKunde& k, const TOrdningCase& c, TBemaerkning& b) {
    c.Felter(k);
    return CheckOrdningsvalg(KontrolData(k.S), c.Mode, b);
  });
}

// ---- The advisory remarks ----

struct TRaadCase {
  const char* Navn;
  TStam Stam;
  TFelter Felter;
  uint8_t Sektion;
  // The numbers asked, in order, each with the person the question names (0: none).
  std::vector<std::pair<uint16_t, uint8_t>> Spurgt;
  uint8_t Column = 0;  // of the last remark
};

void Underskud805(TProfilKunde& k, int p = 1) {
  k.Indtast("0455", 1000, p);
  k.Indtast("0467", 0, p);
}

void Udland300(TProfilKunde& k) {
  k.Felt("0439").SetBel(1, 1, 1000);
  k.Felt("0281").SetBel(1, 1, 50000);
}

void Kao8(TProfilKunde& k) {
  k.Ordning(2, 1);
  k.Felt("1221").SetBel(1, 1, 200000);
  k.Felt("0434").SetBel(1, 1, 50001);
}

void BegrFaellesAdresse(TStamdataRec& m) {
  Gift(m);
  m.FBegrSkpl = 1;
  m.SammeAdresse = 1;
}

std::vector<std::pair<uint16_t, uint8_t>> Adresse(const TBeregningsProfil& p) {
  return {{918, p.AdresseBemaerkningPerson ? 1 : 0}};
}

TEST(VirkValidering, AdvisoryRemarks) {
  for (const TProfil& profil : kBegge) {
    const TRaadCase cases[] = {
        {"selector 9 asks only 805, column 2 when both columns have it", {},
         [](TProfilKunde& k) {
           Underskud805(k);
           Udland300(k);
           Kao8(k);
         },
         cSektionUnderskud, {{805, 1}}, 2},
        {"805 of column 1 alone", {},
         [](TProfilKunde& k) {
           k.Felt("0455").SetBel(1, 1, 1000);
           k.Felt("0467").SetBel(1, 2, 1000);
           k.Felt("0455").SetBel(1, 2, 1000);
         },
         cSektionUnderskud, {{805, 1}}, 1},
        {"equal fields pass", {}, [](TProfilKunde& k) { k.Indtast("0455", 1000), k.Indtast("0467", 1000); },
         cSektionAlle, {}},
        {"a single person never gets person 2's", {}, [](TProfilKunde& k) { Underskud805(k, 2); }, cSektionAlle, {}},
        {"a couple gets each person's", Gift, [](TProfilKunde& k) { Underskud805(k, 1), Underskud805(k, 2); },
         cSektionUnderskud, {{805, 1}, {805, 2}}, 2},
        {"the same address only in person 1's turn", BegrFaellesAdresse,
         [](TProfilKunde& k) { k.S.Kunde().RecInd.Bytes("2107").Value[0] = 0; }, cSektionBegraenset,
         Adresse(*profil.Profil)},
        {"selector 0 asks 30008 first", {},
         [](TProfilKunde& k) {
           Underskud805(k);
           Kao8(k);
         },
         cSektionAlle, {{30008, 1}, {805, 1}}, 2},
    };
    for (const TRaadCase& c : cases) {
      SCOPED_TRACE(std::string(profil.Navn) + ": " + c.Navn);
      TProfilKunde k(*profil.Profil, Ugift(c.Stam));
      if (c.Felter) c.Felter(k);
      auto prompt = std::make_shared<TScriptedPrompt>();
      TPromptOverride scope(prompt);
      TBemaerkning b;
      uint8_t svar = 0;
      // Yes to all: true, with the last remark in the outputs.
      EXPECT_TRUE(CheckBemaerkninger(KontrolData(k.S), c.Sektion, b, svar));
      ASSERT_EQ(prompt->Questions.size(), c.Spurgt.size());
      for (std::size_t i = 0; i < c.Spurgt.size(); ++i) {
        const auto& [nr, person] = c.Spurgt[i];
        const std::string& q = prompt->Questions[i];
        EXPECT_NE(q.find("Programnavn: " + std::string(profil.Profil->BemaerkningTitel) + "\r\n"), std::string::npos);
        EXPECT_NE(q.find("Bemærkning nr. " + FormatIntWidth(nr, 5) + ". "), std::string::npos) << q;
        EXPECT_EQ(q.find("Person ") != std::string::npos, person != 0) << q;
        if (person) { EXPECT_NE(q.find("Person " + std::to_string(person) + ". "), std::string::npos) << q; }
      }
      if (c.Spurgt.empty()) {
        EXPECT_EQ(b.Number, 0);
        EXPECT_EQ(svar, 0);
        continue;
      }
      EXPECT_EQ(svar, 1);
      EXPECT_EQ(b.Number, c.Spurgt.back().first);
      if (c.Column) { EXPECT_EQ(b.Column, c.Column); }
      if (b.Number == 805) { EXPECT_EQ(b.LineA, "Værdien i felt 467 er mindre end uudnyttet underskud"); }
    }
  }
}

// No ends the list at the question.
TEST(VirkValidering, AdvisoryNoStops) {
  TProfilKunde k(cVirkProfil, Gift);
  Underskud805(k, 1);
  Underskud805(k, 2);
  auto prompt = std::make_shared<TScriptedPrompt>();
  prompt->Answers = {TModalResult::mrNo};
  TPromptOverride scope(prompt);
  TBemaerkning b;
  uint8_t svar = 0;
  EXPECT_FALSE(CheckBemaerkninger(KontrolData(k.S), cSektionUnderskud, b, svar));
  EXPECT_EQ(prompt->Questions.size(), 1u);
  EXPECT_EQ(svar, 2);
  EXPECT_EQ(b.Person, 1);
}

// ---- The master data ----

struct TStamCase {
  const char* Navn;
  TStam Stam;
  TForventet F;
};

void Aar(TStamdataRec& m, uint16_t fra, uint16_t til) {
  m.RegnskPerFra = fra;
  m.RegnskPerTil = til;
}


const TStamCase kStamdata[] = {
    {"civil status 0", [](TStamdataRec& m) { m.CivilSt = 0; },
     {1101, "Stamdata 2009", 0, 0, "Civilstand skal være Gift, Ugift eller Samboende"}},
    {"an undivided estate of a cohabiting couple",
     [](TStamdataRec& m) {
       m.CivilSt = 3;
       m.DodSkifte = 2;
       m.DodPerson = 2;
     },
     {1104, "Stamdata 2009", 0, 0, "Kun gifte kan hensidde i uskiftet bo"}},
    {"income year 1.2.2009-31.1.2010", [](TStamdataRec& m) { Aar(m, Dag(1, 2, 2009), Dag(31, 1, 2010)); }, {}},
    {"an end of 30.1.2010", [](TStamdataRec& m) { Aar(m, Dag(1, 2, 2009), Dag(30, 1, 2010)); },
     {1127, "Stamdata 2009", 0, 0, "Indkomståret skal være en periode på 12 måneder"}},
    {"a start of 2 January", [](TStamdataRec& m) { Aar(m, Dag(2, 1, 2009), Dag(1, 1, 2010)); },
     {1126, "Stamdata 2009", 0, 0, "Dato for indkomstårets start skal være den 1. i måneden"}},
    {"a start of 31.12.2007", [](TStamdataRec& m) { Aar(m, Dag(31, 12, 2007), Dag(30, 12, 2008)); },
     {1124, "Stamdata 2009", 0, 0, "Dato for indkomstårets start kan ikke være før 01.01.2008"}},
    {"a start of 1.1.2010", [](TStamdataRec& m) { Aar(m, Dag(1, 1, 2010), Dag(31, 12, 2010)); },
     {1125, "Stamdata 2009", 0, 0, "Dato for indkomstårets start kan ikke være efter 31.12.2009"}},
    {"church dates on the year's first and last day of a shifted year",
     [](TStamdataRec& m) {
       Aar(m, Dag(1, 2, 2009), Dag(31, 1, 2010));
       m.IndUdMeldtDato[0] = Dag(1, 1, 2009);
       m.IndUdMeldtDato[1] = Dag(31, 12, 2009);
     },
     {}},
    {"a church date before the shifted year",
     [](TStamdataRec& m) {
       Aar(m, Dag(1, 2, 2009), Dag(31, 1, 2010));
       m.IndUdMeldtDato[0] = Dag(2, 1, 2009);
     },
     {1108, "Stamdata 2009", 1, 0, "Dato for ind/udmeldelse af folkekirke skal ligge i indkomståret"}},
    {"the deceased of an undivided estate: an end before the start",
     [](TStamdataRec& m) {
       Uskiftet(m);
       m.SkplStart[0] = Dag(1, 6, 2009);
       m.SkplSlut[0] = Dag(1, 3, 2009);
     },
     {}},
    {"another person's end before the start",
     [](TStamdataRec& m) {
       Uskiftet(m);
       m.SkplStart[1] = Dag(1, 6, 2009);
       m.SkplSlut[1] = Dag(1, 3, 2009);
     },
     {1113, "Stamdata 2009", 2, 0, "Dato for skattepligts ophør skal være senere end indtræden"}},
    // An end outside the year other than 31 December meets rule 1110 first.
    {"the deceased of an undivided estate: an end outside the year",
     [](TStamdataRec& m) {
       Uskiftet(m);
       Aar(m, Dag(1, 3, 2008), Dag(28, 2, 2009));
     },
     {1117, "Stamdata 2009", 1, 0, "Dødsdato skal ligge i indkomståret"}},
    {"early retirement at 59, person 1",
     [](TStamdataRec& m) {
       m.CprNr1 = StrToCpr("1506501234");
       m.FEftLonForPens[0] = 1;
     },
     {1128, "Stamdata 2009", 1, 0, "Efterlønner/Førtidspensionist skal ikke udfyldes, når "}},
    {"early retirement at 60 passes",
     [](TStamdataRec& m) {
       m.CprNr1 = StrToCpr("3112491234");
       m.FEftLonForPens[0] = 1;
     },
     {}},
    {"early retirement at 59, person 2 of a single",
     [](TStamdataRec& m) {
       m.CprNr2 = StrToCpr("1506501234");
       m.FEftLonForPens[1] = 1;
     },
     {1129, "Stamdata 2009", 2, 0, "Efterlønner/Førtidspensionist skal ikke udfyldes, når "}},
    {"a negative age, person 1", [](TStamdataRec& m) { m.CprNr1 = StrToCpr("0101104234"); },
     {1130, "Stamdata 2009", 1, 0, "Alderen er negativ. For personer født før 1920 skal "}},
    {"a negative age, person 2", [](TStamdataRec& m) { m.CprNr2 = StrToCpr("0101104234"); },
     {1131, "Stamdata 2009", 2, 0, "Alderen er negativ. For personer født før 1920 skal "}},
};

TEST(VirkValidering, MasterData) {
  KoerTabel(kStamdata, [](TProfilKunde& k, const TStamCase&, TBemaerkning& b) {
    return CheckStamdata(*KontrolData(k.S).Stamdata, 2009, b);
  });
}

// ---- The signs ----

struct TFortegnCase {
  const char* Navn;
  TStam Stam;
  TFelter Felter;
  TForventet F;
};

const TFortegnCase kFortegn[] = {
    {"field 0454 names 470", {}, [](TProfilKunde& k) { k.Felt("0454").SetBel(1, 1, -1); },
     {50470, "Underskud mv.", 1, 1, "Beløbet i felt  470 må ikke være negativt."}},
    {"field 0455 names 474", {}, [](TProfilKunde& k) { k.Felt("0455").SetBel(1, 1, -1); },
     {50474, "Underskud mv.", 1, 1, "Beløbet i felt  474 må ikke være negativt."}},
    {"field 0576 names 584", {}, [](TProfilKunde& k) { k.Felt("0576").SetBel(1, 1, -1); },
     {50584, "Underskud mv.", 1, 1, "Beløbet i felt  584 må ikke være negativt."}},
    {"field 0467 names 469", {}, [](TProfilKunde& k) { k.Felt("0467").SetBel(1, 1, -1); },
     {50469, "Underskud mv.", 1, 1, "Beløbet i felt  469 må ikke være negativt."}},
    {"days of field 0717", {}, [](TProfilKunde& k) { k.Felt("0717").SetBel(1, 1, -1); },
     {50717, "Dansk sømandsindkomst", 1, 1, "Antal dage i felt  717 må ikke være negativt."}},
    {"field 1017 behind one blank", {}, [](TProfilKunde& k) { k.Felt("1017").SetBel(1, 1, -1); },
     {51017, "Aktieindkomst", 1, 1, "Beløbet i felt 1017 må ikke være negativt."}},
    {"0 passes", {}, [](TProfilKunde& k) { k.Felt("0247").SetBel(1, 1, 0); }, {}},
    {"-0.001 fails", {}, [](TProfilKunde& k) { k.Felt("0247").SetBel(1, 1, -0.001); },
     {50247, "Kapitalindkomst", 1, 1, "Beløbet i felt  247 må ikke være negativt."}},
    {"field 0364 in a final computation", {},
     [](TProfilKunde& k) {
       k.S.Kunde().RecInd.Bytes("2901").Value[0] = 1;
       k.Felt("0364").SetBel(1, 1, -1);
     },
     {50364, "Betalte skatter", 1, 1}},
    {"field 0364 in an advance computation", {},
     [](TProfilKunde& k) {
       k.S.Kunde().RecInd.Bytes("2901").Value[0] = 2;
       k.Felt("0364").SetBel(1, 1, -1);
     },
     {50364, "Skattekort", 1, 1}},
    {"field 0364 under another kind", {},
     [](TProfilKunde& k) {
       k.S.Kunde().RecInd.Bytes("2901").Value[0] = 3;
       k.Felt("0364").SetBel(1, 1, -1);
     },
     {}},
    {"column 2 after column 1 of both persons", Gift,
     [](TProfilKunde& k) {
       k.Felt("0247").SetBel(1, 2, -1);
       k.Felt("1017").SetBel(2, 1, -1);
     },
     {51017, "Aktieindkomst", 2, 1}},
    {"a single person's person 2 is not read", {}, [](TProfilKunde& k) { k.Felt("0454").SetBel(2, 1, -1); }, {}},
};

TEST(VirkValidering, Signs) {
  KoerTabel(kFortegn, [](TProfilKunde& k, const TFortegnCase& c, TBemaerkning& b) {
    c.Felter(k);
    return CheckFortegn(KontrolData(k.S), cSektionAlle, b);
  });
}

// ---- The capital-pension deductions, over the computation's sums ----

// The derived sums of K's computation, then the pension check over them.
bool Pension(TProfilKunde& k, TBemaerkning& b) {
  const std::unique_ptr<TZediBeregning> z = k.Summer();
  return CheckPensionsbidrag(KontrolData(*z), cSektionAlle, b);
}

TEST(VirkValidering, CapitalPensionDeductions) {
  for (const TProfil& profil : kBegge) {
    SCOPED_TRACE(profil.Navn);
    TBemaerkning b;
    {
      SCOPED_TRACE("the personal income is the most");
      TProfilKunde k(*profil.Profil, Ugift({}));
      k.Indtast("1201", 100000);
      k.Indtast("0433", 1);
      ASSERT_TRUE(Pension(k, b));
      const double indkomst = k.Summer()->Modregning.PersIndkEfterModr[0];
      ASSERT_GT(indkomst, 1000);
      k.Indtast("0433", indkomst);
      EXPECT_TRUE(Pension(k, b));
      k.Indtast("0433", indkomst + 1);
      EXPECT_FALSE(Pension(k, b));
      Sammenlign(b, false,
                 {21001, "Diverse", 1, 1, "Fradrag for kapitalpensionsbidrag for person 1_",
                  "overstiger den personlige indkomst. __", nullptr});
      EXPECT_EQ(b.LineC, "Fradraget kan max. udgøre " + KontrolBeloeb(indkomst) + " kr.");
    }
    {
      SCOPED_TRACE("no personal income");
      TProfilKunde k(*profil.Profil, Ugift({}));
      k.Indtast("0433", 1000);
      EXPECT_FALSE(Pension(k, b));
      Sammenlign(b, false, {21001, "Diverse", 1, 1, nullptr, nullptr, "Fradraget kan max. udgøre 0 kr."});
    }
    {
      SCOPED_TRACE("column 2 is never checked");
      TProfilKunde k(*profil.Profil, Ugift({}));
      k.Felt("0433").SetBel(1, 2, 1000);
      EXPECT_TRUE(Pension(k, b));
    }
    for (const char* felt : {"0546", "0547"}) {
      SCOPED_TRACE(std::string("field ") + felt + " against a remaining personal income of 0, then below");
      TProfilKunde k(*profil.Profil, Ugift({}));
      k.Indtast(felt, 1000);
      k.Indtast("0250", 1000);
      k.Indtast("0416", 1000);
      std::unique_ptr<TZediBeregning> z = k.Summer();
      ASSERT_EQ(z->Grundlag.PersonligIndkomstTop[0], 0);
      EXPECT_TRUE(CheckPensionsbidrag(KontrolData(*z), cSektionAlle, b));
      k.Indtast("0416", 1001);
      EXPECT_FALSE(Pension(k, b));
      EXPECT_EQ(b.Number, std::string(felt) == "0546" ? 21002 : 21003);
      EXPECT_EQ(b.Person, 1);
    }
  }
}

// ---- The field rules ----

struct TFeltCase {
  const char* Navn;
  TStam Stam;
  TFelter Felter;
  uint8_t Sektion;
  TForventet F;
};

// Field 2901 of person 1: 1 final, 2 advance computation.
void Art(TProfilKunde& k, uint8_t art) { k.S.Kunde().RecInd.Bytes("2901").Value[0] = art; }

// A deposit to the artists' scheme in column 1 with the business result and the taxable income
// after it.
void Kunstner(TProfilKunde& k, double henlagt, double resultat = 200000, double skattepligtig = 200000) {
  k.Felt("0424").SetBel(1, 1, henlagt);
  k.Felt("2001").SetBel(1, 1, resultat);
  k.S.Sum1().Blok(9).SetBel(1, 1, skattepligtig);
}

// A seafarer's income, days and actual wage-earner expenses in one column; field 2116, which a
// new customer has set, cleared.
void Soemand(TProfilKunde& k, int c, double dage, double udgifter) {
  k.S.Kunde().RecInd.Bytes("2116").Value[0] = 0;
  k.Felt("0272").SetBel(1, c, 200000);
  k.Felt("0717").SetBel(1, c, dage);
  k.Felt("0450").SetBel(1, c, udgifter);
}

// Holiday pay of the deceased within the person's field 0201.
void Feriepenge(TProfilKunde& k, int p) {
  k.Felt("1201").SetBel(p, 1, 1000);
  k.Felt("1202").SetBel(p, 1, 1000);
}

const char* const kKunstnerMindre = "Der kan ikke henlægges mindre til indkomstudligningsordning ";
const char* const kUdgiftA = "Programmet accepterer alene indtastning af faktiske ";
const char* const kUdgiftB = "lønmodtagerudgifter såfremt disse udgør mere end kr 56.900 ";
const char* const kFelt364 = "I felt 364 kan der maksimalt angives 18.511.";

const TFeltCase kFeltregler[] = {
    // Income and business sections.
    {"field 0433 at the limit", {}, [](TProfilKunde& k) { k.Felt("0433").SetBel(1, 1, 46000); }, cSektionPersonlig,
     {}},
    {"field 0433 half a krone above", {}, [](TProfilKunde& k) { k.Felt("0433").SetBel(1, 1, 46000.5); },
     cSektionPersonlig, {20101, "Personlig indkomst", 1, 1, "Kapitalpensionsindskud må højst være kr 46.000."}},
    {"field 0258 equal to 0260", {},
     [](TProfilKunde& k) {
       k.Felt("0258").SetBel(1, 1, 100);
       k.Felt("0260").SetBel(1, 1, 100);
     },
     cSektionPersonlig, {}},
    {"fields 0258 and 0259 each within 0260, together a krone above", {},
     [](TProfilKunde& k) {
       k.Felt("0258").SetBel(1, 1, 60);
       k.Felt("0259").SetBel(1, 1, 41);
       k.Felt("0260").SetBel(1, 1, 100);
     },
     cSektionPersonlig,
     {20112, "Personlig indkomst", 1, 1, "Summen af felt 258 og 259 kan ikke overstige felt 260.", "", ""}},
    // The deceased's holiday pay: any person of an estate where both died.
    {"the deceased's holiday pay for the deceased", Uskiftet, [](TProfilKunde& k) { Feriepenge(k, 1); },
     cSektionPersonlig, {}},
    {"the deceased's holiday pay for the survivor", Uskiftet, [](TProfilKunde& k) { Feriepenge(k, 2); },
     cSektionPersonlig,
     {20103, "Personlig indkomst", 2, 1, "Feltet for afdødes feriepenge må kun udfyldes for afdøde."}},
    {"the deceased's holiday pay without an estate", {}, [](TProfilKunde& k) { Feriepenge(k, 1); },
     cSektionPersonlig, {20103, "Personlig indkomst", 1, 1}},
    {"the deceased's holiday pay where both died",
     [](TStamdataRec& m) {
       Uskiftet(m);
       m.DodPerson = 4;
     },
     [](TProfilKunde& k) { Feriepenge(k, 2); }, cSektionPersonlig, {}},
    {"a co-working spouse deduction above the limit in column 2", Gift,
     [](TProfilKunde& k) { k.Felt("0473").SetBel(1, 2, 215501); }, cSektionVirksomhed, {}},
    {"the same in column 1", Gift, [](TProfilKunde& k) { k.Felt("0473").SetBel(1, 1, 215501); }, cSektionVirksomhed,
     {20402, "Virksomhedsbeløb", 1, 1, "Fradrag for medarbejdende ægtefælle må højst være kr 215.500."}},
    {"column 2 still only for a married couple", {}, [](TProfilKunde& k) { k.Felt("0473").SetBel(1, 2, 1000); },
     cSektionVirksomhed,
     {20403, "Virksomhedsbeløb", 1, 2, "Fradrag for medarbejdende ægtefælle må kun udfyldes for gifte "}},
    {"a deposit of 4 999", {}, [](TProfilKunde& k) { Kunstner(k, 4999); }, cSektionVirksomhed,
     {20413, "Virksomhedsbeløb", 1, 1, kKunstnerMindre, "for kunstnere end kr 5.000.", ""}},
    {"a deposit of 5 000", {}, [](TProfilKunde& k) { Kunstner(k, 5000); }, cSektionVirksomhed, {}},
    {"a deposit without field 2001", {}, [](TProfilKunde& k) { Kunstner(k, 10000, 0); }, cSektionVirksomhed,
     {20415, "Virksomhedsbeløb", 1, 1, "Der kan kun anføres henlæggelse til indkomstudligningsordning ",
      "for kunstnere i felt 424, hvis der også ", "angives et resultat af selvstændig virksomhed."}},
    {"a PSL person may deposit", {},
     [](TProfilKunde& k) {
       k.Ordning(3);
       Kunstner(k, 10000);
     },
     cSektionVirksomhed, {}},
    {"a VSO person may not", {},
     [](TProfilKunde& k) {
       k.Ordning(1);
       Kunstner(k, 10000);
     },
     cSektionVirksomhed, {20412, "Virksomhedsbeløb", 1, 1}},
    {"field 1023 of 0", {}, [](TProfilKunde& k) { k.Felt("1023").SetBel(1, 1, 0); }, cSektionVirksomhed, {}},
    {"field 1023 of 1900", {}, [](TProfilKunde& k) { k.Felt("1023").SetBel(1, 1, 1900); }, cSektionVirksomhed, {}},
    {"field 1023 of 2100", {}, [](TProfilKunde& k) { k.Felt("1023").SetBel(1, 1, 2100); }, cSektionVirksomhed, {}},
    {"field 1023 of 1899", {}, [](TProfilKunde& k) { k.Felt("1023").SetBel(1, 1, 1899); }, cSektionVirksomhed,
     {20427, "Virksomhedsbeløb", 1, 1, "Ophør af virksomhed skal være et årstal 1900..2100"}},
    {"field 1023 of 2101", {}, [](TProfilKunde& k) { k.Felt("1023").SetBel(1, 2, 2101); }, cSektionVirksomhed,
     {20427, "Virksomhedsbeløb", 1, 2}},
    {"20428 names its own section in the whole run", {}, [](TProfilKunde& k) { k.Felt("0230").SetBel(1, 1, 1); },
     cSektionAlle,
     {20428, "Virksomhedsbeløb", 1, 1, "Konjunkturudligning, der tidligere er beskattet med 34% "}},

    // Special sections.
    {"250 and 120 seafarer's days for a whole-year person", {},
     [](TProfilKunde& k) {
       Soemand(k, 1, 250, 0);
       k.Felt("0720").SetBel(1, 1, 120);
     },
     cSektionSoemand,
     {20502, "Dansk sømandsindkomst", 1, 1, "Antal dage med sømandsindkomst - max. 365 dage ",
      "- og højst = antal dage med skattepligt.", ""}},
    {"seafarer's income with 0 days", {}, [](TProfilKunde& k) { k.Felt("0272").SetBel(1, 1, 1000); },
     cSektionSoemand, {20503, "Dansk sømandsindkomst", 1, 1, "Antal dage må ikke være 0."}},
    {"seafarer's days without income", {}, [](TProfilKunde& k) { k.Felt("0717").SetBel(1, 1, 100); },
     cSektionSoemand,
     {20504, "Dansk sømandsindkomst", 1, 1, "Når der er angivet dage i felt 717, skal der også angives "}},
    {"expenses of 20 000 for 120 days", {}, [](TProfilKunde& k) { Soemand(k, 1, 120, 20000); }, cSektionSoemand, {}},
    {"expenses of 20 000 for 150 days", {}, [](TProfilKunde& k) { Soemand(k, 1, 150, 20000); }, cSektionSoemand,
     {20509, "Dansk sømandsindkomst", 1, 1, kUdgiftA, kUdgiftB, "eller en periodemæssig andel heraf."}},
    {"the same in column 2 only", {}, [](TProfilKunde& k) { Soemand(k, 2, 150, 20000); }, cSektionSoemand, {}},
    {"the same with field 2116 set, as a new customer has it", {},
     [](TProfilKunde& k) {
       Soemand(k, 1, 150, 20000);
       k.S.Kunde().RecInd.Bytes("2116").Value[0] = 1;
     },
     cSektionSoemand, {}},
    {"field 0364 of 18 511, kind 1", {},
     [](TProfilKunde& k) {
       Art(k, 1);
       k.Felt("0364").SetBel(1, 1, 18511);
     },
     cSektionAlle, {}},
    {"field 0364 of 18 512, kind 1", {},
     [](TProfilKunde& k) {
       Art(k, 1);
       k.Felt("0364").SetBel(1, 1, 18512);
     },
     cSektionAlle, {20951, "Betalte skatter", 1, 1, kFelt364, "", ""}},
    {"field 0364 of 18 511, kind 2", {},
     [](TProfilKunde& k) {
       Art(k, 2);
       k.Felt("0364").SetBel(1, 1, 18511);
     },
     cSektionAlle, {}},
    {"field 0364 of 18 512, kind 2", {},
     [](TProfilKunde& k) {
       Art(k, 2);
       k.Felt("0364").SetBel(1, 1, 18512);
     },
     cSektionAlle, {20982, "Skattekort", 1, 1, kFelt364, "", ""}},
    {"kind 2 runs no taxes-paid rule", {},
     [](TProfilKunde& k) {
       Art(k, 2);
       k.Felt("0364").SetBel(1, 1, 18512);
     },
     cSektionBetalt, {}},
    {"kind 1 runs no tax-card rule", {},
     [](TProfilKunde& k) {
       Art(k, 1);
       k.Felt("0364").SetBel(1, 1, 18512);
       k.Felt("0365").SetBel(1, 1, 20000);
     },
     cSektionSkattekort, {}},
    {"kind 2 runs it", {},
     [](TProfilKunde& k) {
       Art(k, 2);
       k.Felt("0365").SetBel(1, 1, 10);
     },
     cSektionAlle,
     {20983, "Skattekort", 1, 1, "Beløbet i felt 365 må ikke være større end beløbet i felt 364."}},
    {"a Danish pension with country code 25", {},
     [](TProfilKunde& k) {
       k.Felt("1025").SetBel(1, 1, 1000);
       k.S.Kunde().RecInd.Bytes("2902").Value[0] = 25;
     },
     cSektionBegraenset, {}},
    {"a Danish pension with country code 24", {},
     [](TProfilKunde& k) {
       k.Felt("1025").SetBel(1, 1, 1000);
       k.S.Kunde().RecInd.Bytes("2902").Value[0] = 24;
     },
     cSektionBegraenset,
     {20913, "Begrænset skattepligt", 1, 1, "Dansk pension udbetalt til skatteyder med bopæl i ",
      "Portugal kan kun udfyldes såfremt et af disse lande ",
      "er valgt under fanebladet \"Øvrige oplysninger\"."}},
    {"researcher fields of a person who is no researcher", {},
     [](TProfilKunde& k) {
       Art(k, 2);
       k.Felt("0338").SetBel(1, 1, 10);
     },
     cSektionAlle, {}},
    {"researcher fields of a researcher, kind 2", [](TStamdataRec& m) { m.Pgf48E[0] = 1; },
     [](TProfilKunde& k) {
       Art(k, 2);
       k.Felt("0338").SetBel(1, 1, 10);
     },
     cSektionAlle, {20182, "Forskerindkomst", 1, 1, "Felt 338 må ikke udfyldes ved forskudsskatteberegning."}},
    {"researcher fields of a researcher", [](TStamdataRec& m) { m.Pgf48E[0] = 1; },
     [](TProfilKunde& k) {
       Art(k, 1);
       k.Felt("0338").SetBel(1, 1, 10);
     },
     cSektionAlle,
     {20184, "Forskerindkomst", 1, 1, "Løn vedrørende bagudforskudt indkomstår må kun udfyldes, "}},
};

TEST(VirkValidering, FieldRules) {
  KoerTabel(kFeltregler, [](TProfilKunde& k, const TFeltCase& c, TBemaerkning& b) {
    c.Felter(k);
    return CheckFeltRegler(KontrolData(k.S), c.Sektion, b);
  });
}

// ---- The foreign income ----

using TUdland = std::function<void(TUdlandKompRec&, TProfilKunde&)>;

struct TUdlandCase {
  const char* Navn;
  TStam Stam;
  TUdland Udland;
  TForventet F;
};

void Begraenset(TStamdataRec& m) { m.FBegrSkpl = 1; }

const char* const kBundA = "Bundfradrag i ligningsmæssige fradrag _";
const char* const kBundB = "må højst være kr  5.500";
const char* const kProcent = "Lempelsesprocent skal være mellem 0 og 100 %";

// A relief percentage (0 dividends, 1 interest, 2 royalty) of country entry 6.
TUdland Sats(int i, int32_t v, int32_t land = 0) {
  return [=](TUdlandKompRec& r, TProfilKunde&) {
    r.Land(6).SetLandKode(land);
    r.Land(6).SetSats(i, v);
  };
}

TUdland LandBeloeb(int sektion, std::size_t ofs, int p, int c, double v) {
  return [=](TUdlandKompRec& r, TProfilKunde&) { r.Land(sektion).SetBel(ofs, p, c, v); };
}

TUdland Bundfradrag(int p, double v) {
  return [=](TUdlandKompRec&, TProfilKunde& k) { k.S.Sum1().Blok(19).SetBel(p, 1, v); };
}

TUdland Cfc(double indkomst, double skat) {
  return [=](TUdlandKompRec& r, TProfilKunde&) {
    r.Land(4).SetBel(land::CFCIndkomst, 1, 1, indkomst);
    r.Land(4).SetBel(land::UnderliggendeSelskabsskat, 1, 1, skat);
  };
}

TUdland Tilvalgt(int sektion, int p) {
  return [=](TUdlandKompRec& r, TProfilKunde&) { r.SetSektionFlag(sektion, p, 1); };
}

const TUdlandCase kUdland[] = {
    {"an empty record", {}, [](TUdlandKompRec&, TProfilKunde&) {}, {}},
    {"person 2's negative column 2 waits for person 1 in every entry", Gift,
     [](TUdlandKompRec& r, TProfilKunde&) {
       r.Land(4).SetBel(land::LoenDansk, 2, 2, -1);
       r.Land(19).SetBel(land::Bundfradrag, 1, 2, 5501);
     },
     {40311, "Udland nr. 19", 1, 2, kBundA, kBundB, ""}},
    {"then person 2's is reported", Gift, LandBeloeb(4, land::LoenDansk, 2, 2, -1),
     {40701, "Udland nr. 4", 2, 2, "Løn - må ikke være negativ"}},
    {"a single person's person 2 is still read", {}, LandBeloeb(4, land::LoenDansk, 2, 2, -1),
     {40701, "Udland nr. 4", 2, 2}},
    {"the country checks of all sixteen entries come first", {},
     [](TUdlandKompRec& r, TProfilKunde&) {
       r.Land(4).SetBel(land::LoenDansk, 1, 1, -1);
       r.Land(19).SetSats(1, 101);
     },
     {40301, "Udland nr. 19", 0, 0, kProcent, "", ""}},
    {"interest relief of 0", {}, Sats(1, 0), {}},
    {"interest relief of 100", {}, Sats(1, 100), {}},
    {"interest relief of -1", {}, Sats(1, -1), {40301, "Udland nr. 6", 0, 0, kProcent}},
    {"royalty relief of 101", {}, Sats(2, 101), {40302, "Udland nr. 6", 0, 0, kProcent}},
    {"royalty relief of 100", {}, Sats(2, 100), {}},
    {"dividend relief of 101", {}, Sats(0, 101), {40303, "Udland nr. 6", 0, 0, kProcent}},
    {"dividend relief of -1", {}, Sats(0, -1), {40303, "Udland nr. 6", 0, 0, kProcent}},
    {"Ireland's dividend relief of 15", {}, Sats(0, 15, 14), {}},
    {"Ireland's dividend relief of 10", {}, Sats(0, 10, 14),
     {40304, "Udland nr. 6", 0, 0, "For Irland skal max lempelse for udbytte være 0 el. 15 % - Tast "}},
    {"Argentina's royalty relief of 10", {}, Sats(2, 10, 47), {}},
    {"Argentina's royalty relief of 12", {}, Sats(2, 12, 47),
     {40305, "Udland nr. 6", 0, 0, "For Argentina skal max lempelse for royalty være 0,3,5,10 el. 15"}},
    {"a wage entry's bottom deduction of 5 500", {},
     [](TUdlandKompRec& r, TProfilKunde&) { r.Blok33AFor(1).SetBel(loen::Bundfradrag, 1, 1, 5500); }, {}},
    {"a wage entry's bottom deduction of 5 501", {},
     [](TUdlandKompRec& r, TProfilKunde&) { r.Blok33AFor(2).SetBel(loen::Bundfradrag, 1, 1, 5501); },
     {40202, "Udland nr. 2", 1, 1, kBundA, kBundB, ""}},
    {"a country's bottom deduction of 5 500", {}, LandBeloeb(7, land::Bundfradrag, 1, 1, 5500), {}},
    {"a country's bottom deduction of 5 501", {}, LandBeloeb(7, land::Bundfradrag, 1, 1, 5501),
     {40311, "Udland nr. 7", 1, 1, kBundA, kBundB, ""}},
    {"a total of 5 500 over all countries", {}, Bundfradrag(1, 5500), {}},
    {"a total above 5 500", {}, Bundfradrag(1, 5501),
     {20511, "Udenlandsk indkomst", 1, 0, "Summen af bundfradrag i ligningsmæssige fradrag _",
      "for alle lande udgør kr 5.501, _", "men må højst være kr 5.500"}},
    {"person 2's total of a couple", Gift, Bundfradrag(2, 6000), {20511, "Udenlandsk indkomst", 2, 0}},
    {"person 2's total of a single person", {}, Bundfradrag(2, 6000), {}},
    {"CFC income 10 with 3 of underlying tax", {}, Cfc(10, 3), {}},
    {"CFC income 10 with 3.01 of underlying tax", {}, Cfc(10, 3.01),
     {40315, "Udland nr. 4", 1, 1, "CFC-indkomst: Underliggende selskabsskat _", "må højst være 3", ""}},
    {"limited liability, an entry of person 2 of a single customer", Begraenset, Tilvalgt(5, 2), {}},
    {"limited liability, an entry of person 1", Begraenset, Tilvalgt(5, 1),
     {20517, "Udenlandsk indkomst", 1, 0, "Der er valgt begrænset skattepligt._",
      "Der er også indtastet udenlandske indkomster._", "Den kombination kan ikke forekomme."}},
    {"limited liability, an entry of person 2 of a couple",
     [](TStamdataRec& m) {
       Gift(m);
       Begraenset(m);
     },
     Tilvalgt(5, 2), {20517, "Udenlandsk indkomst", 2, 0}},
    // The tax module's sign checks of the contributions withheld abroad stay in the check.
    {"withheld labour-market contribution of a wage entry", {},
     [](TUdlandKompRec& r, TProfilKunde&) { r.Blok33AFor(2).SetBel(loen::IndeholdtAMBidrag, 1, 1, -1); },
     {40611, "Udland nr. 2", 1, 1, "Indeholdt AM-bidrag - må ikke være negativ"}},
    {"one-off expenses of a country entry", {}, LandBeloeb(8, land::Engangsudgifter, 1, 2, -1),
     {40738, "Udland nr. 8", 1, 2, "Engangsudgifter - må ikke være negativ"}},
};

TEST(VirkValidering, ForeignIncome) {
  KoerTabel(kUdland, [](TProfilKunde& k, const TUdlandCase& c, TBemaerkning& b) {
    auto rec = std::make_unique<TUdlandKompRec>();
    c.Udland(*rec, k);
    return CheckVirkBeregning(KontrolData(k.S), *rec, b);
  });
}

// ---- The properties ----

// A property of person 1 alone, all year, entered with the customer's master data, then changed.
void TilfoejEjendom(TProfilKunde& k, const std::function<void(TEjendomRec&)>& f) {
  TEjendomRec e = NyKontrolEjendom(k.S.StamData().Rec, k.S.BerParam());
  if (f) f(e);
  auto linje = std::make_unique<TSSpcEjdObj>();
  EjendomTilLinje(e, *linje);
  k.S.ZediKunde().Ejendomme->Add(linje.release());
}

struct TEjendomCase {
  const char* Navn;
  TStam Stam;
  std::vector<std::function<void(TEjendomRec&)>> Ejendomme;
  TForventet F;
  uint16_t Nr = 0;  // of the failing property
};

std::function<void(TEjendomRec&)> Andele(double a, double b) {
  return [=](TEjendomRec& e) {
    e.Andel[0] = a;
    e.Andel[1] = b;
  };
}

const char* const kUdlejet = "Udlejet antal dage må ikke være større end det ";

const TEjendomCase kEjendomme[] = {
    {"no property", {}, {}, {}},
    {"a property held all year", {}, {nullptr}, {}},
    {"shares of 60 and 40.001", Gift, {Andele(60, 40.001)}, {}},
    {"shares of 60 and 40.002", Gift, {Andele(60, 40.002)},
     {35004, "Ejendom nr. 1", 0, 0, "Ejerandelenes sum må ikke overstige 100 %", "", ""}, 1},
    {"the second property is named", Gift, {nullptr, Andele(60, 40.002)}, {35004, "Ejendom nr. 2", 0, 0}, 2},
    {"bought in the year without a moving-in date", {},
     {[](TEjendomRec& e) {
       e.KoebtIAar = 1;
       e.OvertagetDato = Dag(1, 6, 2005);
     }},
     {35090, "Ejendom nr. 1", 0, 0, "Indflytningsdato skal udfyldes - evt. med et forventet tidspunkt"}, 1},
    {"bought in an earlier year, dates outside the year", {},
     {[](TEjendomRec& e) {
       e.OvertagetDato = e.IndflytDato = Dag(1, 6, 2005);
       e.AfstaaetDato = e.FraflytDato = Dag(1, 6, 2011);
     }},
     {}},
    {"360 let days", {}, {[](TEjendomRec& e) { e.DageUdlejDel = 360; }}, {}},
    {"361 let days", {}, {[](TEjendomRec& e) { e.DageUdlejDel = 361; }},
     {35024, "Ejendom nr. 1", 0, 0, kUdlejet, "samlede antal dage ejendommen ejes (360 dage)", ""}, 1},
    {"a share of 0 for person 2 refuses person 2's amounts", Gift,
     {[](TEjendomRec& e) { e.ManuelZedi[1] = 100; }},
     {35038, "Ejendom nr. 1", 0, 0, "Indtast kun manuel ejendomsværdiskat for person 2, ", "hvis ejerandel > 0", ""},
     1},
    {"and person 2's debt", Gift, {[](TEjendomRec& e) { e.FormueGaeld[1] = 100; }},
     {35052, "Ejendom nr. 1", 0, 0, "Indtast kun gæld for person 2, "}, 1},
    {"a share of 0.01 for person 2 allows them", Gift,
     {[](TEjendomRec& e) {
       Andele(99.99, 0.01)(e);
       e.ManuelZedi[1] = 100;
       e.FormueGaeld[1] = 100;
     }},
     {}},
    {"capital income of 0.0005 abroad without a link", {},
     {[](TEjendomRec& e) {
       e.IDanmark = 0;
       e.KapIndk.SetBel(1, 1, 0.0005);
     }},
     {}},
    {"capital income of 0.001 abroad without a link", {},
     {[](TEjendomRec& e) {
       e.IDanmark = 0;
       e.KapIndk.SetBel(1, 1, 0.001);
     }},
     {35109, "Ejendom nr. 1", 0, 0, "Der er anført kapitalindkomst og/eller betalt skat ",
      "for person 1, men der mangler tilknytning til et land.", ""},
     1},
    {"a single person deceased: no property is read", [](TStamdataRec& m) { m.DodPerson = 2; },
     {Andele(101, 0)}, {}},
    {"a couple both deceased", [](TStamdataRec& m) {
       Gift(m);
       m.DodPerson = 4;
     },
     {Andele(101, 0)}, {}},
    {"a couple with one deceased", [](TStamdataRec& m) {
       Gift(m);
       m.DodPerson = 3;
     },
     {Andele(101, 0)}, {35002, "Ejendom nr. 1", 0, 0, "Ejerandelen skal være mellem 0 og 100 %"}, 1},
};

TEST(VirkValidering, Properties) {
  KoerTabel(kEjendomme, [](TProfilKunde& k, const TEjendomCase& c, TBemaerkning& b) {
    for (const auto& f : c.Ejendomme) TilfoejEjendom(k, f);
    const TKontrolData d = KontrolData(k.S);
    static const TUdlandKompRec tom{};
    uint16_t nr = 99;
    const bool ok = CheckEjendomme(d, tom, b, nr);
    EXPECT_EQ(nr, c.Nr);
    return ok;
  });
}

// The check fills in the dates of its copy; the stored property keeps its empty ones.
TEST(VirkValidering, PropertyCheckLeavesTheRecord) {
  for (const TProfil& profil : kBegge) {
    SCOPED_TRACE(profil.Navn);
    TProfilKunde k(*profil.Profil, Ugift({}));
    TilfoejEjendom(k, [](TEjendomRec& e) { e.DageUdlejDel = 361; });
    const TKontrolData d = KontrolData(k.S);
    static const TUdlandKompRec tom{};
    TBemaerkning b;
    uint16_t nr = 0;
    EXPECT_FALSE(CheckEjendomme(d, tom, b, nr));
    const TEjendomRec e = EjendomRecord(d, 1);
    EXPECT_EQ(e.OvertagetDato, NoDateNum);
    EXPECT_EQ(e.IndflytDato, NoDateNum);
    EXPECT_EQ(e.AfstaaetDato, NoDateNum);
    EXPECT_EQ(e.FraflytDato, NoDateNum);
  }
}

// ---- The chain and its texts ----

// The business build's validation as its computation runs it, the remark shown.
std::string VistBemaerkning(const TBeregningsProfil& profil, const TStam& stam, const TFelter& felter = {}) {
  TProfilKunde k(profil, Ugift(stam));
  if (felter) felter(k);
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(prompt);
  EXPECT_FALSE(TKundeBeregning(k.S).RunZediBeregning(true));
  if (prompt->Messages.size() != 1) {
    ADD_FAILURE() << "shown: " << prompt->Messages.size();
    return {};
  }
  return prompt->Messages[0];
}

TEST(VirkValidering, RemarksShowTheBusinessModulesName) {
  EXPECT_EQ(VistBemaerkning(cVirkProfil, [](TStamdataRec& m) { m.CivilSt = 0; }),
            "ZEVE2009/ZEDI\r\n\r\nFejl  1101\r\nStamdata 2009\r\n\r\n\r\n"
            "Civilstand skal være Gift, Ugift eller Samboende");
  EXPECT_EQ(VistBemaerkning(cVirkProfil, {}, [](TProfilKunde& k) { k.Felt("0454").SetBel(1, 1, -1); }),
            "ZEVE2009/ZEDI\r\n\r\nFejl 50470\r\nUnderskud mv.\r\nPerson 1\r\n\r\n"
            "Beløbet i felt  470 må ikke være negativt.");
  EXPECT_EQ(VistBemaerkning(cSkatteProfil, {}, [](TProfilKunde& k) { k.Felt("0454").SetBel(1, 1, -1); }),
            "KV:Zazi 2009\r\n\r\nFejl 50470\r\nUnderskud mv.\r\nPerson 1\r\n\r\n"
            "Beløbet i felt  470 må ikke være negativt.");

  TProfilKunde k(cVirkProfil, Ugift({}));
  Underskud805(k);
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(prompt);
  TBemaerkning b;
  uint8_t svar = 0;
  EXPECT_TRUE(CheckBemaerkninger(KontrolData(k.S), cSektionUnderskud, b, svar));
  ASSERT_EQ(prompt->Questions.size(), 1u);
  EXPECT_EQ(prompt->Questions[0],
            "Programnavn: ZEVE2009/ZEDI\r\nPerson 1. Bemærkning nr.   805. \r\n"
            "Værdien i felt 467 er mindre end uudnyttet underskud i personlig indkomst fra 2002 eller senere - "
            "i felt 455.  \r\n\r\nEr data ok?");
}

// The entry forms' check of the business build: its question to save anyway carries its name.
TEST(VirkValidering, TheEntryCheckAsksUnderTheBusinessModulesName) {
  TProfilKunde k(cVirkProfil, Ugift({}));
  k.Felt("0454").SetBel(1, 1, -1);
  auto prompt = std::make_shared<TScriptedPrompt>();
  prompt->Answers = {TModalResult::mrCancel};
  TPromptOverride scope(prompt);
  TBemaerkning b;
  uint16_t blad = 0;
  EXPECT_EQ(CheckSektionVedForladelse(KontrolData(k.S), cSektionUnderskud, b, blad), 3);
  ASSERT_EQ(prompt->Questions.size(), 1u);
  EXPECT_EQ(prompt->Questions[0].rfind("ZEVE2009/ZEDI\r\n\r\nFejl 50470\r\n", 0), 0u) << prompt->Questions[0];
  EXPECT_EQ(b.Felt, 454u);
}

}  // namespace virkvalidering
