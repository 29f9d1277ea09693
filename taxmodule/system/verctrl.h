// The version check: fetches the maker's version file, finds this program's entry and compares
// the version published there with the running program's; the schedule of the automatic check
// and the day of the last check are kept in the registry (or the program's INI file).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "data/onlinefiler.h"
#include "kit/widgets/httpget.h"

// What the check asks of a program.
class VersionControlInterface {
public:
  virtual ~VersionControlInterface() = default;
  // The program's id in the version file.
  virtual std::string GetProgramId() = 0;
  // The version text of the running program.
  virtual std::string GetProgramVersion() = 0;
  // The program's INI file (a bare name lies in the Windows folder).
  virtual std::string GetIniFileName() = 0;
  // The schedule choice, asked of the user (0..5).
  virtual uint8_t AskSchedule() = 0;
};

class TVersionInfo {
public:
  std::string Version;  // as published in the version file
};

// Every failure of the check, with the message of the failure that caused it.
class VersionControlException : public Exception {
public:
  using Exception::Exception;
};

// The download of one URL as the system's internet layer does it; tests put a double in place.
using THentUrl = std::function<bool(const std::string& url, THttpGetResult& result)>;

// The check's reason when no web server is set for it.
inline constexpr const char* cIngenOpdateringsVaert =
    "Der er ikke angivet nogen adresse til opdateringskontrollen (KV.INI i mappen Indstillinger, "
    "afsnit \"Opdateringskontrol\", nøgle \"Vaert\").";

// The version file's address on the maker's web server Vaert.
std::string VersionFileUrl(const std::string& vaert);

class TVersionKontrol {
public:
  // Storage in the INI file until the caller says otherwise.
  explicit TVersionKontrol(VersionControlInterface* versionInterface);

  // Runs the check when due or when Forced. True: no newer version is published (also when no
  // check was due); false: a newer one is (see VersionInfo). Raises VersionControlException.
  bool CheckVersion(bool forced);
  // What the last check read; none before.
  const TVersionInfo* VersionInfo() const { return FVersionInfo.get(); }
  // Asks the interface for the schedule and stores it.
  void StoreSchedule();

  int32_t GetSchedule();
  // The day of the last completed check (days since 30 December 1899); 0 for none.
  int32_t GetLastRun();
  // The day the next check is due; 0 for never.
  int32_t GetNextRun();
  bool IsCheckDue();
  // No stored settings yet.
  bool IsFirstCheck();
  // Today becomes the day of the last check.
  void StoreLastRun();
  // Own is at least Published, compared as texts byte by byte.
  static bool IsUpToDate(const std::string& own, const std::string& published);

  // Raises VersionControlException "Unknown schedule" outside 0..5.
  static std::string ScheduleText(int index);
  static std::vector<std::string> GetScheduleTexts();

  // The version file's bytes from Vaert; raises Exception with the Windows-style messages.
  std::string DownloadVersionFile();
  // The body of Url; raises as DownloadVersionFile.
  std::string HttpGetText(const std::string& url);
  // This program's published version from the version file's text into VersionInfo.
  void ReadNetVersion(const std::string& xml);

  VersionControlInterface* VersionInterface;  // not owned
  // 0 the registry (this program's key "VersionKontrol"), 1 the interface's INI file.
  uint8_t StorageKind = 1;
  // The host of the maker's web server.
  std::string Vaert;
  // The download; PlatformHttpGet by default.
  THentUrl HentUrl;

private:
  std::unique_ptr<TVersionInfo> FVersionInfo;
  int32_t ReadValue(const std::string& name);
  void WriteValue(const std::string& name, int32_t value);
};
