// Print definitions: the default tree of the three statements, what its items do, and its file
// with the upgrades of older versions and the refusal of damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "accounts/core/statements/opgnoder.h"
#include "base/prompt.h"
#include "common/dropitem.h"
#include "common/tempenv.h"
#include "printdeffixture.h"
#include "print/prtparse.h"

namespace {

class PrintDef : public ::testing::Test {
protected:
  PrintDef() {
    SetCouple(Session);
    Context.Session = &Session;
  }
  std::unique_ptr<TRootNodeObj> Linked(std::unique_ptr<TRootNodeObj> root) {
    root->LinkRoot(&Context);
    root->LinkParents();
    return root;
  }
  std::unique_ptr<TRootNodeObj> Default() { return Linked(std::make_unique<TRootNodeObj>()); }
  std::unique_ptr<TRootNodeObj> Read(const std::string& file) {
    std::unique_ptr<TRootNodeObj> root;
    EXPECT_TRUE(ReadPrintDef(file, root)) << file;
    return root ? Linked(std::move(root)) : nullptr;
  }

  TPRKundeSession Session;
  TPRPrintContext Context;
  TTempDir Dir{"kvprintdef"};
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Prompt{Script};
};

TForPassivNodeObj& Passiv(TRootNodeObj& r) { return dynamic_cast<TForPassivNodeObj&>(*r.ForOpg->FindForOpgNode(1)); }
TForGaldNodeObj& Gald(TRootNodeObj& r) { return dynamic_cast<TForGaldNodeObj&>(*Passiv(r).FindLeaf(1)); }
TForHensatNodeObj& Hensat(TRootNodeObj& r) { return dynamic_cast<TForHensatNodeObj&>(*Passiv(r).FindLeaf(2)); }
TForEgenkapNodeObj& Egenkap(TRootNodeObj& r) { return dynamic_cast<TForEgenkapNodeObj&>(*Passiv(r).FindLeaf(0)); }
TIndKaINodeObj& KaI(TRootNodeObj& r) { return dynamic_cast<TIndKaINodeObj&>(*r.IndOpg->FindIndOpgNode(1)); }
TIndLigNodeObj& Lig(TRootNodeObj& r) { return dynamic_cast<TIndLigNodeObj&>(*r.IndOpg->FindIndOpgNode(2)); }
TIndPerNodeObj& Per(TRootNodeObj& r) { return dynamic_cast<TIndPerNodeObj&>(*r.IndOpg->FindIndOpgNode(0)); }
TIndPerIndNodeObj& PerInd(TRootNodeObj& r) { return dynamic_cast<TIndPerIndNodeObj&>(*Per(r).FindLeaf(0)); }
TIndPerFraNodeObj& PerFra(TRootNodeObj& r) { return dynamic_cast<TIndPerFraNodeObj&>(*Per(r).FindLeaf(1)); }

std::string Bytes(const std::string& file) { return ReadFileBytes(file); }

void WriteBytes(const std::string& file, const std::string& bytes) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// ---- the default tree ----

TEST_F(PrintDef, TheDefaultTreeEqualsItsListing) {
  auto root = Default();
  const std::string expected = ReadFileBytes(std::string(KV_FIXTURES) + "/printdef/default_tree.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(TreeListing(*root), expected);
}

TEST_F(PrintDef, TheBuildersFindTheItemsByNumber) {
  auto root = Default();
  TForGaldNodeObj& gald = Gald(*root);
  EXPECT_EQ(gald.FindLeaf(1), gald.GetChild(3)) << "debt item 1 is the fourth child";
  auto* rente = dynamic_cast<TIndKaIRenteINodeObj*>(KaI(*root).FindLeaf(3));
  ASSERT_NE(rente, nullptr) << "capital income item 3 is the interest-income section";
  for (uint8_t nr = 0; nr <= 3; ++nr) EXPECT_EQ(rente->FindLeaf(nr)->Nr, nr);
  try {
    root->ForOpg->FindForOpgNode(7);
    ADD_FAILURE() << "no item 7";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TForOpgObj: Node \"7\" not found");
  }
  EXPECT_THROW(rente->FindLeaf(4), Exception);
  EXPECT_EQ(TForHensatLeafObj(5).Nr, 0);
  EXPECT_EQ(Passiv(*root).GetDefaultText(1), "PASSIVER I ALT");
  EXPECT_EQ(Egenkap(*root).GetDefaultText(1), "Egenkapital");
  EXPECT_EQ(Gald(*root).GetDefaultText(1), "GÆLD I ALT");
  root->IndOpg->Person = 2;
  EXPECT_EQ(root->IndOpg->GetDefaultText(1), "Indkomstopgørelse for 2009_Andersine And");
  EXPECT_EQ(root->IndOpg->GetDefaultText(0), root->IndOpg->GetDefaultText(1)) << "index 0 asks for the title";
  // A child of another class than the family's is an invalid cast.
  root->ForOpg->AddChild(std::make_unique<TLeafObj>());
  EXPECT_THROW(root->ForOpg->FindForOpgNode(9), EInvalidCast);
}

TEST_F(PrintDef, TheItemsBehaveAsTheBuildersAndTheEditorRelyOn) {
  auto root = Default();
  {
    SCOPED_TRACE("amounts round half away from zero, -0.4 to +0");
    const std::pair<double, double> cases[] = {{12.5, 13}, {-12.5, -13}, {-0.4, 0}, {2.4999, 2}};
    TLeafObj line;
    for (const auto& [in, out] : cases) {
      line.SetValue(1, in);
      EXPECT_EQ(line.GetValue(1), out) << in;
      EXPECT_EQ(std::signbit(line.GetValue(1)), out < 0) << in;
      line.SetValue(1, 0);
    }
    EXPECT_THROW(line.SetValue(3, 1), ERangeError);
  }
  {
    SCOPED_TRACE("AddLine copies the template");
    TIndKaIRenteILeafObj group(1);
    group.LineTemplate->TextKind = 3;
    group.LineTemplate->SpecLimit = 2;
    group.LineTemplate->YearIndent = -1;
    group.LineTemplate->LineDef->SetNames({"A", "B"});
    EXPECT_EQ(group.AddLine("Nordea", 12.5, -12.5), 0);
    EXPECT_EQ(group.AddLine("Danske Bank", 1, 2), 1);
    TLeafObj& l = *group.GetChild(0);
    EXPECT_EQ(l.TextKind, 3);
    EXPECT_EQ(l.SpecLimit, 2);
    EXPECT_EQ(l.YearIndent, -1);
    EXPECT_EQ(l.LineDef->GetSectionName(1, false), "B_NO");
    EXPECT_EQ(l.GetTextAt(0), "Nordea");
    EXPECT_EQ(l.GetValue(1), 13);
    EXPECT_EQ(l.GetValue(2), -13);
    EXPECT_EQ(group.LineTemplate->TextCount(), 0) << "the template keeps no text";
    group.CalcSum();
    EXPECT_EQ(group.GetValue(1), 14);
    EXPECT_EQ(group.GetValue(2), -11);
    group.SetKind(lkGroup);
    group.ClearValues();
    EXPECT_EQ(group.ChildCount(), 0) << "a group loses its lines";
  }
  {
    SCOPED_TRACE("CalcSum without children");
    TBaseNodeObj node;
    node.SetValue(1, 5);
    node.SetValue(2, 7);
    node.CalcSum();
    EXPECT_EQ(node.GetValue(1), 0);
    EXPECT_EQ(node.GetValue(2), 0);
  }
  {
    SCOPED_TRACE("line texts by TextKind");
    auto& group = *KaI(*root).FindLeaf(3)->Children->GetItem(1);
    auto& bank = static_cast<TIndKaIRenteILeafObj&>(group);
    struct Case {
      int32_t TextKind;
      const char* Own;
      const char* Expected;
    };
    const Case cases[] = {
        {0, "Nordea", "Nordea"},
        {1, "Nordea", "Renteindtægter pengeinstitutter, Nordea"},
        {1, "   ", "Renteindtægter pengeinstitutter"},
        {1, nullptr, "Renteindtægter pengeinstitutter"},
        {2, "Nordea", "Renteindtægter pengeinstitutter"},
        {3, " ", "Renteindtægter pengeinstitutter"},
        {3, "Nordea %DETTEAAR%", "Nordea 2009"},
        {4, "Nordea", ""},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.TextKind);
      bank.LineTemplate->TextKind = c.TextKind;
      bank.Children->Clear(true);
      bank.AddLine(c.Own ? c.Own : "", 1, 0);
      TLeafObj& line = *bank.GetChild(0);
      if (!c.Own) line.Texts->Clear(true);
      line.SetRoot(root.get());
      line.SetParent(&bank);
      EXPECT_EQ(line.GetText(0), c.Expected);
    }
    bank.OwnTexts = true;
    bank.SetTextAt(1, "Renter i alt %SIDSTEAAR%");
    EXPECT_EQ(bank.GetText(0), "");
    EXPECT_EQ(bank.GetText(1), "Renter i alt 2008");
    EXPECT_EQ(bank.GetText(2), "") << "beyond the texts";
    EXPECT_THROW(bank.GetTextAt(-1), ERangeError);
  }
  {
    SCOPED_TRACE("section names");
    TLeafObj line;
    EXPECT_EQ(line.LineDef->GetSectionName(-1, true), "BLANKLINIE_YES");
    EXPECT_EQ(line.LineDef->GetSectionName(-1, false), "BLANKLINIE_NO");
    EXPECT_EQ(line.LineDef->GetSectionName(0, false), "NORMTYPE_NO");
    EXPECT_EQ(line.LineDef->GetSectionName(2, true), "_YES");
  }
  {
    SCOPED_TRACE("expanding is no change; copies point into themselves");
    auto copy = Linked(std::unique_ptr<TRootNodeObj>(static_cast<TRootNodeObj*>(root->CreateCopy().release())));
    EXPECT_TRUE(copy->IsEqual(root.get()));
    KaI(*copy).Expanded = false;
    copy->ForOpg->Expanded = false;
    EXPECT_TRUE(copy->IsEqual(root.get()));
    KaI(*copy).NoHeading = -1;
    EXPECT_FALSE(copy->IsEqual(root.get()));
    const int32_t n = copy->IndOpg->ChildCount();
    EXPECT_EQ(copy->TaxableLine, copy->IndOpg->GetChild(n - 4));
    EXPECT_EQ(copy->TotalLine, copy->IndOpg->GetChild(n - 1));
    EXPECT_EQ(copy->EquityOpening, copy->KapFor->GetChild(0));
    EXPECT_EQ(copy->SubtotalLine, copy->KapFor->GetChild(2));
    EXPECT_EQ(copy->SpecObj3->StdHeading, copy->SpecObj2.get());
    EXPECT_NE(copy->TaxableLine, root->TaxableLine);
    EXPECT_EQ(static_cast<TIndOpgLeafObj*>(copy->TaxableLine)->Nr, 3);
    EXPECT_EQ(static_cast<TKapForLeafObj*>(copy->SubtotalLine)->Nr, 2);
  }
}

// The editor's outline: every shown statement and the three headings, the group lines without
// a caption, and the expanded state applied top down.
TEST_F(PrintDef, TheOutlineShowsTheShownStatements) {
  struct TOutline : TPROutline {
    void AddEntry(const TLeafObj* parent, const std::string& text, TLeafObj* item) override {
      Parents[item] = parent;
      Captions.push_back(text);
    }
    bool HasEntry(const TLeafObj* item) const override { return Parents.count(item) > 0; }
    void Expand(const TLeafObj* item) override { Expanded.push_back(item); }
    void Collapse(const TLeafObj* item) override { Collapsed.push_back(item); }
    std::map<const TLeafObj*, const TLeafObj*> Parents;
    std::vector<std::string> Captions;
    std::vector<const TLeafObj*> Expanded, Collapsed;
  };
  auto root = Default();
  root->HideKapFor = true;
  KaI(*root).FindLeaf(3)->AddLine("Nordea", 1, 0);
  root->LinkRoot(&Context);
  root->LinkParents();
  TOutline o;
  root->BuildOutline(o);
  EXPECT_EQ(o.Captions.front(), "Indkomstopgørelse for 2009");
  EXPECT_EQ(o.Parents.count(root->KapFor.get()), 0u);
  EXPECT_EQ(o.Parents.at(root->SpecObj.get()), nullptr);
  EXPECT_EQ(o.Parents.at(&KaI(*root)), root->IndOpg.get());
  EXPECT_EQ(std::count(o.Captions.begin(), o.Captions.end(), ""), 1) << "the one group line";
  EXPECT_NE(std::find(o.Captions.begin(), o.Captions.end(), "Renteindtægter pengeinstitutter"), o.Captions.end());
  KaI(*root).Expanded = false;
  root->ApplyExpanded(o);
  EXPECT_EQ(o.Collapsed, std::vector<const TLeafObj*>{&KaI(*root)});
  EXPECT_EQ(std::count(o.Expanded.begin(), o.Expanded.end(), KaI(*root).FindLeaf(3)), 0) << "under a closed entry";
}

// ---- the file ----

TEST_F(PrintDef, ADefinitionReadsBackAsItWasWritten) {
  auto root = Default();
  const std::string a = Dir.File("a.PR"), b = Dir.File("b.PR"), c = Dir.File("c.PR");
  ASSERT_TRUE(WritePrintDef(a, *root));
  TStrmDskObj header;
  EXPECT_EQ(header.ReadFileHeaderStr(a), std::string("165") + '\0');
  auto first = Read(a);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->SpecObj2->LineDef->Count(), 0) << "the standard heading's line type is emptied";
  EXPECT_FALSE(first->IsEqual(root.get()));
  root->SpecObj2->LineDef->SetNames({});
  EXPECT_TRUE(first->IsEqual(root.get())) << TreeListing(*first);
  ASSERT_TRUE(WritePrintDef(b, *first));
  auto second = Read(b);
  ASSERT_TRUE(WritePrintDef(c, *second));
  EXPECT_EQ(Bytes(b), Bytes(c));
  EXPECT_TRUE(second->IsEqual(first.get()));
  EXPECT_EQ(second->SpecObj3->StdHeading, second->SpecObj2.get());
  EXPECT_EQ(second->TotalLine, second->IndOpg->GetChild(second->IndOpg->ChildCount() - 1));
  // A read definition's codes are those of both persons: "%NAVN%" is registered, empty here.
  EXPECT_EQ(second->KodeParser->FindKodeText("Navn"), "%NAVN%");
  EXPECT_TRUE(Script->Messages.empty());
}

TEST_F(PrintDef, TheHeaderGivesTheVersion) {
  const std::pair<std::string, uint16_t> cases[] = {
      {std::string("165") + '\0', 165}, {"165", 165}, {"abc", 100}, {"", 100}, {"170", 165},
      {std::string("150") + '\0' + "x", 150}, {"12a", 100}, {"-5", 100}};
  for (const auto& [text, version] : cases) EXPECT_EQ(PrintDefVersionOfHeader(text), version) << text;
  // "abc" reads a file of version 100's layout; "170" one of this version's.
  auto root = Default();
  TOldPrintDefWriter old{100, {}};
  TRootNodeObj shape;
  DropItem(*Passiv(shape).Children, 1);  // the reserves, which version 100 had not
  old.Write(Dir.File("abc.PR"), shape, "abc");
  EXPECT_TRUE(Read(Dir.File("abc.PR")));
  TOldPrintDefWriter current{165, {}};
  current.Write(Dir.File("170.PR"), *root, "170");
  auto read = Read(Dir.File("170.PR"));
  ASSERT_TRUE(read);
  EXPECT_EQ(PerFra(*read).ChildCount(), 5) << "no upgrade ran";
}

// Each older version is written as it was laid out and must read as today's default tree, but
// for what the upgrades of its version make differently.
TEST_F(PrintDef, OlderVersionsAreBroughtUpToDate) {
  for (uint16_t v : {100, 110, 115, 120, 125, 130, 135, 145, 150, 155, 160}) {
    SCOPED_TRACE(v);
    TRootNodeObj shape;
    TRootNodeObj expected;
    // The Int32 blank lines of versions 100 and 110: codes 1, 2, 3, and any other code as none.
    Per(shape).BlankLines = Per(expected).BlankLines = blAfterHeading | blAfterSum;
    shape.ForOpg->GetChild(0)->BlankLines = expected.ForOpg->GetChild(0)->BlankLines = blAfterHeading;
    Lig(shape).GetChild(0)->BlankLines = Lig(expected).GetChild(0)->BlankLines = blAfterSum;
    TOldPrintDefWriter writer{v, {{shape.KapFor->GetChild(1), 7}}};

    DropItem(*PerFra(shape).Children, 4);
    if (v <= 130) DropItem(*Lig(shape).Children, 13);
    if (v < 145) {
      for (int32_t i = 0; i < Lig(shape).ChildCount(); ++i)
        if (auto& item = static_cast<TNrNodeObj&>(*Lig(shape).GetChild(i)); item.Nr >= 8) ++item.Nr;
      Lig(shape).InsertChild(8, NewGroup<TIndLigLeafObj>(8));
    }
    if (v < 130) {
      for (int32_t i = 0; i < PerInd(shape).ChildCount(); ++i)
        if (auto& item = static_cast<TNrNodeObj&>(*PerInd(shape).GetChild(i)); item.Nr >= 4) ++item.Nr;
      PerInd(shape).InsertChild(4, NewGroup<TIndPerIndLeafObj>(4));
    }
    if (v <= 135) {
      auto& ultimo = *shape.KapFor->GetChild(4);
      ultimo.Kind = lkSection;
      ultimo.SumPlace = 0;
      ultimo.PrintMode = 0;
      static_cast<TBaseNodeObj&>(*expected.KapFor->GetChild(4)).OnlySumLimit = 0;
    }
    if (v > 100 && v <= 120) {
      TForHensatNodeObj& old = Hensat(shape);
      old.Children->Clear(true);
      old.Kind = lkGroup;
      old.Expanded = false;
      old.SpecLimit = 3;
      Hensat(expected).SpecLimit = 3;
      Hensat(expected).GetChild(0)->SpecLimit = 3;
      Hensat(expected).GetChild(0)->PrintMode = -1;
    }
    if (v <= 115) {
      DropItem(*Gald(shape).Children, 2);  // item 5
      Gald(expected).Children->Move(2, 1);
    }
    if (v == 100) {
      DropItem(*Passiv(shape).Children, 1);
      Egenkap(shape).Children->Clear(true);
      DropItem(*Gald(shape).Children, 0);  // item 4
      TForHensatNodeObj& added = Hensat(expected);
      added.Children->Clear(true);
      added.SetKind(lkGroup);
    }
    if (v < 150) expected.SpecObj->LineDef->SetNames({});
    expected.SpecObj2->LineDef->SetNames({});

    const std::string file = Dir.File("v" + std::to_string(v) + ".PR");
    writer.Write(file, shape);
    auto read = Read(file);
    ASSERT_TRUE(read);
    expected.LinkRoot(&Context);
    expected.LinkParents();
    EXPECT_TRUE(read->IsEqual(&expected));
    EXPECT_EQ(TreeListing(*read), TreeListing(expected));
    EXPECT_EQ(read->SpecObj3->StdHeading, read->SpecObj2.get());
    // Written again, it is a definition of this version.
    ASSERT_TRUE(WritePrintDef(file, *read));
    auto again = Read(file);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->IsEqual(read.get()));
  }
}

// Damaged files give false and nil, never a half-read root; an outsized length is refused
// before anything is allocated.
TEST_F(PrintDef, DamagedFilesAreRefused) {
  auto root = Default();
  const std::string good = Dir.File("good.PR");
  ASSERT_TRUE(WritePrintDef(good, *root));
  const std::string bytes = Bytes(good);
  const size_t rootPos = 268;
  const size_t name = bytes.find("OVERSKRIFTTYPE1");
  ASSERT_NE(name, std::string::npos);
  const auto patched = [&](size_t pos, const std::string& with) {
    std::string b = bytes;
    b.replace(pos, with.size(), with);
    return b;
  };
  const auto int32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  const auto word = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  const std::pair<const char*, std::string> cases[] = {
      {"cut in the root", bytes.substr(0, bytes.size() / 2)},
      {"cut after the header", bytes.substr(0, rootPos + 3)},
      {"header only", bytes.substr(0, rootPos)},
      {"wrong first id", patched(rootPos, word(112))},
      {"unknown id", patched(rootPos + 3, word(12999))},
      {"a length of 2^31", patched(name - 4, int32(0x80000000u))},
      {"a length of 2^31 - 1", patched(name - 4, int32(0x7FFFFFFFu))},
      {"no stream at all", "not a print definition"},
  };
  for (const auto& [what, b] : cases) {
    SCOPED_TRACE(what);
    const std::string file = Dir.File("bad.PR");
    WriteBytes(file, b);
    std::unique_ptr<TRootNodeObj> read = std::make_unique<TRootNodeObj>();
    EXPECT_FALSE(ReadPrintDef(file, read));
    EXPECT_EQ(read, nullptr);
  }
  EXPECT_THROW(
      {
        std::unique_ptr<TRootNodeObj> read;
        ReadPrintDef(Dir.File("missing.PR"), read);
      },
      Exception);
  EXPECT_TRUE(Script->Messages.empty()) << "reading reports nothing itself";
}

// A save that fails half way leaves the old file as it was and says so.
TEST_F(PrintDef, AFailedSaveLeavesTheOldFile) {
  auto root = Default();
  const std::string file = Dir.File("Mine.PR");
  ASSERT_TRUE(WritePrintDef(file, *root));
  const std::string before = Bytes(file);
  // More lines than a list record can count: the save raises inside the tree.
  TBaseNodeObj& group = *KaI(*root).FindLeaf(6);
  for (int i = 0; i < 32768; ++i) group.Children->Add(new TLeafObj);
  EXPECT_FALSE(WritePrintDef(file, *root));
  EXPECT_EQ(Bytes(file), before);
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Fejl under skrivning af Udskriftdefinition til disk !"});
  EXPECT_EQ(Dir.EntryCount(), 1u) << "no temporary file is left";
}

// The program folder's definitions are the build's write of the default tree.
TEST_F(PrintDef, TheShippedDefinitionsAreTheDefaultTree) {
  auto root = Default();
  root->SpecObj2->LineDef->SetNames({});
  const std::string written = Dir.File("Standard.PR");
  ASSERT_TRUE(WritePrintDef(written, *Default()));
  for (const char* name : {"Standard.PR", "Standard2.PR"}) {
    SCOPED_TRACE(name);
    const std::string shipped = std::string(KV_PRINTDEF_DIR) + "/" + name;
    auto read = Read(shipped);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsEqual(root.get()));
    EXPECT_EQ(Bytes(shipped), Bytes(written));
  }
}

}  // namespace
