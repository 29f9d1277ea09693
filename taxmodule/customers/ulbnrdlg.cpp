// Serial numbers of a customer: the choice for one customer file.
#include "taxmodule/customers/ulbnrdlg.h"

#include "base/tpstring.h"
#include "data/zedikunde.h"
#include "kit/widgets/forms.h"
#include "taxmodule/customers/ulbnrvalg.h"

std::string LbNrFileName(const std::string& fileName, int lbNr) {
  if (fileName.empty()) return fileName;
  std::string s = fileName;
  s.back() = static_cast<char>('0' + lbNr);
  return s;
}

void TLbNrDlg::SetFolder(const std::string& folder) { FFolder = AddBackSlash(folder); }

std::string TLbNrDlg::GetDefaultKommentar(const std::string&) { return {}; }

void TLbNrDlg::KommentarSaved(const std::string&, const std::string&) {}

bool TLbNrDlg::Execute() {
  TfLbNrValg form(*this);
  form.EnsureCreated();
  form.LoadSlots();
  const char last = FileName.empty() ? '1' : FileName.back();
  form.BuildList(last >= '1' && last <= '9' ? last - '0' : 1);
  const bool ok = RunForm ? RunForm(form) : form.ShowModal() == TModalResult::mrOk;
  if (!ok) return false;
  const int chosen = form.SelectedLbNr();
  if (chosen < 1) return false;
  FileName = LbNrFileName(FileName, chosen);
  return true;
}

std::string TZediLbNrDlg::GetDefaultKommentar(const std::string& fileName) {
  try {
    uint16_t version = 0;
    auto blok = LoadZediKundeFromFile(fileName, version);
    if (blok && blok->KundeObj && blok->KundeObj->Kommentar) return blok->KundeObj->Kommentar->GetValue();
  } catch (const std::exception&) {
    // An unreadable block gives no description.
  }
  return {};
}

void TZediLbNrDlg::KommentarSaved(const std::string& fileName, const std::string& kommentar) {
  try {
    uint16_t version = 0;
    auto blok = LoadZediKundeFromFile(fileName, version);
    if (!blok || !blok->KundeObj || !blok->KundeObj->Kommentar) return;
    blok->KundeObj->Kommentar->SetValue(kommentar);
    SaveZediKundeToFile(fileName, *blok);
  } catch (const std::exception&) {
    // The comment block holds the comment; the description stays as it was.
  }
}
