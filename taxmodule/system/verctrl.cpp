// The version check.
#include "taxmodule/system/verctrl.h"

#include <cerrno>
#include <iterator>

#include "base/clock.h"
#include "base/inifiles.h"
#include "base/numdate.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "kit/support/onlineco.h"

namespace {

constexpr const char* cSektion = "VersionKontrol";
constexpr const char* cSchedule = "Schedule";
constexpr const char* cRuntime = "Runtime";
constexpr const char* cAgent = "KV:Zazi VersionKontrol";
constexpr int cTimeoutMs = 20000;

// Next due day after the last check, per schedule choice; 0 never, -1 today.
constexpr int32_t cInterval[] = {-1, 1, 7, 14, 30, 0};
const char* const cScheduleTexts[] = {"Ved hver programstart", "Hver dag",   "Hver uge",
                                      "Hver 14. dag",          "Hver måned", "Ingen automatisk kontrol"};

int32_t Today() { return static_cast<int32_t>(Trunc(Now())); }

std::string RegKey() { return GetSettingsRegKey(1, "", cSektion); }

}  // namespace

std::string VersionFileUrl(const std::string& vaert) {
  return "https://" + vaert + "/ressourcer/opdateringskontrol/VersionXml.xml";
}

TVersionKontrol::TVersionKontrol(VersionControlInterface* versionInterface)
    : VersionInterface(versionInterface),
      HentUrl([](const std::string& url, THttpGetResult& result) {
        return PlatformHttpGet(url, cAgent, cTimeoutMs, result);
      }) {}

int32_t TVersionKontrol::ReadValue(const std::string& name) {
  if (StorageKind == 0) return ReadIntFromRegDB(0, RegKey(), name, 0);
  return ReadIniInt(VersionInterface->GetIniFileName(), cSektion, name, 0);
}

void TVersionKontrol::WriteValue(const std::string& name, int32_t value) {
  if (StorageKind == 0) WriteIntToRegDB(0, RegKey(), name, value);
  else WriteIniInt(VersionInterface->GetIniFileName(), cSektion, name, value);
}

int32_t TVersionKontrol::GetSchedule() { return ReadValue(cSchedule); }

int32_t TVersionKontrol::GetLastRun() { return ReadValue(cRuntime); }

bool TVersionKontrol::IsFirstCheck() {
  if (StorageKind == 0) return !RegDBKeyExists(0, RegKey());
  return !TIniFile(VersionInterface->GetIniFileName()).SectionExists(cSektion);
}

int32_t TVersionKontrol::GetNextRun() {
  const int32_t today = Today();
  if (IsFirstCheck()) return today;
  const int32_t schedule = GetSchedule();
  if (schedule < 0 || schedule > 5) return today;
  const int32_t interval = cInterval[schedule];
  if (interval < 0) return today;
  if (interval == 0) return 0;
  return GetLastRun() + interval;
}

bool TVersionKontrol::IsCheckDue() {
  if (IsFirstCheck()) return true;
  const int32_t next = GetNextRun();
  return next != 0 && next <= Today();
}

void TVersionKontrol::StoreLastRun() { WriteValue(cRuntime, Today()); }

void TVersionKontrol::StoreSchedule() { WriteValue(cSchedule, VersionInterface->AskSchedule()); }

bool TVersionKontrol::IsUpToDate(const std::string& own, const std::string& published) {
  // char_traits<char> compares as unsigned bytes, a prefix being the smaller.
  return own.compare(published) >= 0;
}

std::string TVersionKontrol::ScheduleText(int index) {
  if (index < 0 || index > 5) throw VersionControlException("Unknown schedule");
  return cScheduleTexts[index];
}

std::vector<std::string> TVersionKontrol::GetScheduleTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < static_cast<int>(std::size(cScheduleTexts)); ++i) texts.push_back(ScheduleText(i));
  return texts;
}

std::string TVersionKontrol::HttpGetText(const std::string& url) {
  THttpGetResult result;
  errno = 0;
  // A redirection is followed only to a secure address; its own body is no version file.
  if (!HttpGetFollowingHttps(HentUrl, url, result)) {
    if (errno == ENODEV) throw Exception("Unable to initialize Wininet");
    throw Exception("Cannot open URL " + url);
  }
  if (result.Status != "200" || !result.Complete)
    throw Exception("HTTP server returned error " + result.Status);
  return result.Body;
}

std::string TVersionKontrol::DownloadVersionFile() {
  if (Vaert.empty()) throw Exception(cIngenOpdateringsVaert);
  TOnlineCtrl online;
  struct THangUp {
    TOnlineCtrl& Ctrl;
    ~THangUp() { Ctrl.Disconnect(false); }
  } hangUp{online};
  if (online.Connect() == 2) throw Exception("Error while connecting to the Internet");
  return HttpGetText(VersionFileUrl(Vaert));
}

void TVersionKontrol::ReadNetVersion(const std::string& xml) {
  const std::string version = ReadVersionFile(xml, VersionInterface->GetProgramId());
  FVersionInfo = std::make_unique<TVersionInfo>();
  FVersionInfo->Version = version;
}

bool TVersionKontrol::CheckVersion(bool forced) {
  const bool due = IsFirstCheck() || IsCheckDue();
  if (!forced && !due) return true;
  try {
    ReadNetVersion(DownloadVersionFile());
    const bool upToDate = IsUpToDate(VersionInterface->GetProgramVersion(), FVersionInfo->Version);
    StoreLastRun();
    return upToDate;
  } catch (const std::exception& e) {
    try {
      // A first check that fails still leaves the settings, so the next start is no first one.
      if (IsFirstCheck()) StoreLastRun();
    } catch (const std::exception&) {
      // The first failure is the one to tell.
    }
    throw VersionControlException(e.what());
  }
}
