// An office program as the desktop names it, for the tests in a settings sandbox: a desktop
// entry in the sandbox's menu folder ($KV_DESKTOP_DIR) that claims the kind's document type.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktopfiles.h"
#include "platform/officeprogram.h"

namespace officedesktop {

inline const char* TypeOf(TOfficeKind kind) {
  switch (kind) {
    case TOfficeKind::Tekstbehandling: return "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
    case TOfficeKind::Regneark: return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    case TOfficeKind::RtfTekst: break;
  }
  return "text/rtf";
}

inline std::string EntryFile(TOfficeKind kind) {
  return PlatformApplicationsFolder(false) + "/kvtest-" + std::to_string(static_cast<int>(kind)) + ".desktop";
}

}  // namespace officedesktop

// Program (an executable file) opens the documents of Kind.
inline void SetDesktopOffice(TOfficeKind kind, const std::string& program) {
  ASSERT_NE(std::getenv("KV_DESKTOP_DIR"), nullptr) << "only inside a settings sandbox";
  TDesktopEntry e;
  e.Set("Type", "Application");
  e.Set("Name", "Testprogram");
  e.Set("Exec", DesktopExecArg(program) + " %f");
  e.Set("MimeType", std::string(officedesktop::TypeOf(kind)) + ";");
  ASSERT_TRUE(PlatformWriteDesktopEntry(officedesktop::EntryFile(kind), e));
}

inline void RemoveDesktopOffice(TOfficeKind kind) { std::remove(officedesktop::EntryFile(kind).c_str()); }

// A LibreOffice installed without its window parts, as the set-up installs it, in Folder: its
// program folder holds no window plugin. The starter it gives does nothing.
inline std::string LibreOfficeWithoutWindows(const std::string& folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder + "/program");
  std::ofstream(folder + "/program/soffice.bin").flush();
  const std::string soffice = folder + "/program/soffice";
  std::ofstream(soffice) << "#!/bin/sh\nexit 0\n";
  fs::permissions(soffice, fs::perms::owner_all);
  return soffice;
}
