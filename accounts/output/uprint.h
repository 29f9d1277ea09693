// "Udskriftsvalg": the statements and texts to output, in their order, the layout options, and
// the buttons that print, preview or write RTF through the statement output; with the printer
// set-up, the margins and fonts dialogs and the header and footer definitions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/output/uudfinal.h"
#include "kit/printer/printdialoger.h"
#include "kit/widgets/forms.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QMenu;
class QPushButton;
class TfPopup;
class TPRKundeSession;
class TTQPrinter;
class TWordControl;

// The statements a customer can output, for the person range of Person (0: the customer's own).
std::vector<std::string> AvailableStatements(const TPRKundeSession& s, uint8_t person);
// The three choices (income, wealth, capital) the list's titles make within the person range.
void GetChoices(const TPRKundeSession& s, const std::vector<std::string>& list, TPersonChoice& ind,
                TPersonChoice& formue, TPersonChoice& kap);

// One option box: its setting and help topic.
struct TPrintOption {
  const char* Name;
  const char* Caption;
  const char* Setting;
  long Help;
};
const std::vector<TPrintOption>& PrintOptions();

class TfPrintDlg : public TForm {
  Q_OBJECT
public:
  // Printer: the program's printer object. SettingsFolder holds the header and footer definitions.
  TfPrintDlg(QWidget* owner, TPRKundeSession& session, TTQPrinter& printer, const std::string& settingsFolder);
  ~TfPrintDlg() override;

  // Fills the lists from the saved selection and the options from their settings.
  void LoadLists();
  // The selection (standard texts without "STD-") and the options stored; the layouts rebuilt.
  void SaveOptions();
  std::vector<std::string> Chosen() const;

  // ">", ">>", "<", "<<".
  void AddSpd();
  void AddAllSpd();
  void RemoveSpd();
  void RemoveAllSpd();
  void UpdateButtons();

  void UdskrivBtnClick();
  void VisBtnClick();
  void RTFBtnClick();
  void MargBtnClick();
  void FontBtnClick();

  // What the program lends the dialog; tests give their own.
  std::function<std::unique_ptr<TSkPrRecord>()> RequestSkatteberegning;
  // The printer dialog's system part (none: shown).
  TSystemDialogRunner RunPrintDialog;
  // The RTF file's name, starting in Folder; false when cancelled.
  std::function<bool(const std::string& folder, std::string& file)> AskRTFFile;
  // Runs a dialog of the dialog's own modally (the margins and fonts dialogs).
  std::function<void(TForm& dialog)> RunModal;
  // The word processor's control; whether the statements go through it is the customer's choice.
  TWordControl* Word = nullptr;
  std::function<bool()> UseWordProcessor;

  QGroupBox *grpType, *grpUdskriv, *grpGrafik;
  QListWidget *ListAll, *ListPrint;
  QPushButton *AddSpdBtn, *AddAllSpdBtn, *RemoveSpdBtn, *RemoveAllSpdBtn;
  QPushButton *UdskrivBtn, *VisBtn, *RTFBtn, *PrtValgBtn, *MargBtn, *FontBtn, *btnHeader, *btnFooter, *CancelBtn,
      *TQHelpBtn1;
  // In the order of PrintOptions().
  std::vector<QCheckBox*> Options;
  QCheckBox *ChkGrafik, *chkUdpunkt;
  QMenu* PopupMenu1 = nullptr;
  std::unique_ptr<TPRLayoutStore> fPRPrnDf;
  std::unique_ptr<TfUdFinal> fUdFinal;

protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Route 1 printer, 2 preview, 3 RTF; the dialog's part around the build and the output.
  void Run(uint8_t route);
  // An output under way: its preview and its waits serve events that may reach the buttons again.
  bool Running = false;
  bool UsingWord() const;
  void ShowWait(const std::string& text);
  TPRKundeSession& Session;
  TTQPrinter& Printer;
  std::string SettingsFolder;
  std::unique_ptr<TfPopup> Wait;
};

// "Vis udskrift": one statement or customer text chosen for the screen.
class TfVisPrint : public TForm {
  Q_OBJECT
public:
  TfVisPrint(QWidget* owner, TPRKundeSession& session, TfUdFinal& output);
  void Setup(const std::vector<std::string>& list);
  // "&Vis...": builds the chosen entry into the output; OK when it built.
  void VisBtnClick();
  std::function<bool()> UseWordProcessor;

  QListWidget* ListBox1;
  QPushButton *VisBtn, *LukBtn;

private:
  TPRKundeSession& Session;
  TfUdFinal& Output;
};

class TMainForm;
// The main window's "&Udskriv...", "&Vis udskrift..." and statement items.
void ShowUdskriftsvalg(TMainForm& form);
void ShowVisPrint(TMainForm& form);
// Kind 0 income (for the chosen person), 1 wealth, 2 capital (jointly for a couple); Plain: on the
// default definition (the private consumption).
void ShowStatement(TMainForm& form, uint8_t kind, bool plain);
void RegisterPrintOutput();
