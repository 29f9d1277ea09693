// Opens with Windows-style sharing, every access and sharing against every other.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/tempenv.h"
#include "platform/sharefile.h"

namespace {

struct TMode {
  uint8_t Access, Sharing;
  bool Reads() const { return Access != ShareAccessWrite; }
  bool Writes() const { return Access != ShareAccessRead; }
  // What the sharing lets another open do.
  bool LetsRead() const { return Sharing == ShareDenyNone || Sharing == ShareDenyWrite; }
  bool LetsWrite() const { return Sharing == ShareDenyNone || Sharing == ShareDenyRead; }
  bool Allows(const TMode& other) const { return (!other.Reads() || LetsRead()) && (!other.Writes() || LetsWrite()); }
  std::string Name() const {
    static const char* access[] = {"read", "write", "read-write"};
    static const char* sharing[] = {"deny-all", "deny-write", "deny-read", "deny-none"};
    return std::string(access[Access]) + "/" + sharing[(Sharing >> 4) - 1];
  }
};

}  // namespace

// A second open is let in exactly when each open's sharing allows the other's access, whatever
// the first open holds; the conflict goes with the first open.
TEST(ShareOpen, EveryPairOfAccessAndSharingFollowsTheRules) {
  TTempDir dir;
  const std::string path = dir.File("KUNDE.9D1");
  WriteFileBytes(path, "data");
  std::vector<TMode> modes;
  for (uint8_t a : {ShareAccessRead, ShareAccessWrite, ShareAccessReadWrite})
    for (uint8_t s : {ShareDenyAll, ShareDenyWrite, ShareDenyRead, ShareDenyNone}) modes.push_back({a, s});
  for (const TMode& first : modes)
    for (const TMode& second : modes) {
      SCOPED_TRACE(first.Name() + " then " + second.Name());
      int err = 0;
      const int a = PlatformShareOpen(path, first.Access | first.Sharing, TShareCreate::OpenExisting, &err);
      ASSERT_GE(a, 0) << err;
      const int b = PlatformShareOpen(path, second.Access | second.Sharing, TShareCreate::OpenExisting, &err);
      if (first.Allows(second) && second.Allows(first)) {
        EXPECT_GE(b, 0) << err;
      } else {
        EXPECT_LT(b, 0);
        EXPECT_EQ(err, PlatformShareConflictError());
      }
      if (b >= 0) close(b);
      close(a);
      const int again = PlatformShareOpen(path, second.Access | second.Sharing, TShareCreate::OpenExisting, &err);
      EXPECT_GE(again, 0) << err;
      if (again >= 0) close(again);
    }
  EXPECT_EQ(ReadFileBytes(path), "data");
}
