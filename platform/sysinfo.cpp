#include "platform/sysinfo.h"

#include <sys/utsname.h>

#include "platform/filetext.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

// "\040" in a mount's fields stands for a blank.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size()) {
      const std::string oct = s.substr(i + 1, 3);
      if (oct.find_first_not_of("01234567") == std::string::npos) {
        out += static_cast<char>(std::stoi(oct, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

TDriveKind KindOf(const std::string& type, const std::string& mountPoint) {
  static const std::set<std::string> remote{"nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs", "9p",
                                            "afs", "ncpfs", "glusterfs", "ceph", "davfs", "fuse.davfs2", "fuse.rclone"};
  if (remote.count(type)) return TDriveKind::Remote;
  if (type == "iso9660" || type == "udf") return TDriveKind::CdRom;
  if (type == "tmpfs" || type == "ramfs") return TDriveKind::RamDisk;
  if (mountPoint.rfind("/media/", 0) == 0 || mountPoint.rfind("/run/media/", 0) == 0) return TDriveKind::Removable;
  return TDriveKind::Fixed;
}

bool IsPseudo(const std::string& type) {
  static const std::set<std::string> pseudo{
      "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "pstore", "bpf", "debugfs",
      "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "autofs", "binfmt_misc", "nsfs", "rpc_pipefs",
      "efivarfs", "selinuxfs", "squashfs", "fuse.gvfsd-fuse", "fuse.portal"};
  return pseudo.count(type) > 0;
}

}  // namespace

bool ParseMemInfo(const std::string& text, TMemoryInfo& info) {
  info = TMemoryInfo();
  std::istringstream in(text);
  std::string line;
  bool total = false, avail = false;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string key;
    uint64_t kb = 0;
    if (!(l >> key >> kb)) continue;
    const uint64_t bytes = kb * 1024;
    if (key == "MemTotal:") info.TotalPhys = bytes, total = true;
    else if (key == "MemAvailable:") info.AvailPhys = bytes, avail = true;
    else if (key == "MemFree:" && !avail) info.AvailPhys = bytes;
    else if (key == "SwapTotal:") info.TotalSwap = bytes;
    else if (key == "SwapFree:") info.FreeSwap = bytes;
  }
  return total;
}

bool PlatformMemoryInfo(TMemoryInfo& info) { return ParseMemInfo(PlatformReadFile("/proc/meminfo"), info); }

std::vector<TMountEntry> ParseMounts(const std::string& text) {
  std::vector<TMountEntry> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    TMountEntry e;
    if (!(l >> e.Source >> e.MountPoint >> e.Type)) continue;
    if (IsPseudo(e.Type)) continue;
    e.Source = Unescape(e.Source);
    e.MountPoint = Unescape(e.MountPoint);
    e.Kind = KindOf(e.Type, e.MountPoint);
    out.push_back(e);
  }
  return out;
}

std::vector<TMountEntry> PlatformMounts() { return ParseMounts(PlatformReadFile("/proc/mounts")); }

std::string ParseOsReleaseName(const std::string& text) {
  std::istringstream in(text);
  std::string line, pretty, name;
  auto value = [](std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
  };
  while (std::getline(in, line)) {
    if (line.rfind("PRETTY_NAME=", 0) == 0) pretty = value(line.substr(12));
    else if (line.rfind("NAME=", 0) == 0) name = value(line.substr(5));
  }
  if (!pretty.empty()) return pretty;
  return name.empty() ? "Linux" : name;
}

std::string PlatformOsName() {
  std::string text = PlatformReadFile("/etc/os-release");
  if (text.empty()) text = PlatformReadFile("/usr/lib/os-release");
  return ParseOsReleaseName(text);
}

int PlatformCpuFamily() {
  utsname u{};
  if (uname(&u) != 0) return 0;
  const std::string m = u.machine;
  if (m == "i386") return 3;
  if (m == "i486") return 4;
  if (m == "i586" || m == "i686" || m == "x86_64") return 5;
  return 0;
}
