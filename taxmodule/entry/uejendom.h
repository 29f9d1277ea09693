// The property entry "Ejendomme": one tab per property of the customer and six pages for the
// property of the current tab (location and valuation, purchase and sale, rise limitation,
// letting and business use, a home abroad, supplementary lines).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/ejendom.h"
#include "data/kundesession.h"
#include "kit/windows/udyntab.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKomNavnComboBox;
class TKomNrComboBox;
class TNotebook;
class TOvcPictureFieldEx;
class TPictureField;
class TPostByKomLink;

// The tax data block's property lines as property objects, and back (the block's list is
// refilled in list order).
void CopyEjendommeToList(TKundeSession& s, TBusinessObjList& list, const TEjendomKontekst& kontekst);
void CopyListToEjendomme(TKundeSession& s, const TBusinessObjList& list);
// The context the property objects of the open customer check themselves in.
TEjendomKontekst EjendomKontekst(TKundeSession& s);

// Carry-over kinds of the three carry-over buttons.
inline constexpr int32_t cOverfoerFastfrosset = 1;
inline constexpr int32_t cOverfoerEjdVaerdiZedi = 2;

class TfEjendom : public TfDynamicTab {
  Q_OBJECT
public:
  TfEjendom(QWidget* owner, TKundeSession& s, TBusinessObjList& list, TPostByKomLink* kommuner);

  // The main window's services: whether the customer is named, the carry-over of one
  // property's figures (kind, source year, property number; true with Rec filled), and the
  // foreign-income entry behind "Ny/rediger" of the country link.
  std::function<bool()> KundeNavngivet;
  std::function<bool(int32_t kind, int sourceYear, uint16_t ejendomNr, TEjendomRec& rec)> Overfoer;
  std::function<void()> UdenlandskIndkomst;

  void LoadData(TBusinessObj* obj) override;
  void SaveData(TBusinessObj* obj) override;
  // Inserted and deleted properties count as changes too.
  bool IsModified() override { return Changed || RecordsChanged; }
  void FocusField(int32_t fieldNo) override;
  bool ShowWarning(const std::string& text) override;
  TBusinessObj* AddRecord() override;
  void DeleteRecord(TBusinessObj*& rec) override;
  int RecordCount() override;
  TBusinessObj* GetRecord(int index) override;
  bool CheckCurrent() override;
  void btnOKClick() override;

  // Field handlers (leaving a field, changing a choice), public for the window's callers.
  void FieldEnter(QWidget* w);
  void FieldExit(QWidget* w);
  void ChoiceChanged(QComboBox* c);
  void btnKapLandClick();
  void btnOverfoerClick(int32_t kind, int sourceYear);
  TEjendom* Current();

  bool Changed = false;
  bool TypeChanged = false;
  bool ClosingWithOK = false;
  std::string EnteredText;
  std::string YearText = "2009";
  uint16_t DefaultStart = 0, DefaultEnd = 0, DefaultKoebsaftale = 0;

  TNotebook* OvcEjdNotebook;
  // Page 0
  QComboBox *cbEjdtype, *CbDanmark, *CbErhvervet, *cmbFredet, *cmbRegistreringToldZedi;
  QLineEdit* edtEjendomsnr;
  std::array<QLineEdit*, 4> EdtAdresse;
  TKomNrComboBox* KomNrComboBox;
  TKomNavnComboBox* KomNavnComboBox;
  TPictureField* meKoebsaftaleDato;
  TOvcPictureFieldEx *OvcPfAndel1, *OvcPfAndel2, *OvcPfManuelEjendomsvaerdi1, *OvcPfManuelEjendomsvaerdi2;
  TOvcPictureFieldEx* OvcpfAntalEjerboligvaerdier;
  TOvcPictureFieldEx *OvcpfEjdBerGrl2001, *OvcpfEjdBerGrl2002, *OvcpfEjdBerGrlAktuelAar;
  TOvcPictureFieldEx *OvcpfSamletVrd2001, *OvcpfSamletVrd2002, *OvcpfSamletVrdAktuelAar;
  TOvcPictureFieldEx *OvcPfVrdOmTilNyUdl, *OvcPfVrdOmTilNyUdlTidligere;
  QLabel* lblVaerdi;
  std::array<QLabel*, 6> lblGrundlag;  // the three dates of both value groups
  QWidget* pnlOmbygning;
  // Page 1
  QComboBox *cbOvertagetAktuelAar, *cbOvertagetAegtefaelle, *cbAfstaaetAktuelAar;
  TPictureField *meOvertagelsesdato, *meAfstaelsesdato, *meIndFlytDato, *meUdFlytDato;
  // Page 2
  QComboBox *CmbFastFrossetNedslag2002, *cmbBenyttetSidsteAar;
  TOvcPictureFieldEx *FastFrossetNedslag2002_1, *FastFrossetNedslag2002_2;
  TOvcPictureFieldEx *EjdVrdZediSidsteAar_1, *EjdVrdZediSidsteAar_2;
  QPushButton *btnOverfoer, *btnOverfoerSidsteAar, *btnOverfoerEjdVaerdiZedi;
  // Page 3
  TOvcPictureFieldEx *OvcpfVaerdiUdlejetDel, *OvcpfUdlejningDelAfBolig, *OvcpfUdlejningHeleBolig;
  TOvcPictureFieldEx *OvcpfErhvervsVaerdi, *OvcpfErhverAntalDage, *OvcpfUdlejningDage, *OvcpfUbeboeligDage;
  // Page 4
  QComboBox *cbLand, *cbLempelse;
  QLineEdit *edtLandText, *edtKapLand;
  QPushButton* btnKapLand;
  TOvcPictureFieldEx* OvcpfZediUdlandet1;
  TOvcPictureFieldEx *OvcpfKapIndkPers1, *OvcpfKapIndkPers2, *OvcpfKapIndkHelPers1, *OvcpfKapIndkHelPers2;
  TOvcPictureFieldEx *OvcpfKapIndkZediPers1, *OvcpfKapIndkZediPers2;
  TOvcPictureFieldEx *OvcpfFormueVaerdiPers1, *OvcpfFormueVaerdiPers2, *OvcpfFormueIndePers1;
  TOvcPictureFieldEx *OvcpfFormueIndePers2, *OvcpfFormueGaeldPers1, *OvcpfFormueGaeldPers2;
  std::array<QLabel*, 8> lblRubrik;
  // Page 5
  std::array<QLineEdit*, 4> EdtSupplerende;

protected:
  void FormShow() override;
  void FormActivate() override;
  void FormCloseQuery(bool& canClose) override;
  void TabControlChange() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void BuildPage0(QWidget* p);
  void BuildPage1(QWidget* p);
  void BuildPage2(QWidget* p);
  void BuildPage3(QWidget* p);
  void BuildPage4(QWidget* p);
  void BuildPage5(QWidget* p);
  void Watch(QWidget* w);
  void ApplyLayoutRules();
  bool WarningPass();
  void ResetToNew(TEjendom& e);
  void ShowMunicipalityName();
  void DateExit(TPictureField* f);
  void AndelExit(int person);
  void KapIndkExit(int person);
  void TypeExit();
  // The enabling rules, in the order the loading runs them.
  void RuleDanmark();
  void RuleKommune();
  void RuleLand();
  void RuleEnlig();
  void RuleBegraensning();
  void RuleOvertaget();
  void RuleUdenAegtefaelle();
  void RuleAfstaaet();
  void RuleFoer1998(bool changed);
  void RuleTofamilie();
  void RuleVaerdiTekst();
  void AllRules();
  bool Enlig();
  bool Ja(const QComboBox* c) const;
  int32_t LinkCode = 0;
  QWidget* FEntered = nullptr;
  bool FLukker = false;
  bool FLoading = false;

  TKundeSession& S;
  TBusinessObjList& List;
  TPostByKomLink* Kommuner;
};

// Opens the property entry for the open customer modally, writes the list back into the tax
// data and answers true; Changed when the user changed the properties and did not discard.
class TMainForm;
bool VisEjendomme(TMainForm& m, bool& changed);
void RegisterEjendomVinduer();
