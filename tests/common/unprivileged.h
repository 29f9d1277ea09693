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
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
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

  // Every folder and file of Tree the user may write, as the user's own are, except the folders
  // Except names (each with all below it), which stay only readable.
  void AllowWriteTree(const std::filesystem::path& tree, const std::vector<std::filesystem::path>& except = {}) const {
    if (!Root) return;
    namespace fs = std::filesystem;
    Regain();
    const auto skip = [&](const fs::path& p) {
      for (const fs::path& e : except) {
        const auto rel = p.lexically_relative(e);
        if (!rel.empty() && *rel.begin() != "..") return true;
      }
      return false;
    };
    const auto allow = [](const fs::path& p) {
      const auto bits = fs::perms::group_write | fs::perms::others_write;
      fs::permissions(p, fs::is_directory(p) ? bits | fs::perms::others_exec : bits, fs::perm_options::add);
    };
    if (!skip(tree)) allow(tree);
    for (auto it = fs::recursive_directory_iterator(tree); it != fs::recursive_directory_iterator(); ++it) {
      if (skip(it->path())) {
        if (it->is_directory()) it.disable_recursion_pending();
        continue;
      }
      if (!it->is_symlink()) allow(it->path());
    }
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

// A folder tree no one may write while this lives (the superuser aside: see TUnprivilegedFiles),
// as an installed program folder is; its owner's write bits come back at the end.
class TReadOnlyTree {
public:
  explicit TReadOnlyTree(std::filesystem::path tree) : Tree(std::move(tree)) { Set(false); }
  ~TReadOnlyTree() { Set(true); }
  TReadOnlyTree(const TReadOnlyTree&) = delete;
  TReadOnlyTree& operator=(const TReadOnlyTree&) = delete;

  // Every folder and file below the tree with its bytes, to show that nothing in it changed.
  std::vector<std::pair<std::string, std::string>> Contents() const {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : fs::recursive_directory_iterator(Tree)) {
      std::string bytes = "/";
      if (e.is_regular_file()) {
        std::ifstream in(e.path(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
      }
      out.emplace_back(e.path().lexically_relative(Tree).string(), bytes);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

private:
  void Set(bool writable) const {
    namespace fs = std::filesystem;
    const auto set = [&](const fs::path& p) {
      std::error_code ec;
      if (writable) fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
      else fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                           fs::perm_options::remove, ec);
    };
    set(Tree);
    for (const auto& e : fs::recursive_directory_iterator(Tree))
      if (!e.is_symlink()) set(e.path());
  }
  std::filesystem::path Tree;
};
