// Persistent objects: exact records, save -> load -> compare for every class, damaged records.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "base/objbase.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/strmdsk.h"
#include "base/strmmark.h"
#include "strmtestutil.h"

namespace {

// The records a list of objects saves as, without header and tail.
std::string RecordBytes(const TObjStrmBase& obj) {
  TTempDir dir;
  const std::string path = dir.File("rec.dat");
  WriteStreamFile(path, [&](TStrmDskObj& s) { obj.Save(s); });
  const std::string all = ReadFileBytes(path);
  int32_t tailPos = 0;
  std::memcpy(&tailPos, all.data() + all.size() - 4, 4);
  return all.substr(268, static_cast<size_t>(tailPos) - 268);
}

// A stream file whose records are the given bytes, without tail.
std::string BodyFile(const TTempDir& dir, const std::string& body) {
  const std::string path = dir.File("body.dat");
  WriteFileBytes(path, HandHeader("") + body);
  return path;
}

std::unique_ptr<TObjStrmBase> LoadBody(const std::string& path) {
  TStrmDskObj s;
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  return s.ReadNext();
}

std::unique_ptr<TObjStrmBase> SaveAndLoad(const TObjStrmBase& obj, std::string* resaved = nullptr) {
  TTempDir dir;
  const std::string path = dir.File("rt.dat");
  WriteStreamFile(path, [&](TStrmDskObj& s) { obj.Save(s); });
  auto back = LoadBody(path);
  if (resaved) *resaved = RecordBytes(*back);
  return back;
}

struct TRoundTripCase {
  const char* Name;
  std::function<std::unique_ptr<TObjStrmBase>()> Make;
};

std::unique_ptr<TObjStrmBase> MixedList() {
  auto l = std::make_unique<TObjList>();
  l->Add(std::make_unique<TObjInteger>(42));
  l->Add(std::make_unique<TObjString>("Skat på ejendom"));
  auto inner = std::make_unique<TObjList>();
  inner->Add(std::make_unique<TObjNil>());
  inner->Add(std::make_unique<TObjShortString>("Æ"));
  l->Add(std::move(inner));
  return l;
}

const TRoundTripCase RoundTripCases[] = {
    {"StrmBase", [] { return std::make_unique<TObjStrmBase>(); }},
    {"Nil", [] { return std::make_unique<TObjNil>(); }},
    {"IntegerMinusOne", [] { return std::make_unique<TObjInteger>(-1); }},
    {"EmptyList", [] { return std::make_unique<TObjList>(); }},
    {"MixedNestedList", MixedList},
    {"StringListWithObject",
     [] {
       auto l = std::make_unique<TObjStringList>();
       l->Add("A");
       l->Add("Bøde");
       static TObjInteger attached(9);
       l->GetItem(0)->TheObject = &attached;
       return l;
     }},
    {"StringListItem", [] { return std::make_unique<TObjStringListItem>(); }},
    {"ShortStringDanish", [] { return std::make_unique<TObjShortString>("Ærø Ålborg €"); }},
    {"ShortStringEmpty", [] { return std::make_unique<TObjShortString>(); }},
    {"StringLong", [] { return std::make_unique<TObjString>(std::string(70000, 'x') + "øre"); }},
    {"StringEmpty", [] { return std::make_unique<TObjString>(); }},
    {"StringUndefinedByte",
     [] {
       auto s = std::make_unique<TObjString>();
       s->SetBytes(Bytes({0x81, 0x41, 0x9D}));
       return s;
     }},
    {"WordList",
     [] {
       auto w = std::make_unique<TObjWordList>(3);
       w->SetArr(0, 65535);
       w->SetArr(2, 7);
       return w;
     }},
    {"WordListEmpty", [] { return std::make_unique<TObjWordList>(); }},
    {"LongList",
     [] {
       auto w = std::make_unique<TObjLongList>(2);
       w->SetArr(0, -2147483647 - 1);
       w->SetArr(1, 123456);
       return w;
     }},
    {"DoubleList",
     [] {
       auto w = std::make_unique<TObjDoubleList>(3);
       w->SetArr(0, 1.5);
       w->SetArr(1, -2);
       w->SetArr(2, 1e300);
       return w;
     }},
    {"LongSet",
     [] {
       auto w = std::make_unique<TObjLongSet>();
       w->TheList->SetCount(2);
       w->TheList->SetArr(0, 5);
       w->TheList->SetArr(1, 3);
       return w;
     }},
    {"BufferBinary",
     [] {
       auto b = std::make_unique<TObjBuffer>(4, 3);
       b->BuffString->SetBytes(Bytes({0, 1, 0x81, 0xFF, 0x8D, 0x8F, 0x90, 0x9D, 0, 0, 0x0D, 0x0A}));
       return b;
     }},
    {"BookMark",
     [] {
       auto m = std::make_unique<TStrmBookMark>();
       m->Position = 1234;
       m->MarkId = -3;
       m->SetName("Stamdata");
       return m;
     }},
    {"BookMarks",
     [] {
       auto m = std::make_unique<TStrmBookMarks>();
       m->AddNew()->SetName("A");
       m->AddNew()->Position = 99;
       return m;
     }},
};

class RoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

// Every class comes back equal, and saves back to the very same bytes.
TEST_P(RoundTrip, SaveLoadCompare) {
  auto obj = GetParam().Make();
  std::string again;
  auto back = SaveAndLoad(*obj, &again);
  ASSERT_TRUE(back);
  EXPECT_EQ(typeid(*back), typeid(*obj));
  EXPECT_TRUE(obj->IsEqual(back.get())) << back->AsText();
  EXPECT_EQ(again, RecordBytes(*obj));
  if (auto* l = dynamic_cast<TObjStringList*>(back.get())) {
    auto* i = dynamic_cast<TObjInteger*>(l->GetItem(0)->TheObject);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Value, 9);
    EXPECT_EQ(l->GetItem(1)->TheObject, nullptr);
  }
  // A copy compares equal too.
  auto copy = obj->CreateCopy();
  EXPECT_EQ(typeid(*copy), typeid(*obj));
  EXPECT_TRUE(obj->IsEqual(copy.get()));
}

INSTANTIATE_TEST_SUITE_P(EveryClass, RoundTrip, ::testing::ValuesIn(RoundTripCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RoundTripSpecial, FontAndBlockHeaderKeepTheirFields) {
  TObjFont f;
  f.Font.Name = "Arial";
  f.Font.SetSize(12);
  f.Font.Pitch = TFontDesc::fpFixed;
  f.Font.Style = TFontDesc::fsBold | TFontDesc::fsStrikeOut;
  f.Font.Color = 0x00FF00;
  auto back = SaveAndLoad(f);
  EXPECT_EQ(dynamic_cast<TObjFont&>(*back).Font, f.Font);
  EXPECT_EQ(dynamic_cast<TObjFont&>(*back).Font.GetHeight(), -16);

  TClockOverride clock(40178.25);
  TStrmBookMarkHeader h;
  h.Version = 101;
  h.SetBookMarkStr("Skattedata");
  h.WrProgId->SetValue("KVSKAT09");
  h.DescStr->SetValue("Beskrivelse");
  h.VersionStr->SetValue("1.01");
  h.WrProgVersion = 203;
  auto hb = SaveAndLoad(h);
  auto& b = dynamic_cast<TStrmBookMarkHeader&>(*hb);
  EXPECT_EQ(b.Version, 101);
  EXPECT_EQ(b.BookMarkStr->GetValue(), "Skattedata");
  EXPECT_EQ(b.WrProgId->GetValue(), "KVSKAT09");
  EXPECT_EQ(b.DescStr->GetValue(), "Beskrivelse");
  EXPECT_EQ(b.VersionStr->GetValue(), "1.01");
  EXPECT_EQ(b.WrProgVersion, 203);
  EXPECT_EQ(b.WrDateTime, 40178.25);  // stamped by the clock at save
}

TEST(RoundTripSpecial, SortedListComesBackAsPlainList) {
  TSortedObjList l;
  auto back = SaveAndLoad(l);
  EXPECT_EQ(typeid(*back), typeid(TObjList));
}

struct TExactCase {
  const char* Name;
  std::function<std::unique_ptr<TObjStrmBase>()> Make;
  std::string Record;
};

const TExactCase ExactCases[] = {
    {"IntegerMinusOne", [] { return std::make_unique<TObjInteger>(-1); }, Bytes({0x66, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
    {"Nil", [] { return std::make_unique<TObjNil>(); }, Bytes({0x65, 0})},
    {"EmptyList", [] { return std::make_unique<TObjList>(); }, Bytes({0x69, 0, 0, 0})},
    {"ListOfSeven",
     [] {
       auto l = std::make_unique<TObjList>();
       l->Add(std::make_unique<TObjInteger>(7));
       return l;
     },
     Bytes({0x69, 0, 1, 0, 0x66, 0, 7, 0, 0, 0})},
    {"ShortStringAB", [] { return std::make_unique<TObjShortString>("AB"); }, Bytes({0x6B, 0, 2, 0x41, 0x42})},
    {"StringAB", [] { return std::make_unique<TObjString>("AB"); }, Bytes({0x70, 0, 2, 0, 0, 0, 0x41, 0x42})},
    {"StringEmpty", [] { return std::make_unique<TObjString>(); }, Bytes({0x70, 0, 0, 0, 0, 0})},
    {"ShortStringDanishIsCp1252", [] { return std::make_unique<TObjShortString>("æ€"); },
     Bytes({0x6B, 0, 2, 0xE6, 0x80})},
    {"StringItemWithoutObject", [] { return std::make_unique<TObjStringListItem>(); },
     Bytes({0x71, 0, 0x70, 0, 0, 0, 0, 0, 0x65, 0})},
    {"WordList", [] { return std::make_unique<TObjWordList>(2); }, Bytes({0x6A, 0, 2, 0, 0, 0, 0, 0})},
    {"BookMark",
     [] {
       auto m = std::make_unique<TStrmBookMark>();
       m->Position = 268;
       m->MarkId = 2;
       m->SetName("X");
       return m;
     },
     Bytes({0x6E, 0, 0x0C, 0x01, 0, 0, 2, 0, 1, 'X'})},
};

class ExactRecord : public ::testing::TestWithParam<TExactCase> {};

TEST_P(ExactRecord, SavesTheLayoutBytes) { EXPECT_EQ(RecordBytes(*GetParam().Make()), GetParam().Record); }

INSTANTIATE_TEST_SUITE_P(Layout, ExactRecord, ::testing::ValuesIn(ExactCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LoadEdges, NegativeCountsAndLengthsLoadEmpty) {
  TTempDir dir;
  auto l = LoadBody(BodyFile(dir, Bytes({0x69, 0, 0xFF, 0xFF})));
  EXPECT_EQ(dynamic_cast<TObjList&>(*l).GetCount(), 0);
  auto s = LoadBody(BodyFile(dir, Bytes({0x70, 0, 0xFD, 0xFF, 0xFF, 0xFF})));
  EXPECT_EQ(dynamic_cast<TObjString&>(*s).GetValue(), "");
}

// Damaged records raise the stream's errors; nothing half-built comes back.
struct TDamagedCase {
  const char* Name;
  std::string Body;
  std::function<void(const std::exception&)> Check;
};

template <class E>
std::function<void(const std::exception&)> Is() {
  return [](const std::exception& e) { EXPECT_NE(dynamic_cast<const E*>(&e), nullptr) << e.what(); };
}

std::string Deep(int levels) {
  std::string s;
  for (int i = 0; i < levels; ++i) s += Bytes({0x69, 0, 1, 0});
  return s + Bytes({0x69, 0, 0, 0});
}

const TDamagedCase DamagedCases[] = {
    {"UnknownId104", Bytes({0x68, 0}),
     [](const std::exception& e) {
       auto* l = dynamic_cast<const ESDIdNotFound*>(&e);
       ASSERT_NE(l, nullptr);
       EXPECT_EQ(l->StrmId, 104);
       EXPECT_TRUE(std::string(e.what()).ends_with("ID not found:104")) << e.what();
     }},
    {"HalfAnId", Bytes({0x66}), Is<ESDReadError>()},
    {"IntegerCutShort", Bytes({0x66, 0, 1, 2}), Is<ESDReadError>()},
    {"StringLengthBeyondFile", Bytes({0x70, 0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), Is<ESDReadError>()},
    {"ListCountBeyondFile", Bytes({0x69, 0, 0xFF, 0x7F, 0x66, 0}), Is<ESDReadError>()},
    {"ListItemMissing", Bytes({0x69, 0, 2, 0, 0x65, 0}), Is<ESDReadError>()},
    {"ListItemUnknown", Bytes({0x69, 0, 2, 0, 0x65, 0, 0x75, 0}), Is<ESDIdNotFound>()},
    {"WordCountOverLimit", Bytes({0x6A, 0, 0x01, 0x40}), Is<ESDReadError>()},
    {"LongCountBeyondFile", Bytes({0x6C, 0, 0x10, 0, 0, 0, 1, 2, 3, 4}), Is<ESDReadError>()},
    {"StringListOfIntegers", Bytes({0x6F, 0, 0x69, 0, 1, 0, 0x66, 0, 1, 0, 0, 0}), Is<ESDIdWrong>()},
    {"LongSetWithoutList", Bytes({0x6D, 0, 0x66, 0, 1, 0, 0, 0}), Is<ESDIdWrong>()},
    {"ShortStringCut", Bytes({0x6B, 0, 5, 'a'}), Is<ESDReadError>()},
    {"NestingTooDeep", Deep(5000), Is<ESDLoadError>()},
};

class DamagedRecord : public ::testing::TestWithParam<TDamagedCase> {};

TEST_P(DamagedRecord, RaisesTheStreamError) {
  TTempDir dir;
  const std::string path = BodyFile(dir, GetParam().Body);
  try {
    auto obj = LoadBody(path);
    FAIL() << "loaded " << obj->AsText();
  } catch (const std::exception& e) {
    GetParam().Check(e);
  }
}

INSTANTIATE_TEST_SUITE_P(Reader, DamagedRecord, ::testing::ValuesIn(DamagedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LoadEdges, NestingWithinTheLimitLoads) {
  TTempDir dir;
  EXPECT_NO_THROW(LoadBody(BodyFile(dir, Deep(150))));
}

TEST(LoadEdges, ReadNextIdWrongLeavesPositionAtTheRecord) {
  TTempDir dir;
  TStrmDskObj s;
  s.OpenReadOnly(BodyFile(dir, Bytes({0x6B, 0, 2, 'A', 'B'})));
  s.ReadHeaderStr();
  try {
    s.ReadNextID(112);
    FAIL();
  } catch (const ESDIdWrong& e) {
    EXPECT_EQ(e.StrmId, 107);
  }
  EXPECT_EQ(s.GetStrmPos(), 268);
  EXPECT_EQ(dynamic_cast<TObjShortString&>(*s.ReadNextID(107)).GetValue(), "AB");
}

// ---- behaviour of the object pattern ----
TEST(ObjectPattern, TextsCopiesAndComparisons) {
  EXPECT_EQ(TObjInteger(5).AsText(), "<TObjInteger:102>");
  EXPECT_EQ(TObjInteger(-77).AsText(), "<TObjInteger:102>");
  EXPECT_EQ(TObjNil().AsText(), "<TObjNil:101>");
  EXPECT_EQ(TObjBase().AsText(), "<TObjBase>");
  // The string list shows its class alone, its items' class and id as any other object.
  TObjStringList lines;
  lines.Add("a");
  EXPECT_EQ(lines.AsText(), "<TObjStringList>");
  EXPECT_EQ(lines.GetItem(0)->AsText(), "<TObjStringListItem:113>");

  TObjInteger a(1), b(2), c(1);
  TObjNil n;
  EXPECT_FALSE(a.IsEqual(&n));
  EXPECT_FALSE(a.IsEqual(nullptr));
  const int before = TObjBase::NotEqualHookCalls();
  EXPECT_FALSE(a.IsEqual(&b));
  EXPECT_EQ(TObjBase::NotEqualHookCalls(), before + 1);
  EXPECT_TRUE(a.IsEqual(&c));

  EXPECT_EQ(typeid(*TObjStrmBase().CreateCopy()), typeid(TObjStrmBase));
  EXPECT_EQ(typeid(*TObjNil().CreateCopy()), typeid(TObjNil));
  EXPECT_THROW(a.CopyTo(n), EInvalidCast);
}

// The class name is the object's own class, also through a base reference; the initialisation
// hook changes nothing.
TEST(ObjectPattern, ClassNameAndInitHook) {
  TObjInteger i(5);
  const TObjBase& b = i;
  EXPECT_EQ(b.GetClassNameStr(), "TObjInteger");
  EXPECT_EQ(TObjBase().GetClassNameStr(), "TObjBase");
  const TObjInteger before(5);
  int arg = 1;
  i.InitObj(&arg);
  EXPECT_TRUE(i.IsEqual(&before));
  EXPECT_EQ(arg, 1);
}

TEST(ObjectPattern, ListsCompareItemByItem) {
  auto ints = [](std::initializer_list<int> v) {
    auto l = std::make_unique<TObjList>();
    for (int i : v) l->Add(std::make_unique<TObjInteger>(i));
    return l;
  };
  EXPECT_FALSE(ints({1, 2})->IsEqual(ints({1, 2, 3}).get()));
  EXPECT_TRUE(ints({1, 2})->IsEqual(ints({1, 2}).get()));
  EXPECT_FALSE(ints({1, 2})->IsEqual(ints({2, 1}).get()));
}

TEST(ObjectPattern, ListOfMoreThan32767ItemsCannotBeSaved) {
  TObjList l;
  for (int i = 0; i < 32768; ++i) l.Add(std::make_unique<TObjNil>());
  TTempDir dir;
  EXPECT_THROW(WriteStreamFile(dir.File("big.dat"), [&](TStrmDskObj& s) { l.Save(s); }), ERangeError);
}

TEST(ObjectPattern, StringItemWithForeignObjectIsNotSaved) {
  TObjStringList l;
  l.Add("A");
  TObjBase foreign;
  l.GetItem(0)->TheObject = &foreign;
  TTempDir dir;
  try {
    WriteStreamFile(dir.File("f.dat"), [&](TStrmDskObj& s) { l.Save(s); });
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TObjStringListItem.Save:TObjBase");
  }
}

// ---- sorted list ----
class TKey : public TSortedObjBase {
public:
  explicit TKey(int k) : K(k) {}
  bool Equals(const TObjBase* o) const override { return static_cast<const TKey*>(o)->K == K; }
  bool Less(const TObjBase* o) const override { return K < static_cast<const TKey*>(o)->K; }
  std::unique_ptr<TSortedObjBase> MakeCopy() const override { return std::make_unique<TKey>(K); }
  int K;
};

TEST(SortedList, KeepsOrderAndRefusesDuplicates) {
  TSortedObjList l;
  bool found = true;
  TKey probe(5);
  EXPECT_EQ(l.Find(&probe, found), 0);
  EXPECT_FALSE(found);
  for (int k : {5, 1, 9, 3}) EXPECT_TRUE(l.AddSorted(new TKey(k)));
  TKey dup(3);
  EXPECT_FALSE(l.AddSorted(&dup));
  ASSERT_EQ(l.GetCount(), 4);
  const int want[] = {1, 3, 5, 9};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<TKey*>(l.GetItem(i))->K, want[i]);
  TKey absent(4);
  EXPECT_EQ(l.IndexOfEqual(&absent), -1);
  EXPECT_EQ(l.Find(&absent, found), 2);
  EXPECT_EQ(l.IndexOfEqual(&dup), 1);
  auto copy = l.MakeCopy();
  EXPECT_EQ(copy->GetCount(), 4);
  EXPECT_EQ(typeid(*l.CreateCopy()), typeid(TObjList));
}

TEST(SortedList, BaseOperationsNameTheClass) {
  TSortedObjBase b;
  try {
    b.Less(&b);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "\"Less\" must be implemented by: TSortedObjBase");
  }
}

TEST(StringList, IndexesOutsideAreHarmless) {
  TObjStringList l;
  l.Add("A");
  l.Add("B");
  EXPECT_EQ(l.GetString(5), "");
  EXPECT_EQ(l.GetString(-1), "");
  l.Move(0, 2);
  EXPECT_EQ(l.GetString(0), "A");
  l.Move(0, 1);
  EXPECT_EQ(l.GetString(0), "B");
  EXPECT_TRUE(l.ContainsText("a", false));
}

// ---- values and arrays ----
TEST(ValueObjects, WordListInsertAppendAndIndexErrors) {
  TObjWordList w(3);
  EXPECT_EQ(w.Insert(1, 9), 4);
  EXPECT_EQ(w.AsText(), "<TObjWordList:0,9,0,0>");
  EXPECT_EQ(w.Append(5), 4);
  EXPECT_EQ(w.Insert(100, 8), 6);
  EXPECT_EQ(w.GetArr(5), 8);
  EXPECT_EQ(w.IndexOf(9), 1);
  EXPECT_EQ(w.IndexOf(77), -1);
  TObjWordList three(3);
  try {
    three.GetArr(3);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TObjWordList.GetArr.Wrong index:3");
  }
  EXPECT_THROW(three.GetArr(-1), ERangeError);
  EXPECT_THROW(TObjWordList(TObjWordList::Limit + 1), ERangeError);
  TObjWordList a(2), b(3);
  EXPECT_FALSE(a.IsEqual(&b));
}

TEST(ValueObjects, LongAndDoubleListsAtTheirEdges) {
  TObjLongList l(2);
  try {
    l.SetArr(2, 1);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TObjLongList.SetArr:Index out of range: 2");
  }
  TObjDoubleList d(3);
  EXPECT_EQ(d.GetArr(3), 0.0);
  d.SetArr(3, 4.0);  // ignored
  EXPECT_EQ(d.GetCount(), 3);
  TObjDoubleList two(2);
  two.SetArr(0, 1.5);
  two.SetArr(1, -2);
  EXPECT_EQ(two.AsText(), "<TObjDoubleList:1,5000,-2,0000>");
  EXPECT_THROW(d.GetArr(-1), ERangeError);
}

TEST(ValueObjects, LongSetIgnoresOrder) {
  auto set = [](std::initializer_list<int> v) {
    auto s = std::make_unique<TObjLongSet>();
    for (int i : v) {
      s->TheList->SetCount(s->GetCount() + 1);
      s->TheList->SetArr(s->GetCount() - 1, i);
    }
    return s;
  };
  auto a = set({3, 5});
  EXPECT_TRUE(a->IsEqual(set({5, 3}).get()));
  EXPECT_FALSE(a->IsEqual(set({5, 4}).get()));
  EXPECT_FALSE(a->IsEqual(set({5}).get()));
  EXPECT_TRUE(a->Contains(5));
  EXPECT_THROW(a->GetArr(2), Exception);
}

TEST(ValueObjects, ContainsTextAndCase) {
  TObjString s("xABy");
  EXPECT_TRUE(s.ContainsText("ab", false));
  EXPECT_FALSE(s.ContainsText("ab", true));
  EXPECT_FALSE(s.ContainsText("", false));
  EXPECT_TRUE(TObjShortString("Ærø").ContainsText("æR", false));
  EXPECT_FALSE(TObjString().ContainsText("a", false));
}

TEST(ValueObjects, BufferChecksItsSizes) {
  TObjBuffer b(3, 2);
  EXPECT_EQ(b.BuffString->GetBytes(), "      ");
  EXPECT_EQ(b.AsText(), "<TObjBuffer:3,2>");
  try {
    TObjBuffer bad(-1, 2);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TObjBuffer.Create: (ElementSize,ElementCount)=(-1,2)");
  }
}

TEST(ValueObjects, ShortStringIsCutTo255FileBytes) {
  TObjShortString s(std::string(300, 'a'));
  EXPECT_EQ(s.GetValue().size(), 255u);
  TObjShortString d(std::string(253, 'a') + "æøå");  // a letter is not split
  EXPECT_EQ(d.GetBytes().size(), 255u);
  EXPECT_EQ(d.GetValue().substr(253), "æø");
}

TEST(ValueObjects, DumpsLineByLine) {
  std::ostringstream out;
  TObjWordList w(2);
  w.SetArr(1, 12);
  w.WriteToText(out, 2);
  EXPECT_EQ(out.str(), "  <TObjWordList:0,12>\r\n  Count=2\r\n  0   0\r\n  1   12\r\n");
  std::ostringstream f;
  TObjFont font;
  font.Font.Style = TFontDesc::fsBold | TFontDesc::fsUnderline;
  font.WriteToText(f, 0);
  EXPECT_NE(f.str().find("   Style  =fsBold,fsUnderLine\r\n"), std::string::npos) << f.str();
  EXPECT_THROW(font.IsEqual(&font), Exception);
}

}  // namespace

namespace {

// Records what a property writer is told, one line per call.
class TRecordingWriter : public TObjTxtWriter {
public:
  void BeginGroup(const std::string& n, const std::string& t) override { Log += "<" + n + ":" + t + ">"; }
  void EndGroup(const std::string& n, const std::string&) override { Log += "</" + n + ">"; }
  void WriteString(const std::string& n, const std::string& v) override { Log += n + "=" + v + ";"; }
  void WriteInteger(const std::string& n, int32_t v) override { Log += n + "=" + std::to_string(v) + ";"; }
  void WriteFloat(const std::string& n, const std::string&, double v) override {
    Log += n + "~" + std::to_string(v) + ";";
  }
  std::string Log;
};

class TRecordingOutline : public TObjOutline {
public:
  void AddLine(int32_t level, const std::string& text) override { Log += std::to_string(level) + text + ";"; }
  void AddValue(int32_t level, int32_t, const std::string& value, const std::string& name) override {
    Log += std::to_string(level) + name + "=" + value + ";";
  }
  std::string Log;
};

TEST(PropertyWriter, EachObjectClosesItsOwnGroup) {
  TObjList l;
  l.Add(std::make_unique<TObjInteger>(5));
  l.Add(std::make_unique<TObjNil>());
  TRecordingWriter w;
  l.SaveTxt("Root", w);
  EXPECT_EQ(w.Log,
            "<Root:TObjList>Count=2;<Item_0:TObjInteger>VALUE=5;</Item_0><Item_1:TObjNil></Item_1></Root>");
  EXPECT_EQ(w.Level, 0);
  EXPECT_EQ(w.GroupCount, 3);
  TRecordingWriter plain;
  TObjStrmBase().SaveTxt("P", plain);
  EXPECT_EQ(plain.Log, "<P:>");  // the root class closes no group
  EXPECT_EQ(plain.Level, 1);
}

TEST(Outline, ListsShowCountAndItemsOneLevelDown) {
  TObjList l;
  l.Add(std::make_unique<TObjInteger>(5));
  TRecordingOutline o;
  o.ShowObjects = true;
  l.AddToOutline(o, 0);
  EXPECT_EQ(o.Log, "0<TObjList:<TObjInteger:102>>;1COUNT=1;1<TObjInteger:102>;2Value=5;");
  TRecordingOutline hidden;
  l.AddToOutline(hidden, 0);
  EXPECT_EQ(hidden.Log, "1Value=5;");
}

}  // namespace

namespace {

// Values of other classes' records at the file boundary.
class TValuesObj : public TObjStrmBase {
public:
  TValuesObj() = default;
  explicit TValuesObj(TStrmDskObj& s) : B(ReadBoolean(s)), E(ReadExtended(s)), S(ReadShortStr(s)) {}
  void Save(TStrmDskObj& s) const override {
    WriteBoolean(s, B);
    WriteExtended(s, E);
    WriteShortStr(s, S, 4);
  }
  bool B = false;
  long double E = 0;
  std::string S;
};

std::string ValueBytes(const TValuesObj& v) {
  TTempDir dir;
  WriteStreamFile(dir.File("v"), [&](TStrmDskObj& s) { v.Save(s); });
  const std::string all = ReadFileBytes(dir.File("v"));
  return all.substr(268, all.size() - 268 - 24);
}

TEST(FileValues, BooleanExtendedAndShortStringBytes) {
  TValuesObj v;
  v.B = true;
  v.E = 1.0L;
  v.S = "æblet";
  EXPECT_EQ(ValueBytes(v), Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F, 4, 0xE6, 'b', 'l', 'e'}));
  TTempDir dir;
  for (long double x : {0.1L, -12345.678L, 1e-4000L}) {
    SCOPED_TRACE(static_cast<double>(x));
    v.E = x;
    WriteFileBytes(dir.File("e"), HandHeader("") + ValueBytes(v));
    TStrmDskObj s;
    s.OpenReadOnly(dir.File("e"));
    s.ReadHeaderStr();
    TValuesObj back(s);
    EXPECT_EQ(back.E, x);
    EXPECT_TRUE(back.B);
    EXPECT_EQ(back.S, "æble");
  }
  WriteFileBytes(dir.File("b"), HandHeader("") + Bytes({2}));
  TStrmDskObj s;
  s.OpenReadOnly(dir.File("b"));
  s.ReadHeaderStr();
  EXPECT_TRUE(ReadBoolean(s));
}


// A list of strings read from the buffer as it stands, with a buffer that cuts its records, and
// traced (record by record): the same list, the same error in the same words, the same end.
struct TStringListRead {
  bool Ok = false;
  std::string Record;  // the list re-saved, or the error's class and words
  int32_t End = -1;
  int32_t NotKept = 0;
};

// Judged: read as the open's check reads it, the records judged and not kept.
TStringListRead ReadStringListBody(const std::string& path, int32_t bufSize, bool traced, bool judged = false) {
  TStrmDskObj s;
  s.BufSize = bufSize;
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  std::ostringstream trace;
  if (traced) s.SetLoadTrace(true, &trace);
  s.KeepRecords = !judged;
  TStringListRead r;
  try {
    const auto obj = s.ReadNext();
    r.Record = RecordBytes(*obj);
    r.Ok = true;
  } catch (const std::exception& e) {
    r.Record = std::string(typeid(e).name()) + ": " + e.what();
  }
  r.NotKept = s.RecordsNotKept;
  try {
    r.End = s.GetStrmPos();
  } catch (const std::exception&) {
  }
  return r;
}

std::string StringItem(const std::string& text, const std::string& after = Bytes({0x65, 0})) {
  const auto n = static_cast<int>(text.size());
  return Bytes({0x71, 0, 0x70, 0, n & 0xFF, n >> 8, 0, 0}) + text + after;
}

std::string StringListOf(int count, const std::string& items) {
  return Bytes({0x6F, 0, 0x69, 0, count & 0xFF, count >> 8}) + items;
}

// A list judged and not kept passes or fails where its load does, in the same words, and ends
// where the load ends; what passed says it was not kept.
void ExpectJudgedAsRead(const TStringListRead& judged, const TStringListRead& read) {
  EXPECT_EQ(judged.Ok, read.Ok);
  if (read.Ok) {
    EXPECT_EQ(judged.NotKept, 1);
  } else {
    EXPECT_EQ(judged.Record, read.Record);
  }
  EXPECT_EQ(judged.End, read.End);
}

TEST(StringListRead, FromTheBufferAsRecordByRecord) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += StringItem(std::string(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26)));
  const struct {
    const char* Name;
    std::string Body;
  } cases[] = {
      {"TwoPlain", StringListOf(2, StringItem("Skat") + StringItem("Moms"))},
      {"ManyAcrossBufferEnds", StringListOf(300, many)},
      {"EmptyAndNegativeLength",
       StringListOf(2, StringItem("") + Bytes({0x71, 0, 0x70, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x65, 0}))},
      {"ItemWithAnObject", StringListOf(2, StringItem("a", Bytes({0x66, 0, 7, 0, 0, 0})) + StringItem("b"))},
      {"ItemWithAShortStringForItsString", StringListOf(1, Bytes({0x71, 0, 0x6B, 0, 1, 'a', 0x65, 0}))},
      {"AnIntegerForTheString", StringListOf(1, Bytes({0x71, 0, 0x66, 0, 0, 0, 0, 0, 0x65, 0}))},
      {"StringLengthBeyondTheFile", StringListOf(1, Bytes({0x71, 0, 0x70, 0, 0xFF, 0x00, 0, 0, 'a', 0x65, 0}))},
      {"ItemCutBeforeItsNil", StringListOf(1, Bytes({0x71, 0, 0x70, 0, 1, 0, 0, 0, 'a'}))},
      {"UnknownRecordAfterTheString", StringListOf(1, StringItem("a", Bytes({0x75, 0})))},
      {"AnIntegerForAnItem", StringListOf(2, StringItem("a") + Bytes({0x66, 0, 1, 0, 0, 0}))},
      {"AListOfIntegersForTheList", Bytes({0x6F, 0, 0x66, 0, 1, 0, 0, 0})},
      {"CountBeyondTheItems", StringListOf(3, StringItem("a") + StringItem("b"))},
  };
  TTempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = BodyFile(dir, c.Body);
    const TStringListRead slow = ReadStringListBody(path, 4096, true);
    for (int32_t buf : {4096, 64, 11}) {
      SCOPED_TRACE(buf);
      const TStringListRead fast = ReadStringListBody(path, buf, false);
      EXPECT_EQ(fast.Record, slow.Record);
      EXPECT_EQ(fast.End, slow.End);
      ExpectJudgedAsRead(ReadStringListBody(path, buf, false, true), slow);
    }
    ExpectJudgedAsRead(ReadStringListBody(path, 4096, true, true), slow);
  }
}

// A list of strings nested to the stream's limit is refused where its item's string or nil would
// pass it, fast as record by record.
TEST(StringListRead, NestingLimitFallsWhereRecordByRecordFallsIt) {
  TTempDir dir;
  for (int levels : {196, 197, 198, 199}) {
    SCOPED_TRACE(levels);
    std::string body;
    for (int i = 0; i < levels; ++i) body += Bytes({0x69, 0, 1, 0});
    body += StringListOf(1, StringItem("a"));
    const std::string path = BodyFile(dir, body);
    const TStringListRead slow = ReadStringListBody(path, 4096, true);
    const TStringListRead fast = ReadStringListBody(path, 4096, false);
    EXPECT_EQ(fast.Record, slow.Record);
    EXPECT_EQ(fast.End, slow.End);
    ExpectJudgedAsRead(ReadStringListBody(path, 4096, false, true), slow);
  }
}

}  // namespace
