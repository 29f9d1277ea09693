#include <gtest/gtest.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QLineEdit>
#include <QTextEdit>
#include <filesystem>

#include "base/numdate.h"
#include "base/prompt.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/kundevalg.h"
#include "data/prvdlbnr.h"
#include "data/prvdstrm.h"
#include "data/sobjload.h"
#include "data/sspcobj.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "taxmodule/customers/udeletedlg.h"
#include "taxmodule/customers/uloeblstdlg.h"
#include "taxmodule/customers/useek.h"
#include "taxmodule/customers/zedipreview.h"
#include "tests/data/glaarfixture.h"

namespace fs = std::filesystem;

namespace {

class Dialogs : public ::testing::Test {
protected:
  Dialogs() : Script(std::make_shared<TScriptedPrompt>()), Override(Script) {
    EnsureQtApp();
    (new TSObjLoad())->Register();
  }

  void Kunde(const std::string& file, uint8_t civil, const std::string& navn1, const std::string& navn2 = {},
             uint16_t start = EncodeDateNum(1, 1, 2009)) {
    TPrvdStamdataObj b;
    b.Rec.CivilSt = civil;
    b.Rec.Navn1.Set(navn1);
    b.Rec.Navn2.Set(navn2);
    b.Rec.CprNr1 = StrToCpr("0101701234");
    b.Rec.CprNr2 = StrToCpr("0202715678");
    b.Rec.SkplStart[0] = start;
    ASSERT_TRUE(SaveStamdataToFile(Dir.File(file), b));
  }

  TSettingsSandbox Box;
  TTempDir Dir;
  TPrvdLoaderScope Loaders;
  std::shared_ptr<TScriptedPrompt> Script;
  TPromptOverride Override;
};

}  // namespace

TEST_F(Dialogs, SerialNumberListShowsItemsAndGivesTheDigits) {
  TfLoebLstDlg dlg;
  dlg.AddItem("1#Første");
  dlg.AddItem("3#");
  EXPECT_EQ(dlg.ListBox1->item(0)->text().toStdString(), "      1          Første");
  dlg.SetMultiSelect(false);
  dlg.ListBox1->setCurrentRow(1);
  EXPECT_EQ(dlg.GetSelected(), "3");
  dlg.SetMultiSelect(true);
  dlg.ListBox1->item(0)->setSelected(true);
  dlg.ListBox1->item(1)->setSelected(true);
  EXPECT_EQ(dlg.GetSelected(), "13");
}

TEST_F(Dialogs, SerialNumberOneIsDeletedOnlyWithAllTheOthers) {
  struct Row {
    const char* Name;
    std::vector<int> Selected;
    bool DoubleClick;
    bool Accepted;
  } rows[] = {{"1 and 3 of three", {0, 2}, false, false},
              {"all three", {0, 1, 2}, false, true},
              {"2 and 3", {1, 2}, false, true},
              {"double-click on 1 of three", {0}, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TfLoebLstDlg dlg;
    dlg.SletMode = true;
    dlg.SetMultiSelect(true);
    for (const char* i : {"1#a", "2#b", "3#c"}) dlg.AddItem(i);
    for (int i : r.Selected) dlg.ListBox1->item(i)->setSelected(true);
    Script->Messages.clear();
    if (r.DoubleClick) {
      dlg.ListBox1DblClick();
    } else {
      dlg.SetModalResult(TModalResult::mrOk);
      dlg.OkBtnClick();
    }
    EXPECT_EQ(dlg.ModalResult(), r.Accepted ? TModalResult::mrOk : TModalResult::mrNone);
    EXPECT_EQ(Script->Messages.size(), r.Accepted ? 0u : 1u);
    if (!r.Accepted) {
      EXPECT_EQ(Script->Messages[0], "Løbenummer 1 kan kun slettes, hvis ALLE løbenumre slettes");
    }
  }
}

TEST_F(Dialogs, DeleteDialogOffersWhatTheCustomerHas) {
  struct Row {
    const char* Name;
    bool Year, Serials;
    int Choice;
  } rows[] = {{"several serial numbers", true, true, 1},
              {"one serial number", true, false, 1},
              {"no file this year", false, false, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TfDeleteDlg dlg;
    SetupDeleteDlg(dlg, "2009", "Hansen", r.Year, r.Serials);
    EXPECT_EQ(dlg.Caption(), "Sletning af: Hansen");
    EXPECT_EQ(dlg.radAllAar->isEnabled(), r.Year);
    EXPECT_EQ(dlg.radLbNr->isEnabled(), r.Serials);
    EXPECT_EQ(GetDeleteChoice(dlg), r.Choice);
    EXPECT_EQ(dlg.radLbNr->text().toStdString(), "Dette vil slette løbenummeret i KV:Zazi 2009 og KV:Zizidovevi 2009");
  }
  TfDeleteDlg dlg;
  dlg.radLbNr->setChecked(true);
  EXPECT_EQ(GetDeleteChoice(dlg), 2);
}

TEST_F(Dialogs, SearchFindsInTurnThenSaysThereAreNoMore) {
  fs::create_directories(Dir.Path / "2009");
  for (auto [file, name] : {std::pair{"100.9D1", "Hansen"}, {"200.9D1", "Holm"}, {"300.9D1", "Larsen"}})
    Kunde(std::string("2009/") + file, 2, name);
  TKundeValg list("AB", "KV:Zazi 2009", 1, '9', "2009", Dir.Path.string(), Dir.File("2009"), "", "", false);
  list.Prepare(TKundeValgMode::Lokal, 2009, "9", "KV:Zazi 2009");
  list.Rebuild();
  ASSERT_EQ(list.List->GetCount(), 3);
  int row = 1;
  TfSeek seek(nullptr, list, [&] { return row; }, [&](int r) { row = r; });
  seek.eSearchStr->setText("sen");
  seek.FindNaesteClick();  // before any search: from the top
  EXPECT_EQ(row, 0);
  seek.FindNaesteClick();
  EXPECT_EQ(row, 2);
  seek.FindNaesteClick();
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0], "Der er ikke flere kunder med det navn");
  seek.rbKundenr->setChecked(true);
  seek.eSearchStr->setText("200");
  seek.SoegClick();
  EXPECT_EQ(row, 1);
  seek.eSearchStr->setText("999");
  seek.SoegClick();
  EXPECT_EQ(Script->Messages.back(), "Der findes ingen kunde med det kundenummer");
}

TEST_F(Dialogs, OpenDialogFilterByYearAndFilterMode) {
  ResetKVPreview();
  TKVOpenPreviewDialog dlg;
  EXPECT_THROW(dlg.BuildFilter(), EKVPreviewNotInitialized);
  EXPECT_THROW(dlg.Execute(), EKVPreviewNotInitialized);
  InitKVPreview("KV:Zazi", 2009);
  struct Row {
    uint8_t AarNr, Mode;
    const char* Filter;
  } rows[] = {
      {2, 1 << 2, "KV:Zazi 2009 kundefil (*.9D*)|*.9D*|Alle filer (*.*)|*.*"},
      {1, 1 << 1, "KV:Zazi 2008 kundefil (*.8D*)|*.8D*|Alle filer (*.*)|*.*"},
      {1, (1 << 1) | (1 << 2),
       "KV:Zazi 2008 kundefil (*.8D*)|*.8D*|KV:Zazi kundefil (*.*D*)|*.*D*|Alle filer (*.*)|*.*"},
      {0, 0, "KV:Zazi 2007 kundefil (*.7D*)|*.7D*|KV:Zazi kundefil (*.*D*)|*.*D*|Alle filer (*.*)|*.*"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Filter);
    dlg.SetAarNr(r.AarNr);
    dlg.SetFilterMode(r.Mode);
    dlg.BuildFilter();
    EXPECT_EQ(dlg.Filter, r.Filter);
  }
  ASSERT_EQ(dlg.PreviewExtensions.size(), 90u);
  EXPECT_EQ(dlg.PreviewExtensions.front(), "0D1");
  EXPECT_EQ(dlg.PreviewExtensions.back(), "9D9");
  EXPECT_EQ(TPBOpenPreviewDialog::NameFilters("KV:Zazi 2009 kundefil (*.9D*)|*.9D*|Alle filer (*.*)|*.*"),
            (std::vector<std::string>{"KV:Zazi 2009 kundefil (*.9D*)", "Alle filer (*.*)"}));
}

TEST_F(Dialogs, PreviewDescribesTheCustomerFile) {
  Kunde("4711.9D2", 2, "Hans Hansen");
  TPrvdLbnrKommentarObj k;
  k.Kommentar->SetValue("Ændret opgørelse");
  ASSERT_TRUE(SaveLbnrKommentarToFile(Dir.File("4711.9D2"), k));
  EXPECT_EQ(ZediPreviewLines(Dir.File("4711.9D2"), "9D2"),
            (std::vector<std::string>{"KV:Zazi 2009 kundefil", "", "Filnavn:\t4711", "Løbenummer:\t2", "Kommentar:",
                                      "Ændret opgørelse", "", "Civilstand: Ugift", "", "Navn:\tHans Hansen",
                                      "Cpr:\t0101701234"}));
  Kunde("4712.9D1", 1, "Hans", "Grete");
  EXPECT_EQ(ZediPreviewLines(Dir.File("4712.9D1"), "9d1"),
            (std::vector<std::string>{"KV:Zazi 2009 kundefil", "", "Filnavn:\t4712", "Løbenummer:\t1", "",
                                      "Civilstand: Gift", "", "Person 1", "Navn:\tHans", "Cpr:\t0101701234", "",
                                      "Person 2", "Navn:\tGrete", "Cpr:\t0202715678"}));
  // A lock file, a file without a part-year start, a broken civil status.
  EXPECT_TRUE(ZediPreviewLines(Dir.File("4711.LCK"), "LCK").empty());
  Kunde("4713.9D1", 2, "Nul", "", 0);
  EXPECT_TRUE(ZediPreviewLines(Dir.File("4713.9D1"), "9D1").empty());
  Kunde("4714.9D1", 7, "Forkert");
  EXPECT_THROW(ZediPreviewLines(Dir.File("4714.9D1"), "9D1"), ERangeError);
  // A 2010 extension over a start in 2009 is shown as 2010.
  Kunde("4715.0D1", 2, "Næste år");
  EXPECT_EQ(ZediPreviewLines(Dir.File("4715.0D1"), "0D1")[0], "KV:Zazi 2010 kundefil");
}

// Files of 2008 and 2007 as those years stored them (1 251-byte property records): the preview
// counts what a carry-over would take; a 2009 file never shows the line.
TEST_F(Dialogs, PreviewOfLastYearCountsThePropertiesToCarryOver) {
  TStamdataRec stam{};
  stam.CivilSt = 2;
  stam.Navn1.Set("Ejer");
  stam.CprNr1 = StrToCpr("0101701234");
  stam.SkplStart[0] = EncodeDateNum(1, 1, 2008);
  ExchangeStamdataStoredOrder(stam);
  const std::string stamBytes(reinterpret_cast<const char*>(&stam), sizeof stam);
  struct Row {
    const char* File;
    int Properties;
    const char* Last;
  } rows[] = {{"10.8D1", 3, "Overfører 3 ejendomme"}, {"11.8D1", 1, "Overfører 1 ejendom"},
              {"13.8D1", 0, "Cpr:\t0101701234"},     {"14.7D1", 2, "Overfører 2 ejendomme"},
              {"12.9D1", 2, nullptr}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.File);
    glfix::TSkatKunde k;
    k.Felter = {glfix::Belob("0200")};
    k.VirkListe = r.File[3] == '8';  // 2007 stored no business lines
    for (int i = 0; i < r.Properties; ++i) k.Ejendomme.push_back(std::string(1251, '\0'));
    glfix::SkrivFil(Dir.File(r.File), {{"STAMDATA", glfix::Stamdata(stamBytes)}, {"SKATKUNDE", k.Bytes()}},
                    {{BlockKindSkat, 107}});
    const std::string ext = std::string(r.File).substr(std::string(r.File).size() - 3);
    const auto lines = ZediPreviewLines(Dir.File(r.File), ext);
    // A 2009 file holding the records of 2008 is damaged to this year's readers: no preview, and
    // never the carry-over line.
    if (!r.Last) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), r.Last);
  }
}

TEST_F(Dialogs, PreviewPaneGetsTheDescriptionAndAScreenshot) {
  Kunde("4712.9D1", 1, "Hans Hansen", "Grete Hansen");
  InitKVPreview("KV:Zazi", 2009);
  TZediOpenPreviewDialog dlg;
  dlg.InitialDir = Dir.Path.string();
  dlg.BuildFilter();
  auto shown = dlg.BuildDialog();
  dlg.PreviewFile(Dir.File("4712.9D1"));
  const std::string text = dlg.PreviewArea()->toPlainText().toStdString();
  EXPECT_NE(text.find("Civilstand: Gift"), std::string::npos);
  EXPECT_NE(text.find("Person 2"), std::string::npos);
  dlg.PreviewFile(Dir.File("4712.LCK"));
  EXPECT_TRUE(dlg.PreviewArea()->toPlainText().isEmpty());
  dlg.PreviewFile(Dir.File("4712.9D1"));
  shown->show();
  QApplication::processEvents();
  SaveScreenshot(shown.get(), "open_dialog_preview");
  // Beside the preview, the file list shows its columns whole.
  for (QHeaderView* h : shown->findChildren<QHeaderView*>()) {
    if (!h->isVisible() || h->orientation() != Qt::Horizontal) continue;
    int brugt = 0;
    for (int c = 0; c < h->count(); ++c)
      if (!h->isSectionHidden(c)) brugt += h->sectionSize(c);
    EXPECT_GE(h->sectionSize(0), 60) << "room for a name";
    EXPECT_LE(brugt, h->width() + 2) << "no column runs out of sight";
  }
}
