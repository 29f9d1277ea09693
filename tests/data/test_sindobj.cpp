// The field list and the field map copy: the standard list, older lists, and every mapped place
// through record -> field objects -> file -> field objects -> record.
#include <gtest/gtest.h>

#include <functional>

#include <random>
#include <sstream>
#include <set>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "data/kundesession.h"
#include "data/sindobj.h"
#include "data/zedikunde.h"
#include "modeltestutil.h"

namespace {

std::vector<std::string> Numbers(const TSIndObj& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l.GetFelt(i)->GetFeltNr());
  return v;
}

// A field list's record written by hand: the list's head, Count items by Items, the payments.
struct TEnkeltvis : TObjStrmBase {
  const TSIndObj& L;
  int16_t Count;
  std::function<void(TStrmDskObj&)> Items;
  TEnkeltvis(const TSIndObj& l, int count, std::function<void(TStrmDskObj&)> items)
      : L(l), Count(static_cast<int16_t>(count)), Items(std::move(items)) {}
  void Save(TStrmDskObj& s) const override {
    WriteValue<uint16_t>(s, 9070);
    WriteValue<uint16_t>(s, 105);
    WriteValue<int16_t>(s, Count);
    Items(s);
    L.Frivillige->Save(s);
  }
};

TEST(FeltListe, NewListHasTheStandardFieldsOfTheirKinds) {
  TSIndObj l;
  ASSERT_EQ(l.Count(), 511);
  std::set<std::string> seen;
  for (int i = 0; i < l.Count(); ++i) {
    TSFeltObj* f = l.GetFelt(i);
    SCOPED_TRACE(f->GetFeltNr());
    EXPECT_EQ(f->GetFeltNr(), kStandardFelter[i].Nr);
    EXPECT_TRUE(seen.insert(f->GetFeltNr()).second);
    EXPECT_EQ(NewFeltObj(kStandardFelter[i].Art, "x")->GetClassId(), f->GetClassId());
  }
}

TEST(FeltListe, SavedAndReloadedAtTheCurrentVersionKeepsOrder) {
  TBlockVersionScope v(102);
  TSIndObj l;
  l.Frivillige->RenteSats = 3;
  auto back = SaveLoad(l);
  ASSERT_TRUE(back);
  EXPECT_EQ(Numbers(*back), Numbers(l));
  EXPECT_EQ(back->Frivillige->RenteSats, 3);
}

// The list's record is its fields' records one after the other, as each field saves alone, over
// many pieces of the bytes a save gathers: values with lines, long texts and a changed amount too.
TEST(FeltListe, RecordIsItsFieldsRecordsInOrder) {
  TBlockVersionScope v(102);
  TSIndObj l;
  for (int i = 0; i < l.Count(); i += 7)
    if (auto* d = dynamic_cast<TSDoubFeltObj*>(l.GetFelt(i))) {
      auto line = std::make_unique<TSSpcLineObj>();
      line->SetText("linje " + std::to_string(i));
      d->GetValue(1, 2).AddLine(std::move(line));
      d->GetValue(2, 2).Amount = i;
    } else if (auto* t = dynamic_cast<TSStrengFeltObj*>(l.GetFelt(i))) {
      t->SetValue(1, std::string(200, 'x'));
    }
  l.Frivillige->GetValue(2).Amount = 12;
  // The same records, each field saved alone.
  const std::string expected = RecordOf(TEnkeltvis(l, l.Count(), [&](TStrmDskObj& s) {
    for (int i = 0; i < l.Count(); ++i) l.GetFelt(i)->Save(s);
  }));
  ASSERT_GT(expected.size(), 3 * 4096u);
  EXPECT_EQ(RecordOf(l), expected);
}

// Items of a list that are no fields of its own classes keep their records: nothing, another
// record, a field of a class made from one of them.
TEST(FeltListe, OtherItemsOfTheListKeepTheirOwnRecords) {
  TBlockVersionScope v(102);
  struct TEgetFelt : TSDoubFeltObj {
    const char* ClassName() const override { return "TEgetFelt"; }
  };
  TSIndObj l;
  l.Felter->Clear(true);
  l.Felter->Add(NewFeltObj(TFeltArt::Belob, "0200").release());
  l.Felter->Add(nullptr);
  l.Felter->Add(new TObjString("ikke et felt"));
  auto eget = std::make_unique<TEgetFelt>();
  eget->SetFeltNr("0201");
  eget->GetValue(2, 1).Amount = 4;
  l.Felter->Add(eget.release());
  EXPECT_EQ(RecordOf(l), RecordOf(TEnkeltvis(l, 4, [&](TStrmDskObj& s) {
              l.GetFelt(0)->Save(s);
              WriteValue<uint16_t>(s, 101);
              TObjString("ikke et felt").Save(s);
              l.GetFelt(3)->Save(s);
            })));
}

// A list as an older program wrote it: the standard list without the later fields, no payments.
std::string OldListRecord(uint16_t version) {
  TSIndObj l;
  std::set<std::string> later = {"1019", "0235", "0426", "0605", "9000", "9001", "9002", "9003",
                                 "9010", "9011", "9012", "9013", "9020", "9021", "9022", "9023"};
  if (version == 100)
    for (const char* nr : {"0334", "4334", "5334", "0335", "0336", "4336", "5336", "0337", "0338", "4338", "5338",
                           "0339", "4339", "5339", "0727", "1334", "1335", "1336", "9334", "9336", "8334", "8336",
                           "7336", "6357", "7357", "8357", "6358", "7358", "8358", "1135", "1136", "1137"})
      later.insert(nr);
  for (int i = l.Count() - 1; i >= 0; --i)
    if (later.count(l.GetFelt(i)->GetFeltNr())) FreeAt(*l.Felter, i);
  // Felter only, then nothing: older lists have no payments record.
  std::string rec = RecordOf(l);
  const std::string payments = RecordOf(*l.Frivillige);
  return rec.substr(0, rec.size() - payments.size());
}

TEST(FeltListe, OlderListsGetTheLaterFieldsAppendedInOrder) {
  for (uint16_t version : {100, 101}) {
    SCOPED_TRACE(version);
    TBlockVersionScope v(version);
    const std::string rec = OldListRecord(version);
    auto l = LoadAs<TSIndObj>(rec);
    ASSERT_TRUE(l);
    const int appended = version == 100 ? 48 : 16;
    EXPECT_EQ(l->Count(), 511);
    const auto nrs = Numbers(*l);
    if (version == 100) {
      EXPECT_EQ(nrs[511 - 48], "0334");
      EXPECT_EQ(nrs[511 - 48 + 14], "0727");
      EXPECT_EQ(nrs[511 - 17], "1137");
    }
    EXPECT_EQ(nrs[511 - 16], "1019");
    EXPECT_EQ(nrs[511 - 9], "9003");
    EXPECT_EQ(nrs[510], "9023");
    if (version == 100) {
      EXPECT_EQ(l->GetFelt(511 - appended + 14)->GetClassId(), cIdToggFelt);
    }
    EXPECT_EQ(l->GetFelt(511 - 9)->GetClassId(), cIdStrengFelt);
    EXPECT_EQ(l->Frivillige->RenteSats, 0);
  }
}

TEST(FeltListe, ListOfTheCurrentVersionGetsNothingAppended) {
  TBlockVersionScope v(102);
  TSIndObj l;
  FreeAt(*l.Felter, 0);
  auto back = SaveLoad(l);
  EXPECT_EQ(back->Count(), 510);
}

// What a read of a list's record gives: the record of what it made, or the error's words, and
// where the stream stands after it.
struct TListeLaest {
  std::string Record;
  std::string Fejl;
  int32_t Pos = 0;
  bool operator==(const TListeLaest& o) const { return Record == o.Record && Fejl == o.Fejl && Pos == o.Pos; }
};

// The model's classes read from a buffer, as a customer file is: records are taken from memory.
struct TBufferStrm : TModelStrm {
  TBufferStrm() { BufSize = 65535; }
};

template <class Strm = TBufferStrm>
TListeLaest LaesListe(const std::string& body, bool spor, uint16_t bufSize = 65535) {
  TTempDir dir;
  const std::string path = BodyFile(dir, body);
  Strm s;
  s.BufSize = bufSize;
  std::ostringstream sporTekst;
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  // A traced read takes every record by the stream's class table, one by one.
  if (spor) s.SetLoadTrace(true, &sporTekst);
  TListeLaest r;
  try {
    r.Record = RecordOf(*s.ReadNext());
  } catch (const std::exception& e) {
    r.Fejl = e.what();
  }
  r.Pos = s.GetStrmPos();
  return r;
}

// A list of every field kind, some values with lines and long texts, one number of 255 bytes.
std::string BlandetListe() {
  TSIndObj l;
  l.GetFelt(7)->SetFeltNr(std::string(255, '7'));
  for (int i = 0; i < l.Count(); i += 5)
    if (auto* d = dynamic_cast<TSDoubFeltObj*>(l.GetFelt(i))) {
      d->GetValue(1, 1).Amount = i;
      if (i % 3 == 0) {
        auto line = std::make_unique<TSSpcLineObj>();
        line->SetText("linje " + std::to_string(i));
        d->GetValue(2, 1).AddLine(std::move(line));
      }
    } else if (auto* t = dynamic_cast<TSStrengFeltObj*>(l.GetFelt(i))) {
      t->SetValue(2, std::string(100, 'y'));
    } else if (auto* dt = dynamic_cast<TSDateFeltObj*>(l.GetFelt(i))) {
      dt->SetValue(1, 12345);
    }
  return RecordOf(l);
}

// The fields of a list are made without the stream's class table once it has made the first of a
// class; the objects, the errors in a damaged list and where they stop are those of the read that
// takes each record by the table.
TEST(FeltListe, ReadOfTheFieldsIsTheOneRecordByRecord) {
  TBlockVersionScope v(102);
  const std::string rec = BlandetListe();
  const auto nth = [&](const std::string& what, int n) {
    std::size_t at = 0;
    for (int i = 0; i <= n; ++i) at = rec.find(what, i == 0 ? 6 : at + 1);
    return at;
  };
  const auto ret = [&](std::size_t at, const std::string& bytes) {
    std::string r = rec;
    r.replace(at, bytes.size(), bytes);
    return r;
  };
  struct TCase {
    const char* Name;
    std::string Body;
  } cases[] = {
      {"whole", rec},
      {"cut inside a later field", rec.substr(0, rec.size() / 2 + 3)},
      {"cut after a field's number", rec.substr(0, nth(ShortRec("0200"), 0) + 9)},
      {"value of another class in a later field", ret(nth(Le16(9050), 300), Le16(9049))},
      {"unknown id among the fields", ret(nth(Le16(9060), 200), Le16(9998))},
      {"date field id where an amount field stands", ret(nth(Le16(9060), 150), Le16(9063))},
      {"number not a short string", ret(nth(Le16(9060), 100) + 2, Le16(112))},
      {"line count beyond the file", ret(nth(Le16(9050), 40) + 4, Le16(30000))},
      {"negative line count", ret(nth(Le16(9050), 60) + 4, Le16(0xFFFF))},
      {"value's lines another record", ret(nth(Le16(9050), 70) + 2, Le16(107))},
      {"cut inside an amount", rec.substr(0, nth(Le16(9050), 80) + 9)},
      {"flag field's number not a short string", ret(nth(Le16(9061), 10) + 2, Le16(112))},
      {"cut inside a flag field's values", rec.substr(0, nth(Le16(9061), 12) + 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TListeLaest hurtig = LaesListe(c.Body, false);
    EXPECT_EQ(hurtig, LaesListe(c.Body, true)) << hurtig.Fejl;
    // Every damage is refused, save a negative count, which reads as none; the whole list comes
    // back as it was saved.
    const bool hel = c.Body == rec || std::string(c.Name) == "negative line count";
    EXPECT_EQ(hurtig.Fejl.empty(), hel) << hurtig.Fejl;
    if (c.Body == rec) {
      EXPECT_EQ(hurtig.Record, rec);
    }
    // Wherever the buffer's end falls in a field's records.
    for (uint16_t bufSize : {16, 61, 300, 4096})
      EXPECT_EQ(LaesListe(c.Body, false, bufSize), hurtig) << bufSize;
  }
  // Lists around a list of fields without lines bring the records of its values to the deepest
  // nesting a file may have, and past it.
  const std::string utenLinjer = RecordOf(TSIndObj());
  for (int n = TStrmDskObj::MaxLoadDepth - 8; n <= TStrmDskObj::MaxLoadDepth - 3; ++n) {
    SCOPED_TRACE(n);
    std::string indlejret;
    for (int i = 0; i < n; ++i) indlejret += Le16(105) + Le16(1);
    indlejret += utenLinjer;
    const TListeLaest hurtig = LaesListe(indlejret, false);
    EXPECT_EQ(hurtig, LaesListe(indlejret, true)) << hurtig.Fejl;
    EXPECT_EQ(hurtig.Fejl.empty(), n <= TStrmDskObj::MaxLoadDepth - 5) << hurtig.Fejl;
  }
}

// A stream of another class for an id: its objects, not the field class of that id elsewhere.
TEST(FeltListe, StreamsOwnClassForAFieldIdIsKept) {
  struct TToggleSomFlag : TBufferStrm {
    std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id) override {
      if (id == cIdBoolFelt) return std::make_unique<TSToggFeltObj>(*this);
      return TBufferStrm::CreateObjById(id);
    }
  };
  TBlockVersionScope v(102);
  TSIndObj l;
  int flag = 0;
  for (int i = 0; i < l.Count(); ++i) flag += l.GetFelt(i)->GetClassId() == cIdBoolFelt;
  ASSERT_GT(flag, 2);
  TTempDir dir;
  TToggleSomFlag s;
  s.OpenReadOnly(BodyFile(dir, RecordOf(l)));
  s.ReadHeaderStr();
  auto back = std::unique_ptr<TSIndObj>(dynamic_cast<TSIndObj*>(s.ReadNext().release()));
  ASSERT_TRUE(back);
  int toggles = 0;
  for (int i = 0; i < back->Count(); ++i) {
    const TSFeltObj& f = *back->GetFelt(i);
    toggles += typeid(f) == typeid(TSToggFeltObj);
  }
  int foer = 0;
  for (int i = 0; i < l.Count(); ++i) foer += l.GetFelt(i)->GetClassId() == cIdToggFelt;
  EXPECT_EQ(toggles, foer + flag);
}

TEST(FeltListe, FindNeedsTheExactNumber) {
  TSIndObj l;
  EXPECT_NE(FindFeltObj(l, "0200"), nullptr);
  EXPECT_EQ(FindFeltObj(l, "0200 "), nullptr);
  EXPECT_EQ(FindFeltObj(l, "200"), nullptr);
  EXPECT_TRUE(IsBelobFelt(l, "0200"));
  EXPECT_FALSE(IsBelobFelt(l, "0184"));
  EXPECT_FALSE(IsBelobFelt(l, "9999"));
  EXPECT_TRUE(FeltExists(l, "T201"));
  TSIndObj tom;
  tom.Felter->Clear(true);
  EXPECT_EQ(FindFeltObj(tom, "0200"), nullptr);
}

class FeltKopi : public ::testing::Test {
protected:
  void SetUp() override { Session.AllocGlobalRecords(); }
  TIndRec& Rec() { return Session.Kunde().RecInd; }
  TKundeSession Session;
};

TEST_F(FeltKopi, MissingFieldIsAppendedAndItsPlaceZeroed) {
  TSIndObj l;
  for (int i = 0; i < l.Count(); ++i)
    if (l.GetFelt(i)->GetFeltNr() == "0200") FreeAt(*l.Felter, i);
  Rec().Belob("0200").SetBel(1, 1, 77);
  l.FelterToRecord(Rec(), false);
  EXPECT_EQ(l.Count(), 511);
  EXPECT_EQ(l.GetFelt(510)->GetFeltNr(), "0200");
  EXPECT_EQ(Rec().Belob("0200").GetBel(1, 1), 0);
}

TEST_F(FeltKopi, FieldOfAnotherKindStopsTheCopyNamingTheField) {
  TSIndObj l;
  for (int i = 0; i < l.Count(); ++i)
    if (l.GetFelt(i)->GetFeltNr() == "0201") delete l.GetFelt(i), l.Felter->SetItem(i, NewFeltObj(TFeltArt::Flag, "0201").release());
  static_cast<TSDoubFeltObj*>(FindFeltObj(l, "0200"))->GetValue(1, 1).Amount = 5;
  try {
    l.FelterToRecord(Rec(), false);
    FAIL() << "no error";
  } catch (const EFeltTypeError& e) {
    EXPECT_NE(std::string(e.what()).find("0201"), std::string::npos);
  }
  EXPECT_EQ(Rec().Belob("0200").GetBel(1, 1), 5);  // copied before the fault
}

TEST_F(FeltKopi, FieldsThatSharedAPlaceOrHadNoneKeepTheirOwnValues) {
  TSIndObj l;
  auto set = [&](const char* nr, double v) { static_cast<TSDoubFeltObj*>(FindFeltObj(l, nr))->GetValue(1, 1).Amount = v; };
  set("1118", 11);
  set("1119", 19);
  set("0344", 44);
  l.FelterToRecord(Rec(), false);
  TSIndObj back;
  back.RecordToFelter(Rec(), false);
  auto get = [&](const char* nr) { return static_cast<TSDoubFeltObj*>(FindFeltObj(back, nr))->GetValue(1, 1).Amount; };
  EXPECT_EQ(get("1118"), 11);
  EXPECT_EQ(get("1119"), 19);
  EXPECT_EQ(get("0344"), 44);
}

TEST_F(FeltKopi, LongTextSurvivesTheRecordUnlessTheRecordChangesIt) {
  const std::string lang = "Tredive tegn lang tekst æøå 123";  // 31 characters
  TSIndObj l;
  auto* t = static_cast<TSStrengFeltObj*>(FindFeltObj(l, "9003"));
  t->SetValue(1, lang);
  l.FelterToRecord(Rec(), false);
  EXPECT_EQ(Rec().Tekst("9003").Value[0].Get(), Cp1252ToUtf8(Utf8ToCp1252(lang).substr(0, 23)));
  l.RecordToFelter(Rec(), false);
  EXPECT_EQ(t->GetValue(1), lang);
  // An edit in the record wins.
  Rec().Tekst("9003").Value[0].Set("ny");
  l.RecordToFelter(Rec(), false);
  EXPECT_EQ(t->GetValue(1), "ny");
}

TEST_F(FeltKopi, ComponentsMarkerIsSetOnlyWithAStoredRecord) {
  TSIndObj l;
  Rec().Belob("2088").At(1, 1).Mark = 7;
  l.FelterToRecord(Rec(), false);
  EXPECT_EQ(Rec().Belob("2088").At(1, 1).Mark, 7);
  l.FelterToRecord(Rec(), true);
  EXPECT_EQ(Session.Kunde().GetKomponentMark(), 1);
  Rec().Belob("2088").At(1, 1).Mark = 0;
  l.RecordToFelter(Rec(), true);
  EXPECT_EQ(Session.Kunde().GetKomponentMark(), 1);
  EXPECT_EQ(Rec().Belob("2088").At(1, 2).Mark, 0);
}

// Each copy finds its fields by the list's numbers as they stand then, whatever list was copied
// before: a list of the same numbers, one reordered, one renumbered in place, one with a second
// field of a number ahead of the first.
TEST_F(FeltKopi, EachCopyFindsTheFieldsOfTheNumbersAsTheyStandNow) {
  auto amount = [](TSFeltObj* f) -> double& { return static_cast<TSDoubFeltObj*>(f)->GetValue(1, 1).Amount; };
  auto index = [](const TSIndObj& l, const char* nr) {
    for (int i = 0; i < l.Count(); ++i)
      if (l.GetFelt(i)->GetFeltNr() == nr) return i;
    return -1;
  };
  TSIndObj l;
  amount(FindFeltObj(l, "0200")) = 1;
  amount(FindFeltObj(l, "0201")) = 2;
  l.FelterToRecord(Rec(), false);
  l.FelterToRecord(Rec(), false);
  EXPECT_EQ(Rec().Belob("0200").GetBel(1, 1), 1);
  EXPECT_EQ(Rec().Belob("0201").GetBel(1, 1), 2);

  // The two fields change places in the list.
  const int a = index(l, "0200"), b = index(l, "0201");
  TObjBase* fa = l.Felter->GetItem(a);
  l.Felter->SetItem(a, l.Felter->GetItem(b));
  l.Felter->SetItem(b, fa);
  l.FelterToRecord(Rec(), false);
  EXPECT_EQ(Rec().Belob("0200").GetBel(1, 1), 1);
  EXPECT_EQ(Rec().Belob("0201").GetBel(1, 1), 2);

  // The same objects, their numbers swapped in place.
  l.GetFelt(a)->SetFeltNr("0200");
  l.GetFelt(b)->SetFeltNr("0201");
  l.FelterToRecord(Rec(), false);
  EXPECT_EQ(Rec().Belob("0200").GetBel(1, 1), 2);
  EXPECT_EQ(Rec().Belob("0201").GetBel(1, 1), 1);

  // A second 0200 ahead of the first takes the place; back from the record it is the one filled.
  auto first = NewFeltObj(TFeltArt::Belob, "0200");
  amount(first.get()) = 9;
  l.Felter->Insert(0, first.release());
  l.FelterToRecord(Rec(), false);
  EXPECT_EQ(Rec().Belob("0200").GetBel(1, 1), 9);
  Rec().Belob("0200").SetBel(1, 1, 5);
  l.RecordToFelter(Rec(), false);
  EXPECT_EQ(amount(l.GetFelt(0)), 5);
  EXPECT_EQ(amount(l.GetFelt(a + 1)), 2);

  // A fresh standard list after it.
  TSIndObj ny;
  amount(FindFeltObj(ny, "0200")) = 3;
  ny.FelterToRecord(Rec(), false);
  EXPECT_EQ(Rec().Belob("0200").GetBel(1, 1), 3);
  EXPECT_EQ(Rec().Belob("0201").GetBel(1, 1), 0);
}

TEST_F(FeltKopi, StartingValuesOfOnePersonAndColumn) {
  TSIndObj l;
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) static_cast<TSDoubFeltObj*>(FindFeltObj(l, "0200"))->GetValue(p, k).Amount = 1;
  static_cast<TSToggFeltObj*>(FindFeltObj(l, "0184"))->SetValue(1, 1);
  l.Frivillige->GetValue(2).Amount = 8;
  l.InitPersonValues(2, 2);
  auto& f = *static_cast<TSDoubFeltObj*>(FindFeltObj(l, "0200"));
  EXPECT_EQ(f.GetValue(2, 2).Amount, 0);
  EXPECT_EQ(f.GetValue(2, 1).Amount, 1);
  EXPECT_EQ(f.GetValue(1, 2).Amount, 1);
  EXPECT_EQ(static_cast<TSToggFeltObj*>(FindFeltObj(l, "0184"))->GetValue(2), 3);
  EXPECT_EQ(static_cast<TSToggFeltObj*>(FindFeltObj(l, "0184"))->GetValue(1), 1);
  EXPECT_EQ(static_cast<TSToggFeltObj*>(FindFeltObj(l, "2902"))->GetValue(2), 1);
  EXPECT_EQ(static_cast<TSDateFeltObj*>(FindFeltObj(l, "0366"))->GetValue(2), EncodeDateNum(1, 1, 2009));
  EXPECT_EQ(static_cast<TSDateFeltObj*>(FindFeltObj(l, "2911"))->GetValue(2), EncodeDateNum(31, 12, 2009));
  EXPECT_EQ(l.Frivillige->GetValue(2).Amount, 8);  // column 2 leaves the payments
  l.InitPersonValues(2, 1);
  EXPECT_EQ(l.Frivillige->GetValue(2).Amount, 0);
  EXPECT_THROW(l.InitPersonValues(3, 1), ERangeError);
  EXPECT_THROW(l.InitPersonValues(1, 0), ERangeError);
}

// Every mapped place with random values through field objects, a file and back.
TEST_F(FeltKopi, RandomValuesInEveryPlaceSurviveTheRoundTrip) {
  std::mt19937 rng(20091231);
  std::uniform_real_distribution<double> amount(-1e9, 1e9);
  std::uniform_int_distribution<int> byte(0, 255), chr(0x20, 0xFF);
  auto text = [&](std::size_t n) {
    std::string b;
    while (b.size() < n) {
      auto c = static_cast<unsigned char>(chr(rng));
      if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) continue;  // not characters
      b.push_back(static_cast<char>(c));
    }
    return b;
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
      const auto& p = kFeltMap[i];
      const uint32_t ofs = kFeltMapOfs[i];
      switch (p.Art) {
        case TFeltArt::Belob:
          for (int q = 1; q <= 2; ++q)
            for (int k = 1; k <= 2; ++k) Rec().Belob(ofs).SetBel(q, k, amount(rng));
          break;
        case TFeltArt::Flag: case TFeltArt::Toggle: case TFeltArt::Byte:
          for (auto& v : Rec().Bytes(ofs).Value) v = static_cast<uint8_t>(byte(rng));
          break;
        case TFeltArt::Dato:
          for (int q = 0; q < 2; ++q) Rec().Dato(ofs).Value[q] = static_cast<uint16_t>(byte(rng) * 256 + byte(rng));
          break;
        case TFeltArt::Tekst:
          for (auto& v : Rec().Tekst(ofs).Value) v.SetBytes(text(round == 0 ? 23 : static_cast<std::size_t>(byte(rng) % 24)));
          break;
        case TFeltArt::Reserve: break;
      }
    }
    TKundeRec before;
    std::memcpy(&before, &Session.Kunde(), sizeof before);

    TBlockVersionScope v(102);
    TSIndObj l;
    l.RecordToFelter(Rec(), false);
    auto back = SaveLoad(l);
    ASSERT_TRUE(back);
    std::memset(&Session.Kunde(), 0, sizeof(TKundeRec));
    back->FelterToRecord(Rec(), false);
    for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
      const auto& p = kFeltMap[i];
      if (p.Art == TFeltArt::Reserve) continue;
      const uint32_t ofs = kFeltMapOfs[i];
      if (p.Art == TFeltArt::Tekst) {
        for (int q = 0; q < 2; ++q)  // positions past the length carry no meaning
          ASSERT_EQ(before.RecInd.Tekst(ofs).Value[q].Bytes(), Rec().Tekst(ofs).Value[q].Bytes()) << "field " << p.Nr;
        continue;
      }
      ASSERT_EQ(std::memcmp(before.RecInd.Data + ofs, Rec().Data + ofs, p.Bytes), 0) << "field " << p.Nr;
    }
  }
}

TEST(KundeFelter, NewCustomerResetsTheHeaderOnly) {
  TSKundeObj k;
  k.Kommentar->SetValue("x");
  k.Version = 7;
  k.HeaderFlag1 = false;
  k.AfhVirksomhedsmodul = true;
  k.HeaderValue = 2;
  k.ReprObj->ReprName->SetValue("Revisor");
  k.IndObj->Frivillige->RenteSats = 5;
  static_cast<TSDoubFeltObj*>(k.FindFeltObj("0200"))->GetValue(1, 1).Amount = 9;
  InitKundeFelter(k, 0, 0, true);
  EXPECT_EQ(k.Kommentar->GetValue(), "");
  EXPECT_EQ(k.Version, 100);
  EXPECT_TRUE(k.HeaderFlag1);
  EXPECT_FALSE(k.AfhVirksomhedsmodul);
  EXPECT_EQ(k.HeaderValue, 0);
  EXPECT_EQ(k.ReprObj->ReprName->GetValue(), "");
  EXPECT_EQ(k.IndObj->Frivillige->RenteSats, 0);
  EXPECT_EQ(static_cast<TSDoubFeltObj*>(k.FindFeltObj("0200"))->GetValue(1, 1).Amount, 9);
  k.BemObj->GetBem(1, 2).SetValue("b");
  k.BemObj->GetArbg(2, 4).SetValue("a");
  InitKundeFelter(k, 2, 1, false);
  EXPECT_EQ(k.BemObj->GetBem(1, 2).GetValue(), "b");
  EXPECT_EQ(k.BemObj->GetArbg(2, 4).GetValue(), "");
}

TEST(KundeFelter, CommentAndCustomerIdBothWays) {
  TKundeSession s;
  s.AllocGlobalRecords();
  TSKundeObj k;
  k.Kommentar->SetValue(std::string(40, 'k'));
  CopyFelterToRecord(k, s.Kunde(), false);
  EXPECT_EQ(s.Kunde().KundeId.Get(), std::string(33, 'k'));
  s.Kunde().KundeId.Set("andet");
  CopyRecordToFelter(k, s.Kunde(), false);
  EXPECT_EQ(k.Kommentar->GetValue(), std::string(40, 'k'));  // a comment stays
  k.Kommentar->SetValue("");
  CopyRecordToFelter(k, s.Kunde(), false);
  EXPECT_EQ(k.Kommentar->GetValue(), "andet");
}

}  // namespace
