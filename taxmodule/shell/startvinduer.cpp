// The windows the main window opens a customer through.
#include "taxmodule/shell/startvinduer.h"

#include <QPointer>
#include <filesystem>

#include "base/prompt.h"
#include "kit/controls/filehist.h"
#include "kit/dialogs/appstartdialog.h"
#include "kit/widgets/forms.h"
#include "taxmodule/customers/ukundevalg.h"
#include "taxmodule/customers/zedipreview.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"

namespace {

QPointer<TAppStartDialog> gStartDialog;

TAppStartDialog* MakeStartDialog() {
  TMainForm* f = MainForm();
  if (!f) return nullptr;
  if (gStartDialog && gStartDialog->parent() == f) return gStartDialog;
  auto* d = new TAppStartDialog(f);
  d->SetOwnerControl(f);
  d->SetDisplayStyle(TDisplayStyleType::dstDockOnControlBorder);
  d->SetDialogStyle(TDialogStyleType::dsNewStyle);
  d->SetHelpContext(300);
  d->Year = std::to_string(cIndkomstAar);
  d->LastUsedObj().SetFileCount(5);
  TCaptionsObj& c = d->CaptionsObj();
  c.SetCaption_CreateNew("Oprettelse af ny kunde");
  c.SetCaption_CreateNewAction("Opret kunde");
  c.SetCaption_Open("Åbn eksisterende");
  c.SetCaption_OpenAction("Åbn kunde");
  c.SetCaption_CustomerList("Åbn kundeliste");
  c.SetCaption_CustomerListAction("Senest benyttede kunde(r)");
  c.SetCaption_LastUsed("Senest benyttede kunde");
  d->SetDialogHeight(TMainForm::StartDialogHeight(ScreenSize().height()));
  // The customer list group is not shown in either mode: "Åbn kunde" reaches the list already.
  d->SetVisibleObjects(
      {TVisibleObjectsType::votCreateNew, TVisibleObjectsType::votOpen, TVisibleObjectsType::votLastUsed});
  d->ActionEvent = [d](TActionLabel*) {
    TMainForm* m = MainForm();
    if (!m || !d->SelectedActionObj) return;
    const TActionObj& a = *d->SelectedActionObj;
    m->AppStartDialogActionEvent(a.Action, a.FileObj ? a.FileObj->FileName : std::string());
  };
  gStartDialog = d;
  f->SetStartDialogFolder();
  return d;
}

// The customer list form of the main window's folders, prepared for Kind.
std::unique_ptr<TfKundeValg> MakeKundeValg(TMainForm& m, int kind) {
  const TGlobalRec& g = m.Session.GlobalData();
  const std::string arkivRod = g.ArkivAarSti.empty() ? std::string() : g.ArkivSti;
  std::unique_ptr<TfKundeValg> f(CreateForm<TfKundeValg>(
      &m, m.Shell.OperatorInitialer, cProduktNavn, 1, '9', std::to_string(cIndkomstAar), g.DataSti,
      g.DataAarSti, arkivRod, g.ArkivAarSti, false));
  f->Prepare(kind, cIndkomstAar, "9", cProduktNavn);
  // A deleted or archived customer file leaves the recent lists.
  f->FileHistoryRemove = [&m](const std::string& file) {
    if (m.FileHistory) m.FileHistory->RemoveFile(file);
  };
  f->StartDialogRemove = [](const std::string& file) {
    if (gStartDialog) gStartDialog->RemoveLastUsedFile(file, "");
  };
  return f;
}

// Rebuilds the list and reads it again; false, with the reason shown, when it is still empty. A
// list that could not be written is shown as it was built: the rebuild has said why.
bool RebuildAndLoad(TfKundeValg& f, int kind) {
  if (f.Rebuild() ? f.LoadList() : f.ShowBuiltList()) return true;
  ShowInfo(kind == 1   ? "Kundelisten indeholder ingen kunder."
           : kind == 2 ? "Arkivkundelisten indeholder ingen kunder."
                       : "Der er opstået en fejl ifm. rebuild af kundelisten.");
  return false;
}

// One pass of the customer list of Kind (1 local, 2 archive): the navigation result and the
// chosen file; false when the list has no customers even after a rebuild.
bool KundeValgPass(TMainForm& m, int& kind, const std::string& vaelg, std::string& file, int& result) {
  const TGlobalRec& g = m.Session.GlobalData();
  std::unique_ptr<TfKundeValg> f = MakeKundeValg(m, kind);
  if (!f->LoadList()) {
    if (!RebuildAndLoad(*f, kind)) {
      if (kind == 1 && !g.ArkivAarSti.empty() && AskYesNo("Vil du gå til arkiv-kundelisten nu?")) {
        kind = 2;
        result = KundeValgArkiv;
        return true;
      }
      return false;
    }
  }
  f->VaelgKunde(vaelg);
  // Gone with the main window: nothing chosen, and no further pass.
  return RunHeapDialog(f.release(), [&](TfKundeValg& d, TModalResult) { d.GetResult(result, file); });
}

}  // namespace

TAppStartDialog* StartDialog() { return gStartDialog; }

void RegisterStartVinduer() {
  InitKVPreview("KV:Zazi", cIndkomstAar);
  TVinduesFabrikker& f = VinduesFabrikker();
  if (!f.VisStartDialog)
    f.VisStartDialog = [] {
      if (TAppStartDialog* d = MakeStartDialog()) d->ShowDialog();
    };
  if (!f.SkjulStartDialog)
    f.SkjulStartDialog = [] {
      if (gStartDialog) gStartDialog->HideDialog();
    };
  if (!f.SidstAnvendt)
    f.SidstAnvendt = [](const std::string& fullPath, const std::string&) {
      if (TAppStartDialog* d = MakeStartDialog()) d->AddLastUsedFile(fullPath, "");
    };
  if (!f.AabnKundeFil)
    f.AabnKundeFil = [](const std::string& dataFolder) {
      TZediOpenPreviewDialog dlg(MainForm());
      dlg.SetAarNr(2);
      dlg.SetFilterMode(15);
      dlg.InitialDir = dataFolder;
      return dlg.Execute() ? dlg.FileName : std::string();
    };
  if (!f.GenopbygKundeliste)
    f.GenopbygKundeliste = [](TMainForm& m, int kind) {
      std::unique_ptr<TfKundeValg> list = MakeKundeValg(m, kind);
      return RebuildAndLoad(*list, kind);
    };
  if (!f.KundeValg)
    f.KundeValg = [](const std::string& vaelg) {
      TMainForm* m = MainForm();
      if (!m) return std::string();
      int kind = 1;
      for (;;) {
        std::string file;
        int result = KundeValgAnnulleret;
        if (!KundeValgPass(*m, kind, vaelg, file, result)) return std::string();
        if (result == KundeValgAabn) return file;
        if (result == KundeValgAnnulleret) return std::string();
        kind = result;
      }
    };
}
