// Input tips: numbered tips of a few lines each, shown in a dialog whose lines carry codes for
// bold, coloured and indented text, with a box the user ticks to have a tip shown again.
//
// A code is "#" and a letter. The start codes stand together before the marked text, the end
// codes after it; start letters are F (bold), B (blue), R (red), T (9 pixels in, each), and K,
// U and G, which change nothing.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/objbase.h"
#include "kit/windows/ufbasedlg.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class TObjList;

class THintObj : public TObjBase {
public:
  THintObj() = default;
  THintObj(uint8_t hintNo, bool show, std::vector<std::string> lines)
      : HintNo(hintNo), Show(show), Lines(std::move(lines)) {}
  const char* ClassName() const override { return "THintObj"; }
  uint8_t HintNo = 0;  // 1 to 255; 0 is never shown
  bool Show = true;
  std::vector<std::string> Lines;
};

// A tip line cut into the text before the codes, the coded text and the text after it.
struct THintLine {
  std::string Leading, Coded, Trailing;  // Coded without its codes
  int Indent = 0;                        // pixels before the coded text
  bool Bold = false, Blue = false, Red = false;
  // The message of a faulty line, which is then drawn whole, codes included, as Leading.
  std::string Fault;
};
THintLine SplitHintLine(const std::string& line);

// Where the three parts of a line begin in its item, drawn with Base (and Base with the
// line's codes for the coded part).
struct THintLineLayout {
  int LeadingX, CodedX, TrailingX;
};
QFont HintCodedFont(const THintLine& line, const QFont& base);
THintLineLayout HintLineLayout(const THintLine& line, const QFont& base);

class TfHintDialog : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfHintDialog(QWidget* owner = nullptr);

  QListWidget* ListBox1;  // one item per line, drawn by the dialog
  QPushButton* btnOK;
  QCheckBox* chkShowAgain;
  THintObj* Current = nullptr;  // the tip shown
  std::vector<THintLine> Lines;
  QFont BaseFont;  // the list's, taken when the first item is drawn
  bool BaseFontTaken = false;

  // Shows Tip's lines; each faulty line's message is shown once, here, not at every repaint.
  void ShowHint(THintObj& tip);
  // The box: the tip's Show flag and the program's INI file, section "Hints", key the number.
  void ShowAgainClick();
};

class THint : public QObject {
  Q_OBJECT
public:
  explicit THint(QObject* owner = nullptr);

  TObjList* HintList = nullptr;  // of THintObj; must be set before Execute
  std::string CheckboxTekst;     // empty: the box keeps its own text
  bool VisCheckbox = true;

  int HintIndex() const { return FHintIndex; }
  // While the dialog shows, it shows that tip.
  void SetHintIndex(int hintNo);
  bool Vis() const { return FVis; }
  // While the dialog shows, the tip's Show flag.
  void SetVis(bool on);

  // The first tip numbered HintNo (-1: HintIndex) whose Show flag is set, in a modal dialog;
  // nothing for none. Always false.
  bool Execute(int hintNo = -1);
  // The first tip numbered HintNo with Show set; none for 0.
  THintObj* FindHint(int hintNo) const;

  QPointer<TfHintDialog> Dialog;  // while shown
  // Runs once the dialog is filled, before it shows (tests answer it from here).
  std::function<void(TfHintDialog&)> OnDialogShown;

private:
  int FHintIndex = 0;
  bool FVis = false;
};
