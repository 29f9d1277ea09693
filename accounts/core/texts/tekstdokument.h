// The accounts' free documents: standard texts and standard work plans as RTF files of the
// program folder, and the customer's own texts and work plans inside the accounts data. The two
// kinds behave alike; what differs (folder, customer list, the words of the messages, whether
// the statement codes are filled in) is the kind's table.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TObjStringList;
class TRKundeObj;
class TPRKundeSession;

enum class TDokumentArt { Tekst, Arbejdsplan };

// One standard document file.
class TTekst {
public:
  // Raises "Filen blev ikke fundet: <path>" when there is no such file.
  explicit TTekst(const std::string& fileName);
  virtual ~TTekst() = default;
  // The file's name up to its first ".rtf" (any letter case).
  std::string Name;
  std::string FileName;
  // Read-only is the file's write permission: set takes away every write bit, clear gives the
  // owner's back. A missing file is not read-only and is left alone.
  bool IsReadOnly() const;
  void SetReadOnly(bool readOnly) const;
};

// A standard work plan.
class TArbPlan : public TTekst {
public:
  using TTekst::TTekst;
};

// What differs between the two kinds.
struct TDokumentParametre {
  TDokumentArt Art;
  const char* Caption;
  const char* StdTab;
  const char* KundeTab;
  const char* StdGruppe;
  const char* KundeGruppe;
  const char* StdHint;
  const char* NavnPrompt;
  const char* SletSkrivebeskyttet;  // "%s er skrivebeskyttet. ..."
  const char* Overskriv;            // "%s findes allerede på kunden. ..."
  const char* AlleredeAaben;        // "%s kunne ikke åbnes. ..."
  const char* IkkeLaest;            // the edited file could not be read back
  bool Koder;                       // the statement codes are filled in before editing
  bool LaesStdIgen;                 // the standard list is read again after an edit
  long HelpContext;
  long HelpVis, HelpOpret, HelpSlet, HelpTilKunde, HelpSkrivebeskyttet;
};
const TDokumentParametre& DokumentParametre(TDokumentArt art);
// One of the table's texts with the document's name in place of its "%s".
std::string MedNavn(const char* format, const std::string& name);

// The program folder's folder of the kind's standard files (found without regard to case; only
// read), and the user's, where new ones and last year's go.
std::string StandardFolder(TDokumentArt art);
std::string UserStandardFolder(TDokumentArt art);
// Every ordinary "*.rtf" file of the kind's two folders as an item of its class, the user's
// before the program folder's of the same name, sorted by name without regard to letter case.
// Nothing when the folders are missing.
std::vector<std::unique_ptr<TTekst>> ListStandard(TDokumentArt art);
// The customer's list of the kind: names, each with its RTF text attached (a TObjString).
TObjStringList& KundeDokumenter(TRKundeObj& kunde, TDokumentArt art);

// Whether Name can be a document's file name: not empty, no folder separator, not "." or "..".
bool GyldigtDokumentNavn(const std::string& name);

// The customer's document Name opened in the word processor (codes filled in for work plans)
// and the edited text stored. False, after telling the user, when the file could not be made
// (open in another window) or not be read back: the stored text stays then.
bool EditKundeDokument(TPRKundeSession& s, TDokumentArt art, const std::string& name);
// A new, empty customer document Name edited in the word processor and appended with what
// was written. False when the customer has that name already, or, after telling the user, when
// the file could not be made or read back.
bool CreateKundeDokument(TPRKundeSession& s, TDokumentArt art, const std::string& name);
// "&Arbejdsplan kunde": the customer's work plan chosen (ChooseWorkPlan) and edited.
void EditChosenWorkPlan(TPRKundeSession& s);
