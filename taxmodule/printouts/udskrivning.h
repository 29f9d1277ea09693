// Producing the tax printouts: one printout built on a print form and previewed or printed in
// Danish or English (the dispatch), every chosen printout in a fixed order (print-all), and the
// entries of the pick list "Vis udskrift" with the printout each one shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "print/prtcanvas.h"
#include "print/stdzedikodeparser.h"

class THiPrintNT;
class TKundeBeregning;
class TKundeSession;
class TPrintGlobal;
class TProgPrint;
class TPrtPrinter;
struct TPrintValg;
struct TUdskriftMiljoe;

// Every printout the dispatch makes. The print-all and the pick list name them by this.
enum class TUdskrift : uint8_t {
  UdvidetSelvangivelse, BegraensetSelvangivelse, UdenlandskVirkIndk, UdenlandskIndk, HlpSkema,
  ForskudsSkema, KapitalForklaring, EjdSkema, EjendomDanske, EjendomUdenlandske, TabUnder, UdlignOrdn,
  ForskudsOpgoerelse, Aarsopgoerelse, Detaljeret, Koncentreret, DetaljeretEjendomme, Satser,
  DoedSelvangivelse, DoedOpsparetOverskud, DoedAarsopgoerelse, Underspecifikationer,
  Antal
};

// The print form one printout is built on and then previewed or printed from. The module's
// windows make it on the kit's print form, so the printouts themselves need no Qt.
class TUdskriftForm {
public:
  explicit TUdskriftForm(TProgPrint& progPrint) : ProgPrint(progPrint) {}
  virtual ~TUdskriftForm() = default;
  TUdskriftForm(const TUdskriftForm&) = delete;
  TUdskriftForm& operator=(const TUdskriftForm&) = delete;

  // The print component the printout writes through.
  TProgPrint& ProgPrint;
  // The header or footer sections of the user's definition in the language into HiPrint, their
  // codes expanded in the same language.
  virtual void AddHeaderFooterSections(THiPrintNT& hiPrint, bool english) = 0;
  // The built printout's sections, in place of the form's own.
  virtual void SetHiPrint(THiPrintNT& hiPrint) = 0;
  virtual void PrintDirect() = 0;
  // Preview; when the preview closes with "print", prints.
  virtual void PreviewAndPrint() = 0;
};

// Makes the print form of one printout of the run: on the run's printer and settings folder,
// with the header and footer codes of Kilde.
using TUdskriftFormFabrik =
    std::function<std::unique_ptr<TUdskriftForm>(TUdskriftMiljoe& m, const TZediKodeKilde& kilde)>;

// What a run of printouts works on: the open customer, its last computation, the printer and
// the print forms.
struct TUdskriftMiljoe {
  TUdskriftMiljoe(TKundeSession& s, TPrtPrinter& printer, TUdskriftFormFabrik nyForm)
      : Session(s), Printer(printer), NyForm(std::move(nyForm)) {}
  TKundeSession& Session;
  TPrtPrinter& Printer;
  TUdskriftFormFabrik NyForm;
  // The last computation: the results the printouts read.
  TKundeBeregning* Beregning = nullptr;
  // The open customer file, folder and name (the estate block is read from it).
  std::string KundeFil;
  // The header and footer codes.
  TZediKodeKilde Kilde;
  // Empty: the program's settings folder and the program folder's report texts.
  std::string SettingsFolder;
  std::string TekstMappe;
  // The print choice "leave out lines whose value is zero".
  bool IngenNulbeloeb = true;
  // Set by the print-all with the setting "Printing" off: the printouts share one print job.
  bool EtJob = false;
  // How a built printout is previewed; empty: the print form's preview, which prints on its
  // print command.
  std::function<void(TUdskriftForm& form)> Vis;
  // Told of every printout built (tests).
  std::function<void(TUdskrift art, uint8_t person, uint8_t sprog, const TPrintGlobal& p)> Bygget;
  // In place of the table's builders (tests).
  std::function<std::unique_ptr<TPrintGlobal>(TUdskrift art, const struct TUdskriftOpgave& o)> Bygger;
};

// What a builder gets: the run, the person, the language and the form it builds on.
struct TUdskriftOpgave {
  TUdskriftMiljoe& M;
  uint8_t Person;
  uint8_t Sprog;
  TUdskriftForm& Form;
  // The printout's common settings: its person, the form's header and footer, the report-text
  // folder and the zero-line choice.
  void Forbered(TPrintGlobal& p) const;
};

// Creates the printout, sets its variant fields and calls its entry operation with Sprog.
using TUdskriftBygger = std::unique_ptr<TPrintGlobal> (*)(const TUdskriftOpgave& o);

enum class TUdskriftSprog : uint8_t {
  Valgt,               // the run's language
  Dansk,               // Danish forms only
  DanskVedBoPerioder,  // Danish in the estate-periods case
};

struct TUdskriftDef {
  const char* Navn;           // the user's name of the printout
  TUdskriftBygger Byg;        // builds the printout for a print run
  bool GrafikAltid;           // lines and shades whatever the setting says
  TUdskriftSprog Sprog;
};
// The table (udskrifttabel.cpp): one entry per printout.
const TUdskriftDef& UdskriftDef(TUdskrift art);

// The estate-periods case of the computation set-up (returns for the interim or estate period).
bool ErBoPerioder(TKundeSession& s);

// Builds one printout for Person in Sprog (0 Danish, 1 English) on a print form of its own and
// prints it at once (Udskriv) or previews it. Raises what building or showing raises.
void Udskriv(TUdskriftMiljoe& m, TUdskrift art, uint8_t person, uint8_t sprog, bool udskriv);

// Prints (or previews) every printout of the choice in the fixed order. With the setting
// "Printing" off the printouts go into one print job. A failure is told once ("Der er opstået
// en fejl ved udskrivning." and its cause) and raised again; the printouts not built yet are
// skipped and named in one message at the end.
void UdskrivValgte(TUdskriftMiljoe& m, const TPrintValg& valg, bool udskriv);

// The jobs UdskrivValgte starts when it prints Valg, in their order: one per printout, each
// numbered for a file of its own, or with the setting "Printing" off the one job under its
// first printout's name. Nothing is built or printed.
std::vector<TPrtJob> UdskriftJobs(TUdskriftMiljoe& m, const TPrintValg& valg);

// The common printouts' person: the other one when person 1 lies in a divided estate and a
// person remains outside it.
uint8_t FaellesPerson(TKundeSession& s, uint8_t person);

// ---- The pick list ----
struct TVisPost {
  std::string Tekst;
  TUdskrift Art;
  uint8_t Person;  // the common printouts: 1, moved by FaellesPerson when shown
};
// The entries of the choice, in the list's order. The estate block is read into an object of
// its own.
std::vector<TVisPost> BygVisListe(TUdskriftMiljoe& m, const TPrintValg& valg);
// Previews the entry's printout in the choice's language.
void VisPost(TUdskriftMiljoe& m, const TPrintValg& valg, const TVisPost& post);
