#include <gtest/gtest.h>

#include "business/core/virkbesked.h"
#include "business/core/virkejendom.h"
#include "business/core/vsoindregler.h"
#include "virktestutil.h"

namespace {

void Navngiv(TVirkRecord& v, int n, const std::string& navn, double anskaffelse) {
  v.Ejendom[n - 1].EjdNavn.Set(navn);
  v.Ejendom[n - 1].Beloeb[ejdKontantAnskaffelsessum] = anskaffelse;
}

}  // namespace

TEST(Ejendom, DeleteMovesTheLaterPropertiesDownAndClearsTheLast) {
  TVirkFixture f;
  TVirkRecord& v = f.Virk();
  for (int n = 1; n <= 3; ++n) {
    Navngiv(v, n, "Ejd" + std::to_string(n), 1000.0 * n);
    v.Ejendom[n - 1].Beloeb[ejdVaerdiTidlVSO] = 7.0 * n;
    v.Ejendom[n - 1].KorrValgPrimo = 2;
    v.Ejendom[n - 1].KorrValgTidl = static_cast<uint8_t>(n == 3 ? 2 : 1);
  }
  DeleteProperty(f.S, 1, 1);
  EXPECT_EQ(v.Ejendom[0].EjdNavn.Get(), "Ejd2");
  EXPECT_EQ(v.Ejendom[0].Beloeb[ejdKontantAnskaffelsessum], 2000);
  EXPECT_EQ(v.Ejendom[1].EjdNavn.Get(), "Ejd3");
  EXPECT_EQ(v.Ejendom[1].Beloeb[ejdVaerdiTidlVSO], 21);
  EXPECT_EQ(v.Ejendom[1].KorrValgPrimo, 2);
  EXPECT_EQ(v.Ejendom[1].KorrValgTidl, 2);
  EXPECT_FALSE(IsPropertyUsed(f.S, 1, 3));
  EXPECT_EQ(v.Ejendom[2].KorrValgPrimo, 1);
  EXPECT_EQ(v.Ejendom[2].KorrValgTidl, 1);
  EXPECT_EQ(PropertyCount(f.S, 1), 2);
}

TEST(Ejendom, UsedByNameOrAnyAmount) {
  struct Case { const char* navn; int beloeb; bool used; } cases[] = {
      {"Gården", -1, true}, {"   ", -1, false}, {"", -1, false}, {"", ejdVaerdiTidlVSO, true},
      {"", ejdKontantAnskaffelsessum, true}};
  for (const Case& c : cases) {
    TVirkFixture f;
    TVirkRecord& v = f.Virk();
    v.Ejendom[1].EjdNavn.Set(c.navn);
    if (c.beloeb >= 0) v.Ejendom[1].Beloeb[c.beloeb] = -1;
    EXPECT_EQ(IsPropertyUsed(f.S, 1, 2), c.used) << c.navn << " " << c.beloeb;
    EXPECT_EQ(PropertyCount(f.S, 1), c.used ? 2 : 1);
  }
}

TEST(Ejendom, FindNextUsedSkipsOtherPersonsAndStartsLaterBusinessesFromOne) {
  TVirkFixture f;
  f.Virk(1);
  Navngiv(f.Virk(2, 0), 1, "Anden", 1);
  Navngiv(f.Virk(1), 1, "Første", 1);
  Navngiv(f.S.Virk(3), 3, "Tredje", 1);
  int virk = 1, ejd = 2;
  ASSERT_TRUE(FindNextUsedProperty(f.S, virk, ejd, 1));
  EXPECT_EQ(virk, 3);
  EXPECT_EQ(ejd, 1);
  ejd = 2;
  ASSERT_TRUE(FindNextUsedProperty(f.S, virk, ejd, 1));
  EXPECT_EQ(ejd, 3);
  ejd = 4;
  EXPECT_FALSE(FindNextUsedProperty(f.S, virk, ejd, 1));
  EXPECT_EQ(virk, 3);
  EXPECT_EQ(ejd, 4);
  EXPECT_TRUE(HarBrugteEjendomme(f.S, 2));
}

TEST(Ejendom, ErrorLocationIsCutTo17Characters) {
  const std::string t = EjdFejlTekst("ZEVE2009", 50103, "Ejendomme", "linje", "", "", 3, 12);
  EXPECT_NE(t.find("_Virk. 12 Ejendom __linje"), std::string::npos) << t;
  EXPECT_NE(EjdFejlTekst("ZEVE2009", 1, "S", "", "", "", 2, 1).find("Virk. 1 Ejendom 2"), std::string::npos);
  EXPECT_EQ(EjdFejlTekst("ZEVE2009", 1, "S", "", "", "", 0, 0).find("Virk."), std::string::npos);
  EXPECT_EQ(t.substr(0, 19), "ZEVE2009__Fejl 5010");
}

// ---- The correction ----

struct KorrFixture : TVirkFixture {
  TVirkRecord& V = Virk();
  TVirkEjendom& E(int n) { return V.Ejendom[n - 1]; }
};

TEST(KorrEjendom, PrimoByValuationGolden) {
  KorrFixture f;
  f.E(1).Beloeb[ejdVurdering1986] = 500000;
  f.E(1).Beloeb[ejdOmbygningTilSidsteAar] = 100000;
  f.E(1).Beloeb[ejdFormuevaerdiPrimo] = 450000;
  TKorrEjdForloeb k(f.S, 1, 1, cKorrPrimo, false);
  const auto kol = k.Kolonner();
  EXPECT_EQ(kol[0][4], 600000);  // row 6
  EXPECT_EQ(kol[0][6], 150000);  // row 8
  EXPECT_FALSE(k.HasNext());
  k.GetData(cPrincipAlmVurdering);
  EXPECT_EQ(k.Total, 150000);
  EXPECT_EQ(f.E(1).KorrValgPrimo, 1);
}

TEST(KorrEjendom, EachPropertyKeepsItsOwnPrinciple) {
  KorrFixture f;
  f.E(1).Beloeb[ejdKontantAnskaffelsessum] = 400000;
  f.E(1).Beloeb[ejdFormuevaerdiPrimo] = 450000;
  f.E(2).Beloeb[ejdVurdering1986] = 150000;
  TKorrEjdForloeb k(f.S, 1, 1, cKorrPrimo, false);
  EXPECT_EQ(k.Kolonner()[1][6], -50000);
  ASSERT_TRUE(k.HasNext());
  k.GetData(cPrincipKontantAnskSum);
  ASSERT_TRUE(k.Next());
  EXPECT_EQ(k.Ejendom, 2);
  EXPECT_FALSE(k.HasNext());
  k.GetData(cPrincipAlmVurdering);
  EXPECT_EQ(k.Total, 100000);
  EXPECT_EQ(f.E(1).KorrValgPrimo, 2);
  EXPECT_EQ(f.E(2).KorrValgPrimo, 1);
  // The end of the year follows the principle each property got.
  f.E(1).Beloeb[ejdFormuevaerdiUltimo] = 300000;
  TKorrEjdForloeb u(f.S, 1, 1, cKorrUltimo, false);
  EXPECT_EQ(u.ForvalgtPrincip(), cPrincipKontantAnskSum);
  u.GetData(u.ForvalgtPrincip());
  u.Next();
  u.GetData(u.ForvalgtPrincip());
  EXPECT_EQ(u.Total, 100000 + 150000);
}

TEST(KorrEjendom, UltimoOfABusinessDisposedInFullAddsNothing) {
  KorrFixture f;
  f.V.Afstaaet = 1;
  f.V.AfstaaetAndel = 100;
  f.E(1).Beloeb[ejdVurdering1986] = 200000;
  TKorrEjdForloeb k(f.S, 1, 1, cKorrUltimo, false);
  EXPECT_EQ(k.ForvalgtPrincip(), cPrincipTotalAfstaaet);
  k.GetData(cPrincipTotalAfstaaet);
  EXPECT_EQ(k.Total, 0);
  k.GetData(cPrincipAlmVurdering);
  EXPECT_EQ(k.Total, 200000);
}

TEST(KorrEjendom, UltimoAddsTheYearsRenovationAndDisposals) {
  KorrFixture f;
  auto& b = f.E(1).Beloeb;
  b[ejdKontantAnskaffelsessum] = 1000;
  b[ejdOmbygningFoer1986] = 10;
  b[ejdOmbygningTilSidsteAar] = 20;
  b[ejdOmbygningIAar] = 40;
  b[ejdAfgangSidsteAar] = 100;
  b[ejdAfgangIAar] = 200;
  b[ejdVurdering1986] = 5000;
  b[ejdFormuevaerdiPrimo] = 1;
  b[ejdFormuevaerdiUltimo] = 2;
  const auto u = BeregnKorrKolonner(f.E(1), cKorrUltimo);
  EXPECT_EQ(u[0][4], 5060);
  EXPECT_EQ(u[0][6], 5058);
  EXPECT_EQ(u[1][4], 1000 + 70 - 300);
  EXPECT_EQ(u[1][5], 2);
  const auto p = BeregnKorrKolonner(f.E(1), cKorrPrimo);
  EXPECT_EQ(p[1][4], 1000 + 30 - 100);
  EXPECT_EQ(p[1][6], 929);
}

TEST(KorrEjendom, EarlierUseTakesTheEarlierValueWhenVSOWasUsedBeforeLastYear) {
  KorrFixture f;
  f.E(1).Beloeb[ejdVaerdiTidlVSO] = 800;
  f.E(1).Beloeb[ejdVurderingPrimo] = 600;
  f.E(1).Beloeb[ejdFormuevaerdiPrimo] = 500;
  f.S.Person(1).OrdningSidsteAar = cOrdningPSL;
  f.S.Person(1).VSOAnvendtTidligere = 1;
  TKorrEjdForloeb k(f.S, 1, 1, cKorrTidligere, false);
  k.GetData(cPrincipKontantAnskSum);
  EXPECT_EQ(k.Total, 300);
  EXPECT_EQ(f.E(1).KorrValgTidl, 1);
  f.S.Person(1).VSOAnvendtTidligere = 0;
  k.GetData(cPrincipAlmVurdering);
  EXPECT_EQ(k.Total, 400);
}

TEST(KorrEjendom, AutoGivesEveryRemainingPropertyThePrinciple) {
  KorrFixture f;
  for (int n = 1; n <= 3; ++n) f.E(n).Beloeb[ejdKontantAnskaffelsessum] = 100;
  TVirkRecord& v2 = f.Virk();
  v2.Ejendom[1].Beloeb[ejdKontantAnskaffelsessum] = 50;
  TVirkRecord& andens = f.Virk(2, 0);
  andens.Ejendom[0].Beloeb[ejdKontantAnskaffelsessum] = 1000;
  andens.Ejendom[0].KorrValgPrimo = 1;
  for (bool kunVirk : {false, true}) {
    TKorrEjdForloeb k(f.S, 1, 1, cKorrPrimo, kunVirk);
    k.GetData(cPrincipAlmVurdering);
    k.Next();
    k.AutoKorrektion(cPrincipKontantAnskSum);
    EXPECT_TRUE(k.AutoDone);
    EXPECT_EQ(f.E(1).KorrValgPrimo, 1);
    EXPECT_EQ(f.E(2).KorrValgPrimo, 2);
    EXPECT_EQ(f.E(3).KorrValgPrimo, 2);
    EXPECT_EQ(k.Total, kunVirk ? 200 : 250);
    EXPECT_EQ(f.S.Virk(2).Ejendom[1].KorrValgPrimo, kunVirk ? 1 : 2);
    EXPECT_EQ(andens.Ejendom[0].KorrValgPrimo, 1);
    f.S.Virk(2).Ejendom[1].KorrValgPrimo = 1;
  }
}

// ---- The VSO input rows ----

TEST(VSOIndRegler, OpenRowsPerSchemeLastYear) {
  const int tekster[] = {204, 205, 217, 219, 221, 223, 231, 233, 235};
  // Open rows per scheme last year with a negative deposit account primo and a business of
  // its own without schedule movements.
  struct Case { uint8_t ordning; std::vector<int> open; } cases[] = {
      {cOrdningVSO, {204, 205, 217, 231, 233, 235}},
      {cOrdningKAO, {219, 221, 223, 231, 233, 235}},
      {cOrdningPSL, {219, 223, 231, 233, 235}},
      {cOrdningIngen, {219, 223, 231, 233, 235}}};
  for (const Case& c : cases) {
    TVirkFixture f;
    f.Virk();
    UpdateVirkPersoner(f.S);
    TVirkPersonRec& p = f.S.Person(1);
    p.OrdningSidsteAar = c.ordning;
    p.VSOOplysninger.V[vsoIndskudskontoPrimo] = -1;
    f.S.Virk(1).VirkVSOOplysninger.V[vsoIndskudskontoPrimo] = -1;
    for (int t : tekster) {
      const bool open = std::find(c.open.begin(), c.open.end(), t) != c.open.end();
      EXPECT_EQ(VSOIndRowOpen(f.S, 1, t), open) << int(c.ordning) << " " << t;
      EXPECT_EQ(UnderVSOIndRowOpen(f.S, 1, 1, t), open) << int(c.ordning) << " " << t;
    }
    p.VSOOplysninger.V[vsoIndskudskontoPrimo] = 1;
    f.S.Virk(1).VirkVSOOplysninger.V[vsoIndskudskontoPrimo] = 1;
    EXPECT_FALSE(VSOIndRowOpen(f.S, 1, 223));
    EXPECT_FALSE(UnderVSOIndRowOpen(f.S, 1, 1, 223));
    // One business: the spouse's return basis and the amount set aside are not entered.
    EXPECT_FALSE(VSOIndRowOpen(f.S, 1, 250));
    EXPECT_FALSE(UnderVSOIndRowOpen(f.S, 1, 1, 248));
    EXPECT_FALSE(VSOIndRowOpen(f.S, 1, 248));
    EXPECT_FALSE(UnderVSOIndRowOpen(f.S, 1, 1, 250));
  }
}

TEST(VSOIndRegler, SharedBusinessSchedulesAndSpecification) {
  TVirkFixture f(2);
  f.Virk(1, 100);
  f.Virk(1, 60);
  UpdateVirkPersoner(f.S);
  ASSERT_EQ(f.S.Person(1).AntalVirksomheder, 2);
  EXPECT_TRUE(VSOIndRowOpen(f.S, 1, 250));
  EXPECT_TRUE(UnderVSOIndRowOpen(f.S, 1, 1, 248));
  f.S.Virk(2).EjerandelPerson1 = 100;
  EXPECT_FALSE(VSOIndRowOpen(f.S, 1, 250));
  // Schedule-based with deposits: only the business that has them closes its rows.
  f.S.Virk(1).HovedtalKilde = 2;
  f.S.Virk(1).SkemaBeloeb[50] = 1000;
  EXPECT_FALSE(UnderVSOIndRowOpen(f.S, 1, 1, 231));
  EXPECT_TRUE(UnderVSOIndRowOpen(f.S, 1, 2, 231));
  EXPECT_TRUE(VSOIndRowOpen(f.S, 1, 233));
  f.S.Virk(2).HovedtalKilde = 2;
  f.S.Virk(2).SkemaBeloeb[55] = 1e-9;
  EXPECT_TRUE(VSOIndRowOpen(f.S, 1, 233));
  f.S.Virk(2).SkemaBeloeb[55] = 5;
  for (int t : {231, 233, 235}) EXPECT_FALSE(VSOIndRowOpen(f.S, 1, t)) << t;
  // Specified per business: the person's rows are all closed.
  f.S.Person(1).VSOSpecificeret = 1;
  for (int t : {203, 213, 249, 219}) EXPECT_FALSE(VSOIndRowOpen(f.S, 1, t)) << t;
  EXPECT_TRUE(UnderVSOIndRowOpen(f.S, 1, 1, 203));
}
