// The registry of the windows the accounts module's main window opens that other units supply:
// the entry forms by entry kind, and the output windows and dialogs by the menu item that shows
// them. Each unit registers itself; until a window has registered, its menu item and toolbar
// button stay disabled.
#pragma once

#include <functional>
#include <map>
#include <string>

class TMainForm;
class TfTQSDICh;

// Makes the entry form of its kind for the person (1 or 2; 0 for a customer form), not shown
// yet; it becomes the kind's open instance. Nullptr when it cannot be made.
using TPRIndtastningsFabrik = std::function<TfTQSDICh*(TMainForm& form, int person)>;

struct TPRVinduesFabrikker {
  // The entry forms by entry kind (1 the wage form ... 53 the income equalisation).
  std::map<int, TPRIndtastningsFabrik> Indtastning;
  // The output windows and dialogs by the object name of the menu item that shows them
  // ("miUdskriv", "miBerIndkomst", "miTekster", ...).
  std::map<std::string, std::function<void(TMainForm& form)>> Dialoger;
  // The entry forms' own checks and stores, supplied with their ancestor: an open form's
  // validation (false when it failed and told why) and the store of its pending edit (the
  // desktop's logout). Until supplied, every form passes and has nothing pending.
  std::function<bool(TfTQSDICh& form)> ValidateData;
  std::function<void(TfTQSDICh& form)> StorePending;
  // The notice shown while the word processor runs, closed when Ended gives true. Until
  // supplied, none is shown.
  std::function<void(const std::string& text, const std::function<bool()>& ended)> WordVenter;

  const TPRIndtastningsFabrik* FindIndtastning(int art) const;
  const std::function<void(TMainForm&)>* FindDialog(const std::string& item) const;
};

// The program's registry; the window units fill it before the main window is created.
TPRVinduesFabrikker& PRVinduesFabrikker();
