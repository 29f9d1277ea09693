// The questions every computation, form and printout of the business module asks about the
// customer: the couple, the persons to treat and their schemes, the corrections after loading,
// and the start's copy of last year's printout header and footer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "business/core/virksession.h"

bool EjerandelKanDeles(const TVirkSession& s);
bool IsParFaellesKAO(const TVirkSession& s);
bool IsBeregningTilladt(const TVirkSession& s);
bool IsKAOPerson(const TVirkSession& s, int person);
bool IsPSLPersonGift(const TVirkSession& s, int person);
bool HarVSOPerson(const TVirkSession& s);
// Person 1's or person 2's scheme is Ordning, whether or not the person runs a business.
bool EnPersonHarOrdning(const TVirkSession& s, uint8_t ordning);
bool AlleVSO(const TVirkSession& s);
bool IsDispositionKomplet(const TVirkSession& s);
bool PersonHarVirksomhedsskema(const TVirkSession& s, int person);
bool HarVirksomhedsskema(const TVirkSession& s);

void GetVirkPersonRange(const TVirkSession& s, uint8_t& first, uint8_t& last);
bool PersonerMedOrdning(const TVirkSession& s, uint8_t ordning, uint8_t& first, uint8_t& last);
bool GetVSOPersoner(const TVirkSession& s, uint8_t& first, uint8_t& last);
bool GetKAOPersoner(const TVirkSession& s, uint8_t& first, uint8_t& last);
bool GetPSLPersoner(const TVirkSession& s, uint8_t& first, uint8_t& last);
std::string GetPersonNavn(const TVirkSession& s, int person);

// True when the share was changed. The share is a record's field: pass a copy and store it back.
bool SetDefaultEjerandel(const TVirkSession& s, uint8_t driftPerson, double& andel);
bool AdjustVirkData(TVirkSession& s);
// Copies: the dialog's working records of businesses 1..20 (nullptr for none).
bool MasterDataChanged(const TVirkSession& s, const std::array<const TVirkRecord*, cMaxVirk>& copies);
void ClearVirkVSOOplysninger(TVirkSession& s, int person);
bool PrintChoiceChanged(const TVirkSession& s, const uint8_t (&printValg)[2][10], const uint8_t (&printVirk)[cMaxVirk]);
// False after a warning when one spouse died and the estate was divided.
bool CheckBeregningMulig(const TVirkSession& s);

// The user's header and footer designs of the business printouts in UserFolder, never over an
// existing file: last year's (LastYearInstallFolder is last year's tax module's installation
// folder; empty: none) copied to this year's names, else the copies ShippedFolder (the program
// folder's settings, only read) holds.
void CopyHeaderFooterFiles(const std::string& lastYearInstallFolder, const std::string& shippedFolder,
                           const std::string& userFolder);

bool IsCtrlF5Key(uint16_t key, uint8_t shift);
bool IsAutoEnterKey(uint16_t key, uint8_t shift);
// The running program's setting "AutoEnter" under "Settings"; false when it is absent.
bool AutoEnterSetting();
