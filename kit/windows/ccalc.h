// The desk calculator: a component with its options and the window it opens (not modal).
// It computes strictly left to right with a fixed number of decimals, has three memories
// behind a collapsible panel, copies its result and lets the result be dragged away.
#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "base/exception.h"
#include "kit/widgets/entrytable.h"
#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;
class QToolButton;
class TAnchor;

class ECalcError : public Exception {
public:
  using Exception::Exception;
};

class TCalculator : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TCalculator(QWidget* owner = nullptr);

  double DisplayValue = 0;
  uint8_t EntryState = 0;  // 0 a digit starts a new number, 1 typing, 2 error
  uint8_t Decimals = 0;
  double Accumulator = 0;
  char PendingOp = 0;
  std::array<double, 3> Memory{0, 0, 0};
  // The decimal separator equals the thousands separator (results are then shown ungrouped).
  bool SeparatorClash = false;
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';

  std::string Display() const;
  void Reset();
  void ShowText(const std::string& text);
  void ShowValue(double x);
  double CurrentValue() const;
  // The value the next operation takes: the full result on the display, or the typed number.
  double FullValue() const;
  // X rounded half away from zero to the decimals, with the separators.
  std::string Formatted(double x) const;
  // The keyboard of the calculator; the keypad feeds it too.
  void KeyPress(char key);
  void SetDecimals(uint8_t decimals);
  void SpinUp();
  void SpinDown();
  void MemBtnClick();
  void Store(int n);
  void Recall(int n);
  void ClearMemories();
  void CopyBtnClick();
  void cancelBtnClick();

  QFrame* Panel3;
  // Null until made: the key filter, installed while the form is built, compares it.
  QLabel* ResultLabel = nullptr;
  QFrame* MainPanel;
  QLabel* labDec;
  QToolButton* SpinUpBtn;
  QToolButton* SpinDownBtn;
  QFrame* Panel1;
  std::array<QLabel*, 3> labSto{};
  QPushButton* MemBtn;
  QPushButton* cancelBtn;
  QPushButton* CopyBtn;
  QPushButton* EqualsBtn;
  QPushButton* CommaBtn;
  QLineEdit* Edit1;
  TAnchor* Anchor1;

protected:
  void Loaded() override;
  void FormCreate() override;
  void FormShow() override;
  void FormClose(TCloseAction& action) override;
  void FormKeyPress(QChar& key) override;
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  QPushButton* CalcButton(const QString& caption, char key, int col, int row);
  void StartDrag();
};

class TCalcDlg : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TCalcDlg(QObject* owner = nullptr);
  ~TCalcDlg() override;

  bool CopyButton() const { return FCopyButton; }
  void SetCopyButton(bool on);
  uint8_t Decimals() const { return FDecimals; }
  // 0 to 6; anything else raises ECalcError and changes nothing.
  void SetDecimals(int decimals);
  long HelpContext() const { return FHelpContext; }
  long GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(long context);
  bool MemoryButton() const { return FMemoryButton; }
  void SetMemoryButton(bool on);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title);
  std::string Info;

  void Loaded();
  // Shows the calculator (not modal), creating it the first time.
  void Execute();
  // Closes it as its "&Luk" button does, when it exists.
  void CloseCalculator();
  TCalculator* Calculator() const { return FCalculator; }

private:
  void Apply();
  QPointer<TCalculator> FCalculator;
  bool FCopyButton = true;
  uint8_t FDecimals = 2;
  long FHelpContext = 0;
  bool FMemoryButton = true;
  std::string FTitle = "Lommeregner";
};
