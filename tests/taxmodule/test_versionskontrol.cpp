// The update check: when it is due, what it fetches and compares, what it stores (registry or
// INI file) and what it raises; the interval dialog; the windows of its outcome; the check at
// start and the two actions of the Help menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "base/inifiles.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "modalanswers.h"
#include "kit/windows/upopup.h"
#include "platform/fileversion.h"
#include "taxmodule/shell/shellutil.h"
#include "taxmodule/system/updatekv.h"
#include "taxmodule/system/uverschk.h"
#include "taxmodule/system/uvisversfejl.h"
#include "taxmodule/system/zedivers.h"
#include "shellfixture.h"

// The test program stands in for the program file, with the version 2.0.3 (text "2.03").
KV_FILE_VERSION(2, 0, 3, 9);

namespace {

constexpr int32_t cToday = 40180;  // 1 January 2010
const std::string cUrl = "https://example.invalid/ressourcer/opdateringskontrol/VersionXml.xml";

std::string VersionXml(const std::string& programs) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Versioner>" + programs + "</Versioner>";
}
std::string Program(const std::string& id, const std::string& version) {
  return "<Program Id=\"" + id + "\" Version=\"" + version + "\"/>";
}

std::string RegKey() { return GetSettingsRegKey(1, "", "VersionKontrol"); }

// The program's side of the check, as a test sets it.
class TFakeVers : public VersionControlInterface {
public:
  std::string GetProgramId() override { return "KVZedi2009"; }
  std::string GetProgramVersion() override {
    if (Own.empty()) throw Exception("Programfilens version kan ikke læses");
    return Own;
  }
  std::string GetIniFileName() override { return "KVTEST.INI"; }
  uint8_t AskSchedule() override { return Answer; }
  std::string Own = "2.03";
  uint8_t Answer = 0;
};

// The schedule's storage of one kind, read and written as the check's own settings are.
struct TStore {
  uint8_t Kind;
  bool Exists() const {
    if (Kind == 0) return RegDBKeyExists(0, RegKey());
    return TIniFile("KVTEST.INI").SectionExists("VersionKontrol");
  }
  std::optional<int32_t> Get(const std::string& name) const {
    if (Kind == 0) {
      if (!RegDBValueExists(0, RegKey(), name)) return std::nullopt;
      return ReadIntFromRegDB(0, RegKey(), name, 0);
    }
    const TIniFile ini("KVTEST.INI");
    if (!ini.ValueExists("VersionKontrol", name)) return std::nullopt;
    return ini.ReadInteger("VersionKontrol", name, 0);
  }
  void Set(const std::string& name, int32_t value) const {
    if (Kind == 0) WriteIntToRegDB(0, RegKey(), name, value);
    else WriteIniInt("KVTEST.INI", "VersionKontrol", name, value);
  }
};

struct TCheckCase {
  const char* Name;
  std::optional<int32_t> Schedule, DaysSinceRun;  // stored before; no Runtime: nothing stored
  bool Forced;
  std::string Own;
  bool Fetched;       // the fake download answers (false: the URL cannot be opened)
  std::string Status;
  bool Complete;
  std::string Xml;
  // Outcome
  bool Downloads;
  std::optional<bool> Result;  // none: VersionControlException
  std::string Message;         // of the exception, or the published version
  std::optional<int32_t> RuntimeAfter;
  bool DueAfter;
  // The first answer is a 302 to this address; the file comes from there.
  std::string Location = {};
};
void PrintTo(const TCheckCase& c, std::ostream* os) { *os << c.Name; }

class CheckVersionTest : public ::testing::TestWithParam<TCheckCase> {
protected:
  TSettingsSandbox Sandbox;
  TClockOverride Clock{cToday + 0.6};
};

TEST_P(CheckVersionTest, DueFetchCompareStore) {
  const TCheckCase& c = GetParam();
  for (uint8_t kind : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(kind == 0 ? "registry" : "INI file");
    const TStore store{kind};
    if (c.Schedule) store.Set("Schedule", *c.Schedule);
    if (c.DaysSinceRun) store.Set("Runtime", cToday - *c.DaysSinceRun);
    TFakeVers vers;
    vers.Own = c.Own;
    TVersionKontrol k(&vers);
    EXPECT_EQ(k.StorageKind, 1);
    k.StorageKind = kind;
    k.Vaert = "example.invalid";
    std::vector<std::string> urls;
    k.HentUrl = [&](const std::string& url, THttpGetResult& r) {
      urls.push_back(url);
      r = THttpGetResult();
      if (!c.Location.empty() && url == cUrl) {
        r.Status = "302";
        r.Body = "<html><body>Moved</body></html>";
        r.Complete = true;
        r.Location = c.Location;
        return true;
      }
      r.Status = c.Status;
      r.Body = c.Xml;
      r.Complete = c.Complete;
      return c.Fetched;
    };
    if (c.Result) {
      EXPECT_EQ(k.CheckVersion(c.Forced), *c.Result);
      if (c.Downloads) {
        ASSERT_NE(k.VersionInfo(), nullptr);
        EXPECT_EQ(k.VersionInfo()->Version, c.Message);
      }
    } else {
      try {
        k.CheckVersion(c.Forced);
        ADD_FAILURE() << "no exception";
      } catch (const VersionControlException& e) {
        EXPECT_EQ(std::string(e.what()), c.Message);
      }
    }
    std::vector<std::string> expected;
    if (c.Downloads) expected.push_back(cUrl);
    if (c.Downloads && c.Location.rfind("https:", 0) == 0) expected.push_back(c.Location);
    EXPECT_EQ(urls, expected);
    EXPECT_EQ(store.Get("Runtime"), c.RuntimeAfter);
    EXPECT_EQ(store.Get("Schedule"), c.Schedule);  // the check never stores a schedule
    EXPECT_EQ(k.IsCheckDue(), c.DueAfter);
  }
}

const std::string cOwnOnly = VersionXml(Program("KVZedi2009", "2.03"));
const std::string cUnknown = "Program Id 'KVZedi2009' eksisterer ikke";

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckVersionTest,
    ::testing::Values(
        // No settings yet: the check runs; Runtime is today, Schedule still absent, so the next
        // start checks again.
        TCheckCase{"FirstCheckRuns", {}, {}, false, "2.03", true, "200", true, cOwnOnly, true, true, "2.03", cToday, true},
        TCheckCase{"NeverAutomatic", 5, 100, false, "2.03", true, "200", true, cOwnOnly, false, true, "", cToday - 100, false},
        TCheckCase{"NeverButForced", 5, 100, true, "2.03", true, "200", true, cOwnOnly, true, true, "2.03", cToday, false},
        TCheckCase{"WeeklySixDaysAgoNotDue", 2, 6, false, "2.03", true, "200", true, cOwnOnly, false, true, "", cToday - 6, false},
        TCheckCase{"WeeklySevenDaysAgoDue", 2, 7, false, "2.03", true, "200", true, cOwnOnly, true, true, "2.03", cToday, false},
        TCheckCase{"DailyCheckedToday", 1, 0, false, "2.03", true, "200", true, cOwnOnly, false, true, "", cToday, false},
        TCheckCase{"MonthlyThirtyDaysAgoDue", 4, 30, false, "2.03", true, "200", true, cOwnOnly, true, true, "2.03", cToday, false},
        TCheckCase{"UnknownScheduleEveryStart", 9, 0, false, "2.03", true, "200", true, cOwnOnly, true, true, "2.03", cToday, true},
        TCheckCase{"NewerPublished", 0, 1, false, "2.03", true, "200", true, VersionXml(Program("KVZedi2009", "2.04")), true, false, "2.04", cToday, true},
        TCheckCase{"OwnNewerThanPublished", 0, 1, false, "2.04", true, "200", true, cOwnOnly, true, true, "2.03", cToday, true},
        // Texts, not numbers: 2.10 is before 2.9.
        TCheckCase{"ComparedAsTexts", 0, 1, false, "2.10", true, "200", true, VersionXml(Program("KVZedi2009", "2.9")), true, false, "2.9", cToday, true},
        TCheckCase{"PrefixIsTheSmaller", 0, 1, false, "2.0", true, "200", true, VersionXml(Program("KVZedi2009", "2.03")), true, false, "2.03", cToday, true},
        TCheckCase{"FirstOfTwoEntriesCounts", 0, 1, false, "2.03", true, "200", true,
                   VersionXml(Program("KVZedi2009", "2.03") + Program("KVZedi2009", "9.99")), true, true, "2.03", cToday, true},
        TCheckCase{"OtherProgramsAndElementsIgnored", 0, 1, false, "2.03", true, "200", true,
                   VersionXml("<Note/>" + Program("KVPr2009", "9.99") + "<Program Id=\"KVZedi2009\" Version=\"2.05\" Ekstra=\"x\"/>"),
                   true, false, "2.05", cToday, true},
        // A redirection is followed to a secure address only; its own body is never the file.
        TCheckCase{"RedirectToHttpsFollowed", 0, 1, false, "2.03", true, "200", true, cOwnOnly, true, true, "2.03", cToday, true,
                   "https://filer.example.invalid/zedi/zedivers.xml"},
        TCheckCase{"RedirectWithoutAddressFails", 0, 1, false, "2.03", true, "302", true, cOwnOnly, true, {},
                   "HTTP server returned error 302", cToday - 1, true},
        TCheckCase{"RedirectToHttpNotFollowed", 0, 1, false, "2.03", true, "200", true, cOwnOnly, true, {},
                   "HTTP server returned error 302", cToday - 1, true, "http://filer.example.invalid/zedivers.xml"},
        // Failures: the message of the cause; Runtime written only on a first check.
        TCheckCase{"ErrorStatus", 0, 1, false, "2.03", true, "404", true, cOwnOnly, true, {}, "HTTP server returned error 404", cToday - 1, true},
        TCheckCase{"BodyBrokeOff", 0, 1, false, "2.03", true, "200", false, cOwnOnly, true, {}, "HTTP server returned error 200", cToday - 1, true},
        TCheckCase{"UrlCannotBeOpened", 2, 7, false, "2.03", false, "", false, "", true, {}, "Cannot open URL " + cUrl, cToday - 7, true},
        TCheckCase{"FailedFirstCheckWritesRuntime", {}, {}, false, "2.03", false, "", false, "", true, {}, "Cannot open URL " + cUrl, cToday, true},
        TCheckCase{"UnknownId", 0, 1, false, "2.03", true, "200", true, VersionXml(Program("kvzedi2009", "2.04")), true, {}, cUnknown, cToday - 1, true},
        TCheckCase{"EntryBelowTheTopLevelNotSeen", 0, 1, false, "2.03", true, "200", true,
                   VersionXml("<Gruppe>" + Program("KVZedi2009", "2.04") + "</Gruppe>"), true, {}, cUnknown, cToday - 1, true},
        TCheckCase{"MissingVersionAttribute", {}, {}, false, "2.03", true, "200", true, VersionXml("<Program Id=\"KVZedi2009\"/>"),
                   true, {}, "Program Id 'KVZedi2009' har ingen version i versionsfilen", cToday, true},
        TCheckCase{"NotXml", 0, 1, false, "2.03", true, "200", true, "<html><body>Moved", true, {},
                   "Versionsfilen kan ikke læses: Start-end tags mismatch", cToday - 1, true},
        TCheckCase{"OwnVersionUnreadable", 0, 1, false, "", true, "200", true, cOwnOnly, true, {},
                   "Programfilens version kan ikke læses", cToday - 1, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(VersionKontrol, NextRunPerSchedule) {
  TSettingsSandbox sandbox;
  TClockOverride clock(cToday + 0.25);
  TFakeVers vers;
  TVersionKontrol k(&vers);
  k.StorageKind = 0;
  EXPECT_TRUE(k.IsFirstCheck());
  EXPECT_EQ(k.GetNextRun(), cToday);
  const int32_t run = cToday - 40;
  WriteIntToRegDB(0, RegKey(), "Runtime", run);
  EXPECT_FALSE(k.IsFirstCheck());
  EXPECT_EQ(k.GetSchedule(), 0);  // absent
  const struct {
    int32_t Schedule, Next;
  } rows[] = {{0, cToday}, {1, run + 1}, {2, run + 7}, {3, run + 14}, {4, run + 30}, {5, 0}, {6, cToday}, {-1, cToday}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Schedule);
    WriteIntToRegDB(0, RegKey(), "Schedule", r.Schedule);
    EXPECT_EQ(k.GetNextRun(), r.Next);
  }
  EXPECT_EQ(TVersionKontrol::GetScheduleTexts(),
            (std::vector<std::string>{"Ved hver programstart", "Hver dag", "Hver uge", "Hver 14. dag", "Hver måned",
                                      "Ingen automatisk kontrol"}));
  EXPECT_EQ(TVersionKontrol::ScheduleText(3), "Hver 14. dag");
  for (int bad : {-1, 6}) {
    try {
      TVersionKontrol::ScheduleText(bad);
      ADD_FAILURE() << bad;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Unknown schedule");
    }
  }
}

TEST(VersionKontrol, StoreScheduleWritesTheInterfacesAnswer) {
  TSettingsSandbox sandbox;
  TClockOverride clock(cToday);
  for (uint8_t kind : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int(kind));
    TFakeVers vers;
    vers.Answer = 4;
    TVersionKontrol k(&vers);
    k.StorageKind = kind;
    k.StoreSchedule();
    EXPECT_EQ(TStore{kind}.Get("Schedule"), 4);
    EXPECT_EQ(TStore{kind}.Get("Runtime"), std::nullopt);
  }
}

// ---- The windows ----


std::string Text(QLabel* l) { return l->text().toStdString(); }

// The interval dialog: the stored value offered (registry first, then the program's INI file),
// written back on "Annuller", the choice stored on "Ok".
struct TIntervalCase {
  const char* Name;
  std::optional<int32_t> Registry, Ini;
  int Click;  // the choice clicked before "Ok"; -1: "Annuller"
  int Offered;
  int32_t Stored;
};
void PrintTo(const TIntervalCase& c, std::ostream* os) { *os << c.Name; }

class IntervalDialogTest : public ::testing::TestWithParam<TIntervalCase> {
protected:
  void SetUp() override { EnsureQtApp(); }
  TSettingsSandbox Sandbox;
};

TEST_P(IntervalDialogTest, OfferedAndStored) {
  const TIntervalCase& c = GetParam();
  if (c.Registry) WriteIntToRegDB(0, RegKey(), "Schedule", *c.Registry);
  if (c.Ini) WriteIniInt("KVSKAT09.INI", "VersionKontrol", "Schedule", *c.Ini);
  TModalAnswers answers;
  int offered = -2;
  std::vector<std::string> texts;
  answers.On<TfrmUpdateKV>([&](TfrmUpdateKV& d) {
    SaveScreenshot(&d, "opdateringsinterval");
    EXPECT_EQ(d.Caption(), "Indstillinger for opdateringskontrol");
    EXPECT_EQ(d.rdgrpVaelgInterval->title().toStdString(), "Hyppighed");
    offered = d.getData();
    texts.clear();
    for (QRadioButton* r : d.Items) texts.push_back(r->text().toStdString());
    if (c.Click < 0) {
      d.btnAnnuller->click();
      return;
    }
    d.Items[static_cast<std::size_t>(c.Click)]->click();
    d.btnOk->click();
  });
  StoreVersionSchedule();
  EXPECT_TRUE(answers.Unexpected.empty());
  EXPECT_EQ(offered, c.Offered);
  EXPECT_EQ(texts, TVersionKontrol::GetScheduleTexts());
  EXPECT_EQ(ReadIntFromRegDB(0, RegKey(), "Schedule", -1), c.Stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntervalDialogTest,
    ::testing::Values(TIntervalCase{"NothingStoredOkStoresTheChoice", {}, {}, 5, 0, 5},
                      TIntervalCase{"CancelWritesBackTheRegistryValue", 3, 1, -1, 3, 3},
                      TIntervalCase{"CancelWritesBackTheIniValue", {}, 4, -1, 4, 4},
                      TIntervalCase{"CancelWithNothingStoredWritesZero", {}, {}, -1, 0, 0},
                      TIntervalCase{"OkWithTheOfferedChoice", 2, {}, 2, 2, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(VersionWindows, TextsOfTheOutcome) {
  EnsureQtApp();
  TSettingsSandbox sandbox;
  TVisVersionsInfo info;
  SetVersionTexts(info, "2.04", "KV:Zazi 2009", "2.03", "https://www.example.invalid");
  EXPECT_EQ(info.Caption(), "Programopdatering");
  EXPECT_EQ(Text(info.labVersion), "Denne benyttede version af KV:Zazi 2009 er version 2.03.");
  EXPECT_EQ(Text(info.lblVersionPaaNet), "Der findes en nyere version (2.04) som kan hentes på Zazereru Dudidazedu's "
                                         "hjemmeside: https://www.example.invalid.");
  EXPECT_EQ(Text(info.lKontakt), "Kontakt evt. din IT-ansvarlige for at få KV:Zazi 2009 opdateret.");
  EXPECT_EQ(info.btnLuk->text().toStdString(), "Luk");
  SaveScreenshot(&info, "nyversion");
  TVisFejlInfo fejl;
  SetErrorText(fejl, std::string("Cannot open URL x\0rest", 22));
  EXPECT_EQ(fejl.Caption(), "Opdateringskontrol");
  EXPECT_EQ(Text(fejl.lFejlAarsag), "Cannot open URL x");
  EXPECT_EQ(fejl.lFejlAarsag->size(), QSize(400, 48));
  EXPECT_EQ(Text(fejl.labFejlaarsag), "Fejlårsag:");
  EXPECT_EQ(Text(fejl.labOverordnetFejl), "Der kunne ikke etableres forbindelse til Zazereru Dudidazedu's web-server. "
                                          "Programpakken's version kan derfor ikke kontrolleres.");
  SaveScreenshot(&fejl, "versionsfejl");
}

// ---- The routine of the main window ----

class OpdateringTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    namespace fs = std::filesystem;
    // The program file has the test program's version.
    fs::create_symlink(fs::read_symlink("/proc/self/exe"), Dir.Sandbox.Dir.Path / "program/Kvskat09");
    Answers.On<TVisVersionsInfo>([this](TVisVersionsInfo& w) {
      Shown.push_back("ny:" + Text(w.labVersion) + "|" + Text(w.lblVersionPaaNet));
      w.btnLuk->click();
    });
    Answers.On<TVisFejlInfo>([this](TVisFejlInfo& w) {
      Shown.push_back("fejl:" + Text(w.lFejlAarsag));
      w.btnLuk->click();
    });
  }
  void SetVaert(const std::string& vaert) {
    std::string ini = ReadFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"));
    ini += "[Opdateringskontrol]\r\nVaert=" + vaert + "\r\nHjemmeside=https://www.example.invalid\r\n";
    WriteFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"), ini);
  }
  // A download that answers Xml, or fails when it is empty.
  THentUrl Hent(const std::string& xml) {
    return [this, xml](const std::string& url, THttpGetResult& r) {
      Urls.push_back(url);
      r.Status = "200";
      r.Body = xml;
      r.Complete = true;
      // The notice is up while the check runs.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TfPopup*>(w); p && p->isVisible()) NoticeText = p->Label1->text().toStdString();
      return !xml.empty();
    };
  }
  bool NoticeVisible() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TfPopup*>(w) && w->isVisible()) return true;
    return false;
  }

  TShellFolder Dir;
  TClockOverride Clock{cToday + 0.5};
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  TModalAnswers Answers;
  std::vector<std::string> Shown, Urls;
  std::string NoticeText;
};

const std::string cNyere = "ny:Denne benyttede version af KV:Zazi 2009 er version 2.03.|Der findes en nyere version "
                           "(2.04) som kan hentes på Zazereru Dudidazedu's hjemmeside: https://www.example.invalid.";
const std::string cSeneste =
    "Programpakken KV:Zazi 2009 version 2.03 er seneste version. Opdatering er derfor ikke påkrævet.";

TEST_F(OpdateringTest, OutcomesAutomaticAndManual) {
  SetVaert("example.invalid");
  const std::string newer = VersionXml(Program("KVZedi2009", "2.04"));
  const std::string same = VersionXml(Program("KVZedi2009", "2.03"));
  const struct {
    const char* Name;
    bool Manual;
    std::string Xml;
    bool Result;
    std::vector<std::string> Windows;
    std::vector<std::string> Messages;
  } rows[] = {
      {"AutomaticNewer", false, newer, true, {cNyere}, {}},
      {"AutomaticNewestShowsNothing", false, same, true, {}, {}},
      {"ManualNewest", true, same, true, {}, {cSeneste}},
      {"ManualNewer", true, newer, true, {cNyere}, {}},
      {"AutomaticFails", false, "", false, {"fejl:Cannot open URL " + cUrl}, {}},
      {"ManualFails", true, "", false, {"fejl:Cannot open URL " + cUrl}, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    Shown.clear();
    Urls.clear();
    NoticeText.clear();
    Prompt->Messages.clear();
    // Checked today already: only the manual check is forced past the schedule.
    WriteIntToRegDB(0, RegKey(), "Runtime", cToday - 1);
    EXPECT_EQ(RunOpdateringskontrol(r.Manual, Hent(r.Xml)), r.Result);
    EXPECT_EQ(Urls, std::vector<std::string>{cUrl});
    EXPECT_EQ(NoticeText, "Opdateringskontrol...");
    EXPECT_FALSE(NoticeVisible());
    EXPECT_EQ(Shown, r.Windows);
    EXPECT_EQ(Prompt->Messages, r.Messages);
    EXPECT_EQ(ReadIntFromRegDB(0, RegKey(), "Runtime", 0), r.Result ? cToday : cToday - 1);
  }
  // Not due: the automatic check fetches nothing.
  WriteIntToRegDB(0, RegKey(), "Schedule", 5);
  Urls.clear();
  EXPECT_TRUE(RunOpdateringskontrol(false, Hent(newer)));
  EXPECT_TRUE(Urls.empty());
  EXPECT_TRUE(Answers.Unexpected.empty());
}

TEST_F(OpdateringTest, WithoutAWebServerNothingIsFetchedOrStored) {
  bool fetched = false;
  auto hent = [&](const std::string&, THttpGetResult&) { return fetched = true; };
  EXPECT_TRUE(RunOpdateringskontrol(false, hent));
  EXPECT_TRUE(Shown.empty());
  EXPECT_FALSE(RunOpdateringskontrol(true, hent));
  EXPECT_EQ(Shown, std::vector<std::string>{"fejl:" + std::string(cIngenOpdateringsVaert)});
  EXPECT_FALSE(fetched);
  EXPECT_FALSE(RegDBKeyExists(0, RegKey()));
  EXPECT_TRUE(Prompt->Messages.empty());
}

TEST(ZediVers, AnswersOfTheTaxModule) {
  TSettingsSandbox sandbox;
  TProgramFileOverride program(std::filesystem::read_symlink("/proc/self/exe").string());
  TZediVers vers;
  EXPECT_EQ(vers.GetProgramId(), "KVZedi2009");
  EXPECT_EQ(vers.GetProgramVersion(), "2.03");
  EXPECT_EQ(vers.GetIniFileName(), "KVSKAT09.INI");
  TProgramFileOverride none(sandbox.Dir.File("ingen"));
  EXPECT_THROW(vers.GetProgramVersion(), Exception);
}

// ---- In the main window ----

class OpdateringShellTest : public ShellTest {
protected:
  // A web server address where nobody answers: the check fails at once, on this machine.
  void SetDeadVaert() {
    quint16 port = 0;
    {
      QTcpServer probe;
      ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
      port = probe.serverPort();
    }
    std::string ini = ReadFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"));
    ini += "[Opdateringskontrol]\r\nVaert=127.0.0.1:" + std::to_string(port) + "\r\n";
    WriteFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"), ini);
  }
  TEnvOverride NoProxy{"no_proxy", "127.0.0.1,localhost"};
  TEnvOverride HttpsProxy{"https_proxy", ""};
  TEnvOverride AllProxy{"all_proxy", ""};
};

TEST_F(OpdateringShellTest, HelpMenuActions) {
  TModalAnswers answers;
  std::vector<std::string> shown;
  answers.On<TVisFejlInfo>([&](TVisFejlInfo& w) {
    shown.push_back(Text(w.lFejlAarsag));
    w.btnLuk->click();
  });
  answers.On<TfrmUpdateKV>([&](TfrmUpdateKV& d) {
    shown.push_back(d.Caption());
    d.Items[1]->click();
    d.btnOk->click();
  });
  TMainForm& f = MakeForm();
  EXPECT_TRUE(shown.empty());  // no web server set: nothing at start
  const QList<QAction*> help = f.miHelp->actions();
  const int i = static_cast<int>(help.indexOf(f.miSystemInformation));
  ASSERT_GE(i, 0);
  ASSERT_LT(i + 3, help.size());
  EXPECT_EQ(help[i + 1], f.OpdaterProgram);
  EXPECT_EQ(help[i + 2], f.OpdateringInterval1);
  EXPECT_TRUE(help[i + 3]->isSeparator());
  EXPECT_EQ(f.OpdaterProgram->text().toStdString(), "O&pdateringskontrol");
  EXPECT_EQ(f.OpdateringInterval1->text().toStdString(), "&Indstillinger for opdateringskontrol");
  f.OpdaterProgram->trigger();
  f.OpdateringInterval1->trigger();
  EXPECT_EQ(shown, (std::vector<std::string>{cIngenOpdateringsVaert, "Indstillinger for opdateringskontrol"}));
  EXPECT_EQ(ReadIntFromRegDB(0, RegKey(), "Schedule", -1), 1);
  EXPECT_TRUE(answers.Unexpected.empty());
}

// A failed check at start tells why and then asks for the schedule; the batch modes skip it.
TEST_F(OpdateringShellTest, FailedCheckAtStartAsksForTheSchedule) {
  SetDeadVaert();
  TModalAnswers answers;
  std::vector<std::string> shown;
  answers.On<TVisFejlInfo>([&](TVisFejlInfo& w) {
    shown.push_back(Text(w.lFejlAarsag).substr(0, 16));
    w.btnLuk->click();
  });
  answers.On<TfrmUpdateKV>([&](TfrmUpdateKV& d) {
    shown.push_back(d.Caption());
    d.btnAnnuller->click();
  });
  MakeForm({"/O=TST", "/Z=30", "/0"});
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(RegDBKeyExists(0, RegKey()));
  MakeForm();
  EXPECT_EQ(shown, (std::vector<std::string>{"Cannot open URL ", "Indstillinger for opdateringskontrol"}));
  // The failed first check left Runtime; the cancelled dialog wrote back the absent schedule.
  EXPECT_GT(ReadIntFromRegDB(0, RegKey(), "Runtime", 0), 0);
  EXPECT_EQ(ReadIntFromRegDB(0, RegKey(), "Schedule", -1), 0);
  EXPECT_TRUE(answers.Unexpected.empty());
}

}  // namespace
