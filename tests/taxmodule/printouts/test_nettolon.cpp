// The net-salary printout: its lines for a single person and a couple in both languages, the
// lines left out, a locked person's empty column, missing texts and a failing line.
#include <gtest/gtest.h>

#include <memory>

#include "data/ejendomrec.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "printtestutil.h"
#include "taxmodule/printouts/computation/printnettolon.h"

namespace {

class NettoLon : public ::testing::Test, public TPrintFixture {
protected:
  NettoLon() {
    S.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
    SkrivFixtureTekster(Tekster, "Netto", {100, 118});
    TStamdataRec& st = S.StamData().Rec;
    st.Adresse[1][0].Set("Nørregade 7");
    st.PostNr[1] = 8000;
    st.ByNavn[1].Set("Aarhus C");
    // Two persons with every figure.
    for (int i = 0; i < 2; ++i) {
      const double f = i + 1;
      B.Input[i] = {250000 * f, 1, static_cast<uint8_t>(i)};
      B.Tal[i].Tal[0] = 310000 * f;
      B.Tal[i].Tal[1] = -12500 * f;
      B.Tal[i].Tal[2] = 8400 * f;
      B.Tal[i].Tal[3] = B.Tal[i].Tal[0] + B.Tal[i].Tal[1] - B.Tal[i].Tal[2];
      B.Tal[i].Tal[4] = 1000 * f;
      B.Resultat[i] = {420000 * f, 135000 * f, 35000 * f, 250000 * f, 5500 * f};
    }
  }
  void SaetEnlig() {
    S.StamData().Rec.CivilSt = 2;
    B.Input[1] = {};
    B.Tal[1] = {};
    B.Resultat[1] = {};
  }
  void EjerEjendom(int person) {
    const int n = AddEjendom(S, std::make_unique<TSSpcEjdObj>());
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    e.Art = 2;
    e.IDanmark = 1;
    e.Andel[person - 1] = 100;
    PutEjendomRecord(S, n, e);
  }
  std::unique_ptr<TNettoLon> Byg(uint8_t sprog) {
    auto p = Ny<TNettoLon>(sprog);
    p->Print(sprog, B);
    EXPECT_EQ(p->HiPrint->BlockStarts, p->HiPrint->BlockStops);
    return p;
  }
  std::string Udskriv(uint8_t sprog) { return HiPrintListing(*Byg(sprog)->HiPrint); }
  TNettoloenBlokke B;
};

TEST_F(NettoLon, CoupleInBothLanguages) {
  EjerEjendom(2);
  const std::string dk = Udskriv(0), uk = Udskriv(1);
  EXPECT_GOLDEN("nettolon_par_dk", dk);
  EXPECT_GOLDEN("nettolon_par_uk", uk);
  // The language's thousands separator, "Ja"/"Nej" as they stand.
  EXPECT_NE(dk.find("body TabelLinie T101|250.000|500.000\n"), std::string::npos) << dk;
  EXPECT_NE(uk.find("body TabelLinie T101|250,000|500,000\n"), std::string::npos) << uk;
  EXPECT_NE(uk.find("body TabelLinie T103|Nej|Ja\n"), std::string::npos) << uk;
  EXPECT_NE(dk.find("body TabelLinieAarSumUdenPunktSoejle2og3 T113|250.000|500.000\n"), std::string::npos);
  EXPECT_NE(dk.find("body TabelLinieSum T110|420.000|840.000\n"), std::string::npos);
  EXPECT_NE(dk.find("body HeaderTekstMedTop1  |T72 1|T72 2\n"), std::string::npos) << dk;
  // Each person's own address and municipality.
  EXPECT_LT(dk.find("NavneLinie Jens Ærø Hansen"), dk.find("NavneLinie Søndergade 1"));
  EXPECT_LT(dk.find("NavneLinie Grethe Hansen"), dk.find("NavneLinie Nørregade 7"));
  EXPECT_NE(dk.find("body HeaderTekst T1: Aarhus\n"), std::string::npos) << dk;
  EXPECT_NE(dk.find("body TabelLinie T109||\n"), std::string::npos) << "person 2 owns a property";
  // The page header and footer come from the print form.
  int kald = 0;
  auto p = Ny<TNettoLon>(1);
  p->AddHeaderFooterSections = [&kald](THiPrintNT&, uint8_t sprog) { kald += 1 + sprog; };
  p->Print(1, B);
  EXPECT_EQ(kald, 2);
}

TEST_F(NettoLon, SinglePersonInBothLanguagesLeavesOutTheZeroLines) {
  SaetEnlig();
  B.Tal[0].Tal[2] = 0;
  B.Tal[0].Tal[4] = 0;
  const std::string dk = Udskriv(0), uk = Udskriv(1);
  EXPECT_GOLDEN("nettolon_enlig_dk", dk);
  EXPECT_GOLDEN("nettolon_enlig_uk", uk);
  for (const std::string* l : {&dk, &uk}) {
    EXPECT_EQ(l->find("T106"), std::string::npos);
    EXPECT_EQ(l->find("T108"), std::string::npos);
    EXPECT_EQ(l->find("T109"), std::string::npos) << "no property";
    EXPECT_EQ(l->find("Grethe"), std::string::npos);
    EXPECT_NE(l->find("body HeaderTekstMedTop2  |T72 1|\n"), std::string::npos) << *l;
  }
  EXPECT_NE(dk.find("body TabelLinieAarSumUdenPunktSoejle3 T107|289.100|\n"), std::string::npos) << dk;
  EXPECT_NE(uk.find("body TabelLinieAarSumUdenPunktSoejle3 T107|289,100|\n"), std::string::npos) << uk;
  // A deduction of one person is enough for the line.
  B.Tal[0].Tal[2] = 1;
  EXPECT_NE(Udskriv(0).find("T106|1|\n"), std::string::npos);
}

TEST_F(NettoLon, ALockedPersonsColumnStaysEmpty) {
  S.StamData().Rec.Pgf48E[0] = 1;
  // Person 1's amounts do not bring back the lines of a person who is not printed.
  B.Tal[1].Tal[2] = B.Tal[1].Tal[4] = 0;
  auto p = Byg(0);
  EXPECT_FALSE(p->Printes[0]);
  EXPECT_TRUE(p->Printes[1]);
  const std::string l = HiPrintListing(*p->HiPrint);
  EXPECT_NE(l.find("body TabelLinie T101||500.000\n"), std::string::npos) << l;
  EXPECT_NE(l.find("body TabelLinie T102||Ja\n"), std::string::npos) << l;
  EXPECT_NE(l.find("body TabelLinieAarSumUdenPunktSoejle3 T114||11.000\n"), std::string::npos) << l;
  EXPECT_NE(l.find("body HeaderTekstMedTop2  ||T72 2\n"), std::string::npos) << l;
  EXPECT_EQ(l.find("T106"), std::string::npos);
  EXPECT_EQ(l.find("T108"), std::string::npos);
  EXPECT_EQ(l.find("Jens"), std::string::npos);
  // The emphasis rule over the printed person's column alone.
  const std::string defs = HiPrintDefListing(*p->HiPrint);
  const std::size_t soejle3 = defs.find("TabelLinieAarSumUdenPunktSoejle3 ");
  ASSERT_NE(soejle3, std::string::npos);
  EXPECT_NE(defs.find("  2 w=3.00 j=2 font=Times New Roman/10/1 auto=0 lines=0000", soejle3), std::string::npos)
      << defs.substr(soejle3, 400);
  EXPECT_NE(defs.find("  3 w=3.00 j=2 font=Times New Roman/10/1 auto=0 lines=1000", soejle3), std::string::npos);
}

TEST_F(NettoLon, ACommonAddressFollowsBothNamesOnce) {
  S.StamData().Rec.SammeAdresse = 1;
  const std::string l = Udskriv(0);
  const std::size_t navn2 = l.find("NavneLinie Grethe Hansen");
  ASSERT_NE(navn2, std::string::npos);
  EXPECT_LT(l.find("NavneLinie Jens Ærø Hansen"), navn2);
  EXPECT_LT(navn2, l.find("NavneLinie Søndergade 1"));
  EXPECT_EQ(l.find("Nørregade"), std::string::npos);
  EXPECT_EQ(l.find("body HeaderTekst T1:"), l.rfind("body HeaderTekst T1:")) << "one municipality line";
}

TEST_F(NettoLon, AMissingTextPrintsItsPlaceholder) {
  TKontoTekstListe t;
  for (int n = 100; n <= 118; ++n)
    if (n != 117) t.emplace_back(static_cast<int16_t>(n), "T" + std::to_string(n));
  SkrivTekstFil(Tekster + "/Netto_09.UK", t);
  const std::string l = Udskriv(1);
  EXPECT_NE(l.find("body TabelLinieUdenRamme ***** FEJL TEKST: 117 *****:\n"), std::string::npos) << l;
  EXPECT_NE(l.find("T118:"), std::string::npos) << "the document goes on";
}

TEST_F(NettoLon, AFailingLineIsOneErrorOfTheWholePrintout) {
  std::filesystem::remove(Tekster + "/Netto_09.DK");
  auto p = Ny<TNettoLon>(0);
  try {
    p->Print(0, B);
    FAIL() << "no error";
  } catch (const ENettoLonUdskrift& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.rfind("Der er opstået en fejl i.f.m. udskrivning af \"nettolønsberegning\". ", 0), 0u) << m;
    EXPECT_NE(m.find("NETTO_09.DK"), std::string::npos) << m;
  }
}

TEST_F(NettoLon, ShippedTextsLeaveNoLineWithoutItsText) {
  EjerEjendom(1);
  for (uint8_t sprog : {0, 1}) {
    auto p = std::make_unique<TNettoLon>(S, PrintFormatsOf(sprog));
    p->TekstMappe = KV_TEXTS;
    p->Print(sprog, B);
    const std::string l = HiPrintListing(*p->HiPrint);
    EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos) << l;
    EXPECT_NE(l.find(sprog == 0 ? "Nettolønsberegning for indkomståret 2009" : "Net salary computation"),
              std::string::npos);
    EXPECT_NE(l.find(sprog == 0 ? "Kommune: Aarhus" : "Municipality: Aarhus"), std::string::npos) << l;
  }
}

}  // namespace
