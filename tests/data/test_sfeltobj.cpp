// Field objects, value objects and specification lines: exact records, copies, damaged input.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <typeinfo>

#include "base/numdate.h"

#include "data/sfeltobj.h"
#include "data/sspcobj.h"
#include "modeltestutil.h"

namespace {

std::unique_ptr<TSSpcLineObj> Line(const std::string& txt, double b1) {
  auto l = std::make_unique<TSSpcLineObj>();
  l->SetText(txt);
  l->Bel[0] = b1;
  l->Kodefelt = 7;
  return l;
}

struct TFeltCase {
  const char* Name;
  std::function<std::unique_ptr<TSFeltObj>()> Make;  // a field with values set
};

std::vector<TFeltCase> FeltCases() {
  return {
      {"Doub",
       [] {
         auto f = std::make_unique<TSDoubFeltObj>();
         f->SetFeltNr("0200");
         f->GetValue(2, 1).Amount = 1234.5;
         f->GetValue(1, 2).AddLine(Line("løn", 10));
         return f;
       }},
      {"DoubPerson",
       [] {
         auto f = std::make_unique<TSDoubObj>();
         f->SetFeltNr("A1");
         f->GetValue(2).Amount = -5;
         f->GetValue(1).AddLine(Line("x", 1));
         return f;
       }},
      {"Frivillige",
       [] {
         auto f = std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>();
         f->RenteSats = 4.5;
         auto p = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
         p->Dato = 40000;
         p->Indbetaling = 2500;
         f->GetIndbetalinger(2).AddLine(std::move(p));
         f->GetValue(1).Amount = 9;
         return f;
       }},
      {"Bool",
       [] {
         auto f = std::make_unique<TSBoolFeltObj>();
         f->SetFeltNr("T201");
         f->SetValue(2, true);
         return f;
       }},
      {"Togg",
       [] {
         auto f = std::make_unique<TSToggFeltObj>();
         f->SetFeltNr("0184");
         f->SetValue(1, 3);
         return f;
       }},
      {"Byte",
       [] {
         auto f = std::make_unique<TSByteFeltObj>();
         f->SetFeltNr("0340");
         f->SetValue(2, 200);
         return f;
       }},
      {"Date",
       [] {
         auto f = std::make_unique<TSDateFeltObj>();
         f->SetFeltNr("0366");
         f->SetValue(1, 39813);
         return f;
       }},
      {"Streng",
       [] {
         auto f = std::make_unique<TSStrengFeltObj>();
         f->SetFeltNr("9003");
         f->SetValue(1, std::string(255, 'x'));
         f->SetValue(2, "Ærø");
         return f;
       }},
  };
}

class FeltKinds : public ::testing::TestWithParam<TFeltCase> {};

TEST_P(FeltKinds, SaveLoadGivesTheSameRecordAndClass) {
  auto f = GetParam().Make();
  const std::string rec = RecordOf(*f);
  auto back = LoadRecord(rec);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetClassId(), f->GetClassId());
  EXPECT_EQ(RecordOf(*back), rec);
}

TEST_P(FeltKinds, CopyIsDeepAndOfTheSameClass) {
  auto f = GetParam().Make();
  const std::string before = RecordOf(*f);
  auto copy = f->CreateCopy();
  auto* c = dynamic_cast<TSFeltObj*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(std::string(c->ClassName()), f->ClassName());
  EXPECT_EQ(RecordOf(*c), before);
  c->SetFeltNr("ZZZZ");
  c->InitValues();
  c->ClearLines();
  EXPECT_EQ(RecordOf(*f), before);
}

std::unique_ptr<TSFeltObj> NewOfClass(uint16_t id) {
  switch (id) {
    case cIdDoubFelt: return std::make_unique<TSDoubFeltObj>();
    case cIdDoub: return std::make_unique<TSDoubObj>();
    case cIdFrivillige: return std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>();
    case cIdBoolFelt: return std::make_unique<TSBoolFeltObj>();
    case cIdToggFelt: return std::make_unique<TSToggFeltObj>();
    case cIdByteFelt: return std::make_unique<TSByteFeltObj>();
    case cIdDateFelt: return std::make_unique<TSDateFeltObj>();
    default: return std::make_unique<TSStrengFeltObj>();
  }
}

TEST_P(FeltKinds, InitValuesGivesTheValuesOfANewObject) {
  auto f = GetParam().Make();
  auto blank = NewOfClass(f->GetClassId());
  blank->SetFeltNr(f->GetFeltNr());
  f->InitValues();
  EXPECT_EQ(RecordOf(*f), RecordOf(*blank));
}

// The kinds with one value per person check the column too: a wrong one changes nothing.
TEST_P(FeltKinds, PersonOrColumnOutsideOneTwoIsARangeError) {
  auto f = GetParam().Make();
  const std::string before = RecordOf(*f);
  EXPECT_THROW(f->InitValue(0, 1), ERangeError);
  EXPECT_THROW(f->InitValue(3, 1), ERangeError);
  EXPECT_THROW(f->InitValue(1, 3), ERangeError);
  EXPECT_THROW(f->InitValue(1, 0), ERangeError);
  EXPECT_EQ(RecordOf(*f), before);
}

INSTANTIATE_TEST_SUITE_P(All, FeltKinds, ::testing::ValuesIn(FeltCases()),
                         [](const auto& i) { return std::string(i.param.Name); });

TEST(FeltRecords, LayoutOfEachKind) {
  TSDateFeltObj d;
  d.SetFeltNr("0366");
  EXPECT_EQ(RecordOf(d), Le16(9063) + ShortRec("0366") + "\xFF\xFF\xFF\xFF");

  TSBoolFeltObj b;
  b.SetFeltNr("T201");
  b.SetValue(2, true);
  EXPECT_EQ(RecordOf(b), Le16(9061) + ShortRec("T201") + std::string("\x00\x01", 2));

  TSStrengFeltObj s;
  s.SetFeltNr("9003");
  s.SetValue(2, "é");
  const std::string r = RecordOf(s);
  ASSERT_EQ(r.size(), 2u + 7u + 512u);
  EXPECT_EQ(r[9], '\0');
  EXPECT_EQ(r[9 + 256], '\x01');
  EXPECT_EQ(static_cast<unsigned char>(r[9 + 257]), 0xE9);  // Windows-1252 in the file

  TSSpcLineObj l;
  EXPECT_EQ(RecordOf(l).size(), 79u);
}

// An amount field written out by hand: each value its id, its list of lines (id, count, the
// lines) and the amount, a value with lines as one without.
TEST(FeltRecords, AmountFieldByHandWithAndWithoutLines) {
  TSDoubFeltObj f;
  f.SetFeltNr("0200");
  f.GetValue(1, 1).Amount = 1.5;
  f.GetValue(2, 1).AddLine(Line("løn", 10));
  f.GetValue(2, 1).Amount = -2;
  const auto dbl = [](double d) {
    std::string b(8, '\0');
    std::memcpy(b.data(), &d, 8);
    return b;
  };
  const auto tom = [&](double d) { return Le16(9050) + Le16(105) + Le16(0) + dbl(d); };
  const std::string linje = RecordOf(*f.GetValue(2, 1).GetLine(0));
  EXPECT_EQ(RecordOf(f), Le16(9060) + ShortRec("0200") + tom(1.5) + tom(0) + Le16(9050) + Le16(105) + Le16(1) +
                             linje + dbl(-2) + tom(0));
}

// A field whose values have no lines, as nearly all are, by hand: the number as a short string
// of any length (a longer one cut to 255 bytes), then the four values.
TEST(FeltRecords, AmountFieldWithoutLinesByHandForEveryNumberLength) {
  const auto dbl = [](double d) {
    std::string b(8, '\0');
    std::memcpy(b.data(), &d, 8);
    return b;
  };
  const auto tom = [&](double d) { return Le16(9050) + Le16(105) + Le16(0) + dbl(d); };
  for (const std::string& nr : {std::string(), std::string("0200"), std::string(255, '7'), std::string(300, '8')}) {
    TSDoubFeltObj f;
    f.SetFeltNr(nr);
    f.GetValue(1, 2).Amount = -0.25;
    f.GetValue(2, 2).Amount = 1e9;
    EXPECT_EQ(RecordOf(f), Le16(9060) + ShortRec(nr.substr(0, 255)) + tom(0) + tom(-0.25) + tom(0) + tom(1e9))
        << nr.size();
  }
}

// The save trace names every record at the place its class id stands, as the load trace of the
// same bytes does; the bytes are those of a save without the trace.
TEST_P(FeltKinds, SaveTraceNamesEveryRecordAtItsPlace) {
  auto f = GetParam().Make();
  TTempDir dir;
  const std::string path = dir.File("traced.dat");
  std::ostringstream saved;
  {
    TModelStrm s;
    s.OpenWriteStrm(path);
    s.WriteHeaderStr("TEST");
    s.SetSaveTrace(true, &saved);
    f->Save(s);
    s.SetSaveTrace(false, nullptr);
    s.CloseStrm();
  }
  const std::string all = ReadFileBytes(path);
  EXPECT_EQ(all.substr(sizeof(TStrmHeadRec), RecordOf(*f).size()), RecordOf(*f));
  std::ostringstream loaded;
  TModelStrm r;
  r.OpenReadOnly(path);
  r.ReadHeaderStr();
  r.SetLoadTrace(true, &loaded);
  r.ReadNext();
  r.SetLoadTrace(false, nullptr);
  // Position and id of each line after the two heading lines.
  const auto places = [](const std::string& trace, bool load) {
    std::istringstream in(trace);
    std::string line;
    std::vector<std::pair<int, int>> v;
    for (int n = 0; std::getline(in, line); ++n) {
      if (n < 2) continue;
      std::istringstream l(line);
      int pos = 0, level = 0, id = 0;
      l >> pos;
      if (load) l >> level;
      l >> id;
      v.emplace_back(pos, id);
    }
    return v;
  };
  const auto saveTrace = places(saved.str(), false);
  EXPECT_EQ(saveTrace, places(loaded.str(), true)) << saved.str() << loaded.str();
  for (const auto& [pos, id] : saveTrace) {
    uint16_t at = 0;
    std::memcpy(&at, all.data() + pos, 2);
    EXPECT_EQ(at, id) << pos;
  }
}

TEST(FeltRecords, ShortenedTextDoesNotBringBackTheOldTail) {
  TSStrengFeltObj s;
  s.SetFeltNr("9013");
  s.SetValue(1, "en lang tekst her");
  s.SetValue(1, "kort");
  auto back = SaveLoad(s);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetValue(1), "kort");
  // Garbage after the length in a file is not read either.
  std::string rec = RecordOf(s);
  rec[9 + 1 + 4] = 'Q';
  auto g = LoadAs<TSStrengFeltObj>(rec);
  EXPECT_EQ(g->GetValue(1), "kort");
}

TEST(FeltRecords, WrongSubObjectOrShortRecordFailsTheLoad) {
  TSDoubFeltObj f;
  f.SetFeltNr("0200");
  const std::string good = RecordOf(f);
  struct TCase {
    const char* Name;
    std::string Body;
  } cases[] = {
      {"number not a short string", Le16(9060) + Le16(112) + std::string(4, '\0') + good.substr(9)},
      {"value object of another class", good.substr(0, 9) + Le16(9049) + good.substr(11)},
      {"cut short", good.substr(0, good.size() - 3)},
      {"date cut short", Le16(9063) + ShortRec("0366") + "\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_THROW(LoadRecord(c.Body), EStrmDskError);
  }
}

// The number, the values and their line lists load into the field's own places, yet the load
// trace and the nesting count them as records of their own, as for any record.
TEST(FeltRecords, MembersHeldInPlaceAreTracedAsRecordsOfTheirOwn) {
  TSDoubFeltObj f;
  f.SetFeltNr("0200");
  f.GetValue(2, 1).Amount = 7;
  TTempDir dir;
  const std::string path = dir.File("felt.dat");
  std::string h = std::string("\x09") + "DSTRMHEAD" + std::string("\x64\x00", 2) + '\0';
  h.resize(268, '\0');
  WriteFileBytes(path, h + RecordOf(f));
  std::string expected = "FILPOS   LEVEL REGID\r\n------   ----- -----\r\n268      0     9060\r\n270      1      107\r\n";
  for (int v = 0; v < 4; ++v) {
    const int pos = 277 + 14 * v;  // each value: its id, an empty list (id, count) and the amount
    expected += std::to_string(pos) + "      1      9050\r\n" + std::to_string(pos + 2) + "      2       105\r\n";
  }
  // Read from a buffer too, the records are each traced.
  for (uint16_t bufSize : {0, 65535}) {
    SCOPED_TRACE(bufSize);
    TModelStrm s;
    s.BufSize = bufSize;
    s.OpenReadOnly(path);
    s.ReadHeaderStr();
    std::ostringstream trace;
    s.SetLoadTrace(true, &trace);
    auto back = s.ReadNext();
    s.SetLoadTrace(false, nullptr);
    EXPECT_EQ(RecordOf(*back), RecordOf(f));
    EXPECT_EQ(trace.str(), expected);
  }
}

// What a load of one record gives: the record it saves again and where the stream stands, or the
// error's class, words and position.
std::string LoadOutcome(const std::string& body, uint16_t bufSize) {
  TTempDir dir;
  const std::string path = BodyFile(dir, body);
  TModelStrm s;
  s.BufSize = bufSize;
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  try {
    auto obj = s.ReadNext();
    return "ok " + std::to_string(s.GetStrmPos()) + " " + RecordOf(*obj);
  } catch (const std::exception& e) {
    return std::string("fejl ") + typeid(e).name() + " " + e.what() + " " + std::to_string(s.GetStrmPos());
  }
}

// Fields are taken from the stream's buffer where their records lie whole in it: whatever the
// buffer's size and wherever its end falls in a record, a field reads as record by record, and a
// damaged one is refused in the same words at the same byte.
TEST(FeltRecords, BufferedLoadGivesWhatTheRecordByRecordLoadGives) {
  TSDoubFeltObj tom;
  tom.SetFeltNr("0200");
  tom.GetValue(1, 1).Amount = 1;
  tom.GetValue(1, 2).Amount = -2.5;
  tom.GetValue(2, 1).Amount = 1e12;
  tom.GetValue(2, 2).Amount = 0.01;
  const std::string t = RecordOf(tom);  // the number at 2, the values at 9 + 14 * k
  TSDoubFeltObj linjer;
  linjer.SetFeltNr("1201");
  linjer.GetValue(2, 1).AddLine(Line("løn", 10));
  linjer.GetValue(2, 2).Amount = 3;
  TSDoubFeltObj langtNr;
  langtNr.SetFeltNr(std::string(255, '9'));
  TObjList liste;
  for (const char* nr : {"0100", "0101", "0102"}) {
    auto f = std::make_unique<TSDoubFeltObj>();
    f->SetFeltNr(nr);
    f->GetValue(2, 2).Amount = 7;
    liste.Add(f.release());
  }
  for (const auto& c : FeltCases()) liste.Add(c.Make().release());
  const auto erstat = [](std::string r, size_t at, const std::string& med) { return r.replace(at, med.size(), med); };
  // Lists nested around a field bring its records to the deepest nesting a file may have.
  const auto indlejret = [&](int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += Le16(105) + Le16(1);
    return r + t;
  };
  const struct {
    const char* Name;
    std::string Body;
  } cases[] = {
      {"values without lines", t},
      {"a value with a line", RecordOf(linjer)},
      {"a number of 255 characters", RecordOf(langtNr)},
      {"a number of none", erstat(t, 4, std::string(1, '\0')).erase(5, 4)},
      {"a list of fields of every kind", RecordOf(liste)},
      {"a negative count reads as no lines", erstat(t, 9 + 14 * 2 + 4, Le16(0xFFFF))},
      {"the number another record", erstat(t, 2, Le16(112))},
      {"the third value another class", erstat(t, 9 + 14 * 2, Le16(9049))},
      {"the last value's lines another record", erstat(t, 9 + 14 * 3 + 2, Le16(107))},
      {"a line count past the end", erstat(t, 9 + 14 * 3 + 4, Le16(3))},
      {"the number past the end", t.substr(0, 5)},
      {"cut inside the last amount", t.substr(0, t.size() - 3)},
      {"nested to the limit", indlejret(TStrmDskObj::MaxLoadDepth - 3)},
      {"the lines one level past the limit", indlejret(TStrmDskObj::MaxLoadDepth - 2)},
      {"the values two levels past the limit", indlejret(TStrmDskObj::MaxLoadDepth - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string recordByRecord = LoadOutcome(c.Body, 0);
    for (uint16_t bufSize : {7, 16, 61, 300, 4096, 65535}) {
      SCOPED_TRACE(bufSize);
      EXPECT_EQ(LoadOutcome(c.Body, bufSize), recordByRecord);
    }
  }
  EXPECT_EQ(LoadOutcome(t, 65535), "ok " + std::to_string(268 + t.size()) + " " + t);
  EXPECT_EQ(LoadOutcome(indlejret(TStrmDskObj::MaxLoadDepth - 3), 65535).substr(0, 3), "ok ");
  EXPECT_EQ(LoadOutcome(indlejret(TStrmDskObj::MaxLoadDepth - 2), 65535).substr(0, 5), "fejl ");
}

TEST(SpcFelt, LineAccessAtAndPastTheEnd) {
  TSSpcFeltObj v;
  EXPECT_EQ(v.AddLine(Line("a", 1)), 0);
  EXPECT_EQ(v.AddLine(Line("b", 2)), 1);
  EXPECT_EQ(v.GetLine(2), nullptr);
  EXPECT_EQ(v.GetLine(-1), nullptr);
  v.DeleteLine(2, true);
  EXPECT_EQ(v.Count(), 2);
  TSSpcObj* kept = v.GetLine(0);
  v.DeleteLine(0, false);
  EXPECT_EQ(v.Count(), 1);
  delete kept;  // not freed by the list
  v.Amount = 5;
  v.ResetValue();
  EXPECT_EQ(v.Count(), 0);
  EXPECT_EQ(v.Amount, 0);
}

TEST(SpcFelt, SetValueHandsTheOldObjectBack) {
  TSDoubFeltObj f;
  auto nyt = std::make_unique<TSSpcFeltObj>();
  nyt->Amount = 3;
  TSSpcFeltObj* gammel = &f.GetValue(1, 2);
  auto back = f.SetValue(1, 2, std::move(nyt));
  EXPECT_EQ(back.get(), gammel);
  EXPECT_EQ(f.GetValue(1, 2).Amount, 3);
  EXPECT_THROW(f.GetValue(1, 3), ERangeError);
}

TEST(SpcFelt, InitValueOfOneCellAndClearPerson) {
  TSDoubFeltObj f;
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) f.GetValue(p, k).Amount = p * 10 + k;
  f.InitValue(2, 1);
  EXPECT_EQ(f.GetValue(2, 1).Amount, 0);
  EXPECT_EQ(f.GetValue(2, 2).Amount, 22);
  EXPECT_EQ(f.GetValue(1, 1).Amount, 11);

  TSFrivilligeIndbetalingerAfRestskatObj fr;
  fr.GetValue(1).Amount = 1;
  fr.GetValue(2).Amount = 2;
  fr.GetIndbetalinger(1).AddLine(std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>());
  fr.InitValue(1, 1);  // the person kinds keep their values here
  EXPECT_EQ(fr.GetValue(1).Amount, 1);
  fr.ClearPerson(1);
  EXPECT_EQ(fr.GetValue(1).Amount, 0);
  EXPECT_EQ(fr.GetIndbetalinger(1).Count(), 0);
  EXPECT_EQ(fr.GetValue(2).Amount, 2);
  EXPECT_THROW(fr.ClearPerson(3), ERangeError);
}

TEST(SpcLines, PropertyLineNeverTakesTheVolatileBytesFromTheFile) {
  TSSpcEjdObj e;
  for (std::size_t i = 0; i < cEjendomRecSize; ++i) e.Record[i] = static_cast<uint8_t>(i % 251 + 1);
  auto back = SaveLoad(e);
  ASSERT_TRUE(back);
  for (std::size_t i = 0; i < cEjendomRecSize; ++i) {
    const bool volatil = i == 236 || i == 334 || (i >= 339 && i <= 346) || (i >= 909 && i <= 1108) || i >= 1447;
    ASSERT_EQ(back->Record[i], volatil ? 0 : e.Record[i]) << "byte " << i;
  }
}

TEST(SpcLines, EveryLineClassSurvivesSaveLoad) {
  TSSpcBilObj bil;
  bil.BilTxt->SetValue("Firmabil");
  bil.NyBil = true;
  bil.BilMdr = 12;
  bil.BilPris = 300000;
  bil.BilAar = 2008;
  bil.Beloeb[9] = 1.5;
  std::unique_ptr<TObjStrmBase> objs[] = {Line("tekst", 3.25), std::make_unique<TSSpcObj>(),
                                         std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>()};
  EXPECT_EQ(RecordOf(*SaveLoad(bil)), RecordOf(bil));
  for (auto& o : objs) {
    SCOPED_TRACE(o->ClassName());
    auto back = LoadRecord(RecordOf(*o));
    EXPECT_EQ(RecordOf(*back), RecordOf(*o));
  }
}

TEST(SpcLines, ClearEmptiesTextCodeAndAmounts) {
  auto l = Line("noget", 5);
  l->Bel[8] = 9;
  l->Clear();
  EXPECT_EQ(RecordOf(*l), RecordOf(TSSpcLineObj()));
}

TEST(Loader, UnknownIdsGiveNothing) {
  TTempDir dir;
  TModelStrm s;  // not opened: unknown ids never touch the stream
  EXPECT_EQ(CreateSObj(8010, s), nullptr);
  EXPECT_EQ(CreateSObj(9999, s), nullptr);
}

}  // namespace

namespace {

std::string Dump(const TObjBase& o) {
  std::ostringstream s;
  o.WriteToText(s, 0);
  return s.str();
}

TEST(FeltDump, ValuesAsTheirKindShowsThem) {
  TSDateFeltObj d;
  d.SetFeltNr("0366");
  d.SetValue(2, EncodeDateNum(31, 12, 2009));
  const std::string dd = Dump(d);
  EXPECT_NE(dd.find("   Value(1)   =**.**.****\r\n"), std::string::npos) << dd;
  EXPECT_NE(dd.find("   Value(2)   =31.12.2009\r\n"), std::string::npos) << dd;

  TSDoubFeltObj f;
  f.GetValue(2, 1).Amount = 1234.5;
  const std::string fd = Dump(f);
  EXPECT_NE(fd.find("   i,j=   2,1\r\n"), std::string::npos) << fd;
  EXPECT_NE(fd.find("Value       =1.234,50\r\n"), std::string::npos) << fd;

  TSBoolFeltObj b;
  b.SetValue(1, true);
  EXPECT_NE(Dump(b).find("Value(1)   =TRUE"), std::string::npos);
}

}  // namespace

// A list's fields freed at once: what a field holds beyond its own blocks (a value's lines, a
// storage its lines left, a long number, a class of its own) goes by its destructor, once; every
// block of the class's pool, plain field or not, serves the next fields.
TEST(SpcFelt, FreeingAListOfFieldsFreesWhatEachHoldsOnce) {
  static int linjer = 0, felter = 0;
  struct TTaeltLinje : TSSpcLineObj {
    ~TTaeltLinje() override { ++linjer; }
  };
  struct TTaeltFelt : TSDoubFeltObj {
    ~TTaeltFelt() override { ++felter; }
  };
  linjer = felter = 0;
  TObjList liste;
  std::vector<const void*> blokke;
  for (int i = 0; i < 6; ++i) {
    auto f = std::make_unique<TSDoubFeltObj>();
    f->SetFeltNr(i == 2 ? std::string(40, 'n') : "01" + std::to_string(i));
    if (i == 3) f->GetValue(2, 1).AddLine(std::make_unique<TTaeltLinje>());
    if (i == 4) {
      f->GetValue(1, 2).AddLine(std::make_unique<TTaeltLinje>());
      f->GetValue(1, 2).DeleteLine(0, true);  // the list keeps its storage
    }
    blokke.push_back(f.get());
    liste.Add(f.release());
  }
  // Of the class's size: a block of its pool too.
  blokke.push_back(liste.GetItem(liste.Add(new TTaeltFelt)));
  // A flag field: its number past the string's own room goes by its destructor.
  auto* flag = new TSBoolFeltObj;
  flag->SetFeltNr(std::string(40, 'f'));
  liste.Add(flag);
  liste.Add(new TSToggFeltObj);
  FreeFelter(liste);
  EXPECT_EQ(liste.GetCount(), 0);
  EXPECT_EQ(linjer, 2);
  EXPECT_EQ(felter, 1);
#ifndef KV_FIXEDPOOL_HEAP
  // The pool gives the last freed first.
  std::vector<std::unique_ptr<TSDoubFeltObj>> nye;
  for (auto it = blokke.rbegin(); it != blokke.rend(); ++it) {
    nye.push_back(std::make_unique<TSDoubFeltObj>());
    EXPECT_EQ(static_cast<const void*>(nye.back().get()), *it);
  }
#endif
}
