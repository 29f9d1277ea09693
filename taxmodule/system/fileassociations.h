// The customer files of the income year as a file type of the desktop, so that opening one
// starts the tax module on it: a MIME type for the nine extensions, a desktop entry that opens
// them with the program, and that entry as the type's default program.
#pragma once

#include <string>
#include <vector>

class TFileAssociations {
public:
  TFileAssociations(char yearDigit, std::string typeName, std::string programPath,
                    std::string openParameters, bool checkType);

  char YearDigit;
  std::string TypeName;        // "KV:Zazi 2009"
  std::string ProgramPath;
  std::string OpenParameters;  // as for the Windows shell: "/K=\"%1\" /W=0 /S"
  bool CheckType;              // the extensions must belong to exactly this type

  // "application/x-kv-zazi-2009", and the name of its package and desktop entry.
  std::string MimeType() const;
  std::string FileId() const;
  // "*.9D1" to "*.9D9".
  std::vector<std::string> Patterns() const;
  // The desktop entry's command: the program and the open parameters, "%1" as "%f".
  std::string ExecLine() const;
  // The type's icon: the image shipped beside the program.
  std::string IconPath() const;

  // Every extension belongs to the type (any type, without the type check), and the type's
  // desktop entry, the current user's before all users', names the program's icon and the
  // program in its command.
  bool IsRegistered() const;
  // Writes the package, the desktop entry and the default, each for all users when it can,
  // else for the current user, and refreshes the desktop's caches; false when any file could
  // be written nowhere.
  bool Register();
};

// Registers the type unless it is registered already.
void RegisterKundeFileType(char yearDigit, const std::string& typeName,
                           const std::string& programPath, bool checkType,
                           const std::string& openParameters);
