// The desktop's menu and file-type files, our stand-in for the Windows shell's Start menu and
// file associations (freedesktop.org desktop entries, shared-mime-info packages, mimeapps.list).
//
//   data folder of the current user   $KV_DESKTOP_DIR/user, else $XDG_DATA_HOME (~/.local/share)
//   data folder of all users          $KV_DESKTOP_DIR/all, else the first folder of
//                                     $XDG_DATA_DIRS (/usr/local/share)
//   menu entries                      <data folder>/applications
//   file types                        <data folder>/mime/packages
//   default programs of file types    <data folder>/applications/mimeapps.list
//
// Failures return false with errno set, like the OS calls.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

std::string PlatformDesktopDataFolder(bool allUsers);
// Every data folder the desktop reads file types and menu entries from, the current user's
// first; with $KV_DESKTOP_DIR its two folders, then those of $XDG_DATA_DIRS.
std::vector<std::string> PlatformDesktopDataFolders();
std::string PlatformApplicationsFolder(bool allUsers);
// True when the folder exists and this process may create files in it.
bool PlatformFolderWritable(const std::string& path);

// The keys of a desktop entry's group "[Desktop Entry]", in order; values unescaped.
struct TDesktopEntry {
  std::vector<std::pair<std::string, std::string>> Values;
  std::string Get(const std::string& key) const;  // empty when missing
  void Set(const std::string& key, const std::string& value);
};
// Writes the entry in one step (escaping the values), creating the folders on the way.
bool PlatformWriteDesktopEntry(const std::string& path, const TDesktopEntry& entry);
bool PlatformReadDesktopEntry(const std::string& path, TDesktopEntry& entry);
TDesktopEntry ParseDesktopEntry(std::string_view text);
std::string DesktopEntryText(const TDesktopEntry& entry);

// One argument of an Exec line, quoted when the desktop's rules ask for it; an argument holding
// a field code ("%f") is left unquoted, as field codes may not stand inside quotes.
std::string DesktopExecArg(const std::string& arg);
// The arguments of an Exec value (quotes and "%%" resolved, field codes kept).
std::vector<std::string> DesktopExecArgs(const std::string& exec);

// A file name pattern that a MIME type claims, with its weight (50 when not given).
struct TMimeGlob {
  std::string Type;
  std::string Pattern;
  int Weight = 50;
};
// The patterns of a shared-mime-info package; whatever is not understood is passed over.
std::vector<TMimeGlob> ParseMimePackage(std::string_view xml);
std::string MimePackageText(const std::string& type, const std::string& comment,
                            const std::vector<std::string>& patterns, int weight);
// The patterns of every package in the data folders' "mime/packages".
std::vector<TMimeGlob> PlatformMimeGlobs(const std::vector<std::string>& dataFolders);
// The type a file name pattern resolves to: the claim of the highest weight; empty when nobody
// claims it or two types claim it with that weight. Patterns compare without regard to case.
std::string ResolveMimeGlob(const std::vector<TMimeGlob>& globs, const std::string& pattern);

// Writes <data folder>/mime/packages/<Name>.xml.
bool PlatformWriteMimePackage(const std::string& dataFolder, const std::string& name,
                              const std::string& type, const std::string& comment,
                              const std::vector<std::string>& patterns, int weight);
// Makes DesktopId the default program of Type in the mimeapps.list file, keeping its other lines.
bool PlatformSetDefaultApplication(const std::string& mimeappsFile, const std::string& type,
                                   const std::string& desktopId);
std::string SetDefaultApplicationText(std::string_view text, const std::string& type,
                                      const std::string& desktopId);
// Rebuilds the desktop's caches of the data folder (update-mime-database,
// update-desktop-database); a tool that is not installed is passed over.
void PlatformRefreshDesktopDatabases(const std::string& dataFolder);

// The desktop ids a mimeapps.list text names as the default of Type, in order.
std::vector<std::string> DefaultApplicationsOf(std::string_view mimeappsText, const std::string& type);
// The desktop ids the desktop opens a file of Type with, best first: the defaults of the
// mimeapps.list files (the user's configuration folder, the system's, then each data folder's
// "applications"; with $KV_DESKTOP_DIR not the configuration folders' files), then every installed entry whose
// MimeType claims the type. Each id once.
std::vector<std::string> PlatformApplicationsForType(const std::string& type);
// The entry of a desktop id ("libreoffice-writer.desktop") in the data folders' "applications",
// the current user's first; false when none has it.
bool PlatformFindDesktopEntry(const std::string& desktopId, TDesktopEntry& entry);
