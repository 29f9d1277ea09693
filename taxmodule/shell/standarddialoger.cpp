// Standard dialogs of the main window.
#include "kit/widgets/modaldialog.h"
#include "taxmodule/shell/standarddialoger.h"

#include <QFileDialog>
#include <vector>

#include "kit/controls/pbpreview.h"
#include "kit/dialogs/udatapla.h"
#include "taxmodule/system/operatoer.h"
#include "taxmodule/system/ubruglst.h"
#include "taxmodule/customers/ulbnrdlg.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/system/ulogon.h"
#include "taxmodule/customers/unytkundenr.h"
#include "taxmodule/system/uretstihenvisninger.h"
#include "taxmodule/customers/utastnr.h"
#include "taxmodule/customers/uzeditype.h"
#include "taxmodule/vinduer.h"

std::string QtFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= filter.size()) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::string result;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) continue;
    if (!result.empty()) result += ";;";
    // The text already names the mask; Qt takes the mask from the parentheses.
    result += parts[i].find('(') != std::string::npos ? parts[i] : parts[i] + " (" + parts[i + 1] + ")";
  }
  return result;
}

void RegisterStandardDialoger() {
  TVinduesFabrikker& f = VinduesFabrikker();
  if (!f.Logon)
    f.Logon = [](std::string& initialer, std::string& navn) {
      TOperator op;
      TfLogon dlg(op,
                  MainForm() ? BrugerMapperFor(MainForm()->Session.GlobalData().DataSti,
                                               MainForm()->Session.GlobalData().SystemSti)
                             : TBrugerMapper{},
                  MainForm());
      dlg.SetCaption("Opstart");
      dlg.Setup();
      if (MainForm()) {
        // Below the main window and centred on it.
        const int left = MainForm()->Left() + (MainForm()->Width() - dlg.Width()) / 2;
        dlg.SetBounds(left, MainForm()->Top() + 100, dlg.Width(), dlg.Height());
      }
      if (dlg.ShowModal() != TModalResult::mrOk) return false;
      initialer = op.Initialer;
      navn = op.Navn;
      return true;
    };
  if (!f.TastNr)
    f.TastNr = [](std::string& file) {
      // On the heap, as the others here: the main window may be freed under it (the program's end).
      auto* dlg = new TfTastNr(MainForm());
      dlg->Setup('9');
      return RunHeapDialogOk(dlg, [&](TfTastNr& d) { file = d.FileName(); });
    };
  if (!f.ZediType)
    f.ZediType = [](int text, bool& ikkeIgen) {
      const TZediTypeSvar svar = ShowZediType(text);
      ikkeIgen = svar.IkkeIgen;
      return svar.Ja;
    };
  if (!f.NytKundeNr)
    f.NytKundeNr = [](const std::string& caption, const std::string& proposed) {
      auto* dlg = new TfNytKundeNr(MainForm(), 1.0, '9', MainForm() ? MainForm()->DataFolder() : std::string());
      dlg->SetCaption(caption);
      dlg->SetKundeNr(proposed);
      std::string file;
      RunHeapDialogOk(dlg, [&](TfNytKundeNr& d) { file = d.FileName(); });
      return file;
    };
  if (!f.Loebenumre)
    f.Loebenumre = [](const std::string& folder, std::string& fileName) {
      TZediLbNrDlg dlg;
      dlg.SetFolder(folder);
      dlg.FileName = fileName;
      if (MainForm()) dlg.Locks = &MainForm()->Locks;
      if (!dlg.Execute()) return false;
      fileName = dlg.FileName;
      return true;
    };
  if (!f.Brugerhaandtering)
    f.Brugerhaandtering = [] {
      TMainForm* m = MainForm();
      if (!m) return;
      TOperator op{m->Shell.OperatorInitialer, m->OperatorNavn};
      const TGlobalRec& g = m->Session.GlobalData();
      auto* dlg = CreateForm<TfBrugLst>(op, BrugerMapperFor(g.DataSti, g.SystemSti), m);
      dlg->LoadList();
      RunHeapDialog(dlg, [](TfBrugLst&, TModalResult) {});
    };
  if (!f.Stihenvisninger)
    f.Stihenvisninger = [](TMainForm& m) {
      auto* dlg = new TfDataPlac(&m);
      dlg->SetCaption("Vedligeholdelse af stihenvisninger");
      dlg->EnsureCreated();
      dlg->SetHistoryIniFile(m.Shell.ProgramIniFile);
      dlg->LoadPaths(m.Session.GlobalData(), std::to_string(cIndkomstAar), "KV:Zazi");
      return RunHeapDialogOk(dlg, [&m](TfDataPlac& d) { d.StorePaths(m.Session.GlobalData()); });
    };
  if (!f.KontrolStier)
    f.KontrolStier = [](const TDataPathFields& setup, TDataPathAnswer& answer) {
      return VisRetStihenvisninger(setup, answer, MainForm());
    };
  if (!f.GemKundeFil)
    f.GemKundeFil = [](const std::string& filter, const std::string& folder, const std::string& proposed) {
      const QString start = QString::fromStdString(folder + proposed);
      // On the heap: the main window may be freed under it (the desktop's logout), and it with it.
      auto* dlg = new QFileDialog(MainForm(), QString::fromUtf8("Gem som"), start, QString::fromStdString(QtFilter(filter)));
      dlg->setAcceptMode(QFileDialog::AcceptSave);
      dlg->setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
      dlg->setLabelText(QFileDialog::LookIn, QString::fromUtf8("Gem i:"));
      dlg->setLabelText(QFileDialog::FileName, QString::fromUtf8("Filnavn:"));
      dlg->setLabelText(QFileDialog::FileType, QString::fromUtf8("Filtype:"));
      dlg->setLabelText(QFileDialog::Accept, QString::fromUtf8("&Gem"));
      dlg->setLabelText(QFileDialog::Reject, QString::fromUtf8("Annuller"));
      if (!proposed.empty()) dlg->selectFile(QString::fromStdString(proposed));
      // Wide enough for the names, sizes and dates; the places column for its names.
      FitFileDialogColumns(*dlg, 780, 460);
      return RunFileDialog(dlg);
    };
}
