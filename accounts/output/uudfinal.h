// The statements' output: the chosen income statements, wealth statements and capital
// explanations, laid out by their print definitions, with the specifications they collect and
// the customer's texts between them, as one document that goes to the printer, the preview or
// an RTF file. Never shown: the print dialog, the preview list and the main window's statement
// items make one for an output, build, output and free it.
#pragma once

#include "accounts/printouts/printwordcontrol.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "accounts/core/statements/notetabel.h"
#include "accounts/core/statements/prprndef.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "data/skprobj.h"
#include "print/hiprntnt.h"
#include "print/prtparse.h"
#include "print/stdzedikodeparser.h"
#include "kit/printer/printkomp.h"

class TPRKundeSession;
class TRootNodeObj;
class TPrtPrinter;

// The statement kinds and the entries of a choice.
enum : uint8_t { skIndkomst = 0, skFormue = 1, skKapital = 2 };
// Index 0 joint, 1 person 1, 2 person 2.
using TPersonChoice = std::array<bool, 3>;

// The nine titles by kind and person ("Indkomstopgørelse - Fælles" is never offered).
const std::string& StatementTitle(uint8_t kind, uint8_t person);
// The kind and person of a title; false for any other entry (a text).
bool StatementOfTitle(const std::string& title, uint8_t& kind, uint8_t& person);

// 0 both persons or joint, 1 person 1 only, 2 person 2 only.
uint8_t GetPersonMode(const TPersonChoice& ind, const TPersonChoice& formue, const TPersonChoice& kap);
// The person the codes are filled for: 1 and 2 for modes 1 and 2, 0 otherwise.
inline uint8_t ParserPerson(uint8_t personMode) { return personMode == 1 || personMode == 2 ? personMode : 0; }
// No other statement title of the list stands after Title; false when Title is not in it.
bool IsLastStatement(const std::string& title, const std::vector<std::string>& list);
// A code value for an RTF text read by the print engine: the Danish letters and every other
// character above 127 as Windows-1252 escapes, "\", "{" and "}" escaped.
std::string DanishToRTF(const std::string& text);
// The part file of a text in Folder: named after the text, a "/" written as "_".
std::string TextPartFileName(const std::string& folder, const std::string& name);
// The header and footer codes of the person mode: one person's name and CPR number, or both.
TZediKodeKilde PersonModeKodeKilde(TZediKodeKilde kilde, uint8_t personMode);
// A header or footer cell for RTF output: the code between "#C" and "#c" ("HEADER4") becomes that
// cell of the definition (page kind 0 first page, 1 the others) as RTF, its literal text and code
// values escaped, date, time, page and page count as RTF fields; other text stays.
std::string RTFHeaderFooterCell(const std::string& definitionFile, bool footer, uint8_t pageKind,
                                const std::string& cellText, const TZediKodeKilde& kilde);

// The line-layout store of the statements with the context it reads; whoever opens an output
// makes one and builds it.
struct TPRLayoutStore {
  explicit TPRLayoutStore(TPRKundeSession& s);
  TPRLayoutStore(const TPRLayoutStore&) = delete;
  TPRLayoutStore& operator=(const TPRLayoutStore&) = delete;
  TPRPrintContext Context;
  TfPRPrnDf Store{&Context};
};

class TfUdFinal {
public:
  // Printer: the program's printer object, a PDF one in tests. SettingsFolder holds the header
  // and footer definitions.
  TfUdFinal(TPRKundeSession& s, TPRLayoutStore& layouts, TPrtPrinter& printer, const std::string& settingsFolder,
            bool withSpecifications);
  ~TfUdFinal();
  TfUdFinal(const TfUdFinal&) = delete;
  TfUdFinal& operator=(const TfUdFinal&) = delete;

  // The computation the statements are built on; null (the user told) ends the build.
  std::function<std::unique_ptr<TSkPrRecord>()> RequestSkatteberegning;

  // The chosen statements (and, with a list, the texts in its order) into HiPrintNT for the
  // printer or the preview; true when anything was printed. A failure is told once; false then.
  bool BuildDocument(const std::vector<std::string>* texts, bool useDefinitions, TPersonChoice ind,
                     TPersonChoice formue, TPersonChoice kap);
  // The same for RTF output, on the stored print definitions; texts become RTF sections.
  bool BuildRTFDocument(const std::vector<std::string>* texts, TPersonChoice ind, TPersonChoice formue,
                        TPersonChoice kap);
  // The shown statements of a definition being edited, filled for Person from Result, with their
  // specifications; true when anything was printed. A failure is told once; false then.
  bool BuildDefinitionDocument(TRootNodeObj& definition, uint8_t person, const TSkPrRecord& result);
  // 1 printer, 2 preview (its print button prints), 3 the RTF file RTFFileName. False, after
  // telling why, when the RTF file could not be written.
  bool Output(uint8_t kind);

  void AppendTextDocument(THiPrintNT& document);
  // The printed lines of the built document's body, as the report documents take them: each
  // line's cells, blank lines left out.
  TStatementLines PrintedLines() const;
  // Kind 0 income, 1 wealth, 2 capital: the tree of the print-definition file the setting names
  // inside "PrintDef", the default tree when there is none or it cannot be read (told).
  std::unique_ptr<TRootNodeObj> LoadPrintDefinition(uint8_t kind);
  bool AppendSpecifications();
  void ApplySpecPos();
  // With "MaksimerTekst": the third cell of the used layouts hidden when no line fills it.
  void ApplyMaksimerTekst();

  TPRKundeSession& Session;
  TPRLayoutStore& Layouts;
  TPRPrintContext Context;
  TPRSpecTable SpecFactory;
  TOpgKodeKilde OpgKilde;
  TFormPrint PrintForm;
  THiPrintNT HiPrintNT;
  bool WithSpecifications;
  std::unique_ptr<THiPrintNT> SpecDocument;
  std::set<std::string> LineNames;
  uint8_t TextCount = 0;
  uint8_t PersonMode = 0;
  std::unique_ptr<TKodeParser> TextParser;
  std::string RTFFileName;
  std::string RTFTextFolder;
  double HeaderFromEdge = 1.3, FooterFromEdge = 1.3;
  std::string HeaderFile, FooterFile;
  // The header and footer codes of both persons; the print form's follow the person mode.
  TZediKodeKilde Kilde;

private:
  bool Build(const std::vector<std::string>* texts, bool useDefinitions, bool rtf, TPersonChoice choices[3]);
  bool BuildStatementTrees(std::array<std::unique_ptr<TRootNodeObj>, 9>& trees, const TPersonChoice choices[3]);
  void CollectLineNames(std::array<std::unique_ptr<TRootNodeObj>, 9>& trees, const TPersonChoice choices[3]);
  // The text of a list entry: a customer text by name, else a standard text's file; empty when none.
  std::string TextOfEntry(const std::string& entry) const;
  void Reset();
};


class TWordControl;
struct TWordPrintSettings;

// How a document goes through the word processor.
enum class TWordRoute : uint8_t { Print, Preview, Save };
// The built document written as RTF (for Save into RTFFileName, otherwise into a new "P09" file of
// the private temporary folder), opened in the word processor with its bookmarks filled, then
// printed with Settings, shown and waited for, or saved. False, after telling why, when the word
// processor cannot be started or the document not be written, opened or printed.
bool OutputThroughWord(TfUdFinal& output, TWordControl& word, TWordRoute route, const TWordPrintSettings& settings);
