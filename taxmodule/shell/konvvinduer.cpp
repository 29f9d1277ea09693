#include "taxmodule/shell/konvvinduer.h"

#include <memory>

#include "data/konvdll.h"
#include "kit/dialogs/udataind.h"
#include "kit/dialogs/uimperr.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/tqprint.h"

void RegisterKonvHostVinduer() {
  KonvHostVinduer().VirkImport = [](std::vector<TLoadVirk>& liste, TImportIndstillinger& indst,
                                    const std::string& dataMappe) {
    // The library runs the import itself: the dialog only hands back the choices.
    TImportIndstillinger valgt = indst;
    const auto findDataFil = [dataMappe](const std::string& nr, const std::string& ext) {
      TVirkImportPoster ingen;
      return TDataind(ingen, TDataindMiljoe{"", dataMappe, "", ""}).FindDataFil(nr, ext);
    };
    std::unique_ptr<TfDataInd> f(CreateForm<TfDataInd>(liste, indst, dataMappe, findDataFil,
                                                       [&valgt](std::vector<TLoadVirk>&, TImportIndstillinger& s) {
                                                         valgt = s;
                                                         return true;
                                                       }));
    if (f->ShowModal() != TModalResult::mrOk) return false;
    indst = valgt;
    return true;
  };
  KonvHostVinduer().ImportFejl = [](const std::string& logFil) {
    std::unique_ptr<TfImpErr> f(CreateForm<TfImpErr>(TQPrinter()));
    f->PrintTarget = PdfFileCheck("", "Importlog");
    f->SetLogFile(logFil);
    f->ShowModal();
  };
}
