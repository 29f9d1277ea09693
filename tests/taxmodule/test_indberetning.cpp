// The submission file of a person: its name, its lines for a computed couple (against a file put
// together by hand), the refusals, the owner-only rights, and the hand-over to the outside client.
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "base/cp1252.h"
#include "base/progpaths.h"
#include "base/numdate.h"
#include "base/regini.h"
#include "data/ejendom.h"
#include "data/helaar.h"
#include "data/virkregnskopl.h"
#include "data/zedikunde.h"
#include "platform/regstore.h"
#include "shellfixture.h"
#include "taxmodule/exchange/eksportdata.h"
#include "taxmodule/exchange/indberetning.h"

namespace {

namespace fs = std::filesystem;

TEST(IndberetningFilNavn, PersonAndTheWholeSerialNumber) {
  struct TCase {
    uint8_t Person;
    const char* Kunde;
    const char* Ventet;
  } cases[] = {
      {1, "12345678.9D1", "1_12345678.9S1"},
      {2, "12345678.9D1", "2_12345678.9S1"},
      {1, "12345678.9D12", "1_12345678.9S12"},  // not "…9S2": serial 2's file
      {2, "90020.9D7", "2_90020.9S7"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kunde);
    EXPECT_EQ(TIndberetning::IndberetningFilNavn(c.Person, c.Kunde), c.Ventet);
  }
}

TEST(IndberetningBeloeb, WholeKronerInFullDigits) {
  struct TCase {
    double Beloeb;
    const char* Ventet;
  } cases[] = {{1234.5, "1235"}, {-1234.5, "-1235"}, {0, "0"}, {-0.4, "0"},
               {12345678901.5, "12345678902"}, {-98765432109.0, "-98765432109"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Beloeb);
    EXPECT_EQ(EksportBeloebTekst(c.Beloeb), c.Ventet);
  }
}

class IndberetningTest : public ShellTest {
protected:
  // The demo couple (or its first person alone), computed once the test has set its data.
  void Kunde(uint8_t civilstand = 1) {
    MakeForm();
    MakeKunde("12345678.9D1", 462000, civilstand);
    TStamdataRec& st = Form->Session.StamData().Rec;
    st.CprNr1 = StrToCpr("0307701235");
    if (civilstand == 1) {
      st.CprNr2 = StrToCpr("1911721236");
      SetLoen(2, 398500);
    }
    for (int p = 0; p < 2; ++p) {
      st.Medlem[p] = 0;
      st.KommuneNr[p] = 0;
      st.KommuneIndex[p] = 57;
    }
    Form->InitBeregning();
  }
  TIndberetning Indberetning(std::function<void()> efterBeregning = {}) {
    return TIndberetning(
        Form->Session, Form->Beregning,
        [this, efterBeregning] {
          const bool ok = Form->Beregning.RunZediBeregning(false);
          if (efterBeregning) efterBeregning();
          return ok;
        },
        Form->KundeFilIBrug(), Bruger());
  }
  std::string Bruger() const { return Dir.Sandbox.Dir.File("bruger"); }
  std::string Fil(int person) const { return Bruger() + "/TilZEDI/" + std::to_string(person) + "_12345678.9S1"; }
  static std::vector<std::string> Linjer(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t p = 0;
    while (p < bytes.size()) {
      const std::size_t e = bytes.find("\r\n", p);
      EXPECT_NE(e, std::string::npos) << "the last line ends in CR LF";
      if (e == std::string::npos) break;
      out.push_back(Cp1252ToUtf8(bytes.substr(p, e - p)));
      p = e + 2;
    }
    return out;
  }
  static bool Har(const std::vector<std::string>& linjer, const std::string& linje) {
    return std::find(linjer.begin(), linjer.end(), linje) != linjer.end();
  }
  static bool HarNoegle(const std::vector<std::string>& linjer, const std::string& noegle) {
    for (const std::string& l : linjer)
      if (l.rfind(noegle + ", ", 0) == 0) return true;
    return false;
  }
};

// The demo couple with the items of the hand-made file: field 0202 of person 1, a
// business-accounts line of person 1 with one amount and 697 unanswered, and a Danish property
// bought during the year whose moving-in day is its take-over day.
void FyldFixtur(TKundeSession& s) {
  TVirkRegnskOplRec v;
  GetVirkRegnskOplRecord(s, 1, v);
  v.CVR.Set("12-34-56-78");
  v.BelobFelter[0].SetBel(1, 1, 5000);  // 641
  PutVirkRegnskOplRecord(s, 1, v);
  const int n = AddEjendom(s, std::make_unique<TSSpcEjdObj>());
  TEjendomRec e;
  GetEjendomRecord(s, n, e);
  e.Art = 2;
  e.IDanmark = 1;
  e.Adresse[0].Set("Solsikkevej 7");
  e.Adresse[2].Set("5000 Odense C");
  e.EjendomsNr.Set("12345");
  e.KommuneNr = 461;
  e.Andel[0] = 100;
  e.KoebtIAar = 1;
  e.OvertagetDato = e.IndflytDato = e.KoebsaftaleDato = EncodeDateNum(1, 3, 2009);
  e.Vaerdi2001 = 1300000;
  e.Vaerdi2002 = 1400000;
  e.VaerdiOktober = 1500000;
  e.AntalVaerdier = 1;
  TakeEjendomStamdata(e, s.StamData().Rec, s.BerParam());
  PutEjendomRecord(s, n, e);
}

TEST_F(IndberetningTest, TheCouplesFileEqualsTheHandMadeOne) {
  Kunde();
  SetLoen(1, 1234.50);
  FyldFixtur(Form->Session);
  std::string fil;
  Prompt->Messages.clear();
  ASSERT_TRUE(Indberetning().WriteIndberetningFil(1, fil)) << (Prompt->Messages.empty() ? "" : Prompt->Messages[0]);
  EXPECT_EQ(fil, Fil(1));
  const std::string ventet = FilBytes(std::string(KV_FIXTURES) + "/indberetning/1_12345678.9S1");
  ASSERT_FALSE(ventet.empty());
  const std::string bytes = FilBytes(fil);
  EXPECT_EQ(bytes, ventet);
  if (bytes != ventet) {
    const auto a = Linjer(bytes), b = Linjer(ventet);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
      EXPECT_EQ(i < a.size() ? a[i] : "-", i < b.size() ? b[i] : "-") << "line " << i + 1;
  }
  // It holds CPR numbers and incomes: the owner's alone.
  struct stat st {};
  ASSERT_EQ(::stat(fil.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(IndberetningTest, SpouseLinesAndSigns) {
  struct TCase {
    const char* Navn;
    uint8_t Civilstand;
    uint8_t Person;
    double Beloeb0202;
    const char* Cpr;
    const char* Aegte;  // empty: no line
    const char* Linje202;
  } cases[] = {
      {"person 2 of a couple", 1, 2, -1234.50, "1911721236", "0307701235", "11,202, -1235"},
      {"person 1 of a couple", 1, 1, -0.4, "0307701235", "1911721236", "11,202, 0"},
      {"a single person", 2, 1, 1234.50, "0307701235", "", "11,202, 1235"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    Kunde(c.Civilstand);
    std::string fil;
    const uint8_t p = c.Person;
    const double beloeb = c.Beloeb0202;
    ASSERT_TRUE(Indberetning([this, p, beloeb] { Form->Session.Kunde().RecInd.Belob("0202").SetBel(p, 1, beloeb); })
                    .WriteIndberetningFil(c.Person, fil));
    EXPECT_EQ(fil, Fil(c.Person));
    const auto l = Linjer(FilBytes(fil));
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], std::string("CprNr, ") + c.Cpr);
    EXPECT_EQ(HarNoegle(l, "CprNrAegte"), *c.Aegte != 0);
    if (*c.Aegte) { EXPECT_EQ(l[1], std::string("CprNrAegte, ") + c.Aegte); }
    EXPECT_TRUE(Har(l, c.Linje202));
  }
}

TEST_F(IndberetningTest, RefusedCasesAreToldAndWrittenAlone) {
  auto udenlandsk = [](TKundeSession& s, bool registreret) {
    const int n = AddEjendom(s, std::make_unique<TSSpcEjdObj>());
    TEjendomRec e;
    GetEjendomRecord(s, n, e);
    e.Art = 5;
    e.IDanmark = 0;
    e.Andel[1] = 100;  // whoever owns it
    e.StemmerMedRegister = registreret ? 1 : 0;
    PutEjendomRecord(s, n, e);
  };
  // The data are set after the computation, where the checks read them: the computation
  // itself would stop at most of these cases.
  struct TCase {
    const char* Navn;
    std::function<void(TKundeSession&)> Data;
    std::vector<std::string> Aarsager;
  } cases[] = {
      {"undivided estate", [](TKundeSession& s) { s.BerParam().UskiftetBo = 1; }, {"Uskiftet bo"}},
      {"divided estate of the person",
       [](TKundeSession& s) {
         s.BerParam().SkiftetBo = 1;
         s.BerParam().AfdoedPerson = 3;
       },
       {"Skiftet bo"}},
      {"two reasons in table order",
       [](TKundeSession& s) {
         s.Kunde().RecInd.Belob("0424").SetBel(1, 1, 500);
         s.Kunde().RecInd.Belob("0717").SetBel(1, 1, 1000);
       },
       {"Sømandsindkomst", "Udligningsordning for kunstnere"}},
      {"each unregistered property abroad",
       [&](TKundeSession& s) {
         udenlandsk(s, false);
         udenlandsk(s, true);
         udenlandsk(s, false);
       },
       {"Ejendom i udlandet", "Ejendom i udlandet"}},
      {"part-year liability",
       [](TKundeSession& s) { s.StamData().Rec.SkplSlut[0] = EncodeDateNum(30, 6, 2009); }, {"Delårsskattepligt"}},
      {"losses of the undivided estate's spouse",
       [](TKundeSession& s) {
         s.Kunde().RecInd.Belob("2892").SetBel(2, 1, 100);
         s.BerParam().UskiftetBo = 1;
       },
       {"Uskiftet bo", "Tab til fremførsel"}},
      {"limited liability and a loss",
       [](TKundeSession& s) {
         s.Kunde().RecInd.Belob("9000").SetBel(1, 1, 7);
         s.BerParam().BegrSkattepligt = 1;
       },
       {"Begrænset skattepligt", "Tab til fremførsel"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    Kunde();
    fs::remove(Fil(1));
    Prompt->Messages.clear();
    std::string fil;
    EXPECT_FALSE(Indberetning([this, &c] { c.Data(Form->Session); }).WriteIndberetningFil(1, fil));
    EXPECT_EQ(fil, "");
    std::vector<std::string> linjer, beskeder;
    for (const std::string& a : c.Aarsager) {
      linjer.push_back("Kan pt. ikke indberettes, " + a);
      beskeder.push_back("Kan pt. ikke indberettes. " + a);
    }
    // The refusal file stays for the next attempt, holding the refusals alone.
    EXPECT_EQ(Linjer(FilBytes(Fil(1))), linjer);
    EXPECT_EQ(Prompt->Messages, beskeder);
  }
}

TEST_F(IndberetningTest, AFailedComputationWritesNothing) {
  Kunde();
  std::string fil;
  TIndberetning ind(Form->Session, Form->Beregning, [] { return false; }, Form->KundeFilIBrug(), Bruger());
  EXPECT_FALSE(ind.WriteIndberetningFil(1, fil));
  EXPECT_FALSE(fs::exists(Bruger() + "/TilZEDI"));
}

// The outside client: a stand-in script that records its arguments and ends with a chosen code.
class IndberetningKlientTest : public IndberetningTest {
protected:
  void SetUp() override {
    IndberetningTest::SetUp();
    GemtBruger = RunValues().HelpBaseFolder;
    RegisterIndberetning();
    fs::create_directories(Klient);
  }
  void TearDown() override {
    RunValues().HelpBaseFolder = GemtBruger;
    IndberetningTest::TearDown();
  }
  void Script(int exitCode) {
    const std::string exe = Klient + "/lc.exe";
    std::ofstream s(exe);
    s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << Log << "'\nexit " << exitCode << "\n";
    s.close();
    fs::permissions(exe, fs::perms::owner_all);
  }
  // The client's folder in Hive; an empty one removes the value.
  void SetLcPath(TRegHive hive, const std::string& folder) {
    if (folder.empty()) {
      RegStoreDeleteValue(hive, GetSettingsRegKey(1, "", ""), "LC_PATH");
      return;
    }
    TRegValue v;
    v.Data = folder;
    ASSERT_TRUE(RegStoreWriteValue(hive, GetSettingsRegKey(1, "", ""), "LC_PATH", v));
  }
  std::vector<std::string> Kald() const {
    std::vector<std::string> out;
    std::ifstream f(Log);
    for (std::string l; std::getline(f, l);) out.push_back(l);
    return out;
  }
  std::string GemtBruger;
  std::string Klient = Dir.Sandbox.Dir.File("klient");
  std::string Log = Dir.Sandbox.Dir.File("klient.log");
};

TEST_F(IndberetningKlientTest, TheClientGetsTheFileAndItsFailuresAreTold) {
  struct TCase {
    const char* Navn;
    std::string Maskine, Bruger;     // LC_PATH machine-wide and the user's; empty: none
    int Kode;
    std::vector<std::string> Kald;  // empty: not started
    std::string Fejl;               // part of the one message; empty: none
  } cases[] = {
      {"done", "", "KLIENT", 0, {"1", "FIL"}, ""},
      {"machine-wide", "KLIENT", "", 0, {"1", "FIL"}, ""},
      {"machine-wide before the user's", "KLIENT", "/ingen/klient", 0, {"1", "FIL"}, ""},
      {"exit code 3", "", "KLIENT", 3, {"1", "FIL"}, "sluttede med fejlkode 3"},
      {"no folder set", "", "", 0, {}, "LC_PATH"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    Kunde();
    RunValues().HelpBaseFolder = Bruger();
    fs::remove(Log);
    fs::remove(Fil(1));
    Script(c.Kode);
    SetLcPath(TRegHive::LocalMachine, c.Maskine == "KLIENT" ? Klient : c.Maskine);
    SetLcPath(TRegHive::CurrentUser, c.Bruger == "KLIENT" ? Klient : c.Bruger);
    Prompt->Messages.clear();
    Form->actIndberetExecute(1);
    std::vector<std::string> ventet = c.Kald;
    for (std::string& v : ventet)
      if (v == "FIL") v = Fil(1);
    EXPECT_EQ(Kald(), ventet);
    EXPECT_TRUE(fs::exists(Fil(1)));  // the file stays in every case
    EXPECT_TRUE(Form->isEnabled());
    if (c.Fejl.empty()) {
      EXPECT_TRUE(Prompt->Messages.empty()) << Prompt->Messages[0];
    } else {
      ASSERT_EQ(Prompt->Messages.size(), 1u);
      EXPECT_NE(Prompt->Messages[0].find(c.Fejl), std::string::npos) << Prompt->Messages[0];
      EXPECT_NE(Prompt->Messages[0].find(Fil(1)), std::string::npos) << Prompt->Messages[0];
    }
  }
}

}  // namespace
