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
#include "taxcalc/bemaerkning.h"
#include "taxcalc/bemaerkninger.h"
#include "taxcalc/feltregler.h"
#include "taxcalc/fortegn.h"
#include "taxcalc/kontroldata.h"
#include "taxcalc/kundeberegning.h"
#include "taxcalc/ordningsvalg.h"
#include "taxcalc/stamkontrol.h"
#include "taxcalc/validering.h"
#include "profilkunde.h"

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
