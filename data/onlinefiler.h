// The maker's files fetched from the web: the links file "onlinelinks.xml" of the web menu and
// the version file of the update check, read without the window layer.
#pragma once

#include <string>
#include <vector>

#include "base/exception.h"

struct TOnlineLink {
  bool Gruppe = false;  // a submenu of Children; else a link
  std::string Tekst, Url;
  std::vector<TOnlineLink> Children;
};

struct TOnlineLinksProgram {
  std::string Navn;
  std::vector<TOnlineLink> Links;
};

struct TOnlineLinksFile {
  bool Parsed = false;
  std::string Version;  // empty when the root has none
  std::vector<TOnlineLinksProgram> Programs;
};

// The links file's text; Parsed false for one that is no XML. Groups nest at most 32 deep.
TOnlineLinksFile ParseOnlineLinks(const std::string& xml);

// Whether Offered is newer than Installed: the parts between "." compared from the left as
// whole numbers (a part that is not a number counts as 0); equal common parts make the one
// with more parts the newer.
bool IsNewerVersion(const std::string& installed, const std::string& offered);
// Whether the Offered file should replace Local: a file that cannot be parsed or has no version
// is older than any file that has one.
bool IsNewerLinksFile(const TOnlineLinksFile& local, const TOnlineLinksFile& offered);

class UnknownIdException : public Exception {
public:
  explicit UnknownIdException(const std::string& id)
      : Exception("Program Id '" + id + "' eksisterer ikke") {}
};

// The version the version file publishes for the program Id (the first of its entries among
// the root's "Program" elements). Raises Exception for a file that is no XML or an entry without
// a version, UnknownIdException when the program has none.
std::string ReadVersionFile(const std::string& xml, const std::string& id);
