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

// Name from I matched against mask from J; Memo keeps answers so that many "*" stay cheap.
struct TMatcher {
  const std::vector<std::string>& N;
  const std::vector<std::string>& M;
  std::vector<signed char> Memo;  // -1 unknown, 0 no, 1 yes

  TMatcher(const std::vector<std::string>& n, const std::vector<std::string>& m)
      : N(n), M(m), Memo((n.size() + 1) * (m.size() + 1), -1) {}

  bool Match(std::size_t i, std::size_t j) {
    signed char& memo = Memo[i * (M.size() + 1) + j];
    if (memo < 0) memo = Compute(i, j) ? 1 : 0;
    return memo == 1;
  }

  bool Compute(std::size_t i, std::size_t j) {
    if (j == M.size()) return i == N.size();
    const std::string& mc = M[j];
    if (mc == "*") return Match(i, j + 1) || (i < N.size() && Match(i + 1, j));
    if (mc == "?") {
      if (i < N.size() && Match(i + 1, j + 1)) return true;
      return (i == N.size() || N[i] == ".") && Match(i, j + 1);
    }
    if (mc == ".") {
      if (i < N.size() && N[i] == ".") return Match(i + 1, j + 1);
      return i == N.size() && RestIsStars(M, j + 1);
    }
    return i < N.size() && N[i] == mc && Match(i + 1, j + 1);
  }
};

std::string Folded(const std::string& s) {
  std::string out;
  for (auto& c : FoldedChars(s)) out += c;
  return out;
}

}  // namespace

bool PlatformMatchesMask(const std::string& name, const std::string& mask) {
  const auto n = FoldedChars(name), m = FoldedChars(mask);
  return TMatcher(n, m).Match(0, 0);
}

std::vector<TFoundEntry> PlatformFindEntries(const std::string& folder, const std::string& mask) {
  struct TKeyed {
    std::string Key;  // the name folded once, not at every comparison of the sort
    TFoundEntry Entry;
  };
  std::vector<TKeyed> found;
  DIR* d = opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return {};
  const bool all = mask == "*";
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == ".." || (!all && !PlatformMatchesMask(name, mask))) continue;
    TFoundEntry entry;
    entry.Name = name;
    // The folder's own listing tells the kind on most file systems; a link, or a file system
    // that does not say, costs a stat.
    if (e->d_type == DT_DIR || e->d_type == DT_REG) {
      entry.IsFolder = e->d_type == DT_DIR;
      entry.IsFile = e->d_type == DT_REG;
    } else {
      struct stat st{};
      const std::string full = (folder.empty() ? "" : folder + (folder.back() == '/' ? "" : "/")) + name;
      if (stat(full.c_str(), &st) == 0) {
        entry.IsFolder = S_ISDIR(st.st_mode);
        entry.IsFile = S_ISREG(st.st_mode);
      }
    }
    found.push_back({Folded(name), std::move(entry)});
  }
  closedir(d);
  std::sort(found.begin(), found.end(), [](const TKeyed& a, const TKeyed& b) {
    return a.Key != b.Key ? a.Key < b.Key : a.Entry.Name < b.Entry.Name;
  });
  std::vector<TFoundEntry> out;
  out.reserve(found.size());
  for (auto& k : found) out.push_back(std::move(k.Entry));
  return out;
}
