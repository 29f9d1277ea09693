// The accounts module's records for the whole run: the folders, the firm record, the
// computation set-up record and the master-data object, allocated once at start-up and freed
// when the main window closes.
#pragma once

class TPRKundeSession;

// Allocates the folders, the firm record and the computation set-up record zero-filled, and a
// master-data object when none is held; a second call does nothing.
void InitGlobals(TPRKundeSession& s);
// Frees what InitGlobals allocated and clears the business data's loaded mark, so that a new
// InitGlobals starts afresh; does nothing when not initialised.
void DoneGlobals(TPRKundeSession& s);
