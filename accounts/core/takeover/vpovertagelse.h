// The take-over of the securities program's holdings: the hand-over block "ANLAEG2PR" of the
// open customer file is merged into the share, bond and investment-certificate lists, one record
// per holding, and taken-over records that the program no longer reports are removed.
#pragma once

#include <cstdint>
#include <string>

#include "accounts/core/records/anlaeg2pr.h"

class TPRKundeSession;
class TRKundeObj;
class TVPapirObj;

// The accounts module's check of the hand-over block: the version is recorded for the holdings'
// readers (the base does that before it checks), then the base's band of 420 and at most 420.
class TKVPRKVAnlValidator : public TAPData2PrValidatorObj {};

// Kinds of FindAnlaegVaerdipapirPos.
inline constexpr int cVPAktier = 0;
inline constexpr int cVPObligationer = 1;
inline constexpr int cVPInvBeviser = 2;

// Reads the open customer file's hand-over block and takes its three lists over into the open
// accounts; nothing is written. No block, or a refused version: nothing changes. A holding whose
// share the reader refuses raises its message before anything changes.
void TakeOverVaerdipapirer(TPRKundeSession& s);
// The take-over as the main window runs it: a hand-over the reader refuses is shown as its
// message, written to the fault file, and leaves the accounts as they were, so that the customer
// still opens. False then.
bool TakeOverVaerdipapirerMedBesked(TPRKundeSession& s);
void TakeOverAktier(TRKundeObj& k, const TAPData2PrObj& blok);
void TakeOverObligationer(TRKundeObj& k, const TAPData2PrObj& blok);
void TakeOverInvBeviser(TRKundeObj& k, const TAPData2PrObj& blok);

// The first taken-over record, from item 0, with exactly that code and person-1 share; null when
// none.
TVPapirObj* FindTakenOverPapir(const std::string& kode, int64_t andel, const TObjList& liste);
// The first holding of the kind with that code whose rounded share is Andel; -1 when none.
// Another kind raises "FindAnlaegVaerdipapirPos: Værdipapirtypen er ikke håndteret".
int32_t FindAnlaegVaerdipapirPos(const std::string& kode, int64_t andel, int art, const TAPData2PrObj& blok);
