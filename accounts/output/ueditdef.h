// "Rediger udskriftstandard": a print definition as an outline of its statements, sections,
// groups and specification headings, one page per kind of item, the definition files in
// "PrintDef" with their write protection and copies, the choice of the shown statements, a
// sample of every typography and a print of the open customer's statements laid out by the
// definition being edited.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/output/uudfinal.h"
#include "kit/windows/utqdlg.h"
#include "kit/windows/utqsdich.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QWidget;
class TCustOutLine;
class THiPrintNT;
class TMainForm;
class TPRKundeSession;
class TPrtPrinter;
class TRootNodeObj;
class TLeafObj;
class TBaseNodeObj;
struct TSkPrRecord;

// "Udskriftsektioner": which of the three statements a definition shows.
class TfVisDef : public TfTQDlg {
  Q_OBJECT
public:
  explicit TfVisDef(QWidget* owner = nullptr);
  void SetShown(bool indkomst, bool formue, bool kapital);
  bool ShowIndkomst() const;
  bool ShowFormue() const;
  bool ShowKapital() const;
  QCheckBox *cbIndkomst, *cbFormue, *cbKapital;
};

// One row per two-year typography of the store: its base name in the auto-width cell, "V", "C"
// or "H" by justification in the others, each row followed by a half line.
void BuildTypographySample(const TfPRPrnDf& store, THiPrintNT& sample);

// The typography sample's print form; never shown itself.
class Tfsection {
public:
  Tfsection(TPrtPrinter& printer, const TfPRPrnDf& store);
  ~Tfsection();
  void BuildSample();
  // The preview, whose print button prints.
  void PrintSample();
  const TfPRPrnDf& Store;
  TFormPrint PrintForm;
  THiPrintNT HiPrintNT;
};

// The choices of a typography list: the store's base names in order, once each, without the
// hidden internal ones unless Hidden is empty (the group-line choices).
std::vector<std::string> TypographyChoices(const std::vector<std::string>& storeNames,
                                           const std::vector<std::string>& hidden);

// A drop of Dragged on Target among the children of their parent: Dragged leaves its place and
// takes the index Target had. False (nothing moved) for a refused drop.
bool MoveSibling(TLeafObj& dragged, TLeafObj& target);
// The section, group or group-line definition of Node copied to its parent's other children.
enum class TCopyKind { Section, Group, GroupLine };
void CopyToSiblings(TBaseNodeObj& node, TCopyKind kind);

class TfEditDef : public TfTQSDICh {
  Q_OBJECT
public:
  TfEditDef(QWidget* owner, TPRKundeSession& session, TPrtPrinter& printer, const std::string& settingsFolder);
  ~TfEditDef() override;

  // The state.
  std::unique_ptr<TRootNodeObj> Definition;
  std::unique_ptr<TRootNodeObj> Snapshot;
  std::string CurrentFile;  // full name; empty for a definition never saved
  std::string PrintDefDir;  // the user's definitions: opened first, always saved into
  std::string ShippedDir;   // the program folder's, only read
  std::vector<std::string> HiddenLineTypes;
  long WhatsThisTopic = -1;
  std::unique_ptr<TPRLayoutStore> fPRPrnDf;

  // What the program lends the editor; tests give their own.
  std::function<std::unique_ptr<TSkPrRecord>()> RequestSkatteberegning;
  // The file dialogs: the chosen full name, empty when cancelled.
  std::function<std::string(const std::string& folder)> AskOpenFile;
  std::function<std::string(const std::string& folder, const std::string& name)> AskSaveFile;
  // Runs "Udskriftsektioner" modally (none: shown).
  std::function<TModalResult(TfVisDef& dialog)> RunVisDef;
  // The typography sample (none: its preview).
  std::function<void(Tfsection& sample)> RunSample;
  std::function<void(long topic)> ShowHelpTopic;
  // The built statements' output, 1 printer, 2 preview (none: the output's own).
  std::function<void(TfUdFinal& output, uint8_t route)> RunOutput;

  // Starting: the definition "EditTemplate" names, or a new one.
  void OpenStartDefinition();
  bool IsChanged() const;
  bool IsWriteProtected() const;
  bool CloseDefinition();
  void TakeSnapshot();
  void SetCaption(const std::string& file = {});
  void RebuildOutline();
  void ShowSelectedNode();
  // The item of the selected outline entry; nil when none.
  TLeafObj* SelectedItem() const;
  void SelectItem(const TLeafObj* item);

  void ShowHeaderPage(int32_t index);
  void ShowSectionPage(int32_t index);
  void ShowGroupPage(int32_t index);
  void ClearHeaderPage();
  void ClearSectionPage();
  void ClearGroupPage();
  void CommitPage();
  void CommitHeader(int32_t index);
  void CommitSection(int32_t index);
  void CommitGroup(int32_t index);

  // The commands.
  void miOpenClick();
  void miCloseFileClick();
  void miNewClick();
  void miSaveClick();
  void miSaveAsClick();
  void miExpandAllClick();
  void miCollapseAllClick();
  void miMakeCopyClick();
  void pmReadOnlyClick();
  void pmShowWhatClick();
  void miLineDefClick();
  // Route 1 prints, 2 previews.
  void PrintBtnClick(uint8_t route);
  void miCopyBaseNodeClick();
  void miCopyLastNodeClick();
  void miCopyLeafClick();
  // The pop-up menu as it opens over Control.
  void PopupMenuPopup(QWidget* control);
  // The codes' menu of a text field, and a chosen code appended to it.
  void KodePopupMenuPopup(QMenu& menu, QLineEdit* field);
  void KodePopupMenuItemClick(QLineEdit& field, const std::string& name);
  // Drag and drop in the outline: whether a drop on the entry is taken, and the drop.
  bool DefOutlDragOver(int32_t targetIndex) const;
  void DefOutlDragDrop(int32_t targetIndex);
  void DefOutlExpand(int32_t index, bool expanded);

  TCustOutLine* DefOutl;
  QStackedWidget* NB;
  QWidget *DefaultPage, *HeaderPage, *BaseNodePage, *LastNodePage;
  QAction *miOpen, *miCloseFile, *miNew, *miSave, *miSaveAs, *miClose, *miLineDef, *miShowWhat, *miExpandAll,
      *miCollapseAll, *miMakeCopy, *miReadOnly;
  QMenu* miDataHandle;
  QMenu* PopupMenu;
  QAction *pmShowWhat, *pmReadOnly, *pmReadOnlySep, *pmCopySep, *miCopyBaseNode, *miCopyLastNode, *miCopyLeaf,
      *pmWhatsThisSep, *pmWhatsThis;
  QPushButton *PrintBtn, *ViewBtn, *OKBtn, *CancelBtn, *HelpBtn;

  // The header page.
  QRadioButton *rbStandard1, *rbOwn1;
  QLineEdit* edKolonne[5];
  QComboBox* cmbLineDef1;
  QLabel* lbLineDef1;
  QGroupBox* rgPrintMe1;
  QRadioButton* rbPrintMe1[2];

  // The section and group pages share their layout.
  struct TNodePage {
    QRadioButton *rbStandard, *rbOwn;
    QCheckBox *cbHeading, *cbSum;
    QLineEdit *edHeading, *edSum;
    QComboBox *cmbHeading, *cmbSum;
    QGroupBox* gbSumWhere;
    QRadioButton *rbLast, *rbOwnLine, *rbIndented;
    QGroupBox* rgPrintMe;
    std::vector<QRadioButton*> rbPrintMe;
    QCheckBox *cbAfterHeading, *cbBeforeSum, *cbAfterSum;
  };
  TNodePage Section{}, Group{};
  QTabWidget* PageControl1;
  // Only-sum and specification rules: "Nej", "Ja", the limit, and its number.
  struct TLimitChoice {
    QRadioButton *rbNo, *rbYes, *rbLimit;
    QLineEdit* edLimit;
  };
  TLimitChoice OnlySum{}, SpecChoice{};
  QRadioButton* rbYearIndent[3];
  QRadioButton* rbTextKind[4];
  QComboBox *cmbLineOther, *cmbLineLast;

protected:
  void FormShow() override;
  void FormClose(TCloseAction& action) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void ShowNodePage(TNodePage& p, TBaseNodeObj& node, const std::vector<std::string>& choices);
  void CommitNodePage(TNodePage& p, TBaseNodeObj& node);
  void ClearNodePage(TNodePage& p);
  void BuildNodePage(TNodePage& p, QWidget* page, int kind);
  void FillChoice(QComboBox& box, const std::string& selected, bool groupLines);
  // A read definition becomes the open one; false after telling why it could not be read.
  bool OpenFile(const std::string& file);
  void NewDefinition();
  // Links, loads the options and takes the snapshot of a definition just made current.
  void Adopt(std::unique_ptr<TRootNodeObj> def);
  // Writes the open definition to File; the snapshot is taken only after a write that
  // succeeded.
  bool WriteTo(const std::string& file);
  // The save dialog with Name filled in, the write and the chosen file made current.
  void SaveUnder(const std::string& name);
  // The save dialog, refusing a write-protected file; empty when cancelled.
  std::string ChooseSaveFile(const std::string& name);
  std::string ChooseOpenFile();
  // File itself, or the user's file of its name when File is a shipped one.
  std::string UserFileFor(const std::string& file) const;
  void SetTemplateSetting();
  void SetTextsEnabled(bool own);
  TLeafObj* ItemAt(int32_t index) const;

  TPRKundeSession& Session;
  TPrtPrinter& Printer;
  std::string SettingsFolder;
  int32_t DragFrom = 0;
  // The item whose page is shown: a click selects the new entry before the old page commits.
  TLeafObj* PageItem = nullptr;
};

// The main window's "&Rediger udskriftstandard...".
void ShowEditDef(TMainForm& form);
void RegisterEditDef();
