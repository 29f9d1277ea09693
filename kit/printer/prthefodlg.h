// The editor of a page header or footer definition (the nine cells and three line flags of the
// first page and of the other pages, and the margin flag), with its two small dialogs: the
// frame lines of a cell and the choice of a print code.
#pragma once

#include <QFont>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "kit/windows/ufbasedlg.h"
#include "print/prthefoedit.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;
class TTQBmpBtn;

// "Definition af ramme": the four frame lines of a cell.
class TfFrame : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfFrame(QWidget* owner = nullptr);
  void SetFrames(const std::array<TFrameLine, 4>& frames);
  std::array<TFrameLine, 4> GetFrames() const;

  // [fl_Left, fl_Right, fl_Top, fl_Bottom]
  std::array<QCheckBox*, 4> Cb{};
  std::array<QSpinBox*, 4> Opf{};
  QWidget* PbEks;
  TTQBmpBtn *BtnOk, *BtnCancel, *BtnHelp;
};

// "Udskriftskoder": one print code chosen from a list.
class TfPrintCodes : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfPrintCodes(QWidget* owner = nullptr);
  QListWidget* LbPrtCodes;
  TTQBmpBtn *BtnOk, *BtnCancel, *BtnHelp;
  std::string SelectedCode;

protected:
  void FormClose(TCloseAction& action) override;
};

class TfHeaderFooterDlg : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfHeaderFooterDlg(TPrintDlg& dlg, QWidget* owner = nullptr);
  ~TfHeaderFooterDlg() override;

  // The controls of one tab: [0] the first page's, [1] the other pages'.
  struct TTab {
    QWidget* Page;
    QTableWidget* SgPrtCells;
    std::array<QCheckBox*, 3> CbLine;
    QLineEdit* OpfText;
    QDoubleSpinBox* OpfWidth;
    QSpinBox* OpfShades;
    QFrame* PnlColor;
    QComboBox* CbAdjustment;
    QCheckBox *CbWrap, *CbClip, *CbAutoWidth;
    TTQBmpBtn *BtnFrame, *BtnCodes, *BtnFonts;
    QLabel *LbFontName, *LbAttr, *LbSize;
  };

  THeaderFooterEditor Editor;
  QTabWidget* OnbPages;
  std::array<TTab, 2> Tab{};
  TTQBmpBtn* BtnCopy;
  QWidget* Panel8;
  QCheckBox* cbHeaderMargin;
  TTQBmpBtn *BtnOk, *BtnCancel, *Button1;
  QMenu* PopupMenu;
  // Set while the controls are filled from a cell: their change handlers write nothing back.
  bool ShowingCell = false;
  // The font dialog; true when confirmed. Tests answer it.
  std::function<bool(QFont& font)> RunFontDialog;

  // Fills the current tab's controls from its active cell.
  void ShowCell();
  void BtnFrameClick();
  void BtnCodesClick();
  void BtnFontsClick();
  void BtnCopyClick();
  // The grid cells of the current tab redrawn.
  void RedrawCells();

protected:
  void FormShow() override;

private:
  void BuildTab(int page);
  TTab& Current() { return Tab[Editor.Page]; }
};

// Shows the editor on Dlg modally; true when closed with OK (what TPrintDlg::Execute takes).
bool ShowHeaderFooterEditor(TPrintDlg& dlg);
