// The capital explanation printout, the master-data texts it and the other printouts print,
// and the shipped report texts.
#include <gtest/gtest.h>

#include <cstring>

#include "data/kunderec.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxmodule/printouts/forms/printkapitalforklaring.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

class KapitalForklaring : public ::testing::Test, public TPrintFixture {
protected:
  void Saet(const char* felt, int person, double k1, double k2) {
    S.Kunde().RecInd.Belob(felt).SetBel(person, 1, k1);
    S.Kunde().RecInd.Belob(felt).SetBel(person, 2, k2);
  }
  std::string Udskriv(uint8_t sprog = 0, uint8_t person = 1) {
    auto p = Ny<TPrintKapitalForklaring>(sprog);
    p->Person = person;
    p->Print(sprog);
    return HiPrintListing(*p->HiPrint);
  }
};

TEST_F(KapitalForklaring, AllZeroLeavesOutTheZeroLines) {
  S.StamData().Rec.CivilSt = 2;
  const std::string l = Udskriv();
  EXPECT_GOLDEN("kapitalforklaring_nul", l);
  EXPECT_NE(l.find("#BT21121#b|0|0"), std::string::npos);
  EXPECT_EQ(l.find("T21101"), std::string::npos);
  EXPECT_EQ(l.find("T162"), std::string::npos);
}

TEST_F(KapitalForklaring, MarriedPersonWithAmounts) {
  Saet("0101", 2, 1000, 2000);
  Saet("0107", 2, -500, 0);
  Saet("0121", 2, 500, 2000);
  Saet("0001", 2, 0, 500);     // positive opening wealth: column 2
  Saet("0011", 2, 0, 300000);
  Saet("0024", 2, 12345, 0);
  Saet("0021", 2, 100000, 0);
  Saet("0032", 2, 0, 50);
  Saet("0041", 2, 150000, 0);
  Saet("0051", 2, 2000, 0);    // positive closing wealth: column 1
  Saet("0071", 2, 300550, 300550);
  Saet("0101", 1, 99, 99);     // the other person's amounts stay out
  const std::string l = Udskriv(0, 2);
  EXPECT_GOLDEN("kapitalforklaring_gift", l);
  // The printout's person first.
  EXPECT_LT(l.find("|020272 "), l.find("|010170-1234\n"));
  EXPECT_EQ(l.find("|99|"), std::string::npos);
  // Field 0024 second in its section.
  EXPECT_LT(l.find("T21021"), l.find("T21024"));
  EXPECT_LT(l.find("T21024"), l.find("T21022"));
}

TEST_F(KapitalForklaring, PrintingChangesNeitherRecordsNorFile) {
  Saet("0101", 1, 12345, 0);
  std::vector<uint8_t> foer(sizeof(TKundeRec));
  std::memcpy(foer.data(), &S.Kunde(), foer.size());
  const TStamdataRec st = S.StamData().Rec;
  Udskriv(1);
  EXPECT_EQ(std::memcmp(foer.data(), &S.Kunde(), foer.size()), 0);
  EXPECT_EQ(std::memcmp(&st, &S.StamData().Rec, sizeof st), 0);
}

TEST_F(KapitalForklaring, ShippedTextsLeaveNoLineWithoutItsText) {
  Saet("0101", 1, 1, 1);
  for (const char* f : {"0011", "0021", "0031", "0041"}) Saet(f, 1, 1, 1);
  for (uint8_t sprog : {0, 1}) {
    auto p = std::make_unique<TPrintKapitalForklaring>(S, PrintFormatsOf(sprog));
    p->TekstMappe = KV_TEXTS;
    p->Person = 1;
    p->Print(sprog);
    const std::string l = HiPrintListing(*p->HiPrint);
    EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos) << l;
    EXPECT_NE(l.find(sprog == 0 ? "Kapitalforklaring" : "Capital explanation"), std::string::npos);
    // Every country code of the country table has its name.
    TLandeTabel t{};
    for (bool delt : {false, true}) {
      BuildLandeTabel(false, delt, t);
      for (int i = 1; i <= t.Antal; ++i)
        EXPECT_EQ(p->GetLandeTekst(t.At(i).Kode).find("FEJL"), std::string::npos) << int(t.At(i).Kode);
    }
  }
}

class StamdataTekster : public ::testing::Test, public TPrintFixture {};

TEST_F(StamdataTekster, PersonTexts) {
  const TStamdataRec& r = S.StamData().Rec;
  EXPECT_EQ(GetPersonCprNr(r, 1), "010170-1234");
  EXPECT_EQ(GetPersonCprNr(r, 2), "020272");
  EXPECT_EQ(GetPersonFoedselsdato(r, 1, '.'), "01.01.1970");
  EXPECT_EQ(GetPersonPostNrBy(r, 1), "8000  Aarhus C");
  EXPECT_EQ(GetPersonPostNrBy(r, 2), "  ");
  EXPECT_EQ(GetPersonAdresse1(r, 1), "Søndergade 1");
  EXPECT_EQ(BlankIfEmpty(""), " ");
  EXPECT_THROW(GetPersonNavn(r, 3), ERangeError);
}

TEST_F(StamdataTekster, ChurchRateIsZeroForAPersonWhoLeftOnNewYearsDay) {
  TStamdataRec& r = S.StamData().Rec;
  r.Satser[0].KirkePct = 0.7;
  r.Satser[1].KirkePct = 0.9;
  r.BegrPct[1] = 26.5;
  r.Medlem[0] = 0;
  r.Medlem[1] = 0;
  r.IndUdMeldtDato[1] = EncodeDateNum(2, 1, 2009);
  EXPECT_EQ(GetPersonKirkePct(r, 1), 0.0);
  EXPECT_EQ(GetPersonKirkePct(r, 2), 0.9);
  // The person asked for, not the one being printed.
  EXPECT_EQ(GetPersonBegrPct(r, 2), 26.5);
}

TEST_F(StamdataTekster, MunicipalityAndProperty) {
  TKommuneDataOverride reg(ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009));
  TStamdataRec& r = S.StamData().Rec;
  r.KommuneNr[0] = 751;
  r.KommuneNr[1] = 9999;
  EXPECT_EQ(GetPersonKommuneNavn(r, 1), "Aarhus");
  EXPECT_EQ(GetPersonKommuneNavn(r, 2), "Gennemsnitskommune");
  TEjendomRec e{};
  e.EjendomsNr.Set("12345");
  e.KommuneNr = 751;
  int32_t nr = 7;
  std::string navn;
  GetEjendomKommune(e, nr, navn);  // abroad
  EXPECT_EQ(nr, 0);
  EXPECT_EQ(navn, " ");
  EXPECT_EQ(GetEjendomNummer(e), "12345");
  e.IDanmark = 1;
  GetEjendomKommune(e, nr, navn);
  EXPECT_EQ(nr, 751);
  EXPECT_EQ(navn, "Aarhus");
  EXPECT_EQ(GetEjendomNummer(e), "751 12345");
  e.EjendomsNr.Set("123456");
  e.KommuneNr = 9999;
  EXPECT_EQ(GetEjendomNummer(e), "123456");
  e.EjendomsNr.Set("");
  EXPECT_EQ(GetEjendomNummer(e), " ");
}

}  // namespace

namespace {

TEST_F(KapitalForklaring, ResultsAreTheSummariesTheLastFinishedComputationKept) {
  TKundeBeregning kb(S);
  S.Kunde().RecInd.Belob("0202").SetBel(1, 1, 250000);
  S.Kunde().RecInd.Belob("0481").SetBel(1, 1, 3000);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const Summer kept = kb.GemtResultat(1, 1);
  EXPECT_EQ(kept[85][1], 3000);
  // Computed from the records as they stood at the end of that computation.
  auto b = kb.SidsteBeregning();
  Summer direkte{};
  GetResultatBeloeb(*b, direkte, b->ResultatFoerBo, 2);
  EXPECT_EQ(std::memcmp(&direkte, &kb.GemtResultat(2, 3), sizeof direkte), 0);
  // An edit after the computation does not show until the next one.
  S.Kunde().RecInd.Belob("0481").SetBel(1, 1, 9000);
  std::vector<uint8_t> foer(sizeof(TKundeRec));
  std::memcpy(foer.data(), &S.Kunde(), foer.size());
  auto p = Ny();
  p->LoadResultater(kb);
  EXPECT_EQ(std::memcmp(foer.data(), &S.Kunde(), foer.size()), 0);
  EXPECT_EQ(std::memcmp(&kept, &p->GetResultat(1, 1), sizeof kept), 0);
  EXPECT_EQ(p->GetResultat(1, 1)[85][1], 3000);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  p->LoadResultater(kb);
  EXPECT_EQ(p->GetResultat(1, 1)[85][1], 9000);
  for (auto [k, r] : {std::pair{0, 1}, {1, 4}, {3, 1}, {1, 0}}) {
    EXPECT_THROW(p->GetResultat(k, r), ERangeError);
    EXPECT_THROW(kb.GemtResultat(k, r), ERangeError);
  }
}

}  // namespace
