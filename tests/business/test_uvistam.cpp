// The business master data dialog: new and deleted businesses, the field rules and checks, and
// that a cancelled dialog leaves the business data as they were.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "business/forms/uvistam.h"
#include "kit/widgets/application.h"
#include "kit/widgets/tabs.h"
#include "virkmodulfixture.h"

namespace {

class ViStamTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
    RegisterViStam();
  }
  void TearDown() override {
    Dlg.reset();
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  TfViStam& Dialog() {
    Dlg.reset(CreateForm<TfViStam>(*Form));
    Dlg->LoadAll();
    return *Dlg;
  }
  static void Businesses(TVirkSession& v, int n) {
    for (int i = 0; i < n; ++i) AddNamedVirk(v, 1, 100).Hovedtal.Set(htResultatFoerRenter, 1000 * (i + 1));
  }
  void Type(QLineEdit* e, const char* text) {
    e->setText(QString::fromUtf8(text));
    e->setModified(true);
  }
  std::unique_ptr<TfViStam> Dlg;
};

TEST_F(ViStamTest, NoBusinessGivesBusiness1WithTheFirmsAuditorData) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession&) {}));
  Open();
  RunValues().FirmaNavn = "Revisorhuset";
  Form->Virk.FirmaOpl().FirmaAdr1.Set("Torvet 1");
  TfViStam& d = Dialog();
  EXPECT_EQ(d.Antal, 1);
  EXPECT_EQ(d.VirkTabs->count(), 1);
  EXPECT_EQ(d.edReviNavn->text().toStdString(), "Revisorhuset");
  EXPECT_EQ(d.edReviAdr->text().toStdString(), "Torvet 1");
  EXPECT_EQ(d.edEjerNavn->text().toStdString(), "Anne Hansen");
  EXPECT_EQ(d.edSeNr->text().remove(' ').toStdString(), "00000000");
  EXPECT_EQ(d.Caption(), "Virksomhedsstamdata (virksomhed 1)");
  // The business data are not touched while the dialog is open.
  for (int i = 1; i <= Form->Virk.Data().AntalVirk; ++i) EXPECT_EQ(Form->Virk.Virk(i).RevisorAdresse[0].Get(), "");
}

// A business added takes the disposal's chosen personal income away, and the operator is told
// which figure went, as when the disposal changes a typed figure.
TEST_F(ViStamTest, AddingABusinessTellsThatTheChosenPersonalIncomeWasReset) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    Businesses(v, 1);
    v.Person(1).OensketPersonligIndkomst = 346959;
  }));
  Open();
  TfViStam& d = Dialog();
  d.NewBtnClick();
  Type(d.edVirkNavn, "Ny virksomhed");
  d.OKBtnClick();
  ASSERT_EQ(d.ModalResult(), TModalResult::mrOk);
  Prompt->Messages.clear();
  d.ApplyAll();
  EXPECT_EQ(Form->Virk.Data().AntalVirk, 2);
  EXPECT_EQ(Form->Virk.Person(1).OensketPersonligIndkomst, 0);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("Ønsket personlig indkomst"), std::string::npos) << Prompt->Messages[0];
  EXPECT_NE(Prompt->Messages[0].find("346.959"), std::string::npos) << Prompt->Messages[0];
}

// A customer without business: after the notice the master data dialog opens by itself, once,
// and what is entered there is the business.
TEST_F(ViStamTest, TheNoticeOfNoBusinessIsFollowedByTheMasterDataDialog) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession&) {}));
  Start(Switches());
  int aabnet = 0;
  QTimer vagt;  // stops with the test, whatever it finds
  vagt.setInterval(10);
  QObject::connect(&vagt, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TfViStam*>(w); d && d->isVisible() && !d->OkPressed) {
        ++aabnet;
        EXPECT_TRUE(Told("Virksomhedsstamdata er ikke oprettet."));
        Type(d->edVirkNavn, "Holm Tømrer");
        d->OKBtnClick();
        return;
      }
  });
  vagt.start();
  Form->show();  // the first activation opens the customer
  Form->activateWindow();
  for (int i = 0; i < 100 && aabnet == 0; ++i) QTest::qWait(10);
  QTest::qWait(50);
  EXPECT_EQ(aabnet, 1);
  EXPECT_EQ(Form->Virk.Virk(1).VirkNavnZedi.Get(), "Holm Tømrer");
}

// Annuller asks whether to save only after a change: a business not made yet, untouched (the
// firm's auditor data filled in by the dialog), is neither asked about nor kept.
TEST_F(ViStamTest, CancellingAnUntouchedNewBusinessAsksNothing) {
  const struct {
    const char* Name;
    bool Typed;
    std::vector<std::string> Asked;
  } cases[] = {{"untouched", false, {}}, {"a name typed", true, {"Ønskes ændringerne gemt?"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Dlg.reset();  // the dialog of the customer before
    MakeKunde(TKundeIndhold().MedVirk([](TVirkSession&) {}));
    Open();
    const uint16_t antal = Form->Virk.Data().AntalVirk;
    const TVirkRecord foer = Form->Virk.Data().Liste[0];
    TfViStam& d = Dialog();
    if (c.Typed) Type(d.edVirkNavn, "Holm Tømrer");
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelBtn->click();
    EXPECT_EQ(Prompt->Questions, c.Asked);
    EXPECT_EQ(d.ModalResult(), TModalResult::mrCancel);
    EXPECT_EQ(Form->Virk.Data().AntalVirk, antal);
    EXPECT_EQ(std::memcmp(&Form->Virk.Data().Liste[0], &foer, sizeof foer), 0);
  }
}

TEST_F(ViStamTest, TwentyBusinessesAtMost) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Businesses(v, cMaxVirk); }));
  Open();
  TfViStam& d = Dialog();
  EXPECT_FALSE(d.NewBtn->isEnabled());
  Prompt->Answers.push_back(TModalResult::mrYes);
  d.DelBtnClick();
  EXPECT_EQ(d.Antal, cMaxVirk - 1);
  EXPECT_TRUE(d.NewBtn->isEnabled());
}

TEST_F(ViStamTest, DeletingBusiness2Of3MovesBusiness3WithItsData) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Businesses(v, 3); }));
  Open();
  const uint16_t id3 = Form->Virk.Virk(3).VirkId;
  TfViStam& d = Dialog();
  d.VirkTabs->SelectTab(1);
  ASSERT_EQ(d.Shown, 2);
  Prompt->Answers.push_back(TModalResult::mrYes);
  d.DelBtnClick();
  EXPECT_EQ(d.VirkTabs->count(), 2);
  EXPECT_EQ(d.VirkTabs->tabText(1).toStdString(), "2");
  EXPECT_EQ(d.edVirkNavn->text().toStdString(), "Virksomhed 3");
  EXPECT_EQ(Form->Virk.Data().AntalVirk, 3);  // only the copies changed
  d.OKBtnClick();
  ASSERT_EQ(d.ModalResult(), TModalResult::mrOk);
  d.ApplyAll();
  ASSERT_EQ(Form->Virk.Data().AntalVirk, 2);
  EXPECT_EQ(Form->Virk.Virk(2).VirkNavnZedi.Get(), "Virksomhed 3");
  EXPECT_EQ(Form->Virk.Virk(2).VirkId, id3);
  EXPECT_EQ(Form->Virk.Virk(2).Hovedtal.Get(htResultatFoerRenter), 3000);
  EXPECT_EQ(Form->Virk.VirkKunde().PrintVirk[2], 2);
}

TEST_F(ViStamTest, FieldRulesAndChecks) {
  struct {
    const char* Name;
    std::function<void(TfViStam&)> Act;
    const char* Told;  // the message, or nullptr for none
    std::function<void(TfViStam&)> Check;
  } const cases[] = {
      {"CVR/SE of 6 digits", [this](TfViStam& d) { Type(d.edSeNr, "123456"); d.StoreBusiness(1); d.ValidateMain(1, true); },
       "CVR/SE-nr. skal være på 8 cifre.", nullptr},
      {"an empty CVR/SE passes as 00000000",
       [this](TfViStam& d) { Type(d.edSeNr, ""); d.edSeNrExit(); d.StoreBusiness(1); EXPECT_TRUE(d.ValidateMain(1, true)); },
       nullptr, [](TfViStam& d) { EXPECT_EQ(d.Copies[0].CvrSeNr.Get(), "00000000"); }},
      {"a CVR/SE of 8 digits is kept without the blanks of its mask",
       [this](TfViStam& d) { Type(d.edSeNr, "12345678"); d.edSeNrExit(); d.StoreBusiness(1); EXPECT_TRUE(d.ValidateMain(1, true)); },
       nullptr, [](TfViStam& d) { EXPECT_EQ(d.Copies[0].CvrSeNr.Get(), "12345678"); }},
      {"a postcode without a table stays",
       [this](TfViStam& d) { Type(d.edVirkPost, "8000"); d.edVirkPostExit(); }, nullptr,
       [](TfViStam& d) { EXPECT_EQ(d.edVirkPost->text().toStdString(), "8000"); }},
      {"disposed 40 % and converted 70 %",
       [this](TfViStam& d) {
         d.raSolgt->SetItemIndex(1);
         d.raSolgtClick();
         Type(d.edAfhPct, "40");
         d.edAfhPctExit();
         d.raOmdannet->SetItemIndex(1);
         d.raOmdannetClick();
         Type(d.edOmdanDel, "70");
         d.StoreBusiness(1);
         EXPECT_FALSE(d.ValidateDisposal(1, true));
       },
       "Omdannet og afstået andel kan højst udgøre 100% tilsammen", nullptr},
      {"disposed 100 % opens continued separation",
       [this](TfViStam& d) {
         d.raSolgt->SetItemIndex(1);
         d.raSolgtClick();
         Type(d.edAfhPct, "100");
         d.edAfhPctExit();
       },
       nullptr, [](TfViStam& d) { EXPECT_TRUE(d.raAdskild->isEnabled()); EXPECT_FALSE(d.raOmdannet->isEnabled()); }},
      {"disposed 99.4 % closes it at Ja",
       [this](TfViStam& d) {
         d.raSolgt->SetItemIndex(1);
         d.raSolgtClick();
         d.raAdskild->SetItemIndex(1);
         Type(d.edAfhPct, "99,4");
         d.edAfhPctExit();
       },
       nullptr, [](TfViStam& d) { EXPECT_FALSE(d.raAdskild->isEnabled()); EXPECT_EQ(d.raAdskild->ItemIndex(), 0); }},
      {"6 months of a business half disposed of",
       [this](TfViStam& d) {
         d.raSolgt->SetItemIndex(1);
         d.raSolgtClick();
         Type(d.edAfhPct, "50");
         d.edAfhPctExit();
         Prompt->Answers.push_back(TModalResult::mrNo);
         Type(d.edAntalMdr, "6");
         d.edAntalMdrExit();
       },
       nullptr,
       [this](TfViStam& d) {
         ASSERT_EQ(Prompt->Questions.size(), 1u);
         EXPECT_EQ(Prompt->Questions[0].rfind("Delafstået virksomhed: ", 0), 0u);
         EXPECT_EQ(d.edAntalMdr->text().toStdString(), "12");  // No sets it back
       }},
      {"6 months of a business wholly disposed of",
       [this](TfViStam& d) {
         d.raSolgt->SetItemIndex(1);
         d.raSolgtClick();
         Type(d.edAfhPct, "100");
         d.edAfhPctExit();
         Type(d.edAntalMdr, "6");
         d.edAntalMdrExit();
       },
       nullptr, [this](TfViStam&) { EXPECT_TRUE(Prompt->Questions.empty()); }},
      {"a switch to the business schedule answered No refuses OK",
       [this](TfViStam& d) {
         d.raMetode->SetItemIndex(1);
         Prompt->Answers.push_back(TModalResult::mrNo);
         d.OKBtnClick();
       },
       nullptr,
       [this](TfViStam& d) {
         EXPECT_NE(d.ModalResult(), TModalResult::mrOk);
         ASSERT_EQ(Prompt->Questions.size(), 1u);
         EXPECT_NE(Prompt->Questions[0].find("er ændret til virksomhedsskema"), std::string::npos);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Businesses(v, 1); }));
    Open();
    Prompt->Messages.clear();
    Prompt->Questions.clear();
    TfViStam& d = Dialog();
    c.Act(d);
    if (c.Told) EXPECT_TRUE(Told(c.Told));
    else EXPECT_TRUE(Prompt->Messages.empty()) << Prompt->Messages.front();
    if (c.Check) c.Check(d);
    Dlg.reset();
    Form.reset();
  }
}

// The dialog shown by the main window's item, deleting business 2 and then cancelled.
TEST_F(ViStamTest, CancelAfterADeletionLeavesTheBusinessDataByteIdentical) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    Businesses(v, 3);
    v.Person(1).Ordning = cOrdningVSO;
    v.Person(1).DispositionGodkendt = 1;
    v.Virk(2).Afstaaet = 1;
    v.Virk(2).AfstaaetAndel = 100;
  }));
  Open();
  UpdateVirkPersonStatus(Form->Virk);
  const TVirkData before = Form->Virk.Data();
  QTimer::singleShot(0, [this] {
    TfViStam* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<TfViStam*>(w); v && v->isVisible()) d = v;
    ASSERT_TRUE(d);
    SaveScreenshot(d, "virk_vistam");
    d->VirkTabs->SelectTab(1);
    Prompt->Answers.push_back(TModalResult::mrYes);  // delete
    d->DelBtnClick();
    Prompt->Answers.push_back(TModalResult::mrNo);  // save the changes? No
    d->CancelBtn->click();
  });
  Form->miVirkStamClick();
  EXPECT_TRUE(Form->Virk.Data() == before);
  EXPECT_EQ(ReadVirk()->Data().AntalVirk, 3);
}

}  // namespace

namespace {

// Every field of every page lies inside the page as the style draws it, and the buttons below
// the pages inside the dialog: "Afkastgrundlag for omdannet del" was cut at the bottom.
TEST_F(ViStamTest, EveryPageHoldsItsLastField) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Businesses(v, 1); }));
  Open();
  TfViStam& d = Dialog();
  d.show();
  for (int i = 0; i < d.InternNoteBook->count(); ++i) {
    SCOPED_TRACE(i);
    d.InternNoteBook->setCurrentIndex(i);
    QApplication::processEvents();
    QWidget* page = d.InternNoteBook->widget(i);
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_LE(w->geometry().bottom(), page->rect().bottom()) << w->objectName().toStdString();
  }
  SaveScreenshot(&d, "virk_vistam_afstaaelse");
  EXPECT_GT(d.OKBtn->geometry().top(), d.VirkTabs->geometry().bottom());
  EXPECT_TRUE(d.rect().contains(d.OKBtn->geometry()));
  EXPECT_TRUE(d.rect().contains(d.DelBtn->geometry()));
}

// "Hjælp" asks the module's help for the dialog's topic and F1 for the focused field's, on each
// page, through the module's routing of help requests.
TEST_F(ViStamTest, HelpButtonAndF1GiveTheirTopics) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { Businesses(v, 1); }));
  Open();
  std::vector<long> topics;
  Form->HelpSystem = [&](const std::string&, THelpCommand, long data) { topics.push_back(data); };
  Application().OnHelp = [this](THelpCommand command, long data, const std::string&) {
    bool callHelp = true;
    Form->AppHelp(static_cast<uint16_t>(command), data, callHelp);
  };
  TfViStam& d = Dialog();
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.HelpBtn->click();
  EXPECT_EQ(topics, std::vector<long>{2100});
  // A radio group takes the focus on its first button.
  auto fokus = [](QWidget* w) -> QWidget* {
    if (auto* r = w->findChild<QRadioButton*>()) return r;
    return w;
  };
  struct {
    QWidget* Felt;
    int Side;
    long Emne;
  } const cases[] = {
      {d.edVirkNavn, 0, 2101},  {d.raDriver, 0, 2102},  {d.BeggeBtn, 0, 2102},       {d.spPerson1, 0, 2103},
      {d.raMetode, 0, 2104},    {d.raUdland, 0, 2105},  {d.raNyVirk, 0, 2106},       {d.edSeNr, 0, 2107},
      {d.edVirkAdr, 1, 2150},   {d.raSolgt, 2, 1400},   {d.raAdskild, 2, 1402},      {d.raOmdannet, 2, 2175},
      {d.raOmdanNedOpsOvs, 2, 2177},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Felt->objectName().toStdString() + " " + std::to_string(c.Emne));
    d.InternNoteBook->setCurrentIndex(c.Side);
    // Closed fields open for the test: only the topic is looked at here.
    c.Felt->setEnabled(true);
    QWidget* f = fokus(c.Felt);
    f->setEnabled(true);
    f->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f->hasFocus());
    topics.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(topics, std::vector<long>{c.Emne});
  }
  Application().OnHelp = nullptr;
  Form->HelpSystem = nullptr;
}

}  // namespace

namespace {

// "Virksomhedsstamdata" from its menu item opens on "Virksomhedens navn": a name typed at once
// is the business's name, for a new business and for one that has a name.
TEST_F(ViStamTest, TheDialogOpensOnTheBusinessName) {
  for (const int antal : {0, 1}) {
    SCOPED_TRACE(antal ? "a named business" : "no business yet");
    MakeKunde(TKundeIndhold().MedVirk([antal](TVirkSession& v) { Businesses(v, antal); }));
    Open();
    std::string fokus, navn;
    QTimer::singleShot(0, [&] {
      TfViStam* d = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<TfViStam*>(w); v && v->isVisible()) d = v;
      ASSERT_TRUE(d);
      d->activateWindow();
      QTest::qWaitForWindowActive(d);
      QWidget* w = QApplication::focusWidget();
      fokus = w ? w->objectName().toStdString() : "(none)";
      if (w) QTest::keyClicks(w, "Bageriet");
      navn = d->edVirkNavn->text().toStdString();
      Prompt->Answers.push_back(TModalResult::mrNo);
      d->CancelBtn->click();
    });
    Form->miVirkStamClick();
    EXPECT_EQ(fokus, "edVirkNavn");
    EXPECT_EQ(navn, "Bageriet");
    Form.reset();
    fs::remove(Kunde());
  }
}

}  // namespace
