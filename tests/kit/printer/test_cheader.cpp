// The page-heading editor and its cell and code dialogs on a loaded definition, and the print
// dialog operations of the accounts printouts on a printer list of the test's own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QTableWidget>

#include "common/fakeprinter.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/printer/cheader.h"
#include "kit/printer/printdialoger.h"

namespace {

class HeadDefEditor : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Dlg.SetFilename(Dir.File("HeadPR09.dat"));
    Dlg.Rec = std::make_unique<THeaderDef>();
    Dlg.Load();
  }
  TTempDir Dir{"kvheaddef"};
  THeaderDlg Dlg;
  std::shared_ptr<TScriptedPrompt> Scripted = std::make_shared<TScriptedPrompt>();
  TPromptOverride Scope{Scripted};
};

TEST_F(HeadDefEditor, AFontChangeSetsAllNineCellsOfThatPageOnly) {
  TfHeadDef editor(Dlg);
  EXPECT_EQ(editor.HeaderGrid[0]->item(0, 0)->text().toStdString(), "@Programnavn@");
  editor.RunFontDialog = [](TFontDesc& f) {
    f.Name = "Arial";
    f.SetSize(14);
    f.Style = TFontDesc::fsItalic;
    return true;
  };
  editor.HeadBtn1Click(1);
  for (int c = 0; c < 9; ++c) {
    SCOPED_TRACE(c + 1);
    EXPECT_EQ(Dlg.Rec->Pages[1][c].FontName, "Arial");
    EXPECT_EQ(Dlg.Rec->Pages[1][c].FontSize, 14);
    EXPECT_EQ(Dlg.Rec->Pages[0][c].FontName, "Times New Roman");
    EXPECT_EQ(Dlg.Rec->Pages[0][c].FontSize, 10);
  }
  EXPECT_EQ(Dlg.Rec->Pages[1][0].Text, "@Programnavn@") << "the texts and attributes stay";
  EXPECT_EQ(Dlg.Rec->Pages[1][0].Attributes, haBold);
  EXPECT_EQ(editor.Fonts[1].Style, 0);
  editor.RunFontDialog = [](TFontDesc&) { return false; };
  editor.HeadBtn1Click(0);
  EXPECT_EQ(Dlg.Rec->Pages[0][0].FontName, "Times New Roman");
}

TEST_F(HeadDefEditor, TheSelectedCellShowsItsNumberAttributesAndAlignment) {
  TfHeadDef editor(Dlg);
  Dlg.Rec->Pages[0][4].Attributes = 5;
  editor.HeaderGrid[0]->setCurrentCell(1, 1);
  EXPECT_EQ(editor.SelectedCell(0), 5);
  EXPECT_EQ(editor.CellLabel[0]->text().toStdString(), "Valgt for celle 5");
  EXPECT_EQ(editor.AttrLabel[0]->text().toStdString(), "Attributter: Fed Understreget ");
  EXPECT_EQ(editor.AlignLabel[0]->text().toStdString(), "Justering: Centreret");
}

TEST_F(HeadDefEditor, AnsweringNoToTheCopyChangesNothingAndYesCopiesTheFirstPage) {
  TfHeadDef editor(Dlg);
  Dlg.Rec->Pages[0][7].Text = "Kun forsiden";
  const THeaderDef before = *Dlg.Rec;
  Scripted->Answers = {TModalResult::mrNo, TModalResult::mrYes};
  editor.KopiBtnClick();
  EXPECT_EQ(Dlg.Rec->Pages[1][7].Text, before.Pages[1][7].Text);
  ASSERT_EQ(Scripted->Questions.size(), 1u);
  EXPECT_EQ(Scripted->Questions[0], "Ønsker du at kopiere \"Forside-overskrifter\" til \"Side-overskrifter\"?");
  editor.KopiBtnClick();
  EXPECT_EQ(Dlg.Rec->Pages[1][7].Text, "Kun forsiden");
  EXPECT_EQ(editor.HeaderGrid[1]->item(2, 1)->text().toStdString(), "Kun forsiden");
}

TEST_F(HeadDefEditor, TheCellDialogInsertsCodesWithoutBlanksAndStoresTheBits) {
  TfHeadDef editor(Dlg);
  editor.HeaderGrid[0]->setCurrentCell(2, 0);
  editor.RunCellDef = [](TfCellDef& d) {
    EXPECT_EQ(d.TextEdit->text().toStdString(), "");
    for (const char* code : {"Løbenummer tekst", "Sider ialt"}) {
      d.RunKoder = [code](std::string& name) {
        name = code;
        return true;
      };
      d.InsBtnClick();
    }
    d.RunKoder = [](std::string& name) {
      name = "Dato";
      return false;
    };
    d.InsBtnClick();
    d.BoldBox->setChecked(true);
    d.ItalicBox->setChecked(true);
    d.OkBtnClick();
    return true;
  };
  editor.CellBtn1Click(0);
  EXPECT_EQ(Dlg.Rec->Pages[0][6].Text, "@Løbenummertekst@@Siderialt@");
  EXPECT_EQ(Dlg.Rec->Pages[0][6].Attributes, haBold | haItalic);
  EXPECT_EQ(editor.HeaderGrid[0]->item(2, 0)->text().toStdString(), "@Løbenummertekst@@Siderialt@");
  editor.RunCellDef = [](TfCellDef& d) {
    d.TextEdit->setText("forkastet");
    return false;
  };
  editor.CellBtn1Click(0);
  EXPECT_EQ(Dlg.Rec->Pages[0][6].Text, "@Løbenummertekst@@Siderialt@");
}

TEST_F(HeadDefEditor, TheCodeListIsSortedAndOkWithoutASelectionTakesTheFirst) {
  TfHeadKoder koder;
  ASSERT_EQ(koder.ListBox->count(), 16);
  EXPECT_EQ(koder.ListBox->item(0)->text().toStdString(), "Dato");
  koder.ListBox->setCurrentRow(-1);
  koder.OkBtnClick();
  EXPECT_EQ(koder.Chosen, "Dato");
  koder.ListBox->setCurrentRow(koder.ListBox->count() - 1);
  koder.OkBtnClick();
  EXPECT_EQ(koder.Chosen, "Sider ialt");
}

TEST_F(HeadDefEditor, OkSavesAndAFailedSaveKeepsTheEditorOpen) {
  TfHeadDef editor(Dlg);
  Dlg.Rec->Pages[0][1].Text = "Gemt";
  editor.OkBtnClick();
  EXPECT_EQ(editor.ModalResult(), TModalResult::mrOk);
  THeaderDlg again;
  again.SetFilename(Dlg.GetFilename());
  again.Load();
  EXPECT_EQ(again.Rec->Pages[0][1].Text, "Gemt");
  TfHeadDef failing(Dlg);
  Dlg.SetFilename(Dir.File("mangler/HeadPR09.dat"));
  failing.OkBtnClick();
  EXPECT_NE(failing.ModalResult(), TModalResult::mrOk);
  ASSERT_EQ(Scripted->Messages.size(), 1u);
  EXPECT_EQ(Scripted->Messages[0], "Fejl ved skrivning af " + Dlg.GetFilename() + ".");
}


TEST(PrintDialoger, ACancelledPrintDialogLeavesTheRecordAndAConfirmedOneFillsIt) {
  EnsureQtApp();
  TFakePrinter printers;
  TPrinterSettings s;
  s.PrinterName = "uændret";
  s.Copies = 7;
  bool collatePreset = false;
  EXPECT_FALSE(ShowPrintDialog(s, printers, [&](QPrinter& request, std::string&) {
    collatePreset = request.collateCopies();
    return false;
  }));
  EXPECT_TRUE(collatePreset);
  EXPECT_EQ(s.PrinterName, "uændret");
  EXPECT_EQ(s.Copies, 7);
  EXPECT_TRUE(ShowPrintDialog(s, printers, [](QPrinter& request, std::string& name) {
    name = "Kælder";
    request.setCopyCount(3);
    request.setPrintRange(QPrinter::PageRange);
    request.setFromTo(2, 4);
    return true;
  }));
  EXPECT_EQ(s.PrinterName, "Kælder");
  EXPECT_EQ(s.Copies, 3);
  EXPECT_TRUE(s.Collate);
  EXPECT_EQ(s.FromPage, 2);
  EXPECT_EQ(s.ToPage, 4);
  EXPECT_EQ(s.PrintRange, TPrintRange::prPageNums);
  EXPECT_FALSE(ShowPrinterSetup(printers, [](QPrinter&, std::string&) { return false; }));
  EXPECT_TRUE(ShowPrinterSetup(printers, [](QPrinter&, std::string& name) {
    name = "Kontor";
    return true;
  }));
  EXPECT_EQ(printers.Index, 0);
}

}  // namespace
