// The print choice: its settings, the situation's rules, the notices before forms and the
// content tests of the printouts and appendices.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/inifiles.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/helaarskunde.h"
#include "common/tempenv.h"
#include "data/aabnkunde.h"
#include "data/doedsbo.h"
#include "data/ejendomrec.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "data/sspcobj.h"
#include "data/virklink.h"
#include "data/zedinulstil.h"
#include "data/zedikunde.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/printouts/printvalg.h"

namespace {

class PrintValgTest : public ::testing::Test {
protected:
  void SetUp() override {
    SaetHelaarsKunde2009(S);
    InitZediData(S, 0, 0, false, cZediKundeBeskrivelse);
    S.StamData().Rec.CivilSt = 1;
    SetKundeBeregningstype(S.Kunde(), 1);
    Old = SetPrompt(Scripted);
  }
  void TearDown() override { SetPrompt(Old); }
  void AddEjendom(double andel1, double andel2, bool danmark = true) {
    auto e = std::make_unique<TSSpcEjdObj>();
    ::AddEjendom(S, std::move(e));
    bool har = false;
    const int n = GetEjendomCount(S, har);
    TEjendomRec rec{};
    GetEjendomRecord(S, n, rec);
    rec.Art = 2;
    rec.IDanmark = danmark ? 1 : 0;
    rec.Andel[0] = andel1;
    rec.Andel[1] = andel2;
    PutEjendomRecord(S, n, rec);
  }
  void AddLinje(int felt, int person, int kolonne) {
    auto l = std::make_unique<TSSpcLineObj>();
    l->SetText("linje");
    l->Bel[2] = 100;
    GetFeltValueObj(S, felt, person, kolonne)->AddLine(std::move(l));
  }
  TSettingsSandbox Sandbox;
  TKundeSession S;
  std::shared_ptr<TScriptedPrompt> Scripted = std::make_shared<TScriptedPrompt>();
  std::shared_ptr<IPrompt> Old;
};

TEST_F(PrintValgTest, SaveAndLoadUnderTheSettingNames) {
  TPrintValg v;
  for (int i = 1; i <= 5; ++i) {
    v.P(1, i) = i % 2 == 1;
    v.P(2, i) = i % 2 == 0;
  }
  v.Koncentreret = false;
  v.Detaljeret = true;
  v.IngenNulbeloeb = false;
  v.Grafik = false;
  v.EngelskeTekster = true;
  v.Ejendomsskema[0] = false;
  v.Ejendomsskema[1] = true;
  v.DetaljerEjendomme = false;
  v.Satser = true;
  SavePrintValg(v);
  const std::pair<const char*, bool> navne[] = {
      {"P1_Prn1", true},  {"P1_Prn2", false}, {"P1_Prn3", true},   {"P1_Prn4", false},
      {"P1_Prn5", true},  {"P2_Prn1", false}, {"P2_Prn2", true},   {"P2_Prn3", false},
      {"P2_Prn4", true},  {"P2_Prn5", false}, {"Fls_Prn1", false}, {"Fls_Prn2", true},
      {"Nulbelob", false}, {"Grafik", false}, {"Engelsk", true},   {"P1_Ejendomsskema", false},
      {"P2_Ejendomsskema", true}, {"Detaljeret_Ejendomsskema", false}, {"Satser", true}};
  for (const auto& [navn, ventet] : navne) {
    EXPECT_EQ(ReadBoolSetting(0, "", 1, "Print", navn, "", "", "", false, !ventet), ventet) << navn;
  }
  EXPECT_FALSE(std::filesystem::exists(GetWinDir() + GetDefaultIniName())) << "the registry only";

  // Read back in a situation that narrows nothing: no computation type, tax-return kinds.
  AddEjendom(50, 50);
  TPrintValg l;
  l.BlanketType[0] = l.BlanketType[1] = cBlanketSelvangivelse;
  LoadPrintValg(l, S, false, true, 0);
  for (int i = 3; i <= 5; ++i) {
    EXPECT_EQ(l.P(1, i), v.P(1, i)) << i;
    EXPECT_EQ(l.P(2, i), v.P(2, i)) << i;
  }
  EXPECT_EQ(l.Koncentreret, v.Koncentreret);
  EXPECT_EQ(l.Detaljeret, v.Detaljeret);
  EXPECT_EQ(l.IngenNulbeloeb, v.IngenNulbeloeb);
  EXPECT_EQ(l.Grafik, v.Grafik);
  EXPECT_EQ(l.EngelskeTekster, v.EngelskeTekster);
  EXPECT_EQ(l.Ejendomsskema[0], v.Ejendomsskema[0]);
  EXPECT_EQ(l.Ejendomsskema[1], v.Ejendomsskema[1]);
  EXPECT_EQ(l.DetaljerEjendomme, v.DetaljerEjendomme);
  EXPECT_EQ(l.Satser, v.Satser);
}

// A customer without property has the property printouts off by force; saving the choice then
// keeps the stored ones, so that the next customer who owns a property has them ticked again.
TEST_F(PrintValgTest, ACustomerWithoutPropertyLeavesThePropertyChoicesAsStored) {
  TPrintValg v;
  v.BlanketType[0] = v.BlanketType[1] = cBlanketSelvangivelse;
  LoadPrintValg(v, S, false, true, 0);
  EXPECT_FALSE(v.DetaljerEjendomme || v.Ejendomsskema[0] || v.Ejendomsskema[1]);
  SavePrintValg(v, &S);
  AddEjendom(50, 0);
  TPrintValg l;
  l.BlanketType[0] = l.BlanketType[1] = cBlanketSelvangivelse;
  LoadPrintValg(l, S, false, true, 0);
  EXPECT_TRUE(l.DetaljerEjendomme);
  EXPECT_TRUE(l.Ejendomsskema[0]);
  // The owner's own choice is stored: person 2, who owns nothing, keeps the stored one.
  l.DetaljerEjendomme = l.Ejendomsskema[0] = false;
  l.Ejendomsskema[1] = false;
  SavePrintValg(l, &S);
  EXPECT_FALSE(ReadBoolSetting(0, "", 1, "Print", "Detaljeret_Ejendomsskema", "", "", "", false, true));
  EXPECT_FALSE(ReadBoolSetting(0, "", 1, "Print", "P1_Ejendomsskema", "", "", "", false, true));
  EXPECT_TRUE(ReadBoolSetting(0, "", 1, "Print", "P2_Ejendomsskema", "", "", "", false, true));
}

TEST_F(PrintValgTest, DefaultsAndTheOldIniFile) {
  AddEjendom(100, 0);
  TPrintValg l;
  l.BlanketType[0] = l.BlanketType[1] = cBlanketForskud;
  LoadPrintValg(l, S, false, true, 0);
  EXPECT_TRUE(l.P(1, pvForskudsskema) && l.P(2, pvForskudsopgoerelse) && l.P(1, pvUnderspecifikationer));
  EXPECT_TRUE(l.Koncentreret && l.Detaljeret && l.Satser && l.DetaljerEjendomme && l.Grafik && l.IngenNulbeloeb);
  EXPECT_TRUE(l.Ejendomsskema[0]);
  EXPECT_FALSE(l.EngelskeTekster) << "English texts are off by default";

  TIniFile ini(GetWinDir() + GetDefaultIniName());
  ini.WriteBool("Print", "Engelsk", true);
  ini.WriteBool("Print", "Fls_Prn1", false);
  LoadPrintValg(l, S, false, true, 0);
  EXPECT_TRUE(l.EngelskeTekster);
  EXPECT_FALSE(l.Koncentreret);
  // The registry wins over the old file.
  bool warned = false, ok = true;
  WriteBoolSetting(true, 0, "", 1, "Print", "Fls_Prn1", true, "", "", "", true, warned, ok);
  LoadPrintValg(l, S, false, true, 0);
  EXPECT_TRUE(l.Koncentreret);
}

TEST_F(PrintValgTest, SituationRules) {
  struct TCase {
    const char* Navn;
    uint8_t Type;
    bool Par;
    uint8_t DodPerson, DodSkifte;  // 1 none / 2 person 1 / 3 person 2; 1 divided, 2 undivided
    bool Ejendom;
    bool AlleValgt;
    uint8_t Art1, Art2;
    // Expected flags 1..5 of each person, Ejendomsskema of each, DetaljerEjendomme.
    const char* P1;
    const char* P2;
    const char* Ejd;
  };
  const TCase cases[] = {
      {"final single, select-all", 1, false, 1, 1, true, true, 3, 3, "00111", "00000", "001"},
      {"final couple", 1, true, 1, 1, true, false, 3, 3, "00111", "00111", "001"},
      {"preliminary couple", 2, true, 1, 1, true, false, 2, 2, "11001", "11001", "111"},
      {"preliminary single, select-all", 2, false, 1, 1, true, true, 2, 3, "11001", "00000", "101"},
      {"preliminary single, person 2 not narrowed", 2, false, 1, 1, true, false, 2, 3, "11001", "11111", "111"},
      {"no property", 2, true, 1, 1, false, false, 2, 2, "11001", "11001", "000"},
      {"undivided, person 2 deceased, form kind 0", 1, true, 3, 2, true, false, 3, 0, "00111", "00001", "001"},
      {"undivided, person 1 deceased", 1, true, 2, 2, true, false, 0, 3, "00001", "00111", "001"},
      {"undivided, person 1 deceased, preliminary", 2, true, 2, 2, true, false, 2, 2, "11001", "11001", "111"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    TKundeSession s;
    SaetHelaarsKunde2009(s);
    InitZediData(s, 0, 0, false, cZediKundeBeskrivelse);
    s.StamData().Rec.CivilSt = c.Par ? 1 : 2;
    s.StamData().Rec.DodPerson = c.DodPerson;
    s.StamData().Rec.DodSkifte = c.DodSkifte;
    if (c.Ejendom) {
      ::AddEjendom(s, std::make_unique<TSSpcEjdObj>());
      TEjendomRec rec{};
      GetEjendomRecord(s, 1, rec);
      rec.Art = 2;
      rec.Andel[0] = rec.Andel[1] = 50;
      PutEjendomRecord(s, 1, rec);
    }
    TPrintValg v;
    v.BlanketType[0] = c.Art1;
    v.BlanketType[1] = c.Art2;
    LoadPrintValg(v, s, c.AlleValgt, c.Par, c.Type);
    std::string p1, p2;
    for (int i = 1; i <= 5; ++i) {
      p1 += v.P(1, i) ? '1' : '0';
      p2 += v.P(2, i) ? '1' : '0';
    }
    const std::string ejd = std::string(1, v.Ejendomsskema[0] ? '1' : '0') + (v.Ejendomsskema[1] ? '1' : '0') +
                            (v.DetaljerEjendomme ? '1' : '0');
    EXPECT_EQ(p1, c.P1);
    EXPECT_EQ(p2, c.P2);
    EXPECT_EQ(ejd, c.Ejd);
  }
}

TEST_F(PrintValgTest, AnyPrintoutChosenCountsTheSixteenFlagsNotTheOptions) {
  TPrintValg v;
  v.Grafik = v.IngenNulbeloeb = v.EngelskeTekster = true;
  EXPECT_FALSE(ErUdskriftValgt(v));
  bool* flags[] = {&v.Flag[1][3], &v.Flag[0][0], &v.Ejendomsskema[1], &v.Koncentreret,
                   &v.Detaljeret, &v.Satser, &v.DetaljerEjendomme};
  for (bool* f : flags) {
    *f = true;
    EXPECT_TRUE(ErUdskriftValgt(v));
    *f = false;
  }
}

TEST_F(PrintValgTest, TaxCardNoticeNamesThePersons) {
  TResultatRecords& r = AllocResultatRecords(S);
  const std::string stamme =
      "Programmet beregner og udskriver ikke skattekort for \r\nskiftet og uskiftet bo.\n\r\n\rSkattekortberegning "
      "mangler derfor for ";
  struct TCase {
    uint8_t Beregnet1, Beregnet2;
    const char* Ventet;
  } cases[] = {{0, 1, "person 1"}, {1, 0, "person 2"}, {0, 0, "person 1 og 2"}, {1, 1, nullptr}};
  for (const TCase& c : cases) {
    Scripted->Messages.clear();
    r.BResult[1].SkattekortBeregnet = c.Beregnet1;
    r.BResult[2].SkattekortBeregnet = c.Beregnet2;
    CheckSkattekortBo(S, true, false);
    if (!c.Ventet) {
      EXPECT_TRUE(Scripted->Messages.empty());
      continue;
    }
    ASSERT_EQ(Scripted->Messages.size(), 1u);
    EXPECT_EQ(Scripted->Messages[0], stamme + c.Ventet);
  }
  Scripted->Messages.clear();
  CheckSkattekortBo(S, false, false);
  EXPECT_TRUE(Scripted->Messages.empty()) << "no preliminary assessment chosen";
}

TEST_F(PrintValgTest, NameAndCprNotice) {
  TStamdataRec& st = S.StamData().Rec;
  const int32_t fuld = StrToCpr("0101701234");
  const int32_t udenSerie = StrToCpr("0101700000");
  struct TCase {
    const char* Navn1;
    int32_t Cpr1;
    const char* Navn2;
    int32_t Cpr2;
    const char* Ventet;
  } cases[] = {{"Anders", fuld, "Andersine", fuld, nullptr},
               {"  ", fuld, "Andersine", fuld, "person 1"},
               {"Anders", fuld, "Andersine", 0, "person 2"},
               {"Anders", udenSerie, "", fuld, "begge personer"}};
  for (const TCase& c : cases) {
    Scripted->Messages.clear();
    st.Navn1.Set(c.Navn1);
    st.CprNr1 = c.Cpr1;
    st.Navn2.Set(c.Navn2);
    st.CprNr2 = c.Cpr2;
    CheckBlanketData(S, true, false);
    if (!c.Ventet) {
      EXPECT_TRUE(Scripted->Messages.empty()) << c.Navn1;
      continue;
    }
    ASSERT_EQ(Scripted->Messages.size(), 1u) << c.Ventet;
    EXPECT_EQ(Scripted->Messages[0], std::string("Husk at både navn og fuldt cpr-nummer for ") + c.Ventet +
                                         " skal udfyldes \r\ninden de færdige blanketter skrives ud.");
  }
}

TEST_F(PrintValgTest, BusinessNoticeOncePerPerson) {
  TStamdataRec& st = S.StamData().Rec;
  st.Navn1.Set("Anders");
  st.Navn2.Set("Andersine");
  st.CprNr1 = st.CprNr2 = StrToCpr("0101701234");
  const std::string besked = "Der er indtastet virksomhedsbeløb. Husk derfor også at\r\nindtaste regnskabsoplysninger.";
  S.Kunde().RecInd.Belob("0213").SetBel(1, 1, 5000);
  bool har = false;
  if (GetVirkRegnskOplCount(S, har) > 0) S.ZediKunde().GetVirkRegnskOplList().Clear(true);
  CheckBlanketData(S, true, true);
  EXPECT_TRUE(Scripted->Messages.empty()) << "no accounts records: nothing";
  for (int i = 0; i < 3; ++i) AddVirkRegnskOpl(S);
  CheckBlanketData(S, true, true);
  ASSERT_EQ(Scripted->Messages.size(), 1u) << "once for person 1, not once per record";
  EXPECT_EQ(Scripted->Messages[0], besked);

  Scripted->Messages.clear();
  TVirkRegnskOplRec rec{};
  GetVirkRegnskOplRecord(S, 3, rec);
  rec.BelobFelter[0].SetBel(1, 1, 12);
  PutVirkRegnskOplRecord(S, 3, rec);
  CheckBlanketData(S, true, true);
  EXPECT_TRUE(Scripted->Messages.empty()) << "the third record has accounts information";

  SetKundeBeregningstype(S.Kunde(), 2);
  GetVirkRegnskOplRecord(S, 3, rec);
  rec.BelobFelter[0].SetBel(1, 1, 0);
  PutVirkRegnskOplRecord(S, 3, rec);
  CheckBlanketData(S, true, true);
  EXPECT_TRUE(Scripted->Messages.empty()) << "preliminary tax";
}

TEST_F(PrintValgTest, AccountsInformation) {
  TVirkRegnskOplRec rec{};
  EXPECT_FALSE(HasRegnskabsoplysninger(1, rec));
  rec.ByteFelter[14].Value[1] = 1;
  EXPECT_FALSE(HasRegnskabsoplysninger(1, rec));
  EXPECT_TRUE(HasRegnskabsoplysninger(2, rec));
  rec = {};
  rec.BelobFelter[20].SetBel(1, 2, -3);
  EXPECT_TRUE(HasRegnskabsoplysninger(1, rec));
  rec = {};
  rec.BelobFelter[21].SetBel(1, 1, 7);
  EXPECT_FALSE(HasRegnskabsoplysninger(1, rec)) << "the 21 amounts only";
}

TEST_F(PrintValgTest, FieldSpecificationLines) {
  EXPECT_FALSE(HasFeltSpecLines(S, 1, 1));
  AddLinje(1025, 1, 1);
  EXPECT_TRUE(HasFeltSpecLines(S, 1, 1)) << "a summed field";
  EXPECT_FALSE(HasFeltSpecLines(S, 2, 1));
  EXPECT_FALSE(HasFeltSpecLines(S, 1, 2));
  AddLinje(895, 2, 1);
  EXPECT_TRUE(HasFeltSpecLines(S, 2, 1)) << "a field of the 38";
  EXPECT_TRUE(HasUnderspecifikationer(S, "", 2));

  TKundeSession v;
  SaetHelaarsKunde2009(v);
  InitZediData(v, 0, 0, false, cZediKundeBeskrivelse);
  auto l = std::make_unique<TSSpcLineObj>();
  l->Bel[2] = 1;
  GetFeltValueObj(v, 440, 1, 1)->AddLine(std::move(l));
  EXPECT_TRUE(HasFeltSpecLines(v, 1, 1));
  v.ZediKunde().KundeObj->AfhVirksomhedsmodul = true;  // the business module holds the data
  ASSERT_TRUE(VirkModulAktiv(v));
  EXPECT_FALSE(HasFeltSpecLines(v, 1, 1)) << "a business-supplied field is skipped";
}

TEST_F(PrintValgTest, BoxSpecificationLines) {
  struct TCase {
    int Felt, Kolonne;
    bool Taeller;
  } cases[] = {{1, 2, true}, {1, 1, false}, {21, 1, true}, {21, 2, false}, {33, 2, true},
               {43, 1, true}, {102, 2, false}, {108, 2, true}};
  for (const TCase& c : cases) {
    TKundeSession s;
    SaetHelaarsKunde2009(s);
    InitZediData(s, 0, 0, false, cZediKundeBeskrivelse);
    if (!GetFeltValueObj(s, c.Felt, 1, c.Kolonne)) {
      ADD_FAILURE() << "no field " << c.Felt;
      continue;
    }
    auto l = std::make_unique<TSSpcLineObj>();
    l->Bel[2] = 1;
    GetFeltValueObj(s, c.Felt, 1, c.Kolonne)->AddLine(std::move(l));
    EXPECT_EQ(HasRubrikSpecLines(s, 1), c.Taeller) << c.Felt << "/" << c.Kolonne;
    EXPECT_FALSE(HasRubrikSpecLines(s, 2));
  }
}

TEST_F(PrintValgTest, PropertyTests) {
  EXPECT_FALSE(HasEjendom(S, 1));
  AddEjendom(100, 0, false);
  EXPECT_TRUE(HasEjendom(S, 1));
  EXPECT_FALSE(HasEjendom(S, 2));
  EXPECT_TRUE(HasEjendomBilag(S, 1, false));
  EXPECT_FALSE(HasEjendomBilag(S, 1, true));
  EXPECT_TRUE(HasEjendomAfType(S, 1, 2));
}

// The losses appendix is listed by the amounts its sections print, and only by them.
TEST_F(PrintValgTest, LossesCarriedForward) {
  EXPECT_FALSE(HasTabTilFremfoersel(S, 1));
  S.Kunde().RecInd.Belob("9010").SetBel(1, 1, 50);
  EXPECT_TRUE(HasTabTilFremfoersel(S, 1)) << "a named loss of box 90";
  EXPECT_FALSE(HasTabTilFremfoersel(S, 2));
  S.Kunde().RecInd.Belob("9010").SetBel(1, 1, 0);
  S.Kunde().RecInd.Belob("1017").SetBel(2, 1, 10);
  EXPECT_TRUE(HasTabTilFremfoersel(S, 2)) << "box 88";
  EXPECT_FALSE(HasTabTilFremfoersel(S, 1));
  S.StamData().Rec.DodPerson = 3;
  S.StamData().Rec.DodSkifte = 2;
  EXPECT_TRUE(HasTabTilFremfoersel(S, 1)) << "an undivided estate counts the other person";
  S.StamData().Rec.DodSkifte = 1;
  EXPECT_FALSE(HasTabTilFremfoersel(S, 1));
  S.Kunde().RecInd.Belob("0893").SetBel(1, 1, 1);
  EXPECT_TRUE(HasTabTilFremfoersel(S, 1)) << "box 85";
  S.Kunde().RecInd.Belob("0893").SetBel(1, 1, 0);
  // Amounts no section prints: the flag fields, the other amounts of a loss line, column 2.
  for (const char* felt : {"2892", "2893", "9011", "9002"}) S.Kunde().RecInd.Belob(felt).SetBel(1, 1, 1);
  S.Kunde().RecInd.Belob("0892").SetBel(1, 2, 1);
  EXPECT_FALSE(HasTabTilFremfoersel(S, 1));
}

// The equalisation appendix is listed by the four amounts its section prints, column 1.
TEST_F(PrintValgTest, IncomeEqualisation) {
  for (const char* felt : {"0424", "1220", "0422", "1208"}) {
    TKundeSession s;
    SaetHelaarsKunde2009(s);
    EXPECT_FALSE(HasUdligningsordning(s, 1));
    s.Kunde().RecInd.Belob(felt).SetBel(1, 2, 1);
    EXPECT_FALSE(HasUdligningsordning(s, 1)) << felt << ": column 2 is not printed";
    s.Kunde().RecInd.Belob(felt).SetBel(1, 1, 1);
    EXPECT_TRUE(HasUdligningsordning(s, 1)) << felt;
    EXPECT_FALSE(HasUdligningsordning(s, 2)) << felt;
  }
}

TEST_F(PrintValgTest, EstateSpecificationReadsItsOwnCopy) {
  TPrvdLoaderScope loaders;
  RegisterKundeLoaders();
  TTempDir dir("kvprv");
  const std::string fil = dir.File("10001.9D1");
  EXPECT_FALSE(HasDoedsboSpec(fil, 1)) << "no file";
  Scripted->Messages.clear();
  TPrvdDoedsboObj blok;
  blok.Beloeb(cDbK).GetValue(2).AddLine(std::make_unique<TSSpcLineObj>());
  ASSERT_TRUE(SaveDoedsboToFile(fil, blok));
  const auto foer = std::filesystem::last_write_time(fil);
  const auto stoerrelse = std::filesystem::file_size(fil);
  EXPECT_TRUE(HasDoedsboSpec(fil, 2)) << ::testing::PrintToString(Scripted->Messages);
  EXPECT_FALSE(HasDoedsboSpec(fil, 1));
  EXPECT_EQ(std::filesystem::last_write_time(fil), foer) << "nothing written";
  EXPECT_EQ(std::filesystem::file_size(fil), stoerrelse);
  EXPECT_TRUE(Scripted->Messages.empty());
}

}  // namespace
