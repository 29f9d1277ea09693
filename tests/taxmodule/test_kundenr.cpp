// Customer numbers, serial numbers and the questions about the computation type.
#include <gtest/gtest.h>

#include "base/sysmulti.h"

#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/gemkunde.h"
#include "data/kundelock.h"
#include "data/prvdlbnr.h"
#include "kit/controls/chistcbx.h"
#include "taxmodule/customers/kundenr.h"
#include "taxmodule/customers/ulbnrvalg.h"
#include "taxmodule/customers/unytkundenr.h"
#include "taxmodule/customers/utastnr.h"
#include "taxmodule/customers/uzeditype.h"

namespace {

class KundeNrTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Prompt = std::make_shared<TScriptedPrompt>();
    Override = std::make_unique<TPromptOverride>(Prompt);
    Data = Sandbox.Dir.File("data/2009");
    std::filesystem::create_directories(Data);
  }
  TSettingsSandbox Sandbox;
  std::string Data;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Override;
};

TEST_F(KundeNrTest, TypedNumberGivesTheFileNameOfSerialOne) {
  struct Case {
    const char* entry;
    const char* file;
  };
  const Case cases[] = {{"12.345", "12345.9D1"}, {"", ""},      {"  ", ""},
                        {"ab123", "AB123.9D1"},  {"1.2.3.4.5", "12345.9D1"}, {" 1235 ", "1235.9D1"}};
  TfTastNr dlg;
  dlg.EnsureCreated();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    dlg.Setup('9');
    dlg.edKundeNr->SetText(c.entry);
    EXPECT_EQ(dlg.FileName(), c.file);
  }
}

// Enter in the number box presses OK, as in any dialog.
TEST_F(KundeNrTest, EnterInTheBoxPressesOK) {
  EnsureQtApp();
  TfTastNr dlg;
  dlg.EnsureCreated();
  dlg.Setup('9');
  dlg.show();
  dlg.edKundeNr->SetText("12345");
  dlg.edKundeNr->lineEdit()->setFocus();
  QTest::keyClick(dlg.edKundeNr->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(dlg.ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(dlg.FileName(), "12345.9D1");
}

// A number to open follows the rule a new number follows: what "Gem som" saves can be opened
// ("1235", "ab"); dots alone, a character no file name may hold and a control character are
// refused with the same words.
TEST_F(KundeNrTest, TypedNumberFollowsTheNewNumbersRule) {
  const std::string tegn = "Kundenummer må ikke indeholde følgende karakterer: \\ / : * ? \" < > |";
  const std::string styretegn = "Kundenummer må ikke indeholde linjeskift, tabulator eller andre styretegn.";
  struct Case {
    const char* entry;
    std::string message;
  };
  const auto punktum = [](const std::string& nr) {
    return "Kundenummeret '" + nr +
           "' kan ikke bruges: punktummer tælles ikke med i et kundenummer, så der er intet nummer tilbage.";
  };
  const Case cases[] = {{"", ""},           {"   ", ""},        {"12345", ""},      {"12.345", ""},
                        {"1235", ""},       {"ab", ""},         {"12345678901", ""}, {".", punktum(".")},
                        {"..", punktum("..")}, {"...", punktum("...")}, {" . ", punktum(".")}, {"12/345", tegn},
                        {"..\\12345", tegn}, {"123:45", tegn},   {"12*45", tegn},    {"12|45", tegn},
                        {"12\n345", styretegn}, {"12\t345", styretegn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(CheckTastKundeNr(c.entry), c.message);
    // The same entry in the new-number dialog: the same refusal.
    std::string number;
    if (!c.message.empty()) EXPECT_EQ(CheckNytKundeNr(c.entry, Data, '9', number), c.message);
  }
  TfTastNr dlg;
  dlg.EnsureCreated();
  for (const Case& c : {Case{"../12345", tegn}, Case{"..", punktum("..")}}) {
    SCOPED_TRACE(c.entry);
    Prompt->Messages.clear();
    dlg.Setup('9');
    dlg.edKundeNr->SetText(c.entry);
    dlg.OKClick();
    EXPECT_EQ(dlg.ModalResult(), TModalResult::mrNone);
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_EQ(Prompt->Messages[0], c.message);
  }
  dlg.Setup('9');
  dlg.edKundeNr->SetText("1235");
  dlg.OKClick();
  EXPECT_EQ(dlg.ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(dlg.FileName(), "1235.9D1");
}

TEST_F(KundeNrTest, NewCustomerNumberChecks) {
  WriteFileBytes(Data + "/12345.9D1", "x");
  // A link at the name, also one to nowhere, is no free number.
  std::filesystem::create_symlink(Data + "/mangler.9D1", Data + "/54321.9D1");
  const std::string longNo(80, '7');
  const std::string longPath = Data + "/" + longNo + ".9D1";
  struct Case {
    std::string entry;
    std::string number;  // after the checks; empty when refused before
    std::string message;
  };
  const Case cases[] = {
      {"ab", "ab", ""},
      {" 77 ", "77", ""},
      {"  ", "", "Kundenummer skal altid udfyldes."},
      {"..", "",
       "Kundenummeret '..' kan ikke bruges: punktummer tælles ikke med i et kundenummer, så der er intet nummer "
       "tilbage."},
      {"a/b", "", "Kundenummer må ikke indeholde følgende karakterer: \\ / : * ? \" < > |"},
      {"12.345", "12345",
       "Kunde med kundenummer '12345' er allerede oprettet. Indtast et andet kundenummer for at gemme."},
      {"54321", "54321", LinkRefusedText(Data + "/54321.9D1")},
      {longNo, "",
       "Kundenummer incl. datasti må ikke fylde mere end 80 karakterer.\r\nDatasti: " + Data +
           "\r\nDet valgte kundenummer fylder incl. datastien " + std::to_string(longPath.size()) +
           " karakterer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::string number;
    EXPECT_EQ(CheckNytKundeNr(c.entry, Data, '9', number), c.message);
    EXPECT_EQ(number, c.number);
  }
  TfNytKundeNr dlg(nullptr, 1.25, '9', Data);
  dlg.EnsureCreated();
  dlg.edKundeNr->setText("ab");
  dlg.OKClick();
  EXPECT_EQ(dlg.ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(dlg.FileName(), "ab.9D1");
}

// Serial files of one customer with their comments.
class LbNrTest : public KundeNrTest {
protected:
  void MakeSerials(std::initializer_list<int> serials) {
    for (int n : serials) {
      TPrvdLbnrKommentarObj b;
      b.Kommentar->SetValue("udgave " + std::to_string(n));
      ASSERT_TRUE(SaveLbnrKommentarToFile(File(n), b));
    }
  }
  std::string File(int n) const { return Data + "/12345.9D" + std::to_string(n); }
  void Open(TfLbNrValg& form) {
    form.EnsureCreated();
    form.LoadSlots();
    form.BuildList(1);
  }
  TLbNrDlg Dlg;
};

TEST_F(LbNrTest, FreeSerialsAndTheProposedOne) {
  struct Case {
    std::vector<int> existing;
    std::vector<int> free;
    int proposed;
  };
  const Case cases[] = {{{1, 2, 5}, {3, 4, 6, 7, 8, 9}, 6},
                        {{1}, {2, 3, 4, 5, 6, 7, 8, 9}, 2},
                        {{1, 3, 9}, {2, 4, 5, 6, 7, 8}, 2},
                        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.existing.size());
    std::filesystem::remove_all(Data);
    std::filesystem::create_directories(Data);
    for (int n : c.existing) MakeSerials({n});
    Dlg.SetFolder(Data);
    Dlg.FileName = "12345.9D1";
    TfLbNrValg form(Dlg);
    Open(form);
    EXPECT_EQ(form.FreeLbNr(), c.free);
    EXPECT_EQ(form.ProposedLbNr(), c.proposed);
    EXPECT_EQ(form.btnNy->isEnabled(), !c.free.empty());
    EXPECT_FALSE(form.btnSlet->isEnabled());  // serial 1 is selected and never deleted
  }
}

TEST_F(LbNrTest, ListShowsCommentsAndChoosingGivesTheSerialsFileName) {
  MakeSerials({1, 2, 5});
  Dlg.SetFolder(Data);
  Dlg.FileName = "12345.9D2";
  Dlg.RunForm = [this](TfLbNrValg& form) {
    EXPECT_EQ(form.Caption(), "Løbenummer for kundenr. 12345");
    EXPECT_EQ(form.lbLbNr->count(), 3);
    EXPECT_EQ(form.lbLbNr->currentItem()->text(), " 2 udgave 2");
    EXPECT_TRUE(form.btnSlet->isEnabled());
    form.lbLbNr->setCurrentRow(2);
    SaveScreenshot(&form, "loebenumre");
    return true;
  };
  ASSERT_TRUE(Dlg.Execute());
  EXPECT_EQ(Dlg.FileName, "12345.9D5");
}

TEST_F(LbNrTest, NewSerialCopiesTheSelectedFileAndOnlyOntoAFreeSerial) {
  MakeSerials({1, 2});
  Dlg.SetFolder(Data);
  Dlg.FileName = "12345.9D1";
  TfLbNrValg form(Dlg);
  Open(form);
  const std::string two = ReadFileBytes(File(2));
  form.AskNew = [](const std::vector<int>&, int, int& n, std::string& k) {
    n = 2;  // typed over the offered ones
    k = "kopi";
    return true;
  };
  form.NyClick();
  EXPECT_EQ(ReadFileBytes(File(2)), two);
  EXPECT_EQ(Prompt->Messages.size(), 1u);

  form.AskNew = [](const std::vector<int>& free, int proposed, int& n, std::string& k) {
    EXPECT_EQ(proposed, 3);
    EXPECT_EQ(free.front(), 3);
    n = 4;
    k = "kopi af 1";
    return true;
  };
  form.NyClick();
  ASSERT_TRUE(std::filesystem::exists(File(4)));
  EXPECT_EQ(LoadLbnrKommentarFromFile(File(4))->Kommentar->GetValue(), "kopi af 1");
  EXPECT_EQ(form.SelectedLbNr(), 4);
  EXPECT_EQ(form.lbLbNr->count(), 3);
}

TEST_F(LbNrTest, DeletingASerialRemovesOnlyItsFile) {
  MakeSerials({1, 2, 3});
  Dlg.SetFolder(Data);
  Dlg.FileName = "12345.9D2";
  TfLbNrValg form(Dlg);
  form.EnsureCreated();
  form.LoadSlots();
  form.BuildList(2);
  Prompt->Answers = {TModalResult::mrYes};
  form.SletClick();
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{"Skal løbenummer 2 slettes?"});
  EXPECT_FALSE(std::filesystem::exists(File(2)));
  EXPECT_TRUE(std::filesystem::exists(File(1)));
  EXPECT_TRUE(std::filesystem::exists(File(3)));
  EXPECT_EQ(form.lbLbNr->count(), 2);
  EXPECT_FALSE(form.btnSlet->isEnabled());
}

TEST_F(LbNrTest, DeletingASerialOfACustomerLockedByAnotherIsRefused) {
  MakeSerials({1, 2});
  TKundeLocks other;  // another user's program with the customer open
  other.DataYearFolder = Data;
  ASSERT_TRUE(other.LockKundeFile("12345", Data + "/12345.LCK", false, true));
  Dlg.SetFolder(Data);
  Dlg.FileName = "12345.9D2";
  TfLbNrValg form(Dlg);
  form.EnsureCreated();
  form.LoadSlots();
  form.BuildList(2);
  Prompt->Answers = {TModalResult::mrYes};
  form.SletClick();
  EXPECT_TRUE(std::filesystem::exists(File(2)));
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("12345"), std::string::npos);
  other.UnlockKundeFile(Data + "/12345.LCK");
}

TEST_F(LbNrTest, EditedCommentIsWrittenAndReported) {
  MakeSerials({1});
  struct TRecorder : TLbNrDlg {
    std::vector<std::pair<std::string, std::string>> Saved;
    void KommentarSaved(const std::string& f, const std::string& k) override { Saved.emplace_back(f, k); }
  } dlg;
  dlg.SetFolder(Data);
  dlg.FileName = "12345.9D1";
  TfLbNrValg form(dlg);
  Open(form);
  form.AskEdit = [](int n, std::string& k) {
    EXPECT_EQ(n, 1);
    EXPECT_EQ(k, "udgave 1");
    k = "ny kommentar";
    return true;
  };
  form.RedigerClick();
  EXPECT_EQ(LoadLbnrKommentarFromFile(File(1))->Kommentar->GetValue(), "ny kommentar");
  ASSERT_EQ(dlg.Saved.size(), 1u);
  EXPECT_EQ(dlg.Saved[0].second, "ny kommentar");
  EXPECT_EQ(form.lbLbNr->item(0)->text(), " 1 ny kommentar");
}

TEST_F(KundeNrTest, DefaultComputationTypeQuestionAtStart) {
  struct Case {
    const char* name;
    bool slutskat, kontroller;
    TZediTypeSvar svar;
    bool asked;
    bool slutskatAfter, kontrollerAfter;
  };
  const Case cases[] = {
      {"already final tax", true, true, {true, false}, false, true, true},
      {"check turned off", false, false, {true, false}, false, false, false},
      {"Yes", false, true, {true, false}, true, true, true},
      {"No, ticked: never again", false, true, {false, true}, true, false, false},
      {"No, not ticked", false, true, {false, false}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBeregningstype(c.slutskat ? 1 : 2);
    SetKontroller(c.kontroller);
    bool asked = false;
    AskDefaultBeregningstype([&](int text) {
      EXPECT_EQ(text, 0);
      asked = true;
      return c.svar;
    });
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(GetBeregningstype(), c.slutskatAfter ? 1 : 2);
    EXPECT_EQ(GetKontroller(), c.kontrollerAfter);
  }
}

TEST_F(KundeNrTest, CustomerComputationTypeQuestionWhenLoaded) {
  struct Case {
    const char* name;
    uint8_t type;
    bool check;
    TZediTypeSvar svar;
    bool changed;
    uint8_t typeAfter;
    bool checkAfter;
  };
  const Case cases[] = {
      {"final tax: not asked", 1, true, {true, false}, false, 1, true},
      {"check cleared: not asked", 2, false, {true, false}, false, 2, false},
      {"Yes", 2, true, {true, false}, true, 1, true},
      {"Yes, ticked", 2, true, {true, true}, true, 1, false},
      {"No, ticked", 2, true, {false, true}, true, 2, false},
      {"No", 2, true, {false, false}, false, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto kunde = std::make_unique<TKundeRec>();
    std::memset(kunde.get(), 0, sizeof(TKundeRec));
    SetKundeBeregningstype(*kunde, c.type);
    SetKundeKontroller(*kunde, c.check);
    EXPECT_EQ(AskKundeBeregningstype(*kunde, [&](int text) {
                EXPECT_EQ(text, 1);
                return c.svar;
              }),
              c.changed);
    EXPECT_EQ(GetKundeBeregningstype(*kunde), c.typeAfter);
    EXPECT_EQ(GetKundeKontroller(*kunde), c.checkAfter);
  }
}

}  // namespace
