// The record conversions of the transfers from earlier years: property records, business-accounts
// lines, the foreign-income record, the field-number transfer of the persons' amounts, and the
// regulated conversion of 2008's and 2007's amounts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "base/numdate.h"
#include "data/aarsfeltmap.h"
#include "data/aarsmodel.h"
#include "data/ejendomrec.h"
#include "data/sbemobj.h"
#include "konv/konvomregning.h"
#include "konv/recordkonv.h"
#include "taxcalc/foreign/landetabel.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

template <class T>
void Put(uint8_t* rec, std::size_t ofs, T v) {
  std::memcpy(rec + ofs, &v, sizeof v);
}
template <class T>
T Get(const uint8_t* rec, std::size_t ofs) {
  T v;
  std::memcpy(&v, rec + ofs, sizeof v);
  return v;
}

// An earlier year's per-person record's field area with amounts set by field number.
struct TGlOmraade {
  explicit TGlOmraade(int year) : Year(year), Bytes(glaar::FeltOmraadeSize(year), 0) {}
  void Saet(std::string_view nr, int p, int c, double v) {
    const glaar::TAarFeltSted* f = glaar::FindAarFelt(Year, nr);
    ASSERT_NE(f, nullptr) << nr;
    Put(Bytes.data(), f->Ofs + ((p - 1) * 2 + (c - 1)) * 12, v);
  }
  void SaetAlle(std::string_view nr, double v) {
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 2; ++c) Saet(nr, p, c, v);
  }
  void SaetByte(std::string_view nr, int p, uint8_t v) { Bytes[glaar::FindAarFelt(Year, nr)->Ofs + (p - 1)] = v; }
  const uint8_t* Data() const { return Bytes.data(); }
  int Year;
  std::vector<uint8_t> Bytes;
};

std::unique_ptr<TIndRec> NyRecord() {
  auto r = std::make_unique<TIndRec>();
  std::memset(r.get(), 0, sizeof *r);
  return r;
}

std::vector<uint8_t> GlEjendom(uint8_t afhaendet, double a1119, double a1127) {
  std::vector<uint8_t> e(cGlEjendomRecSize, 0x5A);
  e[0] = 3;
  e[2] = 9;  // a property number longer than its six characters
  e[333] = afhaendet;
  Put(e.data(), 232, D(15, 3, 2008));
  Put(e.data(), 234, D(29, 2, 2008));
  Put(e.data(), 752, NoDateNum);
  Put(e.data(), 760, 0.0);
  Put(e.data(), 768, 0.0);
  Put(e.data(), 1119, a1119);
  Put(e.data(), 1127, a1127);
  return e;
}

}  // namespace

TEST(RecordKonv, PropertyAmountFlagsAndDisposedProperties) {
  struct Row {
    double A1119, A1127;
    uint8_t Flag;
  };
  for (const Row& r : {Row{0, -5, 0}, Row{0, 0.01, 1}, Row{3, 0, 1}, Row{0, 0, 0}}) {
    SCOPED_TRACE(r.A1127);
    const auto gl = GlEjendom(0, r.A1119, r.A1127);
    std::vector<uint8_t> ny(cEjendomRecSize, 0x77), reg(cEjendomRecSize, 0x77);
    ConvertEjendomRecord(0, gl.data(), ny.data(), false);
    OmregnEjendom(2008, 0, gl.data(), reg.data());
    for (const auto* rec : {&ny, &reg}) {
      EXPECT_EQ((*rec)[687], r.Flag);
      EXPECT_EQ(Get<double>(rec->data(), 696), r.A1127);
      EXPECT_EQ((*rec)[776], 0);
      EXPECT_EQ((*rec)[2], 6);  // cut to the field
      EXPECT_EQ(Get<uint16_t>(rec->data(), 232), D(1, 1, 2009));
      EXPECT_EQ(Get<uint16_t>(rec->data(), 754), D(31, 12, 2009));
      EXPECT_EQ((*rec)[909], 0);
    }
  }
  // Disposed of: kind 1 and nothing else, unless all properties are carried.
  const auto gl = GlEjendom(1, 1, 1);
  for (int year : {2007, 2008}) {
    std::vector<uint8_t> reg(cEjendomRecSize, 0x77);
    OmregnEjendom(year, 0, gl.data(), reg.data());
    std::vector<uint8_t> tom(cEjendomRecSize, 0);
    tom[0] = cEjendomIngen;
    EXPECT_EQ(reg, tom) << year;
  }
  std::vector<uint8_t> ny(cEjendomRecSize, 0x77);
  ConvertEjendomRecord(0, gl.data(), ny.data(), false);
  EXPECT_EQ(ny[0], cEjendomIngen);
  EXPECT_EQ(ny[1], 0);
  ConvertEjendomRecord(0, gl.data(), ny.data(), true);
  EXPECT_EQ(ny[0], 3);
  EXPECT_EQ(ny[333], 1);
  EXPECT_EQ(Get<uint16_t>(ny.data(), 232), D(15, 3, 2009));
  EXPECT_EQ(Get<uint16_t>(ny.data(), 234), D(28, 2, 2009));  // no 29 February in 2009
  EXPECT_EQ(Get<uint16_t>(ny.data(), 752), NoDateNum);
  // Mode 2 refreshes only the pair at 688 of an existing record.
  std::vector<uint8_t> eksist(cEjendomRecSize, 0x11);
  const auto gl2 = GlEjendom(0, 7, 8);
  ConvertEjendomRecord(2, gl2.data(), eksist.data(), false);
  EXPECT_EQ(Get<double>(eksist.data(), 688), 7);
  EXPECT_EQ(eksist[687], 1);
  EXPECT_EQ(eksist[0], 0x11);
  EXPECT_EQ(eksist[760], 0x11);
}

// Which places of the earlier year's property record each conversion's mode 0 copies, over the
// whole 2009 record: a field copied holds the old bytes, one left stays zero. The places a
// conversion fills with values of its own (periods, amount flags) are the test above's.
TEST(RecordKonv, PropertyPlacesEachConversionCopies) {
  enum TSted : char { Kopi = 'K', Nul = '0', Egen = '-' };
  struct TRow {
    const char* Felt;
    std::size_t Fra, Til;
    TSted Ureguleret, Alle, Reguleret;
  };
  const TRow rows[] = {
      {"Art, IDanmark", 0, 2, Kopi, Kopi, Kopi},
      {"EjendomsNr", 2, 9, Kopi, Kopi, Kopi},
      {"Vaerdi9", 9, 11, Kopi, Kopi, Kopi},
      {"Adresse", 11, 215, Kopi, Kopi, Kopi},
      {"FoerJuli1998, Andel", 215, 232, Kopi, Kopi, Kopi},
      {"OvertagetDato, AfstaaetDato", 232, 236, Egen, Egen, Egen},
      {"Ubrugt236", 236, 237, Nul, Nul, Nul},
      {"LandTekst", 237, 278, Kopi, Kopi, Kopi},
      {"LandKode", 278, 282, Kopi, Kopi, Kopi},
      {"LandNavn", 282, 323, Kopi, Kopi, Kopi},
      {"LempelseValg, UdlSkatBetalt", 323, 332, Kopi, Kopi, Kopi},
      {"KoebtIAar", 332, 333, Nul, Kopi, Nul},
      {"SolgtIAar (0: not disposed of)", 333, 334, Nul, Kopi, Nul},
      {"Ubrugt334", 334, 335, Nul, Nul, Nul},
      {"CivilSt, Samlevende, Pensionsalder", 335, 339, Kopi, Kopi, Kopi},
      {"Ubrugt339", 339, 347, Nul, Nul, Nul},
      {"KommuneNr .. DageErhverv", 347, 379, Kopi, Kopi, Kopi},
      {"Supplerende", 379, 659, Kopi, Kopi, Kopi},
      {"FraAegtefaelle", 659, 660, Nul, Kopi, Nul},
      {"ManuelZedi .. StemmerMedRegister", 660, 687, Kopi, Kopi, Kopi},
      {"BrugBegraensning, SidsteAarsZedi", 687, 704, Egen, Egen, Egen},
      {"Vaerdi2001, Vaerdi2002", 704, 720, Kopi, Kopi, Kopi},
      {"VaerdiOktober (regulated: below)", 720, 728, Kopi, Kopi, Egen},
      {"HeleVaerdi 2001, 2002", 728, 744, Kopi, Kopi, Kopi},
      {"HeleVaerdi oktober (regulated: below)", 744, 752, Kopi, Kopi, Egen},
      {"IndflytDato, FraflytDato", 752, 756, Egen, Egen, Egen},
      {"DageUbeboelig", 756, 760, Kopi, Kopi, Kopi},
      {"FastfrossetNedslag", 760, 776, Kopi, Kopi, Kopi},
      {"BrugFastfrosset", 776, 777, Egen, Egen, Egen},
      {"OmbygningIAar, Ombygning2001Til2004", 777, 793, Kopi, Kopi, Nul},
      {"UdlLandKode, KapIndk, UdlZedi, Formue", 793, 909, Kopi, Kopi, Nul},
      {"the rest", 909, cEjendomRecSize, Nul, Nul, Nul},
  };
  // No byte 0, so that a copy shows; strings at their longest, real dates and amounts.
  std::vector<uint8_t> gl(cGlEjendomRecSize);
  for (std::size_t i = 0; i < gl.size(); ++i) gl[i] = static_cast<uint8_t>(1 + i % 251);
  gl[333] = 0;
  gl[2] = 6;
  for (int i = 0; i < 4; ++i) gl[11 + 51 * i] = 50;
  gl[237] = gl[282] = 40;
  for (int i = 0; i < 4; ++i) gl[379 + 70 * i] = 69;
  for (std::size_t ofs : {232, 234, 752, 754}) Put(gl.data(), ofs, D(1, 6, 2008));
  for (std::size_t ofs : {720, 744, 760, 768, 1119, 1127}) Put(gl.data(), ofs, 1000.0 + static_cast<double>(ofs));

  struct TKonv {
    const char* Navn;
    TSted TRow::*Kolonne;
    std::vector<uint8_t> Ny;
  };
  std::vector<TKonv> konv;
  for (bool alle : {false, true}) {
    std::vector<uint8_t> ny(cEjendomRecSize, 0x77);
    ConvertEjendomRecord(0, gl.data(), ny.data(), alle);
    konv.push_back({alle ? "unregulated, every property" : "unregulated", alle ? &TRow::Alle : &TRow::Ureguleret, ny});
  }
  for (int year : {2007, 2008}) {
    std::vector<uint8_t> ny(cEjendomRecSize, 0x77);
    OmregnEjendom(year, 0, gl.data(), ny.data());
    const double f5 = InitOmregningsFaktorer(year).F5;
    EXPECT_EQ(Get<double>(ny.data(), 720), 1720.0 * f5) << year;
    EXPECT_EQ(Get<double>(ny.data(), 744), 1744.0 * f5) << year;
    konv.push_back({year == 2007 ? "regulated 2007" : "regulated 2008", &TRow::Reguleret, ny});
  }

  std::size_t naeste = 0;
  for (const TRow& r : rows) {
    EXPECT_EQ(r.Fra, naeste) << r.Felt << ": the rows cover the record without a gap";
    naeste = r.Til;
    for (const TKonv& k : konv) {
      const TSted sted = r.*k.Kolonne;
      if (sted == Egen) continue;
      std::vector<std::size_t> afvig;
      for (std::size_t i = r.Fra; i < r.Til; ++i)
        if (k.Ny[i] != (sted == Kopi ? gl[i] : 0)) afvig.push_back(i);
      EXPECT_TRUE(afvig.empty()) << k.Navn << ", " << r.Felt << " should be " << (sted == Kopi ? "copied" : "zero")
                                 << ": " << afvig.size() << " bytes differ, the first at " << afvig.front();
    }
  }
  EXPECT_EQ(naeste, cEjendomRecSize);
}

TEST(RecordKonv, BusinessLineStartsTheYearWithItsFiveLaterFlagsFalse) {
  TVirkRegnskOplRec gl;
  std::memset(&gl, 0x01, sizeof gl);
  gl.CVR.SetBytes("12345678");
  for (auto& f : gl.BelobFelter)
    for (auto& c : f.Celle) c = {1234.5, 99};
  TVirkRegnskOplRec ny;
  ConvertVirkRegnskOplRecord(gl, ny);
  EXPECT_EQ(ny.CVR.Get(), "12345678");
  for (int i = 0; i < cVirkByteAntal; ++i) {
    SCOPED_TRACE(kVirkByteFelter[i]);
    EXPECT_EQ(ny.ByteFelter[i].Value[0], i < 16 ? 1 : 0);
    EXPECT_EQ(ny.ByteFelter[i].Value[1], i < 16 ? 1 : 0);
  }
  for (const auto& f : ny.BelobFelter)
    for (const auto& c : f.Celle) {
      EXPECT_EQ(c.Bel, 1234.5);
      EXPECT_EQ(c.Mark, 0);
    }
  for (uint8_t b : ny.Reserve2) ASSERT_EQ(b, 0);
}

TEST(RecordKonv, ForeignIncomeRowsStayInPlaceWithTheNewPlacesZero) {
  std::vector<uint8_t> gl(cGlUdlandRecSize), ny(cUdlandRecSize, 0xEE);
  // Each part filled with its own byte: head 1, rows 2..19, tail 20.
  const auto del = [](int n) -> std::pair<std::size_t, std::size_t> {
    if (n == 0) return {0, 558};
    if (n <= 2) return {558 + 1275 * std::size_t(n - 1), 1275};
    if (n <= 18) return {3108 + 2760 * std::size_t(n - 3), 2760};
    return {47268, 356};
  };
  const auto nyDel = [](int n) -> std::pair<std::size_t, std::size_t> {
    if (n == 0) return {0, 560};
    if (n <= 2) return {560 + 1915 * std::size_t(n - 1), 1915};
    if (n <= 18) return {4390 + 3720 * std::size_t(n - 3), 3720};
    return {63910, 932};
  };
  for (int n = 0; n <= 19; ++n) std::memset(gl.data() + del(n).first, n + 1, del(n).second);
  // Short strings of their full length, and a date of 2008 at each row's first date.
  for (int n = 0; n < 15; ++n) gl[38 + 28 * n] = 27;
  for (int r = 1; r <= 18; ++r) {
    const std::size_t at = del(r).first;
    if (r <= 2) {
      gl[at] = 40;
      Put(gl.data(), at + 41, D(29, 2, 2008));
    } else {
      gl[at + 8] = 40;
      gl[at + 230] = gl[at + 242] = 11;
      Put(gl.data(), at, D(29, 2, 2008));
    }
  }
  ConvertUdlandRecord(gl.data(), ny.data());
  for (int r = 1; r <= 18; ++r) {
    SCOPED_TRACE(r);
    const uint8_t* a = gl.data() + del(r).first;
    const uint8_t* b = ny.data() + nyDel(r).first;
    const uint8_t v = static_cast<uint8_t>(r + 1);
    if (r <= 2) {
      EXPECT_EQ(Get<uint16_t>(b, 41), D(28, 2, 2009));
      EXPECT_EQ(b[100], v);
      EXPECT_EQ(b[479], 0);
      EXPECT_EQ(b[490], 0);
      EXPECT_EQ(b[507], v);
      EXPECT_EQ(b[954], v);
      EXPECT_EQ(b[955], 0);
      EXPECT_EQ(b[1914], 0);
      EXPECT_EQ(std::memcmp(a + 1, b + 1, 40), 0);
    } else {
      EXPECT_EQ(Get<uint16_t>(b, 0), D(28, 2, 2009));
      EXPECT_EQ(b[229], v);
      EXPECT_EQ(b[253], v);  // the string's last character
      EXPECT_EQ(b[1641], v);
      EXPECT_EQ(b[1642], 0);
      EXPECT_EQ(b[1660], 0);
      EXPECT_EQ(b[2695], v);
      EXPECT_EQ(b[2696], 0);
      EXPECT_EQ(b[3719], 0);
    }
  }
  EXPECT_EQ(ny[0], 1);
  EXPECT_EQ(ny[458], 0);
  EXPECT_EQ(ny[559], 0);
  EXPECT_EQ(ny[63910 + 127], 20);
  EXPECT_EQ(ny[63910 + 128], 0);
  EXPECT_EQ(ny[cUdlandRecSize - 1], 0);
}

TEST(RecordKonv, PersonTransferFieldsExistInBothYearsMaps) {
  for (const char* liste : {kPersonTalBeloeb1, kPersonTalBeloeb2}) {
    const std::string_view l(liste);
    for (std::size_t i = 0; i + 4 <= l.size(); i += 5) {
      const std::string_view nr = l.substr(i, 4);
      EXPECT_NE(glaar::FindAarFelt(2008, nr), nullptr) << nr;
      EXPECT_TRUE(FindFeltSted(nr).has_value()) << nr;
    }
  }
}

TEST(RecordKonv, PersonTransferRunsOverThePersonsAsked) {
  struct Row {
    bool From1, To2;
    bool P1, P2;
  };
  TGlOmraade gl(2008);
  gl.SaetAlle("1201", 100);
  gl.SaetAlle("0427", 50000);
  gl.SaetAlle("0506", 7);
  gl.SaetAlle("1130", 2);
  gl.SaetAlle("1131", 3);
  for (int p = 1; p <= 2; ++p) gl.SaetByte("2901", p, 1);
  for (const Row& r : {Row{true, true, true, true}, Row{false, true, false, true}, Row{true, false, true, false},
                       Row{false, false, false, false}}) {
    SCOPED_TRACE(std::to_string(r.From1) + std::to_string(r.To2));
    auto ny = NyRecord();
    ny->Belob("1201").SetBel(1, 1, -1);
    ny->Belob("1201").SetBel(2, 1, -1);
    OverfoerPersonTal(false, r.From1, r.To2, gl.Data(), *ny, 2);
    for (int p = 1; p <= 2; ++p) {
      const bool med = p == 1 ? r.P1 : r.P2;
      EXPECT_EQ(ny->Belob("1201").GetBel(p, 1), med ? 100 : -1);
      EXPECT_EQ(ny->Belob("0427").GetBel(p, 2), med ? 42900 : 0);
      EXPECT_EQ(ny->Belob("0274").GetBel(p, 2), med ? 7 : 0);
      EXPECT_EQ(ny->Belob("1131").GetBel(p, 1), med ? 5 : 0);
      EXPECT_EQ(ny->Belob("1130").GetBel(p, 1), 0);
      EXPECT_EQ(ny->Bytes("2901").Value[p - 1], med ? 2 : 0);
    }
  }
  auto ny = NyRecord();
  OverfoerPersonTal(true, true, true, gl.Data(), *ny, 2);
  EXPECT_EQ(ny->Bytes("2901").Value[0], 1);
}

TEST(KonvOmregning, Regulated2007And2008Amounts) {
  struct Row {
    int Year;
    double F0;
    double Gl0473, Kol1, Kol2;  // 0473 before, and after in each column
  };
  const Row rows[] = {{2007, 1, 196800, 215500, 215500}, {2007, 1, 202000, 202000, 202000},
                      {2007, 1.1, 202000, 215500, 202000}, {2007, 0.5, 196800, 215500, 215500},
                      {2008, 1, 202000, 215500, 215500}, {2008, 1, 196800, 196800, 196800}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.Year) + " " + std::to_string(r.Gl0473));
    TGlOmraade gl(r.Year);
    gl.SaetAlle("1201", 100000);
    gl.SaetAlle("0473", r.Gl0473);
    gl.SaetAlle("0427", 42000);
    gl.Saet("2001", 1, 1, -1000);
    gl.Saet("2001", 2, 1, 1000);
    gl.SaetByte("2902", 1, 250);  // no country of the table
    auto ny = NyRecord();
    const double f0[2] = {r.F0, r.F0};
    TKonvNoter noter;
    OverfoerZediData(r.Year, gl.Data(), *ny, f0, true, true, noter, 2);
    const double f1 = r.Year == 2007 ? 1.08 : 1.04;
    EXPECT_EQ(ny->Belob("1201").GetBel(1, 1), RoundByRule(1, 100000 * f1 * r.F0));
    EXPECT_EQ(ny->Belob("1201").GetBel(1, 2), RoundByRule(1, 100000 * f1));
    EXPECT_EQ(ny->Belob("0473").GetBel(2, 1), r.Kol1);
    EXPECT_EQ(ny->Belob("0473").GetBel(2, 2), r.Kol2);
    EXPECT_EQ(ny->Belob("0427").GetBel(1, 1), std::min(42900.0, RoundByRule(1, 42000 * r.F0)));
    EXPECT_EQ(ny->Belob("2001").GetBel(1, 1), RoundByRule(1, -1000 * r.F0));  // negative: no F1
    EXPECT_EQ(ny->Belob("2001").GetBel(2, 1), RoundByRule(1, 1000 * f1 * r.F0));
    EXPECT_EQ(ny->Bytes("2902").Value[0], 250);
    EXPECT_EQ(ny->Belob("0754").GetBel(1, 1), 0);
    EXPECT_EQ(ny->Bytes("2901").Value[0], 2);
    EXPECT_FALSE(noter.Atp || noter.Pension || noter.Udland);
  }
}

TEST(KonvOmregning, CountryRateNoticesAndThePersonsCarried) {
  TGlOmraade gl(2008);
  gl.SaetAlle("0305", 10);
  gl.SaetAlle("1201", 500);
  const int kode = GetLandKode(true, false, 2);
  ASSERT_GT(kode, 1);
  gl.SaetByte("2902", 2, static_cast<uint8_t>(kode));
  TLandOplysninger land;
  GetLandOplysninger(true, false, kode, true, land);
  // The foreign-income marker behind field 2088.
  const glaar::TAarFeltSted* f2088 = glaar::FindAarFelt(2008, "2088");
  Put<int32_t>(gl.Bytes.data(), f2088->Ofs + 8, 1);
  auto ny = NyRecord();
  ny->Belob("1201").SetBel(1, 1, 77);
  const double f0[2] = {1, 1};
  TKonvNoter noter;
  OverfoerZediData(2008, gl.Data(), *ny, f0, false, true, noter, 2);
  EXPECT_EQ(ny->Belob("1201").GetBel(1, 1), 77);  // person 1 not carried
  EXPECT_EQ(ny->Belob("1201").GetBel(2, 1), 520);
  EXPECT_EQ(ny->Belob("0754").GetBel(2, 2), land.SatsUdbytte);
  EXPECT_TRUE(noter.Pension);
  EXPECT_FALSE(noter.Atp);
  EXPECT_TRUE(noter.Udland);
}

TEST(KonvOmregning, ReducedConversionOfTheFourCarriedForwardAmounts) {
  TGlOmraade gl(2008);
  gl.Saet("3849", 1, 1, 4000.4);
  gl.Saet("3849", 1, 2, 99);
  gl.Saet("3893", 2, 1, 12);
  auto ny = NyRecord();
  ny->Belob("1201").SetBel(1, 1, 5);
  OverfoerFremfoersel08(gl.Data(), *ny);
  EXPECT_EQ(ny->Belob("0849").GetBel(1, 1), RoundByRule(1, 4000.4));
  EXPECT_EQ(ny->Belob("0849").GetBel(1, 2), RoundByRule(1, 4000.4));
  EXPECT_EQ(ny->Belob("1893").GetBel(2, 2), 12);
  EXPECT_EQ(ny->Belob("1201").GetBel(1, 1), 5);
}
