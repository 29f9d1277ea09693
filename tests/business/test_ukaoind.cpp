// The KAO information window and its specification dialog on the open customer: the capital base
// from the three items or from a specification, the locks of a given specification and of a
// person without a business, the check of the months, and the specification refused on closing.
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <cstring>

#include "business/forms/ukaoind.h"
#include "business/forms/ukaospec.h"
#include "virkmodulfixture.h"

namespace {

class KAOindTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
    RegisterKAOind();
    fs::copy_file(std::string(KV_TEXTS) + "/KVVIRK09.KTO", Dir.File("program/KVVIRK09.KTO"));
  }
  void TearDown() override {
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  // A married couple under KAO; only person 1 runs a business.
  void Par(double maaneder, std::function<void(TVirkSession&)> more = {}) {
    MakeKunde(TKundeIndhold()
                  .MedStam([](TStamdataRec& st) {
                    st.CivilSt = 1;
                    st.FSamlevAegte = true;
                  })
                  .MedVirk([=](TVirkSession& v) {
                    AddNamedVirk(v, 1, 100);
                    for (int p = 1; p <= 2; ++p) v.Person(p).Ordning = cOrdningKAO;
                    v.Person(1).KAOMaaneder = maaneder;
                    if (more) more(v);
                  }));
    Open();
  }
  TfKAOind& KAO() {
    auto* f = qobject_cast<TfKAOind*>(OpenVirkIndtast(*Form, TVirkIndtastArt::KAOind));
    EXPECT_NE(f, nullptr);
    return *f;
  }
  static TfKAOSpec* OpenSpec() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TfKAOSpec*>(w); d && d->isVisible()) return d;
    return nullptr;
  }
  static void Skriv(TEntryGrid& g, int row, int col, const std::string& text) {
    ASSERT_TRUE(g.SetActiveCell(row, col)) << row << "," << col;
    for (char c : text) ASSERT_TRUE(g.KeyChar(std::string(1, c))) << text;
    ASSERT_TRUE(g.StopEditing(true));
  }
  // The specification button on the opening base of person 1, the dialog run by Steps.
  void Specificer(TfKAOind& f, std::function<void(TfKAOSpec&)> steps) {
    ASSERT_TRUE(f.Grid.SetActiveCell(2, 1));
    ASSERT_TRUE(f.SpecBtn->isEnabled());
    bool ran = false;
    QTimer::singleShot(0, [&] {
      TfKAOSpec* d = OpenSpec();
      ASSERT_NE(d, nullptr);
      ran = true;
      steps(*d);
    });
    f.SpecBtnClick();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(f.SpecOpen);
  }
};

// The specification stands over the main window, not over the KAO window: the KAO window freed
// while it waits (the program's end frees the entry windows first) takes nothing from it. The
// dialog goes unread and the routine touches nothing of the freed window.
TEST_F(KAOindTest, TheWindowFreedUnderItsSpecificationTakesNothingFromIt) {
  Par(12);
  QPointer<TfKAOind> f = &KAO();
  ASSERT_TRUE(f->Grid.SetActiveCell(2, 1));
  const bool angivet = Form->Virk.Person(1).KAOSpecPrimoAngivet;
  const double aktiver = Form->Virk.Person(1).KAOErhvervsaktiverPrimo;
  bool shown = false;
  QTimer free;
  // The window goes first; then the user's OK in the dialog still shown.
  QObject::connect(&free, &QTimer::timeout, [&] {
    TfKAOSpec* d = OpenSpec();
    if (!d) return;
    shown = true;
    if (f) delete f.data();
    else d->SetModalResult(TModalResult::mrOk);
  });
  free.start(20);
  f->SpecBtnClick();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(f.isNull());
  EXPECT_EQ(OpenSpec(), nullptr) << "the specification outlived the window that asked for it";
  EXPECT_EQ(Form->Virk.Person(1).KAOSpecPrimoAngivet, angivet);
  EXPECT_EQ(Form->Virk.Person(1).KAOErhvervsaktiverPrimo, aktiver);
}

TEST_F(KAOindTest, SpecificationFixesTheOpeningItems) {
  struct {
    const char* Creditors;
    double Subtotal, Netto, Total;
  } const cases[] = {{"200000", 150000, 0, 500000}, {"100000", 150000, 50000, 550000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Creditors);
    Par(12);
    TfKAOind& f = KAO();
    Skriv(f.Grid, 3, 1, "7000");  // financial assets, replaced by the specification's
    Specificer(f, [&](TfKAOSpec& d) {
      SaveScreenshot(&d, "virk_kaospec");
      EXPECT_EQ(d.Grid.Cell(0, 1).Text, " Person 1");
      EXPECT_EQ(d.Grid.Cell(0, 2).Text, "Primo");
      Skriv(d.Grid, 2, 2, "500000");
      Skriv(d.Grid, 6, 1, "100000");
      Skriv(d.Grid, 7, 1, "50000");
      Skriv(d.Grid, 10, 1, c.Creditors);
      EXPECT_EQ(d.Grid.Number(9, 1), c.Subtotal);
      EXPECT_EQ(d.Grid.Number(10, 2), c.Netto);
      EXPECT_EQ(d.Grid.Number(12, 2), c.Total);
      EXPECT_FALSE(TfKAOSpec::IsInputCell(10, 2));
      EXPECT_FALSE(TfKAOSpec::IsInputCell(6, 2));
      d.OkBtnClick();
    });
    const TVirkPersonRec& p = Form->Virk.Person(1);
    EXPECT_EQ(p.KAOErhvervsaktiverPrimo, c.Total);
    EXPECT_EQ(p.KAOFinansielleAktiverPrimo, 0);
    EXPECT_EQ(p.KAOVarekreditorerPrimo, 0);
    EXPECT_EQ(p.KAOAfkastgrundlagPrimo, c.Total);
    EXPECT_TRUE(p.KAOSpecPrimoAngivet);
    EXPECT_EQ(p.KAOSpecPrimo.V[8], c.Netto);
    EXPECT_EQ(f.Grid.Number(5, 1), c.Total);
    for (int r : {2, 3, 4}) EXPECT_TRUE(f.Grid.IsLocked(r, 1)) << r;
    EXPECT_FALSE(f.Grid.IsLocked(10, 1));
    // OK saved the specification.
    EXPECT_EQ(ReadVirk()->Person(1).KAOSpecPrimo.V[0], 500000);

    // Deleting it opens the items again with the values still in them.
    f.Grid.SetActiveCell(2, 1);
    EXPECT_TRUE(f.SletSpecBtn->isEnabled());
    Prompt->Answers.push_back(TModalResult::mrYes);
    f.SletSpecBtnClick();
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_EQ(Prompt->Questions[0], "Ønskes specifikationen for person 1 slettet?");
    EXPECT_FALSE(p.KAOSpecPrimoAngivet);
    EXPECT_EQ(p.KAOSpecPrimo.V[0], 0);
    for (int r : {2, 3, 4}) EXPECT_FALSE(f.Grid.IsLocked(r, 1)) << r;
    EXPECT_EQ(f.Grid.Number(2, 1), c.Total);
    EXPECT_FALSE(f.SletSpecBtn->isEnabled());
    f.CloseAccepted = true;
    f.close();
    QApplication::processEvents();
    Form.reset();
    Prompt->Questions.clear();
  }
}

TEST_F(KAOindTest, CalculatorDropsOnTheSpecification) {
  Par(12);
  TfKAOind& f = KAO();
  Specificer(f, [&](TfKAOSpec& d) {
    struct {
      const char* Name;
      int Row, Col;
      const char* Text;
      bool Refused;
      double Total;
    } const cases[] = {
        {"an item with thousands dots", 2, 2, "500.000", false, 500000},
        {"a text that is no number", 3, 2, "12a", true, 500000},
        {"the subtotal", 9, 1, "10", true, 500000},
        {"the net working capital", 10, 2, "10", true, 500000},
        {"a heading", 1, 1, "10", true, 500000},
        {"off the cells", -1, -1, "10", true, 500000},
        {"trade debtors", 6, 1, "100.000", false, 600000},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Name);
      Prompt->Messages.clear();
      d.InputTable1DragDrop(c.Row, c.Col, c.Text);
      EXPECT_EQ(Told(cDropIkkeAabent), c.Refused);
      EXPECT_EQ(d.Grid.Number(12, 2), c.Total);
    }
    d.OkBtnClick();
  });
  EXPECT_EQ(Form->Virk.Person(1).KAOAfkastgrundlagPrimo, 600000);
}

TEST_F(KAOindTest, PersonWithoutABusinessShowsCapitalIncomeOnly) {
  Par(0);
  // The tax data give it at opening.
  Form->Virk.Person(2).KapitalindkomstUdenforVirk = 1234.5;
  TfKAOind& f = KAO();
  SaveScreenshot(&f, "virk_kaoind");
  EXPECT_EQ(f.Caption(), "KAO oplysninger");
  EXPECT_EQ(f.RowTexts[6], "Periode i behold, måneder");
  EXPECT_EQ(f.Grid.Number(6, 1), 12);
  EXPECT_EQ(Form->Virk.Person(1).KAOMaaneder, 12);
  for (int r = 1; r <= f.RowCount(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(f.Grid.IsLocked(r, 2));
    EXPECT_EQ(f.Grid.Number(r, 2), r == 7 ? 1234.5 : 0);
  }
  EXPECT_FALSE(f.Grid.IsLocked(6, 1));
  // The specification needs a person with a business, on the first row of a base.
  struct {
    int Row, Col;
    bool Spec;
  } const cases[] = {{2, 1, true}, {10, 1, true}, {3, 1, false}, {6, 1, false}, {2, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row * 10 + c.Col);
    f.InputTable1ActiveCellChanged(c.Row, c.Col);
    EXPECT_EQ(f.SpecBtn->isEnabled(), c.Spec);
  }
}

TEST_F(KAOindTest, MonthsOutOfRangeAreRefused) {
  Par(19);
  TfKAOind& f = KAO();
  Prompt->Answers.push_back(TModalResult::mrCancel);
  EXPECT_FALSE(f.LeaveCheck());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_NE(Prompt->Questions[0].find("20304"), std::string::npos) << Prompt->Questions[0];
  EXPECT_EQ(f.Grid.ActiveRow(), 6);
  EXPECT_EQ(f.Grid.ActiveCol(), 1);
}

TEST_F(KAOindTest, RefusedChangeLeavesTheFileAsItWas) {
  Par(12, [](TVirkSession& v) { v.Person(1).KAOSpecPrimo.V[0] = 300000; });
  TfKAOind& f = KAO();
  // What the window itself changed at opening reaches the file first.
  Form->SaveVirkKunde();
  const auto before = ReadVirk();
  ASSERT_TRUE(before);
  Specificer(f, [&](TfKAOSpec& d) {
    Skriv(d.Grid, 2, 2, "800000");
    Prompt->Answers.push_back(TModalResult::mrNo);
    d.close();
  });
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Ønskes ændringerne gemt?");
  EXPECT_EQ(Form->Virk.Person(1).KAOSpecPrimo.V[0], 300000);
  const auto after = ReadVirk();
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->Data() == before->Data());
  EXPECT_EQ(after->Person(1).KAOSpecPrimo.V[0], 300000);
}

}  // namespace
