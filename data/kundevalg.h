// The customer list's commands without its window: loading and rebuilding the local list
// (KUNDELST.LST) and the archive list (ARKIVLST.LST), moving customers between the data area and
// the archive, releasing, deleting, the serial numbers of a customer, the sort and the searches.
// The list form shows what this holds and passes its dialogs in through the hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/kundelist.h"

inline constexpr const char* cLokalListeNavn = "KUNDELST.LST";
inline constexpr const char* cArkivListeNavn = "ARKIVLST.LST";
// The archive-list mark of a customer while it moves between the areas.
inline constexpr const char* cFlytteMaerke = "@@@";

enum class TKundeValgMode : uint8_t { Lokal = 1, Arkiv = 2 };
// What a delete removes of a customer: the choices of the delete dialog.
enum class TSletValg : uint8_t { AlleAar = 0, IndevaerendeAar = 1, Loebenumre = 2 };
enum class TJaNejAlle { Ja, Nej, Alle };

// A customer number as it may be used in file masks and names: no path, no wildcard, no ".".
bool IsPlainKundeId(const std::string& kundeId);
// Why KundeId cannot stand in a customer list, as a clause ("kundenummeret indeholder ..."); empty
// when it can.
std::string KundeIdHindring(const std::string& kundeId);
// Text on one line: a line break shown as "↵", another control character as "·".
std::string VisteTegn(const std::string& text);
// Upper case for the letters a to z only (initials and the text search).
std::string UpperAZ(const std::string& text);
// "dd/mm/yyyy" and "hh:nn" of a date-time; empty for 0.
std::string OptDatoDateText(TDateTime t);
std::string OptDatoTimeText(TDateTime t);

// The numbered error texts of the list ("Ugyldigt fejlnummer" for an unknown number).
std::string KundeValgFejlTekst(int number);
// The numbered message texts filled with Values in order ("Ugyldigt message-nummer" when unknown).
std::string KundeValgBeskedTekst(int number, const std::vector<std::string>& values);

class TKundeValg {
public:
  TKundeValg(const std::string& initials, const std::string& programTitle, uint8_t fullYear,
             char yearDigit, const std::string& yearLimit, const std::string& dataRoot,
             const std::string& dataYearFolder, const std::string& archiveRoot,
             const std::string& archiveYearFolder, bool yearLimitSwitch);

  // Sets the mode and the default year of entries found by the rebuild; then LoadList.
  void Prepare(TKundeValgMode mode, int16_t year, const std::string& yearDigit,
               const std::string& programTitle);
  // Reloads the mode's list file (empty when missing); false, with error 2 shown, when it cannot
  // be read: the text names the file and the cause, and that the list is built again from the
  // customer files (as its callers do). Shown once while the same file stays unreadable. Sets
  // HasKunder.
  bool LoadList();
  // Reads the mode's list file into List (empty when missing) without a word; false when it
  // cannot be read, with ListError saying why.
  bool ReadList();
  std::string ListError;
  // Rebuilds the mode's list from the customer files below its root and writes it into the list
  // file. False when there is no list file to build, or when it could not be written (shown, with
  // the file and the cause): List then holds the list that was built.
  bool Rebuild();
  // Writes one customer's entry into the local list file (created when missing), keeping a newer
  // year's name; on false the entry's WorkText holds why.
  bool UpdateEntry(TPrvdKundeBlockObj& entry);

  // The commands of the menu on a set of customers, in grid order.
  void Archive(const std::vector<std::string>& kundeIds);
  void Fetch(const std::vector<std::string>& kundeIds);
  void Release(const std::vector<std::string>& kundeIds);
  void Delete(const std::vector<std::string>& kundeIds);
  // The file to open for a customer of the local list; empty when none was chosen.
  std::string ChooseFile(const std::string& kundeId);
  // Items "<digit>#<comment>" of the customer's serial numbers in the mode's year folder.
  std::vector<std::string> LoebeNumre(const std::string& kundeId);

  // Sort field (a column of TPrvdKundeBlockObj::GetSortKey) and direction; Sort applies them.
  void Sort();
  // Heading tags 101..108 (the grid columns 0..7) and sort fields, both ways.
  static uint8_t SortFieldOfTag(int tag);
  static int TagOfSortField(uint8_t field);
  // The first-letter search; the row found, or Current when none.
  int FirstLetter(const std::string& letter, int current);
  // The text search from Start on; the row found or -1. ByNumber: on KundeId, else on Navn.
  int SearchText(const std::string& text, bool byNumber, int start) const;

  TKundeValgMode Mode = TKundeValgMode::Lokal;
  std::unique_ptr<TPrvdKundeListObj> List;
  std::string LokalListFile, ArkivListFile;  // ArkivListFile empty without an archive
  bool HasKunder = false;
  bool LbNrList = true;
  uint8_t SortField = 0;
  bool SortDesc = false;
  std::string LastLetter = "@";

  std::string Initials, ProgramTitle, YearLimit;
  uint8_t FullYear = 1;
  char YearDigit = '9';
  bool YearLimitSwitch = false;
  int16_t DefaultYear = 2009;
  std::string DataRoot, DataYearFolder, ArkivRoot, ArkivYearFolder;  // each ends in "/" or is empty

  // Hooks the window fills; each has a plain default (prompts or no choice).
  // The delete dialog: false when cancelled.
  std::function<bool(const std::string& name, bool allowYear, bool allowSerials, TSletValg& choice)>
      AskSletValg;
  // The serial-number list dialog: chosen digits, empty when cancelled.
  std::function<std::string(const std::string& caption, bool multi,
                            const std::vector<std::string>& items)>
      ChooseLoebeNumre;
  // A Yes/No/All question.
  std::function<TJaNejAlle(const std::string& text)> AskJaNejAlle;
  // The notice while the list is rebuilt ("" hides it), and the file history's forgetting.
  std::function<void(const std::string& text)> Notice;
  // The progress window of the archive check while the archive list is rebuilt: shown with its
  // caption, hidden with "" (the steps are reported through the prompt).
  std::function<void(const std::string& caption)> Fremdrift;
  std::function<void(const std::string& fileName)> FileRemoved;
  // Set when the window the list runs in is freed (the program's end, under one of the command's
  // questions) while a command on several customers runs: the command stops at its next step,
  // asking nothing more and changing no further file. The window keeps the list alive until then.
  bool WindowGone = false;

  std::string ListFile() const;
  std::string Root() const;
  std::string YearFolder() const;
  std::string YearText() const;

private:
  std::string ToldUnreadable;  // the list file whose refusal was shown last
  void Fejl(int number, const std::string& detail = {}) const;
  void Besked(int number, const std::vector<std::string>& values) const;
  bool AskBesked(int number, const std::vector<std::string>& values) const;
  std::unique_ptr<TPrvdKundeBlockObj> ReadEntry(const std::string& listFile, const std::string& id);
  bool ArchiveOne(const std::string& id);
  bool FetchOne(const std::string& id);
  void ReleaseOne(const std::string& id);
  // False when the remaining customers are not to be deleted.
  bool DeleteOne(const std::string& id, std::optional<TSletValg> given, bool many, bool& yesToAll);
  void ScanFolder(const std::string& folder, int year, int& count, int depth);
  void Merge(std::unique_ptr<TPrvdKundeBlockObj> entry);
  // Why a customer cannot be moved: the fetch's messages (120/130) or the archive's (110/111).
  void ReportTaken(int ownNumber, int otherNumber, const TPrvdKundeBlockObj& e) const;
  std::unordered_map<std::string, TPrvdKundeBlockObj*> Index;  // by KundeId while rebuilding
};

// ---- list-file writes under the list's update lock -------------------------------------------

enum class TCasResult { Done, Changed, Failed };

// Replaces the entry of Entry's KundeId in the list file when its current state is Expected
// (nullptr: no entry; otherwise an entry whose OptOpr is Expected's OptOpr), creating the file
// when missing, as one step under the list's lock. Failed: ErrorText of List holds why.
TCasResult SwapKundeEntry(TPrvdKundeListObj& list, const std::string& fileName,
                          const std::optional<std::string>& expectedOptOpr,
                          TPrvdKundeBlockObj* entry);
// Writes or removes an entry under the list's lock (a missing file is created for a write).
bool WriteKundeEntry(TPrvdKundeListObj& list, const std::string& fileName, TPrvdKundeBlockObj& entry);
bool RemoveKundeEntry(TPrvdKundeListObj& list, const std::string& fileName, const std::string& id);
