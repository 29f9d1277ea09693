// The entry form template driven on the cash holdings form: rows, keys, marks, locks, drops,
// sorting and the save after every change; the cash sums; and probe sub forms of both kinds.
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>

#include "accounts/balance/ukontant.h"
#include "accounts/core/records/bank.h"
#include "accounts/forms/unote.h"
#include "accounts/forms/uprhelp.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"

namespace {

struct Kontant : PrFormTest {
  TObjList& List() { return *S.Kunde().Kontanter; }
  TKontantObj& Rec(int i) { return *static_cast<TKontantObj*>(List().GetItem(i)); }
  // Cash lines before the form opens: text, share, closing, opening (placeholder first).
  void AddLines(const std::vector<std::tuple<std::string, int, double, double>>& lines) {
    if (List().GetCount() == 0) List().Add(std::make_unique<TKontantObj>());
    for (const auto& [tekst, andel, ultimo, primo] : lines) {
      auto k = std::make_unique<TKontantObj>();
      k->SetTekst(tekst);
      k->AndelPerson1 = static_cast<uint8_t>(andel);
      k->SetBeloeb(1, ultimo);
      k->SetBeloeb(2, primo);
      List().Add(std::move(k));
    }
  }
  TObjList& FileList() {
    File = FromFile();
    return *File->Kunde->Kontanter;
  }
  std::vector<std::string> Texts(const TObjList& l) {
    std::vector<std::string> t;
    for (int i = 1; i < l.GetCount(); ++i) t.push_back(static_cast<const TKontantObj*>(l.GetItem(i))->GetTekst());
    return t;
  }
  std::unique_ptr<TPrvdPRKundeObj> File;
};

TEST_F(Kontant, ANewCustomerShowsOneEmptyRowAndClosingUntypedLeavesTheListEmpty) {
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_EQ(f->RowLimit(), 2);
  EXPECT_EQ(f->windowTitle(), "Kontant beholdning");
  EXPECT_EQ(f->InputHeaders[1], "Andel person\r1 (%)");
  EXPECT_EQ(f->SumHeaders[0], "Samlet");
  EXPECT_EQ(f->SumHeaders[3], "Formue\rultimo");
  EXPECT_EQ(Forms.Input.ActiveInputKind, cKindKontant);
  ASSERT_TRUE(CloseForm(f));
  EXPECT_EQ(List().GetCount(), 0);
  EXPECT_EQ(FileList().GetCount(), 0);
}

TEST_F(Kontant, RowsComeAndGoByButtonsAndArrowAndEmptyOnesGoOnClosing) {
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  TOvcTable* t = f->InputTable1;
  // Deleting the only row leaves an empty one.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, 0));
  TypeCell(t, "Kasse");
  ASSERT_EQ(Rec(1).GetTekst(), "Kasse");
  Script->Answers = {TModalResult::mrYes};
  f->DelBtnClick();
  EXPECT_EQ(Script->Questions.back(), "Ønskes linien (Kasse) slettet?");
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_EQ(f->RowLimit(), 2);
  EXPECT_TRUE(Rec(1).IsEmpty());
  // Arrow down on the last row appends one and moves into it at column 0.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, 0));
  QTest::keyClicks(t, "A");
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, 2));
  QTest::keyClick(t, Qt::Key_Down);
  EXPECT_EQ(List().GetCount(), 3);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 2);
  EXPECT_EQ(f->InputGrid.ActiveCol(), 0);
  // Two more rows by the arrow, the last filled: the empty ones between go on closing.
  QTest::keyClick(t, Qt::Key_Down);
  QTest::keyClick(t, Qt::Key_Down);
  TypeCell(t, "B");
  f->InsBtnClick();  // before the active row
  EXPECT_EQ(List().GetCount(), 6);
  EXPECT_EQ(Texts(List()), (std::vector<std::string>{"A", "", "", "", "B"}));
  ASSERT_TRUE(CloseForm(f));
  EXPECT_EQ(Texts(FileList()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(Kontant, EveryFinishedEditIsInTheFileAndBadValuesAreRefused) {
  S.AutoEnter = true;
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  TOvcTable* t = f->InputTable1;
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, 0));
  TypeCell(t, "Kasse");
  TypeCell(t, "40");
  TypeCell(t, "12.500");
  TypeCell(t, "10000");
  TypeCell(t, "7");
  const auto& k = *static_cast<const TKontantObj*>(FileList().GetItem(1));
  EXPECT_EQ(k.GetTekst(), "Kasse");
  EXPECT_EQ(k.AndelPerson1, 40);
  EXPECT_EQ(k.GetBeloeb(1), 12500);
  EXPECT_EQ(k.GetBeloeb(2), 10000);
  EXPECT_EQ(k.Bilag, 7);
  // A share above 100 and a negative holding are no values: the edit stays open, nothing stored.
  struct TBad {
    int Col;
    const char* Text;
  };
  for (const TBad& bad : {TBad{TfKontant::ctAndel, "150"}, TBad{TfKontant::ctUltimo, "-5"}}) {
    SCOPED_TRACE(bad.Text);
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, bad.Col));
    TypeCell(t, bad.Text);
    EXPECT_TRUE(f->InputGrid.Editing());
    f->InputGrid.StopEditing(false);
  }
  EXPECT_EQ(Rec(1).AndelPerson1, 40);
  EXPECT_EQ(Rec(1).GetBeloeb(1), 12500);
}

TEST_F(Kontant, F8MarksTheRowNavyAndTheMarkIsSaved) {
  AddLines({{"Kasse", 50, 1, 1}});
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, 2));
  QTest::keyClick(f->InputTable1, Qt::Key_F8);
  EXPECT_EQ(Rec(1).Markeret, 1);
  EXPECT_EQ(static_cast<const TKontantObj*>(FileList().GetItem(1))->Markeret, 1);
  TCellView v = f->InputGrid.View(1, 0);
  EXPECT_EQ(v.Back, clNavy);
  EXPECT_EQ(v.Fore, clWhite);
  QTest::keyClick(f->InputTable1, Qt::Key_F12);
  EXPECT_EQ(Rec(1).Markeret, 0);
  EXPECT_NE(f->InputGrid.View(1, 0).Back, clNavy);
  QTest::keyClick(f->InputTable1, Qt::Key_F8, Qt::ShiftModifier);  // not the toggle key
  EXPECT_EQ(Rec(1).Markeret, 0);
}

TEST_F(Kontant, AKeyWhileAButtonHasTheFocusGoesToTheTable) {
  AddLines({{"Kasse", 50, 1, 1}});
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfKontant::ctUltimo));
  f->activateWindow();
  f->DelAllBtn->setFocus();
  QTest::keyClick(f->DelAllBtn, Qt::Key_F8);
  EXPECT_EQ(Rec(1).Markeret, 1);
  EXPECT_TRUE(Script->Questions.empty());
}

TEST_F(Kontant, ACarriedRowsPrimoStaysLockedUntilLastYearIsUnlocked) {
  AddLines({{"Kasse", 50, 1, 2}});
  Rec(1).Overfoert = 1;
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  EXPECT_FALSE(f->InputGrid.SetActiveCell(1, TfKontant::ctPrimo));
  EXPECT_EQ(f->InputGrid.View(1, TfKontant::ctPrimo).Back, clSilver);
  EXPECT_TRUE(f->InputGrid.SetActiveCell(1, TfKontant::ctUltimo));
  S.Kunde().SidsteAarAaben = 1;
  f->RefreshInput();
  EXPECT_TRUE(f->InputGrid.SetActiveCell(1, TfKontant::ctPrimo));
}

TEST_F(Kontant, DropsGoOnlyToOpenAmountCells) {
  AddLines({{"Kasse", 50, 1, 2}, {"Carried", 50, 3, 4}});
  Rec(2).Overfoert = 1;
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  struct TCase {
    int Row, Col;
    const char* Text;
    const char* Message;  // none: silent
    double Ultimo1, Primo2;
  };
  const TCase cases[] = {
      {1, TfKontant::ctTekst, "100", "Beløb kan kun overføres til felter indeholdende beløb", 1, 4},
      {0, TfKontant::ctUltimo, "100", "Beløb kan kun overføres til felter indeholdende beløb", 1, 4},
      {1, TfKontant::ctUltimo, "12,5x", "\"12,5x\" er ikke et beløb", 1, 4},
      {1, TfKontant::ctUltimo, "-5", nullptr, 1, 4},             // out of range
      {1, TfKontant::ctUltimo, "1234567890", nullptr, 1, 4},     // out of range
      {2, TfKontant::ctPrimo, "9", nullptr, 1, 4},               // read-only
      {1, TfKontant::ctUltimo, "1.234", nullptr, 1234, 4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Script->Messages.clear();
    f->InputTable1DragDrop(c.Row, c.Col, c.Text);
    if (c.Message) EXPECT_EQ(Script->Messages, std::vector<std::string>{c.Message});
    else EXPECT_TRUE(Script->Messages.empty());
    EXPECT_EQ(Rec(1).GetBeloeb(1), c.Ultimo1);
    EXPECT_EQ(Rec(2).GetBeloeb(2), c.Primo2);
  }
  EXPECT_EQ(static_cast<const TKontantObj*>(FileList().GetItem(1))->GetBeloeb(1), 1234);
  // Below the rows, through the table.
  Script->Messages.clear();
  f->resize(730, 480);
  QMimeData calc;
  calc.setData(kCalculatorMime, "100");
  EXPECT_TRUE(f->InputTable1->DropAt(QPoint(5, f->InputTable1->viewport()->height() - 3), &calc));
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Beløb kan kun overføres til åbne felter"});
}

TEST_F(Kontant, ASecondSortOfAColumnReversesItAndAnotherSortsAscending) {
  AddLines({{"b", 50, 100, 0}, {"c", 50, 20, 0}, {"a", 50, 3, 0}});
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  f->piSortInputTable1->setData(TfKontant::ctUltimo);
  Script->Answers = {TModalResult::mrCancel};
  f->piSortInputTable1Click();
  EXPECT_EQ(Script->Questions.back(),
            "Ønskes sortering efter kolonnen\r\n\r\nUltimo ?\r\n\r\nDen indtastede rækkefølge kan ikke genskabes.");
  EXPECT_EQ(Texts(List()), (std::vector<std::string>{"b", "c", "a"}));
  struct TStep {
    int Kind, Col;
    std::vector<std::string> Want;
  };
  const TStep steps[] = {
      {cKindKontant, TfKontant::ctUltimo, {"a", "c", "b"}},  // 3, 20, 100: by value
      {cKindKontant, TfKontant::ctUltimo, {"b", "c", "a"}},  // the same again: reversed
      {cKindKontant, TfKontant::ctTekst, {"a", "b", "c"}},   // another column: ascending
      {31, TfKontant::ctTekst, {"a", "b", "c"}},             // the same column of another kind
  };
  for (const TStep& s : steps) {
    Script->Answers = {TModalResult::mrOk};
    Forms.Input.LastSortKind = s.Kind == cKindKontant ? Forms.Input.LastSortKind : s.Kind;
    f->piSortInputTable1->setData(s.Col);
    f->piSortInputTable1Click();
    EXPECT_EQ(Texts(List()), s.Want);
    EXPECT_EQ(Texts(FileList()), s.Want);  // the new order is saved at once
  }
  EXPECT_EQ(List().GetCount(), 4);
  EXPECT_EQ(Forms.Input.LastSortKind, cKindKontant);
}

TEST_F(Kontant, SumsForBothPersonsOrOne) {
  AddLines({{"Kasse", 50, 12500, 10000}, {"Skuffe", 50, 1001, 0}});
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  struct TCase {
    int View, Row;
    double Primo, Regulering, Ultimo;
  };
  const TCase cases[] = {
      {1, 2, 5000, 1250, 6250},   {0, 2, 10000, 2500, 12500}, {2, 2, 5000, 1250, 6250},
      {1, 3, 0, 501, 501},        {2, 3, 0, 500, 500},        {0, 1, 10000, 3501, 13501},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.View) + "/" + std::to_string(c.Row));
    f->SamletClick(c.View);
    EXPECT_EQ(f->SumGrid.Number(c.Row, 1), c.Primo);
    EXPECT_EQ(f->SumGrid.Number(c.Row, 2), c.Regulering);
    EXPECT_EQ(f->SumGrid.Number(c.Row, 3), c.Ultimo);
  }
  EXPECT_EQ(f->SumGrid.RowCount(), 4);
  EXPECT_EQ(f->SumGrid.Text(1, 0), "I alt");
  EXPECT_EQ(f->SumGrid.Text(2, 0), "Kasse");
  EXPECT_EQ(f->SumGrid.Text(0, 0), "Samlet");
  f->SamletClick(2);
  EXPECT_EQ(f->SumGrid.Text(0, 0), "Person 2");
  SaveScreenshot(f, "kontant");
}

TEST_F(Kontant, ASinglePersonHasNoShareColumnAndAllShares100) {
  S.StamData.CivilSt = 2;
  AddLines({{"Kasse", 50, 200, 100}});
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  EXPECT_TRUE(f->InputGrid.IsColHidden(TfKontant::ctAndel));
  EXPECT_EQ(Rec(1).AndelPerson1, 100);
  f->SamletClick(2);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(f->SumGrid.Number(1, c), 0);
  f->SamletClick(1);
  EXPECT_EQ(f->SumGrid.Number(1, 3), 200);
}

TEST_F(Kontant, ARowWithLastYearsOpeningIsKeptButDeleteAllRemovesIt) {
  AddLines({{"Kasse", 50, 1, 2}, {"Gammel", 50, 0, 0}});
  Rec(2).SetBeloeb(3, 3);
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(2, 0));
  f->DelBtnClick();
  EXPECT_EQ(Script->Messages.back(),
            "Linien (Gammel) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_TRUE(Script->Questions.empty());
  EXPECT_EQ(List().GetCount(), 3);
  Script->Answers = {TModalResult::mrYes};
  f->DelAllBtnClick();
  EXPECT_EQ(Script->Questions.back(), "Ønskes alle linier slettet?");
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_EQ(f->RowLimit(), 2);
  EXPECT_TRUE(Rec(1).IsEmpty());
}

TEST_F(Kontant, HelpContextsFollowTheOpenForm) {
  EXPECT_EQ(GetHelpContextOfLine(Forms, cKindKontant, 2), -1);
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  EXPECT_EQ(f->HelpContext, 3900);
  EXPECT_EQ(GetHelpContextOfLine(Forms, cKindKontant, 2), 2802);
  EXPECT_EQ(GetHelpContextOfLine(Forms, cKindKontant, 9), -1);
  EXPECT_EQ(GetHelpContextOfLine(Forms, 1, 5), -1);  // the wage form is not open
  for (const char* name : {"Samlet", "Person1", "Person2", "Panel1"})
    EXPECT_EQ(f->findChild<QWidget*>(name)->property("Tag").toInt(), 2212) << name;
  EXPECT_EQ(f->SumTable->property("Tag").toInt(), -1);
  EXPECT_EQ(f->InsBtn->property("Tag").toInt(), 1112);
  // "Hvad er det?" over a column and over a control.
  f->InputTable1MouseMove(1, 3);
  EXPECT_EQ(f->HelpId, 2803);
  EXPECT_TRUE(f->piSortInputTable1->isVisible());
  f->ControlMouseMove(f->SumTable);
  EXPECT_EQ(f->HelpId, -1);
  EXPECT_FALSE(f->WhatsThis->isVisible());
  ASSERT_TRUE(CloseForm(f));
  EXPECT_EQ(GetHelpContextOfLine(Forms, cKindKontant, 2), -1);
}

// A cash form whose first column has a heading longer than the table shows.
class TLongHeader : public TfKontant {
public:
  using TfKontant::TfKontant;
  std::string InputColHeader(int col) const override {
    return col == 0 ? "æ" + std::string(50, 'x') : TfKontant::InputColHeader(col);
  }
};

TEST_F(Kontant, AHeadingIsCutTo50Characters) {
  QPointer<TLongHeader> f = Show<TLongHeader>(cKindKontant);
  EXPECT_EQ(f->InputHeaders[0], "æ" + std::string(49, 'x'));
  EXPECT_EQ(f->InputGrid.Text(0, 0), f->InputHeaders[0]);
  EXPECT_EQ(f->InputGrid.Text(0, 4), "Bilag\nnr.");  // its line break on the screen
  EXPECT_EQ(CutHeader("abc", 50), "abc");
}

// A cash form whose lock forbids an opening amount on lines named "Forbudt".
class TClearing : public TfKontant {
public:
  using TfKontant::TfKontant;
  void ClearForbidden(int r) override {
    auto& k = static_cast<TKontantObj&>(Rec(r));
    if (k.GetTekst() == "Forbudt") k.SetBeloeb(2, 0);
  }
  bool IsCellComputed(int r, int col) const override {
    return col == ctPrimo && static_cast<const TKontantObj&>(Rec(r)).GetTekst() == "Forbudt";
  }
};

TEST_F(Kontant, ALockedAmountIsClearedOnEveryRowPaintedOrNot) {
  AddLines({{"Kasse", 50, 1, 2}, {"Forbudt", 50, 3, 4}});
  QPointer<TClearing> f = Show<TClearing>(cKindKontant);
  EXPECT_EQ(Rec(2).GetBeloeb(2), 0);  // at opening
  EXPECT_EQ(f->InputGrid.View(2, TfKontant::ctPrimo).Back, clSilver);
  Rec(2).SetBeloeb(2, 9);  // as an undo or a carry-over could leave it
  f->InputGrid.SetActiveCell(1, TfKontant::ctUltimo);
  TypeCell(f->InputTable1, "5");
  EXPECT_EQ(static_cast<const TKontantObj*>(FileList().GetItem(2))->GetBeloeb(2), 0);  // before the save
  EXPECT_EQ(static_cast<const TKontantObj*>(FileList().GetItem(1))->GetBeloeb(1), 5);
}

// The note dialog of the active row, answered by Text and OK once it shows.
void AnswerNote(const QString& text) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, text] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* n = dynamic_cast<TfNote*>(w); n && n->IsModal() && n->ModalResult() == TModalResult::mrNone) {
        n->NoteMemo->setPlainText(text);
        n->bnxOK->click();
        timer->deleteLater();
        timer->stop();
      }
  });
  timer->start();
}

TEST_F(Kontant, TheNoteColumnOpensTheNoteAfterTheKeyAndSetsTheFlag) {
  AddLines({{"Kasse", 50, 1, 2}});
  QPointer<TfKontant> f = Show<TfKontant>(cKindKontant);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfKontant::ctNote));
  AnswerNote("første\n\nsidste");
  QTest::keyClick(f->InputTable1, Qt::Key_Space);
  EXPECT_EQ(Rec(1).HarNote, 0);  // the message comes after the key
  QTest::qWait(100);
  EXPECT_EQ(Rec(1).HarNote, 1);
  EXPECT_EQ(f->GetNoteLines(1), (std::vector<std::string>{"første", "", "sidste"}));
  EXPECT_TRUE(f->InputGrid.Cell(1, TfKontant::ctNote).Checked);
  EXPECT_EQ(static_cast<const TKontantObj*>(FileList().GetItem(1))->Noter->GetCount(), 3);
  AnswerNote("");
  f->PostEditNote();
  QTest::qWait(100);
  EXPECT_EQ(Rec(1).HarNote, 0);
  EXPECT_TRUE(f->GetNoteLines(1).empty());
}

// ---- Probe sub forms on the cash list ----

class TProbeSub : public TfKontant {
public:
  TProbeSub(TPRKundeSession& s, TPrEntryForms& forms, TPrIndVariant variant)
      : TfKontant(nullptr, s, forms, Params(variant)) {}
  static TPrIndParams Params(TPrIndVariant variant) {
    TPrIndParams p = TfKontant::Parameters();
    p.Kind = 31;
    p.Variant = variant;
    return p;
  }
  // A mirror row's sub-record: here the amounts of the line.
  void ResetItem(int at) override {
    if (P.Variant != TPrIndVariant::SubMirror) return TfKontant::ResetItem(at);
    auto& k = static_cast<TKontantObj&>(Rec(at));
    k.SetBeloeb(1, 0);
    k.SetBeloeb(2, 0);
  }
};

struct SubForm : Kontant {
  // Runs the probe from the cash form, Step inside its modal run.
  TModalResult Run(TPrIndVariant variant, std::function<void(TProbeSub&)> step) {
    Parent = Show<TfKontant>(cKindKontant);
    TProbeSub sub(S, Forms, variant);
    QTimer::singleShot(0, &sub, [&] { step(sub); });
    return RunSubEntryForm(*Parent, sub);
  }
  QPointer<TfKontant> Parent;
};

TEST_F(SubForm, CancelAfterAChangeAndNoRestoreTheListAndTheParentSavesIt) {
  for (TPrIndVariant variant : {TPrIndVariant::SubInsDel, TPrIndVariant::SubMirror}) {
    SCOPED_TRACE(variant == TPrIndVariant::SubMirror ? "mirror" : "insert/delete");
    S.Kunde().Kontanter = std::make_unique<TObjList>();
    AddLines({{"Kasse", 50, 100, 200}});
    ::SavePRKunde(S);
    auto before = std::unique_ptr<TObjList>(static_cast<TObjList*>(List().CreateCopy().release()));
    Script->Answers = {TModalResult::mrNo};
    Run(variant, [this](TProbeSub& sub) {
      EXPECT_EQ(Forms.Input.ActiveInputKind, 31);
      Rec(1).SetTekst("ændret");
      sub.AfterChange();
      sub.CancelBtn->click();
    });
    EXPECT_EQ(Script->Questions.back(), "Data er ændret. Ønskes ændringerne gemt?");
    EXPECT_TRUE(List().IsEqual(before.get()));
    EXPECT_TRUE(FileList().IsEqual(before.get()));
    EXPECT_EQ(Forms.Input.ActiveInputKind, cKindKontant);
    delete Parent.data();
  }
}

TEST_F(SubForm, OkKeepsTheChangesAndMirrorRowsResetWithNulstilLinie) {
  AddLines({{"Kasse", 50, 100, 200}, {"Skuffe", 50, 5, 6}});
  Script->Answers = {TModalResult::mrYes};
  const TModalResult result = Run(TPrIndVariant::SubMirror, [](TProbeSub& sub) {
    EXPECT_FALSE(sub.InsBtn);
    sub.InputGrid.SetActiveCell(1, TfKontant::ctUltimo);
    sub.ClearBtnClick();
    sub.OKBtn->click();
  });
  EXPECT_EQ(result, TModalResult::mrOk);
  EXPECT_EQ(Script->Questions, std::vector<std::string>{"Ønskes linien (Kasse) nulstillet?"});
  EXPECT_EQ(Rec(1).GetBeloeb(1), 0);
  EXPECT_EQ(Rec(2).GetBeloeb(1), 5);
  EXPECT_EQ(List().GetCount(), 3);  // a mirror form neither trims nor adds
  EXPECT_EQ(static_cast<const TKontantObj*>(FileList().GetItem(1))->GetBeloeb(1), 0);
}

}  // namespace
