// "Rediger udskriftstandard": the start definition, the outline and its pages, closing with
// unsaved changes, the files with their write protection and copies, the shown statements, the
// typography sample and the customer's statements printed with the definition in hand.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <deque>
#include <fstream>

#include "accounts/core/records/bank.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/statements/specifikation.h"
#include "tests/accounts/core/printdeffixture.h"
#include "tests/accounts/core/posttestutil.h"
#include "accounts/output/ueditdef.h"
#include "kit/windows/ctqbtn.h"
#include "base/objlist.h"
#include "base/tpstring.h"
#include "common/hiprintlisting.h"
#include "common/pdftools.h"
#include "common/unprivileged.h"
#include "kit/controls/rapoutl.h"
#include "prformfixture.h"
#include "prmodulfixture.h"
#include "kit/printer/tqprint.h"

namespace {

class EditDef : public PRModulTest {
public:
  void SetUp() override {
    PRModulTest::SetUp();
    MakeKunde();
    Open();
    if (Form->PR.Settings.List.empty()) CreatePRSettings(Form->PR);
    fs::create_directories(Dir.File("program/PrintDef"));
  }
  void TearDown() override {
    Editor.reset();
    PRModulTest::TearDown();
  }
  TStringSetting& Template() { return SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("EditTemplate")); }
  // The user's definitions; the shipped ones lie in the program folder.
  std::string Def(const std::string& name) const { return GetUserPrintDefFolder() + "/" + name; }
  std::string Shipped(const std::string& name) const { return Dir.File("program/PrintDef/" + name); }
  // A definition file: the default tree with Change applied.
  std::string WriteDef(const std::string& name, const std::function<void(TRootNodeObj&)>& change = nullptr,
                       bool shipped = false) {
    TRootNodeObj def;
    def.LinkParents();
    if (change) change(def);
    const std::string file = shipped ? Shipped(name) : Def(name);
    fs::create_directories(fs::path(file).parent_path());
    EXPECT_TRUE(WritePrintDef(file, def));
    return file;
  }
  static std::unique_ptr<TRootNodeObj> Read(const std::string& file) {
    std::unique_ptr<TRootNodeObj> root;
    EXPECT_TRUE(ReadPrintDef(file, root));
    if (root) root->LinkParents();
    return root;
  }
  TfEditDef& Make() {
    Editor.reset(CreateForm<TfEditDef>(Form.get(), Form->PR, Printer, Form->SettingsFolder));
    Editor->setWindowFlag(Qt::Window);
    Editor->AskOpenFile = [this](const std::string& folder) {
      OpenFolders.push_back(folder);
      return Next(OpenAnswers);
    };
    Editor->AskSaveFile = [this](const std::string&, const std::string& name) {
      SaveNames.push_back(name);
      return Next(SaveAnswers);
    };
    Editor->ShowHelpTopic = [this](long topic) { Topics.push_back(topic); };
    Editor->OpenStartDefinition();
    return *Editor;
  }
  static std::string Next(std::deque<std::string>& answers) {
    if (answers.empty()) return {};
    std::string a = answers.front();
    answers.pop_front();
    return a;
  }
  // The outline entry with the text; 0 when none.
  int32_t Entry(const std::string& text) const {
    for (int32_t i = 1; i <= Editor->DefOutl->ItemCount(); ++i)
      if (Editor->DefOutl->GetItemNode(i)->Text() == text) return i;
    return 0;
  }
  void Select(int32_t index) {
    Editor->CommitPage();
    Editor->DefOutl->SetSelectedItem(index);
    Editor->ShowSelectedNode();
  }
  TLeafObj* Item(int32_t index) const { return static_cast<TLeafObj*>(Editor->DefOutl->GetItemNode(index)->Data); }
  std::vector<std::string> TopLevel() const {
    std::vector<std::string> r;
    for (int32_t i = 1; i <= Editor->DefOutl->ItemCount(); ++i)
      if (Editor->DefOutl->GetItemNode(i)->Level() == 1) r.push_back(Editor->DefOutl->GetItemNode(i)->Text());
    return r;
  }
  static std::vector<std::string> Choices(const QComboBox& box) {
    std::vector<std::string> r;
    for (int i = 0; i < box.count(); ++i) r.push_back(box.itemText(i).toStdString());
    return r;
  }
  // The income statement's first group: "Renteindtægter pengeinstitutter".
  static constexpr const char* cGroup = "Renteindtægter pengeinstitutter";

  TTQPrinter Printer;
  std::unique_ptr<TfEditDef> Editor;
  std::deque<std::string> OpenAnswers, SaveAnswers;
  std::vector<std::string> OpenFolders, SaveNames;
  std::vector<long> Topics;
};

TEST_F(EditDef, AMissingTemplateGivesANewDefinitionAndTheShippedOneOpensByItsBareName) {
  TfEditDef& e = Make();
  EXPECT_EQ(e.Caption(), "Rediger udskriftstandard Fil: Ikke navngivet");
  ASSERT_NE(e.Definition, nullptr);
  EXPECT_FALSE(e.IsChanged());
  EXPECT_EQ(TopLevel().size(), 6u) << "all three statements and the three specification headings";
  EXPECT_EQ(e.PrintDefDir, Def("").substr(0, Def("").size() - 1));

  WriteDef("Standard.PR");
  Template().SetValue("C:\\KV\\PrintDef\\Standard.PR");
  TfEditDef& s = Make();
  EXPECT_EQ(s.Caption(), "Rediger udskriftstandard Fil: Standard.PR");
  EXPECT_EQ(s.CurrentFile, Def("Standard.PR"));
  s.miCloseFileClick();
  EXPECT_EQ(s.Definition, nullptr);
  EXPECT_EQ(s.Caption(), "Rediger udskriftstandard");
  EXPECT_EQ(Template().GetValue(), "Standard.PR");
  EXPECT_EQ(s.NB->currentWidget(), s.DefaultPage);

  // A start file that cannot be read opens nothing and says nothing.
  WriteFileBytes(Def("Standard.PR"), "ingen definition");
  TfEditDef& bad = Make();
  EXPECT_EQ(bad.Definition, nullptr);
  EXPECT_EQ(bad.Caption(), "Rediger udskriftstandard");
  EXPECT_TRUE(Prompt->Messages.empty());
}

// The program folder is only read: an ordinary user with a read-only program folder starts from
// the shipped definition, edits and saves it as the user's own, sees the user's one first the next
// time, and opens the shipped one again beside it.
TEST_F(EditDef, AShippedDefinitionEditedAndSavedBecomesTheUsersOwn) {
  const std::string shipped = WriteDef("Standard.PR", nullptr, true);
  WriteDef("Andet.PR", nullptr, true);
  const std::string leveret = ReadFileBytes(shipped);
  Template().SetValue("Standard.PR");
  fs::remove_all(GetUserPrintDefFolder());
  std::string mine;
  {
    TReadOnlyTree program(Dir.Path / "program");
    const auto foer = program.Contents();
    TUnprivilegedFiles bruger(Dir.Path);
    bruger.AllowWriteTree(Dir.Path, {Dir.Path / "program"});
    TfEditDef& e = Make();
    EXPECT_EQ(e.PrintDefDir, GetUserPrintDefFolder());
    EXPECT_TRUE(fs::is_directory(e.PrintDefDir));
    ASSERT_EQ(e.CurrentFile, shipped);
    e.Definition->HideForOpg = true;
    ASSERT_TRUE(e.IsChanged());
    e.miSaveClick();
    EXPECT_TRUE(Prompt->Messages.empty()) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_FALSE(e.IsChanged());
    mine = e.CurrentFile;
    EXPECT_EQ(mine, Def("Standard.PR"));
    EXPECT_EQ(e.Caption(), "Rediger udskriftstandard Fil: Standard.PR");
    // A shipped one chosen in the save dialog is saved as the user's too.
    SaveAnswers = {Shipped("Andet.PR")};
    e.miSaveAsClick();
    EXPECT_EQ(e.CurrentFile, Def("Andet.PR"));
    EXPECT_TRUE(Read(Def("Andet.PR"))->HideForOpg);
    EXPECT_TRUE(e.CloseDefinition());
    EXPECT_TRUE(program.Contents() == foer);
  }
  ASSERT_TRUE(fs::exists(mine));
  EXPECT_TRUE(Read(mine)->HideForOpg);
  EXPECT_EQ(ReadFileBytes(shipped), leveret);
  // The next start opens the user's of the name; the shipped one still opens from its folder.
  EXPECT_EQ(Template().GetValue(), "Andet.PR");
  Template().SetValue("Standard.PR");
  TfEditDef& again = Make();
  EXPECT_EQ(again.CurrentFile, mine);
  EXPECT_TRUE(again.Definition->HideForOpg);
  OpenAnswers = {shipped};
  again.miOpenClick();
  EXPECT_EQ(again.CurrentFile, shipped);
  EXPECT_FALSE(again.Definition->HideForOpg);
}

TEST_F(EditDef, UntickingAGroupsSumAndSavingUnderANewNameChangesOnlyThatGroupsSumPlace) {
  const std::string fixture = WriteDef("fixture.PR", [](TRootNodeObj& d) { d.IndOpg->GetChild(0)->PrintMode = 1; });
  TfEditDef& e = Make();
  e.show();
  OpenAnswers = {fixture};
  e.miOpenClick();
  EXPECT_EQ(e.Caption(), "Rediger udskriftstandard Fil: fixture.PR");
  EXPECT_EQ(OpenFolders, (std::vector<std::string>{e.PrintDefDir}));
  const int32_t group = Entry(cGroup);
  ASSERT_GT(group, 0);
  Select(group);
  ASSERT_EQ(e.NB->currentWidget(), e.LastNodePage);
  EXPECT_EQ(e.PageControl1->currentIndex(), 0);
  ASSERT_TRUE(e.Group.cbSum->isChecked());
  QTest::mouseClick(e.Group.cbSum, Qt::LeftButton, {}, QPoint(5, e.Group.cbSum->height() / 2));
  EXPECT_FALSE(e.Group.cbSum->isChecked());
  EXPECT_FALSE(e.Group.gbSumWhere->isEnabled());
  SaveAnswers = {Def("ny.PR")};
  e.miSaveAsClick();
  EXPECT_EQ(SaveNames, (std::vector<std::string>{"fixture.PR"}));
  EXPECT_EQ(e.Caption(), "Rediger udskriftstandard Fil: ny.PR");
  EXPECT_FALSE(e.IsChanged());

  const std::string before = TreeListing(*Read(fixture));
  const std::string after = TreeListing(*Read(Def("ny.PR")));
  std::istringstream b(before), a(after);
  std::string lb, la;
  std::vector<std::string> changed;
  while (std::getline(b, lb) && std::getline(a, la))
    if (lb != la) changed.push_back(la);
  ASSERT_EQ(changed.size(), 1u) << after;
  EXPECT_NE(changed[0].find(std::string("\"") + cGroup + "\""), std::string::npos) << changed[0];
  EXPECT_NE(changed[0].find(" sum=-1 "), std::string::npos) << changed[0];
}

TEST_F(EditDef, TheOutlineAndItsPages) {
  TfEditDef& e = Make();
  TRootNodeObj& d = *e.Definition;
  {
    SCOPED_TRACE("expanding is no change, but the next save keeps it");
    const int32_t income = Entry(d.IndOpg->GetDefaultText(0));
    ASSERT_GT(income, 0);
    TOutlineNode* first = e.DefOutl->GetItemNode(income + 1);
    ASSERT_TRUE(first->HasItems());
    first->Collapse();
    EXPECT_FALSE(Item(income + 1)->Expanded);
    EXPECT_FALSE(e.IsChanged());
    SaveAnswers = {Def("fold.PR")};
    e.miSaveClick();
    EXPECT_FALSE(Read(Def("fold.PR"))->IndOpg->GetChild(0)->Expanded);
    e.miExpandAllClick();
  }
  {
    SCOPED_TRACE("dragging among siblings");
    TBaseNodeObj& parent = *d.IndOpg;
    ASSERT_GE(parent.ChildCount(), 3);
    TLeafObj *a = parent.GetChild(0), *b = parent.GetChild(1), *c = parent.GetChild(2);
    const auto drag = [&](TLeafObj* from, TLeafObj* onto) {
      Select(e.DefOutl->FindDataItem(from));
      const int32_t target = e.DefOutl->FindDataItem(onto);
      const bool taken = e.DefOutlDragOver(target);
      if (taken) e.DefOutlDragDrop(target);
      return taken;
    };
    EXPECT_TRUE(drag(a, c));
    EXPECT_EQ(parent.GetChild(0), b);
    EXPECT_EQ(parent.GetChild(1), c);
    EXPECT_EQ(parent.GetChild(2), a);
    EXPECT_EQ(e.SelectedItem(), a) << "the dragged entry stays selected";
    EXPECT_TRUE(e.IsChanged());
    EXPECT_TRUE(drag(a, b));
    EXPECT_EQ(parent.GetChild(0), a);
    // Onto a group of another section, onto a statement heading: refused.
    auto* otherSection = static_cast<TBaseNodeObj*>(d.IndOpg->GetChild(1));
    ASSERT_GT(otherSection->ChildCount(), 0);
    EXPECT_FALSE(drag(a, otherSection->GetChild(0)));
    EXPECT_FALSE(drag(a, d.ForOpg.get()));
    drag(a, a);
    EXPECT_EQ(parent.GetChild(0), a);
  }
  const std::vector<std::string> hidden = e.HiddenLineTypes;
  const auto offersHidden = [&](const QComboBox& box) {
    for (const std::string& n : Choices(box))
      for (const std::string& h : hidden)
        if (UpperStr(n) == h) return true;
    return false;
  };
  {
    SCOPED_TRACE("the typography choices");
    Select(Entry(d.IndOpg->GetDefaultText(0)));
    EXPECT_FALSE(offersHidden(*e.cmbLineDef1));
    Select(e.DefOutl->FindDataItem(d.IndOpg->GetChild(0)));
    ASSERT_EQ(e.NB->currentWidget(), e.BaseNodePage);
    EXPECT_FALSE(offersHidden(*e.Section.cmbHeading));
    EXPECT_FALSE(offersHidden(*e.Section.cmbSum));
    Select(Entry(cGroup));
    EXPECT_FALSE(offersHidden(*e.Group.cmbHeading));
    EXPECT_TRUE(offersHidden(*e.cmbLineOther));
    EXPECT_TRUE(offersHidden(*e.cmbLineLast));
    EXPECT_EQ(Choices(*e.Group.cmbHeading), TypographyChoices(Choices(*e.cmbLineOther), hidden)) << "the store's order";
    // A name the choice lacks stays when the page is committed.
    auto* group = static_cast<TBaseNodeObj*>(e.SelectedItem());
    group->LineDef->Names->SetString(0, "UKENDT");
    e.ShowSelectedNode();
    EXPECT_EQ(e.Group.cmbHeading->currentIndex(), -1);
    e.CommitPage();
    EXPECT_EQ(group->LineDef->Names->GetString(0), "UKENDT");
  }
  {
    SCOPED_TRACE("the only-sum rule");
    const int32_t g = Entry(cGroup);
    auto* group = static_cast<TBaseNodeObj*>(Item(g));
    const struct {
      const char* Field;
      int32_t Stored;
      bool ShowsYes;
    } cases[] = {{"0", 0, true}, {"x", 1, false}, {"7", 7, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Field);
      Select(g);
      e.OnlySum.rbLimit->click();
      EXPECT_TRUE(e.OnlySum.edLimit->isEnabled());
      e.OnlySum.edLimit->setText(c.Field);
      Select(g);
      EXPECT_EQ(group->OnlySumLimit, c.Stored);
      EXPECT_EQ(e.OnlySum.rbYes->isChecked(), c.ShowsYes);
      EXPECT_EQ(e.OnlySum.edLimit->text().isEmpty(), c.ShowsYes);
      EXPECT_EQ(e.OnlySum.edLimit->isEnabled(), !c.ShowsYes);
    }
    e.PageControl1->setCurrentIndex(1);
    SaveScreenshot(&e, "editdef_avanceret");
    e.PageControl1->setCurrentIndex(2);
    SaveScreenshot(&e, "editdef_gruppelinier");
    e.OnlySum.rbNo->click();
    EXPECT_FALSE(e.OnlySum.edLimit->isEnabled());
    Select(g);
    EXPECT_EQ(group->OnlySumLimit, -1);
  }
  {
    SCOPED_TRACE("the third specification heading follows the second");
    d.SpecObj2->OwnTexts = true;
    for (int k = 0; k < 5; ++k) d.SpecObj2->SetTextAt(k, "anden " + std::to_string(k));
    d.SpecObj3->OwnTexts = true;
    for (int k = 0; k < 5; ++k) d.SpecObj3->SetTextAt(k, "tredje " + std::to_string(k));
    Select(e.DefOutl->FindDataItem(d.SpecObj3.get()));
    ASSERT_EQ(e.NB->currentWidget(), e.HeaderPage);
    EXPECT_TRUE(e.rbOwn1->isChecked());
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(e.edKolonne[k]->text().toStdString(), (k < 3 ? "anden " : "tredje ") + std::to_string(k));
      EXPECT_EQ(e.edKolonne[k]->isEnabled(), k >= 3);
    }
    SaveScreenshot(&e, "editdef_overskrift");
    e.CommitPage();
    EXPECT_EQ(d.SpecObj3->GetTextAt(0), "tredje 0") << "the shown columns are the second's";
    e.rbStandard1->click();
    EXPECT_EQ(e.edKolonne[0]->text().toStdString(), d.SpecObj3->GetDefaultText(1));
    EXPECT_FALSE(e.edKolonne[4]->isEnabled());
  }
  {
    SCOPED_TRACE("copying to the siblings");
    auto* section = static_cast<TBaseNodeObj*>(d.IndOpg->GetChild(0));
    Select(e.DefOutl->FindDataItem(section));
    e.PopupMenuPopup(e.DefOutl);
    EXPECT_TRUE(e.miCopyBaseNode->isVisible());
    EXPECT_FALSE(e.miCopyLeaf->isVisible());
    EXPECT_EQ(e.miCopyBaseNode->text().toStdString(),
              "Kopier gruppedefinition til alle grupper i " + d.IndOpg->GetDefaultText(0));
    auto* groups = static_cast<TBaseNodeObj*>(section->GetChild(0));
    ASSERT_GE(groups->ChildCount(), 2);
    auto* g1 = static_cast<TBaseNodeObj*>(groups->GetChild(0));
    auto* g2 = static_cast<TBaseNodeObj*>(groups->GetChild(1));
    ASSERT_EQ(g1->Kind, lkGroup);
    g1->SumPlace = 2;
    g1->OnlySumLimit = 4;
    g1->BlankLines = blAfterSum;
    g1->SetTextAt(0, "egen");
    g1->LineTemplate->TextKind = 3;
    Select(e.DefOutl->FindDataItem(g1));
    e.PopupMenuPopup(e.DefOutl);
    EXPECT_TRUE(e.miCopyLastNode->isVisible());
    EXPECT_TRUE(e.miCopyLeaf->isVisible());
    EXPECT_EQ(e.miCopyLeaf->text().toStdString(), "Kopier gruppeliniedefinition til alle grupper i " + groups->GetDefaultText(0));
    e.miCopyLastNode->trigger();
    EXPECT_EQ(g2->SumPlace, 2);
    EXPECT_EQ(g2->OnlySumLimit, 4);
    EXPECT_EQ(g2->BlankLines, blAfterSum);
    EXPECT_NE(g2->GetTextAt(0), "egen") << "texts are not copied";
    EXPECT_NE(g2->LineTemplate->TextKind, 3) << "nor the line template";
    e.miCopyLeaf->trigger();
    EXPECT_EQ(g2->LineTemplate->TextKind, 3);
    // The section copy leaves the only-sum rule.
    g1->OnlySumLimit = 9;
    CopyToSiblings(*g1, TCopyKind::Section);
    EXPECT_EQ(g2->OnlySumLimit, 4);
  }
  {
    SCOPED_TRACE("the codes of a text field");
    QMenu menu;
    e.KodePopupMenuPopup(menu, e.Group.edHeading);
    TKodeParser parser;
    TRootNodeObj::FillKodeParser(1, parser, nullptr);
    ASSERT_EQ(menu.actions().size(), 70);
    for (int i = 0; i < 70; ++i)
      EXPECT_EQ(menu.actions()[i]->text().toStdString(), parser.Koder().GetKode(i)->GetName());
    e.Group.edHeading->setText("Til ");
    e.KodePopupMenuItemClick(*e.Group.edHeading, "Navn");
    EXPECT_EQ(e.Group.edHeading->text().toStdString(), "Til %NAVN%");
    EXPECT_EQ(e.Group.edHeading->cursorPosition(), e.Group.edHeading->text().size());
    QMenu none;
    e.KodePopupMenuPopup(none, nullptr);
    EXPECT_TRUE(none.actions().isEmpty());
  }
}

TEST_F(EditDef, AClickOnAnotherEntryCommitsTheShownPageToItsOwnItem) {
  TfEditDef& e = Make();
  e.show();
  const int32_t a = Entry(cGroup);
  auto* groupA = static_cast<TBaseNodeObj*>(Item(a));
  auto* groupB = static_cast<TBaseNodeObj*>(groupA->Parent->GetChild(groupA->Parent->GetChild(0) == groupA ? 1 : 0));
  ASSERT_NE(groupA, groupB);
  const auto click = [&](const TLeafObj* item) {
    TOutlineNode* node = e.DefOutl->GetItemNode(e.DefOutl->FindDataItem(item));
    int32_t row = 0;
    while (row < e.DefOutl->RowCount() && e.DefOutl->RowNode(row) != node) ++row;
    ASSERT_LT(row, e.DefOutl->RowCount());
    e.DefOutl->SetRow(row);
    const QPoint at(40, (row - e.DefOutl->TopRow()) * e.DefOutl->RowHeight() + e.DefOutl->RowHeight() / 2);
    ASSERT_EQ(e.DefOutl->ItemAtPos(at.x(), at.y()), e.DefOutl->FindDataItem(item));
    QTest::mouseClick(e.DefOutl->viewport(), Qt::LeftButton, {}, at);
  };
  click(groupA);
  ASSERT_EQ(e.SelectedItem(), groupA);
  const int32_t sumB = groupB->SumPlace;
  e.Group.cbSum->click();
  click(groupB);
  EXPECT_EQ(e.SelectedItem(), groupB);
  EXPECT_EQ(groupA->SumPlace, -1);
  EXPECT_EQ(groupB->SumPlace, sumB);
  EXPECT_TRUE(e.Group.cbSum->isChecked()) << "B's own page";
  SaveScreenshot(&e, "editdef_gruppe");
  // Dragging B onto A with the mouse puts B first and keeps it selected.
  const auto rowPoint = [&](const TLeafObj* item) {
    TOutlineNode* node = e.DefOutl->GetItemNode(e.DefOutl->FindDataItem(item));
    int32_t row = 0;
    while (row < e.DefOutl->RowCount() && e.DefOutl->RowNode(row) != node) ++row;
    return QPoint(40, (row - e.DefOutl->TopRow()) * e.DefOutl->RowHeight() + e.DefOutl->RowHeight() / 2);
  };
  TObjList& siblings = *groupA->Parent->Children;
  const int32_t before = siblings.IndexOf(groupA);
  QTest::mousePress(e.DefOutl->viewport(), Qt::LeftButton, {}, rowPoint(groupB));
  QTest::mouseMove(e.DefOutl->viewport(), rowPoint(groupA));
  QTest::mouseRelease(e.DefOutl->viewport(), Qt::LeftButton, {}, rowPoint(groupA));
  EXPECT_EQ(siblings.IndexOf(groupB), before);
  EXPECT_EQ(e.SelectedItem(), groupB);
  // The key moves to the next entry and shows its page, committing B's.
  e.Group.cbAfterSum->click();
  QTest::keyClick(e.DefOutl, Qt::Key_Down);
  EXPECT_NE(e.SelectedItem(), groupB);
  EXPECT_TRUE(groupB->BlankLines & blAfterSum);
}

TEST_F(EditDef, TheMainWindowsItemOpensTheEditorWithItsHelp) {
  RegisterEditDef();
  Form->UpdateMenuItems();
  QAction* item = Form->Handling("miRedigerUdskriftstandard");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text().toStdString(), "&Rediger udskriftstandard...");
  std::string caption;
  long help = 0, tag = 0, topic = 0;
  bool shown = false;
  std::vector<long> helped;
  WhenShown<TfEditDef>([&](TfEditDef& e) {
    caption = e.Caption();
    help = e.HelpContext;
    e.ShowHelpTopic = [&helped](long t) { helped.push_back(t); };
    tag = e.findChild<QWidget*>("gbSumWhere3")->property("Tag").toLongLong();
    e.DefOutl->SetSelectedItem(e.DefOutl->FindDataItem(e.Definition->IndOpg->GetChild(0)));
    e.ShowSelectedNode();
    e.PopupMenuPopup(e.Section.rbLast);
    topic = e.WhatsThisTopic;
    shown = e.pmWhatsThis->isVisible();
    e.pmWhatsThis->trigger();
    e.Close();
  });
  item->trigger();
  EXPECT_EQ(caption, "Rediger udskriftstandard Fil: Ikke navngivet");
  EXPECT_EQ(help, 70000);
  EXPECT_EQ(tag, 70102);
  EXPECT_EQ(topic, 70102) << "a radio button without a topic of its own takes its group's";
  EXPECT_TRUE(shown);
  EXPECT_EQ(helped, (std::vector<long>{70102}));
  EXPECT_EQ(Form->OpenForm(50), nullptr) << "gone with the window";
}

TEST_F(EditDef, ClosingAChangedDefinition) {
  const struct {
    const char* Name;
    bool Protected, Named;
    std::vector<TModalResult> Answers;
    const char* SaveAnswer;  // the save dialog's choice, "-" a file that cannot be written
    bool Closes;
    const char* Question;
  } cases[] = {
      {"Nej closes", false, true, {TModalResult::mrNo}, "", true, "Udskriftstandarden er ikke gemt. Ønskes gemt?"},
      {"Annuller keeps it", false, true, {TModalResult::mrCancel}, "", false, "Udskriftstandarden er ikke gemt. Ønskes gemt?"},
      {"Ja saves", false, true, {TModalResult::mrYes}, "", true, "Udskriftstandarden er ikke gemt. Ønskes gemt?"},
      {"Ja with a cancelled dialog", false, false, {TModalResult::mrYes}, "", false,
       "Udskriftstandarden er ikke gemt. Ønskes gemt?"},
      {"Ja with a failed write", false, false, {TModalResult::mrYes}, "-", false,
       "Udskriftstandarden er ikke gemt. Ønskes gemt?"},
      {"protected, OK", true, true, {TModalResult::mrOk}, "", true,
       "Udskriftstandarden er skrivebeskyttet og kan ikke gemmes. Ønskes redigeringen afsluttet?"},
      {"protected, Annuller", true, true, {TModalResult::mrCancel}, "", false,
       "Udskriftstandarden er skrivebeskyttet og kan ikke gemmes. Ønskes redigeringen afsluttet?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompt->Questions.clear();
    Prompt->Messages.clear();
    Template().SetValue("Ingen.PR");
    if (c.Named) {
      WriteDef("Luk.PR", [&](TRootNodeObj& d) { d.ReadOnly = c.Protected; });
      Template().SetValue("Luk.PR");
    }
    TfEditDef& e = Make();
    e.Definition->IndOpg->GetChild(0)->PrintMode = -1;
    ASSERT_TRUE(e.IsChanged());
    Prompt->Answers.assign(c.Answers.begin(), c.Answers.end());
    if (std::string(c.SaveAnswer) == "-") SaveAnswers = {Dir.File("ingen/mappe/her.PR")};
    EXPECT_EQ(e.CloseDefinition(), c.Closes);
    EXPECT_EQ(Prompt->Questions, (std::vector<std::string>{c.Question}));
    EXPECT_EQ(e.Definition == nullptr, c.Closes);
    if (!c.Closes) {
      EXPECT_TRUE(e.IsChanged()) << "the edits stay and still count";
    }
    SaveAnswers.clear();
  }
  // Closing the window goes through the question too.
  Template().SetValue("Ingen.PR");
  TfEditDef& e = Make();
  e.show();
  e.Definition->HideKapFor = true;
  Prompt->Answers = {TModalResult::mrCancel};
  e.Close();
  EXPECT_TRUE(e.isVisible());
  Prompt->Answers = {TModalResult::mrNo};
  e.CancelBtn->click();
  EXPECT_FALSE(e.isVisible()) << ::testing::PrintToString(Prompt->Questions) << Prompt->Unanswered;
}

TEST_F(EditDef, TheFilesTheirProtectionAndCopies) {
  TfEditDef& e = Make();
  {
    SCOPED_TRACE("protecting an unnamed definition, dialog cancelled");
    Prompt->Answers = {TModalResult::mrYes};
    e.pmReadOnlyClick();
    EXPECT_FALSE(e.IsWriteProtected());
  }
  {
    SCOPED_TRACE("protecting a named one");
    SaveAnswers = {Def("egen.PR")};
    e.miSaveClick();
    ASSERT_EQ(e.CurrentFile, Def("egen.PR"));
    e.miDataHandle->popup(QPoint(0, 0));
    EXPECT_TRUE(e.miReadOnly->isVisible());
    e.miDataHandle->hide();
    Prompt->Answers = {TModalResult::mrYes};
    e.pmReadOnlyClick();
    EXPECT_TRUE(e.IsWriteProtected());
    EXPECT_EQ(Prompt->Questions.back(),
              "Ønskes udskriftstandarden skrivebeskyttet?\rDet vil ikke være muligt at gemme yderligere ændringer til "
              "standarden.\rDet er dog muligt at oprette en kopi af en skrivebeskyttet standard");
    EXPECT_EQ(e.Caption(), "Rediger udskriftstandard Fil: egen.PR (Skrivebeskyttet)");
    const fs::perms p = fs::status(Def("egen.PR")).permissions();
    EXPECT_EQ(p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write), fs::perms::none);
    EXPECT_TRUE(Read(Def("egen.PR"))->ReadOnly);
    e.miDataHandle->popup(QPoint(0, 0));
    EXPECT_FALSE(e.miReadOnly->isVisible());
    e.miDataHandle->hide();
  }
  {
    SCOPED_TRACE("Gem and Gem som on a protected definition do nothing");
    e.Definition->HideForOpg = true;
    const size_t asked = SaveNames.size();
    const size_t questions = Prompt->Questions.size();
    e.miSaveClick();
    e.miSaveAsClick();
    EXPECT_EQ(SaveNames.size(), asked);
    EXPECT_EQ(Prompt->Questions.size(), questions);
    EXPECT_TRUE(Prompt->Messages.empty());
    EXPECT_FALSE(Read(Def("egen.PR"))->HideForOpg);
  }
  {
    SCOPED_TRACE("a copy, opened");
    SaveAnswers = {Def("kopi.PR")};
    Prompt->Answers = {TModalResult::mrYes, TModalResult::mrOk};
    e.miMakeCopyClick();
    EXPECT_FALSE(Read(Def("kopi.PR"))->ReadOnly);
    EXPECT_TRUE(Read(Def("kopi.PR"))->HideForOpg) << "the copy holds the edits";
    EXPECT_EQ(e.CurrentFile, Def("kopi.PR"));
    EXPECT_FALSE(e.IsWriteProtected());
    EXPECT_EQ(e.Caption(), "Rediger udskriftstandard Fil: kopi.PR");
    EXPECT_EQ(Template().GetValue(), "egen.PR") << "the closed one is remembered";
  }
  {
    SCOPED_TRACE("the save dialog refuses a protected file");
    SaveAnswers = {Def("egen.PR")};
    e.miSaveAsClick();
    EXPECT_EQ(e.CurrentFile, Def("kopi.PR"));
    ASSERT_FALSE(Prompt->Messages.empty());
    EXPECT_NE(Prompt->Messages.back().find("skrivebeskyttet"), std::string::npos);
  }
  {
    SCOPED_TRACE("a file that cannot be read");
    Prompt->Messages.clear();
    WriteFileBytes(Def("rod.PR"), "ikke en definition");
    OpenAnswers = {Def("rod.PR")};
    e.miOpenClick();
    EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Fejl : Kunne ikke åbne filen : " + Def("rod.PR")}));
    EXPECT_EQ(e.Definition, nullptr);
    EXPECT_EQ(e.DefOutl->ItemCount(), 0);
    e.miNewClick();
    EXPECT_EQ(e.Caption(), "Rediger udskriftstandard Fil: Ikke navngivet");
  }
}

TEST_F(EditDef, UdskriftsektionerHidesAStatementFromTheOutline) {
  TfEditDef& e = Make();
  const std::string kapital = e.Definition->KapFor->GetDefaultText(0);
  bool seen[3] = {};
  e.RunVisDef = [&](TfVisDef& d) {
    seen[0] = d.ShowIndkomst();
    seen[1] = d.ShowFormue();
    seen[2] = d.ShowKapital();
    d.cbKapital->setChecked(false);
    return TModalResult::mrOk;
  };
  e.pmShowWhatClick();
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  EXPECT_TRUE(e.Definition->HideKapFor);
  EXPECT_EQ(Entry(kapital), 0);
  EXPECT_EQ(TopLevel().size(), 5u);
  EXPECT_TRUE(e.IsChanged());
  e.RunVisDef = [](TfVisDef& d) {
    d.cbIndkomst->setChecked(false);
    return TModalResult::mrCancel;
  };
  e.pmShowWhatClick();
  EXPECT_FALSE(e.Definition->HideIndOpg) << "a cancelled dialog changes nothing";
  // The dialog itself: its OK takes the ticks.
  e.RunVisDef = nullptr;
  long help = 0;
  WhenShown<TfVisDef>([&help](TfVisDef& d) {
    help = d.HelpContext;
    d.cbKapital->setChecked(true);
    d.cbFormue->setChecked(false);
    d.bnxOK->click();
  });
  e.pmShowWhatClick();
  EXPECT_EQ(help, 70003);
  EXPECT_FALSE(e.Definition->HideKapFor);
  EXPECT_TRUE(e.Definition->HideForOpg);
}

TEST_F(EditDef, TheTypographySampleListsEveryTwoYearLayout) {
  TfEditDef& e = Make();
  std::string listing;
  e.RunSample = [&](Tfsection& s) { listing = HiPrintListing(s.HiPrintNT); };
  e.miLineDefClick();
  const std::string expected = ReadFileBytes(std::string(KV_FIXTURES) + "/editdef/typografier.txt");
  EXPECT_EQ(listing, expected);

  // The sample on paper: every base name in its row.
  const std::string pdf = Dir.File("typografier.pdf");
  e.RunSample = [&](Tfsection& s) {
    Printer.SetOutputFileName(pdf);
    s.PrintForm.PrintDirect();
    Printer.SetOutputFileName("");
  };
  e.miLineDefClick();
  const std::string text = PdfText(pdf);
  for (const char* t : {"NORMTYPE", "OVERSKRIFTTYPE1", "TOTALTYPE2-FED"}) EXPECT_NE(text.find(t), std::string::npos) << t;

  // Without a printer and a chosen file, printing the sample offers the PDF file.
  ASSERT_TRUE(Printer.GetPrinters().empty());
  const std::string offered = Dir.File("tilbudt.pdf");
  e.RunSample = [&](Tfsection& s) {
    s.PrintForm.RunPrintDialog = [&](QPrinter& request, std::string&) {
      request.setOutputFileName(QString::fromStdString(offered));
      return true;
    };
    s.PrintForm.PrintDirect();
    Printer.SetOutputFileName("");
  };
  e.miLineDefClick();
  EXPECT_NE(PdfText(offered).find("NORMTYPE"), std::string::npos);
  EXPECT_FALSE(Told("Der er endnu ikke valgt en standardprinter"));
}

// The couple of the accounts tests with a bank account and a computation the channel answers.
class EditDefPrint : public EditDef {
public:
  void SetUp() override {
    EditDef::SetUp();
    auto& b = NyPost<TBankMlmObj>(Form->PR.Kunde().BankKonti);
    b.AndelPerson1 = 100;
    b.SetTekst("Danske Bank");
    b.SetKontoNr("K1");
    b.SetSaldo(2, 10000);
    b.SetSaldo(1, 12000);
    b.SetNettorente(1, 100);
    Kanal->VedSend = [this](TTestKanal& k, uint32_t) {
      ++Requests;
      WriteResult([](TSkPrRecord&) {});
      k.Svar(cBeregningBesked, 356);
    };
  }
  int Requests = 0;
};

TEST_F(EditDefPrint, VisUdskriftPrintsTheCustomersStatementsLaidOutByTheEditedDefinition) {
  TfEditDef& e = Make();
  e.RequestSkatteberegning = [this] { return Form->RequestSkatteberegning(); };
  e.Definition->HideKapFor = true;
  const std::string own = "Egen bankoverskrift";
  auto* section = static_cast<TBaseNodeObj*>(e.Definition->ForOpg->GetChild(0));
  section->OwnTexts = true;
  section->SetTextAt(0, own);
  e.TakeSnapshot();
  const std::string pdf = Dir.File("vis.pdf");
  uint8_t route = 0;
  std::string listing;
  e.RunOutput = [&](TfUdFinal& out, uint8_t r) {
    route = r;
    listing = HiPrintListing(out.HiPrintNT);
    Printer.SetOutputFileName(pdf);
    out.Output(1);
    Printer.SetOutputFileName("");
  };
  e.PrintBtnClick(2);
  EXPECT_EQ(Requests, 1);
  EXPECT_EQ(route, 2);
  ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(Prompt->Messages);
  const std::string text = PdfText(pdf);
  SavePdfScreenshots(pdf, "editdef_vis");
  for (const char* t : {"Indkomstopgørelse for 2009", "Formueopgørelse for 2009", "Danske Bank"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  EXPECT_NE(text.find(own), std::string::npos) << text;
  EXPECT_EQ(text.find("Kapitalforklaring"), std::string::npos) << "a hidden statement stays out";
  EXPECT_TRUE(e.Definition->IsEqual(e.Snapshot.get())) << "the copy was filled, not the definition";
  EXPECT_EQ(e.Definition->ForOpg->GetChild(0)->GetValue(1), 0);

  // All three hidden: nothing, not even a computation.
  e.Definition->HideIndOpg = e.Definition->HideForOpg = true;
  route = 0;
  e.PrintBtnClick(1);
  EXPECT_EQ(Requests, 1);
  EXPECT_EQ(route, 0);
  (void)listing;
}

}  // namespace
