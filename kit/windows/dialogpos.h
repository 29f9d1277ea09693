// Keeps a form's window state, position and size between runs, per form name, in an INI
// file or in the registry: restored when the form has loaded, saved when it goes.
#pragma once

#include <functional>
#include <string>

#include "kit/windows/basecomp.h"

class TForm;


class TDialogPos : public TOIBaseComponent {
  Q_OBJECT
public:
  // This unit's order: INI file first.
  enum TPersistensType { ptIniFile = 0, ptRegistry = 1 };

  explicit TDialogPos(TForm* owner);
  // Saves, as the component does when it is removed with its form.
  ~TDialogPos() override;

  bool SavePosition = true;
  bool SaveSize = true;
  TPersistensType Persistens = ptIniFile;

  const std::string& IniFileName() const { return FIniFileName; }
  // Restores at once unless the form is still loading.
  void SetIniFileName(const std::string& name);

  // The form has loaded: restore.
  void Loaded();
  void RestorePos();
  void SavePos();
  // Saves now and not again when destroyed (the owner is about to go).
  void SaveAndDetach();
  // Neither restores nor saves from now on (a form that keeps no position).
  void Detach() { FOwner = nullptr; }

  // "Software\Zazereru Dudidazedu\<title>\DialogPos\<form name>".
  std::string RegistryKey() const;

private:
  void RestoreFromIni();
  void RestoreFromRegistry();
  void SaveToIni();
  void SaveToRegistry();
  // The values a save stores, in order, each given to Put.
  void PutValues(const std::function<void(const char* name, int value)>& put) const;
  bool SizeStored() const;

  TForm* FOwner;
  std::string FIniFileName;
  bool FLoaded = false;
};
