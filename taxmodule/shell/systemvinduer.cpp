#include "taxmodule/shell/systemvinduer.h"

#include <memory>

#include "kit/support/criprap.h"
#include "kit/support/csysinfo.h"
#include "kit/support/cwinlist.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"

std::vector<TRegDBKeyEntry> SkattemodulRegDBKeys() {
  return {{1, "Software\\Zazereru Dudidazedu\\F*", false}, {1, "Software\\Zazereru Dudidazedu\\KV*", false}};
}

void RegisterSystemVinduer() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.Fejlrapport = [] {
    TRipRap rap;
    rap.Execute();
  };
  f.Vinduesliste = [](const std::string& caption) {
    TWinList list;
    list.Caption = caption;
    list.Execute();
  };
  f.Systeminformation = [] {
    TSystemInfo info;
    info.HelpContext = 5700;
    if (TMainForm* main = MainForm()) info.SystemFolder = main->Session.GlobalData().SystemSti;
    info.Execute();
  };
  // The patterns become the keys they matched at the first showing, for the rest of the run.
  auto keys = std::make_shared<std::vector<TRegDBKeyEntry>>(SkattemodulRegDBKeys());
  f.Registreringsdatabase = [keys] {
    TRegDBInfo info;
    info.ReadRegDBKeys(*keys);
    info.Execute();
    *keys = info.WriteRegDBKeys();
  };
}
