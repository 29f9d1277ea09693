// The entry dialogs: the SK-number picker's four lists and its active row, the code choice, and
// the note with its undo; and the window help contexts by kind.
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

#include "accounts/core/records/sknrtabeller.h"
#include "accounts/forms/unote.h"
#include "accounts/forms/uprhelp.h"
#include "accounts/forms/uselect.h"
#include "accounts/forms/usknr.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"

namespace {

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Shows Dlg modally and takes Step once its loop runs.
template <class D>
TModalResult RunModal(D& dlg, std::function<void(D&)> step) {
  QTimer::singleShot(0, &dlg, [&] { step(dlg); });
  dlg.FormActivate();
  return dlg.ShowModal();
}

struct Dialogs : PrFormTest {};

TEST_F(Dialogs, TheSkPickerOffersTheKindsListWithTheFormTexts) {
  struct TCase {
    int Kind;
    std::vector<int16_t> Numbers;
    const char* Heading;
    const char* FirstText;
    const char* LastText;
  };
  const TCase cases[] = {
      {1,
       {202, 311, 334, 207, 210, 304, 305, 212, 229, 250, 253, 256, 6204, 7204, 530, 533, 215, 835, 475, 355, 356,
        317, 1025, 335},
       "Oplysningsseddel pkt. / Tekst", "13: Lønindkomst, bestyrelseshonorar, fri bil mv.",
       "Forskerløn uden AM-bidragspligt"},
      {10, {272, 267, 506, 508, 200, 698}, "Tekst", "Søindkomst",
       "DIS-indkomst, jubilæumsgratiale/fratrædelsesgodtgørelse, heraf indsat på pensionsordning"},
      {11, {416, 433, 477, 425, 426, 546, 547, 519}, "Tekst",
       "Skattekode 1,2,4: Bidrag og præmie til privattegnet pension med løbende udbetalinger og ratepension",
       "Arbejdsgiveradministreret kapitalpension, DIS-Del af SK-nr. 546+547"},
      {12, {1439, 3439, 417, 419, 449, 411, 412, 472, 9412, 427, 595, 3490}, "Tekst", "Fagligt kontingent",
       "Beregningsgrundlag for beskæftigelsesfradrag jf. KSL § 5B og LL § 8M"},
      {13, {}, "Tekst", nullptr, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    TfSkNr d(nullptr, 0, c.Kind);
    d.FormActivate();
    EXPECT_EQ(d.SkNumre, c.Numbers);
    EXPECT_EQ(d.Grid.Text(0, 1), c.Heading);
    EXPECT_EQ(d.Grid.RowCount(), static_cast<int>(c.Numbers.size()) + 1);
    for (size_t i = 0; i < c.Numbers.size(); ++i) {
      EXPECT_TRUE(IsSkNrInGruppe(static_cast<uint8_t>(c.Kind), c.Numbers[i]));
      EXPECT_EQ(d.Grid.Number(static_cast<int>(i) + 1, 0), c.Numbers[i]);
    }
    if (c.FirstText) {
      EXPECT_EQ(TrimRight(d.Tekster.front()), c.FirstText);
      EXPECT_EQ(TrimRight(d.Tekster.back()), c.LastText);
      // An SK number in no list leaves the first row active, and OK picks the first entry.
      EXPECT_EQ(d.Grid.ActiveRow(), 1);
      EXPECT_EQ(d.GetSelectedSkNr(), c.Numbers.front());
    }
  }
}

TEST_F(Dialogs, TheCallersSkNumberIsActiveAndCancelReportsIt) {
  TfSkNr d(nullptr, 305, 1);
  EXPECT_EQ(d.windowTitle(), "Vælg SK-nummer");
  const TModalResult r = RunModal<TfSkNr>(d, [](TfSkNr& dlg) {
    EXPECT_EQ(dlg.Grid.ActiveRow(), 7);
    EXPECT_EQ(dlg.GetSelectedSkNr(), 305);
    EXPECT_EQ(dlg.HelpContext, 1900);
    dlg.bnxCancel->click();
  });
  EXPECT_EQ(r, TModalResult::mrCancel);
  // Moving down and Enter picks the next one.
  TfSkNr e(nullptr, 305, 1);
  const TModalResult ok = RunModal<TfSkNr>(e, [](TfSkNr& dlg) {
    QTest::keyClick(dlg.SKNumbers, Qt::Key_Down);
    QTest::keyClick(dlg.SKNumbers, Qt::Key_Return);
  });
  EXPECT_EQ(ok, TModalResult::mrOk);
  EXPECT_EQ(e.GetSelectedSkNr(), 212);
}

TEST_F(Dialogs, TheCodeChoiceShowsTheCallersListAndCode) {
  struct TCase {
    uint8_t Current;
    int Row;
  };
  for (const TCase& c : {TCase{3, 3}, TCase{7, 1}}) {
    TfSelect d(nullptr, c.Current);
    d.SetCaption("Vælg type");
    d.HelpContext = 8300;
    d.SetCodes({1, 2, 3, 4});
    d.SetTexts({"Bankkonti", "SU-lån", "Pantebreve i depot", std::string(70, 'x')});
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), "Vælg type");
    EXPECT_EQ(d.HelpContext, 8300);
    EXPECT_EQ(d.Grid.ActiveRow(), c.Row);
    EXPECT_EQ(d.GetSelectedCode(), c.Row);
    EXPECT_EQ(d.Grid.Text(4, 1).size(), 60u);
    EXPECT_EQ(d.Grid.Text(0, 0), "Type");
  }
}

TEST_F(Dialogs, TheNoteUndoesOnCancelAndKeepsWhatOkConfirms) {
  const std::vector<std::string> three = {"en", "to", "tre"};
  struct TCase {
    const char* Name;
    std::function<void(TfNote&)> Step;
    std::vector<std::string> Want;
  };
  const TCase cases[] = {
      {"Slet note, then Annuller",
       [this](TfNote& d) {
         Script->Answers = {TModalResult::mrYes};
         d.DelAllBtn->click();
         EXPECT_TRUE(d.NoteMemo->toPlainText().isEmpty());
         d.bnxCancel->click();
       },
       three},
      {"three lines to two, OK",
       [](TfNote& d) {
         d.NoteMemo->setPlainText("en\nto");
         d.bnxOK->click();
       },
       {"en", "to"}},
      {"emptied, OK",
       [](TfNote& d) {
         d.NoteMemo->clear();
         d.bnxOK->click();
       },
       {}},
      {"Escape in the memo",
       [](TfNote& d) {
         d.NoteMemo->setPlainText("andet");
         QTest::keyClick(d.NoteMemo, Qt::Key_Escape);
       },
       three},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TfNote d(nullptr, three);
    RunModal<TfNote>(d, c.Step);
    EXPECT_EQ(d.Lines(), c.Want);
    EXPECT_EQ(d.windowTitle(), "Noteblok");
    EXPECT_FALSE(d.PrintBtn->isVisible());
  }
}

TEST(PrHelp, WindowContextsByKind) {
  struct TCase {
    int Kind;
    long Context;
  };
  const TCase cases[] = {{1, 1100}, {29, 3900}, {48, 8900}, {50, 70000}, {53, 9200}, {5, 0}, {54, 0}};
  for (const TCase& c : cases) EXPECT_EQ(GetHelpContextOfKind(c.Kind), c.Context) << c.Kind;
}

}  // namespace
