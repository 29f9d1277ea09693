// The tax rules as the conversion library works them: a 2009 customer file written by the tax
// module's own routines, read into the library's records, the context set up from its master data.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/aabnkunde.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/nystamdata.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "data/sspcobj.h"
#include "data/stamdata.h"
#include "data/zedinulstil.h"
#include "konv/konvregler.h"
#include "konvtestutil.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandreset.h"
#include "taxcalc/foreign/virkberegning.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

// The customer as the tax module writes it; each test changes it and writes the file.
class KonvRegler : public ::testing::Test {
protected:
  KonvRegler() { NyTestKunde(W); }

  TStamdataRec& Stam() { return W.StamData().Rec; }
  TFeltCelle& Felt(const char* nr) { return W.Kunde().RecInd.Belob(nr); }
  void Liable(int p, uint16_t fra, uint16_t til) {
    Stam().SkplStart[p - 1] = fra;
    Stam().SkplSlut[p - 1] = til;
  }
  void AddLines(int felt, int p, std::initializer_list<double> beloeb) {
    TSSpcFelt0Obj* v = GetFeltValueObj(W, felt, p, 1);
    ASSERT_NE(v, nullptr);
    for (double b : beloeb) {
      auto l = std::make_unique<TSSpcLineObj>();
      l->Bel[2] = b;
      l->Bel[3] = -1;  // a stale full-year amount
      v->AddLine(std::move(l));
    }
  }
  std::string Path() const { return Box.File(cNavn); }
  // Writes the customer and reads it into the library's records.
  TKonvRegler& Laes() {
    TShellKontekst shell;
    shell.OperatorInitialer = "TST";
    EXPECT_TRUE(SaveCurrentKunde(W, Box.File(""), cNavn, shell, true));
    R.Indlaes(Path());
    return R;
  }
  TKundeSession& L() { return R.Session(); }
  TFeltCelle& LFelt(const char* nr) { return L().Kunde().RecInd.Belob(nr); }
  TStamdataRec& LStam() { return R.Stamdata(); }

  static constexpr const char* cNavn = "1234567.9D1";
  TKonvSandbox Box;
  TKundeSession W;
  TKonvRegler R{KV_RESOURCES};
};

// ---- Reading ----

TEST_F(KonvRegler, ReadsTheFileWithoutWritingAndSetsTheContextUp) {
  Stam().DodPerson = 2;
  Stam().DodSkifte = 2;
  Felt("2207").SetBel(1, 1, 1234.5);
  AddLines(1201, 2, {100, 200});
  W.Kunde().RecInd.Dato("0366").Value[0] = D(15, 5, 2008);
  TShellKontekst shell;
  ASSERT_TRUE(SaveCurrentKunde(W, Box.File(""), cNavn, shell, true));
  const std::string foer = ReadFileBytes(Path());
  const auto mtime = std::filesystem::last_write_time(Path());

  R.Indlaes(Path());
  EXPECT_EQ(LFelt("2207").GetBel(1, 1), 1234.5);
  EXPECT_EQ(GetFeltLineCount(L(), 1201, 2, 1), 2);
  EXPECT_EQ(L().Kunde().RecInd.Dato("0366").Value[0], D(15, 5, 2009)) << "moved into the year as an open does";
  const TBerParamRec& k = R.Beregning().Kontekst();
  EXPECT_EQ(&k, &L().BerParam());
  EXPECT_EQ(k.Doedsfald, 1);
  EXPECT_EQ(k.UskiftetBo, 1);
  EXPECT_EQ(k.AfdoedPerson, 1);
  EXPECT_EQ(k.Gift, 1);
  EXPECT_EQ(&R.Beregning().Stamdata, &LStam());
  EXPECT_EQ(ReadFileBytes(Path()), foer);
  EXPECT_EQ(std::filesystem::last_write_time(Path()), mtime);

  // A second customer replaces the first, context and all.
  Stam().DodPerson = 1;
  Felt("2207").SetBel(1, 1, 7);
  Laes();
  EXPECT_EQ(LFelt("2207").GetBel(1, 1), 7);
  EXPECT_EQ(R.Beregning().Kontekst().Doedsfald, 0);
}

TEST_F(KonvRegler, MissingFileAndLaterLayoutAreRefusedWithTheirReason) {
  try {
    R.Indlaes(Box.File("findes.9D1"));
    ADD_FAILURE() << "a missing file was read";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("Kundefilen findes ikke"), std::string::npos) << e.Message();
  }
  EXPECT_THROW(R.Beregning(), Exception);

  Laes();
  TPrvdStrmObj s;
  const std::string h = s.ReadFileHeaderStr(Path());
  s.RewriteHeaderStr(Path(), SetHeaderKindVersion(h, BlockKindSkat, 103));
  const std::string foer = ReadFileBytes(Path());
  try {
    R.Indlaes(Path());
    ADD_FAILURE() << "layout 103 was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), ZediKundeVersionText(103));
  }
  EXPECT_EQ(ReadFileBytes(Path()), foer);
}

TEST_F(KonvRegler, FileWithoutTaxDataGivesANewCustomersRecord) {
  Stam().DodPerson = 3;
  ASSERT_TRUE(SaveStamdataToFile(Path(), W.StamData()));
  R.Session().Kunde().RecInd.Belob("2207").SetBel(1, 1, 5);
  R.Indlaes(Path());
  EXPECT_EQ(LFelt("2207").GetBel(1, 1), 0);
  EXPECT_EQ(L().Kunde().RecInd.Bytes("0184").Value[1], 3);
  EXPECT_EQ(L().Kunde().IndkomstAar, 2009);
  EXPECT_EQ(R.Beregning().Kontekst().AfdoedPerson, 2);
}

// ---- Part-year liability and the full-year conversion ----

TEST_F(KonvRegler, PartYearConversionOfOnePerson) {
  Liable(1, D(1, 7, 2009), D(31, 12, 2009));
  Laes();
  const TStamdataRec& st = LStam();
  EXPECT_EQ(CalcLiableDays(st, 1), 184);
  EXPECT_EQ(GetLiableDays(L().BerParam(), st, 1), 184);
  EXPECT_EQ(GetLiableDays(L().BerParam(), st, 2), 365);
  EXPECT_TRUE(R.Beregning().Tjenester->IsPartYearToConvert(1));
  struct Row {
    const char* Name;
    int Felt;
    double Indtastet, Helaar;
  } rows[] = {
      {"427 is scaled and capped at 42 900", 427, 30000, 42900},
      {"433 is copied", 433, 30000, 30000},
      {"433 copied and capped at 46 000", 433, 50000, 46000},
      {"an ordinary field is scaled", 2207, 18400, 36500},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TFeltCelle c{};
    c.SetBel(1, 1, r.Indtastet);
    CalcHelaarsBeloebPair(L(), r.Felt, c, st, 1);
    EXPECT_NEAR(c.GetBel(1, 2), r.Helaar, 1e-9);
  }
  // Without the cap: 30 000 × 365 / 184.
  EXPECT_NEAR(GetHelaarsBeloeb(L(), 427, st, 1, 30000), 59510.869565, 1e-6);
}

TEST_F(KonvRegler, GroupTotalIsRebuiltFromItsConvertedParts) {
  Liable(1, D(1, 7, 2009), D(31, 12, 2009));
  Felt("2207").SetBel(1, 1, 10000);
  Felt("4207").SetBel(1, 1, 5000);
  Felt("1207").SetBel(1, 2, 99);
  Laes();
  RecalcHelaarsGruppe(L(), 2207, 1);
  EXPECT_NEAR(LFelt("1207").GetBel(1, 2), 10000.0 * 365 / 184 + 5000, 1e-9);
}

TEST_F(KonvRegler, LiableDaysAndMonths) {
  struct Row {
    const char* Name;
    uint8_t DodPerson, DodSkifte;
    uint16_t RegnFra, RegnTil, Fra, Til;
    int32_t Dage, Maaneder;
    double Indtastet, Helaar;  // field 2207 of person 1
  } rows[] = {
      {"whole year", 1, 1, D(1, 1, 2009), D(31, 12, 2009), D(1, 1, 2009), D(31, 12, 2009), 365, 12, 5000, 5000},
      {"deceased of an undivided estate counts months", 2, 2, D(1, 1, 2009), D(31, 12, 2009), D(1, 1, 2009),
       D(15, 6, 2009), 166, 6, 6000, 12000},
      {"both deceased: nobody is the deceased, days count", 4, 2, D(1, 1, 2009), D(31, 12, 2009), D(1, 1, 2009),
       D(15, 6, 2009), 166, 6, 6000, 6000.0 * 365 / 166},
      {"shifted year, liable all year", 1, 1, D(1, 7, 2009), D(30, 6, 2010), D(1, 1, 2009), D(31, 12, 2009), 365,
       12, 5000, 5000},
      // 1 August lies 212 days into 2009; moved back 181 days it is 1 February.
      {"shifted year maps a part-year period backwards", 1, 1, D(1, 7, 2009), D(30, 6, 2010), D(1, 8, 2009),
       D(31, 12, 2009), 334, 5, 3340, 3340.0 * 365 / 334},
      {"shifted year, period before the mapped start: 0 days", 1, 1, D(1, 7, 2009), D(30, 6, 2010), D(1, 1, 2009),
       D(15, 3, 2009), 0, 3, 1000, 0},
      {"deceased with 0 months", 2, 2, D(1, 1, 2009), D(31, 12, 2009), D(15, 3, 2009), D(20, 3, 2009), 6, 0,
       1000, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    Stam().DodPerson = r.DodPerson;
    Stam().DodSkifte = r.DodSkifte;
    Stam().RegnskPerFra = r.RegnFra;
    Stam().RegnskPerTil = r.RegnTil;
    Liable(1, r.Fra, r.Til);
    Laes();
    const TBerParamRec& bp = L().BerParam();
    EXPECT_EQ(CalcLiableDays(LStam(), 1), r.Dage);
    EXPECT_EQ(CalcLiableMonths(bp, LStam(), 1), r.Maaneder);
    TFeltCelle c{};
    c.SetBel(1, 1, r.Indtastet);
    CalcHelaarsBeloebPair(L(), 2207, c, LStam(), 1);
    EXPECT_NEAR(c.GetBel(1, 2), r.Helaar, 1e-9);
  }
}

TEST_F(KonvRegler, BothDeceasedCountForTheEstateListsOfBothPersons) {
  Stam().DodPerson = 4;
  Stam().DodSkifte = 2;
  for (int p = 1; p <= 2; ++p) {
    Liable(p, D(1, 1, 2009), D(15, 6, 2009));
    W.Kunde().RecInd.Bytes(cOfsFelt0184).Value[p - 1] = 2;
  }
  Laes();
  EXPECT_EQ(L().BerParam().AfdoedPerson, 3);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    for (int felt : {214, 2246, 16092, 213, 16046})  // lists 2 and 3
      EXPECT_TRUE(IsFeltExemptFromHelaar(L().BerParam(), LStam(), L().Kunde().RecInd, p, felt)) << felt;
    EXPECT_FALSE(IsFeltExemptFromHelaar(L().BerParam(), LStam(), L().Kunde().RecInd, p, 2207));
  }
}

// ---- Country data and the sections of the foreign-income record ----

class KonvReglerUdland : public KonvRegler {
protected:
  KonvReglerUdland() { InitVirkBeregningRecord(*Rec); }
  void Gem() { StoreVirkBeregningRecord(*Rec, W.ZediKunde(), W.Kunde()); }
  // The record the library reads out of the file.
  std::unique_ptr<TUdlandKompRec> LaesRecord() {
    Gem();
    Laes();
    auto r = std::make_unique<TUdlandKompRec>();
    std::memset(r.get(), 0, sizeof *r);
    LoadVirkBeregningRecord(*r, L().Kunde().GetKomponentMark(), L().ZediKunde(), L().Kunde());
    return r;
  }
  std::unique_ptr<TUdlandKompRec> Rec = std::make_unique<TUdlandKompRec>();
};

TEST_F(KonvReglerUdland, BothPersonsAbsentResetsEverySectionButKeepsNamesAndCodes) {
  for (int s = 1; s <= cUdlandSektioner; ++s)
    for (int p = 1; p <= 2; ++p) Rec->SetSektionFlag(s, p, 1);
  Rec->Blok33AFor(2).SetBel(T33ABlok::OfsGrupper2, 2, 2, 5);
  Rec->Blok33AFor(1).SetPeriodeStart(1, D(1, 3, 2009));
  Rec->Hale3.SetBel(0, 1, 1, 7);
  Rec->Hale20.SetBel(32, 2, 2, 8);
  for (int s = cForsteLandSektion; s <= cSidsteLandSektion; ++s) {
    TLandBlok& b = Rec->Land(s);
    b.SetLandKode(31);
    b.LandNavn().Set("Eget navn");
    b.SetBel(318, 1, 1, 100);
    b.SetBel(2728, 2, 2, 200);
    b.SetPeriodeSlut(2, D(30, 9, 2009));
  }
  std::unique_ptr<TUdlandKompRec> r = LaesRecord();
  ResetUdlandSektioner(*r, 0, 0, {0, 0});
  for (int s = 1; s <= cUdlandSektioner; ++s)
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(r->SektionFlag(s, p), 0) << s << "/" << p;
  EXPECT_EQ(r->Blok33AFor(2).Bel(T33ABlok::OfsGrupper2, 2, 2), 0);
  EXPECT_EQ(r->Blok33AFor(1).PeriodeStart(1), D(1, 1, 2009));
  EXPECT_EQ(r->Hale3.Bel(0, 1, 1), 0);
  EXPECT_EQ(r->Hale20.Bel(32, 2, 2), 0);
  for (int s = cForsteLandSektion; s <= cSidsteLandSektion; ++s) {
    SCOPED_TRACE(s);
    const TLandBlok& b = r->Land(s);
    EXPECT_EQ(b.Bel(318, 1, 1), 0);
    EXPECT_EQ(b.Bel(2728, 2, 2), 0);
    EXPECT_EQ(b.PeriodeSlut(2), D(31, 12, 2009));
    EXPECT_EQ(b.LandKode(), 31);
    // Section 4 gets no country data; the others got theirs while still in use.
    EXPECT_EQ(b.LandNavn().Get(), s == cForsteLandSektion ? "Eget navn" : "USA");
  }
}

TEST_F(KonvReglerUdland, CountryCodesGiveTheirMethodAndRates) {
  struct Row {
    const char* Name;
    int32_t Kode;
    uint8_t Art;                // relief kind after the update
    int32_t Satser[3];          // dividends, interest, royalty
    const char* Navn;
  } rows[] = {
      {"code 0 gives credit", 0, 3, {91, 92, 93}, "Eget"},
      {"code 65 gives credit", 65, 3, {91, 92, 93}, "Eget"},
      {"code 1 keeps its method", 1, 2, {91, 92, 93}, "Eget"},
      {"code 8 keeps the dividends rate", 8, 3, {91, 10, 10}, "Canada (Credit)"},
      {"code 14 keeps the dividends rate", 14, 3, {91, 0, 0}, "Irland"},
      {"code 20 keeps interest and royalty", 20, 1, {28, 92, 93}, "Malaysia"},
      {"code 47 keeps the royalty rate", 47, 3, {15, 12, 93}, "Argentina (Credit)"},
      {"code 55 takes every rate", 55, 1, {0, 0, 0}, "Argentina (Exemption)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TLandBlok& b = Rec->Land(6);
    b.SetLandKode(r.Kode);
    b.SetLempelsesArt(2);
    b.LandNavn().Set("Eget");
    for (int i = 0; i < 3; ++i) b.SetSats(i, 91 + i);
    Rec->SetSektionFlag(6, 2, 1);
    std::unique_ptr<TUdlandKompRec> rec = LaesRecord();
    UpdateUdlandLande(*rec);
    const TLandBlok& l = rec->Land(6);
    EXPECT_EQ(l.LempelsesArt(), r.Art);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.Sats(i), r.Satser[i]) << i;
    EXPECT_EQ(l.LandNavn().Get(), r.Navn);
  }
}

TEST_F(KonvReglerUdland, AmountsAndDataOfAPerson) {
  Rec->SetSektionFlag(7, 1, 1);
  Rec->SetSektionFlag(2, 2, 1);
  struct Row {
    const char* Name;
    std::size_t Ofs;
    int Kolonne;
    double Beloeb;
    bool Har;
  } rows[] = {
      {"0.0004 is no amount", 318, 1, 0.0004, false},
      {"0.001 is one", 318, 1, 0.001, true},
      {"column 2 of a group tested in both columns", 1504, 2, 5, true},
      {"column 2 of a group tested in column 2 only", 1568, 2, 5, true},
      {"column 1 of a group tested in column 2 only", 1568, 1, 5, false},
      {"a group outside the test", 68, 1, 5, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    std::memset(Rec->Land(7).Data + 68, 0, sizeof Rec->Land(7).Data - 68);
    Rec->Land(7).SetBel(r.Ofs, 1, r.Kolonne, r.Beloeb);
    std::unique_ptr<TUdlandKompRec> rec = LaesRecord();
    EXPECT_EQ(HasLandIndkomst(*rec, 0, 1), r.Har);
    EXPECT_EQ(HasLandIndkomst(*rec, 7, 1), r.Har);
    EXPECT_FALSE(HasLandIndkomst(*rec, 0, 2));
  }
  std::unique_ptr<TUdlandKompRec> rec = LaesRecord();
  EXPECT_TRUE(HasVirkDataForPerson(*rec, 0, 1));
  EXPECT_FALSE(HasVirkDataForPerson(*rec, 0, 2)) << "sections 1 to 3 never count";
  EXPECT_TRUE(HasVirkData(*rec, false, true, false, false));
}

TEST(KonvReglerLande, NameOutsideThePositionsLeavesTheOutputs) {
  for (uint16_t pos : {0, 61}) {
    uint8_t kode = 77;
    std::string navn = "urørt";
    GetLandNavn(pos, kode, navn);
    EXPECT_EQ(kode, 77);
    EXPECT_EQ(navn, "urørt");
  }
}

// ---- Field values, lines and stored records ----

TEST_F(KonvRegler, WholeYearTotalsAreTheSumOfTheirPartsColumnOne) {
  const std::vector<int> rutiner = HelaarsGruppeRutiner();
  double v = 100;
  for (int p = 1; p <= 2; ++p)
    for (const char* nr : {"2207", "3207", "4207", "2210", "4210", "2311", "4311", "1243", "4243", "1260", "4260",
                           "5261", "4261", "5266", "4266", "5271", "4271", "5272", "4272", "5281", "4281", "5282",
                           "4282", "5286", "4286", "5288", "4288", "5294", "4294", "5473", "6473"}) {
      Felt(nr).SetBel(p, 1, v += 17);
      Felt(nr).SetBel(p, 2, -1);
    }
  for (const char* nr : {"1207", "1210", "1311", "0243", "0260", "0261", "0266", "0271", "0272", "0281", "0282",
                         "0286", "0288", "0294", "7473"})
    for (int p = 1; p <= 2; ++p) Felt(nr).SetBel(p, 2, 12345);
  Laes();
  for (int p = 1; p <= 2; ++p)
    for (int r : rutiner) RecalcHelaarsGruppe(L(), r, p);
  struct Row {
    const char* Total;
    const char* Dele[2];
  } rows[] = {
      {"1207", {"2207", "4207"}}, {"1210", {"2210", "4210"}}, {"1311", {"2311", "4311"}}, {"0243", {"1243", "4243"}},
      {"0260", {"1260", "4260"}}, {"0261", {"5261", "4261"}}, {"0266", {"5266", "4266"}}, {"0271", {"5271", "4271"}},
      {"0272", {"5272", "4272"}}, {"0281", {"5281", "4281"}}, {"0282", {"5282", "4282"}}, {"0286", {"5286", "4286"}},
      {"0288", {"5288", "4288"}}, {"0294", {"5294", "4294"}}, {"7473", {"5473", "6473"}},
  };
  for (const Row& r : rows)
    for (int p = 1; p <= 2; ++p)
      EXPECT_DOUBLE_EQ(LFelt(r.Total).GetBel(p, 2), LFelt(r.Dele[0]).GetBel(p, 1) + LFelt(r.Dele[1]).GetBel(p, 1))
          << r.Total << " person " << p;
}

TEST_F(KonvRegler, PartYearFieldsWithAndWithoutLines) {
  Liable(1, D(1, 7, 2009), D(31, 12, 2009));
  Felt("5473").SetBel(1, 1, 1840);
  Felt("6473").SetBel(1, 1, 1000);
  Felt("2207").SetBel(1, 1, 1840);
  Felt("2207").SetBel(1, 2, 7);
  AddLines(2207, 1, {920, 460});
  Felt("0433").SetBel(1, 1, 300);
  Laes();

  RecalcHelaarsGruppe(L(), 5473, 1);
  EXPECT_EQ(LFelt("6473").GetBel(1, 2), 1000) << "6473 stays unconverted";
  EXPECT_NEAR(LFelt("7473").GetBel(1, 2), 3650 + 1000, 1e-9);

  // Mode 2 treats only the copied fields.
  RecalcFeltCelle(L(), LFelt("2207"), 2207, 2, 1);
  EXPECT_EQ(LFelt("2207").GetBel(1, 2), 7);
  EXPECT_EQ(dynamic_cast<TSSpcLineObj*>(GetFeltValueObj(L(), 2207, 1, 1)->GetLine(0))->Bel[3], -1);
  RecalcFeltCelle(L(), LFelt("0433"), 433, 2, 1);
  EXPECT_EQ(LFelt("0433").GetBel(1, 2), 300);

  // With lines the full-year amount comes from them, each line's fourth amount rewritten.
  RecalcFeltCelle(L(), LFelt("2207"), 2207, 1, 1);
  EXPECT_NEAR(LFelt("2207").GetBel(1, 2), 2737.5, 1e-9);
  const TSSpcFelt0Obj& v = *GetFeltValueObj(L(), 2207, 1, 1);
  EXPECT_NEAR(dynamic_cast<TSSpcLineObj*>(v.GetLine(0))->Bel[3], 1825, 1e-9);
  EXPECT_NEAR(dynamic_cast<TSSpcLineObj*>(v.GetLine(1))->Bel[3], 912.5, 1e-9);
  TFeltCelle c = LFelt("2207");
  SumFeltLinesToCelle(L(), c, 2207, 1, 1);
  EXPECT_EQ(c.GetBel(1, 1), 1380);
  TFeltCelle uden = LFelt("0433");
  SumFeltLinesToCelle(L(), uden, 433, 1, 1);
  EXPECT_EQ(uden.GetBel(1, 1), 300) << "a field without lines keeps its cell";
}

TEST_F(KonvReglerUdland, ZeroMarkerLeavesTheBufferAndStoreCreatesTheRecord) {
  Gem();
  Laes();
  auto buf = std::make_unique<TUdlandKompRec>();
  std::memset(buf.get(), 0x5A, sizeof *buf);
  L().Kunde().SetKomponentMark(0);
  LoadVirkBeregningRecord(*buf, 0, L().ZediKunde(), L().Kunde());
  EXPECT_EQ(buf->Hoved[0], 0x5A);
  EXPECT_EQ(L().Kunde().GetKomponentMark(), 0);
  LoadVirkBeregningRecord(*buf, 1, L().ZediKunde(), L().Kunde());
  EXPECT_EQ(buf->Land(4).PeriodeStart(1), D(1, 1, 2009));
  EXPECT_EQ(L().Kunde().GetKomponentMark(), 1);

  // A customer without foreign income gets the record at its first store.
  W.ZediKunde().SetHarUdland(false);
  W.Kunde().SetKomponentMark(0);
  Laes();
  ASSERT_FALSE(L().ZediKunde().UdlandActive);
  StoreVirkBeregningRecord(*buf, L().ZediKunde(), L().Kunde());
  EXPECT_TRUE(L().ZediKunde().UdlandActive);
  EXPECT_EQ(L().Kunde().GetKomponentMark(), 1);
  EXPECT_EQ(L().ZediKunde().UdlandObj->Record.size(), sizeof(TUdlandKompRec));
}

TEST_F(KonvRegler, ShiftedIncomeYearOrForeignAmountsSplitTheContribution) {
  Laes();
  TDataKilde k{L().Kunde(), L().Sum1(), L().BerParam(), LStam(), &L().ZediKunde(), {}};
  EXPECT_FALSE(HasUdlandBeloeb(k, 1, 1));
  L().Sum1().Sum(67).SetBel(2, 2, 1);
  EXPECT_TRUE(HasUdlandBeloeb(k, 2, 2));
  EXPECT_FALSE(HasUdlandBeloeb(k, 2, 1));
  EXPECT_TRUE(R.Beregning().Tjenester->HasUdlandBeloeb(2, 2)) << "the services ask the same test";

  Stam().RegnskPerFra = D(1, 2, 2009);
  Stam().RegnskPerTil = D(31, 1, 2010);
  Laes();
  const TDataKilde forskudt{L().Kunde(), L().Sum1(), L().BerParam(), LStam(), &L().ZediKunde(), {}};
  for (int p = 1; p <= 2; ++p) {
    EXPECT_TRUE(HasUdlandBeloeb(forskudt, p, 1));
    EXPECT_TRUE(R.Beregning().Tjenester->HasUdlandBeloeb(p, 2));
  }
}

TEST_F(KonvRegler, PropertiesAndBusinessAccountsOfTheFile) {
  auto e = std::make_unique<TSSpcEjdObj>();
  e->Record.fill(0x21);
  AddEjendom(W, std::move(e));
  AddVirkRegnskOpl(W);
  Laes();
  bool har = false;
  EXPECT_EQ(GetEjendomCount(L(), har), 1);
  EXPECT_TRUE(har);
  TEjendomRec rec;
  GetEjendomRecord(L(), 1, rec);
  const auto& linje = dynamic_cast<const TSSpcEjdObj&>(*L().ZediKunde().Ejendomme->GetItem(0));
  EXPECT_EQ(std::memcmp(&rec, linje.Record.data(), sizeof rec), 0) << "the whole record";
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&rec)[0], 0x21);
  EXPECT_EQ(GetEjendomCount(L(), har), 1) << "the property stays in the list";

  TVirkRegnskOplRec v;
  std::memset(&v, 0, sizeof v);
  v.CVR.Set("12345678");
  v.BelobFelter[3].SetBel(2, 1, 4711);
  PutVirkRegnskOplRecord(L(), 1, v);
  TVirkRegnskOplRec ud;
  GetVirkRegnskOplRecord(L(), 1, ud);
  EXPECT_EQ(ud.CVR.Get(), "12345678");
  EXPECT_EQ(ud.BelobFelter[3].GetBel(2, 1), 4711);
}

// ---- Resetting a person ----

TEST_F(KonvRegler, ResetOfAPersonColumn) {
  for (const char* nr : {"2207", "8357", "6358", "7358", "9001"})
    for (int c = 1; c <= 2; ++c) Felt(nr).SetBel(1, c, 50 + c);
  W.Kunde().RecInd.Bytes("2102").Value[0] = 1;
  Laes();
  TIndRec& ri = L().Kunde().RecInd;
  struct Row {
    const char* Name;
    uint8_t Foer;  // field 2901
    bool Tving;
    uint8_t Efter;
  } rows[] = {
      {"1 survives", 1, false, 1},
      {"2 survives", 2, false, 2},
      {"forced", 2, true, 1},
      {"another value takes the setting", 7, false, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    ri.Bytes("2901").Value[0] = r.Foer;
    ClearPersonFelter(1, 1, r.Tving, ri, 1);
    EXPECT_EQ(ri.Bytes("2901").Value[0], r.Efter);
  }
  EXPECT_EQ(ri.Belob("2207").GetBel(1, 1), 0);
  EXPECT_EQ(ri.Belob("9001").GetBel(1, 1), 0);
  EXPECT_EQ(ri.Belob("2207").GetBel(1, 2), 52) << "column 2 is left";
  for (const char* nr : {"8357", "6358", "7358"}) EXPECT_EQ(ri.Belob(nr).GetBel(1, 1), 51) << nr;
  EXPECT_EQ(ri.Bytes("2102").Value[0], 0);
  EXPECT_EQ(ri.Bytes("0184").Value[0], 3);
  EXPECT_EQ(ri.Dato("2911").Value[0], D(31, 12, 2009));
}

TEST_F(KonvRegler, SchemeChoiceClearsTheFieldsItExcludes) {
  const char* felter[] = {"0205", "0226", "0227", "0241", "0230", "0440", "0445", "0431", "0432", "0434", "0280"};
  for (const char* nr : felter)
    for (int c = 1; c <= 2; ++c) Felt(nr).SetBel(2, c, 9);
  Laes();
  TIndRec& ri = L().Kunde().RecInd;
  struct Row {
    uint8_t Ordning;
    int Ryddede;  // the first n fields of the list
    int Fra;
  } rows[] = {{0, 0, 0}, {4, 0, 0}, {1, 7, 0}, {2, 4, 7}, {3, 11, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Ordning);
    for (const char* nr : felter)
      for (int c = 1; c <= 2; ++c) ri.Belob(nr).SetBel(2, c, 9);
    ri.Bytes("0184").Value[1] = r.Ordning;
    ClearFravalgteFelter(ri, 2);
    for (int i = 0; i < 11; ++i) {
      const bool ryddet = i >= r.Fra && i < r.Fra + r.Ryddede;
      for (int c = 1; c <= 2; ++c) EXPECT_EQ(ri.Belob(felter[i]).GetBel(2, c), ryddet ? 0 : 9) << felter[i];
    }
  }
}

}  // namespace
