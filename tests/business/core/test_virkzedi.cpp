// The hand-over of the scheme results into the tax record: the foreign parts taken out, the
// interest and result shares, the marker, both columns alike, a single person's person 2 cleared
// and the part-year conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/numdate.h"
#include "base/prompt.h"
#include "business/core/virkzedi.h"
#include "business/core/vsoberegning.h"
#include "common/tempenv.h"
#include "data/aabnkunde.h"
#include "data/feltmap.h"
#include "data/kommunedata.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "data/privdata.h"
#include "data/zedikunde.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "data/ktotxtny.h"
#include "virktestutil.h"

namespace {

struct TZediFixture : TOrdningFixture {
  explicit TZediFixture(uint8_t civilSt = 2) : TOrdningFixture(civilSt, cOrdningVSO) {
    if (!KommuneDataLoaded()) LoadKommuneData(std::string(KV_RESOURCES) + "/", 2009);
    PrepareKundeSession(Z);
    Z.SetStamData(std::make_unique<TPrvdStamdataObj>());
    InitZediData(Z, 0, 0, true, cZediKundeBeskrivelse);
    S.StamData().Rec.RegnskPerFra = EncodeDateNum(1, 1, 2009);
    S.StamData().Rec.RegnskPerTil = EncodeDateNum(31, 12, 2009);
    for (int p = 0; p < 2; ++p) {
      EncodeDateNum(1, 1, 2009, S.StamData().Rec.SkplStart[p]);
      EncodeDateNum(31, 12, 2009, S.StamData().Rec.SkplSlut[p]);
    }
  }
  TVirkRecord& Drift(uint8_t person, double resultat, bool udenlandsk = false) {
    TVirkRecord& v = TOrdningFixture::Drift(person, resultat);
    v.Udenlandsk = udenlandsk;
    return v;
  }
  // The business data brought up to date, the VSO computed and the results handed over.
  void Overfoer(bool keepMarker = false) {
    Opdater();
    uint8_t first = 1, last = 2;
    GetPersonInterval(S, first, last);
    CalcVSOFull(S, first, last);
    Z.StamData().Rec = S.Stam();
    TKundeBeregning(Z).InitBeregningFraStamdata();
    D.OverfoerVirkResultater({S.Person(1).Ordning, S.Person(2).Ordning}, keepMarker);
  }
  double Felt(const char* nr, int p, int kol = 1) { return Z.Kunde().RecInd.Belob(FindFeltSted(nr)->Ofs).GetBel(p, kol); }
  uint8_t& Byte(const char* nr, int p) { return Z.Kunde().RecInd.Bytes(FindFeltSted(nr)->Ofs).Value[p - 1]; }
  TPrvdLoaderScope Loaders;
  bool Registreret = (RegisterKundeLoaders(), true);
  TKundeSession Z{cVirkProfil};
  TVirkZediData D{S, Z};
};

TEST(VirkZedi, HandOver) {
  {
    SCOPED_TRACE("a foreign loss beside a Danish business");
    TZediFixture f;
    f.Drift(1, 100000);
    f.Drift(1, -10000, true).VirkNavnZedi.Set("Udland ApS");
    f.Overfoer();
    EXPECT_EQ(f.Felt("2001", 1), 100000);
    EXPECT_EQ(f.D.UdlandSummer[0][usUnderskud], 10000);
    EXPECT_EQ(f.D.UdlandSummer[0][usOverskud], 0);
    EXPECT_TRUE(f.D.HarUdenlandskVirk);
    const std::vector<std::string> l = f.D.BuildOverfoerselsNotat();
    EXPECT_NE(std::find(l.begin(), l.end(), "Virksomhed...................: Udland ApS"), l.end());
    for (const std::string& x : l) EXPECT_LE(x.size(), 82u) << x;  // Danish letters take two bytes
    std::vector<std::string> udskrevet;
    f.D.PrintOverfoerselsNotat = [&](const std::vector<std::string>& x) { udskrevet = x; };
    f.D.ShowOverfoerselsNotat();
    EXPECT_EQ(udskrevet, l);
    // A single has one column of amounts, person 1's.
    EXPECT_NE(std::find(l.begin(), l.end(), "Tekst                                  Person 1"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "Underskud af virksomhed......:           10.000"), l.end());
  }
  {
    SCOPED_TRACE("the notice of a couple has a column for each");
    TZediFixture f(1);
    f.Drift(1, 100000);
    f.Drift(2, 50000).Udenlandsk = 1;
    f.Overfoer();
    const std::vector<std::string> l = f.D.BuildOverfoerselsNotat();
    EXPECT_NE(std::find(l.begin(), l.end(), "Tekst                                  Person 1           Person 2  "), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "Overskud af virksomhed.......:                0             50.000"), l.end());
  }
  struct {
    double DanskRenteudgift, Andel;
  } renter[] = {{0, 1}, {3000, 0.5}};
  for (const auto& c : renter) {
    SCOPED_TRACE(c.DanskRenteudgift);
    TZediFixture f;
    f.Drift(1, 100000).Hovedtal.V[htRenteindtaegter] = 1000;
    f.S.Virk(1).Hovedtal.V[htRenteudgifter] = c.DanskRenteudgift;
    f.Drift(1, 50000, true).Hovedtal.V[htRenteudgifter] = 2000;
    f.Overfoer();
    f.D.UdlandSummer = {};  // the totals add up from one hand-over to the next
    EXPECT_EQ(f.D.SumUdenlandskeVirk(1).RenteAndel, c.Andel);
  }
  {
    SCOPED_TRACE("the marker, both columns alike");
    TZediFixture f;
    f.Drift(1, 400000);
    f.Byte("2901", 1) = 2;
    f.Overfoer(true);
    EXPECT_EQ(f.Byte("2901", 1), 2);
    EXPECT_EQ(f.Byte("0184", 1), cOrdningVSO);
    f.Overfoer(false);
    EXPECT_EQ(f.Byte("2901", 1), 1);
    for (const char* nr : {"2001", "0434", "0895"}) EXPECT_EQ(f.Felt(nr, 1, 1), f.Felt(nr, 1, 2)) << nr;
    EXPECT_EQ(f.Felt("0434", 1), 400000);
    EXPECT_EQ(f.Felt("0895", 1), 100000);
    EXPECT_FALSE(f.D.HarUdenlandskVirk);
  }
}

TEST(VirkZedi, RefreshClearsASinglePersonsPerson2) {
  TSettingsSandbox box;
  const std::string fil = box.Dir.File("1234567.9D1");
  {
    TZediFixture skriv;
    skriv.Z.Kunde().RecInd.Belob(FindFeltSted("1201")->Ofs).SetBel(2, 1, 5000);
    CopyRecordToFelter(skriv.Z.ZediKunde(), skriv.Z.Kunde());
    ASSERT_TRUE(SaveBlocksToFile(fil, {&skriv.Z.ZediKunde()}));
  }
  TZediFixture f;
  f.Drift(1, 400000);
  f.Opdater();
  CalcVSOFull(f.S, 1, 1);
  EXPECT_TRUE(f.D.RefreshZediData({cOrdningVSO, cOrdningPSL}, true, fil));
  EXPECT_EQ(f.Felt("1201", 2), 0);
  EXPECT_EQ(f.Felt("0434", 1), 400000);
}

TEST(VirkZedi, PartYearAmountsBecomeWholeYear) {
  TZediFixture f;
  EncodeDateNum(1, 7, 2009, f.S.StamData().Rec.SkplStart[0]);
  EncodeDateNum(31, 12, 2009, f.S.StamData().Rec.SkplSlut[0]);
  f.Drift(1, 200000);
  f.Overfoer();
  EXPECT_TRUE(f.D.HarDelaarsSkattepligt());
  EXPECT_EQ(f.Felt("0434", 1, 1), 200000);
  EXPECT_GT(f.Felt("0434", 1, 2), 200000);
  // The business result itself converts too.
  EXPECT_DOUBLE_EQ(f.Felt("2001", 1, 2), 200000.0 * 365 / 184);
  f.D.ShowDelaarsNotat();
  ASSERT_EQ(f.Prompt->Messages.size(), 1u);
  EXPECT_NE(f.Prompt->Messages[0].find("Der er kun skattepligt en del af året."), std::string::npos);
}

// Every field the hand-over writes stands in the tax module under a caption that says what the
// business module puts there: each scheme result goes in with an amount of its own, and each
// field's caption in the shipped account texts is the one below.
TEST(VirkZedi, EveryHandedOverFieldStandsUnderItsCaption) {
  KtRec kt;
  kt.FilNavn = std::string(KV_TEXTS) + "/" + cKontoTekstFilNavn;
  ASSERT_TRUE(OpenKontoTekstFil(kt));
  struct TFelt {
    const char* Nr;
    double Beloeb;
    const char* Tekst;
  };
  auto tjek = [&](TZediFixture& f, const std::vector<TFelt>& felter) {
    for (const TFelt& x : felter) {
      SCOPED_TRACE(x.Nr);
      EXPECT_EQ(f.Felt(x.Nr, 1), x.Beloeb);
      std::string t;
      EXPECT_TRUE(ReadKontoTekst(kt, std::stoi(x.Nr), t));
      EXPECT_EQ(t, x.Tekst);
    }
  };
  // The key figures and the person's interest, common to every scheme.
  auto hovedtal = [](TZediFixture& f) {
    TVirkRecord& v = f.Drift(1, 400000);
    v.Hovedtal.V[htKontingentArbejdsgiver] = 3000;
    v.Hovedtal.V[htAndenKapitalindkomst] = 2000;
    v.Hovedtal.V[htUdlodningInvestering] = 1000;
    f.Opdater();
    TVirkPersonRec& p = f.P(1);
    p.Renteindtaegter = 4000;
    p.Renteudgifter = 40000;
    p.OverfoertMedarbejdendeAegtefaelle = 5000;
  };
  const std::vector<TFelt> faelles = {
      {"2001", 403000, "Resultat af virksomhed før renter og kontingent til arbejdsgiverforening"},
      {"0438", 3000, "Kontingent til arbejdsgiverforening"},
      {"0237", 4000, "Renteindtægter i virksomheden"},
      {"0488", 40000, "Renteudgifter i virksomheden"},
      {"0213", 2000, "Anden kapitalindkomst i virksomheden"},
      {"0246", 1000, "Udlodning fra investeringsforeninger i virksomheden"},
      {"0473", 5000, "Overført til medarbejdende ægtefælle"},
  };
  {
    SCOPED_TRACE("VSO");
    TZediFixture f;
    hovedtal(f);
    TVirkPersonRec& p = f.P(1);
    p.KapitalafkastPI = 28000;
    p.IndkomstVirksomhedsbeskatning = 285041;
    p.Rentekorrektion = 1500;
    p.KapitalafkastTilAegtefaelle = -700;
    p.BeregnetVirksomhedsskat = 71260;
    p.RelevantHaevningRest = 10;
    // The withdrawn saved profit by rate: 50 % 1 000, 38 % 2 000, ..., 25 % 7 000.
    for (int k = 0; k < 7; ++k) p.HaevetOpsparetOverskudInkl.V[k] = 1000.0 * (k + 1);
    f.D.OverfoerVirkResultater({cOrdningVSO, cOrdningPSL}, true);
    tjek(f, faelles);
    tjek(f, {{"0432", 28000, "Kapitalafkast efter virksomhedsordningen"},
             {"0434", 285041, "Indkomst til virksomhedsbeskatning (opsparet overskud inkl. virksomhedsskat)"},
             {"0280", 1500, "Rentekorrektion efter virksomhedsordningen"},
             {"0431", 700, "Kapitalafkast overført til ægtefælle"},
             {"0895", 71270, "Årets relevante hævning i virksomhedsordningen"},
             {"0278", 1000, "Hævet opsparet overskud inkl. virksomhedsskat, opsparet med 50 %"},
             {"0277", 2000, "Hævet opsparet overskud inkl. virksomhedsskat, opsparet med 38 %"},
             {"0276", 3000, "Hævet opsparet overskud inkl. virksomhedsskat, opsparet med 34 %"},
             {"0270", 4000, "Hævet opsparet overskud inkl. virksomhedsskat, opsparet med 32 %"},
             {"0269", 5000, "Hævet opsparet overskud inkl. virksomhedsskat, opsparet med 30 %"},
             {"0257", 6000, "Hævet opsparet overskud inkl. virksomhedsskat, opsparet med 28 %"},
             {"0236", 7000, "Hævet opsparet overskud inkl. virksomhedsskat, opsparet med 25 %"}});
    // The tax module's total of the seven.
    std::string t;
    EXPECT_TRUE(ReadKontoTekst(kt, 275, t));
    EXPECT_EQ(t, "Hævet opsparet overskud inkl. virksomhedsskat i alt");
  }
  {
    SCOPED_TRACE("KAO");
    TZediFixture f;
    hovedtal(f);
    TVirkPersonRec& p = f.P(1);
    p.KapitalafkastPI = 12000;
    p.HenlaeggelseKonjunktur = 50000;
    // Taken to income by rate: 34 % 100, 32 % 200, ..., 25 % 500.
    for (int k = 0; k < 5; ++k) p.IndtaegtsfoertKonj.V[k] = 100.0 * (k + 1);
    f.D.OverfoerVirkResultater({cOrdningKAO, cOrdningPSL}, true);
    tjek(f, faelles);
    tjek(f, {{"0440", 12000, "Kapitalafkast efter kapitalafkastordningen"},
             {"0445", 50000, "Henlæggelse til konjunkturudligning efter kapitalafkastordningen"},
             {"0230", 100, "Indtægtsført konjunkturudligning, henlagt med 34 %"},
             {"0241", 200, "Indtægtsført konjunkturudligning, henlagt med 32 %"},
             {"0227", 300, "Indtægtsført konjunkturudligning, henlagt med 30 %"},
             {"0226", 400, "Indtægtsført konjunkturudligning, henlagt med 28 %"},
             {"0205", 500, "Indtægtsført konjunkturudligning, henlagt med 25 %"},
             {"0432", 0, "Kapitalafkast efter virksomhedsordningen"}});
    std::string t;
    EXPECT_TRUE(ReadKontoTekst(kt, 1230, t));
    EXPECT_EQ(t, "Indtægtsført konjunkturudligning i alt");
  }
  CloseKontoTekstFil(kt);
}

}  // namespace
