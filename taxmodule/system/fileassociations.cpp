// File type of the customer files.
#include "taxmodule/system/fileassociations.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "platform/desktopfiles.h"

namespace {

// Ours outweighs a type of the default weight that claims the same extension.
constexpr int cGlobWeight = 60;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool ContainsNoCase(const std::string& text, const std::string& part) {
  return !part.empty() && Lower(text).find(Lower(part)) != std::string::npos;
}

// The words of a Windows command line tail, quotes removed.
std::vector<std::string> CommandWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

// The picture of the customer files, shipped beside the program.
constexpr const char* cIkonFil = "kvskat09.png";

// The value of Key in the current user's entry, else in all users'.
std::string EntryValue(const std::string& fileName, const std::string& key) {
  for (bool allUsers : {false, true}) {
    TDesktopEntry e;
    if (!PlatformReadDesktopEntry(PlatformApplicationsFolder(allUsers) + "/" + fileName, e)) continue;
    const std::string v = e.Get(key);
    if (!v.empty()) return v;
  }
  return {};
}

}  // namespace

TFileAssociations::TFileAssociations(char yearDigit, std::string typeName, std::string programPath,
                                     std::string openParameters, bool checkType)
    : YearDigit(yearDigit), TypeName(std::move(typeName)), ProgramPath(std::move(programPath)),
      OpenParameters(std::move(openParameters)), CheckType(checkType) {}

std::string TFileAssociations::FileId() const {
  std::string id;
  for (char c : Lower(TypeName)) {
    if (std::isalnum(static_cast<unsigned char>(c))) id += c;
    else if (!id.empty() && id.back() != '-') id += '-';
  }
  while (!id.empty() && id.back() == '-') id.pop_back();
  return id;
}

std::string TFileAssociations::MimeType() const { return "application/x-" + FileId(); }

std::vector<std::string> TFileAssociations::Patterns() const {
  std::vector<std::string> p;
  for (int serial = 1; serial <= 9; ++serial)
    p.push_back(std::string("*.") + YearDigit + "D" + std::to_string(serial));
  return p;
}

std::string TFileAssociations::ExecLine() const {
  std::string exec = DesktopExecArg(ProgramPath);
  for (std::string word : CommandWords(OpenParameters)) {
    for (std::size_t i = word.find("%1"); i != std::string::npos; i = word.find("%1", i + 2))
      word.replace(i, 2, "%f");
    exec += " " + DesktopExecArg(word);
  }
  return exec;
}

bool TFileAssociations::IsRegistered() const {
  const std::vector<TMimeGlob> globs = PlatformMimeGlobs(PlatformDesktopDataFolders());
  for (const std::string& pattern : Patterns()) {
    if (CheckType) {
      if (ResolveMimeGlob(globs, pattern) != MimeType()) return false;
    } else if (std::none_of(globs.begin(), globs.end(), [&](const TMimeGlob& g) {
                 return Lower(g.Pattern) == Lower(pattern);
               })) {
      return false;
    }
  }
  const std::string entry = FileId() + ".desktop";
  std::string command;
  for (const std::string& arg : DesktopExecArgs(EntryValue(entry, "Exec"))) command += arg + " ";
  return Lower(EntryValue(entry, "Icon")) == Lower(IconPath()) && ContainsNoCase(command, ProgramPath);
}

std::string TFileAssociations::IconPath() const {
  const std::size_t slash = ProgramPath.rfind('/');
  return (slash == std::string::npos ? std::string() : ProgramPath.substr(0, slash + 1)) + cIkonFil;
}

bool TFileAssociations::Register() {
  std::set<std::string> written;
  bool ok = true;
  // Each file for all users when that can be written, else for the current user.
  auto write = [&](const std::function<bool(const std::string&)>& one) {
    for (bool allUsers : {true, false}) {
      const std::string folder = PlatformDesktopDataFolder(allUsers);
      if (one(folder)) {
        written.insert(folder);
        return;
      }
    }
    ok = false;
  };
  write([&](const std::string& folder) {
    return PlatformWriteMimePackage(folder, FileId(), MimeType(), TypeName + " datafil", Patterns(),
                                    cGlobWeight);
  });
  write([&](const std::string& folder) {
    TDesktopEntry e;
    e.Set("Type", "Application");
    e.Set("Name", TypeName);
    e.Set("Exec", ExecLine());
    e.Set("Icon", IconPath());
    e.Set("MimeType", MimeType() + ";");
    e.Set("NoDisplay", "true");
    e.Set("Terminal", "false");
    return PlatformWriteDesktopEntry(folder + "/applications/" + FileId() + ".desktop", e);
  });
  write([&](const std::string& folder) {
    return PlatformSetDefaultApplication(folder + "/applications/mimeapps.list", MimeType(),
                                         FileId() + ".desktop");
  });
  for (const std::string& folder : written) PlatformRefreshDesktopDatabases(folder);
  return ok;
}

void RegisterKundeFileType(char yearDigit, const std::string& typeName,
                           const std::string& programPath, bool checkType,
                           const std::string& openParameters) {
  TFileAssociations a(yearDigit, typeName, programPath, openParameters, checkType);
  if (!a.IsRegistered()) a.Register();
}
