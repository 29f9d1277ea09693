// "Tekster" and "Arbejdsplan": the standard documents (RTF files of the program folder) and the
// customer's own, each on a tab of its own. One dialog serves both kinds; the kind's table
// (accounts/core/texts/tekstdokument.h) gives what differs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/texts/tekstdokument.h"
#include "kit/windows/utqdlg.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class TMainForm;
class TPRKundeSession;

class TfTekstDokumenter : public TfTQDlg {
  Q_OBJECT
public:
  TfTekstDokumenter(QWidget* owner, TPRKundeSession& session, TDokumentArt art);

  const TDokumentParametre& Art;
  QTabWidget* PageControl1;
  QGroupBox *gbStandard, *gbKunde;
  QListWidget *lstStdTekster, *lstKundeTekster;
  QPushButton *btnStdVis, *btnStdOpret, *btnStdSlet, *btnTilKunde;
  QCheckBox* chkSkrivebeskyttet;
  QPushButton *btnKundeVis, *btnKundeOpret, *btnKundeSlet;
  QMenu* PopupMenu1 = nullptr;
  // The standard items last read, in the list box's order.
  std::vector<std::unique_ptr<TTekst>> StdItems;

  // The name asked for by "&Opret"; false when cancelled. A dialog unless a test answers.
  std::function<bool(const std::string& caption, const std::string& prompt, std::string& name)> AskName;
  // OK writes the customer's accounts (the main window's save); nothing when not set.
  std::function<void()> SaveKunde;

  // The lists read anew.
  void RefreshStandard();
  void RefreshKunde();
  // The buttons' enabling and the state of "Skrivebeskyttet".
  void UpdateActions();
  // The selected standard items, in list order.
  std::vector<TTekst*> SelectedStd() const;
  std::vector<std::string> SelectedKunde() const;

  void StdVisClick();
  void StdOpretClick();
  void StdSletClick();
  void TilKundeClick();
  void SkrivebeskyttetClick();
  void KundeVisClick();
  void KundeOpretClick();
  void KundeSletClick();

protected:
  void FormCreate() override;
  void FormShow() override;

private:
  void Run(const std::function<void()>& command);
  TPRKundeSession& Session;
};

class TfTekster : public TfTekstDokumenter {
  Q_OBJECT
public:
  TfTekster(QWidget* owner, TPRKundeSession& session) : TfTekstDokumenter(owner, session, TDokumentArt::Tekst) {}
};

class TfArbPlan : public TfTekstDokumenter {
  Q_OBJECT
public:
  TfArbPlan(QWidget* owner, TPRKundeSession& session)
      : TfTekstDokumenter(owner, session, TDokumentArt::Arbejdsplan) {}
};

// "&Rediger" of the texts menu, "&Opret/Vælg" of the work-plan menu and "&Arbejdsplan kunde".
void ShowTekster(TMainForm& form);
void ShowArbPlan(TMainForm& form);
void ShowArbPlanKunde(TMainForm& form);
// Registers the three with the main window.
void RegisterTekster();
