// Input tips: the cutting of a coded line, where its parts are drawn, the tips shown and not
// shown, and the show-again box.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "base/exception.h"
#include "base/inifiles.h"
#include "base/objlist.h"
#include "base/sysregi.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/dialogs/chintdlg.h"

namespace {

const std::string cTitle = "Lønindkomst";

TEST(HintLine, CutIntoPartsWithTheirCodes) {
  struct Case {
    std::string Line;
    std::string Leading, Coded, Trailing;
    int Indent;
    bool Bold, Blue, Red;
    std::string Fault;
  };
  const std::string odd = "Tre #F#Bkoder#F";
  const Case cases[] = {
      {"Klik på #F#BOpl.seddel#F#B for Oplysningssedler", "Klik på ", "Opl.seddel", " for Oplysningssedler", 0, true,
       true, false, ""},
      {"#T#T- Jubilæumsgratiale#T#T", "", "- Jubilæumsgratiale", "", 18, false, false, false, ""},
      {"INDTASTNINGSTIPS #F#R" + cTitle + "#F#R", "INDTASTNINGSTIPS ", cTitle, "", 0, true, false, true, ""},
      {"#F#BA#F#B og mere", "", "A", " og mere", 0, true, true, false, ""},
      {"#K#U#Gingen virkning#x#y#z", "", "ingen virkning", "", 0, false, false, false, ""},
      {odd, odd, "", "", 0, false, false, false, "Ikke lige antal start og slut tokens i Hint-tekst - " + odd},
      {"#Xa#x", "#Xa#x", "", "", 0, false, false, false, "Ulovlig kode fundet: #Xx"},
      {"En linje uden koder", "En linje uden koder", "", "", 0, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    const THintLine l = SplitHintLine(c.Line);
    EXPECT_EQ(l.Leading, c.Leading);
    EXPECT_EQ(l.Coded, c.Coded);
    EXPECT_EQ(l.Trailing, c.Trailing);
    EXPECT_EQ(l.Indent, c.Indent);
    EXPECT_EQ(l.Bold, c.Bold);
    EXPECT_EQ(l.Blue, c.Blue);
    EXPECT_EQ(l.Red, c.Red);
    EXPECT_EQ(l.Fault, c.Fault);
  }
}

TEST(HintLine, PartsFollowEachOther) {
  EnsureQtApp();
  const QFont base("Liberation Sans", 9);
  const THintLineLayout plain = HintLineLayout(SplitHintLine("- Jubilæumsgratiale"), base);
  const THintLineLayout indented = HintLineLayout(SplitHintLine("#T#T- Jubilæumsgratiale#T#T"), base);
  EXPECT_EQ(plain.LeadingX, 2);
  EXPECT_EQ(indented.CodedX - plain.LeadingX, 18);

  const THintLine a = SplitHintLine("#F#BA#F#B og mere");
  const THintLineLayout at = HintLineLayout(a, base);
  QFont bold = base;
  bold.setBold(true);
  EXPECT_EQ(HintCodedFont(a, base), bold);
  EXPECT_EQ(at.CodedX, 2);
  EXPECT_EQ(at.TrailingX, 2 + QFontMetrics(bold).horizontalAdvance("A"));

  const THintLineLayout klik = HintLineLayout(SplitHintLine("Klik på #F#BOpl.seddel#F#B for Oplysningssedler"), base);
  EXPECT_EQ(klik.CodedX, 2 + QFontMetrics(base).horizontalAdvance("Klik på "));
  EXPECT_EQ(klik.TrailingX, klik.CodedX + QFontMetrics(bold).horizontalAdvance("Opl.seddel"));
}

class HintTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    List.Add(new THintObj(7, true,
                          {"INDTASTNINGSTIPS #F#R" + cTitle + "#F#R", "",
                           "Klik på #F#BOpl.seddel#F#B for Oplysningssedler", "#T#T- Jubilæumsgratiale#T#T"}));
    List.Add(new THintObj(8, false, {"Skjult"}));
    List.Add(new THintObj(9, true, {"Tre #F#Bkoder#F", "#Xa#x"}));
    Hint.HintList = &List;
  }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  TObjList List;
  THint Hint;
};

TEST_F(HintTest, ShownOnlyForAnExistingTipToBeShown) {
  struct Case {
    int HintNo;
    bool Shown;
  };
  const Case cases[] = {{7, true}, {0, false}, {8, false}, {42, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.HintNo);
    bool shown = false;
    Hint.OnDialogShown = [&](TfHintDialog& d) {
      shown = true;
      d.btnOK->click();
    };
    EXPECT_FALSE(Hint.Execute(c.HintNo));
    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(Hint.HintIndex(), c.HintNo);
  }
  // -1: the current number.
  Hint.SetHintIndex(7);
  int lines = 0;
  Hint.OnDialogShown = [&](TfHintDialog& d) {
    lines = d.ListBox1->count();
    d.btnOK->click();
  };
  EXPECT_FALSE(Hint.Execute());
  EXPECT_EQ(lines, 4);
}

TEST_F(HintTest, WithoutAListItSays) {
  THint none;
  try {
    none.Execute(7);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Fejl i cHintDlg-komponent: Der mangler assignment til property HintList");
  }
}

TEST_F(HintTest, TheBoxWritesTheIniAndTheFlag) {
  Hint.CheckboxTekst = "&Vis igen ved næste opstart af Lønindkomst";
  QString boxText;
  Hint.OnDialogShown = [&](TfHintDialog& d) {
    boxText = d.chkShowAgain->text();
    d.chkShowAgain->click();  // ticked
    EXPECT_TRUE(dynamic_cast<THintObj*>(List.GetItem(0))->Show);
    EXPECT_EQ(TIniFile(Sandbox.WindowsFile(GetDefaultIniName())).ReadString("Hints", "7", ""), "1");
    d.chkShowAgain->click();  // and cleared again
    d.btnOK->click();
  };
  Hint.Execute(7);
  EXPECT_EQ(boxText, "&Vis igen ved næste opstart af Lønindkomst");
  EXPECT_FALSE(dynamic_cast<THintObj*>(List.GetItem(0))->Show);
  EXPECT_EQ(TIniFile(Sandbox.WindowsFile(GetDefaultIniName())).ReadString("Hints", "7", ""), "0");
  // Cleared, the tip is not shown again.
  bool shown = false;
  Hint.OnDialogShown = [&](TfHintDialog& d) {
    shown = true;
    d.btnOK->click();
  };
  Hint.Execute(7);
  EXPECT_FALSE(shown);
}

TEST_F(HintTest, FaultyLinesAreToldOnceAndDrawnAsTheyStand) {
  Hint.VisCheckbox = false;
  Hint.OnDialogShown = [&](TfHintDialog& d) {
    EXPECT_FALSE(d.chkShowAgain->isVisible());
    for (int i = 0; i < 3; ++i) {
      d.ListBox1->viewport()->repaint();
      d.grab();
    }
    EXPECT_TRUE(d.BaseFontTaken);
    d.btnOK->click();
  };
  Hint.Execute(9);
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Ikke lige antal start og slut tokens i Hint-tekst - Tre #F#Bkoder#F",
                                                        "Ulovlig kode fundet: #Xx"}));
}

TEST_F(HintTest, OpenDialogFollowsTheNumberAndTheFlag) {
  List.Add(new THintObj(10, true, {"Andet tip"}));
  Hint.OnDialogShown = [&](TfHintDialog& d) {
    Hint.SetHintIndex(10);
    EXPECT_EQ(d.ListBox1->count(), 1);
    EXPECT_EQ(d.ListBox1->item(0)->text(), "Andet tip");
    Hint.SetVis(false);
    EXPECT_FALSE(d.Current->Show);
    SaveScreenshot(&d, "hint-andet");
    d.btnOK->click();
  };
  Hint.Execute(7);
  EXPECT_TRUE(dynamic_cast<THintObj*>(List.GetItem(0))->Show);
  EXPECT_FALSE(dynamic_cast<THintObj*>(List.GetItem(3))->Show);
}

TEST_F(HintTest, Screenshot) {
  Hint.CheckboxTekst = "&Vis igen ved næste opstart af Lønindkomst";
  Hint.OnDialogShown = [&](TfHintDialog& d) {
    SaveScreenshot(&d, "hint");
    d.btnOK->click();
  };
  Hint.Execute(7);
}

}  // namespace
