// The sub-specifications printout: builder listings against golden files, with fixture texts that
// name their file and number ("brgn 849", "USpec 130"; English ones end in " en") and customers
// whose specification lines the tests enter.
#include <gtest/gtest.h>

#include <sstream>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/doedsbo.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/ktotxtny.h"
#include "data/prvdstrm.h"
#include "data/sobjload.h"
#include "data/sspcobj.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "printtestutil.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxmodule/printouts/forms/printuspec.h"
#include "taxmodule/printouts/udskrivning.h"

namespace {

// The estate check and computation: the check fails when Fejl is set.
class TTestBeregning : public IDoedsboBeregning {
public:
  bool CheckSkiftetBoBeloeb(const TDoedsboRec&, uint16_t, uint16_t& nr, std::string& overskrift,
                            std::string& tekst) override {
    if (!Fejl) return true;
    nr = 2501;
    overskrift = "Skiftet bo";
    tekst = "Boets beløb er ikke tilladt";
    return false;
  }
  void BeregnDoedsbo(int, uint16_t, TDoedsboArbejde&) override {}
  bool Fejl = false;
};

void SkrivTekster(const std::string& mappe, const std::string& stem, std::initializer_list<int> fraTil) {
  for (const char* sprog : {"DK", "UK"}) {
    TKontoTekstListe t;
    for (auto it = fraTil.begin(); it != fraTil.end(); it += 2)
      for (int n = *it; n <= *(it + 1); ++n)
        t.emplace_back(static_cast<int16_t>(n),
                       stem + " " + std::to_string(n) + (std::string(sprog) == "UK" ? " en" : ""));
    SkrivTekstFil(mappe + "/" + stem + "_09." + sprog, t);
  }
}

bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }

class USpec : public ::testing::Test, public TPrintFixture {
protected:
  USpec() {
    (new TSObjLoad())->Register();
    SkrivTekster(Tekster, "USpec", {100, 224});
    for (const char* form : {"04003", "04030"}) SkrivTekster(Tekster, form, {200, 950, 2003, 2003});
    SkrivTekster(Tekster, "04009", {200, 600, 1025, 1026, 6204, 6204, 7204, 7204});
    SkrivTekster(Tekster, "04012", {1570, 1570, 16040, 16100});
    SkrivTekster(Tekster, "04037", {21000, 21110});
    SkrivTekster(Tekster, "brgn", {200, 900, 1003, 1020, 1131, 1134, 1304, 1304, 1892, 1893, 2001, 2001, 2892, 2893,
                                   3490, 3490});
    TKontoTekstListe t;
    for (int n = 25000; n <= 25999; ++n) t.emplace_back(static_cast<int16_t>(n), "konto " + std::to_string(n));
    SkrivTekstFil(Kto, t);
    SetKundeBeregningstype(S.Kunde(), 1);
    EXPECT_TRUE(SaveStamdataToFile(Fil, S.StamData()));
  }
  // A line of a field's specification.
  static void Linje(TSSpcFelt0Obj& v, const std::string& tekst, std::initializer_list<double> bel) {
    auto l = std::make_unique<TSSpcLineObj>();
    l->SetText(tekst);
    int i = 0;
    for (double b : bel) l->Bel[i++] = b;
    v.AddLine(std::move(l));
  }
  TSSpcFelt0Obj& Felt(int nr, int person = 1, int kolonne = 1) {
    TSSpcFelt0Obj* v = GetFeltValueObj(S, nr, person, kolonne);
    EXPECT_NE(v, nullptr) << nr;
    return *v;
  }
  void Linje(int nr, const std::string& tekst, std::initializer_list<double> bel, int person = 1, int kolonne = 1) {
    Linje(Felt(nr, person, kolonne), tekst, bel);
  }
  std::unique_ptr<TUSpec> Ny(uint8_t person = 1) {
    auto p = std::make_unique<TUSpec>(S, PrintFormatsOf(0), nullptr, Beregning);
    p->TekstMappe = Tekster;
    p->KontoTekstSti = Kto;
    p->KundeFil = Fil;
    p->Person = person;
    p->AddHeaderFooterSections = [](THiPrintNT& hi, uint8_t sprog) {
      hi.AddSection(sk_PageHeader, "SideHeader", {"hoved " + std::to_string(sprog)});
    };
    return p;
  }
  std::string Udskriv(uint8_t person = 1, uint8_t sprog = 0) {
    auto p = Ny(person);
    p->Print(sprog);
    return HiPrintKrop(*p->HiPrint);
  }
  // The foreign-income record with the person's switches of the sections set.
  void Udland(std::initializer_list<std::pair<int, int>> afsnitPerson, int32_t landKode = 3) {
    S.ZediKunde().SetHarUdland(true);
    auto rec = std::make_unique<TUdlandKompRec>();
    for (auto [afsnit, person] : afsnitPerson) rec->SetSektionFlag(afsnit, person, 1);
    for (int afsnit = 5; afsnit <= 19; ++afsnit) rec->Land(afsnit).SetLandKode(landKode);
    StoreVirkBeregningRecord(*rec, S.ZediKunde(), S.Kunde());
  }
  TSSpcFelt0Obj& UdlandFelt(int felt, int person, int afsnit) { return *GetUdlandFeltValueObj(S, felt, person, afsnit); }
  // A divided estate of person 1 with lines in the estate fields given.
  void Doedsbo(std::initializer_list<int32_t> felter) {
    TStamdataRec& r = S.StamData().Rec;
    r.DodPerson = 2;
    r.DodSkifte = 1;
    r.SkiftetBoArt = 1;
    r.DoedDato[0] = EncodeDateNum(15, 4, 2009);
    r.SkaeringsDato[0] = EncodeDateNum(15, 6, 2009);
    S.BerParam().SkiftetBo = 1;
    ASSERT_TRUE(SaveStamdataToFile(Fil, S.StamData()));
    TPrvdDoedsboObj blok;
    for (int32_t f : felter) Linje(blok.Beloeb(DoedsboBeloebIndeks(f)).GetValue(1), "bo " + std::to_string(f), {0, 0, 10});
    ASSERT_TRUE(SaveDoedsboToFile(Fil, blok));
  }

  TPrvdLoaderScope Loaders;
  std::shared_ptr<TTestBeregning> Beregning = std::make_shared<TTestBeregning>();
  std::string Kto = Env.Dir.File("KVSKAT09.KTO");
  std::string Fil = Env.Dir.File("10001.9D1");
};

// Every field the return-field groups name is an amount field with value objects: a missing one
// would stop every sub-specifications printout.
TEST_F(USpec, EveryFieldOfTheTablesIsAnAmountField) {
  int antal = 0;
  for (const TUSpec::TGruppe& g : TUSpec::ReturGrupper())
    for (const TUSpec::TRaekke& r : g.Raekker) {
      if (r.Type != 0) continue;
      ++antal;
      const TSFeltObj* f = S.ZediKunde().KundeObj->FindFeltObj(LeftZeroPad(r.Felt, 4));
      EXPECT_NE(dynamic_cast<const TSDoubFeltObj*>(f), nullptr) << r.Felt;
    }
  EXPECT_EQ(antal, 192);
  // The estate fields either have their amount in the estate block or none can hold lines.
  for (const auto& [under, felter] : TUSpec::DoedsboFelter())
    for (int32_t f : felter) {
      const bool udenBeloeb = f == 25690 || f == 25691 || f == 25692;
      if (udenBeloeb)
        EXPECT_THROW(DoedsboBeloebIndeks(f), ERangeError) << f;
      else
        EXPECT_NO_THROW(DoedsboBeloebIndeks(f)) << f;
    }
}

TEST_F(USpec, WithoutLinesOnlyTitleAndAddress) {
  const std::string l = Udskriv();
  EXPECT_TRUE(Har(l, "SideOverskrift USpec 100"));
  EXPECT_FALSE(Har(l, "KatagoriHeader"));
  EXPECT_FALSE(Har(l, "UnderKatagoriHeader"));
  EXPECT_TRUE(Har(l, "header SideHeader hoved 0"));
}

// A customer that depends on the business module: its locked fields print nothing; a kind-6
// foreign table computes its block from three lines.
TEST_F(USpec, BusinessModuleAndKind6) {
  S.ZediKunde().KundeObj->AfhVirksomhedsmodul = true;
  Linje(849, "udland", {0, 0, 1000});
  Linje(1304, "kontanthjælp", {0, 0, 2000});
  Linje(473, "renter", {0, 0, 300});
  Linje(424, "konjunktur", {0, 0, 400});
  Udland({{5, 1}});
  TSSpcFelt0Obj& v = UdlandFelt(16070, 1, 5);
  Linje(v, "linje 1", {7.5, 8.25, 0, 0, 10, 20});
  Linje(v, "linje 2", {0, 11.125, 0, 0, 0, 4});
  Linje(v, "usd", {30, 0, 0, 0, 25});
  const std::string l = Udskriv();
  EXPECT_FALSE(Har(l, "473")) << l;
  EXPECT_TRUE(Har(l, "TabelOverskrift 424 04003 424"));
  EXPECT_TRUE(Har(l, "TabelOverskrift brgn 849"));
  EXPECT_TRUE(Har(l, "TabelOverskrift 304 brgn 1304"));
  EXPECT_TRUE(Har(l, "UnderKatagoriHeader Land: Sverige (Credit)"));
  EXPECT_TRUE(Har(l, "Tabel6SumLinieTop USpec 220 USD USpec 221 25,0000|285"));
  EXPECT_FALSE(Har(l, "USpec 219 0 ")) << "no row for B1 = 0";
  EXPECT_GOLDEN("uspec_virk_art6", l);
}

TEST_F(USpec, Kind6ValuesFromTheCarriedPairs) {
  double p1, p2, p3, p4, total, omregnet, netto;
  BeregnSatsBeloeb(p1, p2, p3, 10, 20, 7.5, 8.25, 0, 4, 0, 11.125, 25, 30, p4, total, omregnet, netto);
  EXPECT_DOUBLE_EQ(p1, 75);
  EXPECT_DOUBLE_EQ(p2, 165);
  EXPECT_DOUBLE_EQ(p3, 0);
  EXPECT_DOUBLE_EQ(p4, 44.5);
  EXPECT_DOUBLE_EQ(total, 284.5);
  EXPECT_DOUBLE_EQ(omregnet, 71.125);
  EXPECT_DOUBLE_EQ(netto, 41.125);
}

// Pending headings: a table of empty lines still prints; fields without lines leave the headings
// pending; a category that changes twice without a table prints only the last one, with the
// sub-category set before the changes.
TEST_F(USpec, PendingHeadings) {
  Linje(1210, "bestyrelse", {5000, 0, 5000, 0, 400});
  Linje(501, "udbytte", {0, 0, 700});
  Linje(818, "", {});
  const std::string l = Udskriv();
  EXPECT_GOLDEN("uspec_ventende", l);
  // 104 and 120 came and went; 137 was set under 104.
  EXPECT_FALSE(Har(l, "KatagoriHeader USpec 104"));
  EXPECT_FALSE(Har(l, "KatagoriHeader USpec 120"));
  const auto kat = l.find("KatagoriHeader USpec 105");
  ASSERT_NE(kat, std::string::npos) << l;
  EXPECT_EQ(l.find("UnderKatagoriHeader USpec 137"), l.find("UnderKatagoriHeader", kat)) << l;
}

// The title's file follows the computation type; 0215 prints once; limited liability brings 0475
// and the title of 0412 from its own form.
TEST_F(USpec, TitlesByComputationTypeAndLiability) {
  for (int f : {1201, 215, 475, 412}) Linje(f, "l" + std::to_string(f), {0, 0, 100});
  const std::string endelig = Udskriv();
  EXPECT_TRUE(Har(endelig, "TabelOverskrift 202 04003 202"));
  EXPECT_TRUE(Har(endelig, "TabelOverskrift 412 04003 412"));
  EXPECT_FALSE(Har(endelig, "475"));
  SetKundeBeregningstype(S.Kunde(), 2);
  S.BerParam().BegrSkattepligt = 1;
  const std::string foreloebig = Udskriv();
  EXPECT_TRUE(Har(foreloebig, "TabelOverskrift 201 04030 201"));
  EXPECT_TRUE(Har(foreloebig, "TabelOverskrift 475 04009 475"));
  EXPECT_TRUE(Har(foreloebig, "TabelOverskrift 412 04009 412"));
  for (const std::string* l : {&endelig, &foreloebig}) {
    const auto at = l->find("215 04");
    ASSERT_NE(at, std::string::npos) << *l;
    EXPECT_EQ(l->find("215 04", at + 1), std::string::npos) << "0215 once";
  }
  EXPECT_GOLDEN("uspec_endelig", endelig);
  EXPECT_GOLDEN("uspec_foreloebig", foreloebig);
}

// The part-year group prints both columns of 0101..0108 as separate tables; with the part-year
// flag the printout's tables get the full-year column, the part-year group's without heading.
TEST_F(USpec, PartYearGroupAndFullYearColumn) {
  TStamdataRec& r = S.StamData().Rec;
  r.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  for (int f = 101; f <= 108; ++f) {
    Linje(f, "primo " + std::to_string(f), {0, 0, 10.0 * f, 20.0 * f}, 1, 1);
    Linje(f, "ultimo " + std::to_string(f), {0, 0, 30.0 * f, 40.0 * f}, 1, 2);
  }
  Linje(233, "renter", {0, 0, 1000, 2000});
  const std::string l = Udskriv();
  EXPECT_TRUE(Har(l, "Tabel3KolonneOverskrift USpec 200|USpec 161|USpec 213"));
  EXPECT_TRUE(Har(l, "Tabel3KolonneOverskrift USpec 200|USpec 169|\n"));
  EXPECT_TRUE(Har(l, "Tabel3KolonneOverskrift USpec 200|USpec 170|\n"));
  EXPECT_GOLDEN("uspec_delaar", l);
}

// Kinds 1, 2, 3 and 5 without the part-year flag: no full-year amounts; kind 1 shows amount 2
// only in its sums; kind 5 leaves the line's text out.
TEST_F(USpec, TableKinds) {
  Linje(1201, "løn", {1000, 3000, 900, 12345, 80, 300, 90});
  Linje(1201, "", {500, 0, 400, 0, 40, 150, 45});
  Linje(302, "su", {0, 0, 1200.5, 999, 55});
  Linje(233, "renter", {0, 0, 1000, 777});
  Udland({{4, 1}});
  Linje(UdlandFelt(16043, 1, 4), "ikke vist", {12.4, 300.5, 3726});
  const std::string l = Udskriv();
  EXPECT_TRUE(Har(l, "Tabel1SumLinie USpec 205|3.000"));
  EXPECT_TRUE(Har(l, "Tabel1SumLinieBund USpec 206|-1.500"));
  EXPECT_TRUE(Har(l, "Tabel1IndholdsLinie løn|1.000|900||80|300|90"));
  EXPECT_TRUE(Har(l, "Tabel5SumLinie 12 USpec 216 301|3.726"));
  EXPECT_FALSE(Har(l, "ikke vist"));
  EXPECT_FALSE(Har(l, "12.345"));
  EXPECT_GOLDEN("uspec_arter", l);
}

// The divided estate: titles from the account texts in both languages; a failing check shows
// its remark and leaves the group out.
TEST_F(USpec, DividedEstate) {
  Doedsbo({25101, 25201, 25212});
  const std::string dansk = Udskriv(1, 0), engelsk = Udskriv(1, 1);
  EXPECT_TRUE(Har(dansk, "KatagoriHeader USpec 111"));
  EXPECT_TRUE(Har(dansk, "UnderKatagoriHeader USpec 138"));
  EXPECT_TRUE(Har(dansk, "UnderKatagoriHeader USpec 139"));
  EXPECT_TRUE(Har(dansk, "TabelOverskrift konto 25101"));
  EXPECT_TRUE(Har(engelsk, "TabelOverskrift konto 25101"));
  EXPECT_TRUE(Har(engelsk, "UnderKatagoriHeader USpec 138 en"));
  EXPECT_GOLDEN("uspec_doedsbo", dansk);
  EXPECT_GOLDEN("uspec_doedsbo_uk", engelsk);

  Beregning->Fejl = true;
  auto prompt = std::make_shared<TScriptedPrompt>();
  auto gammel = SetPrompt(prompt);
  const std::string fejl = Udskriv();
  SetPrompt(gammel);
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_TRUE(Har(prompt->Messages[0], "Boets beløb er ikke tilladt")) << prompt->Messages[0];
  EXPECT_FALSE(Har(fejl, "USpec 111"));
}

// Foreign income: sections 1..3 never print; a switched-on section without lines leaves its
// label pending for the next; person 2 reads person 2's switches.
TEST_F(USpec, ForeignIncomeBlocks) {
  Udland({{1, 1}, {2, 1}, {3, 1}, {6, 1}, {7, 1}, {8, 2}});
  Linje(*GetUdlandFeltValueObj(S, 16006, 1, 1), "33A", {0, 0, 5});
  Linje(UdlandFelt(16045, 1, 7), "løn", {0, 0, 1234});
  Linje(UdlandFelt(16071, 2, 8), "fradrag", {0, 0, 99});
  Linje(UdlandFelt(16071, 1, 8), "ikke person 1's", {0, 0, 98});
  const std::string p1 = Udskriv(1), p2 = Udskriv(2);
  EXPECT_FALSE(Har(p1, "§33"));
  EXPECT_FALSE(Har(p1, "ikke person 1's"));
  EXPECT_EQ(p1.find("UnderKatagoriHeader Land"), p1.rfind("UnderKatagoriHeader Land")) << p1;
  EXPECT_TRUE(Har(p2, "fradrag"));
  EXPECT_GOLDEN("uspec_udland", p1);
  EXPECT_GOLDEN("uspec_udland_p2", p2);
}

TEST_F(USpec, CountryLabels) {
  struct {
    int32_t Kode;
    const char* Label;
  } tilfaelde[] = {{3, "Land: Sverige (Credit)"}, {0, "Land: "}, {259, "Land: "}, {-1, "Land: "}, {1000000, "Land: "}};
  for (const auto& t : tilfaelde) {
    S.ZediKunde().SetHarUdland(false);
    Udland({{5, 1}}, t.Kode);
    Linje(UdlandFelt(16045, 1, 5), "x", {0, 0, 1});
    const std::string l = Udskriv();
    EXPECT_TRUE(Har(l, std::string("UnderKatagoriHeader ") + t.Label + "\n")) << t.Kode << "\n" << l;
  }
}

// A failed field shows the message with the number as given and the printout is abandoned.
TEST_F(USpec, FailedFieldNamesItsNumber) {
  auto prompt = std::make_shared<TScriptedPrompt>();
  auto gammel = SetPrompt(prompt);
  auto p = Ny();
  p->DefineTabelSektioner(false);
  EXPECT_THROW(p->AddFeltSpec("brgn", "849", false, false, 3, 7, 3, 1, "", 849), ERangeError);
  EXPECT_THROW(p->AddFeltSpec("brgn", "9999", false, false, 3, 7, 1, 1, "", 9999), ERangeError);
  SetPrompt(gammel);
  ASSERT_EQ(prompt->Messages.size(), 2u);
  EXPECT_EQ(prompt->Messages[0],
            "Der er opstået en fejl i.f.m. udskrivning af \"Underspecifikationer\": \r\nSpecKode = 849");
  EXPECT_TRUE(Har(prompt->Messages[1], "SpecKode = 9999"));
}

TEST_F(USpec, TheDispatchBuildsIt) {
  EXPECT_NE(UdskriftDef(TUdskrift::Underspecifikationer).Byg, nullptr);
}

TEST_F(USpec, MissingAccountTextsFileIsReported) {
  auto p = Ny();
  p->KontoTekstSti = Env.Dir.File("mangler.kto");
  try {
    p->Print(0);
    FAIL() << "no error";
  } catch (const excpKontotekstError& e) {
    EXPECT_TRUE(Har(e.what(), "er ikke fundet.")) << e.what();
  }
}

TEST_F(USpec, StylesAndDefinitions) {
  auto p = Ny();
  p->Print(0);
  EXPECT_GOLDEN("uspec_stile", HiPrintDefListing(*p->HiPrint));
}

// With the shipped texts no table shows a missing text.
TEST_F(USpec, ShippedTextsCoverEveryTitle) {
  for (const TUSpec::TGruppe& g : TUSpec::ReturGrupper())
    for (const TUSpec::TRaekke& r : g.Raekker)
      if (r.Type == 0) Linje(std::stoi(r.Felt), "x", {0, 0, 1}, 1, r.Kolonne);
  Udland({{4, 1}, {5, 1}});
  for (int afsnit : {4, 5})
    for (int f : {16043, 16045, 16070, 16095, 16071}) Linje(UdlandFelt(f, 1, afsnit), "x", {1, 1, 1, 1, 1});
  S.StamData().Rec.Pgf48E[0] = 1;
  for (uint8_t type : {1, 2})
    for (uint8_t begr : {0, 1})
      for (uint8_t sprog : {0, 1}) {
        SetKundeBeregningstype(S.Kunde(), type);
        S.BerParam().BegrSkattepligt = begr;
        auto p = Ny();
        p->TekstMappe = KV_TEXTS;
        p->Print(sprog);
        const std::string l = HiPrintKrop(*p->HiPrint);
        EXPECT_FALSE(Har(l, "FEJL TEKST")) << int(type) << int(begr) << int(sprog) << "\n" << l;
      }
}

}  // namespace
