// "&Importér virksomhedsdata fra kommafil...": the import dialog over the open customer's
// businesses, the tidying of a kept import, and its save before the comma files go.
#pragma once

#include <string>
#include <vector>

#include "data/dataind.h"

class TMainForm;
class TVirkSession;

// True when an import was kept; the session's records are then up to date and SletFiler holds
// the comma files to delete once they are saved.
bool CallImport(TVirkSession& s, const TDataindMiljoe& miljoe, std::vector<std::string>& sletFiler);
// The menu item's work on the main window: the import, then the change notice and the save;
// true when an import was kept.
bool ImporterVirksomhedsdata(TMainForm& m);
// Registers it for "&Importér virksomhedsdata fra kommafil...".
void RegisterVirkImport();
