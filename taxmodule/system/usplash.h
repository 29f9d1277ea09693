// The splash screen shown while the tax module starts: product, module, version and firm.
#pragma once

#include <QTimer>
#include <string>

#include "kit/widgets/forms.h"

class QLabel;

class TfSplash : public TForm {
  Q_OBJECT
public:
  explicit TfSplash(QWidget* owner = nullptr);

  // Shows "Version" and VersionText; hiding waits until MinimumTicks ticks have passed.
  void Setup(const std::string& versionText, int minimumTicks);

  // Ticks of the timer since the form was shown.
  int Ticks = 0;
  int MinimumTicks = 0;
  // The timer's period in milliseconds.
  int TickInterval = 1000;

  QLabel *lblProdukt, *lblModul, *lblVersion, *lblFirma;

protected:
  void FormShow() override;
  void FormHide() override;

private:
  QTimer Timer;
};

// Waits Ms milliseconds while the messages, but not the user's input, go on.
void KeepMessagesGoing(int ms);
