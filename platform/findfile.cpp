#include "platform/findfile.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// A name cut into characters (UTF-8 sequences), each folded to small letters where Windows would.
std::vector<std::string> FoldedChars(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size()) len = 1;
    std::string ch = s.substr(i, len);
    if (len == 1 && c >= 'A' && c <= 'Z') ch[0] = static_cast<char>(c + 32);
    if (len == 2 && c == 0xC3) {
      const unsigned char t = static_cast<unsigned char>(ch[1]);
      if (t >= 0x80 && t <= 0x9E && t != 0x97) ch[1] = static_cast<char>(t + 0x20);
    }
    out.push_back(std::move(ch));
    i += len;
  }
  return out;
}

bool RestIsStars(const std::vector<std::string>& m, std::size_t j) {
  for (; j < m.size(); ++j)
    if (m[j] != "*") return false;
  return true;
}

bool Match(const std::vector<std::string>& n, std::size_t i, const std::vector<std::string>& m,
           std::size_t j) {
  if (j == m.size()) return i == n.size();
  const std::string& mc = m[j];
  if (mc == "*") {
    while (j < m.size() && m[j] == "*") ++j;
    if (j == m.size()) return true;
    for (std::size_t k = i; k <= n.size(); ++k)
      if (Match(n, k, m, j)) return true;
    return false;
  }
  if (mc == "?") {
    if (i < n.size() && Match(n, i + 1, m, j + 1)) return true;
    return (i == n.size() || n[i] == ".") && Match(n, i, m, j + 1);
  }
  if (mc == ".") {
    if (i < n.size() && n[i] == ".") return Match(n, i + 1, m, j + 1);
    return i == n.size() && RestIsStars(m, j + 1);
  }
  return i < n.size() && n[i] == mc && Match(n, i + 1, m, j + 1);
}

std::string Folded(const std::string& s) {
  std::string out;
  for (auto& c : FoldedChars(s)) out += c;
  return out;
}

}  // namespace

bool PlatformMatchesMask(const std::string& name, const std::string& mask) {
  return Match(FoldedChars(name), 0, FoldedChars(mask), 0);
}

std::vector<TFoundEntry> PlatformFindEntries(const std::string& folder, const std::string& mask) {
  std::vector<TFoundEntry> found;
  DIR* d = opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return found;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == ".." || !PlatformMatchesMask(name, mask)) continue;
    TFoundEntry entry;
    entry.Name = name;
    struct stat st{};
    const std::string full = (folder.empty() ? "" : folder + (folder.back() == '/' ? "" : "/")) + name;
    if (stat(full.c_str(), &st) == 0) {
      entry.IsFolder = S_ISDIR(st.st_mode);
      entry.IsFile = S_ISREG(st.st_mode);
    }
    found.push_back(std::move(entry));
  }
  closedir(d);
  std::sort(found.begin(), found.end(), [](const TFoundEntry& a, const TFoundEntry& b) {
    const std::string fa = Folded(a.Name), fb = Folded(b.Name);
    return fa != fb ? fa < fb : a.Name < b.Name;
  });
  return found;
}
