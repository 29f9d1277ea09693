// The transfers' access to 2008 and 2007 customer files: the persons a conversion works on, the
// property copy, the tax record with its foreign-income marker, reads that fail as "not read",
// and the earlier file left exactly as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "konv/glaaradgang.h"
#include "tests/data/glaarfixture.h"

using namespace glfix;

namespace {

std::string Ejendom(char fill) {
  std::string e(1251, fill);
  e[0] = 3;
  e[333] = 1;
  return e;
}

}  // namespace

TEST(GlAarAdgang, DeceasedCodesGiveThePersonsConverted) {
  struct Row { uint8_t Kode; int First, Last; };
  for (const Row& r : {Row{0, 1, 2}, Row{1, 1, 2}, Row{2, 2, 2}, Row{3, 1, 1}, Row{4, 2, 1}, Row{5, 1, 2}}) {
    const auto [a1, a2] = glaar::AfdoedPar(r.Kode);
    const glaar::TPersonInterval p = glaar::LevendePersoner(a1, a2);
    EXPECT_EQ(p.First, r.First) << int(r.Kode);
    EXPECT_EQ(p.Last, r.Last) << int(r.Kode);
  }
}

TEST(GlAarAdgang, PropertyCopyAndTaxRecordWithForeignMarker) {
  TTempDir dir;
  TSkatKunde k;
  k.Felter = {Belob("2088", 88), Belob("0200", 200)};
  k.Udland = true;
  k.Ejendomme = {Ejendom(0x33)};
  const std::string file = dir.File("10001.8D1");
  SkrivFil(file, {{"SKATKUNDE", k.Bytes()}}, {});

  glaar::TGlAarAdgang<2008> a;
  auto z = a.LoadZediKunde(file);
  ASSERT_TRUE(z) << a.LaesFejl();
  glaar::TGlEjendomRec rec;
  rec.fill(0x77);
  a.GetEjendom(*z, 0, rec);
  EXPECT_EQ(glaar::TGlAarAdgang<2008>::IsEjendomTom(rec), 3);
  EXPECT_TRUE(glaar::TGlAarAdgang<2008>::GetEjendomAfhaendet(rec));
  EXPECT_EQ(rec[1], 0x33);
  EXPECT_EQ(rec[1250], 0);  // cleared on reading
  EXPECT_THROW(a.GetEjendom(*z, 1, rec), ERangeError);

  TVirkRegnskOplRec linje;
  a.GetVirkRegnskOpl(*z, 0, linje);
  EXPECT_EQ(linje.CVR.Get(), "00000000");

  const auto& r = a.PrepareRecord(*z);
  uint32_t ofs2088 = 0;
  for (const auto& f : glaar::FeltMap(2008))
    if (std::string(f.Nr) == "2088") ofs2088 = f.Ofs;
  double v = 0;
  int32_t mark = 0;
  std::memcpy(&v, r.FeltOmraade() + ofs2088, 8);
  std::memcpy(&mark, r.FeltOmraade() + ofs2088 + 8, 4);
  EXPECT_EQ(v, 88);
  EXPECT_EQ(mark, 1);
  std::memcpy(&v, r.FeltOmraade(), 8);
  EXPECT_EQ(v, 200);

  z->UdlandActive = false;
  const auto& u = a.PrepareUreguleretRecord(*z);
  std::memcpy(&mark, u.FeltOmraade() + ofs2088 + 8, 4);
  EXPECT_EQ(mark, 0);
  EXPECT_NE(a.Record(), a.UreguleretRecord());
}

TEST(GlAarAdgang, FailedReadsComeBackAsNotReadWithTheirText) {
  TTempDir dir;
  TSkatKunde k;
  TSStrengFeltObj tekst;
  tekst.SetFeltNr("9003");
  k.Felter = {RecordOf(tekst)};
  const std::string file = dir.File("10001.8D1");
  SkrivFil(file, {{"SKATKUNDE", k.Bytes()}}, {});

  glaar::TGlAarAdgang<2008> a;
  EXPECT_FALSE(a.LoadZediKunde(file));
  EXPECT_NE(a.LaesFejl().find("ID not found:9066"), std::string::npos) << a.LaesFejl();
  EXPECT_FALSE(a.LoadStamdata(file));  // simply missing: no text
  EXPECT_EQ(a.LaesFejl(), "");
  EXPECT_FALSE(a.LoadDoedsbo(dir.File("findes.ikke")));
  EXPECT_NE(a.LaesFejl(), "");

  WriteFileBytes(dir.File("skrald.7D1"), std::string(600, '\x5A'));
  glaar::TGlAarAdgang<2007> b;
  EXPECT_FALSE(b.LoadZediKunde(dir.File("skrald.7D1")));
  // No record-stream file at all: refused as damaged, by its name.
  EXPECT_NE(b.LaesFejl().find(dir.File("skrald.7D1") + " er beskadiget ved byte 0: filen har intet læsbart filhoved"),
            std::string::npos)
      << b.LaesFejl();
  // A property list that does not read says so.
  TSkatKunde d;
  d.Ejendomme = {Ejendom(0)};
  d.EjendomId = 9046;
  SkrivFil(dir.File("d.7D1"), {{"SKATKUNDE", d.Bytes()}}, {});
  EXPECT_FALSE(b.LoadZediKunde(dir.File("d.7D1")));
  EXPECT_EQ(b.LaesFejl(), "Ejendomme kunne ikke indlæses");
}

TEST(GlAarAdgang, EarlierFileIsNeverChanged) {
  TTempDir dir;
  TSkatKunde k;
  k.Ejendomme = {Ejendom(1)};
  std::string stam(1715, '\0');
  const std::string file = dir.File("10001.8D1");
  SkrivFil(file, {{"STAMDATA", Stamdata(stam)}, {"SKATKUNDE", k.Bytes()}}, {});
  const auto past = std::filesystem::last_write_time(file) - std::chrono::hours(3);
  std::filesystem::last_write_time(file, past);
  const std::string before = ReadFileBytes(file);
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);  // a write would fail loudly

  glaar::TGlAarAdgang<2008> a;
  EXPECT_TRUE(a.LoadZediKunde(file)) << a.LaesFejl();
  EXPECT_TRUE(a.LoadStamdata(file)) << a.LaesFejl();
  EXPECT_FALSE(a.LoadDoedsbo(file));
  glaar::TGlAarAdgang<2007> b;
  EXPECT_TRUE(b.LoadZediKunde(file)) << b.LaesFejl();
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(std::filesystem::last_write_time(file), past);
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST(GlAarAdgang, LoadersLiveWithTheAccessObjectAndLeaveTheProgramsListAlone) {
  TTempDir dir;
  TSkatKunde k;
  const std::string file = dir.File("10001.8D1");
  SkrivFil(file, {{"SKATKUNDE", k.Bytes()}}, {});
  TPrvdLoadListObj* program = PrvdLoaders();
  try {
    glaar::TGlAarAdgang<2008> a;
    ASSERT_TRUE(a.LoadZediKunde(file));
    throw std::runtime_error("the transfer fails");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(PrvdLoaders(), program);
  // Two years side by side, each with its own loaders.
  glaar::TGlAarAdgang<2008> a;
  glaar::TGlAarAdgang<2007> b;
  EXPECT_TRUE(a.LoadZediKunde(file));
  EXPECT_TRUE(b.LoadZediKunde(file));
}
