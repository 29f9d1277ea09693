// The printouts of a divided estate: the return, the annual statement with the relief per
// country and the saved surplus, with fixture texts "T<n>" and estate records set by the test.
#include <gtest/gtest.h>

#include <cstring>

#include "data/doedsbo.h"
#include "data/prvdstrm.h"
#include "data/sobjload.h"
#include "data/stamdata.h"
#include "printtestutil.h"
#include "taxmodule/printouts/doedsboplads.h"
#include "taxmodule/printouts/forms/printdoed.h"

namespace {

// The estate computation replaced by the records the test prepared.
class TFastBeregning : public IDoedsboBeregning {
public:
  explicit TFastBeregning(const TDoedsboArbejde& a) : A(a) {}
  bool CheckSkiftetBoBeloeb(const TDoedsboRec&, uint16_t, uint16_t&, std::string&, std::string&) override {
    return true;
  }
  void BeregnDoedsbo(int, uint16_t, TDoedsboArbejde& a) override { a = A; }
  const TDoedsboArbejde& A;
};

class Doed : public ::testing::Test, public TPrintFixture {
protected:
  Doed() {
    (new TSObjLoad())->Register();
    TStamdataRec& r = S.StamData().Rec;
    r.DodPerson = 2;
    r.DodSkifte = 1;
    r.SkiftetBoArt = 1;
    r.KommuneNr[0] = 751;
    r.DoedDato[0] = EncodeDateNum(15, 4, 2009);
    r.SkaeringsDato[0] = EncodeDateNum(15, 6, 2009);
    SkrivFixtureTekster(Tekster, "Doed", {100, 105});
    TKontoTekstListe t;
    for (int n = 25000; n <= 25999; ++n) t.emplace_back(static_cast<int16_t>(n), "T" + std::to_string(n));
    SkrivTekstFil(Kto, t);
    EXPECT_TRUE(SaveStamdataToFile(Fil, S.StamData()));
    A.Periode.SkaeringsDagValgt = 1;
    A.Periode.IndkomstAarStart = EncodeDateNum(1, 1, 2009);
    A.Periode.DoedDato = r.DoedDato[0];
    A.Periode.SkaeringsDato = r.SkaeringsDato[0];
    A.Periode.DageTilDoed = 105;
    A.Periode.DageEfterDoed = 61;
    A.Periode.DageIAlt = 166;
    A.Periode.DageFraAarStart = 166;
    A.Periode.Dage360TilDoed = 104;
  }
  void Skattefrit() {
    S.StamData().Rec.SkiftetBoArt = 2;
    A.Periode.SkaeringsDagValgt = 2;
  }
  // Every entered field holds its own number, every computed amount its text number or place.
  void FyldAlt() {
    for (int plads = 0; plads < 75; ++plads) A.Data.SetPlads(plads, 100 + plads);
    for (int32_t f : {25101, 25102, 25105, 25108, 25120, 25122, 25126, 25142, 25141, 25151, 25152, 25160, 25163,
                      25165, 25166, 25167, 25168, 25201, 25202, 25211, 25212, 25221, 25222, 25224, 25225, 25233,
                      25234, 25235, 25236, 25237, 25248, 25226, 25227, 25364, 25365, 25661, 25667, 25671, 25677,
                      25686, 25512, 25513, 25305, 25096, 25097, 25098, 25099, 25624})
      A.Data.SetFelt(f, f);
    TBoIndkomst& i = A.Indkomst;
    i = {25103, 2, 25106, 4, 25109, 25124, 25125, 25127, 25154, 25687, 25688, 25301, 16, 25214, 25228, 25303, 21,
         25307, 25308, 24, 25};
    TBoAktieindkomst& k = A.Aktie;
    k.Felt25662 = 25662, k.Felt25689 = 25689, k.Felt25672 = 25672, k.Felt25693 = 25693, k.Felt25691 = 25691;
    k.Felt25695 = 25695, k.Felt25665 = 25665, k.Felt25675 = 25675, k.Felt25668 = 25668, k.Felt25678 = 25678;
    k.Felt25685 = 25685, k.Felt25616 = 25616, k.Felt25618 = 25618, k.Felt25660 = 25660;
    TUdlandLinje& l0 = A.Linjer[0];
    l0.LinjeSkattepligtigIndkomst = 28, l0.Engangsindtaegter = 29, l0.Engangsudgifter = 30, l0.PeriodeIndkomst = 31;
    l0.BetaltZediIAlt = 37;
    A.Resultat.Felt25593 = 25593;
  }
  std::string Udskriv(uint8_t art, bool udeladNul = false) {
    auto p = std::make_unique<TDoed>(S, nullptr, std::make_shared<TFastBeregning>(A));
    p->TekstMappe = Tekster;
    p->KontoTekstSti = Kto;
    p->KundeFil = Fil;
    p->DoedPerson = 1;
    p->Art = art;
    p->UdeladNulLinier = udeladNul;
    p->AddHeaderFooterSections = [](THiPrintNT& hi, uint8_t sprog) {
      hi.AddSection(sk_PageHeader, "UnderskriftTop", {"hoved " + std::to_string(sprog)});
    };
    p->Print(0);
    return HiPrintKrop(*p->HiPrint);
  }

  // Person 1's estate record of the fields given, in the customer file.
  void GemBo(std::initializer_list<std::pair<int32_t, double>> felter) {
    TPrvdDoedsboObj blok;
    TDoedsboRec rec{};
    for (const auto& [felt, beloeb] : felter) rec.SetFelt(felt, beloeb);
    rec.PersonNy = 1;
    ASSERT_TRUE(SaveDoedsboRecord(Fil, blok, 1, rec));
  }

  TPrvdLoaderScope Loaders;
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
  TDoedsboArbejde A{};
  std::string Kto = Env.Dir.File("KVSKAT09.KTO");
  std::string Fil = Env.Dir.File("10001.9D1");
};

bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }

// One table per record from the old places to the named members: a few places by hand, and the
// places the printouts read exist.
TEST(DoedsboPladser, PlacesReadTheNamedMembers) {
  TBoZediResultat z{};
  z.Felt25536 = 1, z.Felt25593 = 2, z.Felt25587 = 3, z.Felt25589 = 4, z.Felt25604 = 5, z.Felt25580 = 6;
  EXPECT_EQ(DoedsboAarsopg(z, 5), 1);
  EXPECT_EQ(DoedsboAarsopg(z, 7), 2);
  EXPECT_EQ(DoedsboAarsopg(z, 41), 3);
  EXPECT_EQ(DoedsboAarsopg(z, 43), 4);
  EXPECT_EQ(DoedsboAarsopg(z, 51), 5);
  EXPECT_EQ(DoedsboAarsopg(z, 34), 6);
  EXPECT_THROW(DoedsboAarsopg(z, 42), ERangeError);
  EXPECT_THROW(DoedsboAarsopg(z, 52), ERangeError);
  TBoIndkomst i{};
  i.Felt25154 = 7, i.Felt25301 = 8, i.Felt25303 = 9, i.Felt25308 = 10;
  EXPECT_EQ(DoedsboIndkomst(i, 10), 7);
  EXPECT_EQ(DoedsboIndkomst(i, 15), 8);
  EXPECT_EQ(DoedsboIndkomst(i, 20), 9);
  EXPECT_EQ(DoedsboIndkomst(i, 23), 10);
  TBoOpsparetOverskud o{};
  o.Skat[0] = 11, o.Brutto[6] = 12, o.Andel[0] = 13, o.Kredit[6] = 14, o.Felt25770 = 15, o.Felt25771 = 16;
  EXPECT_EQ(DoedsboOpsparet(o, 1), 11);
  EXPECT_EQ(DoedsboOpsparet(o, 14), 12);
  EXPECT_EQ(DoedsboOpsparet(o, 19), 13);
  EXPECT_EQ(DoedsboOpsparet(o, 32), 14);
  EXPECT_EQ(DoedsboOpsparet(o, 33), 15);
  EXPECT_EQ(DoedsboOpsparet(o, 34), 16);
  TUdlandLinje l{};
  l.LinjeSkattepligtigIndkomst = 17, l.BetaltZediIAlt = 18, l.LempelseIAlt = 19, l.Aktieindkomst = 20;
  EXPECT_EQ(DoedsboLempelseBeloeb(l, 28), 17);
  EXPECT_EQ(DoedsboLempelseBeloeb(l, 37), 18);
  EXPECT_EQ(DoedsboLempelseBeloeb(l, 47), 19);
  EXPECT_EQ(DoedsboLempelseBeloeb(l, 8), 20);
  TDoedsboRec r{};
  r.SetFelt(25364, 21);
  r.SetFelt(25711, 22);
  EXPECT_EQ(DoedsboRecord(r, 44), 21);
  EXPECT_EQ(DoedsboRecord(r, 58), 22);
  for (int n : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49, 51})
    EXPECT_TRUE(HarDoedsboAarsopgPlads(n)) << n;
  for (int n : {1, 3, 5, 6, 7, 8, 10, 12, 13, 15, 16, 17, 19, 20, 21, 22, 23}) EXPECT_TRUE(HarDoedsboIndkomstPlads(n)) << n;
  for (int n : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 45}) EXPECT_TRUE(HarDoedsboAktierPlads(n)) << n;
  for (int n = 1; n <= 47; ++n)
    if (n != 6 && n != 7) { EXPECT_TRUE(HarDoedsboLempelsePlads(n)) << n; }
}

TEST_F(Doed, ReturnOfATaxableAndATaxExemptEstate) {
  FyldAlt();
  const std::string skattepligtigt = Udskriv(0);
  EXPECT_GOLDEN("doed_selvangivelse_skattepligtigt", skattepligtigt);
  Skattefrit();
  const std::string skattefrit = Udskriv(0);
  EXPECT_GOLDEN("doed_selvangivelse_skattefrit", skattefrit);
  // The four steps of a taxable estate only, and the point numbers after them.
  for (const char* t : {"T25165", "T25166", "T25236", "T25237"}) {
    EXPECT_TRUE(Har(skattepligtigt, t)) << t;
    EXPECT_FALSE(Har(skattefrit, t)) << t;
  }
  EXPECT_TRUE(Har(skattepligtigt, " 13|T25096|"));
  EXPECT_TRUE(Har(skattefrit, " 11|T25096|"));
  EXPECT_TRUE(Har(skattepligtigt, " 28|T25097|"));
  EXPECT_TRUE(Har(skattefrit, " 24|T25097|"));
  // The tax-exempt wording reads one number higher.
  EXPECT_TRUE(Har(skattepligtigt, "|T25120|"));
  EXPECT_TRUE(Har(skattefrit, "|T25121|"));
  EXPECT_TRUE(Har(skattefrit, "|T25594|"));
  EXPECT_FALSE(Har(skattefrit, "|T25593|"));
  EXPECT_TRUE(Har(skattefrit, "|T25101|"));
  // One amount twice, the second with its sign changed.
  EXPECT_TRUE(Har(skattepligtigt, "|T25308|25.308|-25.308\n"));
  EXPECT_TRUE(Har(skattepligtigt, "body HeaderTekst1Sojle fra den: 01.01.2009 til skæringsdagen: 15.06.2009. "
                                  "Dødsdato  : 15.04.2009. Afdødes personnummer : 01.01.1970-1234\n"));
  EXPECT_TRUE(Har(skattefrit, "begyndelse : 01.01.2009 til dødsdagen den 15.04.2009"));
  EXPECT_TRUE(Har(skattepligtigt, "body UnderskriftAnsvar Det er dit ansvar"));
  EXPECT_TRUE(Har(skattepligtigt, "header UnderskriftTop hoved 0\n"));
}

// With zero lines left out and group A all zero, no line of group A and no point 1: the heading
// stands above the next printed line, which has its own step's point.
TEST_F(Doed, ZeroLinesLeftOutAndGroupAZero) {
  A.Data.SetFelt(25120, 5000);
  A.Indkomst.Felt25127 = 5000;
  const std::string l = Udskriv(0, true);
  EXPECT_GOLDEN("doed_selvangivelse_nul", l);
  EXPECT_FALSE(Har(l, "T25101"));
  EXPECT_FALSE(Har(l, "T25109"));
  EXPECT_FALSE(Har(l, "|1|"));
  EXPECT_TRUE(Har(l, "body TabelLinieOverskrift Skattepligtig indkomst\nbody blank 0.10\n"
                     "body TabelLinieUdenBundIPinkt 2|T25120|5.000|\n"));
  // Forced sums print at zero; text-only lines do not.
  EXPECT_TRUE(Har(l, "T25198|"));
  EXPECT_TRUE(Har(l, "T25249|"));
  EXPECT_TRUE(Har(l, "T25593|"));
  EXPECT_FALSE(Har(l, "T25150"));
}

TEST_F(Doed, ReturnOfAPartYear) {
  FyldAlt();
  A.Periode.IndkomstAarStart = EncodeDateNum(1, 7, 2008);
  A.Periode.DageFraAarStart = 166;
  A.Periode.DageIAlt = 350;
  const std::string l = Udskriv(0);
  EXPECT_GOLDEN("doed_selvangivelse_delaar", l);
  EXPECT_TRUE(Har(l, "|T25301|25.301|\n"));
  EXPECT_TRUE(Har(l, " |T25199 (166 dage / 350 dage)||16\n"));
  EXPECT_TRUE(Har(l, " |T25250 (166 dage / 350 dage)||-21\n"));
  EXPECT_TRUE(Har(l, "|T25858 (166 dage / 350 dage)||31\n"));
  EXPECT_TRUE(Har(l, "Pinkt  |T25854|28|\n"));
}

class DoedAarsopg : public Doed {
protected:
  void Lempelse(int k, const char* land, double indkomst, double lempelse) {
    TUdlandLinje& l = A.Linjer[k];
    l.LinjeTekst.SetBytes(land);
    l.LempMetode = 3;
    l.LinjeSkattepligtigIndkomst = indkomst;
    l.LempelseIAlt = lempelse;
    l.AMIndkomst = indkomst;
    l.LinjePersonligIndkomst = indkomst;
    l.MaxLempUdbytte = 15;
  }
};

TEST_F(DoedAarsopg, ReliefOnlyInEntry3HasNoDistributionByCountry) {
  Lempelse(3, "DIS", 40000, 0);
  A.Linjer[3].Royalty = 0;
  const std::string l = Udskriv(2);
  EXPECT_GOLDEN("doed_aarsopg_linje3", l);
  EXPECT_TRUE(Har(l, "SPECIFIKATION AF LEMPELSESBEREGNING"));
  EXPECT_TRUE(Har(l, "body HeaderTekstFedMedBund DIS|\n"));
  EXPECT_TRUE(Har(l, " T25881||40.000\n"));
  EXPECT_FALSE(Har(l, "LEMPELSE FORDELT PÅ LANDE"));
  EXPECT_FALSE(Har(l, "T25560"));
  // Entries 1..4 get neither the rates nor line 25875.
  EXPECT_FALSE(Har(l, "T25807"));
  EXPECT_FALSE(Har(l, "T25875"));
}

TEST_F(DoedAarsopg, ReliefInTwoEntriesIsDistributedByCountry) {
  Lempelse(5, "Sverige", 10000, 1200);
  Lempelse(7, "Norge", 20000, 2400);
  A.Resultat.LempelseUdlandIAlt = 3600;
  const std::string l = Udskriv(2);
  EXPECT_GOLDEN("doed_aarsopg_lande", l);
  EXPECT_TRUE(Har(l, "LEMPELSE FORDELT PÅ LANDE\nbody TabelLinieAarudenPunkt Sverige||1.200\n"
                     "body TabelLinieAarudenPunkt Norge||2.400\n"
                     "body TabelLinieAarSumUdenPunktSoejle3 T25560||3.600\n"));
  EXPECT_TRUE(Har(l, "body TabelLinieAarudenPunkt T25807| |15%\n"));
  EXPECT_TRUE(Har(l, "T25875"));
  // Every line of kind 2 with its rule "always" prints at zero.
  EXPECT_TRUE(Har(l, " T25536|0|\n"));
}

TEST_F(DoedAarsopg, ResultTextsGetTheLimitsOfTheYear) {
  A.Resultat.ResultatTekst = 25913;
  A.Resultat.ResultatTekst2 = 25914;
  A.Resultat.Felt25591 = 500;
  auto udskriv = [&] {
    auto p = std::make_unique<TDoed>(S, nullptr, std::make_shared<TFastBeregning>(A));
    p->TekstMappe = KV_TEXTS;
    p->KontoTekstSti = std::string(KV_TEXTS) + "/KVSKAT09.KTO";
    p->KundeFil = Fil;
    p->DoedPerson = 1;
    p->Art = 2;
    p->Print(0);
    return HiPrintKrop(*p->HiPrint);
  };
  const std::string l = udskriv();
  EXPECT_TRUE(Har(l, "32.700")) << l;
  EXPECT_TRUE(Har(l, "2.800"));
  EXPECT_FALSE(Har(l, "xx"));
  EXPECT_TRUE(Har(l, "Til betaling||500\nbody TabelLinieDobbeltStreg  | | \n")) << l;
  // A death before 15 March 2006 takes the earlier limit.
  A.Periode.DoedDato = EncodeDateNum(1, 3, 2006);
  EXPECT_TRUE(Har(udskriv(), "22.400"));
}

TEST_F(DoedAarsopg, MonthsAfterTheDeathOnlyForATaxableEstate) {
  A.Resultat.MaanederEfter = 2;
  A.Resultat.FradragPrMaanedEfter = 2600;
  A.Resultat.FradragEfterDoed = 5200;
  A.Resultat.MaanederFoer = 4;
  A.Resultat.FradragPrMaanedFoer = 1900;
  A.Resultat.FradragFoerDoed = 7600;
  const std::string skattepligtigt = Udskriv(2);
  EXPECT_TRUE(Har(skattepligtigt, "T25544 2 mdr. á kr. 2.600|-5.200|\n"));
  EXPECT_TRUE(Har(skattepligtigt, "T25547 4 mdr. á kr. 1.900|-7.600|\n"));
  Skattefrit();
  const std::string skattefrit = Udskriv(2);
  EXPECT_GOLDEN("doed_aarsopg_skattefrit", skattefrit);
  EXPECT_FALSE(Har(skattefrit, "T25544"));
  EXPECT_TRUE(Har(skattefrit, "T25547 4 mdr."));
  EXPECT_TRUE(Har(skattefrit, " T25537|"));
}

TEST_F(Doed, SavedSurplus) {
  A.Data.PersonNy = 4;
  A.Data.SetFelt(25711, 1000);
  A.Opsparet.Skat[0] = 250;
  A.Opsparet.Brutto[0] = 1250;
  A.Opsparet.Felt25740 = 1250;
  A.Opsparet.Felt25770 = 321;
  const std::string l = Udskriv(1, true);
  EXPECT_GOLDEN("doed_opsparet", l);
  EXPECT_TRUE(Har(l, "body TabelLinieSpecUdenPunkt T25700|ikke angivet\n"));
  EXPECT_TRUE(Har(l, " T25770|321|-321\n"));
  EXPECT_TRUE(Har(l, "body TabelLinieSumUdenPunkt T25731||1.250\n"));
  // The rates with nothing saved are left out, their forced sum too.
  EXPECT_FALSE(Har(l, "T25712"));
  EXPECT_FALSE(Har(l, "T25732"));
  EXPECT_TRUE(Har(l, "T25743"));
  // With the zero lines kept every rate prints.
  EXPECT_TRUE(Har(Udskriv(1, false), "T25737||0\n"));
}

TEST_F(Doed, SavedSurplusOfKind1WithoutSurplusIsHeaderAndFooterOnly) {
  A.Data.PersonNy = 1;
  const std::string l = Udskriv(1);
  EXPECT_EQ(l, "header UnderskriftTop hoved 0\nbody blank 0.01 marks=1\n");
}

TEST_F(Doed, AFailingLineRaisesTheEstateMessage) {
  TDoed p(S);
  p.KontoTekstSti = Kto;
  try {
    p.AddPunktLinie("1", 25101, 1, 0, false, false);  // no styles defined yet
    FAIL();
  } catch (const EDoedUdskrift& e) {
    EXPECT_STREQ(e.what(), "Der er opstået en fejl i.f.m. udskrivning af \"selvangivelse til skiftet bo\". ");
  }
}

// The printout computes into its own estate object: the main window's estate object and the
// customer file stay as they were, also when the file holds no estate block.
TEST_F(Doed, RealComputationLeavesFileAndMainEstateAlone) {
  const std::string foer = ReadFileBytes(Fil);
  TSkiftetBo hoved(std::make_shared<TSkiftetBoBeregning>(S));
  hoved.AllocDoedsboRecords();
  hoved.Arbejde().Data.SetFelt(25101, 777);  // unsaved edits of an open estate form
  std::vector<uint8_t> hovedFoer(sizeof(TDoedsboArbejde));
  std::memcpy(hovedFoer.data(), &hoved.Arbejde(), hovedFoer.size());
  for (uint8_t art : {0, 1, 2}) {
    TDoed p(S);
    p.TekstMappe = Tekster;
    p.KontoTekstSti = Kto;
    p.KundeFil = Fil;
    p.DoedPerson = 1;
    p.Art = art;
    p.Print(0);
  }
  EXPECT_EQ(ReadFileBytes(Fil), foer);
  EXPECT_EQ(std::memcmp(hovedFoer.data(), &hoved.Arbejde(), hovedFoer.size()), 0);
  EXPECT_FALSE(TSkiftetBo::SkiftetBoExists(Fil));
}

// An estate computed by the estate computation: the printed totals are its figures.
TEST_F(Doed, PrintsTheFiguresOfTheEstateComputation) {
  GemBo({{25101, 100000}, {25151, 5000}, {25211, 8000}, {25351, 30000}});
  const std::string foer = ReadFileBytes(Fil);
  TSkiftetBo bo(std::make_shared<TSkiftetBoBeregning>(S));
  bo.BeregnSkiftetBoUdenKontrol(1, Fil, S.StamData().Rec);
  const TDoedsboArbejde& a = bo.Arbejde();
  ASSERT_NE(a.Resultat.Felt25593, 0);
  auto udskriv = [&](uint8_t art) {
    TDoed p(S);
    p.TekstMappe = Tekster;
    p.KontoTekstSti = Kto;
    p.KundeFil = Fil;
    p.DoedPerson = 1;
    p.Art = art;
    p.Print(0);
    return HiPrintKrop(*p.HiPrint);
  };
  auto kr = [&](double v) { return TPrintGlobal(S, PrintFormatsOf(0)).FormatBelob(false, v, 15, 0); };
  const std::string retur = udskriv(0), aarsopg = udskriv(2);
  EXPECT_TRUE(Har(retur, "|T25198||" + kr(a.Indkomst.Felt25301))) << retur;
  EXPECT_TRUE(Har(retur, "|T25249||" + kr(a.Indkomst.Felt25303)));
  EXPECT_TRUE(Har(retur, "|T25593||" + kr(a.Resultat.Felt25593)));
  EXPECT_TRUE(Har(aarsopg, "T25580|" + kr(a.Resultat.Felt25580) + "|" + kr(a.Resultat.Felt25580) + "\n")) << aarsopg;
  EXPECT_TRUE(Har(aarsopg, kr(a.Resultat.Felt25590 != 0 ? a.Resultat.Felt25590 : a.Resultat.Felt25591)));
  EXPECT_EQ(ReadFileBytes(Fil), foer);
}

// The 25 % of the base after § 33 A and AFSL § 40 C is a credit against the estate's tax: its line
// says so, and the credits' total counts it.
TEST_F(Doed, TheQuarterOfThe33ABaseIsPrintedAsTheCreditItIs) {
  GemBo({{25101, 100000}, {25351, 30000}, {25365, 40000}});
  TSkiftetBo bo(std::make_shared<TSkiftetBoBeregning>(S));
  bo.BeregnSkiftetBoUdenKontrol(1, Fil, S.StamData().Rec);
  ASSERT_EQ(bo.Arbejde().Resultat.Felt25595, 10000);
  TDoed p(S);
  p.TekstMappe = KV_TEXTS;
  p.KontoTekstSti = std::string(KV_TEXTS) + "/KVSKAT09.KTO";
  p.KundeFil = Fil;
  p.DoedPerson = 1;
  p.Art = 2;
  p.Print(0);
  const std::string l = HiPrintKrop(*p.HiPrint);
  EXPECT_TRUE(Har(l, " 25 % af grundlaget efter ligningslovens § 33 A og AFSL § 40 C der godskrives|10.000|\n")) << l;
  EXPECT_TRUE(Har(l, " Godskrivninger i alt|40.000|40.000\n")) << l;
  EXPECT_FALSE(Har(l, "Betalte skatter i alt"));
}

// With the shipped texts no label is missing.
TEST_F(Doed, ShippedTextsLeaveNoLabelEmpty) {
  FyldAlt();
  for (int k : {3, 5, 7}) {
    A.Linjer[k].LinjeSkattepligtigIndkomst = 1000;
    A.Linjer[k].Udbytte = A.Linjer[k].Renter = A.Linjer[k].Royalty = 1;
    A.Linjer[k].LempMetode = 3;
    A.Linjer[k].LinjeTekst.SetBytes("Land");
  }
  for (int n = 0; n < 7; ++n) A.Data.SetFelt(25711 + n, 1);
  A.Resultat.ResultatTekst = 25901;
  A.Periode.IndkomstAarStart = EncodeDateNum(1, 7, 2008);
  for (uint8_t type : {1, 2})
    for (uint8_t art : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << int(type) << "/" << int(art));
      S.StamData().Rec.SkiftetBoArt = type;
      auto p = std::make_unique<TDoed>(S, nullptr, std::make_shared<TFastBeregning>(A));
      p->TekstMappe = KV_TEXTS;
      p->KontoTekstSti = std::string(KV_TEXTS) + "/KVSKAT09.KTO";
      p->KundeFil = Fil;
      p->DoedPerson = 1;
      p->Art = art;
      p->Print(0);
      const std::string l = HiPrintKrop(*p->HiPrint);
      EXPECT_FALSE(Har(l, "FEJL TEKST")) << l;
      std::istringstream in(l);
      for (std::string linje; std::getline(in, linje);) {
        if (linje.rfind("body Tabel", 0) != 0) continue;
        const std::string stil = linje.substr(5, linje.find(' ', 5) - 5);
        if (stil == "TabelLinieTop" || stil == "TabelLinieDobbeltStreg") continue;
        std::string celler = linje.substr(6 + stil.size());
        const bool medPunkt = stil == "TabelLinie" || stil == "TabelLinieUdenTopBundIPunkt" ||
                              stil == "TabelLinieUdenBundIPinkt" || stil == "TabelLinieSum" || stil == "TabelLinieSum2";
        if (medPunkt) celler = celler.substr(celler.find('|') + 1);
        EXPECT_FALSE(celler.empty() || celler[0] == '|' || celler[0] == ' ') << linje;
      }
    }
}

}  // namespace
