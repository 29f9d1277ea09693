// The accounts' standard and customer documents.
#include "accounts/core/texts/tekstdokument.h"

#include <algorithm>
#include <filesystem>

#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/prkodekilde.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "base/exception.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

const TDokumentParametre cTekster{
    TDokumentArt::Tekst,
    "Tekster",
    "Standardtekster",
    "Kundetekster",
    " Tekster ",
    " Tekster ",
    "Brug <Shift>+<Pil ned/Pil op> for at markere flere tekster",
    "Indtast et navn til den nye tekst",
    "%s er skrivebeskyttet. Ønskes teksten slettet?",
    "%s findes allerede på kunden. Ønskes teksten overskrevet?",
    "%s kunne ikke åbnes. Teksten er allerede åben i et andet vindue",
    "%s kunne ikke læses efter redigeringen. Kundens tekst er ikke ændret",
    false,
    false,
    10900,
    10902, 10903, 10904, 10905, 10906};

const TDokumentParametre cArbejdsplaner{
    TDokumentArt::Arbejdsplan,
    "Arbejdsplan",
    "Standard",
    "Kunde",
    " Arbejdsplan standard",
    " Arbejdsplan kunde",
    "Brug <Shift>+<Pil ned/Pil op> for at markere flere arbejdsplaner",
    "Indtast et navn til den nye arbejdsplan",
    "%s er skrivebeskyttet. Ønskes arbejdsplanen slettet?",
    "%s findes allerede på kunden. Ønskes arbejdsplanen overskrevet?",
    "%s kunne ikke åbnes. Arbejdsplanen er allerede åben i et andet vindue",
    "%s kunne ikke læses efter redigeringen. Kundens arbejdsplan er ikke ændret",
    true,
    true,
    10901,
    10907, 10908, 10909, 10905, 10906};

// The end of the name before its first ".rtf", npos without one.
std::size_t RtfPos(const std::string& fileName) { return UpperStr(fileName).find(".RTF"); }

// The text of the customer's document, through the bytes as they are stored.
TObjString* Dokument(TObjStringList& liste, int32_t index) {
  return dynamic_cast<TObjString*>(liste.GetObject(static_cast<int16_t>(index)));
}

void Fortael(TTekstRedigering udfald, const TDokumentParametre& p, const std::string& name) {
  if (udfald == TTekstRedigering::IkkeAabnet) ShowError(MedNavn(p.AlleredeAaben, name));
  else if (udfald == TTekstRedigering::IkkeLaest) ShowError(MedNavn(p.IkkeLaest, name));
}

}  // namespace

TTekst::TTekst(const std::string& fileName) {
  std::error_code ec;
  if (!fs::exists(fileName, ec)) throw Exception("Filen blev ikke fundet: " + fileName);
  FileName = fileName;
  const std::string base = fs::path(fileName).filename().string();
  Name = base.substr(0, RtfPos(base));
}

bool TTekst::IsReadOnly() const {
  std::error_code ec;
  const fs::file_status st = fs::status(FileName, ec);
  return !ec && fs::exists(st) && (st.permissions() & fs::perms::owner_write) == fs::perms::none;
}

void TTekst::SetReadOnly(bool readOnly) const {
  std::error_code ec;
  if (!fs::exists(FileName, ec)) return;
  if (readOnly)
    fs::permissions(FileName, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
  else
    fs::permissions(FileName, fs::perms::owner_write, fs::perm_options::add, ec);
  if (ec) throw Exception("Skrivebeskyttelsen af " + FileName + " kunne ikke ændres: " + ec.message());
}

std::string MedNavn(const char* format, const std::string& name) {
  std::string t = format;
  const std::size_t at = t.find("%s");
  if (at != std::string::npos) t.replace(at, 2, name);
  return t;
}

const TDokumentParametre& DokumentParametre(TDokumentArt art) {
  return art == TDokumentArt::Tekst ? cTekster : cArbejdsplaner;
}

std::string StandardFolder(TDokumentArt art) {
  return art == TDokumentArt::Tekst ? GetTextsFolder() : GetWorkPlanFolder();
}

std::string UserStandardFolder(TDokumentArt art) {
  return art == TDokumentArt::Tekst ? GetUserTextsFolder() : GetUserWorkPlanFolder();
}

std::vector<std::unique_ptr<TTekst>> ListStandard(TDokumentArt art) {
  std::vector<std::unique_ptr<TTekst>> items;
  std::vector<std::string> names;
  // The user's first: one of the program folder's of the same name gives way.
  const std::vector<std::string> folders{UserStandardFolder(art), StandardFolder(art)};
  for (const std::string& folder : folders) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = UpperStr(it->path().filename().string());
      if (!it->is_regular_file(ec) || name.size() < 4 || name.compare(name.size() - 4, 4, ".RTF") != 0) continue;
      if (std::find(names.begin(), names.end(), name) != names.end()) continue;
      names.push_back(name);
      if (art == TDokumentArt::Tekst) items.push_back(std::make_unique<TTekst>(it->path().string()));
      else items.push_back(std::make_unique<TArbPlan>(it->path().string()));
    }
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return CompareTextDa(a->Name, b->Name) < 0; });
  return items;
}

TObjStringList& KundeDokumenter(TRKundeObj& kunde, TDokumentArt art) {
  std::unique_ptr<TObjStringList>& liste = art == TDokumentArt::Tekst ? kunde.KundeTekster : kunde.Arbejdsplaner;
  if (!liste) liste = std::make_unique<TObjStringList>();
  return *liste;
}

bool GyldigtDokumentNavn(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool EditKundeDokument(TPRKundeSession& s, TDokumentArt art, const std::string& name) {
  const TDokumentParametre& p = DokumentParametre(art);
  TObjStringList& liste = KundeDokumenter(s.Kunde(), art);
  const int32_t index = liste.IndexOf(name);
  if (index < 0) return false;
  TObjString* dok = Dokument(liste, index);
  std::string tekst = dok ? dok->GetBytes() : std::string();
  if (p.Koder) ReplaceStatementCodes(s, tekst);
  const TTekstRedigering udfald = EditTextInWordProcessor(s, name, tekst);
  Fortael(udfald, p, name);
  if (udfald != TTekstRedigering::Redigeret) return false;
  if (!dok) {
    auto ny = std::make_unique<TObjString>();
    dok = ny.get();
    liste.ReplaceObject(static_cast<int16_t>(index), std::move(ny));
  }
  dok->SetBytes(tekst);
  return true;
}

bool CreateKundeDokument(TPRKundeSession& s, TDokumentArt art, const std::string& name) {
  TObjStringList& liste = KundeDokumenter(s.Kunde(), art);
  if (liste.IndexOf(name) >= 0) return false;
  std::string tekst;
  const TTekstRedigering udfald = EditTextInWordProcessor(s, name, tekst);
  Fortael(udfald, DokumentParametre(art), name);
  if (udfald != TTekstRedigering::Redigeret) return false;
  auto dok = std::make_unique<TObjString>();
  dok->SetBytes(tekst);
  liste.AddOwnedObject(name, std::move(dok));
  return true;
}

void EditChosenWorkPlan(TPRKundeSession& s) {
  const std::string valgt = ChooseWorkPlan(s);
  if (!valgt.empty()) EditKundeDokument(s, TDokumentArt::Arbejdsplan, valgt);
}
