// The open customer of the accounts module: its accounts block, the customer file it is saved
// in, the standard-text store, the operator and the master data that the summations and
// statements read. One session per open customer; tests make a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/prbeskeder.h"
#include "accounts/core/statements/grontark.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/core/summaries/sumbank.h"
#include "accounts/core/summaries/sumfremmedkap.h"
#include "accounts/core/summaries/sumforbrug.h"
#include "accounts/core/summaries/sumubeskattet.h"
#include "accounts/core/summaries/sumaktiv.h"
#include "accounts/core/summaries/sumanpart.h"
#include "accounts/core/summaries/sumejendom.h"
#include "accounts/core/summaries/sumindkudl.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/core/summaries/sumprioritet.h"
#include "accounts/core/summaries/sumvirktal.h"
#include "accounts/core/summaries/sumhenlag.h"
#include "accounts/core/summaries/virkdata.h"
#include "accounts/core/summaries/sumvpapir.h"
#include "base/objlist.h"
#include "data/berparamrec.h"
#include "data/firmaoplrec.h"
#include "data/kundesession.h"
#include "data/stamdata.h"
#include "data/stamdatarec.h"
#include "data/virkkunde.h"

// How the accounts of the customer file were found.
enum class TPRKundeAabning {
  Ny,             // the file holds no accounts block: a new, empty one is open
  Indlaest,       // the block was read
  VersionAfvist,  // the header gives the block a version this program does not read
  IkkeLaest       // the block is there but gave nothing
};

class TPRKundeSession {
public:
  TPRKundeSession() = default;
  TPRKundeSession(const TPRKundeSession&) = delete;
  TPRKundeSession& operator=(const TPRKundeSession&) = delete;

  // The open block's accounts; a block must be open.
  TRKundeObj& Kunde() const;

  // Opens the accounts of KundeFil as a customer is opened: without the bookmark "PRKUNDE" a new
  // block, else the header's version for the block checked (Version gets it) before the block is
  // read. The block held so far is given up first, and the file is checked as every module checks
  // a customer file it opens (CheckKundeFil): one that is no customer file or is damaged raises
  // with the file named. On a refusal none is open. Errors of reading the file pass to the
  // caller. The accounts loaders must be registered.
  TPRKundeAabning LoadPRKunde(int16_t& version);

  std::unique_ptr<TPrvdPRKundeObj> CurrentPRKunde;
  std::string KundeFil;     // the open customer file, where the block is saved
  std::string StdTekstFil;  // the standard-text store
  std::string OperatoerInitialer;
  TStamdataRec StamData{};  // the open customer's master data, read at opening
  TObjList HintListe;       // the input tips the shell shows

  // The summaries by kind, this year and (Ex) last year: filled on demand, never saved. A form
  // owns its slot while open; a builder borrows one through TSumSlotGuard.
  std::unique_ptr<TSumBankMlmObj> SumBankMlm, SumBankMlmEx;
  std::unique_ptr<TSumBankRntObj> SumBankRnt;
  std::unique_ptr<TSumLikvidMidlObj> SumKontanter, SumKontanterEx;
  std::unique_ptr<TSumFremmedKapObj> SumTilgodehavender, SumTilgodehavenderEx;
  std::unique_ptr<TSumFremmedKapObj> SumAndenGaeld, SumAndenGaeldEx;
  std::unique_ptr<TSumUbeskattetObj> SumUbeskattet, SumUbeskattetEx;
  std::unique_ptr<TSumForbrugObj> SumForbrug, SumForbrugEx;

  // Properties, mortgages, assets and partnership shares: this year's, last year's (SidsteAar)
  // and the summaries of their detail forms.
  std::unique_ptr<TSumEjendomObj> SumEjendomme, SumEjendommeSidsteAar;
  std::unique_ptr<TSumUdlejObj> SumUdlejning, SumUdlejningSidsteAar;
  std::unique_ptr<TSumAnskSalgObj> SumAnskSalg;
  std::unique_ptr<TSumTilAfgObj> SumEjdTilAfg;
  std::unique_ptr<TSumPrioritetObj> SumPrioriteter, SumPrioriteterSidsteAar;
  std::unique_ptr<TSumPriKursObj> SumPriKurs;
  std::unique_ptr<TSumPriKreditObj> SumPriKredit;
  std::unique_ptr<TSumPriOptIndObj> SumPriOptag, SumPriIndfri;
  std::unique_ptr<TSumAktivObj> SumAktiver, SumAktiverSidsteAar;
  std::unique_ptr<TSumTilAfgObj> AktivTilAfgSum, AktivKapitalSum, AktivDriftSum;
  std::unique_ptr<TSumAnpartObj> SumAnparter, SumAnparterSidsteAar;
  std::unique_ptr<TSumTilAfgObj> SumAnpartBevaegelser;
  // The securities' summaries, and the trade forms' sum lines by kind.
  std::unique_ptr<TSumObligationObj> SumObligationer, SumObligationerSidsteAar;
  std::unique_ptr<TSumPantebrevObj> SumPantebreve, SumPantebreveSidsteAar;
  std::unique_ptr<TSumAktieObj> SumAktier, SumAktierSidsteAar;
  std::unique_ptr<TSumInvesteringObj> SumInvesteringer, SumInvesteringerSidsteAar;
  std::unique_ptr<TSumVPapirTilAfgObj> SumObligationHandler, SumPantebrevHandler, SumAktieHandler, SumInvesteringHandler;
  // A person's income and deduction kinds, summed for the person the form shows: the wage,
  // seafarer and deduction summaries, the jubilee summary, the one line that the benefits and the
  // recaptured depreciation share, and the shifted-income table.
  std::unique_ptr<TSumLonIndkObj> SumLonIndk, SumSoIndk;
  std::unique_ptr<TSumFradrObj> SumFradragPersIndk, SumLigningsFradrag;
  std::unique_ptr<TSumJubiIndkObj> SumJubiIndk;
  std::unique_ptr<T3KolonneObj> Sum3Kolonne;
  std::unique_ptr<TSumForskudtIndkObj> SumForskudtIndk;
  std::unique_ptr<TSumUdlignObj> SumIndkomstUdligning, SumIndkomstUdligningSidsteAar;
  // The total rows of the four tax payment forms.
  std::unique_ptr<T4KolonneObj> SumZedi, SumZediAmbi, SumBZedi, SumBZediAmbi;
  // Business figures and reserves, this year and (Ex) last year.
  std::unique_ptr<TSumVirkTalObj> SumVirkTal, SumVirkTalEx;
  std::unique_ptr<TSumHenlagObj> SumHenlaeggelser, SumHenlaeggelserEx;
  // The business module's data read at opening (accounts/core/summaries/virkdata.h): the block, copies of
  // its customer record and businesses, and the identity table the merge codes read.
  std::unique_ptr<TPrvdVirkKundeObj> VirkKunde;
  std::unique_ptr<TVirkKundeRecord> VirkKundeRec;
  std::vector<TVirkRecord> VirkRecords;
  bool VirkDataLoaded = false;
  TVirkIdentiteter VirkIdentiteter;
  // The customer's securities come from the securities program: the records taken over from it
  // are left as they are. Set from the tax data when the customer is opened.
  bool ZediHarVaerdipapirModul = false;
  // The tax data mark the customer as kept in the business module too.
  bool ZediHarVirkModul = false;
  // The module's settings (CreatePRSettings) and what their handlers keep for the forms: the
  // input tips' setting, copies of AutoEnter and AlwaysMax, and the layout flag Zazizezoz.
  TPRSettingContainer Settings;
  TBooleanSetting* VisHint = nullptr;
  bool AutoEnter = false;
  bool AlwaysMax = false;
  bool Zazizezoz = false;
  // The notices about the customer's figures, each told once per fact and change.
  TPRNotices Notices;
  // The green sheet's table, filled by the statements while the shell's "Grønt ark" collects.
  TGrontArk GrontArk;
  // The shell's default principle for withdrawn saved surplus: 1 "Indkomst/kapitalforklaring",
  // 2 "Virksomhedsindkomst/indkomstopgørelse".
  uint8_t PlaceringHaevOpsOverskud = 1;
  // Last year's accounts while a carry-forward runs (accounts/core/takeover/sidsteaar.h).
  std::unique_ptr<TPrvdPRKundeObj> LastYearPRKunde;

  // The module's records for the whole run, allocated by InitGlobals and freed by DoneGlobals
  // (accounts/core/prglobals.h): the folders, the firm record of the print headers, the
  // computation set-up record and the customer's master-data object.
  std::unique_ptr<TGlobalRec> GlobalRec;
  std::unique_ptr<TFirmaOplRec> FirmaOpl;
  std::unique_ptr<TBerParamRec> BerParam;
  std::unique_ptr<TPrvdStamdataObj> CurrentStamdata;
  bool GlobalsInitialised = false;
  // What the windows lend the word-processor routines (accounts/core/texts/prtekstbehandling.h).
  TPRTekstVinduer TekstVinduer;
};

// The one save of the open customer's accounts: a new block when none is open, stamped with
// PRVersion, the operator's initials and today's day number, then written into KundeFil, busy
// meanwhile. A day outside 0..65534 raises before anything changes; a save the file refuses
// raises "Skrivning af kundefil lykkedes ikke: " and why, naming the file.
void SavePRKunde(TPRKundeSession& s);
// The stamping of that save alone, for a save that writes the block together with others.
TPrvdPRKundeObj& StampPRKunde(TPRKundeSession& s);
