// The accounts module's kit and print dialogs.
#include "accounts/shell/prdialoger.h"

#include <array>

#include "accounts/core/prkonst.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/inifiles.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "kit/support/criprap.h"
#include "kit/support/csysinfo.h"
#include "kit/support/cwinlist.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/dialogs/uabout.h"
#include "kit/dialogs/ueditor.h"
#include "platform/filetext.h"
#include "platform/folders.h"
#include "print/prthefo.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/printdialoger.h"
#include "kit/printer/prthefodlg.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/modaldialog.h"

void SetupHeaderFooter(TPrintDlg& d, const std::string& settingsFolder, bool footer) {
  d.FileName = settingsFolder + "/" + (footer ? FootPRFil : HeadPRFil);
  d.DialogCaption = footer ? "Definition af bundtekster" : "Definition af toptekster";
  d.Text_PageOne = footer ? "Forside - bundtekster" : "Forside - toptekster";
  d.Text_RemainingPage = footer ? "Rest. sider - bundtekster" : "Rest. sider - toptekster";
  d.HelpContext = footer ? 4550 : 4500;
}

void InitHeaderFooterDefinitions(const std::string& settingsFolder, const std::string& shippedFolder) {
  for (const bool isFooter : {false, true}) {
    std::unique_ptr<TPrintDlg> d;
    if (isFooter) d = std::make_unique<TPrintFooterDlg>();
    else d = std::make_unique<TPrintHeaderDlg>();
    SetupHeaderFooter(*d, settingsFolder, isFooter);
    if (PlatformFileExists(FindFileNoCase(d->FileName))) continue;
    // The program folder's copy is where the user's starts from.
    if (!shippedFolder.empty() &&
        PlatformCopyIfMissing(FindFileNoCase(shippedFolder + "/" + (isFooter ? FootPRFil : HeadPRFil)), d->FileName))
      continue;
    d->InitKundeDesign(isFooter, IndkomstAar);
    try {
      PlatformForceFolders(settingsFolder);
      d->SaveToFile();
    } catch (const Exception&) {
      // A settings folder that cannot be written leaves the pages without the texts.
    }
  }
}

void EditHeaderFooterDefinition(const std::string& settingsFolder, bool footer) {
  std::unique_ptr<TPrintDlg> d;
  if (footer) d = std::make_unique<TPrintFooterDlg>();
  else d = std::make_unique<TPrintHeaderDlg>();
  SetupHeaderFooter(*d, settingsFolder, footer);
  try {
    d->Execute(ShowHeaderFooterEditor);
  } catch (const Exception& e) {
    ShowError(e.what());
  }
}

void RegisterPRDialoger() {
  auto& d = PRVinduesFabrikker().Dialoger;
  d["miToptekster"] = [](TMainForm& m) { EditHeaderFooterDefinition(m.SettingsFolder, false); };
  d["miBundtekster"] = [](TMainForm& m) { EditHeaderFooterDefinition(m.SettingsFolder, true); };
  d["miEditor"] = [](TMainForm& m) {
    // On the heap: the main window may be freed under it (the module's end), and it with it.
    RunHeapDialog(new TfEditor(&m), [](TfEditor&, TModalResult) {});
  };
  d["miOmProgrammet"] = [](TMainForm&) {
    TfAbout about(nullptr, TAboutLayout::Regnskabsmodul);
    about.SetVersionText(RTParam().VersionText);
    about.ShowModal();
  };
  d["miFejlrapport"] = [](TMainForm&) {
    TRipRap rap;
    rap.Execute();
  };
  d["miVinduesliste"] = [](TMainForm& m) {
    TWinList list;
    list.Caption = m.Caption();
    list.Execute();
  };
  d["miSysteminformation"] = [](TMainForm& m) {
    TSystemInfo info;
    info.HelpContext = 5700;
    if (m.PR.GlobalRec) info.SystemFolder = m.Paths().SystemSti;
    info.Execute();
  };
  d["miPrintervalg"] = [](TMainForm& m) {
    if (!m.CloseChildren()) return;
    ShowPrinterSetupFor(PdfKunde(m.KundeFilNavn), "Regnskab");
  };
}
