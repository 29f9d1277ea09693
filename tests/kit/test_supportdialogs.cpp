// The support dialogs of the kit: the window list, the system information's rows and disks,
// the Windows names, and the registry view on a fixture store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "base/regini.h"
#include "base/sysregi.h"
#include "base/winversion.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/support/cregdbinfo.h"
#include "kit/windows/ctqbtn.h"
#include "kit/support/csysinfo.h"
#include "kit/support/cwinlist.h"
#include "platform/regstore.h"
#include "platform/sysinfo.h"

namespace {

class SupportDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SetApplicationTitle("KV:Zazi 2009 Skattemodul");
  }
  TSettingsSandbox Sandbox;
};

std::vector<std::string> Entries(const TfWinList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.lbWindows->count(); ++i) out.push_back(list.lbWindows->item(i)->text().toStdString());
  return out;
}

TForm* OpenWindow(const std::string& caption) {
  auto* w = new TForm;
  w->SetCaption(caption);
  w->show();
  return w;
}

TEST_F(SupportDialogTest, TheWindowListSelectsTheWindowBehindTheActiveOneInStackingOrder) {
  const struct {
    std::vector<std::string> Windows;  // shown in this order
    int Raised;                        // then this one activated again (-1: none)
    bool ZOrder;
    std::vector<std::string> Listed;
    int Selected;
  } rows[] = {
      {{"Hovedvindue"}, -1, true, {"Hovedvindue"}, 0},
      {{"Hovedvindue", "Personlig indkomst"}, -1, true, {"Personlig indkomst", "Hovedvindue"}, 1},
      {{"Hovedvindue", "Aktier", "Formue"}, 0, true, {"Hovedvindue", "Formue", "Aktier"}, 1},
      {{"Hovedvindue", "Aktier", "Formue"}, 1, true, {"Aktier", "Formue", "Hovedvindue"}, 1},
      {{"Personlig indkomst", "Aktier", "Formue"}, -1, false, {"Aktier", "Formue", "Personlig indkomst"}, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.Windows.size() << " windows, raised " << r.Raised);
    std::vector<std::unique_ptr<TForm>> windows;
    for (const std::string& c : r.Windows) {
      windows.emplace_back(OpenWindow(c));
      windows.back()->activateWindow();
      QApplication::processEvents();
    }
    if (r.Raised >= 0) {
      windows[static_cast<std::size_t>(r.Raised)]->raise();
      windows[static_cast<std::size_t>(r.Raised)]->activateWindow();
      QApplication::processEvents();
    }
    // Hidden windows are not listed.
    TForm hidden;
    hidden.SetCaption("Skjult");
    TWinList list;
    list.Caption = "Aktive vinduer";
    list.ZOrder = r.ZOrder;
    std::vector<std::string> listed;
    int selected = -1;
    std::string caption;
    list.OnShowForm = [&](TfWinList& form) {
      listed = Entries(form);
      selected = form.lbWindows->currentRow();
      caption = form.Caption();
      SaveScreenshot(&form, "vinduesliste");
      form.SetModalResult(TModalResult::mrCancel);
    };
    list.Execute();
    // The same order in every run: the top of the stack first.
    EXPECT_EQ(listed, r.Listed);
    EXPECT_EQ(selected, r.Selected);
    EXPECT_EQ(caption, "Aktive vinduer");
  }
}

TEST_F(SupportDialogTest, OkInTheWindowListRestoresAMinimisedWindow) {
  std::unique_ptr<TForm> main(OpenWindow("Hovedvindue"));
  std::unique_ptr<TForm> other(OpenWindow("Formue"));
  other->showMinimized();
  QApplication::processEvents();
  TWinList list;
  list.OnShowForm = [&](TfWinList& form) {
    for (int i = 0; i < form.lbWindows->count(); ++i)
      if (form.lbWindows->item(i)->text() == "Formue") form.lbWindows->setCurrentRow(i);
    form.TQOk1Click();
  };
  list.Execute();
  QApplication::processEvents();
  EXPECT_FALSE(other->isMinimized());
}

TSysInfoFakta Fakta() {
  TSysInfoFakta f;
  f.ProgramFile = "/opt/kv/Kvskat09";
  f.ProgramFound = true;
  f.ProgramSize = 12345678;
  f.ProgramTime = 40179.5;  // 1 January 2010, noon
  f.CompilerText = "g++ 12.2.0, C++20, -O2, -g, -DNDEBUG, -Wall, -Wextra";
  f.CurrentFolder = "/home/revisor";
  f.WindowsFolder = "/home/revisor/.config/zazereru";
  f.SystemFolder = "/opt/kv/System";
  f.VersionBuild = "2.03 build 1";
  f.VersionKnown = true;
  f.OsName = "Debian GNU/Linux 12 (bookworm)";
  f.Major = 6;
  f.Minor = 1;
  f.Build = 55;
  f.CpuFamily = 5;
  f.Processor = "Intel(R) Xeon(R) CPU @ 2.20GHz";
  f.QtVersion = "6.4.2";
  f.MemoryKnown = true;
  f.Memory = {8589934592ull, 4294967296ull, 1073741824ull, 536870912ull};
  f.Dpi = 96;
  return f;
}

std::string Value(const std::vector<std::pair<std::string, std::string>>& rows, const std::string& label) {
  for (const auto& [l, v] : rows)
    if (l == label) return v;
  return "(mangler)";
}

TEST_F(SupportDialogTest, TheSystemInformationRowsOnFixedFacts) {
  const auto rows = SysInfoRows(Fakta());
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[0].second, "Kvskat09  12.345.678 bytes,  01.01.2010 12:00:00");
  // The path as it is: upper case would name another file.
  EXPECT_EQ(Value(rows, "Programsti"), "/opt/kv/Kvskat09");
  EXPECT_EQ(Value(rows, "LIB Build"), "1.00");
  EXPECT_EQ(rows[3], (std::pair<std::string, std::string>{"Compiler direktiver", "g++ 12.2.0, C++20, -O2, -g,"}));
  EXPECT_EQ(rows[4].second, "-DNDEBUG, -Wall, -Wextra");
  // This system's facts in Danish, no Windows version or Pentium.
  EXPECT_EQ(Value(rows, "Styresystem"), "Debian GNU/Linux 12 (bookworm), Linux-kerne 6.1.55");
  EXPECT_EQ(Value(rows, "Qt-version"), "6.4.2");
  EXPECT_EQ(Value(rows, "Processor"), "Intel(R) Xeon(R) CPU @ 2.20GHz");
  EXPECT_EQ(Value(rows, "Fysisk hukommelse"), "Total 8.192,00 MB (4.096,00 fri)");
  EXPECT_EQ(Value(rows, "Virtuel hukommelse"), "Total 1.024,00 MB (512,00 fri)");
  EXPECT_EQ(Value(rows, "\"Pixels pr tomme\""), "96");

  TSysInfoFakta missing = Fakta();
  missing.ProgramFound = false;
  missing.VersionKnown = false;
  missing.CpuFamily = 0;
  missing.Processor.clear();
  missing.QtVersion.clear();
  const auto rows2 = SysInfoRows(missing);
  EXPECT_EQ(rows2[0].second, "?");
  EXPECT_EQ(Value(rows2, "Styresystem"), "(mangler)");
  EXPECT_EQ(Value(rows2, "Qt-version"), "Ukendt");
  EXPECT_EQ(Value(rows2, "Processor"), "Ukendt");
  EXPECT_EQ(CpuModelName("processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\n"),
            "Intel(R) Xeon(R) CPU @ 2.20GHz");
  EXPECT_EQ(CpuModelName("processor\t: 0\n"), "");
}

TEST_F(SupportDialogTest, TheWindowsNamesOfTheVersionTable) {
  const struct {
    int Platform, Major, Minor;
    const char* Csd;
    bool R2, Workstation;
    const char* Name;
  } rows[] = {
      {0, 3, 10, "", false, true, "Windows 3.1"},
      {1, 4, 0, " A", false, true, "Windows 95"},
      {1, 4, 0, " B", false, true, "Windows 95 OSR2"},
      {1, 4, 0, " C", false, true, "Windows 95 OSR2"},
      {1, 4, 10, " A", false, true, "Windows 98 SE"},
      {1, 4, 10, "", false, true, "Windows 98"},
      {1, 4, 90, "", false, true, "Windows Millennium Edition"},
      {2, 5, 0, "", false, true, "Windows 2000"},
      {2, 5, 1, "Service Pack 3", false, true, "Windows XP"},
      {2, 5, 2, "", true, false, "Windows Server 2003 R2"},
      {2, 5, 2, "", false, false, "Windows Server 2003"},
      {2, 6, 0, "", false, true, "Windows Vista"},
      {2, 6, 0, "", false, false, "Windows Server 2008"},
      {2, 6, 1, "", false, true, "Windows 7"},
      {2, 6, 1, "", false, false, "Windows Server 2008 R2"},
      {2, 6, 2, "", false, true, ""},
      {1, 5, 0, "", false, true, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(GetWindowsName(r.Platform, r.Major, r.Minor, r.Csd, r.R2, r.Workstation), r.Name);
  }
}

TEST_F(SupportDialogTest, TheDiskPageHasARowPerMountedFileSystem) {
  const std::string mounts =
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw,nosuid 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "server:/export/kunder /mnt/kunder nfs4 rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
      "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n";
  const auto rows = DiskRows(ParseMounts(mounts), [](const std::string& p) -> int64_t {
    return p == "/" ? int64_t{10} * 1048576 + 5 : -1;
  });
  ASSERT_EQ(rows.size(), 5u);
  const struct {
    const char *Vol, *Filsystem, *FriPlads, *Net, *Alias;
  } expected[] = {
      {"/", "FIXED", "10 MB", "Nej", ""},
      {"/mnt/kunder", "REMOTE", "Ukendt", "Ja", "server:/export/kunder"},
      {"/run", "RAM-DISK", "-", "Nej", ""},
      {"/media/cdrom", "CD-ROM", "-", "Nej", ""},
      {"/media/usb stick", "REMOVABLE", "-", "Nej", ""},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].Vol);
    EXPECT_EQ(rows[i].Vol, expected[i].Vol);
    EXPECT_EQ(rows[i].Filsystem, expected[i].Filsystem);
    EXPECT_EQ(rows[i].FriPlads, expected[i].FriPlads);
    EXPECT_EQ(rows[i].Net, expected[i].Net);
    EXPECT_EQ(rows[i].Alias, expected[i].Alias);
  }
  TMemoryInfo mem;
  ASSERT_TRUE(ParseMemInfo("MemTotal:       8388608 kB\nMemFree:  100 kB\nMemAvailable:   4194304 kB\n"
                           "SwapTotal:      1048576 kB\nSwapFree:        524288 kB\n",
                           mem));
  EXPECT_EQ(mem.TotalPhys, 8589934592ull);
  EXPECT_EQ(mem.AvailPhys, 4294967296ull);
  EXPECT_EQ(mem.FreeSwap, 536870912ull);
  EXPECT_EQ(ParseOsReleaseName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
            "Debian GNU/Linux 12 (bookworm)");
}

TEST_F(SupportDialogTest, TheSystemInformationWindowShowsBothPages) {
  TSystemInfo info;
  info.HelpContext = 5700;
  int pages = 0, sysRows = 0, diskCols = 0;
  QSize size;
  info.OnShowForm = [&](TfSysInfo& form) {
    pages = form.Notebook->count();
    sysRows = form.SysGrid->rowCount();
    diskCols = form.DiskGrid->columnCount();
    size = form.size();
    form.Fill(Fakta(), DiskRows(ParseMounts("/dev/sda1 / ext4 rw 0 0\ntmpfs /tmp tmpfs rw 0 0\n"),
                                [](const std::string&) { return int64_t{20480} * 1048576; }));
    SaveScreenshot(&form, "systeminformation_program");
    form.Notebook->setCurrentIndex(1);
    SaveScreenshot(&form, "systeminformation_disk");
    form.SetModalResult(TModalResult::mrOk);
  };
  info.Execute();
  EXPECT_EQ(pages, 2);
  EXPECT_GE(sysRows, 14);
  EXPECT_EQ(diskCols, 5);
  EXPECT_EQ(size.height(), 365);
  EXPECT_GE(size.width(), 578);
}

// ---- The registry view ----

const std::string cMaker = "Software\\Zazereru Dudidazedu";

void Str(TRegHive hive, const std::string& key, const std::string& name, const std::string& text) {
  TRegValue v;
  v.Data = text;
  ASSERT_TRUE(RegStoreWriteValue(hive, key, name, v));
}

std::vector<std::string> TreeLines(QTreeWidget* tree) {
  std::vector<std::string> out;
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
    out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + item->text(0).toStdString());
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i), 0);
  return out;
}

std::vector<std::pair<std::string, std::string>> ValueRows(QTreeWidget* list) {
  std::vector<std::pair<std::string, std::string>> out;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    out.push_back({list->topLevelItem(i)->text(0).toStdString(), list->topLevelItem(i)->text(1).toStdString()});
  return out;
}

TEST_F(SupportDialogTest, TheRegistryViewShowsTheMatchingKeysOfTheMakerAsATree) {
  const TRegHive cu = TRegHive::CurrentUser;
  Str(cu, cMaker + "\\Fælles indstillinger", "Sti", "/data");
  Str(cu, cMaker + "\\Fælles indstillinger\\Online\\FAQ", "Text", "&FAQ");
  Str(cu, cMaker + "\\KVZedi2009", "Version", "2.03");
  TRegValue bin;
  bin.Type = TRegType::Binary;
  bin.Data = std::string("A\0B", 3);
  ASSERT_TRUE(RegStoreWriteValue(cu, cMaker + "\\KVZedi2009", "Binaer", bin));
  TRegValue num;
  num.Type = TRegType::Integer;
  num.Int = 300;
  ASSERT_TRUE(RegStoreWriteValue(cu, cMaker + "\\KVZedi2009", "Tal", num));
  // A deeper key named like a first-level node is left out with everything below it.
  Str(cu, cMaker + "\\KVZedi2009\\Lokal\\Fælles indstillinger\\Dyb", "X", "1");
  Str(cu, cMaker + "\\Andet", "Y", "1");
  Str(cu, cMaker + "\\kvskat2009", "Z", "1");
  // Nothing under the machine's hive: its root node goes.
  TRegDBInfo info;
  info.ReadRegDBKeys({{1, cMaker + "\\F*", false}, {1, cMaker + "\\KV*", false}});
  info.SelectedNode = "KVZedi2009";
  std::vector<std::string> tree;
  std::vector<std::pair<std::string, std::string>> values;
  bool treeShown = false;
  info.OnShowForm = [&](TfRegDBInfo& form) {
    tree = TreeLines(form.tvRegDBKeys);
    values = ValueRows(form.lvRegDBValues);
    treeShown = form.tvRegDBKeys->isVisible() && !form.lblIngen->isVisible();
    SaveScreenshot(&form, "registreringsdatabase");
    form.btnLuk->click();
  };
  WriteIntToRegDB(0, BuildRegKey("KV:Zazi 2009 Skattemodul", "RegDBInfo"), "SplitterPosition", 200);
  const std::string hiveBefore = ReadFileBytes(RegStoreFile(cu));
  EXPECT_TRUE(info.Execute());
  EXPECT_EQ(tree, (std::vector<std::string>{"Zazereru Dudidazedu (HKEY_CURRENT_USER)", "  Fælles indstillinger",
                                            "    Online", "      FAQ", "  KV:Zazi 2009 Skattemodul",
                                            "    RegDBInfo", "  KVZedi2009", "    Lokal"}));
  EXPECT_EQ(values, (std::vector<std::pair<std::string, std::string>>{{"Version", "2.03"}, {"Binaer", "AB"}, {"Tal", "300"}}));
  EXPECT_TRUE(treeShown);
  // The patterns became the keys they matched.
  std::vector<std::string> keys;
  for (const auto& e : info.WriteRegDBKeys()) keys.push_back(e.Key);
  EXPECT_EQ(keys, (std::vector<std::string>{cMaker + "\\Fælles indstillinger", cMaker + "\\KV:Zazi 2009 Skattemodul",
                                            cMaker + "\\KVZedi2009"}));
  // Only the splitter position was written: put back, the hive is as it was.
  const std::string splitKey = BuildRegKey("KV:Zazi 2009 Skattemodul", "RegDBInfo");
  TRegValue split;
  ASSERT_TRUE(RegStoreReadValue(cu, splitKey, "SplitterPosition", split));
  EXPECT_EQ(split.Type, TRegType::Integer);
  WriteIntToRegDB(0, splitKey, "SplitterPosition", 200);
  EXPECT_EQ(ReadFileBytes(RegStoreFile(cu)), hiveBefore);
}

TEST_F(SupportDialogTest, WithoutKeysOfTheMakerTheTreeIsHiddenBehindItsNotice) {
  TRegDBInfo info;
  info.ReadRegDBKeys({{1, cMaker + "\\F*", false}, {1, cMaker + "\\KV*", false}});
  bool treeShown = true, noticeShown = false;
  std::vector<std::string> tree;
  info.OnShowForm = [&](TfRegDBInfo& form) {
    tree = TreeLines(form.tvRegDBKeys);
    treeShown = form.tvRegDBKeys->isVisible();
    noticeShown = form.lblIngen->isVisible();
    SaveScreenshot(&form, "registreringsdatabase_tom");
    form.btnLuk->click();
  };
  EXPECT_TRUE(info.Execute());
  EXPECT_TRUE(tree.empty());
  EXPECT_FALSE(treeShown);
  EXPECT_TRUE(noticeShown);
}

TEST_F(SupportDialogTest, RegistryViewErrorsNameTheirValue) {
  const struct {
    std::function<void()> Act;
    const char* Message;
  } rows[] = {
      {[] { RegDBRootToString(cHKEY_DYN_DATA + 1); }, "RegDBRootToString: Root invalid (-2147483641)"},
      {[] { TRegDBObj(cHKEY_CURRENT_USER, false, "x").GetValueObj(0); }, "TRegDBObj.GetValueObj: Index out of bounds (0)"},
  };
  for (const auto& r : rows) {
    try {
      r.Act();
      ADD_FAILURE() << r.Message;
    } catch (const ERegDBException& e) {
      EXPECT_STREQ(e.what(), r.Message);
    }
  }
  EXPECT_EQ(RegDBRootToString(cHKEY_CLASSES_ROOT), "HKEY_CLASSES_ROOT");
  EXPECT_EQ(RegDBRootToString(cHKEY_DYN_DATA), "HKEY_DYN_DATA");
}

}  // namespace
