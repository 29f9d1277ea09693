// The checks of the business data, the remark text and the business account-texts file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "base/prompt.h"
#include "business/core/pslberegning.h"
#include "business/core/virkbesked.h"
#include "business/core/virkkontrol.h"
#include "common/tempenv.h"
#include "virktestutil.h"

namespace {

TEST(VirkKontrol, SignCheckUsesTheAccountTexts) {
  TVirkFixture f;
  f.S.GlobalData().ProgramSti = KV_TEXTS;
  f.Virk().SkemaBeloeb[0] = -0.01;  // row 10025
  TVirkFejl fejl;
  EXPECT_FALSE(CheckVirkSektion(f.S, 4, 1, fejl));
  EXPECT_EQ(fejl.Nr, 60025);
  EXPECT_EQ(fejl.Sektion, "Virksomhedsskema");
  EXPECT_EQ(fejl.Tekst1, "Nettoomsætning");
  EXPECT_EQ(fejl.Tekst2, ":_Beløbet må ikke være negativt");
  f.S.Virk(1).SkemaBeloeb[0] = 0;
  EXPECT_TRUE(CheckVirkSektion(f.S, 4, 1, fejl));
  EXPECT_TRUE(CheckVirkSektion(f.S, 11, 1, fejl));  // the VSO disposal has no checks
  // Without the texts file the failure still comes, with empty texts.
  f.S.GlobalData().ProgramSti = "/ingen/mappe";
  f.S.Person(1).KAOSpecUltimo.V[9] = -1;
  EXPECT_FALSE(CheckVirkSektion(f.S, 103, 1, fejl));
  EXPECT_EQ(fejl.Nr, 50329);
  EXPECT_EQ(fejl.Sektion, "KAO specifikation");
  EXPECT_EQ(fejl.Tekst1, "");
}

TEST(VirkKontrol, InputChecks) {
  struct {
    const char* Navn;
    int Kode;
    std::function<void(TVirkSession&)> Saet;
    uint16_t Nr;
    const char* Tekst;
  } cases[] = {
      {"disposed 60 % and converted 50 %", 21,
       [](TVirkSession& s) { s.Virk(1).Afstaaet = 1; s.Virk(1).AfstaaetAndel = 60; s.Virk(1).Hale.Omdannet = 1; s.Virk(1).Hale.OmdannetAndel = 50; },
       6, "Omdannet og afstået andel kan højst udgøre 100% tilsammen"},
      {"100 % converted, negative consideration", 21,
       [](TVirkSession& s) { s.Virk(1).Hale.Omdannet = 1; s.Virk(1).Hale.OmdannetAndel = 100; s.Virk(1).Hale.KontantVaerdiVederlag = -5; },
       0, ""},
      {"99 % converted, negative consideration", 100,
       [](TVirkSession& s) { s.Virk(1).Hale.Omdannet = 1; s.Virk(1).Hale.OmdannetAndel = 99; s.Virk(1).Hale.KontantVaerdiVederlag = -5; },
       7, "Negativ værdi af vederlag kun tilladt ved total omdannelse (alle"},
      {"months 19", 21, [](TVirkSession& s) { s.Virk(1).AntalMaaneder = 19; }, 3, "Antal måneder skal være 0 - 18 (inkl)"},
      {"KAO months 0", 9, [](TVirkSession& s) { s.Person(1).KAOMaaneder = 0; }, 0, ""},
      {"KAO months 0.5", 9, [](TVirkSession& s) { s.Person(1).KAOMaaneder = 0.5; }, 20304, "Periode i behold skal være  1-18 mdr. inkl."},
      {"KAO months 19", 103, [](TVirkSession& s) { s.Person(1).KAOMaaneder = 19; }, 20304, "Periode i behold skal være  1-18 mdr. inkl."},
      {"transfer for a single person", 13,
       [](TVirkSession& s) { s.ErGift = false; s.ErUgift = true; s.Person(1).OverfoertMedarbejdendeAegtefaelle = 1; },
       20900, "Fradrag for medarbejdende ægtefælle må kun udfyldes for samleven"},
      {"transfer above half the income", 104,
       [](TVirkSession& s) { s.Person(1).SkattepligtigIndkomstFoerRenter = 100001; s.Person(1).OverfoertMedarbejdendeAegtefaelle = 50002; },
       20900, "Fradrag for medarbejdende ægtefælle må højst være kr   50.001"},
      {"schedule equity differs", 4,
       [](TVirkSession& s) { s.Virk(1).SkemaBeloeb[50] = 1; s.Virk(1).SkemaBeloeb[58] = 1; },
       10092, "Egenkapital beregnet skal svare til overført fra balance"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TVirkFixture f;
    f.Virk();
    c.Saet(f.S);
    TVirkFejl fejl;
    EXPECT_EQ(CheckIndtastSektion(f.S, c.Kode, 1, fejl), c.Nr == 0);
    EXPECT_EQ(fejl.Nr, c.Nr);
    EXPECT_EQ(fejl.Tekst2, c.Tekst);
  }
}

TEST(VirkKontrol, VsoDistributionToleratesLastBitDifferences) {
  TVirkFixture f;
  f.Virk().VirkVSOOplysninger.V[vsoAaretsIndskud] = 0.1;
  f.Virk().VirkVSOOplysninger.V[vsoAaretsIndskud] = 0.2;
  UpdateVirkPersoner(f.S);
  f.S.Person(1).VSOSpecificeret = 1;
  f.S.Person(1).VSOOplysninger.V[vsoAaretsIndskud] = 0.3;  // 0.1 + 0.2 is not 0.3 in the last bit
  ASSERT_NE(0.1 + 0.2, 0.3);
  f.S.Person(1).DispositionGodkendt = 1;
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(prompt);
  bool failed = true;
  CheckVSOFordeling(f.S, 1, 1, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(f.S.Person(1).DispositionGodkendt, 1);
  f.S.Person(1).VSOOplysninger.V[vsoAaretsIndskud] = 0.31;
  CheckVSOFordeling(f.S, 1, 1, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(f.S.Person(1).DispositionGodkendt, 0);
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_EQ(prompt->Messages[0].substr(0, 35), "VSO oplysninger for person 1 er ikk");
}

TEST(VirkBesked, RemarkText) {
  struct {
    const char* Titel;
    uint16_t Nr;
    uint8_t Virk;
    const char* Tekst;
  } cases[] = {
      {"ZEVE2009", 20304, 0, "ZEVE2009__Fejl 20304_Sektion___Linje 2Linje 3"},
      {"ZEVE2009", 7, 3, "ZEVE2009__Fejl     7_Sektion_Virksomhed 3__Linje 2Linje 3"},
      {"En titel der er alt for lang", 1, 0, "En titel der er alt __Fejl     1_Sektion___Linje 2Linje 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tekst);
    EXPECT_EQ(VirkBemaerkningTekst(c.Titel, c.Nr, "Sektion", c.Virk, "Linje 2", "Linje 3", ""), c.Tekst);
  }
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(prompt);
  prompt->Answers = {TModalResult::mrCancel, TModalResult::mrYes, TModalResult::mrNo};
  EXPECT_EQ(AskSaveDespiteVirkBemaerkning("T", 1, "a", 0, "b", "", ""), 3);  // Escape
  EXPECT_EQ(AskSaveDespiteVirkBemaerkning("T", 1, "a", 0, "b", "", ""), 1);
  EXPECT_EQ(AskSaveDespiteVirkBemaerkning("T", 1, "a", 0, "b", "", ""), 0);
  EXPECT_NE(prompt->Questions[0].find("\r\n\r\nØnskes alligevel gemt?"), std::string::npos);
}

TEST(VirkKontoTekst, DamagedOrOverfullFilesGiveNoText) {
  TTempDir dir;
  auto skriv = [&](int antal, std::size_t afkort) {
    std::string b;
    for (int i = 0; i < antal; ++i) {
      std::string rec(256, '\0');
      rec[0] = 1;
      rec[1] = 'x';
      b += rec;
    }
    for (int i = 0; i < antal; ++i) {
      const int16_t nr = static_cast<int16_t>(i + 1);
      const int32_t pos = 256 * i;
      b.append(reinterpret_cast<const char*>(&nr), 2);
      b.append(reinterpret_cast<const char*>(&pos), 4);
    }
    const int16_t n = static_cast<int16_t>(antal);
    b.append(reinterpret_cast<const char*>(&n), 2);
    if (afkort) b.resize(afkort);
    std::ofstream(dir.File(cVirkKontoTekstFilNavn), std::ios::binary) << b;
  };
  std::string t;
  skriv(1000, 0);
  EXPECT_TRUE(LaesVirkKontoTekst(dir.Path.string(), 1000, t));
  EXPECT_EQ(t, "x");
  skriv(1001, 0);
  EXPECT_FALSE(LaesVirkKontoTekst(dir.Path.string(), 1001, t));  // beyond the 1000 entries read
  EXPECT_EQ(t, "");
  skriv(3, 300);
  EXPECT_FALSE(LaesVirkKontoTekst(dir.Path.string(), 2, t));
  EXPECT_FALSE(LaesVirkKontoTekst("/ingen/mappe", 1, t));
}

TEST(VirkPsl, CapOfTheTransferToACoWorkingSpouse) {
  struct {
    double Indkomst, Overfoert, Efter;
  } cases[] = {{500001, 300000, 215500}, {100001, 60000, 50001}, {-5000, 1000, 0}, {100001, -5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Indkomst);
    TVirkFixture f;
    f.S.Person(1).SkattepligtigIndkomstFoerRenter = c.Indkomst;
    f.S.Person(1).OverfoertMedarbejdendeAegtefaelle = c.Overfoert;
    CapOverfoertMedarbejdende(f.S, 1);
    EXPECT_EQ(f.S.Person(1).OverfoertMedarbejdendeAegtefaelle, c.Efter);
  }
  EXPECT_EQ(GetMedarbejdendeLoft(2008), 208500);
  EXPECT_EQ(GetKapitalafkastPILoft(2010), 46000);
  EXPECT_EQ(GetMedarbejdendeLoft(1999), 215500);
}

TEST(VirkKontoTekst, TheShippedFileHoldsTheCheckedFieldsTexts) {
  // Every text number the checks name; a missing one would leave a remark without its row text.
  const int32_t numre[] = {1,     2,     3,     4,     5,     6,     7,     8,     9,     10,    11,    12,
                           13,    14,    15,    16,    20,    24,    25,    42,    43,    47,    51,    57,
                           101,   103,   104,   105,   106,   107,   108,   109,   110,   111,   112,   204,
                           205,   207,   208,   209,   215,   221,   231,   233,   235,   242,   243,   244,
                           248,   249,   301,   302,   303,   307,   308,   309,   321,   322,   323,   324,
                           325,   326,   327,   328,   329,   900,   1010,  1092,  1101,  1102,  1103,  1104,
                           1118,  1121,  10025, 10026, 10027, 10028, 10029, 10030, 10031, 10032, 10033, 10034,
                           10035, 10038, 10039, 10049, 10057, 10058, 10059, 10060, 10061, 10063, 10064, 10065,
                           10066, 10067, 10070, 10087, 10088, 10089, 10090, 10091, 10092, 10096};
  for (int32_t nr : numre) {
    SCOPED_TRACE(nr);
    std::string t;
    EXPECT_TRUE(LaesVirkKontoTekst(KV_TEXTS, nr, t));
    EXPECT_LE(t.size(), 64u * 2);
  }
}

}  // namespace
