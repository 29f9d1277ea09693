// The business module's hold on a customer's tax data: the fields it owns while it is active,
// the fields whose full-year amounts follow the business scheme, the scheme names, and the two
// tests that make the profit disposal due again.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/kundesession.h"

// The program's current company tax rate, per cent.
inline constexpr double cSelskabsskatSats = 25.0;
// Fields whose full-year amount depends on the business scheme.
inline constexpr int cVirkOrdningFelter[] = {237, 213, 488, 440, 431, 432};

bool IsVirkLockedFelt(int feltNr);
bool IsVirkLockedFeltStr(const std::string& feltNr);
// Whether any listed field has specification lines for the person and column; while the
// business module is active its fields are skipped, and numbers above 65535 count for nothing.
bool HasFeltLinesExceptVirk(TKundeSession& s, const std::vector<int>& feltNr, int person, int kolonne);
bool HasFeltLinesExceptVirkPairs(TKundeSession& s, const std::vector<std::pair<int, int>>& felter, int person,
                                 int kolonne);
// Whether the whole-year amount (column 1) of any listed field is not zero for the person.
bool AnyFeltNotZero(TKundeSession& s, const std::vector<int>& feltNr, int person);
// "237, 213, 488, 440, 431 og 432."
std::string FeltListText(const std::vector<int>& feltNr);
// Each listed field's full-year amount recomputed from the master data for the person.
void RecalcHelaarsFelter(TKundeSession& s, const std::vector<int>& feltNr, int person);
std::string VirkOrdningNavn(int ordning);
// The person's business scheme (field 0184).
int VirkOrdning(TKundeSession& s, int person);

// The business module holds the customer's business data.
bool VirkModulAktiv(TKundeSession& s);
// The profit disposal is marked as made.
bool VirkDispositionGjort(TKundeSession& s);
// At load: a disposal made with another company tax rate is due again for every person who is
// not under PSL.
void CheckVirkSelskabsskat(TKundeSession& s);

// The amounts the profit disposal rests on, per person: field 0217's whole-year amount and the
// capital income the business module's KAO figures are built on (the slot after field 0121).
struct TVirkGrundlag {
  double Felt0217 = 0, Efter0121 = 0;
  bool operator==(const TVirkGrundlag&) const = default;
};
using TVirkSnapshot = std::array<TVirkGrundlag, 2>;
TVirkSnapshot TakeVirkSnapshot(TKundeSession& s);
// After a computation: true when a KAO person's amounts differ from the snapshot. The caller
// shows the warning and clears the disposal-made marker.
bool IsOverskudsdisponeringForaeldet(TKundeSession& s, const TVirkSnapshot& snapshot);
// The warning of a due profit disposal.
inline constexpr const char* cNyOverskudsdisponering =
    "Der kan ikke foretages en skatteberegning før du har lavet en ny overskudsdisponering i Virksomhedsmodulet.";
