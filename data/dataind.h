// The comma-file import of business figures: finding each business's file, reading it, checking
// every value and storing it into the business customer record or the business's own record,
// with a question before data the user entered is overwritten, and the log "VirkLoad.Log".
// It changes the records in place; keeping a copy for a roll-back, and saving, are the caller's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/impfile.h"
#include "data/virkrecord.h"

inline constexpr const char* cVirkLoadLog = "VirkLoad.Log";

// One business in the import dialog's list, in the order of the business records.
struct TLoadVirk {
  bool ImportVirk = true;
  std::string SENr;         // at most 8 characters
  std::string VirkNavn;     // at most 33 characters
  std::string DatafilNavn;  // empty when none was found
  uint8_t Procentdel = 100;
};

void InitLoadVirk(TLoadVirk& v);

// The share in per cent the last import of the business used (a double in the record's reserve).
double ImportAndel(const TVirkRecord& r);
void SetImportAndel(TVirkRecord& r, double andel);

// Section "ImportSettings" of KV.INI.
struct TImportIndstillinger {
  std::string Separatortegn = ",";
  std::string TekstIndikator = "\"";
  bool Silent = true;  // "Overskriv alle oplysninger"
  bool Delete = true;  // "Slet importfil efter import"
  std::string Extension = "frr";
};

// The extension the last import of this run used; "frr" until then.
const std::string& ImportExtension();
TImportIndstillinger LaesImportIndstillinger(const std::string& indstillingsMappe);
// Blank separator and qualifier become their defaults before they are written; the extension
// is kept for the rest of the run.
void SkrivImportIndstillinger(const std::string& indstillingsMappe, TImportIndstillinger& indst);

// The check of an entry as it is left: empty, or the error to show. An inactive entry passes.
std::string CheckLoadVirk(const TLoadVirk& v, int procentdel);

// The records an import works on: the business customer record and the businesses 1..N.
struct TVirkImportPoster {
  TVirkKundeRecord Kunde{};
  std::vector<TVirkRecord> Virk;
};

struct TDataindMiljoe {
  std::string IndstillingsMappe;  // holds KV.INI
  std::string DataAarMappe;       // the data folder of 2009
  std::string LogMappe;           // where "VirkLoad.Log" goes
  std::string KundeFilNavn;       // named in the log's first line
};

using TKommaLinjer = std::vector<std::unique_ptr<TImpLineObj>>;

class TDataind {
public:
  TDataind(TVirkImportPoster& poster, TDataindMiljoe miljoe);

  // Empty unless the number is eight digits other than "00000000" and the data folder holds
  // "<number>.<extension>" (any case; the first in name order).
  std::string FindDataFil(const std::string& seNr, const std::string& extension) const;
  // One entry per business record, appended in record order.
  void BuildLoadVirkList(std::vector<TLoadVirk>& list, const std::string& extension) const;
  // The file's lines of two fields, in file order; BadLines when a line was rejected or the file
  // could not be read.
  TKommaLinjer ReadCommaFile(const std::string& fileName, bool& badLines);
  static std::string FindKontoVaerdi(const TKommaLinjer& lines, uint16_t konto);
  // True when no file had a rejected line and no value was rejected.
  bool ImportCommaFiles(std::vector<TLoadVirk>& list, bool overwriteAll);

  // One per group; true when the line was accepted. VirkNr counts from 1. Alle is the group's
  // "all" answer to the overwrite question, kept per file by the caller.
  bool ImportStamKonti(int virkNr, int konto, const std::string& value, bool overwriteAll, bool& alle);
  bool ImportSkemaKonti(int virkNr, int konto, int& skemaTaeller, bool overwriteAll, double amount);
  bool ImportVSOKonti(int virkNr, int konto, bool& alle, bool overwriteAll, double amount);
  bool ImportPersonKonti(int konto, const std::string& value, bool& alle, bool overwriteAll);
  bool ImportKAOKonti(int konto, bool& alle, bool overwriteAll, double amount);
  bool ImportEjendomKonti(int virkNr, int konto, const std::string& value, bool overwriteAll, bool& alle);

  // Whether account 1000 may be stored; decided afresh for each business.
  bool CvrSeBeslutning = true;

private:
  void Log(const std::string& text, bool rewrite = false) const;
  // An error line of the current comma file: the first 100 go into the log, the rest
  // are counted, and LogFejlOversigt then writes "… og N fejl mere".
  void LogFejl(const std::string& text);
  void LogFejlOversigt();
  TVirkRecord& Virk(int virkNr);
  uint8_t Procentdel(int virkNr) const;

  TVirkImportPoster& Poster;
  TDataindMiljoe Miljoe;
  const std::vector<TLoadVirk>* Liste = nullptr;
  int FejlLogget = 0, FejlIkkeLogget = 0;
};
