// The registry of the windows the business module's main window opens that other units supply:
// the entry windows, the business master data dialog, the three disposal dialogs, the result and
// simulation windows and dialogs, the print choice, the printer set-up, the comma-file import and
// the simulation engine. Each unit registers its part; until then the menu item that needs it
// stays disabled, whatever the customer's data allow.
#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

#include "business/core/vsoberegning.h"

class QWidget;
class TForm;
class TMainForm;

// The entry windows by their active-form codes. The VSO information per business is a modal dialog
// of the VSO window and has no place in the registry.
enum class TVirkIndtastArt : uint8_t {
  Basis = 1, Hovedtal = 2, Ejendom = 3, S569Ind = 4, VSOInd = 5, KAOind = 9,
  // The read-only result windows.
  // The disposal dialogs.
  DispVSO = 11, DispKAO = 12, DispPSL = 13,
  BeregnUlt = 16, BeregnZedi = 17, SimValg = 18, SimVis = 19, UnderVSOInd = 20
};
inline constexpr int cVirkIndtastKoder = 10;

// An entry window as the main window sees it: the window itself and its answers to the gates.
struct TVirkIndtastVindue {
  QPointer<QWidget> Vindue;
  // The window holds a change that its check has not passed yet.
  std::function<bool()> SkalKontrolleres;
  std::function<bool()> ErValid;
  // The help request of the main window's help handler (command, data); true when help is still
  // to be shown.
  std::function<bool(uint16_t command, long data)> Hjaelp;
};

// Makes the entry window for the person range (not shown yet); an empty window when it cannot.
using TVirkIndtastFabrik = std::function<TVirkIndtastVindue(TMainForm& form, uint8_t first, uint8_t last)>;

// The simulation kinds the main window starts (the engine's numbers).
enum : int {
  cSimAegtefaelle = 12, cSimAegtefaelleTop = 18, cSimOpsparet = 15, cSimOpsparetTop = 17, cSimPersonlig = 19,
  cSimPersonligTop = 20, cSimPersonligTopPI = 22
};

struct TVirkVinduesFabrikker {
  std::array<TVirkIndtastFabrik, cVirkIndtastKoder> Indtastning;
  TVirkIndtastFabrik& Indtast(TVirkIndtastArt art) { return Indtastning[static_cast<std::size_t>(art)]; }
  const TVirkIndtastFabrik& Indtast(TVirkIndtastArt art) const { return Indtastning[static_cast<std::size_t>(art)]; }

  // The business master data dialog, modal: true on OK, with the data stored.
  std::function<bool(TMainForm& form)> VirkStam;
  // The disposal dialogs, modal, for the person range: true on OK.
  std::function<bool(TMainForm& form, uint8_t first, uint8_t last)> DispVSO, DispKAO, DispPSL;
  // The print choice for the person range, and the printer set-up.
  std::function<void(TMainForm& form, uint8_t first, uint8_t last)> Udskriftsvalg;
  std::function<void(TMainForm& form)> Printervalg;
  // The year-end specifications and the tax computation windows (not shown yet).
  std::function<QWidget*(TMainForm& form, const TVSOKontoOversigt& oversigt, uint8_t first, uint8_t last)> BeregnUlt;
  std::function<TForm*(TMainForm& form, int antalPersoner)> BeregnZedi;
  // The tax computation window placed under the main window, as wide as it when Widen.
  std::function<void(QWidget& vindue, bool widen)> PlacerBeregnZedi;
  // The comma-file import, with the change notice and the save: true when it imported.
  std::function<bool(TMainForm& form)> CallImport;

  // The simulations: the deferred-tax rates dialog and the choice-of-scheme dialog (true on OK),
  // the bounds dialog of a family (1 spouse, 2 saved profit, 3 personal income; true on OK), the
  // engine's check of the bounds (false after its message), its computations (true when they
  // produced a result) and the windows that show them.
  std::function<bool(TMainForm& form)> DefinerUdskudteSatser;
  std::function<bool(TMainForm& form)> DefinerOrdningSimulering;
  std::function<bool(TMainForm& form, int kind, int familie, double& nedre, double& oevre)> SimuleringsGraenser;
  std::function<bool(TMainForm& form, int kind, int person, double nedre, double oevre)> KontrolGraenser;
  std::function<bool(TMainForm& form)> SimulerOrdning;
  std::function<bool(TMainForm& form, int kind, int person, double nedre, double oevre)> Simuler;
  std::function<QWidget*(TMainForm& form, int antalPersoner)> SimValg;
  std::function<QWidget*(TMainForm& form, int variant, int person, int kind)> SimVis;
};

TVirkVinduesFabrikker& VirkVinduer();
