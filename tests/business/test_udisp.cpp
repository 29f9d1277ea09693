// The profit-disposal dialogs opened from their menu items on the open customer: the rows and
// their locks on both pages, the recomputation with its report of changed amounts, the close
// question, the approval with the couple rule, and the data put back when the dialog ends
// other than with OK.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "business/disposal/udispkao.h"
#include "business/disposal/udisppsl.h"
#include "business/disposal/udispvso.h"
#include "business/virkvinduer.h"
#include "kit/support/helpfile.h"
#include "kit/widgets/tabs.h"
#include "virkmodulfixture.h"

namespace {

class DispTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
    RegisterDispPSL();
    RegisterDispKAO();
    RegisterDispVSO();
    fs::copy_file(std::string(KV_TEXTS) + "/KVVIRK09.KTO", Dir.File("program/KVVIRK09.KTO"));
  }
  void TearDown() override {
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  // A married couple living together; Person runs a business under Ordning.
  static void Drift(TVirkSession& v, uint8_t person, uint8_t ordning, bool godkendt, double resultat) {
    TVirkRecord& r = AddNamedVirk(v, person, 100);
    r.AntalMaaneder = 12;
    r.Hovedtal.V[htResultatFoerRenter] = resultat;
    v.Person(person).Ordning = ordning;
    v.Person(person).DispositionGodkendt = godkendt;
    v.Person(person).VirksomhedsskatPct = 25;
  }
  // Person 1 under VSO taking out more than the year's capital return: a wish to save the return
  // cannot be kept.
  static void UdtagOverKapitalafkast(TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, false, 400000);
    for (TVsoBlok* b : {&v.Person(1).VSOOplysninger, &v.Virk(1).VirkVSOOplysninger}) {
      b->V[vsoSkattemaessigtIndestaaende] = 1000000;
      b->V[vsoHaevningerBogfoering] = 300000;
    }
  }
  void Par(std::function<void(TVirkSession&)> virk) {
    MakeKunde(TKundeIndhold()
                  .MedStam([](TStamdataRec& st) {
                    st.CivilSt = 1;
                    st.FSamlevAegte = true;
                  })
                  .MedVirk(std::move(virk)));
    Open();
    Form->EnableBaseMenus();
    Form->UpdateMenus(Form->CustomerOpen);
  }
  // The menu item opens the dialog and Steps run in it. A dialog the steps leave open is taken
  // down so that no test can hang.
  template <class TDlg>
  void Disponer(const char* item, std::function<void(TDlg&)> steps) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      TDlg* d = Form->findChild<TDlg*>();
      ASSERT_NE(d, nullptr);
      ASSERT_TRUE(d->isVisible());
      ran = true;
      QPointer<TDlg> p(d);
      steps(*d);
      QTimer::singleShot(3000, [p] { delete p.data(); });
    });
    QAction* a = Form->findChild<QAction*>(item);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled()) << item;
    a->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Form->findChild<TDlg*>(), nullptr);
  }
  void PSL(std::function<void(TfDispPSL&)> steps) { Disponer<TfDispPSL>("miDispPSL", std::move(steps)); }
  void KAO(std::function<void(TfDispKAO&)> steps) { Disponer<TfDispKAO>("miDispKAO", std::move(steps)); }
  // Person 1 under KAO with reserves primo at 34 and 32 %.
  void KAOKunde(double resultat, double primo34, double primo32, std::function<void(TVirkSession&)> more = {}) {
    Par([=](TVirkSession& v) {
      Drift(v, 1, cOrdningKAO, false, resultat);
      v.Person(1).KAOMaaneder = 9;
      v.Person(1).KonjHenlPrimo.V[0] = primo34;
      v.Person(1).KonjHenlPrimo.V[1] = primo32;
      if (more) more(v);
    });
  }
  // The VSO gate's questions are answered Yes.
  void VSO(std::function<void(TfDispVSO&)> steps) {
    Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrYes};
    Disponer<TfDispVSO>("miDispVSO", [&](TfDispVSO& d) {
      Prompt->Answers.clear();
      Prompt->Messages.clear();
      Prompt->Questions.clear();
      steps(d);
    });
  }
  // The data as the dialog of Item gets them.
  std::unique_ptr<TVirkData> Foer;
  void HoldData(std::function<bool(TMainForm&, uint8_t, uint8_t)>& dialog) {
    dialog = [this, aabn = dialog](TMainForm& m, uint8_t first, uint8_t last) {
      Foer = std::make_unique<TVirkData>(m.Virk.Data());
      return aabn(m, first, last);
    };
  }
  static bool Aaben(TfVirkDisp& d, int row) { return d.Grid.CanActivate(row, 1); }
  static void Skriv(TEntryGrid& g, int row, int col, const std::string& text) {
    ASSERT_TRUE(g.SetActiveCell(row, col)) << row << "," << col;
    for (char c : text) ASSERT_TRUE(g.KeyChar(std::string(1, c))) << text;
    ASSERT_TRUE(g.StopEditing(true));
  }
  // The open cells of the shown page, as (row, column).
  static std::vector<std::pair<int, int>> AabneCeller(TfVirkDisp& d) {
    std::vector<std::pair<int, int>> l;
    for (int r = 1; r <= d.RowCount(); ++r)
      for (int c = 1; c <= 2; ++c)
        if (d.Grid.CanActivate(r, c)) l.emplace_back(r, c);
    return l;
  }
  int Spurgt(const std::string& q) const {
    int n = 0;
    for (const std::string& s : Prompt->Questions) n += s == q;
    return n;
  }
  std::vector<std::string> Aendringer() const {
    std::vector<std::string> l;
    for (const std::string& m : Prompt->Messages)
      if (m.find("er ændret") != std::string::npos) l.push_back(m);
    return l;
  }
};

using Pair = std::pair<int, int>;


// Person P's amount in field Nr of the customer file's tax data.
double ZediFelt(const std::string& path, const char* nr, int p) {
  TKundeSession z{cVirkProfil};
  PrepareKundeSession(z);
  uint16_t version = 0;
  std::unique_ptr<TPrvdZediKundeObj> blok = LoadZediKundeFromFile(path, version);
  if (!blok) return -1;
  z.SetZediKunde(std::move(blok));
  CopyFelterToRecord(z.ZediKunde(), z.Kunde());
  const auto st = FindFeltSted(nr);
  return st ? z.Kunde().RecInd.Belob(st->Ofs).GetBel(p, 1) : -1;
}

TEST_F(DispTest, PSLRowsAndLocksOnBothPages) {
  // Rows 3 and 15 are the only inputs; row 15 opens only when one spouse died and the estate
  // was divided, not for a death with the estate undivided.
  struct TDoedsfald {
    const char* Navn;
    bool Doedsfald, DoedsfaldIAaret;
  };
  for (const TDoedsfald c : {TDoedsfald{"no death", false, false}, TDoedsfald{"undivided estate", true, false},
                             TDoedsfald{"divided estate", true, true}}) {
    SCOPED_TRACE(c.Navn);
    const bool doedsfald = c.DoedsfaldIAaret;
    Par([](TVirkSession& v) { Drift(v, 1, cOrdningPSL, false, 250000); });
    Form->Virk.Kontekst().Doedsfald = c.Doedsfald;
    Form->Virk.DoedsfaldIAaret = c.DoedsfaldIAaret;
    PSL([&](TfDispPSL& d) {
      EXPECT_EQ(d.Caption(), "Overskudsdisponering, personskattelovens regler");
      EXPECT_EQ(d.RowCount(), 22);
      EXPECT_EQ(d.Grid.Cell(2, 0).Text, "Skattepligtig indkomst før renter");
      EXPECT_EQ(d.Grid.Cell(2, 1).Number, 250000);
      std::vector<Pair> open = {{3, 1}};
      if (doedsfald) open.push_back({15, 1});
      EXPECT_EQ(AabneCeller(d), open);
      SaveScreenshot(&d, "virk_disppsl_indkomst");
      EXPECT_EQ(d.RowHelpContext(), 1000);
      d.NoteBook->SelectTab(1);
      EXPECT_EQ(d.PageIndex, 1);
      EXPECT_EQ(d.RowCount(), 12);
      // Every row of the business tax page has its own help.
      EXPECT_EQ(d.RowHelpContext(), 2600);
      EXPECT_EQ(d.Grid.Cell(12, 0).Text, "Virksomhedsskat i alt");
      EXPECT_TRUE(AabneCeller(d).empty());
      SaveScreenshot(&d, "virk_disppsl_virksomhedsskat");
      d.NoteBook->SelectTab(0);
      EXPECT_EQ(d.RowCount(), 22);
      Prompt->Answers = {TModalResult::mrNo};
      d.CancelClick();
    });
    Form.reset();
    fs::remove(Kunde());
  }
}

TEST_F(DispTest, PSLTransferLoweredByTheComputationIsReported) {
  Par([](TVirkSession& v) {
    Drift(v, 1, cOrdningPSL, false, 250000);
    Drift(v, 2, cOrdningPSL, false, 0);
  });
  PSL([&](TfDispPSL& d) {
    ASSERT_EQ(d.Grid.Cell(3, 1).Locked, false);
    Prompt->Messages.clear();
    Skriv(d.Grid, 3, 1, "900000");
    const double ny = d.Grid.Cell(3, 1).Number;
    EXPECT_LT(ny, 900000);
    EXPECT_EQ(Form->Virk.Person(1).OverfoertMedarbejdendeAegtefaelle, ny);
    // The remaining profit follows the lowered transfer.
    EXPECT_EQ(d.Grid.Cell(5, 1).Number, 250000 - ny);
    ASSERT_EQ(Aendringer().size(), 1u);
    EXPECT_NE(Aendringer()[0].find("Overført til medarbejdende ægtefælle"), std::string::npos);
    EXPECT_NE(Aendringer()[0].find("900.000"), std::string::npos) << Aendringer()[0];
    // An entry the computation keeps, and an entered 0, are not reported.
    Prompt->Messages.clear();
    Skriv(d.Grid, 3, 1, "10000");
    Skriv(d.Grid, 3, 1, "0");
    // Nor person 2's income as co-working spouse, which follows the transfer and is no entry.
    EXPECT_TRUE(Aendringer().empty()) << Aendringer()[0];
    Prompt->Answers = {TModalResult::mrNo};
    d.Close();
  });
}

// A stored transfer to the co-working spouse that the opening's computation takes away, because
// the business has no profit to transfer and its row is closed, is told as it goes.
TEST_F(DispTest, PSLStoredTransferTakenAwayAtTheOpeningIsReported) {
  Par([](TVirkSession& v) {
    Drift(v, 1, cOrdningPSL, false, -50000);
    Drift(v, 2, cOrdningPSL, false, 0);
    v.Person(1).OverfoertMedarbejdendeAegtefaelle = 40000;
  });
  Prompt->Messages.clear();
  PSL([&](TfDispPSL& d) {
    EXPECT_TRUE(d.Grid.Cell(3, 1).Locked) << "no profit, no transfer to enter";
    EXPECT_EQ(Form->Virk.Person(1).OverfoertMedarbejdendeAegtefaelle, 0);
    ASSERT_EQ(Aendringer().size(), 1u);
    EXPECT_NE(Aendringer()[0].find("Overført til medarbejdende ægtefælle"), std::string::npos) << Aendringer()[0];
    EXPECT_NE(Aendringer()[0].find("40.000"), std::string::npos) << Aendringer()[0];
    Prompt->Answers = {TModalResult::mrNo};
    d.Close();
  });
}

// Closing asks for an unapproved disposal even with nothing typed, and not for an approved one
// reopened unchanged; No, and the close box, put the business data back as they were.
TEST_F(DispTest, PSLCloseQuestion) {
  struct {
    const char* Name;
    bool Godkendt;
    TModalResult Svar;
    bool Spoerger, Godkendes;
  } const cases[] = {
      {"not approved, No", false, TModalResult::mrNo, true, false},
      {"not approved, Cancel then No", false, TModalResult::mrCancel, true, false},
      {"approved, unchanged", true, TModalResult::mrNone, false, true},
      {"not approved, Yes runs OK", false, TModalResult::mrYes, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Par([&](TVirkSession& v) { Drift(v, 1, cOrdningPSL, c.Godkendt, 250000); });
    // The data as the window gets them.
    std::unique_ptr<TVirkData> foer;
    VirkVinduer().DispPSL = [&foer, aabn = VirkVinduer().DispPSL](TMainForm& m, uint8_t first, uint8_t last) {
      foer = std::make_unique<TVirkData>(m.Virk.Data());
      return aabn(m, first, last);
    };
    const std::string fil = ReadFileBytes(Kunde());
    Prompt->Questions.clear();
    PSL([&](TfDispPSL& d) {
      if (c.Svar == TModalResult::mrCancel) {
        Prompt->Answers = {TModalResult::mrCancel};
        EXPECT_FALSE(d.AskSaveOnClose());
        Prompt->Answers = {TModalResult::mrNo};
        d.CancelClick();
      } else {
        Prompt->Answers = {c.Svar};
        d.Close();
      }
    });
    EXPECT_EQ(Spurgt(cDispGemSpoergsmaal), c.Spoerger ? (c.Svar == TModalResult::mrCancel ? 2 : 1) : 0);
    EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, c.Godkendes ? 1 : 0);
    if (c.Svar == TModalResult::mrYes) {
      EXPECT_EQ(ReadVirk()->Person(1).DispositionGodkendt, 1);
    } else {
      ASSERT_NE(foer, nullptr);
      EXPECT_TRUE(Form->Virk.Data() == *foer);
      EXPECT_EQ(ReadFileBytes(Kunde()), fil);
    }
    Form.reset();
    fs::remove(Kunde());
  }
}

// Approving the PSL disposal of person 2 while person 1 uses KAO takes person 1's approval back
// and hides the result windows.
TEST_F(DispTest, PSLApprovalUnapprovesTheKAOSpouse) {
  Par([](TVirkSession& v) {
    Drift(v, 1, cOrdningKAO, true, 300000);
    Drift(v, 2, cOrdningPSL, false, 200000);
  });
  QWidget resultat;
  resultat.show();
  Form->ResultForms.push_back(&resultat);
  PSL([&](TfDispPSL& d) {
    EXPECT_EQ(d.FirstPerson, 2);
    EXPECT_EQ(d.LastPerson, 2);
    EXPECT_TRUE(d.Grid.IsColHidden(1));
    d.OKClick();
  });
  EXPECT_EQ(Form->Virk.Person(2).DispositionGodkendt, 1);
  EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 0);
  EXPECT_FALSE(resultat.isVisible());
  const auto fil = ReadVirk();
  ASSERT_NE(fil, nullptr);
  EXPECT_EQ(fil->Person(2).DispositionGodkendt, 1);
  EXPECT_EQ(fil->Person(1).DispositionGodkendt, 0);
  EXPECT_TRUE(Prompt->Questions.empty());
}

TEST_F(DispTest, KAOLocksFollowTheReservesAndTheTakings) {
  KAOKunde(300000, 10000, 8000);
  KAO([&](TfDispKAO& d) {
    EXPECT_EQ(d.Caption(), "Overskudsdisponering, kapitalafkastordningen");
    EXPECT_EQ(d.RowCount(), 48);
    // The ratio row: 9 months, not rounded, in the two-decimal cell as in the VSO form, also
    // after an amount is typed.
    EXPECT_EQ(d.Grid.Cell(21, 1).Number, 0.75);
    EXPECT_EQ(d.Grid.ComponentOf(21, 1).NrOfDecimals, 2);
    EXPECT_TRUE(Aaben(d, 3));
    EXPECT_TRUE(Aaben(d, 8));
    EXPECT_FALSE(Aaben(d, 9));
    SaveScreenshot(&d, "virk_dispkao_indkomst");
    // Part of the 34 % reserve: the 32 % row stays closed, and the deposit row closes.
    Skriv(d.Grid, 8, 1, "6000");
    EXPECT_EQ(Form->Virk.Person(1).IndtaegtsfoertKonj.V[0], 6000);
    EXPECT_EQ(d.Grid.ComponentOf(21, 1).NrOfDecimals, 2);
    EXPECT_FALSE(Aaben(d, 9));
    EXPECT_FALSE(Aaben(d, 3));
    // All of it opens the 32 % row.
    Skriv(d.Grid, 8, 1, "10000");
    EXPECT_TRUE(Aaben(d, 9));
    EXPECT_FALSE(Aaben(d, 10));
    d.NoteBook->SelectTab(1);
    EXPECT_EQ(d.RowCount(), 14);
    EXPECT_TRUE(AabneCeller(d).empty());
    SaveScreenshot(&d, "virk_dispkao_virksomhedsskat");
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
  Form.reset();
  fs::remove(Kunde());

  // Every business disposed of: neither a deposit nor a taking.
  KAOKunde(300000, 10000, 8000, [](TVirkSession& v) {
    v.Virk(1).Afstaaet = 1;
    v.Virk(1).AfstaaetAndel = 100;
  });
  KAO([&](TfDispKAO& d) {
    for (int row : {3, 8, 9, 10, 11, 12}) EXPECT_FALSE(Aaben(d, row)) << row;
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
}

TEST_F(DispTest, KAOReportsTheTakingsTheComputationMoved) {
  KAOKunde(300000, 10000, 8000);
  KAO([&](TfDispKAO& d) {
    Prompt->Messages.clear();
    // More than the 34 % reserve: the rest moves on to 32 %.
    Skriv(d.Grid, 8, 1, "15000");
    EXPECT_EQ(Form->Virk.Person(1).IndtaegtsfoertKonj.V[1], 5000);
    const std::vector<std::string> l = Aendringer();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NE(l[0].find("34%"), std::string::npos) << l[0];
    EXPECT_NE(l[1].find("32%"), std::string::npos) << l[1];
    EXPECT_NE(l[1].find("5.000"), std::string::npos) << l[1];
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
}

// A loss that forces the reserve to income: OK stays open in the first person's column with the
// new amounts, on the open taking above the reserve's read-only row; the second OK approves.
TEST_F(DispTest, KAOForcedTakingRefusesOKOnce) {
  KAOKunde(-20000, 10000, 0);
  KAO([&](TfDispKAO& d) {
    Prompt->Messages.clear();
    d.OKClick();
    EXPECT_EQ(d.ModalResult(), TModalResult::mrNone);
    EXPECT_TRUE(d.CheckRefused);
    EXPECT_FALSE(Prompt->Messages.empty());
    EXPECT_EQ(d.PageIndex, 0);
    EXPECT_EQ(d.Grid.ActiveRow(), 8);
    EXPECT_EQ(d.Grid.ActiveCol(), 1);
    EXPECT_EQ(d.Grid.Cell(8, 1).Number, Form->Virk.Person(1).IndtaegtsfoertKonj.V[0]);
    EXPECT_GT(d.Grid.Cell(8, 1).Number, 0);
    EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 0);
    d.OKClick();
    EXPECT_EQ(d.ModalResult(), TModalResult::mrOk);
  });
  EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 1);
}

TEST_F(DispTest, KAODepositWarningAfterAcceptedOK) {
  KAOKunde(200000, 0, 0);
  KAO([&](TfDispKAO& d) {
    Skriv(d.Grid, 3, 1, "100000");
    Prompt->Messages.clear();
    d.OKClick();
    ASSERT_EQ(d.ModalResult(), TModalResult::mrOk);
    ASSERT_FALSE(Prompt->Messages.empty());
    EXPECT_NE(Prompt->Messages.back().find("25 %"), std::string::npos) << Prompt->Messages.back();
  });
  EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 1);
}

// The VSO dialog's rows: the 400 000 case, 9 months of capital return, and the loss against
// saved profit whose business tax page sums two amounts per rate.
// F1 in the modal disposal dialog does what its "Hjælp" does: the notice with its own topic
// where the help is not installed.
TEST_F(DispTest, F1InTheVSODisposalAsksItsOwnTopic) {
  Par([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false, 400000); });
  Application().OnHelp = [this](THelpCommand command, long data, const std::string&) {
    bool callHelp = true;
    Form->AppHelp(static_cast<uint16_t>(command), data, callHelp);
  };
  Form->HelpSystem = nullptr;
  std::vector<std::string> knap, f1;
  VSO([&](TfDispVSO& d) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    Prompt->Messages.clear();
    d.bnxHelp->click();
    knap = Prompt->Messages;
    Prompt->Messages.clear();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_F1);
    f1 = Prompt->Messages;
    d.bnxCancel->click();
  });
  Application().OnHelp = nullptr;
  ASSERT_EQ(knap.size(), 1u);
  EXPECT_NE(knap[0].find("emne"), std::string::npos) << knap[0];
  EXPECT_EQ(f1, knap);
}

TEST_F(DispTest, VSORowsShowTheComputation) {
  Par([](TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, false, 400000);
    v.Virk(1).AntalMaaneder = 9;
  });
  VSO([&](TfDispVSO& d) {
    EXPECT_EQ(d.Caption(), "Overskudsdisponering, virksomhedsordningen");
    const TVirkPersonRec& pr = Form->Virk.Person(1);
    EXPECT_EQ(d.RowCount(), 140);
    EXPECT_EQ(d.Grid.Cell(24, 1).Number, 0.75);
    EXPECT_EQ(d.Grid.Cell(122, 1).Number, RoundByRule(rrHalfAwayFromZero, pr.PersonligIndkomstFoerRentekorrektion));
    EXPECT_EQ(d.Grid.Cell(36, 1).Number, RoundByRule(rrHalfAwayFromZero, pr.OensketPersonligIndkomst));
    // Rows 33 and 35 share their caption.
    EXPECT_EQ(d.Grid.Cell(33, 0).Text, d.Grid.Cell(35, 0).Text);
    SaveScreenshot(&d, "virk_dispvso_indkomst");
    d.NoteBook->SelectTab(1);
    EXPECT_EQ(d.Grid.Cell(4, 1).Number, RoundByRule(rrHalfAwayFromZero, pr.BeregnetVirksomhedsskat));
    EXPECT_GT(d.Grid.Cell(4, 1).Number, 0);
    EXPECT_FALSE(d.MinTopskatBtn->isVisible());
    SaveScreenshot(&d, "virk_dispvso_virksomhedsskat");
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
  Form.reset();
  fs::remove(Kunde());

  Par([](TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, false, -50000);
    v.Person(1).OrdningSidsteAar = cOrdningVSO;
    v.Person(1).OpsparetOverskudPrimo.V[6] = 75000;
  });
  VSO([&](TfDispVSO& d) {
    const TVirkPersonRec& pr = Form->Virk.Person(1);
    EXPECT_EQ(pr.UnderskudModregnet.V[6], 50000);
    d.NoteBook->SelectTab(1);
    for (int k = 0; k < 7; ++k)
      EXPECT_EQ(d.Grid.Cell(5 + k, 1).Number,
                RoundByRule(rrHalfAwayFromZero,
                            pr.VirksomhedsskatHaevetOpsparet.V[k] + pr.VirksomhedsskatUnderskudModregnet.V[k]))
          << k;
    EXPECT_NE(d.Grid.Cell(11, 1).Number, 0);
    EXPECT_TRUE(AabneCeller(d).empty());
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
}

// With no VSO information typed, the year's withdrawal is what the computation sets aside for
// later withdrawal: the business tax of the profit saved, and the personal income wished on top.
TEST_F(DispTest, VSOWithdrawalWithoutVSOInformationIsTheAmountSetAside) {
  const struct {
    const char* Oensket;
    double Haevning;
  } cases[] = {{"", 125000}, {"100000", 200000}, {"500000", 500000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Oensket);
    Par([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false, 500000); });
    VSO([&](TfDispVSO& d) {
      if (*c.Oensket) Skriv(d.Grid, 36, 1, c.Oensket);
      EXPECT_EQ(d.Grid.Cell(1, 0).Text, "Hævning i året");
      EXPECT_EQ(d.Grid.Cell(1, 1).Number, c.Haevning);
      // Set aside at year end: what the forced withdrawal asks at the least (the business tax
      // of the whole profit saved), and what the computation set aside for the income wished.
      EXPECT_EQ(d.Grid.Cell(33, 1).Number, 125000);
      EXPECT_EQ(d.Grid.Cell(37, 1).Number, c.Haevning);
      Prompt->Answers = {TModalResult::mrNo};
      d.CancelClick();
    });
    Form.reset();
    fs::remove(Kunde());
  }
}

// The capital-income section of both disposal forms: the capital return that stays capital
// income carries a capital-income text, never the personal-income one of the transfer row.
std::vector<std::string> KapitalindkomstRaekker(TfVirkDisp& d) {
  std::vector<std::string> l;
  bool i = false;
  for (int r = 1; r <= d.RowCount(); ++r) {
    const std::string t = d.Grid.Cell(r, 0).Text;
    if (t == "Kapitalindkomst") i = true;
    else if (i) l.push_back(t);
    if (i && t == "Kapitalindkomst fra virksomheden") break;
  }
  return l;
}

TEST_F(DispTest, TheCapitalIncomeRowsOfBothFormsSayCapitalIncome) {
  const std::vector<std::string> vso = {"Kapitalafkast til kapitalindkomst", "Rentekorrektion",
                                        "Kapitalafkast til ægtefælle", "Kapitalafkast fra ægtefælle",
                                        "Ekstraordinær kapitalindkomst", "Kapitalindkomst fra virksomheden"};
  const std::vector<std::string> kao = {"Renteindtægter", "Renteudgifter", "Kapitalafkast til kapitalindkomst",
                                        "Kapitalafkast fra ægtefælle", "Ekstraordinær kapitalindkomst",
                                        "Kapitalindkomst fra virksomheden"};
  Par([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false, 400000); });
  VSO([&](TfDispVSO& d) {
    EXPECT_EQ(KapitalindkomstRaekker(d), vso);
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
  Form.reset();
  fs::remove(Kunde());
  KAOKunde(300000, 0, 0);
  KAO([&](TfDispKAO& d) {
    EXPECT_EQ(KapitalindkomstRaekker(d), kao);
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
}

// Opening and closing at once asks nothing and leaves every business record and the file as
// they were; after a change the question comes: No puts everything back, Yes approves.
TEST_F(DispTest, VSOCloseAsksOnlyAfterAChange) {
  struct {
    const char* name;
    bool typed;
    TModalResult svar;
  } cases[] = {{"at once", false, TModalResult::mrNone},
               {"changed, No", true, TModalResult::mrNo},
               {"changed, Yes", true, TModalResult::mrYes}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Par([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false, 400000); });
    HoldData(VirkVinduer().DispVSO);
    const std::string fil = ReadFileBytes(Kunde());
    VSO([&](TfDispVSO& d) {
      if (c.typed) Skriv(d.Grid, 36, 1, "300000");
      Prompt->Answers = {c.svar};
      d.Close();
    });
    EXPECT_EQ(Spurgt(cDispGemSpoergsmaal), c.typed ? 1 : 0);
    ASSERT_NE(Foer, nullptr);
    if (c.svar != TModalResult::mrYes) {
      EXPECT_TRUE(Form->Virk.Data() == *Foer);
      EXPECT_EQ(ReadFileBytes(Kunde()), fil);
    } else {
      EXPECT_EQ(ReadVirk()->Person(1).DispositionGodkendt, 1);
    }
    Form.reset();
    fs::remove(Kunde());
    RegisterDispVSO();
  }
}

// The stopped iteration's result is refused on OK in the person's column on the wished income.
TEST_F(DispTest, VSOUnconvergedResultIsNotApproved) {
  Par([](TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, false, 4e16);
    v.Person(1).OensketPersonligIndkomst = 1e16 + 2;
  });
  VSO([&](TfDispVSO& d) {
    ASSERT_EQ(Form->Virk.Data().VSOIkkeKonvergeret[0], 1);
    Prompt->Messages.clear();
    d.OKClick();
    EXPECT_EQ(d.ModalResult(), TModalResult::mrNone);
    EXPECT_TRUE(d.CheckRefused);
    ASSERT_FALSE(Prompt->Messages.empty());
    EXPECT_EQ(Prompt->Messages.back(), VSOIkkeKonvergeretTekst(1));
    EXPECT_EQ(d.Grid.ActiveRow(), 36);
    EXPECT_EQ(d.Grid.ActiveCol(), 1);
    EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 0);
    // A refused check holds no close back; with the data as they opened, nothing is asked.
    EXPECT_TRUE(d.AskSaveOnClose());
    EXPECT_EQ(Spurgt(cDispGemSpoergsmaal), 0);
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
  EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 0);
}

// After an OK the check refused, what is typed next is not dropped by Escape or the close box:
// each asks "Ønskes ændringerne gemt?", Annuller keeps the window with the amount, and Ja
// approves with it.
TEST_F(DispTest, VSOCloseAfterARefusedOKAsksAboutWhatWasTyped) {
  Par(UdtagOverKapitalafkast);
  int efterEscape = -1, efterLukkeboks = -1;
  double beloeb = 0;
  VSO([&](TfDispVSO& d) {
    Skriv(d.Grid, 29, 1, "0");
    d.bnxOK->click();
    ASSERT_EQ(d.ModalResult(), TModalResult::mrNone);
    ASSERT_FALSE(d.OKPressed);
    ASSERT_TRUE(d.Grid.CanActivate(36, 1));
    Skriv(d.Grid, 36, 1, "360000");
    Prompt->Questions.clear();
    Prompt->Answers = {TModalResult::mrCancel};
    d.InputTable1->setFocus();
    QTest::keyClick(d.InputTable1, Qt::Key_Escape);
    QPointer<TfDispVSO> p(&d);
    QTimer::singleShot(0, [&, p] {
      if (!p) return;
      efterEscape = Spurgt(cDispGemSpoergsmaal);
      beloeb = p->Grid.Cell(36, 1).Number;
      Prompt->Answers = {TModalResult::mrCancel};
      p->close();
      QTimer::singleShot(0, [&, p] {
        if (!p) return;
        efterLukkeboks = Spurgt(cDispGemSpoergsmaal);
        Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrYes};
        p->close();
      });
    });
  });
  EXPECT_EQ(efterEscape, 1) << "Escape";
  EXPECT_EQ(beloeb, 360000);
  EXPECT_EQ(efterLukkeboks, 2) << "the close box";
  EXPECT_EQ(Form->Virk.Person(1).OensketPersonligIndkomst, 360000);
  EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 1);
}

// The VSO disposal approved from the keyboard: the wished income typed into its cell, Tab on
// through the open cells and out of the table onto "OK", which Enter or Space presses; or Alt+O
// from the table at once. Each approves with the amount typed.
TEST_F(DispTest, VSODisposalIsApprovedFromTheKeyboard) {
  struct {
    const char* Navn;
    bool TabUd;
    Qt::Key Tast;
    Qt::KeyboardModifiers Mods;
  } const cases[] = {{"Tab, Enter", true, Qt::Key_Return, Qt::NoModifier},
                     {"Tab, Space", true, Qt::Key_Space, Qt::NoModifier},
                     {"Alt+O", false, Qt::Key_O, Qt::AltModifier}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    Par([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false, 400000); });
    std::string fokus;
    VSO([&](TfDispVSO& d) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
      d.InputTable1->setFocus();
      ASSERT_TRUE(d.Grid.SetActiveCell(36, 1));
      QTest::keyClicks(d.InputTable1, "300000");
      if (c.TabUd) {
        QTest::keyClick(d.InputTable1, Qt::Key_Tab);
        for (int i = 0; i < 300 && d.InputTable1->hasFocus(); ++i) QTest::keyClick(d.InputTable1, Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        fokus = w ? w->objectName().toStdString() : "(none)";
        ASSERT_EQ(w, d.bnxOK);
        QTest::keyClick(w, c.Tast, c.Mods);
      } else {
        QTest::keyClick(d.InputTable1, c.Tast, c.Mods);
        // A button's letter presses it as a short animated click.
        QTest::qWait(250);
      }
      EXPECT_EQ(d.ModalResult(), TModalResult::mrOk);
    });
    if (c.TabUd) EXPECT_EQ(fokus, "bnxOK");
    EXPECT_EQ(Form->Virk.Person(1).OensketPersonligIndkomst, 300000);
    EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 1);
    Form.reset();
    fs::remove(Kunde());
    RegisterDispVSO();
  }
}

TEST_F(DispTest, VSOMinimisingButtons) {
  Par([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false, 400000); });
  VSO([&](TfDispVSO& d) {
    int runs = 0;
    d.PersonligIndkomstKoersel = [&](int, int, double low, double high, SimulationTable& t) {
      ++runs;
      // A curve whose top tax starts at 300 000.
      for (int i = 0; i < 21; ++i) {
        t[i].Value = low + (high - low) * i / 20;
        t[i].Amount1 = t[i].Amount2 = t[i].Amount3 = t[i].Amount4 = std::max(0.0, t[i].Value - 300000);
      }
      return true;
    };
    // Opened elsewhere, the grey buttons say from the start where the cursor must stand.
    ASSERT_NE(d.Grid.ActiveRow(), 36);
    for (QPushButton* b : {d.MinMellemskatBtn, d.MinTopskatPIBtn, d.MinTopskatBtn}) {
      EXPECT_FALSE(b->isEnabled());
      EXPECT_TRUE(b->toolTip().contains(QString::fromUtf8("\"Ønsket personlig indkomst\""))) << b->toolTip().toStdString();
    }
    ASSERT_TRUE(d.Grid.SetActiveCell(36, 1));
    EXPECT_TRUE(d.MinTopskatBtn->isEnabled());
    EXPECT_TRUE(d.MinMellemskatBtn->isVisible());
    const double foer = Form->Virk.Person(1).OensketPersonligIndkomst;
    d.MinTopskatBtn->click();
    EXPECT_GT(runs, 0);
    EXPECT_NE(Form->Virk.Person(1).OensketPersonligIndkomst, foer);
    EXPECT_EQ(d.Grid.Cell(36, 1).Number, RoundByRule(rrHalfAwayFromZero, Form->Virk.Person(1).OensketPersonligIndkomst));
    // Off the wished income's row the buttons are disabled.
    ASSERT_TRUE(d.Grid.SetActiveCell(5, 1));
    EXPECT_FALSE(d.MinTopskatBtn->isEnabled());
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
  Form.reset();
  fs::remove(Kunde());

  // A KAO person in the family: no minimising.
  Par([](TVirkSession& v) {
    Drift(v, 1, cOrdningVSO, false, 400000);
    Drift(v, 2, cOrdningKAO, true, 100000);
  });
  VSO([&](TfDispVSO& d) {
    ASSERT_TRUE(d.Grid.SetActiveCell(36, 1));
    EXPECT_FALSE(d.MinTopskatBtn->isEnabled());
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
}

// A transfer to the co-working spouse above half the profit is lowered and told once.
TEST_F(DispTest, VSOTransferAboveTheCeilingIsReportedOnce) {
  Par([](TVirkSession& v) { Drift(v, 1, cOrdningVSO, false, 400000); });
  VSO([&](TfDispVSO& d) {
    ASSERT_TRUE(d.Grid.CanActivate(5, 1));
    Skriv(d.Grid, 5, 1, "250000");
    ASSERT_EQ(Aendringer().size(), 1u);
    // One sentence on one line, naming the row as the row reads.
    EXPECT_EQ(Aendringer()[0], "Person 1: " + d.RowTexts[5] + " er ændret fra 250.000 til 200.000.");
    EXPECT_EQ(Form->Virk.Person(1).OverfoertMedarbejdendeAegtefaelle, 200000);
    EXPECT_EQ(d.Grid.Cell(5, 1).Number, 200000);
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
}

// A capital return wished saved while the withdrawals need it: OK puts the computed return back
// and stays open on the wished row with the new amounts.
TEST_F(DispTest, VSOSavedCapitalReturnThatCannotBeKeptRefusesOK) {
  Par(UdtagOverKapitalafkast);
  VSO([&](TfDispVSO& d) {
    const TVirkPersonRec& pr = Form->Virk.Person(1);
    ASSERT_GT(pr.BeregnetKapitalafkast, 0);
    ASSERT_TRUE(d.Grid.CanActivate(29, 1));
    Skriv(d.Grid, 29, 1, "0");
    ASSERT_LT(pr.FaktiskOensketHaevetKapitalafkast, pr.BeregnetKapitalafkast);
    Prompt->Messages.clear();
    d.OKClick();
    EXPECT_EQ(d.ModalResult(), TModalResult::mrNone);
    EXPECT_EQ(pr.FaktiskOensketHaevetKapitalafkast, pr.BeregnetKapitalafkast);
    EXPECT_EQ(d.Grid.ActiveRow(), 29);
    EXPECT_EQ(d.Grid.ActiveCol(), 1);
    EXPECT_EQ(d.Grid.Cell(29, 1).Number, RoundByRule(rrHalfAwayFromZero, pr.BeregnetKapitalafkast));
    EXPECT_FALSE(Prompt->Messages.empty());
    EXPECT_EQ(pr.DispositionGodkendt, 0);
    // The check put the amount back as it opened: the close has nothing to ask about.
    Prompt->Questions.clear();
    EXPECT_TRUE(d.AskSaveOnClose());
    EXPECT_EQ(Spurgt(cDispGemSpoergsmaal), 0);
    Prompt->Answers = {TModalResult::mrNo};
    d.CancelClick();
  });
}

}  // namespace
