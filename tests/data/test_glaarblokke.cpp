// Reading 2008 and 2007 customer files made byte by byte as those years stored them: the
// upgrades of older field lists, the property clearings, the foreign-income record's size, the
// business lines, the loss and estate blocks and the master data's period repair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "base/numdate.h"
#include "data/aarsblokke.h"
#include "data/prvdhead.h"
#include "data/sindobj.h"
#include "data/stamdatarec.h"
#include "common/kundefilskader.h"
#include "glaarfixture.h"

using namespace glfix;

namespace {

// The stored field list of layout 107: every field of the year's map but Uden, 1201 at 1201.
std::string AlleFelter(int year, const std::vector<std::string>& uden = {}) {
  TObjList felter;
  for (const auto& f : glaar::FeltMap(year)) {
    if (std::find(uden.begin(), uden.end(), f.Nr) != uden.end()) continue;
    auto obj = NewFeltObj(f.Art, f.Nr);
    if (std::string(f.Nr) == "1201") dynamic_cast<TSDoubFeltObj&>(*obj).GetValue(1, 1).Amount = 1201;
    felter.Add(obj.release());
  }
  return RecordOf(felter);
}

const std::vector<std::string> kOpg08v100 = {"0355", "0356", "0352", "0331", "0232", "1023", "0475"};
const std::vector<std::string> kOpg08v101 = {"0334", "4334", "5334", "0335", "0336", "4336", "5336", "0337",
                                             "0338", "4338", "5338", "0339", "4339", "5339", "0727", "1334",
                                             "1335", "1336", "9334", "9336", "8334", "8336", "7336", "6357",
                                             "7357", "8357", "6358", "7358", "8358", "1135", "1136", "1137"};
const std::vector<std::string> kOpg07 = {"1117", "1118", "9143", "9160", "9144", "9161", "1119", "0828", "0849",
                                         "1849", "2849", "3849", "0895", "0825", "0931", "0945", "1006", "1007",
                                         "2903", "1017", "1018", "0331", "0232", "1023", "0475"};

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<std::string> Numre(const TObjList& l, int from) {
  std::vector<std::string> n;
  for (int i = from; i < l.GetCount(); ++i) n.push_back(dynamic_cast<TSFeltObj*>(l.GetItem(i))->GetFeltNr());
  return n;
}

template <int Aar>
std::unique_ptr<glaar::TPrvdZediKundeObj<Aar>> LaesSkat(const std::string& file, const TSkatKunde& k, uint16_t v) {
  SkrivFil(file, {{"SKATKUNDE", k.Bytes()}}, {{BlockKindSkat, v}});
  glaar::TAarLaeser<Aar> laeser;
  auto z = laeser.LoadZediKundeFromFile(file);
  EXPECT_EQ(laeser.LastHeaderVersion, v);
  return z;
}

std::string Ejendom(char fill) {
  std::string e(1251, fill);
  e[0] = 2;
  return e;
}

}  // namespace

TEST(GlAar2008, Version100ListGetsItsSevenFieldsAndTheSameRecordAsAFullList) {
  TTempDir dir;
  TSkatKunde gammel;
  gammel.FeltListe = AlleFelter(2008, Plus(kOpg08v100, kOpg08v101));
  const int stored = 457 - 39;
  auto z = LaesSkat<2008>(dir.File("a.8D1"), gammel, 100);
  ASSERT_TRUE(z);
  EXPECT_EQ(Numre(*z->KundeObj->IndObj->Felter, stored), kOpg08v100);

  TSkatKunde fuld;
  fuld.FeltListe = AlleFelter(2008);
  auto z2 = LaesSkat<2008>(dir.File("b.8D1"), fuld, 107);
  ASSERT_TRUE(z2);
  EXPECT_EQ(z2->KundeObj->IndObj->Felter->GetCount(), 457);

  auto rec = std::make_unique<glaar::TKundeRec<2008>>();
  auto rec2 = std::make_unique<glaar::TKundeRec<2008>>();
  glaar::CopyFelterToRecord(*z->KundeObj, *rec, false);
  glaar::CopyFelterToRecord(*z2->KundeObj, *rec2, false);
  EXPECT_EQ(rec->Bytes, rec2->Bytes);
  double v = 0;
  std::memcpy(&v, rec->FeltOmraade(), 8);
  EXPECT_EQ(v, 0);  // 0200
  EXPECT_EQ(rec->Bytes[glaar::cIdTekstOfs], 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rec->Bytes[glaar::cIdTekstOfs + 1]), 7), "Kunde 1");

  // Version 101 gets the second list alone.
  auto z3 = LaesSkat<2008>(dir.File("c.8D1"), gammel, 101);
  ASSERT_TRUE(z3);
  EXPECT_EQ(Numre(*z3->KundeObj->IndObj->Felter, stored), kOpg08v101);
}

TEST(GlAar2008, PropertiesForeignRecordAndBusinessLines) {
  TTempDir dir;
  TSkatKunde k;
  k.Felter = {Belob("2088", 0)};
  k.IdTekst = std::string(40, 'x');
  k.Udland = true;
  k.UdlandRec[0] = 1;
  k.UdlandRec[47623] = 2;
  k.Ejendomme = {Ejendom(char(0xFF)), Ejendom(0x11)};
  TSSpcVirkRegnskOplObj linje;  // a 2009-sized line: its five later flags are not filled
  linje.CVR->SetValue("12345678");
  dynamic_cast<TSBoolFeltObj&>(*linje.FindFelt("1609")).SetValue(1, true);
  dynamic_cast<TSBoolFeltObj&>(*linje.FindFelt("0603")).SetValue(2, true);
  dynamic_cast<TSDoubFeltObj&>(*linje.FindFelt("0686")).GetValue(2, 2).Amount = 686;
  k.VirkLinjer = {RecordOf(linje)};
  auto z = LaesSkat<2008>(dir.File("a.8D1"), k, 107);
  ASSERT_TRUE(z);

  ASSERT_TRUE(z->UdlandObj);
  EXPECT_EQ(z->UdlandObj->Record.size(), 47624u);
  EXPECT_EQ(z->UdlandObj->Record[0], 1);
  EXPECT_EQ(z->UdlandObj->Record[47623], 2);
  ASSERT_EQ(z->EjendomCount(), 2);  // the list after the 180 value objects lies where it should

  const auto& e = z->GetEjendom(0).Record;
  for (std::size_t i = 0; i < e.size(); ++i) {
    const bool nul = i == 909 || i == 910 || i == 1249 || i == 1250 || i == 236 || i == 334 || (i >= 339 && i <= 346);
    ASSERT_EQ(e[i], nul ? 0 : (i == 0 ? 2 : 0xFF)) << "byte " << i;
  }

  TVirkRegnskOplRec rec{};
  z->GetVirkRegnskOpl(0).EarlierYearToRecord(rec);
  EXPECT_EQ(rec.CVR.Get(), "12345678");
  EXPECT_EQ(rec.ByteFelter[0].Value[1], 1);  // 0603 person 2
  for (int i = 16; i < 21; ++i) EXPECT_EQ(rec.ByteFelter[i].Value[0] + rec.ByteFelter[i].Value[1], 0) << i;
  EXPECT_EQ(rec.BelobFelter[25].GetBel(2, 2), 686);

  auto r = std::make_unique<glaar::TKundeRec<2008>>();
  glaar::CopyFelterToRecord(*z->KundeObj, *r, z->UdlandActive);
  EXPECT_EQ(r->Bytes[glaar::cIdTekstOfs], 33);
}

TEST(GlAar2008, OlderBlockWithoutBusinessListGetsANewEarlierYearLine) {
  TTempDir dir;
  TSkatKunde k;
  k.VirkListe = false;
  auto z = LaesSkat<2008>(dir.File("a.8D1"), k, 107);
  ASSERT_TRUE(z);
  ASSERT_EQ(z->GetVirkRegnskOplList().GetCount(), 1);
  EXPECT_EQ(z->GetVirkRegnskOpl(0).Felter->GetCount(), 42);
  EXPECT_EQ(z->GetVirkRegnskOpl(0).CVR->GetValue(), "00000000");
}

TEST(GlAar2007, PropertyClearingByVersionAndUpgradeSteps) {
  TTempDir dir;
  TSkatKunde k;
  k.Ejendomme = {Ejendom(0x22)};
  for (uint16_t v : {105, 106}) {
    auto z = LaesSkat<2007>(dir.File("a.7D1"), k, v);
    ASSERT_TRUE(z);
    const auto& e = z->GetEjendom(0).Record;
    EXPECT_EQ(e[792], 0x22) << v;
    EXPECT_EQ(e[793], v == 105 ? 0 : 0x22) << v;
    EXPECT_EQ(e[908], v == 105 ? 0 : 0x22) << v;
    EXPECT_EQ(e[909], 0) << v;
    EXPECT_EQ(e[911], 0x22) << v;
  }
  // A version-100 list gets every step in order; 105 the last two; 106 and 107 none.
  struct Row { uint16_t V; std::size_t Added; };
  for (const Row& r : {Row{100, 25}, Row{104, 17}, Row{105, 12}, Row{106, 0}, Row{107, 0}}) {
    k.Felter = {Belob("0200", 5)};
    auto z = LaesSkat<2007>(dir.File("b.7D1"), k, r.V);
    ASSERT_TRUE(z);
    const auto n = Numre(*z->KundeObj->IndObj->Felter, 1);
    EXPECT_EQ(n, std::vector<std::string>(kOpg07.end() - static_cast<long>(r.Added), kOpg07.end())) << r.V;
  }
}

TEST(GlAar2007, EstateSlotsAndLossRecordSizes) {
  TTempDir dir;
  // Stream order: slots 1-43, 49-59, 45-48, the 16-bit value, slot 44 (from version 101).
  std::string estate = DataBlok(9150, "DØDSBO");
  for (int s = 1; s <= 43; ++s) estate += Doub(s);
  for (int s = 49; s <= 59; ++s) estate += Doub(s);
  for (int s = 45; s <= 48; ++s) estate += Doub(s);
  estate += Le16(0x4321);
  const std::string med44 = estate + Doub(44);
  for (uint16_t v : {100, 101}) {
    SkrivFil(dir.File("a.7D1"), {{"DØDSBO", v == 100 ? estate : med44}}, {{BlockKindDoedsbo, v}});
    glaar::TAarLaeser<2007> laeser;
    auto obj = laeser.LoadBlock(dir.File("a.7D1"), "DØDSBO");
    auto* bo = dynamic_cast<glaar::TPrvdDoedsboObj<2007>*>(obj.get());
    ASSERT_TRUE(bo) << v;
    for (int s = 1; s <= 59; ++s) {
      if (s != 44) { ASSERT_EQ(bo->Slot(s).GetValue(1).Amount, s) << s; }
    }
    EXPECT_EQ(bo->Slot(44).GetValue(1).Amount, v == 100 ? 0 : 44);
    EXPECT_EQ(bo->Value16, 0x4321);
  }

  struct Row { int Year; uint16_t Id; std::size_t Size; bool Next; };
  for (const Row& r : {Row{2007, 9130, 1131, false}, Row{2007, 9140, 651, true}, Row{2008, 9130, 651, true},
                       Row{2008, 9140, 651, false}}) {
    SCOPED_TRACE(std::to_string(r.Year) + " " + std::to_string(r.Id));
    const std::string file = dir.File("u.dat");
    SkrivFil(file, {{"UNDERSKUD", Underskud(r.Id, r.Size, 7)}}, {});
    std::unique_ptr<TObjStrmBase> obj;
    if (r.Year == 2007) obj = glaar::TAarLaeser<2007>().LoadBlock(file, "UNDERSKUD");
    else obj = glaar::TAarLaeser<2008>().LoadBlock(file, "UNDERSKUD");
    ASSERT_TRUE(obj);
    EXPECT_STREQ(obj->ClassName(), r.Next ? "TPrvdUnderskudObjNext" : "TPrvdUnderskudObjPrev");
    EXPECT_EQ(obj->GetClassId(), r.Id);
  }
  // A 2007 loss record of 2009's size is short: the read fails instead of misreading.
  SkrivFil(dir.File("kort.7D1"), {{"UNDERSKUD", Underskud(9130, 651, 7)}}, {});
  EXPECT_THROW(glaar::TAarLaeser<2007>().LoadBlock(dir.File("kort.7D1"), "UNDERSKUD"), EStrmDskError);
}

TEST(GlAarStamdata, PeriodRepairUsesTheFilesYearAndStoredOrderIsExchanged) {
  TTempDir dir;
  std::string rec(1715, '\0');
  rec[1633] = 1;  // municipality numbers present
  auto put16 = [&](std::size_t ofs, uint16_t v) { std::memcpy(&rec[ofs], &v, 2); };
  auto put32 = [&](std::size_t ofs, uint32_t v) { std::memcpy(&rec[ofs], &v, 4); };
  const std::size_t fra = offsetof(TStamdataRec, RegnskPerFra), til = offsetof(TStamdataRec, RegnskPerTil);
  const std::size_t skpl = offsetof(TStamdataRec, SkplStart), skplSlut = offsetof(TStamdataRec, SkplSlut);
  put32(fra, NoDateNum);
  put32(til, NoDateNum);
  put16(skpl, NoDateNum);
  put16(skplSlut, NoDateNum);
  put32(1629, 0x01020304);
  put32(1636, 0x0A0B0C0D);
  for (int year : {2008, 2007}) {
    SkrivFil(dir.File("s.dat"), {{"STAMDATA", Stamdata(rec)}}, {});
    std::unique_ptr<TPrvdStamdataObj> s;
    if (year == 2008) s = glaar::TAarLaeser<2008>().LoadStamdataSwapped(dir.File("s.dat"));
    else s = glaar::TAarLaeser<2007>().LoadStamdataSwapped(dir.File("s.dat"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Rec.RegnskPerFra, EncodeDateNum(1, 1, year));
    EXPECT_EQ(s->Rec.RegnskPerTil, EncodeDateNum(31, 12, year));
    const auto* b = reinterpret_cast<const uint8_t*>(&s->Rec);
    uint32_t v = 0;
    std::memcpy(&v, b + 1629, 4);
    EXPECT_EQ(v, 0x0A0B0C0Du);
  }
  // The master-data version 107 is refused in both years.
  SkrivFil(dir.File("s.dat"), {{"STAMDATA", Stamdata(rec)}}, {{BlockKindStamdata, 107}});
  EXPECT_FALSE(glaar::TAarLaeser<2007>().LoadStamdataSwapped(dir.File("s.dat")));
}

TEST(GlAar2008, ClassOnlyLaterYearsKnowFailsWithTheUnknownIdText) {
  TTempDir dir;
  TSkatKunde k;
  TSStrengFeltObj tekst;
  tekst.SetFeltNr("9003");
  k.Felter = {Belob("0200"), RecordOf(tekst)};
  SkrivFil(dir.File("a.8D1"), {{"SKATKUNDE", k.Bytes()}}, {});
  glaar::TAarLaeser<2008> laeser;
  try {
    laeser.LoadZediKundeFromFile(dir.File("a.8D1"));
    FAIL() << "read";
  } catch (const ESDIdNotFound& e) {
    EXPECT_NE(std::string(e.what()).find("ID not found:9066"), std::string::npos) << e.what();
  }
  // 2007 does not know the transfer block's class either.
  SkrivFil(dir.File("b.7D1"), {{"OVERFOERSEL", DataBlok(8100, "OVERFOERSEL")}}, {});
  EXPECT_THROW(glaar::TAarLaeser<2007>().LoadBlock(dir.File("b.7D1"), "OVERFOERSEL"), ESDIdNotFound);
}

// The earlier years' blocks are read up to where the next one begins, as this year's are: a
// lowered list count or bytes after the last record are damage naming the file and the block,
// never a shorter block.
template <int Aar>
void KontrollerBlokEnder() {
  SCOPED_TRACE(Aar);
  TTempDir dir;
  TSkatKunde k;
  k.Felter = {Belob("0200", 1), Belob("1201", 2), Belob("2088", 3)};
  // 2008 stored the estate as this year does (version 102); 2007 its own (version 100: 58 slots,
  // a word).
  std::string estate = DataBlok(9150, "DØDSBO");
  if constexpr (Aar == 2008) {
    estate = RecordOf(::TPrvdDoedsboObj());
  } else {
    for (int s = 1; s <= 58; ++s) estate += Doub(s);
    estate += Le16(0);
  }
  const std::string file = dir.File(Aar == 2008 ? "a.8D1" : "a.7D1");
  SkrivFil(file,
           {{"SKATKUNDE", k.Bytes()},
            {"STAMDATA", Stamdata(std::string(1715, '\0'))},
            {"UNDERSKUD", Underskud(9130, Aar == 2008 ? 651 : 1131, 7)},
            {"DØDSBO", estate}},
           {{BlockKindDoedsbo, Aar == 2008 ? 102 : 100}});
  const std::string god = ReadFileBytes(file);
  const std::vector<std::string> blokke = {"SKATKUNDE", "STAMDATA", "UNDERSKUD", "DØDSBO"};
  for (const std::string& b : blokke) EXPECT_TRUE(glaar::TAarLaeser<Aar>().LoadBlock(file, b)) << b;

  // The business lines, one, are the block's last list: a count lowered there leaves a record
  // unread that nothing after it would notice.
  const std::string linjer = Liste({RecordOf(*TSSpcVirkRegnskOplObj::NewEarlierYear())});
  const std::size_t foerLinjer = k.Bytes().size() - DataBlok(9120, "SKATKUNDE").size() - linjer.size();
  struct TRaekke {
    std::string Navn, Blok, Bytes;
  };
  std::vector<TRaekke> raekker = {
      {"BusinessLineCount0", "SKATKUNDE", kundefilskader::MedListeAntal(god, "SKATKUNDE", foerLinjer, 0)},
  };
  for (const std::string& b : blokke)
    raekker.push_back({b + "BytesAfterLastRecord", b, kundefilskader::MedBytesEfter(god, b, 1000)});
  for (const TRaekke& r : raekker) {
    SCOPED_TRACE(r.Navn);
    WriteFileBytes(file, r.Bytes);
    try {
      glaar::TAarLaeser<Aar>().LoadBlock(file, r.Blok);
      ADD_FAILURE() << "read";
    } catch (const ESDDamagedFile& e) {
      EXPECT_NE(std::string(e.what()).find(file + " er beskadiget: blokken " + r.Blok), std::string::npos)
          << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(ReadFileBytes(file), r.Bytes);
  }
  // A block's name damaged in the bookmarks: no block of the file reads, the damage told.
  for (const std::string& b : blokke) {
    SCOPED_TRACE(b + " named wrong");
    std::size_t at = 0;
    std::string skadet;
    WriteFileBytes(file, kundefilskader::MedNavnSkadet(god, b, at, skadet));
    for (const std::string& laes : blokke) {
      try {
        glaar::TAarLaeser<Aar>().LoadBlock(file, laes);
        ADD_FAILURE() << "read " << laes;
      } catch (const ESDDamagedFile& e) {
        EXPECT_EQ(std::string(e.what()).rfind(kundefilskader::NavnSkadeTekst(file, at, skadet), 0), 0u) << e.what();
      }
    }
  }
}

TEST(GlAarBlokke, EveryBlockIsReadToItsEnd) {
  KontrollerBlokEnder<2008>();
  KontrollerBlokEnder<2007>();
}
