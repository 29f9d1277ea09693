#include <gtest/gtest.h>

#include "data/anlaeg.h"
#include "data/prvdhead.h"
#include "data/prvdlbnr.h"
#include "data/prvdopr.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "anlaegfixture.h"
#include "datatestutil.h"

namespace {

TPrvdOprObj* Opr(const std::string& name, const std::string& id) {
  auto* o = new TPrvdOprObj;
  o->SetName(name);
  o->SetId(id);
  return o;
}

}  // namespace

TEST(PrvdOpr, InitialsTakeFourBytesAndCompareExactly) {
  TTempDir dir;
  const std::string file = dir.File("BRUGERID.DAT");
  TPrvdOprListObj list;
  list.AddOpr(Opr("Søren", "s"));
  list.AddOpr(Opr("Anna", "ABCD"));  // cut to three
  ASSERT_TRUE(SaveOprListToFile(file, list));
  EXPECT_EQ(list.GetOprCount(), 2);  // the caller keeps its list
  EXPECT_EQ(list.GetBookMarkStr(), "OPERATOERLIST");
  const std::string bytes = ReadFileBytes(file);
  // first entry: id 8040, name, then the initials as length byte and three places
  const std::string entry = LE<uint16_t>(8040) + PStr("S\xF8ren") + std::string("\x01s\0\0", 4);
  EXPECT_NE(bytes.find(entry), std::string::npos);

  auto back = LoadOprListFromFile(file);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->GetOprCount(), 2);
  EXPECT_EQ(back->GetOpr(0)->GetName(), "Søren");
  EXPECT_EQ(back->GetOpr(1)->GetId(), "ABC");
  EXPECT_EQ(back->IndexOfId("ABC"), 1);
  EXPECT_EQ(back->IndexOfId("abc"), -1);
  EXPECT_EQ(back->IndexOfId("S"), -1);
  EXPECT_EQ(back->GetOpr(2), nullptr);
  back->DeleteOpr(5, true);  // beyond the count: nothing
  back->DeleteOpr(0, true);
  EXPECT_EQ(back->GetOprCount(), 1);
}

TEST(PrvdOpr, UsersFileIsRewrittenWhole) {
  TTempDir dir;
  const std::string file = dir.File("BRUGERID.DAT");
  TPrvdOprListObj first;
  for (int i = 0; i < 5; ++i) first.AddOpr(Opr("Bruger " + std::to_string(i), "B" + std::to_string(i)));
  ASSERT_TRUE(SaveOprListToFile(file, first));
  TPrvdOprListObj second;
  second.AddOpr(Opr("Eneste", "EN"));
  ASSERT_TRUE(SaveOprListToFile(file, second));
  auto back = LoadOprListFromFile(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetOprCount(), 1);
  EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(PrvdOpr, NoListFromOtherFiles) {
  TTempDir dir;
  const std::string file = dir.File("BRUGERID.DAT");
  TPrivDataObj access;
  auto other = std::make_unique<TPrvdDataBlockObj>();
  other->SetBookMarkStr("ANDET");
  access.AddBlock(std::move(other));
  ASSERT_TRUE(access.SaveAllToFile(file, true));
  EXPECT_EQ(LoadOprListFromFile(file), nullptr);
  // A container of another version gives no list either.
  TPrvdStrmObj s;
  s.RewriteHeaderStr(file, SetHeaderKindVersion(BuildHeaderStr(""), 0, 101));
  EXPECT_EQ(LoadOprListFromFile(file), nullptr);
}

TEST(PrvdCountries, ReadWhereFound) {
  TTempDir dir;
  const std::string file = dir.File("a.9D1");
  TPrvdLandeListObj lande;
  lande.SetBookMarkStr("LANDE");
  auto* dk = new TPrvdLandeObj;
  dk->Id->SetValue("DK");
  dk->Name->SetValue("Danmark");
  lande.LandeList->Add(dk);
  TPrivDataObj access;
  ASSERT_TRUE(access.SaveBlock(file, true, lande, false));
  auto back = LoadBlockAs<TPrvdLandeListObj>(file, "LANDE");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->LandeList->GetCount(), 1);
  auto& c = dynamic_cast<TPrvdLandeObj&>(*back->LandeList->GetItem(0));
  EXPECT_EQ(c.Id->GetValue(), "DK");
  EXPECT_EQ(c.Name->GetValue(), "Danmark");
}

TEST(PrvdLbnr, CommentAndCarryOver) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  TPrvdLbnrKommentarObj comment;
  comment.Kommentar->SetValue("Ægtefællen");
  ASSERT_TRUE(SaveLbnrKommentarToFile(file, comment));  // creates the file
  EXPECT_EQ(LoadOverfoerselFromFile(file), nullptr);
  TPrvdOverfoerselObj over;
  over.SidsteAar->SetValue("1234.8D1");
  ASSERT_TRUE(SaveOverfoerselToFile(file, over));  // appends to it
  auto c = LoadLbnrKommentarFromFile(file);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Kommentar->GetValue(), "Ægtefællen");
  auto o = LoadOverfoerselFromFile(file);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->SidsteAar->GetValue(), "1234.8D1");
  for (auto* f : {&o->ForrigeAar, &o->SidsteZedi, &o->SidsteVirk, &o->SidstePR, &o->SidsteVP})
    EXPECT_EQ((*f)->GetValue(), "");
  EXPECT_EQ(o->GetBookMarkStr(), "OVERFOERSEL");
}

TEST(PrvdLbnr, WrongMemberClassIsADamagedBlock) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  // A comment block whose member record is a long string instead of a short one.
  const std::string body = LE<uint16_t>(8090) + PStr("") + PStr("LBNRKOMMENTAR") + LE<int32_t>(0) +
                           LE<uint16_t>(112) + LE<int32_t>(1) + "x";
  const int32_t tail = 268 + static_cast<int32_t>(body.size());
  WriteFileBytes(file, HeadBytes(BuildHeaderStr("")) + body + TailBytes({{268, "LBNRKOMMENTAR"}}, tail));
  EXPECT_THROW(LoadLbnrKommentarFromFile(file), EStrmDskError);
}

TEST(PrvdAnlaeg, VersionOfTheBookmarkHeaderDecides) {
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  TPrvdLoaderScope loaders;
  (new TASObjLoad)->Register();
  struct Row {
    int32_t version;
    int count;
    bool read;
    double amount24;
  };
  const Row rows[] = {{100, 22, true, 0.0}, {101, 24, true, 123.0}, {102, 24, false, 0.0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.version);
    WriteAnlaegFil(file, r.version, AnlaegRaekke(r.count));
    TKVAnlaegValidatorObj v;
    auto b = LoadASData2SkFromFile(file, v);
    EXPECT_EQ(GetAnlaegVersion(), r.version);
    ASSERT_EQ(b != nullptr, r.read);
    if (!b) continue;
    EXPECT_EQ(b->Beloeb[0], 100.0);
    EXPECT_EQ(b->Beloeb[21], 121.0);
    EXPECT_EQ(b->Beloeb[22], r.count > 22 ? 122.0 : 0.0);
    EXPECT_EQ(b->Beloeb[23], r.amount24);
  }
  // No program writes a version of 0 or below: damage, told with the file and the version, never
  // a hand-over of the oldest layout.
  for (int32_t version : {0, -1}) {
    SCOPED_TRACE(version);
    WriteAnlaegFil(file, version, AnlaegRaekke(24));
    TKVAnlaegValidatorObj v;
    try {
      (void)LoadASData2SkFromFile(file, v);
      ADD_FAILURE() << "read";
    } catch (const ESDDamagedFile& e) {
      EXPECT_EQ(std::string(e.what()), file + " er beskadiget: blokken ANLAEG2SK har versionsnummer " +
                                           std::to_string(version) + ", som intet program skriver");
    }
  }
}

TEST(PrvdAnlaeg, EqualityLooksAtEveryAmount) {
  TASData2SkObj a, b;
  EXPECT_TRUE(a.IsEqual(&b));
  b.Beloeb[23] = 1.0;
  EXPECT_FALSE(a.IsEqual(&b));
  auto copy = b.CreateCopy();
  EXPECT_TRUE(b.IsEqual(copy.get()));
  TASBasisObj basis;
  EXPECT_FALSE(basis.IsEqual(&a));
  // Without a bookmark header the block is not read.
  TTempDir dir;
  const std::string file = dir.File("1234.9D1");
  TPrivDataObj access;
  ASSERT_TRUE(access.SaveBlock(file, true, a, false));
  TASData2SkValidatorObj v;
  EXPECT_EQ(LoadASData2SkFromFile(file, v), nullptr);
}

// Read whole, write whole, compare bytes, and once more: a format that flips is caught the
// second time.
TEST(PrvdRoundTrip, CustomerFileReadAndWrittenWholeIsByteIdentical) {
  TTempDir dir;
  const std::string a = dir.File("a.9D1"), b = dir.File("b.9D1"), c = dir.File("c.9D1");
  TPrvdStamdataObj st;
  st.Rec.Navn1.Set("Åse Ørum");
  st.Rec.KommuneNrFindes = 1;
  st.Rec.RegnskPerFra = 39812;
  st.Rec.RegnskPerTil = 40176;
  st.Rec.Ukendt1249[3] = 0xEE;
  ASSERT_TRUE(SaveStamdataToFile(a, st));
  TPrvdLbnrKommentarObj lb;
  lb.Kommentar->SetValue("kommentar");
  ASSERT_TRUE(SaveLbnrKommentarToFile(a, lb));
  TPrvdOverfoerselObj ov;
  ov.SidsteVP->SetValue("a.8D1");
  ASSERT_TRUE(SaveOverfoerselToFile(a, ov));
  std::string from = a;
  for (const std::string& to : {b, c}) {
    TPrivDataObj all;
    ASSERT_TRUE(all.LoadAllFromFile(from));
    ASSERT_EQ(all.GetBlockCount(), 3);
    ASSERT_TRUE(all.SaveAllToFile(to, true));
    EXPECT_EQ(ReadFileBytes(to), ReadFileBytes(a)) << to;
    from = to;
  }
}
