#include <gtest/gtest.h>

#include <QPushButton>
#include <QLayout>
#include <filesystem>

#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/controls/chistcbx.h"
#include "kit/windows/ctqbtn.h"
#include "taxmodule/system/uretstihenvisninger.h"

namespace fs = std::filesystem;

namespace {

class RetStier : public ::testing::Test {
protected:
  RetStier() {
    EnsureQtApp();
    for (const char* d : {"old/data", "old/arkiv", "new/data", "new/arkiv"}) fs::create_directories(Box.Dir.Path / d);
    WriteIniStr(Box.WindowsFile("TQDATA.INI"), "TQPath", "TQSti", P("old/data"));
  }
  std::string P(const std::string& rel) const { return Box.Dir.File(rel); }
  TSettingsSandbox Box;
};

}  // namespace

TEST_F(RetStier, ActionsFillTheFieldsAndOnlyEditingUnlocksThem) {
  TfRetStihenvisninger dlg;
  dlg.Setup(P("old/arkiv"), P("new/arkiv"), P("new/data"), P("old/data"));
  struct Row {
    int Item;
    std::string Arkiv2004, Arkiv2005, Data2005, Data2004;
    bool Editable;
  } rows[] = {
      {1, P("old/arkiv"), P("old/arkiv"), P("old/data"), P("old/data"), false},
      {2, ShortPathUpper(P("new/arkiv")), P("new/arkiv"), P("new/data"), ShortPathUpper(P("new/data")), false},
      {0, P("old/arkiv"), P("new/arkiv"), P("new/data"), P("old/data"), false},
      {3, P("old/arkiv"), P("new/arkiv"), P("new/data"), P("old/data"), true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Item);
    dlg.ChooseAction(r.Item);
    const TDataPathFields f = dlg.ReadBack();
    EXPECT_EQ(f.OldArkiv, r.Arkiv2004);
    EXPECT_EQ(f.CurArkiv, r.Arkiv2005);
    EXPECT_EQ(f.CurData, r.Data2005);
    EXPECT_EQ(f.OldData, r.Data2004);
    EXPECT_EQ(dlg.cbData2005->isEnabled(), r.Editable);
    EXPECT_EQ(dlg.btnHentArkiv2004->isEnabled(), r.Editable);
  }
  EXPECT_TRUE(dlg.AskAgain());
  EXPECT_FALSE(dlg.IniReadOnly());
}

TEST_F(RetStier, OnlyTheDataFoldersDifferingHidesTheArchiveRows) {
  TfRetStihenvisninger both;
  both.Setup(P("old/arkiv"), P("new/arkiv"), P("new/data"), P("old/data"));
  TfRetStihenvisninger dataOnly;
  dataOnly.Setup(P("new/arkiv"), P("new/arkiv/"), P("new/data"), P("old/data"));
  EXPECT_EQ(dataOnly.ShownHeight(), both.ShownHeight() - dataOnly.pnlArkivsti->height());
  EXPECT_EQ(both.ShownHeight(), 470 - both.pnlWarning->height());
}

// Shown with and without the archive rows, every label, radio button and folder field is whole,
// and a folder field is wide enough for a path.
TEST_F(RetStier, TheDialogShowsEveryControlWhole) {
  for (bool arkiv : {true, false}) {
    SCOPED_TRACE(arkiv ? "with the archive rows" : "data rows only");
    TfRetStihenvisninger dlg;
    dlg.Setup(P("old/arkiv"), arkiv ? P("new/arkiv") : P("old/arkiv"), P("new/data"), P("old/data"));
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(CutControls(dlg), std::vector<std::string>{});
    EXPECT_GE(dlg.height(), dlg.layout()->totalMinimumSize().height());
    EXPECT_GE(dlg.height(), dlg.ShownHeight());
    EXPECT_GE(dlg.cbData2005->width(), dlg.cbData2005->fontMetrics().horizontalAdvance(QString(40, 'x')));
    SaveScreenshot(&dlg, arkiv ? "retstihenvisninger" : "retstihenvisninger_data");
  }
}

TEST_F(RetStier, ABrowsedFolderDecidesTheOkButton) {
  TfRetStihenvisninger dlg;
  dlg.Setup(P("old/arkiv"), P("new/arkiv"), P("new/data"), P("old/data"));
  dlg.ChooseAction(3);
  struct Row {
    const char* Name;
    bool Data, Row2004;
    std::string Folder;
    bool Ok;
  } rows[] = {
      {"a usable data folder", true, false, P("new/data"), true},
      {"data folder equal to the archive", true, false, P("new/arkiv/"), false},
      {"archive beside a usable data folder", false, false, P("old/arkiv"), true},
      {"archive equal to the data folder", false, false, P("new/arkiv"), false},
  };
  dlg.StoreBrowsed(false, false, P("new/arkiv"));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    if (std::string(r.Name) == "archive equal to the data folder") dlg.StoreBrowsed(true, false, P("new/arkiv"));
    dlg.StoreBrowsed(r.Data, r.Row2004, r.Folder);
    EXPECT_EQ(dlg.TQOk1->isEnabled(), r.Ok);
  }
  dlg.StoreBrowsed(true, true, P("old/data") + "/");
  EXPECT_EQ(dlg.cbData2004->Text(), ShortPathUpper(P("old/data")));
  dlg.cbData2005->SetText("//server/share");
  dlg.UpdateOk(true, false, 5);
  EXPECT_FALSE(dlg.TQOk1->isEnabled());
}
