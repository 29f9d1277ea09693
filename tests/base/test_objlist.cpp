// Object lists as the accounts module uses them: sorted by text keys, filled from other lists,
// and string lists whose lines carry objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/strmdsk.h"
#include "strmtestutil.h"

namespace {

// The key of a string item is its text.
class TTextKey : public TObjListSortBase {
public:
  std::string GetSortKey(const TObjBase* item) const override {
    return static_cast<const TObjString*>(item)->GetValue();
  }
};

// A key provider that fails on the item "bad".
class TFailingKey : public TTextKey {
public:
  std::string GetSortKey(const TObjBase* item) const override {
    const std::string key = TTextKey::GetSortKey(item);
    if (key == "bad") throw Exception("no key");
    return key;
  }
};

// An object that counts its own destruction.
class TCounted : public TObjInteger {
public:
  explicit TCounted(int& freed, int32_t value = 0) : TObjInteger(value), Freed(freed) {}
  ~TCounted() override { ++Freed; }
  int& Freed;
};

std::unique_ptr<TObjList> Strings(const std::vector<std::string>& texts) {
  auto l = std::make_unique<TObjList>();
  for (const auto& t : texts) l->Add(std::make_unique<TObjString>(t));
  return l;
}

std::vector<std::string> Texts(const TObjList& l) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < l.GetCount(); ++i) out.push_back(static_cast<TObjString*>(l.GetItem(i))->GetValue());
  return out;
}

std::vector<const TObjBase*> Items(const TObjList& l) {
  std::vector<const TObjBase*> out;
  for (int32_t i = 0; i < l.GetCount(); ++i) out.push_back(l.GetItem(i));
  return out;
}

}  // namespace

TEST(ObjListSortBy, OrdersByKeyEitherWay) {
  struct Case {
    const char* Name;
    std::vector<std::string> Input;
    std::vector<std::string> Ascending;
  };
  const Case cases[] = {
      {"case ignored, equal keys keep their order, Danish letters after z",
       {"b", "A", "a", "C", "æ", "Z"}, {"A", "a", "b", "C", "Z", "æ"}},
      {"numbers padded on the left sort by value", {"   10", "    5"}, {"    5", "   10"}},
      {"empty list", {}, {}},
      {"one item", {"x"}, {"x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto l = Strings(c.Input);
    const auto before = Items(*l);
    l->SortBy(TTextKey(), true);
    EXPECT_EQ(Texts(*l), c.Ascending);
    const auto ascending = Items(*l);
    // The same objects, only moved.
    EXPECT_TRUE(std::is_permutation(ascending.begin(), ascending.end(), before.begin(), before.end()));
    l->SortBy(TTextKey(), false);
    const auto descending = Items(*l);
    EXPECT_TRUE(std::equal(descending.begin(), descending.end(), ascending.rbegin(), ascending.rend()));
  }
}

TEST(ObjListSortBy, FailingKeyLeavesTheListAsItWas) {
  auto l = Strings({"c", "bad", "a"});
  const auto before = Items(*l);
  EXPECT_THROW(l->SortBy(TFailingKey(), true), Exception);
  EXPECT_EQ(Items(*l), before);
  // The base provider gives every item the empty key: nothing moves.
  l->SortBy(TObjListSortBase(), true);
  EXPECT_EQ(Items(*l), before);
}

TEST(ObjListInsertItems, CopiesOrMovesTheSourceItems) {
  struct Case {
    const char* Name;
    std::vector<std::string> Source;
    int32_t Index;
    bool MakeCopies;
    std::vector<std::string> Result;
  };
  const Case cases[] = {
      {"empty source", {}, 1, true, {"x", "y"}},
      {"empty source moved", {}, 0, false, {"x", "y"}},
      {"at the front, copies", {"a", "b"}, 0, true, {"a", "b", "x", "y"}},
      {"in the middle, moved", {"a", "b"}, 1, false, {"x", "a", "b", "y"}},
      {"at the count appends, copies", {"a", "b"}, 2, true, {"x", "y", "a", "b"}},
      {"at the count appends, moved", {"a", "b"}, 2, false, {"x", "y", "a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto l = Strings({"x", "y"});
    auto source = Strings(c.Source);
    const auto sourceItems = Items(*source);
    l->InsertItems(c.Index, *source, c.MakeCopies);
    EXPECT_EQ(Texts(*l), c.Result);
    if (c.MakeCopies) {
      EXPECT_EQ(Items(*source), sourceItems);
      if (!c.Source.empty()) {
        static_cast<TObjString*>(l->GetItem(c.Index))->SetValue("changed");
        EXPECT_EQ(Texts(*source), c.Source);
      }
    } else {
      // Moved: one owner per object, so freeing both lists frees each object once.
      EXPECT_EQ(source->GetCount(), 0);
      for (size_t i = 0; i < sourceItems.size(); ++i)
        EXPECT_EQ(l->GetItem(c.Index + static_cast<int32_t>(i)), sourceItems[i]);
    }
  }
}

TEST(ObjListInsertItems, BadIndexAndFailedCopyChangeNothing) {
  auto l = Strings({"x"});
  auto source = Strings({"a"});
  EXPECT_THROW(l->InsertItems(2, *source, false), ERangeError);
  EXPECT_THROW(l->InsertItems(-1, *source, true), ERangeError);
  EXPECT_EQ(source->GetCount(), 1);
  // A list moved into itself stays as it is.
  l->AddItems(*l, false);
  EXPECT_EQ(Texts(*l), std::vector<std::string>{"x"});
  l->AddItems(*l, true);
  EXPECT_EQ(Texts(*l), (std::vector<std::string>{"x", "x"}));
  EXPECT_EQ(static_cast<TObjString*>(l->GetLast())->GetValue(), "x");
  EXPECT_NE(l->GetLast(), l->GetItem(0));
  TObjList empty;
  EXPECT_THROW(empty.GetLast(), ERangeError);
}

TEST(ObjStringListObjects, IndexesOutOfRangeAreHarmless) {
  TObjStringList l;
  TObjInteger one(1);
  l.AddObject("A", &one);
  l.Add("B");
  const int16_t count = static_cast<int16_t>(l.GetCount());
  EXPECT_EQ(l.GetObject(0), &one);
  EXPECT_EQ(l.GetObject(1), nullptr);
  EXPECT_EQ(l.GetObject(-1), nullptr);
  EXPECT_EQ(l.GetObject(count), nullptr);
  l.SetObject(-1, &one);
  l.SetObject(count, &one);
  l.SetString(-1, "x");
  l.SetString(count, "x");
  l.Delete(count);
  l.Delete(-1);
  ASSERT_EQ(l.GetCount(), 2);
  EXPECT_EQ(l.GetString(0), "A");
  EXPECT_EQ(l.GetString(1), "B");
  l.SetString(1, "C");
  EXPECT_EQ(l.GetString(1), "C");
  l.ClearStrings();
  EXPECT_EQ(l.GetCount(), 0);
}

TEST(ObjStringListObjects, IndexOfCountsCase) {
  TObjStringList l;
  l.Add("Aktier");
  l.Add("obligationer");
  l.Add("Aktier");
  EXPECT_EQ(l.IndexOf("Aktier"), 0);
  EXPECT_EQ(l.IndexOf("aktier"), -1);
  EXPECT_EQ(l.IndexOf("obligationer"), 1);
  EXPECT_EQ(l.IndexOf(""), -1);
  l.Delete(0);
  EXPECT_EQ(l.IndexOf("Aktier"), 1);
}

// Attached objects stay the caller's through deleting lines and ClearStrings; Clear(true) frees
// each once, also one attached to two lines, and never one a line made itself twice.
TEST(ObjStringListObjects, ClearFreesAttachedObjectsOnce) {
  int freed = 0;
  auto* shared = new TCounted(freed, 7);
  auto* single = new TCounted(freed, 8);
  {
    TObjStringList l;
    l.AddObject("a", shared);
    l.AddObject("b", shared);
    l.AddObject("c", single);
    l.Delete(2);
    EXPECT_EQ(freed, 0);
    l.SetObject(0, single);  // the old reference is replaced, not freed
    l.SetObject(0, shared);
    l.ClearStrings();
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(shared->Value, 7);  // still usable
    l.AddObject("a", shared);
    l.AddObject("b", shared);
    l.AddObject("c", single);
    l.Clear(true);
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(l.GetCount(), 0);
  }
  EXPECT_EQ(freed, 2);

  // A copied list made its objects itself: they go with its lines, and a line that carries
  // another line's object does not free it a second time.
  TObjStringList original;
  TObjInteger value(5);
  original.AddObject("x", &value);
  original.Add("y");
  auto copy = std::unique_ptr<TObjStringList>(static_cast<TObjStringList*>(original.CreateCopy().release()));
  ASSERT_NE(copy->GetObject(0), &value);
  copy->SetObject(1, copy->GetObject(0));
  copy->Clear(true);
  EXPECT_EQ(copy->GetCount(), 0);
  EXPECT_EQ(original.GetObject(0), &value);
}

// Deleting or replacing a line's object frees it once whichever way it came: made by the line
// (a copy, as from a file), given to it, or attached (unless another line carries it too).
TEST(ObjStringListObjects, DeleteAndReplaceWithTheObjectFreeItOnce) {
  int freed = 0;
  TObjStringList original;
  original.AddObject("lavet", new TCounted(freed, 1));
  auto l = std::unique_ptr<TObjStringList>(static_cast<TObjStringList*>(original.CreateCopy().release()));
  original.Clear(true);
  ASSERT_EQ(freed, 1);
  auto* shared = new TCounted(freed, 3);
  l->AddOwnedObject("givet", std::make_unique<TCounted>(freed, 2));
  l->AddObject("delt1", shared);
  l->AddObject("delt2", shared);
  l->AddObject("haengt", new TCounted(freed, 4));
  // Each of the four kinds, replaced: the old object goes (the shared one stays for its twin; the
  // copy is a plain integer, whose second free the sanitizer builds would see).
  for (const char* name : {"lavet", "givet", "delt1", "haengt"}) {
    SCOPED_TRACE(name);
    const int before = freed;
    l->ReplaceObject(static_cast<int16_t>(l->IndexOf(name)), std::make_unique<TCounted>(freed, 9));
    const std::string n = name;
    EXPECT_EQ(freed, before + (n == "delt1" || n == "lavet" ? 0 : 1));
    EXPECT_EQ(static_cast<TObjInteger*>(l->GetObject(static_cast<int16_t>(l->IndexOf(name))))->Value, 9);
  }
  EXPECT_EQ(shared->Value, 3);
  // Deleted: each line's object goes with it, the shared one with its last line.
  const int before = freed;
  l->DeleteWithObject(l->IndexOf("delt2"));
  EXPECT_EQ(freed, before + 1);
  while (l->GetCount() > 0) l->DeleteWithObject(0);
  EXPECT_EQ(freed, before + 5);
  l->Clear(true);
  EXPECT_EQ(freed, before + 5);
}

TEST(ObjStringListObjects, LinesWithObjectsLoadBackEqual) {
  TTempDir dir;
  const std::string path = dir.File("lines.dat");
  TObjString text("Skat");
  TObjList list;
  list.Add(std::make_unique<TObjInteger>(3));
  list.Add(std::make_unique<TObjString>("tre"));
  TObjStringList l;
  l.AddObject("tekst", &text);
  l.Add("ingen");
  l.AddObject("liste", &list);
  l.Add("");
  WriteStreamFile(path, [&](TStrmDskObj& s) { l.Save(s); });
  TStrmDskObj s;
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  auto back = s.ReadNextIDAs<TObjStringList>(111);
  ASSERT_EQ(back->GetCount(), 4);
  EXPECT_TRUE(back->IsEqual(&l));
  EXPECT_TRUE(back->GetObject(0)->IsEqual(&text));
  EXPECT_EQ(back->GetObject(1), nullptr);
  EXPECT_TRUE(back->GetObject(2)->IsEqual(&list));
  EXPECT_EQ(back->GetString(3), "");
  EXPECT_EQ(back->GetObject(3), nullptr);
  // The loaded objects are the list's own: Clear(true) frees them once.
  back->Clear(true);
  EXPECT_EQ(back->GetCount(), 0);
}
