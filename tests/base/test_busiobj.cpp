// Business objects and lists: copies, comparisons, validation messages, sums, registration.
#include <gtest/gtest.h>

#include "base/appctrl.h"
#include "base/busiobj.h"
#include "common/strmrecord.h"

namespace {

// A record with an amount that fails group 0 when negative and warns in group 1 when zero.
class TPost : public TBusinessObj {
public:
  KV_BUSINESS_CLASS(TPost)
  explicit TPost(TBusinessObj* parent = nullptr, double amount = 0) : TBusinessObj(parent), Amount(amount) {}
  double Amount;
  int Validated = 0;

  void Assign(const TBusinessObj& source, uint8_t mode, void* context, int32_t param) override {
    TBusinessObj::Assign(source, mode, context, param);
    if (auto* p = dynamic_cast<const TPost*>(&source)) Amount = p->Amount;
  }
  bool IsSame(const TBusinessObj& other, uint8_t mode, void* context, int32_t param) const override {
    auto* p = dynamic_cast<const TPost*>(&other);
    return TBusinessObj::IsSame(other, mode, context, param) && p && p->Amount == Amount;
  }
  TBusinessObj* CreateNew(TBusinessObj* parent) const override { return new TPost(parent); }
  bool Validate(void*, uint8_t what, int32_t& errField, std::string& errMsg, int32_t, uint8_t) override {
    ++Validated;
    errField = -1;
    errMsg.clear();
    if (what == 0 && Amount < 0) {
      errField = 17;
      errMsg = "Beløbet må ikke være negativt";
      return false;
    }
    return true;
  }
  bool ValidateField(void*, uint8_t, std::vector<std::string>& messages, int32_t, uint8_t) override {
    if (Amount != 0) return true;
    messages.push_back("Beløbet er 0");
    return false;
  }
  void GetAmount(void*, uint8_t, double& value, int32_t, uint8_t) override { value = Amount; }
};

class TOther : public TBusinessObj {
public:
  KV_BUSINESS_CLASS(TOther)
};

TEST(BusinessObj, NameIsTheClassNameUntilSet) {
  TPost p;
  EXPECT_EQ(p.Name(), "TPost");
  p.SetName("Ejendom 1");
  TPost q;
  q.Assign(p, 0, nullptr, 0);
  EXPECT_EQ(q.Name(), "Ejendom 1");
}

TEST(BusinessObj, AssignFromAnotherClassIsRefusedAndLeavesTheTarget) {
  TPost p(nullptr, 5);
  TOther o;
  try {
    p.Assign(o, 0, nullptr, 0);
    FAIL();
  } catch (const EBusinessObjError& e) {
    EXPECT_STREQ(e.what(), "TOther er ikke assignment kompatibel med TPost");
  }
  EXPECT_EQ(p.Amount, 5);
  EXPECT_EQ(p.Name(), "TPost");
}

TEST(BusinessObj, ParentsAndChildren) {
  TBusinessObj root;
  auto* a = new TPost(&root);
  TPost b(&root);
  EXPECT_EQ(root.Children().Count(), 2);
  b.SetParent(nullptr);
  EXPECT_EQ(root.Children().Count(), 1);
  delete a;
  EXPECT_EQ(root.Children().Count(), 0);
  {
    auto parent = std::make_unique<TBusinessObj>();
    TPost orphan(parent.get());
    parent.reset();  // the child forgets a parent that goes first
    EXPECT_EQ(orphan.Parent(), nullptr);
  }
}

TEST(BusinessObj, CompareModes) {
  TBusinessObj a, b;
  TPost shared, c1(nullptr, 1), c2(nullptr, 1);
  EXPECT_TRUE(a.IsSame(b, 0, nullptr, 0));  // mode 0: the class only
  a.CompareMode = 1;
  shared.SetParent(&a);
  EXPECT_FALSE(a.IsSame(b, 0, nullptr, 0));  // child counts differ
  a.CopyChildren = 1;
  b.CopyChildren = 1;
  b.Assign(a, 0, nullptr, 0);  // shares the child
  EXPECT_EQ(b.Children().Item(0), &shared);
  EXPECT_TRUE(a.IsSame(b, 0, nullptr, 0));

  TBusinessObj x, y;
  c1.SetParent(&x);
  c2.SetParent(&y);
  x.CompareMode = 1;
  EXPECT_FALSE(x.IsSame(y, 0, nullptr, 0));  // other objects
  x.CompareMode = 2;
  EXPECT_TRUE(x.IsSame(y, 0, nullptr, 0));  // equal by their own comparison
  c2.Amount = 2;
  EXPECT_FALSE(x.IsSame(y, 0, nullptr, 0));
  x.CompareMode = 3;
  EXPECT_THROW(x.IsSame(y, 0, nullptr, 0), EBusinessObjError);
  TPost p;
  EXPECT_FALSE(p.IsSame(x, 0, nullptr, 0));  // not of the class
}

TEST(BusinessObjList, OwningAssignMakesIndependentCopies) {
  TBusinessObjList source;
  source.OwnsItems = 1;
  source.Add(new TPost(nullptr, 10));
  source.Add(new TPost(nullptr, 20));

  std::unique_ptr<TBusinessObj> copyObj(source.CreateNew(nullptr));
  auto& copy = static_cast<TBusinessObjList&>(*copyObj);
  EXPECT_EQ(copy.OwnsItems, 1);
  copy.Assign(source, 0, nullptr, 0);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_NE(copy.Item(0), source.Item(0));
  static_cast<TPost*>(copy.Item(0))->Amount = 99;
  EXPECT_EQ(static_cast<TPost*>(source.Item(0))->Amount, 10);
  EXPECT_FALSE(copy.IsSame(source, 0, nullptr, 0));

  TBusinessObjList shared;  // not owning: the same objects
  shared.Assign(source, 0, nullptr, 0);
  EXPECT_EQ(shared.Item(1), source.Item(1));
  EXPECT_TRUE(shared.IsSame(source, 0, nullptr, 0));
}

TEST(BusinessObjList, KeepParentsGivesCopiesTheSourceParent) {
  TBusinessObj owner;
  TBusinessObjList source;
  source.OwnsItems = 1;
  source.KeepParents = 1;
  source.Add(new TPost(&owner, 1));
  TBusinessObjList copy;
  copy.OwnsItems = 1;
  copy.Assign(source, 0, nullptr, 0);
  EXPECT_EQ(copy.KeepParents, 1);
  EXPECT_EQ(copy.Item(0)->Parent(), &owner);
  copy.Clear(true);
  source.Clear(true);
  EXPECT_EQ(owner.Children().Count(), 0);
}

TEST(BusinessObjList, EmptyListValidatesAndSumsToZero) {
  TBusinessObjList list;
  int32_t field = 5;
  std::string msg = "x";
  EXPECT_TRUE(list.Validate(nullptr, 0, field, msg, 0, 0));
  EXPECT_EQ(field, -1);
  EXPECT_EQ(msg, "");
  double sum = 7;
  list.GetAmount(nullptr, 0, sum, 0, 0);
  EXPECT_EQ(sum, 0);
  std::vector<std::string> lines;
  EXPECT_TRUE(list.ValidateField(nullptr, 1, lines, 0, 0));
}

TEST(BusinessObjList, FirstFailingItemNamesItselfAndStopsTheWalk) {
  TBusinessObjList list;
  list.OwnsItems = 1;
  auto* a = new TPost(nullptr, 1);
  auto* b = new TPost(nullptr, -1);
  auto* c = new TPost(nullptr, -2);
  b->SetName("Ejendom 2");
  list.Add(a);
  list.Add(b);
  list.Add(c);
  int32_t field = 0;
  std::string msg;
  EXPECT_FALSE(list.Validate(nullptr, 0, field, msg, 0, 0));
  EXPECT_EQ(msg, "Ejendom 2: Beløbet må ikke være negativt");
  EXPECT_EQ(field, 17);
  EXPECT_EQ(c->Validated, 0);
  list.PrefixItemNames = 0;
  EXPECT_FALSE(list.Validate(nullptr, 0, field, msg, 0, 0));
  EXPECT_EQ(msg, "Beløbet må ikke være negativt");
}

TEST(BusinessObjList, WarningsGetTheItemNameAndAmountsSum) {
  TBusinessObjList list;
  list.OwnsItems = 1;
  list.Add(new TPost(nullptr, 0));
  list.Add(new TPost(nullptr, 2.5));
  list.Add(new TPost(nullptr, 0));
  list.Item(2)->SetName("C");
  std::vector<std::string> lines = {"tidligere"};
  EXPECT_FALSE(list.ValidateField(nullptr, 1, lines, 0, 0));
  EXPECT_EQ(lines, (std::vector<std::string>{"tidligere", "TPost: Beløbet er 0", "C: Beløbet er 0"}));
  double sum = 0;
  list.GetAmount(nullptr, 0, sum, 0, 0);
  EXPECT_DOUBLE_EQ(sum, 2.5);
}

TEST(BusinessObjList, StreamForm) {
  TBusinessObjList list;
  list.SetName("Lønliste");
  list.Add(new TPost);
  list.Item(0)->CompareMode = 2;
  const std::string expected =
      std::string("\x29\x23\x00\x00", 4) + std::string("\x08\x00\x00\x00", 4) + "L\xF8nliste" +
      std::string("\x01\x00", 2) + std::string("\x28\x23\x00\x02", 4) +
      std::string("\x05\x00\x00\x00", 4) + "TPost" + std::string("\x00\x01", 2);
  EXPECT_EQ(RecordOf(list), expected);
  list.Clear(true);
}

TEST(AppController, ObjectsRegisterForTheirLifetime) {
  const int before = AppController().BusinessObjects.Count();
  {
    TPost p;
    TBusinessObjList l;
    EXPECT_EQ(AppController().BusinessObjects.Count(), before + 2);
    EXPECT_GE(AppController().BusinessObjects.IndexOf(&p), 0);
  }
  EXPECT_EQ(AppController().BusinessObjects.Count(), before);
}

TEST(AppController, KeepsTheTenMostRecentForms) {
  TAppController c;
  std::vector<int> forms(11);
  for (int& f : forms) c.FormActivated(reinterpret_cast<TfBusinessAnc*>(&f));
  ASSERT_EQ(c.RecentForms.size(), 10u);
  EXPECT_EQ(c.RecentForms.front(), reinterpret_cast<TfBusinessAnc*>(&forms[10]));
  EXPECT_EQ(c.RecentForms.back(), reinterpret_cast<TfBusinessAnc*>(&forms[1]));
  c.FormActivated(reinterpret_cast<TfBusinessAnc*>(&forms[5]));
  c.RemoveForm(reinterpret_cast<TfBusinessAnc*>(&forms[5]));  // every occurrence
  EXPECT_EQ(c.RecentForms.size(), 8u);
}

// Static objects end after the controller was first used; leaving it must not crash.
TPost gLongLived;

}  // namespace
