// The property value tax appendix: which properties get a form, the new page between forms,
// the dated lines and the control sums per property.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "printtestutil.h"
#include "taxmodule/printouts/forms/printejendom.h"

namespace {

class Ejendom : public ::testing::Test, public TPrintFixture {
protected:
  Ejendom() {
    S.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
    for (const char* stem : {"04052", "04053"}) SkrivFixtureTekster(Tekster, stem, {9, 9, 100, 210, 17800, 17960});
    S.StamData().Rec.CivilSt = 2;
  }
  int Tilfoej(bool dansk, const char* nr, uint8_t art = 2, double andel = 100) {
    const int n = AddEjendom(S, std::make_unique<TSSpcEjdObj>());
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    e.Art = art;
    e.IDanmark = dansk;
    e.EjendomsNr.Set(nr);
    e.Andel[0] = andel;
    e.Vaerdi2001 = 1000000;
    e.LandKode = dansk ? 0 : 3;
    PutEjendomRecord(S, n, e);
    return n;
  }
  std::string Udskriv(bool danske, bool nul = false, uint8_t sprog = 0, const std::string& mappe = "") {
    auto p = std::make_unique<TPrintEjendom>(S, PrintFormatsOf(sprog), danske);
    p->TekstMappe = mappe.empty() ? Tekster : mappe;
    p->Person = 1;
    p->UdeladNul = !nul;
    p->Kontrolsum = [this](int kode, int32_t vaelger, int person, int kolonne) {
      Kald.push_back({kode, vaelger, person, kolonne});
      return 0.0;
    };
    p->MakePrintout(sprog);
    EXPECT_EQ(p->HiPrint->BlockStarts, p->HiPrint->BlockStops);
    return HiPrintListing(*p->HiPrint);
  }
  struct TKald {
    int Kode;
    int32_t Vaelger;
    int Person, Kolonne;
    bool operator==(const TKald&) const = default;
  };
  std::vector<TKald> Kald;
};

size_t Antal(const std::string& l, const std::string& s) {
  size_t n = 0;
  for (size_t a = l.find(s); a != std::string::npos; a = l.find(s, a + 1)) ++n;
  return n;
}

TEST_F(Ejendom, TwoDanishOneForeignAndOneExcluded) {
  Tilfoej(true, "11111");
  Tilfoej(false, "22222");
  Tilfoej(true, "33333", cEjendomIngen);  // no kind: no property value tax
  Tilfoej(true, "44444");
  Tilfoej(true, "55555", 2, 0);           // not the person's
  const std::string dk = Udskriv(true);
  EXPECT_GOLDEN("ejendom_danske", dk);
  EXPECT_EQ(Antal(dk, "T17804|171|"), 2u);
  EXPECT_NE(dk.find("T17804|171|11111|711"), std::string::npos);
  EXPECT_NE(dk.find("T17804|171|44444|711"), std::string::npos);
  EXPECT_EQ(dk.find("33333"), std::string::npos);
  EXPECT_EQ(dk.find("22222"), std::string::npos);
  EXPECT_EQ(dk.find("55555"), std::string::npos);
  EXPECT_EQ(Antal(dk, " newpage"), 1u);
  EXPECT_LT(dk.find("11111"), dk.find(" newpage"));
  EXPECT_LT(dk.find(" newpage"), dk.find("44444"));
  EXPECT_NE(dk.find("T17913|172|1.000.000|616"), std::string::npos);
  // The property's own control sum first, for its number, column 1.
  EXPECT_EQ(Kald, (std::vector<TKald>{{20093, 1, 1, 1}, {20091, 1, 1, 1}, {20093, 4, 1, 1}, {20091, 4, 1, 1}}));

  Kald.clear();
  const std::string ud = Udskriv(false);
  EXPECT_GOLDEN("ejendom_udenlandske", ud);
  EXPECT_EQ(Antal(ud, "T17804|210|22222|711"), 1u);
  EXPECT_EQ(Antal(ud, " newpage"), 0u);
  EXPECT_NE(ud.find("T17826|211||105"), std::string::npos);
  EXPECT_EQ(Kald.size(), 2u);
}

TEST_F(Ejendom, BoughtAndSoldDatesAndZeroAmounts) {
  const int n = Tilfoej(true, "1");
  TEjendomRec e{};
  GetEjendomRecord(S, n, e);
  e.KoebtIAar = 1;
  e.OvertagetDato = EncodeDateNum(1, 3, 2009);
  e.IndflytDato = EncodeDateNum(15, 3, 2009);
  e.DageUdlejDel = 30;
  PutEjendomRecord(S, n, e);
  std::string l = Udskriv(true);
  EXPECT_NE(l.find("T17815|181|01-03-2009|732"), std::string::npos);
  EXPECT_NE(l.find("T17933|183|15-03-2009|766"), std::string::npos);
  EXPECT_NE(l.find("T17940|185|T27|772"), std::string::npos);
  EXPECT_EQ(l.find("T156:"), std::string::npos);
  EXPECT_NE(l.find("T17856|197|30|736"), std::string::npos);
  EXPECT_EQ(l.find("T17855|"), std::string::npos);
  // With zero amounts printed: the sale section with blank dates, zero lines with blank values.
  l = Udskriv(true, true);
  EXPECT_NE(l.find("T17817|187| |733"), std::string::npos);
  EXPECT_NE(l.find("T17935|189| |767"), std::string::npos);
  EXPECT_NE(l.find("T17855|199| |737"), std::string::npos);
}

// The owners are the record's non-empty name lines; a foreign home's capital income, tax and
// wealth print for the printout's person only, each section when one of its amounts is not zero.
TEST_F(Ejendom, OwnerNamesAndTheForeignHomesIncomeAndWealth) {
  const int dk = Tilfoej(true, "1"), ud = Tilfoej(false, "2");
  for (int n : {dk, ud}) {
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    e.Adresse[0].Set("Jens Hansen");
    e.Adresse[2].Set("Grethe Hansen");
    if (n == ud) {
      e.KapIndk.SetBel(1, 1, 12000);
      e.KapIndk.SetBel(1, 2, 99999);  // the full-year column is not the form's
      e.UdlZedi[1] = 500;
      e.FormueGaeld[0] = 300000;
      e.FormueVaerdi[1] = 7;
    }
    PutEjendomRecord(S, n, e);
  }
  const std::string d = Udskriv(true);
  EXPECT_NE(d.find("LineMindreSkrift  |Jens Hansen, Grethe Hansen\n"), std::string::npos) << d;
  EXPECT_EQ(d.find("T167:"), std::string::npos);
  const std::string u = Udskriv(false);
  const std::string tekster = Udskriv(false, false, 0, KV_TEXTS);
  EXPECT_NE(tekster.find("Ejere: Jens Hansen, Grethe Hansen|211||703"), std::string::npos) << tekster;
  EXPECT_NE(u.find("T17947|425|12.000|\n"), std::string::npos) << u;
  EXPECT_EQ(u.find("T17948|"), std::string::npos) << u;  // person 2's tax
  EXPECT_NE(u.find("T17951|493|300.000|674\n"), std::string::npos) << u;
  EXPECT_EQ(u.find("T17949|"), std::string::npos) << u;
}

// A foreign property's kind line names its kind; a two-family house by its owner-dwelling values.
TEST_F(Ejendom, TheForeignPropertysKindText) {
  const struct {
    uint8_t Art, AntalVaerdier;
    const char* Tekst;
  } tilfaelde[] = {
      {2, 1, "Enfamiliehus"},
      {3, 2, "Tofamiliehus med to ejerboligværdier"},
      {3, 1, "Tofamiliehus med én ejerboligværdi"},
      {3, 0, ""},
      {4, 1, "Ejerlejlighed"},
      {5, 1, "Fritidsbolig"},
      {6, 1, "Ejerlejlighed, fritidsbolig"},
      {7, 1, "Landbrugsejendom med bolig"},
  };
  for (const auto& t : tilfaelde) {
    S.ZediKunde().Ejendomme->Clear(true);
    const int n = Tilfoej(false, "2", t.Art);
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    e.AntalVaerdier = t.AntalVaerdier;
    PutEjendomRecord(S, n, e);
    const std::string u = Udskriv(false, false, 0, KV_TEXTS);
    EXPECT_NE(u.find("LineRkTextFelt Ejendommens art|222|" + std::string(t.Tekst) + "|705"), std::string::npos)
        << int(t.Art) << "/" << int(t.AntalVaerdier) << "\n" << u;
  }
}

// A two-family house prints the whole property's three values (those the submission file sends
// as 626, 622 and 621); other kinds print the lines only blank, with zero amounts printed.
TEST_F(Ejendom, TheWholeTwoFamilyHousesValues) {
  const struct {
    uint8_t Art;
    double Hele[3];
    bool Nul;
    std::vector<const char*> Linjer;  // empty: no section 157
  } tilfaelde[] = {
      {3, {1100000, 1200000, 1300000}, false,
       {"T17916|190|1.300.000|626", "T17915|191|1.200.000|622", "T17914|193|1.100.000|621"}},
      {3, {0, 0, 1300000}, false, {"T17916|190|1.300.000|626"}},
      {3, {0, 0, 0}, false, {}},
      {3, {0, 0, 0}, true, {"T17916|190|0|626", "T17915|191|0|622", "T17914|193|0|621"}},
      {2, {1100000, 1200000, 1300000}, false, {}},
      {2, {1100000, 1200000, 1300000}, true, {"T17916|190| |626", "T17915|191| |622", "T17914|193| |621"}},
  };
  for (const auto& t : tilfaelde) {
    S.ZediKunde().Ejendomme->Clear(true);
    const int n = Tilfoej(true, "7", t.Art);
    TEjendomRec e{};
    GetEjendomRecord(S, n, e);
    std::copy(std::begin(t.Hele), std::end(t.Hele), e.HeleVaerdi);
    PutEjendomRecord(S, n, e);
    const std::string l = Udskriv(true, t.Nul);
    const std::string spor = "art " + std::to_string(t.Art) + " nul " + std::to_string(t.Nul) + "\n" + l;
    EXPECT_EQ(l.find("T157:") != std::string::npos, !t.Linjer.empty()) << spor;
    size_t efter = l.find("T157:");
    for (const char* linje : t.Linjer) {
      const size_t a = l.find(std::string(linje) + "\n");
      ASSERT_NE(a, std::string::npos) << linje << "\n" << spor;
      EXPECT_GT(a, efter) << linje;  // in the order 626, 622, 621, under the heading
      efter = a;
    }
    EXPECT_EQ(Antal(l, "T1791") - Antal(l, "T17911") - Antal(l, "T17912") - Antal(l, "T17913"), t.Linjer.size())
        << spor;
  }
}

TEST_F(Ejendom, NoPropertyGivesHeadersOnlyAndRecordsStayAsTheyWere) {
  EXPECT_EQ(Udskriv(true).find("SideOverskrift T100"), std::string::npos);
  Tilfoej(true, "1");
  Tilfoej(false, "2");
  std::vector<uint8_t> foer(sizeof(TKundeRec));
  std::memcpy(foer.data(), &S.Kunde(), foer.size());
  TEjendomRec e1{}, e2{};
  GetEjendomRecord(S, 1, e1);
  for (bool danske : {true, false})
    for (uint8_t sprog : {0, 1}) {
      const std::string l = Udskriv(danske, true, sprog, KV_TEXTS);
      EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos) << l;
    }
  GetEjendomRecord(S, 1, e2);
  EXPECT_EQ(std::memcmp(&e1, &e2, sizeof e1), 0);
  EXPECT_EQ(std::memcmp(foer.data(), &S.Kunde(), foer.size()), 0);
}

}  // namespace
