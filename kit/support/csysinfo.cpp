#include "kit/support/csysinfo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "base/numdate.h"
#include "base/winversion.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/windows/ctqbtn.h"
#include "platform/drive.h"
#include "platform/filetext.h"
#include "platform/folders.h"
#include "kit/widgets/application.h"

#ifndef KV_COMPILER_FLAGS
#define KV_COMPILER_FLAGS ""
#endif

namespace fs = std::filesystem;

namespace {

constexpr double cMB = 1048576.0;

TDateTime FileTime(const fs::path& p) {
  std::error_code ec;
  const auto t = fs::last_write_time(p, ec);
  if (ec) return 0;
  const auto sys = std::chrono::file_clock::to_sys(t);
  const time_t tt = std::chrono::system_clock::to_time_t(sys);
  struct tm local {};
  localtime_r(&tt, &local);
  // Days since 30 December 1899 in local time.
  return (static_cast<double>(tt) + static_cast<double>(local.tm_gmtoff)) / 86400.0 + 25569.0;
}

QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

}  // namespace

std::pair<std::string, std::string> SplitCompilerText(const std::string& text) {
  const std::size_t at = text.find(", ", text.size() / 2);
  if (at == std::string::npos) return {text, {}};
  std::string rest = text.substr(at + 1);
  if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  return {text.substr(0, at + 1), rest};
}

std::string CpuModelName(const std::string& cpuinfo) {
  std::size_t at = 0;
  while (at < cpuinfo.size()) {
    std::size_t end = cpuinfo.find('\n', at);
    if (end == std::string::npos) end = cpuinfo.size();
    const std::string line = cpuinfo.substr(at, end - at);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && TrimBlanks(line.substr(0, colon)) == "model name")
      return TrimBlanks(line.substr(colon + 1));
    at = end + 1;
  }
  return {};
}

std::string MemoryText(uint64_t total, uint64_t free) {
  return "Total " + FormatAmount(0, 2, true, static_cast<double>(total) / cMB) + " MB (" +
         FormatAmount(0, 2, true, static_cast<double>(free) / cMB) + " fri)";
}

TSysInfoFakta ReadSysInfoFakta(const std::string& systemFolder) {
  TSysInfoFakta f;
  f.ProgramFile = PlatformProgramFile();
  std::error_code ec;
  f.ProgramFound = fs::is_regular_file(f.ProgramFile, ec);
  if (f.ProgramFound) {
    f.ProgramSize = fs::file_size(f.ProgramFile, ec);
    f.ProgramTime = FileTime(f.ProgramFile);
  }
  f.CompilerText = std::string("g++ ") + __VERSION__ + ", C++20" + KV_COMPILER_FLAGS;
  f.CurrentFolder = fs::current_path(ec).string();
  f.WindowsFolder = PlatformWindowsFolder();
  f.SystemFolder = systemFolder;
  f.VersionBuild = GetFileVersionBuildStr("");
  f.OsName = PlatformOsName();
  f.VersionKnown = GetWindowsVersion(f.Major, f.Minor, f.Build);
  f.CpuFamily = PlatformCpuFamily();
  f.Processor = CpuModelName(PlatformReadFile("/proc/cpuinfo"));
  f.QtVersion = qVersion();
  f.MemoryKnown = PlatformMemoryInfo(f.Memory);
  if (QScreen* s = QApplication::primaryScreen()) f.Dpi = static_cast<int>(s->logicalDotsPerInch());
  return f;
}

std::vector<std::pair<std::string, std::string>> SysInfoRows(const TSysInfoFakta& f) {
  std::vector<std::pair<std::string, std::string>> rows;
  rows.push_back({"Program", f.ProgramFound ? fs::path(f.ProgramFile).filename().string() + "  " +
                                                  FormatAmount(0, 0, true, static_cast<double>(f.ProgramSize)) +
                                                  " bytes,  " + DateTimeToStr(f.ProgramTime)
                                            : "?"});
  rows.push_back({"Programsti", f.ProgramFile});
  rows.push_back({"LIB Build", "1.00"});
  const auto [first, second] = SplitCompilerText(f.CompilerText);
  rows.push_back({"Compiler direktiver", first});
  rows.push_back({"", second});
  rows.push_back({"Nuværende bibliotek", f.CurrentFolder});
  rows.push_back({"Windows bibliotek", f.WindowsFolder});
  rows.push_back({"System bibliotek", f.SystemFolder});
  rows.push_back({"Version/build", f.VersionBuild});
  rows.push_back({"", ""});
  // This system's own facts: the distribution and its kernel, the Qt library, the processor.
  if (f.VersionKnown)
    rows.push_back({"Styresystem", f.OsName + ", Linux-kerne " + std::to_string(f.Major) + "." +
                                       std::to_string(f.Minor) + "." + std::to_string(f.Build)});
  rows.push_back({"Qt-version", f.QtVersion.empty() ? "Ukendt" : f.QtVersion});
  rows.push_back({"Processor", !f.Processor.empty() ? f.Processor
                               : f.CpuFamily == 3   ? "386"
                               : f.CpuFamily == 4   ? "486"
                               : f.CpuFamily == 5   ? "x86"
                                                    : "Ukendt"});
  rows.push_back({"Fysisk hukommelse", f.MemoryKnown ? MemoryText(f.Memory.TotalPhys, f.Memory.AvailPhys) : "Ukendt"});
  rows.push_back({"Virtuel hukommelse", f.MemoryKnown ? MemoryText(f.Memory.TotalSwap, f.Memory.FreeSwap) : "Ukendt"});
  rows.push_back({"\"Pixels pr tomme\"", std::to_string(f.Dpi)});
  return rows;
}

std::vector<TDiskRow> DiskRows(const std::vector<TMountEntry>& mounts,
                               const std::function<int64_t(const std::string&)>& freeBytes) {
  std::vector<TDiskRow> rows;
  for (const TMountEntry& m : mounts) {
    TDiskRow r;
    r.Vol = m.MountPoint;
    switch (m.Kind) {
      case TDriveKind::Removable: r.Filsystem = "REMOVABLE"; break;
      case TDriveKind::Fixed: r.Filsystem = "FIXED"; break;
      case TDriveKind::Remote: r.Filsystem = "REMOTE"; break;
      case TDriveKind::CdRom: r.Filsystem = "CD-ROM"; break;
      case TDriveKind::RamDisk: r.Filsystem = "RAM-DISK"; break;
      default: r.Filsystem = "Ukendt"; break;
    }
    const bool remote = m.Kind == TDriveKind::Remote;
    r.Net = remote ? "Ja" : "Nej";
    if (remote) r.Alias = m.Source.empty() ? "Ukendt" : m.Source;
    if (m.Kind == TDriveKind::Fixed || remote) {
      const int64_t free = freeBytes(m.MountPoint);
      r.FriPlads = free < 0 ? "Ukendt" : std::to_string(free / 1048576) + " MB";
    } else {
      r.FriPlads = "-";
    }
    rows.push_back(r);
  }
  return rows;
}

TfSysInfo::TfSysInfo(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fSysInfo");
  SetCaption("Systeminformation");
  auto* layout = new QVBoxLayout(this);
  Notebook = new QTabWidget(this);
  SysGrid = new QTableWidget(0, 2, this);
  DiskGrid = new QTableWidget(0, 5, this);
  for (QTableWidget* g : {SysGrid, DiskGrid}) {
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
  }
  Notebook->addTab(SysGrid, QString::fromUtf8("&Program/system"));
  Notebook->addTab(DiskGrid, QString::fromUtf8("&Disk status"));
  layout->addWidget(Notebook, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnLuk = new TTQBtn(QString::fromUtf8("&Luk"), this);
  btnHjaelp = new TTQBtn(QString::fromUtf8("&Hjælp"), this);
  buttons->addWidget(btnLuk);
  buttons->addWidget(btnHjaelp);
  layout->addLayout(buttons);
  connect(btnLuk, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnHjaelp, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  SetBounds(0, 0, 578, 365);
  ApplyMinMaxInfo();
  resize(578, 365);
}

void TfSysInfo::GetMinMaxInfo(TMinMaxInfo& info) {
  TfOIBaseDialog::GetMinMaxInfo(info);
  info.MinTrackSize = QSize(578, 365);
  info.MaxTrackSize = QSize(QWIDGETSIZE_MAX, 365);
}

void TfSysInfo::Fill(const TSysInfoFakta& fakta, const std::vector<TDiskRow>& disks) {
  const auto rows = SysInfoRows(fakta);
  SysGrid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    SysGrid->setItem(r, 0, Cell(rows[static_cast<std::size_t>(r)].first));
    SysGrid->setItem(r, 1, Cell(rows[static_cast<std::size_t>(r)].second));
  }
  DiskGrid->setRowCount(static_cast<int>(disks.size()) + 1);
  const char* head[] = {"Vol.", "Filsystem", "Fri plads", "Net", "Alias"};
  for (int c = 0; c < 5; ++c) {
    QTableWidgetItem* h = Cell(head[c]);
    QFont bold = h->font();
    bold.setBold(true);
    h->setFont(bold);
    DiskGrid->setItem(0, c, h);
  }
  for (int r = 0; r < static_cast<int>(disks.size()); ++r) {
    const TDiskRow& d = disks[static_cast<std::size_t>(r)];
    const std::string cells[] = {d.Vol, d.Filsystem, d.FriPlads, d.Net, d.Alias};
    for (int c = 0; c < 5; ++c) DiskGrid->setItem(r + 1, c, Cell(cells[c]));
  }
}

void TfSysInfo::resizeEvent(QResizeEvent* e) {
  TfOIBaseDialog::resizeEvent(e);
  const int w = width();
  SysGrid->setColumnWidth(0, w / 3 - 13);
  SysGrid->setColumnWidth(1, w * 2 / 3 - 13);
  const int fixed[] = {110, 90, 90, 50};
  int used = 0;
  for (int c = 0; c < 4; ++c) {
    DiskGrid->setColumnWidth(c, fixed[c]);
    used += fixed[c];
  }
  DiskGrid->setColumnWidth(4, std::max(40, w - used - 40));
}

TSystemInfo::TSystemInfo(QObject* owner) : TOIBaseComponent(owner) {}

void TSystemInfo::Execute() {
  std::unique_ptr<TfSysInfo> form;
  {
    TBusyScope busy;
    form.reset(CreateForm<TfSysInfo>(nullptr));
    form->HelpContext = HelpContext;
    form->Fill(ReadSysInfoFakta(SystemFolder.empty() ? ProgramFolder() + "/System" : SystemFolder),
               DiskRows(PlatformMounts(), [](const std::string& p) { return PlatformFreeBytes(p); }));
  }
  if (OnShowForm) QTimer::singleShot(0, form.get(), [this, f = form.get()] { OnShowForm(*f); });
  form->ShowModal();
}
