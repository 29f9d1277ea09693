// The preliminary assessment, the preliminary-income schedule and the property schedule.
#include <gtest/gtest.h>

#include <memory>

#include "base/numdate.h"
#include "data/berparamrec.h"
#include "data/helaar.h"
#include "data/feltmap.h"
#include "data/kunderec.h"
#include "data/sbemobj.h"
#include "data/sspcobj.h"
#include "data/sum1rec.h"
#include "data/zedikunde.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/forms/printejdskema.h"
#include "taxmodule/printouts/computation/printforskudsopgoerelse.h"
#include "taxmodule/printouts/computation/printforskudsskema.h"
#include "taxmodule/printouts/resultatadapter.h"

namespace {

class TTestForskud : public TPrintForskudsOpgoerelse {
public:
  using TPrintForskudsOpgoerelse::TPrintForskudsOpgoerelse;
  using TPrintGlobal::SetResultat;
};

class TTestSkema : public TPrintForskudsSkema {
public:
  using TPrintForskudsSkema::TPrintForskudsSkema;
  using TPrintGlobal::SetResultat;
};

class Forskud : public ::testing::Test, public TPrintFixture {
protected:
  Forskud() {
    SkrivFixtureTekster(Tekster, "brgn",
                        {200, 1400, 2300, 2500, 5200, 5500, 6200, 6210, 7200, 7350, 10040, 10240, 12077, 12078, 13000,
                         13500, 18900, 18980, 20200, 20240});
    SkrivFixtureTekster(Tekster, "FoOpg", {100, 120});
    SkrivFixtureTekster(Tekster, "04030", {71, 1100, 2000, 2500, 6204, 6204, 7204, 7204, 20200, 20240});
    SkrivFixtureTekster(Tekster, "04039", {71, 300});
    AllocResultatRecords(S);
    S.StamData().Rec.CivilSt = 2;
  }
  PersonResultat& R(int person = 1) { return S.ResultatRecords()->BResult[person]; }
  void Felt(const char* felt, int person, double belob) { S.Kunde().RecInd.Belob(felt).SetBel(person, 1, belob); }
  void Virk(int blok, int person, double belob) { S.Sum1().Blok(blok).SetBel(person, 1, belob); }
  std::string Body(const THiPrintNT& h) {
    const std::string l = HiPrintListing(h);
    return l.substr(l.find("\nbody") + 1);
  }
  std::string Opgoerelse(uint8_t person = 1, bool nul = false, uint8_t sprog = 0) {
    auto p = Ny<TTestForskud>(sprog);
    p->Person = person;
    p->UdeladNul = !nul;
    p->SetResultat(1, 1, Poster);
    p->Print(sprog);
    EXPECT_EQ(p->HiPrint->BlockStarts, p->HiPrint->BlockStops);
    return Body(*p->HiPrint);
  }
  std::unique_ptr<TTestSkema> NytSkema(uint8_t person = 1, bool nul = false, uint8_t sprog = 0) {
    auto p = Ny<TTestSkema>(sprog);
    p->Person = person;
    p->UdeladNul = !nul;
    p->SetResultat(1, 1, Poster);
    return p;
  }
  std::string Skema(uint8_t person = 1, bool nul = false, uint8_t sprog = 0) {
    auto p = NytSkema(person, nul, sprog);
    p->PrintForskudsSkema(sprog);
    EXPECT_EQ(p->HiPrint->BlockStarts, p->HiPrint->BlockStops);
    return Body(*p->HiPrint);
  }
  std::string EjdSkema(bool nul = false, uint8_t sprog = 0) {
    auto p = Ny<TPrintEjdSkema>(sprog);
    p->UdeladNul = !nul;
    p->Print(sprog);
    EXPECT_EQ(p->HiPrint->BlockStarts, p->HiPrint->BlockStops);
    return HiPrintListing(*p->HiPrint);
  }
  int TilfoejEjendom(uint8_t registreret, double andel = 100) {
    if (!S.ZediKunde().KundeObj) S.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
    const int n = AddEjendom(S, std::make_unique<TSSpcEjdObj>());
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    e.Art = 2;
    e.IDanmark = 1;
    e.KommuneNr = 751;
    e.EjendomsNr.Set("12345");
    e.Adresse[0].Set("Skovvej " + std::to_string(n));
    e.Andel[0] = andel;
    e.StemmerMedRegister = registreret;
    e.EjdGrundlagBrugt = 1500000;
    PutEjendomRecord(S, n, e);
    return n;
  }
  static bool Har(const std::string& l, const std::string& s) { return l.find(s) != std::string::npos; }
  static size_t Antal(const std::string& l, const std::string& s) {
    size_t n = 0;
    for (size_t at = l.find(s); at != std::string::npos; at = l.find(s, at + 1)) ++n;
    return n;
  }
  void BegraensetHeleAaret() {
    TStamdataRec& st = S.StamData().Rec;
    st.FBegrSkpl = 1;
    st.BegrPct[0] = 26.5;
    Felt("0412", 1, 3000);
    Felt("0427", 1, 800);
  }
  void GiftFraMarts() {
    TStamdataRec& st = S.StamData().Rec;
    st.CivilSt = 1;
    st.SkplStart[0] = EncodeDateNum(1, 3, 2009);
  }
  Summer Poster{};
};

// ---- golden listings

TEST_F(Forskud, LimitedLiabilityForTheWholeYear) {
  BegraensetHeleAaret();
  const std::string a = Opgoerelse(), s = Skema();
  EXPECT_GOLDEN("forskud_begraenset", a);
  EXPECT_GOLDEN("forskudsskema_begraenset", s);
  EXPECT_TRUE(Har(a, "LineBoxK2 |T55|26,50\n"));
  EXPECT_FALSE(Har(a, "|T53|"));
  EXPECT_FALSE(Har(a, "T114|"));  // no part-year block
  EXPECT_TRUE(Har(s, "LineBelobFelt T2412|3.000|412\n"));
  EXPECT_TRUE(Har(s, "LineBelobFelt T427|800|427\n"));
  EXPECT_LT(s.find("T2412|"), s.find("T427|"));
  EXPECT_TRUE(Har(s, "AfsnitBelobFelt T142:| | \n"));
  EXPECT_FALSE(Har(s, "T141:"));  // no period section
}

TEST_F(Forskud, MarriedFromMarchWithZeroLines) {
  GiftFraMarts();
  const std::string a = Opgoerelse(1, true), s = Skema(1, true);
  EXPECT_GOLDEN("forskud_delaar", a);
  EXPECT_GOLDEN("forskudsskema_delaar", s);
  EXPECT_TRUE(Har(a, "OverskriftCenterGraa T114|"));
  EXPECT_TRUE(Har(s, "cAfsnitOvrTekstRbXxFelt T141:|T7|T5|"));
  EXPECT_TRUE(Har(s, "LineBelobFelt T20231|01-03-2009|\n"));
  EXPECT_TRUE(Har(s, "LineBelobFelt T20232|31-12-2009|\n"));
  EXPECT_TRUE(Har(s, "LineBoxK4 |T20:|020272|930\n"));
  // Zero lines: rule-0 boxes print with 0, rule-2 boxes stay out.
  EXPECT_TRUE(Har(s, "LineBelobFelt T303|0|303\n"));
  EXPECT_FALSE(Har(s, "T302|"));
}

// The part-year block reads the period's bases of the record kept before an estate merge: the
// state-tax base, the net capital income, the deductions and the municipal base.
TEST_F(Forskud, PartYearBlockPrintsThePeriodBases) {
  GiftFraMarts();
  PersonResultat& r = S.ResultatRecords()->FoerBo[1];
  r.PersIndkStatGrundlag = 100000;
  r.NettoKapIndk = 5000;
  r.LigningsFradrag = 2000;
  r.ZediIndkHelaar = 103000;
  r.SkattepligtigIndkomst = 1;
  const std::string a = Opgoerelse();
  const size_t b = a.find("OverskriftCenterGraa T114|");
  ASSERT_NE(b, std::string::npos);
  const std::string blok = a.substr(b);
  EXPECT_TRUE(Har(blok, "LineBelobK1K2 T13084||100.000\nbody LineBelobK1K2 T13047||5.000\n"
                        "body LineBelobK1K2 T13050||2.000\nbody LineBelobK1K2 T13097||103.000\n"))
      << blok;
}

TEST_F(Forskud, TwoPropertiesOneRegistered) {
  TilfoejEjendom(1);
  const int n = TilfoejEjendom(0);
  TEjendomRec e{};
  GetEjendomRecord(S, n, e);
  e.KoebtIAar = 1;
  e.OvertagetDato = e.IndflytDato = EncodeDateNum(1, 6, 2009);
  PutEjendomRecord(S, n, e);
  const std::string l = EjdSkema();
  EXPECT_GOLDEN("ejdskema_to", l.substr(l.find("\nbody") + 1));
  EXPECT_EQ(Antal(l, "SideOverskrift T100|"), 2u);  // heading part and body once
  EXPECT_EQ(Antal(l, " newpage"), 0u);
  EXPECT_TRUE(Har(l, "SektionFelt |Skovvej 2|"));
  EXPECT_FALSE(Har(l, "Skovvej 1"));
  EXPECT_TRUE(Har(l, "cLineRkBelobFelt2 74|T74|01-06-2009|732\n"));
  EXPECT_TRUE(Har(l, "cLineRkBelobFelt2 75|T75||766\n"));
  EXPECT_TRUE(Har(l, "#B<X> :T201      <  > :T202      <  > :T203#b"));
}

TEST_F(Forskud, EstateCaseHasNoOverview) {
  R().DagFradr = 0;
  R().MdlFradr = 3000;
  R().FriKort = 40000;
  const std::string alm = Opgoerelse();
  EXPECT_TRUE(Har(alm, "OverskriftCenterGraa T101|"));
  // The deduction table's deciding day figure is 0: it goes with its heading; the free card
  // table prints.
  EXPECT_FALSE(Har(alm, "LineKorte5Koll"));
  EXPECT_FALSE(Har(alm, "Korte5Koll |T40|"));
  EXPECT_TRUE(Har(alm, "LineKorte3Koll T13089|0|40.000\n"));
  EXPECT_FALSE(Har(alm, "LineKorte3Koll T13124"));
  S.BerParam().Doedsfald = 1;
  const std::string bo = Opgoerelse();
  EXPECT_GOLDEN("forskud_doedsbo", bo);
  EXPECT_FALSE(Har(bo, "T101|"));
  EXPECT_FALSE(Har(bo, "LineKorte3Koll"));
  EXPECT_TRUE(Har(bo, "OverskriftCenterGraa T103|"));
}

// ---- tables

TEST_F(Forskud, CheckModeAddsNoSectionAndGroupTwoAlwaysHasAHeading) {
  auto p = NytSkema();
  p->Sprog = 0;
  p->DefineSektioner();
  const int32_t foer = p->HiPrint->BodySections.GetCount();
  using T = TPrintForskudsSkema;
  struct TTilfaelde {
    const char* Navn;
    void (T::*Afsnit)(bool, bool&);
    bool Indhold;
  };
  Felt("0302", 1, 100);
  for (const TTilfaelde& t : {TTilfaelde{"113 with field 302", &T::AddAfsnit113, true},
                              TTilfaelde{"114 empty", &T::AddAfsnit114, false},
                              TTilfaelde{"101 always", &T::AddAfsnit101, true},
                              TTilfaelde{"122 always", &T::AddAfsnit122, true},
                              TTilfaelde{"123 always", &T::AddAfsnit123, true},
                              TTilfaelde{"124 empty", &T::AddAfsnit124, false}}) {
    SCOPED_TRACE(t.Navn);
    bool indhold = false;
    (p.get()->*t.Afsnit)(true, indhold);
    EXPECT_EQ(indhold, t.Indhold);
    EXPECT_EQ(p->HiPrint->BodySections.GetCount(), foer);
  }
  EXPECT_TRUE(p->HarGruppe120());
  EXPECT_FALSE(p->HarGruppe136());
  const std::string s = Skema();
  EXPECT_TRUE(Har(s, "OverskriftCenterGraa T120|"));
  EXPECT_FALSE(Har(s, "OverskriftCenterGraa T136|"));
  EXPECT_TRUE(Har(s, "LineBelobFelt T20215|T28|184\n"));
  EXPECT_FALSE(Har(s, "AfsnitBelobFelt T124:"));
}

// One amount in one section of the last three groups: only that group's check holds, and only
// that group prints its grey heading.
TEST_F(Forskud, TheLastThreeGroupsPrintTheirHeadingOnlyWithContent) {
  using T = TPrintForskudsSkema;
  struct TTilfaelde {
    const char* Felt;  // none: no amount
    int32_t Gruppe;
  };
  for (const TTilfaelde& t : {TTilfaelde{nullptr, 0}, TTilfaelde{"0717", 135}, TTilfaelde{"0281", 130},
                              TTilfaelde{"0467", 136}}) {
    SCOPED_TRACE(t.Gruppe);
    for (const char* f : {"0717", "0281", "0467"}) Felt(f, 1, t.Felt && std::string(t.Felt) == f ? 500 : 0);
    auto p = NytSkema();
    const std::string s = Skema();
    for (const auto& [gruppe, check] : {std::pair{135, &T::HarGruppe135}, std::pair{130, &T::HarGruppe130},
                                        std::pair{136, &T::HarGruppe136}}) {
      EXPECT_EQ((p.get()->*check)(), gruppe == t.Gruppe) << gruppe;
      EXPECT_EQ(Har(s, "OverskriftCenterGraa T" + std::to_string(gruppe) + "|"), gruppe == t.Gruppe) << gruppe;
    }
    if (t.Felt) {
      EXPECT_TRUE(Har(s, std::string("T") + (t.Felt + 1) + "|500|" + (t.Felt + 1) + "\n")) << s;
    }
  }
}

TEST_F(Forskud, Field835NegatedInSectionOneAsStoredInSectionTwo) {
  Felt("0835", 1, 700);
  const std::string a = Opgoerelse();
  const size_t s1 = a.find("T835|-700|\n"), s2 = a.find("T835|700|\n");
  ASSERT_NE(s1, std::string::npos) << a;
  ASSERT_NE(s2, std::string::npos) << a;
  EXPECT_LT(s1, a.find("#BT13052#b"));
  EXPECT_GT(s2, a.find("#BT13052#b"));
  EXPECT_LT(s2, a.find("#BT18927#b"));
}

TEST_F(Forskud, BusinessLinesOfSectionsSixAndSeven) {
  Virk(183, 1, 100);
  Virk(191, 1, 200);
  Virk(192, 1, 300);
  Virk(211, 1, 999);
  const std::string a = Opgoerelse();
  const size_t s6 = a.find("#BT10230#b"), s7 = a.find("#BT10231#b");
  ASSERT_NE(s6, std::string::npos);
  ASSERT_NE(s7, std::string::npos);
  struct {
    const char* Linje;
    size_t Foer;
  } const tilfaelde[] = {{"T10161|-100|\n", s6}, {"T10183|-300|\n", s6}, {"T10161|100|\n", s7}, {"T10183|-200|\n", s7}};
  for (const auto& t : tilfaelde) {
    SCOPED_TRACE(t.Linje);
    const size_t at = a.find(t.Linje, t.Foer == s7 ? s6 : 0);
    ASSERT_NE(at, std::string::npos) << a;
    EXPECT_LT(at, t.Foer);
  }
  EXPECT_TRUE(Har(a, "#BT10230#b||999\n"));
}

TEST_F(Forskud, TravelFieldsUnderField2116) {
  struct TTilfaelde {
    uint8_t F2116;
    bool Nul;
    const char* Beloeb;  // the amount cell of lines 450 and 453; none: no section
  };
  for (const TTilfaelde& t : {TTilfaelde{0, false, nullptr}, TTilfaelde{0, true, "0"}, TTilfaelde{1, false, ""},
                              TTilfaelde{1, true, "0"}}) {
    SCOPED_TRACE(std::to_string(t.F2116) + (t.Nul ? " zero lines" : ""));
    S.Kunde().RecInd.Bytes("2116").Value[0] = t.F2116;
    const std::string s = Skema(1, t.Nul);
    for (const char* nr : {"450", "453"}) {
      const std::string linje = std::string("LineBelobFelt T") + nr + "|" + (t.Beloeb ? t.Beloeb : "") + "|" + nr + "\n";
      EXPECT_EQ(Har(s, linje), t.Beloeb != nullptr) << linje << s;
    }
    EXPECT_FALSE(Har(s, "T519|"));
  }
}

TEST_F(Forskud, Field412UnderTheTextOfTheLiability) {
  Felt("0412", 1, 3000);
  for (const bool begr : {false, true}) {
    SCOPED_TRACE(begr);
    S.StamData().Rec.FBegrSkpl = begr;
    const std::string a = Opgoerelse();
    EXPECT_EQ(Har(a, "LineBelobK1K2 T2412|-3.000|\n"), begr);
    EXPECT_EQ(Har(a, "LineBelobK1K2 T412|-3.000|\n"), !begr);
  }
}

TEST_F(Forskud, JointCaseWithADeceasedSpouseKeepsItemSeventyFourAsTheTotal) {
  // Under the couple rule the survivor's lines carry both persons' capital income, while the
  // total is the computation's own item 74 of the person.
  S.BerParam().UskiftetBo = 1;
  S.BerParam().EfterlevendePerson = 1;
  Felt("0233", 1, 1000);
  Felt("0233", 2, 500);
  Poster[74].V[0] = 1000;
  Poster[74].V[1] = 500;
  const std::string a = Opgoerelse();
  EXPECT_TRUE(Har(a, "LineBelobK1K2 T233|1.500|\n"));
  EXPECT_TRUE(Har(a, "#BT18927#b||1.000\n"));
}

TEST_F(Forskud, WorkInformationAndRemarks) {
  S.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
  auto& bem = *S.ZediKunde().KundeObj->BemObj;
  bem.GetArbg(1, 1).SetValue("Ansat hos Ærø Tømrer");
  bem.GetBem(1, 2).SetValue("Flytter i maj");
  const std::string s = Skema();
  EXPECT_TRUE(Har(s, "cArbjedsOpl3Kol T103|Ansat hos Ærø Tømrer|380\n"));
  EXPECT_TRUE(Har(s, "cArbjedsOpl3Kol T106| |   \n"));
  EXPECT_TRUE(Har(s, "BemaerkningerTop  \n"));
  EXPECT_TRUE(Har(s, "Bemaerkninger Flytter i maj\n"));
}

// ---- the computation's figures

TEST_F(Forskud, ComputedSingleShowsTheComputationsTaxes) {
  TStamdataRec& st = S.StamData().Rec;
  st.KommuneNr[0] = 751;
  Felt("1201", 1, 385000);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  auto p = Ny<TTestForskud>();
  p->Beregning = &kb;
  p->Print(0);
  const std::string l = Body(*p->HiPrint);
  const PersonResultat& r = R();
  ASSERT_GT(r.BundZediFoerPF, 0);
  for (auto [tekst, belob] : {std::pair{13322, r.BundZediFoerPF}, std::pair{13450, r.SundZediFoerPF},
                              std::pair{13325, r.KomZediFoerPF}, std::pair{13327, r.KirkeZediFoerPF}})
    EXPECT_TRUE(Har(l, "T" + std::to_string(tekst) + "|" + p->FormatBelob(false, belob, 12, 0) + "|")) << tekst << l;
}

TEST_F(Forskud, ShippedTextsInBothLanguages) {
  Tekster = KV_TEXTS;
  BegraensetHeleAaret();
  GiftFraMarts();
  // Every amount place and business block: every rule-2 line prints too.
  for (const TFeltPlads& f : kFeltMap)
    if (*f.Nr && f.Art == TFeltArt::Belob) Felt(f.Nr, 1, 1);
  for (int b = 0; b <= 240; ++b) Virk(b, 1, 1);
  S.Kunde().RecInd.Bytes("0340").Value[0] = 1;
  TilfoejEjendom(0);
  for (int n = 0; n < cSummerAntal; ++n) Poster[n].V[0] = 1;
  R().DagFradr = R().FriKort = R().BZediRate = 1;
  for (uint8_t sprog : {0, 1})
    for (bool nul : {false, true}) {
      SCOPED_TRACE(std::to_string(sprog) + (nul ? " zero lines" : ""));
      for (const std::string& l : {Opgoerelse(1, nul, sprog), Skema(1, nul, sprog), EjdSkema(nul, sprog)})
        EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos) << l;
    }
}

}  // namespace
