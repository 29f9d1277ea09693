// The property entry opened from the main window: the list taken from the tax data, the
// municipality reference linked, the carry-over through the conversion library.
#include "taxmodule/entry/uejendom.h"

#include "data/kommunedata.h"
#include "data/prvdlbnr.h"
#include "kit/controls/postbykomcombo.h"
#include "platform/folders.h"
#include "taxmodule/exchange/aarsoverfoersel.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/shell/shellutil.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"

// ---- The main window's use ----

namespace {

// The earlier year's file of the carry-over: the one the block recorded when it still exists,
// else the one the user chooses; empty when none.
std::string KildeFil(TMainForm& m, const TPrvdOverfoerselObj& blok, int year) {
  const std::vector<std::string> optaget =
      year == 2007 ? std::vector<std::string>{blok.ForrigeAar->GetValue()}
                   : std::vector<std::string>{blok.SidsteAar->GetValue(), blok.SidsteZedi->GetValue()};
  for (const std::string& f : optaget)
    if (!f.empty() && PlatformFileExists(f)) return f;
  std::string folder = m.KundeFolder();
  const std::string aar = std::to_string(year);
  std::string trimmed = folder;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  if (trimmed.size() >= 4 && trimmed.compare(trimmed.size() - 4, 4, "2009") == 0) {
    const std::string earlier = trimmed.substr(0, trimmed.size() - 4) + aar + "/";
    if (PlatformFolderExists(earlier)) folder = earlier;
  }
  TVinduesFabrikker& f = VinduesFabrikker();
  const std::string valgt = f.AabnKundeFil ? f.AabnKundeFil(folder) : std::string();
  return !valgt.empty() && PlatformFileExists(valgt) ? valgt : std::string();
}

bool OverfoerEjendom(TMainForm& m, int32_t kind, int year, uint16_t nr, TEjendomRec& rec) {
  const std::string target = m.KundeSti();
  std::unique_ptr<TPrvdOverfoerselObj> blok = LoadOverfoerselFromFile(target);
  if (!blok) blok = std::make_unique<TPrvdOverfoerselObj>();
  std::string kilde, ciffer = "9";
  if (m.KundelisteMode) {
    kilde = SplitKundeFilNavn(m.KundeFilIBrug()).second;
  } else {
    kilde = KildeFil(m, *blok, year);
    if (kilde.empty()) return false;
    ciffer = year == 2007 ? "7" : "8";
  }
  TKonvDLL dll(m.KonvFolder);
  return OverfoerEjendomFraTidligereAar(m.Shell.OperatorInitialer, target, kilde, rec, *blok, kind, year, ciffer, nr,
                                        dll, m.KundelisteMode, m.Session.GlobalData().DataSti);
}

}  // namespace

bool VisEjendomme(TMainForm& m, bool& changed) {
  changed = false;
  TBusinessObjList list;
  list.OwnsItems = 1;
  CopyEjendommeToList(m.Session, list, EjendomKontekst(m.Session));
  TPostByKomLink* kommuner = m.WaitForLinkData() && KommuneDataLoaded() ? &KomLinkAar() : nullptr;
  // On the heap: the main window may be freed under it (the program's end), and it with it.
  auto* f = CreateForm<TfEjendom>(&m, m.Session, list, kommuner);
  f->KundeNavngivet = [&m] { return !m.KundeUdenNavn; };
  f->UdenlandskIndkomst = [&m] { m.mUdlaIndClick(true); };
  f->Overfoer = [&m](int32_t kind, int year, uint16_t nr, TEjendomRec& rec) {
    return OverfoerEjendom(m, kind, year, nr, rec);
  };
  if (kommuner) {
    f->KomNrComboBox->SetLink(kommuner);
    f->KomNavnComboBox->SetLink(kommuner);
    kommuner->ActivateLink();
  }
  f->EditObject(&list, 0, 0);
  if (!RunHeapDialog(f, [&](TfEjendom& e, TModalResult) {
        e.KomNrComboBox->SetLink(nullptr);
        e.KomNavnComboBox->SetLink(nullptr);
        changed = e.IsModified() && !e.Discarded;
      }))
    return false;
  CopyListToEjendomme(m.Session, list);
  return true;
}

void RegisterEjendomVinduer() { VinduesFabrikker().Ejendomme = VisEjendomme; }
