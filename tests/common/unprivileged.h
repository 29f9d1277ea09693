#pragma once
// File access as an ordinary user, also when the tests run as the superuser (as CI does): the
// superuser writes into any folder, so a test of a refused write would prove nothing. While a
// TUnprivilegedFiles lives, this thread's file access is checked as "nobody" (the kernel drops the
// superuser's file rights with the file-system user id); everything under the given tree is made
// readable to that user, as a user's own files are. For an ordinary user it changes nothing.

#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class TUnprivilegedFiles {
public:
  explicit TUnprivilegedFiles(const std::filesystem::path& tree) : Root(geteuid() == 0) {
    if (!Root) return;
    namespace fs = std::filesystem;
    const auto open = [](const fs::path& p) {
      const auto bits = fs::is_directory(p) ? fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                                                  fs::perms::others_exec
                                            : fs::perms::group_read | fs::perms::others_read;
      fs::permissions(p, bits, fs::perm_options::add);
    };
    open(tree);
    if (fs::is_directory(tree))
      for (const auto& e : fs::recursive_directory_iterator(tree)) open(e.path());
    // The folders above the tree must let the user through.
    for (fs::path p = tree.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
      fs::permissions(p, fs::perms::others_exec, fs::perm_options::add);
    Drop();
  }
  ~TUnprivilegedFiles() {
    if (Root) Regain();
  }
  TUnprivilegedFiles(const TUnprivilegedFiles&) = delete;
  TUnprivilegedFiles& operator=(const TUnprivilegedFiles&) = delete;

  // A file the user may write, as the user's own file is (call before the access it allows).
  void AllowWrite(const std::filesystem::path& file) const {
    if (!Root) return;
    Regain();
    std::filesystem::permissions(file, std::filesystem::perms::group_write | std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::add);
    Drop();
  }

private:
  // The group too: the superuser's group would otherwise give the group's rights.
  static void Drop() {
    setfsgid(65534);
    setfsuid(65534);
  }
  static void Regain() {
    setfsuid(0);
    setfsgid(0);
  }

  bool Root;
};

// A group other than the user's own that the user may give a file: one the user belongs to, or for
// the superuser any; the user's own group when there is none.
inline gid_t SecondGroupOfUser() {
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, getgroups(0, nullptr))));
  if (!groups.empty())
    groups.resize(static_cast<std::size_t>(std::max(0, getgroups(static_cast<int>(groups.size()), groups.data()))));
  gid_t other = getegid();
  for (gid_t g : groups)
    if (g != getegid()) other = g;
  if (other == getegid() && geteuid() == 0) other = getegid() + 1;
  return other;
}
