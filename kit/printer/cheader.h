// The editor of the page-heading definition component: both pages' nine cells in grids with
// the selected cell's number, text, attributes and alignment, the page's font, the cell dialog
// and the list of codes it inserts, and the copy of the first page onto the other pages.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/objvalue.h"
#include "kit/windows/ufbasedlg.h"
#include "print/headerdlg.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The code list: one name chosen.
class TfHeadKoder : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfHeadKoder(QWidget* owner = nullptr);
  // The first entry when none is selected; the selected name is kept.
  void OkBtnClick();
  QListWidget* ListBox;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  std::string Chosen;
};

// One cell: its text with codes inserted, and bold, underline and italic.
class TfCellDef : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfCellDef(QWidget* owner = nullptr);
  void SetUp(const TFontDesc& font, int32_t cellNo, const std::string& text, uint8_t attributes,
             const std::string& alignment);
  // The check boxes into the attribute byte.
  void OkBtnClick();
  // The text (cut to 80 characters) into the cell; the attribute byte.
  uint8_t Result(THeaderCell& cell) const;
  void InsBtnClick();
  // Shows the code list and answers the chosen name; false when cancelled. The list unless a
  // test answers.
  std::function<bool(std::string& name)> RunKoder;

  QLineEdit* TextEdit;
  QCheckBox* BoldBox;
  QCheckBox* UnderlineBox;
  QCheckBox* ItalicBox;
  QPushButton* InsBtn;
  QLabel* FontLabel;
  QLabel* SizeLabel;
  QLabel* AlignLabel;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  uint8_t Attributes = 0;
};

class TfHeadDef : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfHeadDef(THeaderDlg& owner, QWidget* parent = nullptr);
  // All nine texts of the page into its grid, cell 1 selected.
  void ShowPage(int32_t page);
  void HeadBtn1Click(int32_t page);
  void HeaderGrid1SelectCell(int32_t page, int32_t line, int32_t col);
  void CellBtn1Click(int32_t page);
  void KopiBtnClick();
  void OkBtnClick();
  // The cell (1-9) selected on the page.
  int32_t SelectedCell(int32_t page) const;

  // Tests answer the font dialog and the cell dialog; none: they are shown.
  std::function<bool(TFontDesc& font)> RunFontDialog;
  std::function<bool(TfCellDef& dlg)> RunCellDef;

  THeaderDlg& Owner;
  QTabWidget* NoteBook;
  std::array<QTableWidget*, 2> HeaderGrid{};
  std::array<QLabel*, 2> CellLabel{}, TextLabel{}, AttrLabel{}, AlignLabel{}, FontLabel{}, SizeLabel{};
  std::array<QPushButton*, 2> HeadBtn{}, CellBtn{};
  QPushButton* KopiBtn;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
  int32_t PageIndex = 0;
  std::array<TFontDesc, 2> Fonts;

protected:
  void FormShow() override;

private:
  void ShowCell(int32_t page, int32_t cell);
};

// The editor on the component's loaded definition; true when closed with OK (which saved).
bool ShowHeadDefEditor(THeaderDlg& dlg);
