// The business block in a customer file: byte for byte round trip against a checked-in fixture,
// the refusal of blocks the module cannot hold, the 2008 records, and other blocks' saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/kundefilskader.h"
#include "common/tempenv.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "data/virkkunde.h"
#include "virktestutil.h"

namespace {

std::string Bytes(const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); }

class VirkKundeBlok : public ::testing::Test {
protected:
  void SetUp() override { (new TVObjLoad(RecSize()))->Register(); }
  virtual int RecSize() const { return cVirkRecSize; }
  TPrvdLoaderScope Loaders;
  TTempDir Dir;
  std::string Fil = Dir.File("1234567.9D1");
};

TEST_F(VirkKundeBlok, NewCustomerWithTwoBusinessesMatchesTheFixtureAfterSaveAndReopen) {
  TVirkFixture f;
  AddVirksomhed(f.S);
  AddVirksomhed(f.S);
  TPrvdVirkKundeObj blok;
  f.S.StoreToBlock(blok);
  ASSERT_TRUE(SaveVirkKundeToFile(Fil, blok));

  auto igen = LoadVirkKundeFromFile(Fil);
  ASSERT_NE(igen, nullptr);
  TVirkSession s;
  s.AllocVirkData();
  s.LoadFromBlock(*igen);
  ASSERT_EQ(s.Data().AntalVirk, 2);
  const std::string got = Bytes(&s.VirkKunde(), sizeof(TVirkKundeRecord)) + Bytes(&s.Virk(1), sizeof(TVirkRecord)) +
                          Bytes(&s.Virk(2), sizeof(TVirkRecord));
  // KV_FIXTURE_OUT=FILE writes the records, to renew the fixture after a deliberate change.
  if (const char* o = std::getenv("KV_FIXTURE_OUT")) std::ofstream(o, std::ios::binary) << got;
  std::ifstream in(std::string(KV_FIXTURES) + "/virk/nykunde2virk.bin", std::ios::binary);
  const std::string want((std::istreambuf_iterator<char>(in)), {});
  EXPECT_TRUE(got == want) << "records differ from the fixture";

  // The defaults of a new business where the file format puts them.
  const auto* r = reinterpret_cast<const uint8_t*>(&s.Virk(2));
  double d;
  std::memcpy(&d, r + 45, 8);
  EXPECT_EQ(d, 100.0);
  EXPECT_EQ(r[53], 1);
  std::memcpy(&d, r + 63, 8);
  EXPECT_EQ(d, 12.0);
  EXPECT_EQ(r[72], 1);
  EXPECT_EQ(r[81], 1);
  EXPECT_EQ(Bytes(r + 430, 9), std::string("\x08" "00000000"));
  std::memcpy(&d, r + 0, 8);
  EXPECT_EQ(d, 100.0);  // stamped on save
  uint16_t w;
  std::memcpy(&w, r + 42, 2);
  EXPECT_EQ(w, 2);  // numbered from NextVirkId
  EXPECT_EQ(s.VirkKunde().NextVirkId, 3);
}

TEST_F(VirkKundeBlok, BlocksTheModuleCannotHoldAreRefusedOnLoad) {
  auto blokMed = [](int antal, uint8_t person) {
    auto b = std::make_unique<TPrvdVirkKundeObj>();
    for (int i = 0; i < antal; ++i) {
      TVirkRecord r{};
      r.DriftPerson = person;
      auto v = std::make_unique<TVVirkObj>();
      v->SetRecord(r);
      b->VirkListe->Add(v.release());  // past AddVirk's own limit, as a damaged file would be
    }
    return b;
  };
  struct {
    int Antal;
    uint8_t Person;
    bool Ok;
  } cases[] = {{20, 2, true}, {21, 1, false}, {1, 0, false}, {1, 3, false}, {0, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Antal) + " run by " + std::to_string(c.Person));
    auto b = blokMed(c.Antal, c.Person);
    ASSERT_TRUE(SaveVirkKundeToFile(Fil, *b));
    if (c.Ok) {
      auto igen = LoadVirkKundeFromFile(Fil);
      ASSERT_NE(igen, nullptr);
      EXPECT_EQ(igen->GetVirkCount(), c.Antal);
      EXPECT_EQ(igen->GetVirk(c.Antal), nullptr);
    } else {
      EXPECT_THROW(LoadVirkKundeFromFile(Fil), EVirkKundeFejl);
    }
  }
  auto fuld = blokMed(20, 1);
  EXPECT_THROW(fuld->AddVirk(std::make_unique<TVVirkObj>()), ERangeError);
}

// The load routine never gives "no block" for a block it cannot read: each damage raises with
// the file named, and the file is not touched.
TEST_F(VirkKundeBlok, ADamagedBlockOrOneOfAnotherVersionIsNeverReadAsNone) {
  TVirkFixture f;
  AddVirksomhed(f.S);
  TPrvdVirkKundeObj blok;
  f.S.StoreToBlock(blok);
  ASSERT_TRUE(SaveVirkKundeToFile(Fil, blok));
  const std::string god = ReadFileBytes(Fil);
  for (const kundefilskader::TSkade& c : kundefilskader::VirkSkader()) {
    SCOPED_TRACE(c.Navn);
    const std::string skadet = c.Lav(god);
    WriteFileBytes(Fil, skadet);
    try {
      (void)LoadVirkKundeFromFile(Fil);
      ADD_FAILURE() << "read";
    } catch (const Exception& e) {
      EXPECT_TRUE(kundefilskader::Siger(e.what(), c.Tekst)) << e.what();
      EXPECT_NE(std::string(e.what()).find(Fil), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(Fil), skadet);
  }
  // The good file still reads, with its business.
  WriteFileBytes(Fil, god);
  auto igen = LoadVirkKundeFromFile(Fil);
  ASSERT_NE(igen, nullptr);
  EXPECT_EQ(igen->GetVirkCount(), 1);
}

TEST_F(VirkKundeBlok, OtherBlocksSavedLeaveTheBusinessBlockAsItWas) {
  TVirkFixture f;
  f.Virk().SkemaBeloeb[0] = 123456.75;
  TPrvdVirkKundeObj blok;
  f.S.StoreToBlock(blok);
  TPrvdStamdataObj stam;
  ASSERT_TRUE(SaveStamdataToFile(Fil, stam));
  ASSERT_TRUE(SaveVirkKundeToFile(Fil, blok));
  stam.Rec.CivilSt = 2;
  ASSERT_TRUE(SaveStamdataToFile(Fil, stam));  // the tax module rewrites its own blocks
  auto igen = LoadVirkKundeFromFile(Fil);
  ASSERT_NE(igen, nullptr);
  TVirkKundeRecord k1, k2;
  std::vector<TVirkRecord> v1, v2;
  blok.GetRecords(k1, v1);
  igen->GetRecords(k2, v2);
  ASSERT_EQ(v2.size(), 1u);
  EXPECT_EQ(Bytes(&k1, sizeof k1), Bytes(&k2, sizeof k2));
  EXPECT_EQ(Bytes(v1.data(), sizeof(TVirkRecord)), Bytes(v2.data(), sizeof(TVirkRecord)));
}

TEST_F(VirkKundeBlok, CopyGivesIndependentRecords) {
  TVirkFixture f;
  f.Virk();
  TPrvdVirkKundeObj a;
  f.S.StoreToBlock(a);
  auto b = std::unique_ptr<TPrvdVirkKundeObj>(static_cast<TPrvdVirkKundeObj*>(a.CreateCopy().release()));
  TVirkRecord r{};
  r.DriftPerson = 2;
  b->GetVirk(0)->SetRecord(r);
  TVirkRecord ra;
  a.GetVirk(0)->GetRecord(ra);
  EXPECT_EQ(ra.DriftPerson, 1);
}

class VirkKunde2008 : public VirkKundeBlok {
protected:
  int RecSize() const override { return cVirkRec2008Size; }
};

TEST_F(VirkKunde2008, A2008BlockGives3403ByteRecords) {
  TPrvdVirkKundeObj b;
  TVirkRecord2008 r{};
  r.DriftPerson = 2;
  r.Hale.Omdannet = 1;       // the conversion mark at 2987
  r.Hale.OmdannetAndel = 60;  // and the share at 2988
  auto v = std::make_unique<TVVirkObj>(cVirkRec2008Size);
  v->SetRecord(r);
  b.VirkListe->Add(v.release());
  ASSERT_TRUE(SaveVirkKundeToFile(Fil, b));

  auto igen = LoadVirkKundeFromFile(Fil);
  ASSERT_NE(igen, nullptr);
  ASSERT_EQ(igen->GetVirk(0)->RecSize(), 3403);
  TVirkKundeRecord k;
  std::vector<TVirkRecord2008> virk;
  igen->GetRecords(k, virk);
  ASSERT_EQ(virk.size(), 1u);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&virk[0]);
  EXPECT_EQ(bytes[53], 2);
  EXPECT_EQ(bytes[2987], 1);
  double d;
  std::memcpy(&d, bytes + 2988, 8);
  EXPECT_EQ(d, 60.0);
  TVirkRecord r2009;
  EXPECT_THROW(igen->GetVirk(0)->GetRecord(r2009), ERangeError);
}

}  // namespace
