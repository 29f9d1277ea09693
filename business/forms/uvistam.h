// The business master data dialog "Virksomhedsstamdata": creates, describes and deletes the
// customer's businesses (at most 20) on working copies, which the main window applies only after
// OK; a dialog that ends otherwise leaves the business data as they were.
#pragma once

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/virkrecord.h"
#include "kit/windows/ufbasedlg.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TMainForm;
class TNotebook;
class TTabControl;
class TVirkSession;

// A group of two radio buttons side by side, read and set by the index of the chosen one.
class TViRadioGroup : public QGroupBox {
public:
  TViRadioGroup(const QString& caption, const char* item0, const char* item1, QWidget* parent);
  int ItemIndex() const;
  // Without OnClick.
  void SetItemIndex(int index);
  std::function<void()> OnClick;

private:
  std::array<class QRadioButton*, 2> FButtons{};
  bool FQuiet = false;
};

class TfViStam : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfViStam(TMainForm& main);

  TMainForm& Main;
  TVirkSession& Virk();

  std::vector<TVirkRecord> Copies;
  int Antal = 0;        // businesses in the dialog
  int AntalVed = 0;     // at opening
  // The businesses as first shown, before anything was typed.
  std::vector<TVirkRecord> Opened;
  // Whether they are the stored data as they stand (nothing filled in by the dialog itself).
  bool OpenedAsStored() const;
  std::array<uint8_t, cMaxVirk> MetodeVed{};
  bool Deleted = false, Added = false, CancelPressed = false, OkPressed = false, IsNew = false;
  std::array<bool, 2> AllDisposed{}, NoSeparation{};
  int Shown = 1;

  TTabControl* VirkTabs;
  TNotebook* InternNoteBook;
  QPushButton *OKBtn, *CancelBtn, *HelpBtn, *PrevBtn, *NextBtn, *NewBtn, *DelBtn, *BeggeBtn;
  QLineEdit *edVirkNavn, *edSeNr, *edAntalMdr;
  QSpinBox* spPerson1;
  QLabel* labP2Andel;
  TViRadioGroup *raDriver, *raMetode, *raUdland, *raNyVirk;
  QLineEdit *edEjerNavn, *edEjerAdr, *edEjerPost, *edVirkName, *edVirkAdr, *edVirkPost, *edReviNavn, *edReviAdr,
      *edReviPost;
  TViRadioGroup *raSolgt, *raAdskild, *raOmdannet, *raOmdanNedOpsOvs;
  QLineEdit *edAfhPct, *edVederlag, *edOmdanDel, *edOmdanKtVed, *edOmdanAfkGrund;

  void LoadAll();
  void ApplyAll();
  void ShowBusiness(int n);
  void StoreBusiness(int n);
  void InitNewBusiness(int n);
  void SyncOwner(TVirkRecord& copy);
  void UpdateEnabled();
  bool ValidateMain(int n, bool focus);
  bool ValidateExtended(int n, bool focus);
  bool ValidateDisposal(int n, bool focus);
  bool ValidatePage(int n, bool focus);
  bool ValidateAll();
  bool AnyChange() const;
  // How the dialog ends after Cancel or the close box: mrOk applies, mrCancel does not, mrNone
  // keeps it open.
  TModalResult AskSaveOnClose();

  void NewBtnClick();
  void DelBtnClick();
  void NextBtnClick();
  void PrevBtnClick();
  void OKBtnClick();
  void CancelBtnClick();
  bool VirkTabsChanging();
  void VirkTabsChange();
  void raDriverClick();
  void spPerson1Exit();
  void raSolgtClick();
  void edAfhPctExit();
  void raOmdannetClick();
  void edAntalMdrExit();
  void edEjerPostExit();
  void edVirkPostExit();
  void edReviPostExit();
  void edSeNrExit();
  void BeggeBtnClick();

protected:
  void FormShow() override;
  void FormCloseQuery(bool& canClose) override;

private:
  void SetAdskild();
  void SetCaptionFor(int n);
  void RenumberTabs();
};

void RegisterViStam();
