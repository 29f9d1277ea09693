// Who lies in a divided or undivided estate, the guard texts, and the estate field numbers.
#include <gtest/gtest.h>

#include "base/numdate.h"
#include "base/prompt.h"
#include "common/tempenv.h"
#include "data/prvdstrm.h"
#include "data/sobjload.h"
#include "data/stamdata.h"
#include "taxmodule/shell/shellutil.h"
#include "taxcalc/estates/skiftetbo.h"
#include "data/aabnkunde.h"
#include "data/kundesession.h"
#include "data/zedikunde.h"
#include "data/zedinulstil.h"

TEST(SkiftetBo, StatusOfThePersons) {
  struct {
    uint8_t Doed, BoArt, Civil;
    bool Har, Skiftet1, Skiftet2, Uskiftet1, Uskiftet2, Udenfor;
  } const cases[] = {
      {1, 1, 1, false, false, false, false, false, true},  // nobody died
      {2, 1, 1, true, true, false, false, false, true},    // person 1, divided, spouse lives
      {3, 1, 1, true, false, true, false, false, true},    // person 2, divided
      {4, 1, 1, true, true, true, false, false, false},    // both, divided
      {4, 2, 1, false, false, false, true, true, true},    // both, undivided
      {2, 1, 2, true, true, false, false, false, false},   // single, divided
      {2, 2, 2, false, false, false, true, false, true},   // single, undivided
      {3, 1, 2, true, false, true, false, false, true},    // single: person 2 does not count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Doed) << "/" << int(c.BoArt) << "/" << int(c.Civil));
    EXPECT_EQ(HasSkiftetBo(c.Doed, c.BoArt), c.Har);
    EXPECT_EQ(IsSkiftetBoPerson(1, c.Doed, c.BoArt), c.Skiftet1);
    EXPECT_EQ(IsSkiftetBoPerson(2, c.Doed, c.BoArt), c.Skiftet2);
    EXPECT_EQ(IsUskiftetBoPerson(1, c.Doed, c.BoArt), c.Uskiftet1);
    EXPECT_EQ(IsUskiftetBoPerson(2, c.Doed, c.BoArt), c.Uskiftet2);
    EXPECT_EQ(HasPersonOutsideSkiftetBo(c.Civil, c.Doed, c.BoArt), c.Udenfor);
  }
}

TEST(SkiftetBo, FieldTextAndHelpNumbers) {
  struct {
    int32_t Felt;
    uint8_t Art;
    int32_t Tekst, Hjaelp;
  } const cases[] = {
      {25120, 1, 25120, 125120}, {25120, 2, 25121, 225121}, {25101, 2, 25101, 225101},
      {25854, 2, 25855, 225855}, {25689, 2, 25690, 225690}, {25689, 1, 25689, 125689},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Felt);
    const int32_t t = MapDoedsboFeltNr(c.Felt, c.Art);
    EXPECT_EQ(t, c.Tekst);
    EXPECT_EQ(GetDoedsboHelpNr(t, c.Art), c.Hjaelp);
  }
}

TEST(SkiftetBo, GuardTexts) {
  EXPECT_EQ(PersonOutsideSkiftetBoTekst("Personlig indkomst", true, 2),
            "Det er ikke muligt at indtaste Personlig indkomst, når  \r\n"
            "der er valgt skiftet bo og og den enlige person er afdød.");
  EXPECT_EQ(PersonOutsideSkiftetBoTekst("'Årsopgørelse skiftet bo'", false, 1),
            "Det er ikke muligt at vise 'Årsopgørelse skiftet bo', når  \r\n"
            "der er valgt skiftet bo og begge er afdøde.");
  EXPECT_EQ(KundeNrManglerTekst(true, "i 'Skiftet bo'"),
            "Det er ikke muligt at indtaste i 'Skiftet bo', når  \r\nkunden ikke er blevet tildelt et kundenr.");
}

// A file without an estate block gets an empty one at once; a file that is no customer file is
// refused with the estate's own error.
TEST(SkiftetBo, LoadingTheEstateBlock) {
  TTempDir dir;
  TPrvdLoaderScope loaders;
  (new TSObjLoad())->Register();
  TKundeSession kunde;
  TSkiftetBo bo(std::make_shared<TSkiftetBoBeregning>(kunde));
  const std::string file = dir.File("1.9D1");
  TPrvdStamdataObj stam;
  ASSERT_TRUE(SaveStamdataToFile(file, stam));
  EXPECT_FALSE(TSkiftetBo::SkiftetBoExists(file));
  bo.LoadSkiftetBo(file);
  EXPECT_TRUE(bo.Loaded());
  EXPECT_TRUE(TSkiftetBo::SkiftetBoExists(file));
  const std::string junk = dir.File("2.9D1");
  WriteFileBytes(junk, "no customer file at all");
  EXPECT_THROW(bo.LoadSkiftetBo(junk), ESkiftetBoLoadError);
}

// The shell's estate routines compute through the estate computation over the open customer.
TEST(SkiftetBo, ComputationOfOneDeceasedPerson) {
  TKundeSession kunde;
  kunde.AllocGlobalRecords();
  kunde.Kunde().IndkomstAar = 2009;
  TSkiftetBo bo(std::make_shared<TSkiftetBoBeregning>(kunde));
  bo.AllocDoedsboRecords();
  TStamdataRec stam{};
  stam.SkiftetBoArt = 1;
  stam.RegnskPerFra = EncodeDateNum(1, 1, 2009);
  stam.DoedDato[0] = EncodeDateNum(15, 4, 2009);
  stam.SkaeringsDato[0] = EncodeDateNum(15, 6, 2009);
  TDoedsboArbejde& a = bo.Arbejde();
  a.Periode = InitDoedsboParams(stam, 1);
  a.Data.SetFelt(25101, 100000);
  bo.RunDoedsboBeregning(1);
  EXPECT_EQ(a.Periode.MaanederTilDoed, 4);
  EXPECT_EQ(a.Resultat.FradragFoerDoed, 7600);
  EXPECT_EQ(a.Resultat.FradragEfterDoed, 10400);
  EXPECT_EQ(a.Resultat.Felt25604, 32000);
}

// A negative estate amount stops the person's computation with its remark; the work records
// keep what they held.
TEST(SkiftetBo, NegativeAmountStopsWithTheRemark) {
  TTempDir dir;
  TPrvdLoaderScope loaders;
  (new TSObjLoad())->Register();
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  TKundeSession kunde;
  kunde.AllocGlobalRecords();
  kunde.Kunde().IndkomstAar = 2009;
  TSkiftetBo bo(std::make_shared<TSkiftetBoBeregning>(kunde));
  bo.AllocDoedsboRecords();
  const std::string file = dir.File("1.9D1");
  TPrvdStamdataObj stamBlok;
  ASSERT_TRUE(SaveStamdataToFile(file, stamBlok));
  bo.LoadSkiftetBo(file);
  TStamdataRec stam{};
  stam.SkiftetBoArt = 1;
  stam.RegnskPerFra = EncodeDateNum(1, 1, 2009);
  stam.DoedDato[1] = EncodeDateNum(15, 4, 2009);
  stam.SkaeringsDato[1] = EncodeDateNum(15, 6, 2009);
  bo.Aktuelt().Beloeb(cDbA).GetValue(2).Amount = 100000;
  ASSERT_TRUE(bo.BeregnSkiftetBoPerson(2, stam));
  EXPECT_EQ(bo.Arbejde().Resultat.Felt25604, 32000);
  EXPECT_TRUE(prompt->Messages.empty());
  bo.Aktuelt().Beloeb(cDbA).GetValue(2).Amount = -1;
  EXPECT_FALSE(bo.BeregnSkiftetBoPerson(2, stam));
  EXPECT_EQ(bo.Arbejde().Resultat.Felt25604, 32000);
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_NE(prompt->Messages[0].find("25101"), std::string::npos);
  EXPECT_NE(prompt->Messages[0].find("Lønindkomst må ikke være negativ"), std::string::npos);
  EXPECT_NE(prompt->Messages[0].find("Person 2"), std::string::npos);
}

TEST(ShellUtil, TaxProgramYearDigit) {
  struct {
    const char* Name;
    char Digit;
  } const cases[] = {{"C:/Programmer/KVSKAT07/kvskat07.exe", '7'},
                     {"/opt/zazererUZEDI2011/bin", '1'},
                     {"kvskat09", '9'},
                     {"ZazereruZedi2010 og KVSKAT08", '0'},
                     {"notepad", ' '}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TaxProgramYearDigit(c.Name), c.Digit);
  }
}

TEST(ShellUtil, NoEarlierProgramsRegistersNothing) {
  TSettingsSandbox sandbox;
  EXPECT_TRUE(RegisterOldPrograms());
}

TEST(ShellUtil, SplitKundeFilNavn) {
  EXPECT_EQ(SplitKundeFilNavn("12345.9D2"), std::make_pair('2', std::string("12345")));
  EXPECT_EQ(SplitKundeFilNavn("12345"), std::make_pair('5', std::string("12345")));
}

// A person newly deceased in a divided estate loses the ordinary income data of both columns;
// the kept fields stay, and the other person is not touched.
TEST(ClearAfdoedPersonData, KeepsTheListedFieldsOfThePersonOnly) {
  for (const int person : {1, 2}) {
    SCOPED_TRACE(person);
    TKundeSession s;
    s.AllocGlobalRecords();
    InitZediData(s, 0, 0, false, cZediKundeBeskrivelse);
    TIndRec& r = s.Kunde().RecInd;
    for (const char* nr : {"0717", "1201", "0272"})
      for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 2; ++k) r.Belob(nr).SetBel(p, k, 100 * p + k);
    ClearAfdoedPersonData(s, person);
    const int other = 3 - person;
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(r.Belob("0717").GetBel(person, k), 100 * person + k);  // days at sea kept
      EXPECT_EQ(r.Belob("0272").GetBel(person, k), 100 * person + k);  // seafarer income kept
      EXPECT_EQ(r.Belob("1201").GetBel(person, k), 0);                  // wage cleared
      EXPECT_EQ(r.Belob("1201").GetBel(other, k), 100 * other + k);
    }
    // The field objects hold what the record holds, so a save writes the cleared data.
    TKundeRec copy = s.Kunde();
    CopyFelterToRecord(s.ZediKunde(), copy);
    EXPECT_EQ(copy.RecInd.Belob("1201").GetBel(person, 1), 0);
    EXPECT_EQ(copy.RecInd.Belob("0717").GetBel(person, 1), 100 * person + 1);
  }
  TKundeSession s;
  s.AllocGlobalRecords();
  EXPECT_THROW(ClearAfdoedPersonData(s, 3), ERangeError);
}

// What the record keeps beside the field objects survives the clearing: the person's order word
// and flag bytes, the common flags, and the mark that the customer has a foreign-income record
// (in person 1's cell of field 2088), without which the kept foreign income would be lost.
TEST(ClearAfdoedPersonData, KeepsTheRecordValuesOutsideTheFields) {
  TKundeSession s;
  s.AllocGlobalRecords();
  InitZediData(s, 0, 0, false, cZediKundeBeskrivelse);
  TKundeRec& k = s.Kunde();
  k.PersonOrd[0] = 7;
  k.PersonFlag[0][2] = 0;
  k.PersonFlag[0][4] = 5;
  k.FaellesFlag[1] = 0;
  k.SetKomponentMark(1);
  k.Tekst69[0][0].Set("Tekst");
  ClearAfdoedPersonData(s, 1);
  EXPECT_EQ(k.PersonOrd[0], 7);
  EXPECT_EQ(k.PersonFlag[0][2], 0);
  EXPECT_EQ(k.PersonFlag[0][4], 5);
  EXPECT_EQ(k.FaellesFlag[1], 0);
  EXPECT_EQ(k.GetKomponentMark(), 1);
  EXPECT_EQ(k.Tekst69[0][0].Get(), "");  // the person's texts go with the income data
}
