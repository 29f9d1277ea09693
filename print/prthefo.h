// A page header or footer definition: the nine cells of the first page and of the other pages,
// which of their three lines print, the definition file that holds them, the default
// definitions, the print codes offered to the user and a debug listing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "print/prttypes.h"

constexpr double cDefFileVersion = 1.02;
constexpr std::size_t cDefFileSize = 14657;

enum class TPosition : uint8_t { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };

class TPrintDlg {
public:
  TPrintDlg();
  virtual ~TPrintDlg() = default;
  TPrintDlg(const TPrintDlg&) = delete;
  TPrintDlg& operator=(const TPrintDlg&) = delete;
  virtual const char* ClassName() const { return "TPrintDlg"; }

  // Opens the editor on the page kind's tab (0 first page, 1 other pages; ShowEditor answers
  // whether the user confirmed); true when confirmed and saved. An empty file name raises.
  bool ExecuteOnPage(int32_t pageKind, const std::function<bool(TPrintDlg&)>& showEditor);
  bool Execute(const std::function<bool(TPrintDlg&)>& showEditor) { return ExecuteOnPage(0, showEditor); }
  // Reload the file first: what prints is what the file holds now.
  TPrtCellList& GetCells(int32_t pageKind);
  void GetLineInfo(int32_t pageKind, std::array<bool, 3>& lines);
  bool GetMargin();
  // A missing file leaves fresh cells and the line flags as they were; a file that ends early
  // keeps the fresh values beyond its end.
  void LoadFromFile();
  // Through a temporary file: a failed save raises and leaves the old file whole.
  void SaveToFile();
  // Where the file is missing, the default definition is written; then the file is loaded, and a
  // file that ends early is named in a warning (the file is kept as it is).
  void InitDanishHeader();
  void InitEnglishHeader();
  void InitDanishFooter();
  void InitEnglishFooter();
  // The customer printouts' starting design: the customer's names, the income year, the page of
  // the pages, the customer number and the date at the top; the firm and the program at the foot.
  void InitKundeDesign(bool footer, const std::string& indkomstAar);
  // The tax module's code list: its order, "Sektionsnavn" not offered.
  void InitZediCodeList();

  // The file's bytes of the definition in memory; loading bytes, as LoadFromFile does.
  std::string SaveToBytes() const;
  void LoadFromBytes(const std::string& bytes);

  std::string FileName;
  std::string DialogCaption;
  std::string Text_PageOne;
  std::string Text_RemainingPage;
  TPrintCodeList PrintCodeList;
  int32_t HelpContext = 0;
  bool DebugOn = false;
  TPosition Position = TPosition::poScreenCenter;
  TPrtCellList PrtCellsPageOne;
  TPrtCellList PrtCellsRemainPages;
  std::array<bool, 3> IncludeLinePageOne{};
  std::array<bool, 3> IncludeLineRemainPages{};
  bool Margin = false;
  bool ShowHeaderInMargin = false;
  // The last file loaded ended before all its fields.
  bool FileCut = false;
  // The page kind whose tab the editor opens on.
  int32_t OpenPageKind = 0;

  // Cell texts by number (1-9, empty where none) and which cells are bold, left or right,
  // centred; every cell Times New Roman 10.
  void InitDefault(const std::array<const char*, 9>& texts, bool centreMiddle, bool linesShown);

protected:
  void InitCodeList();
  void ResetCells();
  void WriteDebugFile() const;

private:
  // Where the file is missing, that default is saved; then the file is loaded.
  void InitIfMissing(const std::array<const char*, 9>& texts, bool centreMiddle, bool linesShown);
};

class TPrintHeaderDlg : public TPrintDlg {
public:
  TPrintHeaderDlg();
  const char* ClassName() const override { return "TPrintHeaderDlg"; }
};

class TPrintFooterDlg : public TPrintDlg {
public:
  TPrintFooterDlg();
  const char* ClassName() const override { return "TPrintFooterDlg"; }
};
