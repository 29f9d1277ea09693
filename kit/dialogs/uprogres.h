// Progress windows: the percentage gauge of long recomputations and list operations, and the
// backup window stepped by the file copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/windows/ufbasedlg.h"

class IPrompt;
class QLabel;
class QProgressBar;

// The percentage gauge: a navy pie with white bold text.
class TPieGauge : public QWidget {
  Q_OBJECT
public:
  explicit TPieGauge(QWidget* parent = nullptr);
  int Progress() const { return FProgress; }
  void SetProgress(int percent);
  int MaxValue = 100;
  // Adds Bytes, filling to the maximum at most.
  void AddProgress(int bytes);

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  int FProgress = 0;
};

class TfProgressDlg : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfProgressDlg(QWidget* owner = nullptr);
  ~TfProgressDlg() override;

  TPieGauge* Gauge1;

  // Whether a progress window is showing (a computation runs behind it).
  static bool Running();

protected:
  void FormShow() override;
  void FormHide() override;
  void FormCloseQuery(bool& canClose) override;
};

// While it lives, the progress that core code reports through the prompt (ReportProgress) moves
// Dialog's gauge; everything else goes to the prompt installed before, which is back afterwards.
class TGaugeProgressScope {
public:
  explicit TGaugeProgressScope(TfProgressDlg& dialog);
  ~TGaugeProgressScope();
  TGaugeProgressScope(const TGaugeProgressScope&) = delete;
  TGaugeProgressScope& operator=(const TGaugeProgressScope&) = delete;

private:
  std::shared_ptr<IPrompt> Previous;
};

// Done of Total as a rounded percentage (halves to even); at most 100 is shown, a Total of 0
// changes nothing. Pending events are handled so the window repaints, but not the user's
// input: no second computation can start from a click while one runs.
void SetProgress(TfProgressDlg* dialog, int64_t done, int64_t total);
// The percentage SetProgress shows, or -1 when it leaves the gauge as it is.
int ProgressPercent(int64_t done, int64_t total);

// The backup window: a blue panel with "Kopierer..." and a gauge.
class TfProgres : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfProgres(QWidget* owner = nullptr);
  ~TfProgres() override;
  QLabel* labStatus;
  TPieGauge* Gauge1;
};

// The program-wide backup window; none until a caller creates one.
TfProgres*& BackupProgress();
// Advances the backup window's gauge (when there is one) by the bytes of a block written.
void StepBackupProgress(int bytes);
