// The system information: facts about the program and the machine for support, on two pages
// ("&Program/system" and "&Disk status"); the main window's "System&information" opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"
#include "platform/sysinfo.h"

class QTabWidget;
class QTableWidget;
class TTQBtn;

// What the first page shows, read from the running program and machine or given by a test.
struct TSysInfoFakta {
  std::string ProgramFile;  // full path
  bool ProgramFound = false;
  uint64_t ProgramSize = 0;
  TDateTime ProgramTime = 0;
  std::string CompilerText;
  std::string CurrentFolder, WindowsFolder, SystemFolder;
  std::string VersionBuild;
  bool VersionKnown = false;
  std::string OsName;
  int Major = 0, Minor = 0, Build = 0;
  int CpuFamily = 0;
  std::string Processor;  // the processor's model name; empty when unknown
  std::string QtVersion;
  bool MemoryKnown = false;
  TMemoryInfo Memory;
  int Dpi = 96;
};
// The facts of this program; SystemFolder as given.
TSysInfoFakta ReadSysInfoFakta(const std::string& systemFolder);
// The rows of "&Program/system": label and value.
std::vector<std::pair<std::string, std::string>> SysInfoRows(const TSysInfoFakta& fakta);
// The compiler text split after the first ", " at or after its middle; the second part
// without its leading blank.
std::pair<std::string, std::string> SplitCompilerText(const std::string& text);
// The first "model name" of a /proc/cpuinfo text; empty when there is none.
std::string CpuModelName(const std::string& cpuinfo);
// "Total 8.192,00 MB (4.096,00 fri)".
std::string MemoryText(uint64_t total, uint64_t free);

struct TDiskRow {
  std::string Vol, Filsystem, FriPlads, Net, Alias;
};
// One row per mounted file system; FreeBytes answers -1 when it cannot tell.
std::vector<TDiskRow> DiskRows(const std::vector<TMountEntry>& mounts,
                               const std::function<int64_t(const std::string&)>& freeBytes);

class TfSysInfo : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfSysInfo(QWidget* owner = nullptr);
  void Fill(const TSysInfoFakta& fakta, const std::vector<TDiskRow>& disks);
  void GetMinMaxInfo(TMinMaxInfo& info) override;

  QTabWidget* Notebook;
  QTableWidget *SysGrid, *DiskGrid;
  TTQBtn *btnLuk, *btnHjaelp;

protected:
  void resizeEvent(QResizeEvent* e) override;
};

class TSystemInfo : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TSystemInfo(QObject* owner = nullptr);
  long HelpContext = 0;
  // The program's system data folder.
  std::string SystemFolder;
  void Execute();
  std::function<void(TfSysInfo&)> OnShowForm;
};
