// The master data dialog "Stamdata": the persons, their addresses, municipalities and rates,
// civil status, the income-year period, part-year and limited liability, a death in the year and
// the estate that follows; OK with the validation and what a confirmed change does to the rest
// of the customer, and the close question.
#pragma once

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/helaar.h"
#include "data/nystamdata.h"
#include "data/stamdatarec.h"
#include "data/zedikunde.h"
#include "kit/widgets/forms.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TByNavnComboBox;
class TKomNavnComboBox;
class TKomNrComboBox;
class TKundeRec;
class TNotebook;
class TPictureField;
class TPostByKomLink;
class TPostNrComboBox;
class TfSelvDefNy;
struct TBemaerkning;

// A titled group of radio buttons with one chosen item (-1: none); OnClick runs on the user's
// click, not when the program sets the index.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  TRadioGroup(const std::string& caption, const std::vector<std::string>& items, QWidget* parent);
  int ItemIndex() const;
  void SetItemIndex(int index);
  // As a click of the user on that item.
  void Click(int index);
  std::function<void()> OnClick;

private:
  std::vector<QRadioButton*> Buttons;
};

// What the dialog reaches of the open customer: its master-data block, the tax data and the
// estate, and the main window's state. The program's is made by the registration over the main
// window; tests supply their own.
class IStamDataKunde {
public:
  virtual ~IStamDataKunde() = default;
  // The master-data block's record, which OK and the close question use for the validation.
  virtual TStamdataRec& BlokRec() = 0;
  virtual TKundeRec& Kunde() = 0;
  virtual TPrvdZediKundeObj& ZediKunde() = 0;
  // A customer with valid master data is open.
  virtual bool KundeAaben() = 0;
  // The customer file in use (a temporary name for a customer without a file of its own).
  virtual std::string KundeFilNavn() = 0;
  virtual std::string KundeSti() = 0;
  virtual void NulstilBeregnet() = 0;
  // The computation's set-up from the master data, after every collection.
  virtual void InitBeregning() = 0;
  // The estate of the customer file and in memory.
  virtual void ClearSkiftetBoMemory() = 0;
  virtual bool SkiftetBoExists() = 0;
  virtual void LoadSkiftetBo() = 0;
  virtual void ClearAfdoedPersonData(int person) = 0;
  virtual void ResetSkiftetBoPerson(int person) = 0;
  virtual void ClearUdlandPerson(int person) = 0;
  // True when no person's estate record holds a value a tax-exempt estate resets.
  virtual bool CheckSkattefriBo() = 0;
  virtual void ResetSkattefriBo() = 0;
  virtual std::string SkattefriBoFelterTekst() = 0;
  // The customer's two dependency marks on the accounts and the business module.
  virtual void ClearModulAfhaengighed() = 0;
  // The tax data block holds a business computation record.
  virtual bool HarUdland() = 0;
  virtual void ResetVirkBeregning() = 0;
  // Recomputes the full-year amounts of persons 0 (both), 1 or 2 and saves the tax data.
  virtual void GenberegnHelaar(uint8_t personer) = 0;
  // A new customer not yet open that the user chose not to keep.
  virtual void NyKundeUaendret() = 0;
};

class TfStamData : public TForm {
  Q_OBJECT
public:
  TfStamData(QWidget* owner, uint16_t indkomstAar, double begrPct, IStamDataKunde& kunde,
             TPostByKomLink& link1, TPostByKomLink& link2);
  ~TfStamData() override;

  void SetStamdata(const TStamdataRec& rec);
  void GetStamdata(TStamdataRec& rec);
  bool StamdataChanged(const TStamdataRec& rec) const;
  // 0 stay, 1 accept, 2 discard.
  int ValiderStamdata();
  const TStamdataRec& RecordCopy() const { return FRec; }

  // ---- Handlers (the user's actions; tests call them as the user would) ----
  void TQOk1Click();
  void TQCancel1Click() { SetModalResult(TModalResult::mrCancel); }
  void edtCprnrP1Exit(int person);
  void edtCprnrChange(int person);
  void chkKirkeClick(int person);
  void chkSammeAdresseClick();
  void chkSammeAdresseExit();
  void rbGiftClick();
  void rbUgiftClick();
  void rbSamboendeClick();
  void BegrSkplChkClick();
  void DelAar1StartExit(TPictureField* field);
  void DelAarDatoChange();
  void DodPersonRadioClick();
  void BoetRadioClick();
  void skiftetBoArtRadioClick();
  bool onbStamdataPageChange();
  void onbStamdataPageChanged();
  void chkAutoKommuneClick(int person);
  void cbxKommuneNavnChange(int person);
  void cbxKommuneNrChange(int person);
  void btnSelvDefClick(int person);
  void chkSelvDefClick(int person);
  void GemKommBtnClick();
  // The municipality-not-found check of OK and Annuller.
  void CheckKommuneFindes();

  // ---- Controls ----
  TNotebook* onbStamdata;
  QPushButton *GemKommBtn, *TQOk1, *TQCancel1, *TQHelp1;
  std::array<QGroupBox*, 2> grpPerson;
  std::array<TPictureField*, 2> edtCprnr;
  std::array<QLineEdit*, 2> edtNavn, edtTastSelv, edtTelefon;
  std::array<QLabel*, 2> lblAlder, lblKommuneSats, lblKirkeSats;
  std::array<QCheckBox*, 2> chkKirke, chkEfterloen, chkAutoKommune, chkSelvDef, chkBegrDelAarOmregning;
  TNotebook* onbAdresse;
  std::array<std::array<QLineEdit*, 4>, 2> edtAdresse;
  std::array<TPostNrComboBox*, 2> cbxPostNr;
  std::array<TByNavnComboBox*, 2> cbxByNavn;
  std::array<TKomNavnComboBox*, 2> cbxKommuneNavn;
  std::array<TKomNrComboBox*, 2> cbxKommuneNr;
  std::array<QPushButton*, 2> btnSelvDef;
  QCheckBox *chkSammeAdresse, *chkGiftIAar, *chkSamlevUltimo;
  QRadioButton *rbGift, *rbUgift, *rbSamboende;
  std::array<QLabel*, 2> lblKirkeSkift;
  std::array<TPictureField*, 2> KirkeSkift, DelAarStart, DelAarSlut, DoedDato, SkaeringsDato;
  std::array<QLineEdit*, 2> edRevisorNavn, edRevisorTitel;
  TPictureField *RegnStart, *RegnSlut;
  std::array<TRadioGroup*, 2> DelAarPsl14;
  QCheckBox* BegrSkplChk;
  std::array<QLabel*, 2> lBegrPct, lBegrPctTegn;
  std::array<QComboBox*, 2> cbEfterlev, cbPgf48E;
  QGroupBox* grpDoedsfald;
  TRadioGroup *DodPersonRadio, *BoetRadio, *skiftetBoArtRadio, *SamlivRadio;
  QGroupBox* PeriodeAfdoedeGrpBx;
  QCheckBox* GiftIAarDodChk;

  // ---- Form state ----
  bool Aktiv = false;             // from FormShow until the dialog closes
  bool FeltFejl = false;          // a field refused its input: the next page change is refused
  bool LaeserBoArt = false;       // the loader sets the estate kind
  bool SammeAdresseAfvist = false;
  std::array<bool, 2> DelAarPerson{};
  // The field the dialog last put the focus in (the user's focus follows it when shown).
  QWidget* FokusFelt = nullptr;
  // The rates the labels show, per person: municipal, church, limited liability.
  std::array<double, 2> KommuneSats{}, KirkeSats{}, BegrSats{};
  // Shows the self-defined-rate dialog (tests answer it themselves).
  std::function<TModalResult(TfSelvDefNy&)> VisSelvDef;

  // Pages of the main notebook.
  enum { pgAdresse = 0, pgUdvidet = 1, pgDoedsbo = 2 };

protected:
  void FormShow() override;
  void FormActivate() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void BuildAdressePage(QWidget* page);
  void BuildUdvidetPage(QWidget* page);
  void BuildDoedsboPage(QWidget* page);
  QWidget* BuildAdresse(int p);
  TPictureField* DatoFelt(QWidget* parent, int x, int y);
  void Fokus(QWidget* w);
  void Vis(int page, QWidget* w);

  std::string AarTekst() const { return std::to_string(FAar); }
  std::string Start() const { return "01.01." + AarTekst(); }
  std::string Slut() const { return "31.12." + AarTekst(); }
  static std::string Tekst(const QLineEdit* e);
  static void SetTekst(QLineEdit* e, const std::string& t);
  std::string Cpr(int p) const;
  void SetCpr(int p, const std::string& digits);
  uint8_t Civilstand() const;  // 0 when no button is chosen
  bool Ugift() const;
  int Doed() const;  // the index of DodPersonRadio, 0 when none

  // Loading and collecting of the address part.
  void VisSatserFraRec(int p);
  void VisSatser(int p, uint16_t komNr);
  void VisSatsLabels(int p);
  void LoadAdresse(int p);
  void CollectAdresse(TStamdataRec& r, int p);
  void KopierAdresseTilPerson2();
  void RydAdressePerson2();
  void NulstilPerson2Identitet();
  bool Person2HarData() const;
  void AnvendUgift();
  void DeaktiverPerson2();
  void EnablePerson2(bool on);
  void VisKirkeLabel(int p);
  void VisAlder(int p);

  void BeregnDelAar();
  void BegrOmregning();
  void DoedsboRegler(bool doed);
  void KopierDoedsdatoer();
  void OpdaterDatoFarver();
  void FokusBemaerkning(const TBemaerkning& bem);
  bool FuresoeSpaerrer();
  // On OK: a postcode that does not lie in the chosen municipality is asked about, naming both,
  // so that the rate is chosen knowingly; false when the answer sends the user back to choose.
  bool KommuneUdenforPostNrBevares();
  // The question about person p's postcode outside the chosen municipality, empty when it lies in
  // it (or either is unknown, or the pair was kept already); Hjem the postcode's first municipality.
  std::string PostNrUdenforKommune(int p, uint16_t& hjem) const;
  // Leaving person p's postcode or town: the question at once; Nej takes the postcode's municipality.
  void PostNrForladt(int p);
  // The (postcode, municipality) pair per person that the user chose to keep.
  std::array<std::pair<uint16_t, uint16_t>, 2> FKommuneBevaret{};
  // The same pair as the dialog loaded it.
  std::array<std::pair<uint16_t, uint16_t>, 2> FKommuneLaest{};
  bool FPostSpoerges = false;
  bool ErStartFelt(const TPictureField* f) const;
  // The customer has a file of its own (not a temporary name).
  bool EgenFil();
  // The question with the buttons "&Gift" (Yes) and "&Samboende" (No).
  TModalResult AskCivilstand();
  // What a confirmed change does to the rest of the customer, given the values before.
  void Konsekvenser(const THelaarGrundlag& helaar, const std::array<bool, 2>& skiftet, uint8_t doedPerson,
                    uint32_t regnStart, uint32_t regnSlut, bool begr);

  uint16_t FAar;
  double FBegrPctStd;
  IStamDataKunde& FKunde;
  std::array<TPostByKomLink*, 2> Link;
  TStamdataRec FRec{};
  bool FLaeser = false;    // loading: the municipality boxes' changes keep the stored rates
  bool FKasseret = false;  // OK's validation answered No: closing asks nothing more
  // The close question is on the screen: the CPR field it takes the focus from was checked first.
  bool FLukSpoergsmaal = false;
  // A CPR field is being checked: the box it shows takes the focus, which checks it no second time.
  bool FCprTjekkes = false;
  // The window is activated: the civil state is shown again, the focus stays where the user left it.
  bool FAktiverer = false;
};

// Registers the dialog in the window registry: one instance for the program's run, over the main
// window's customer.
void RegisterStamData();
// The main window's master-data dialog; none before it was first needed.
TfStamData* StamDataDialog();
