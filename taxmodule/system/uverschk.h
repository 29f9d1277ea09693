// The window that tells of a newer version of the program package on the maker's web site.
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QLabel;
class QPushButton;

class TVisVersionsInfo : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TVisVersionsInfo(QWidget* owner = nullptr);

  QLabel* labVersion;
  QLabel* lblVersionPaaNet;
  QLabel* lKontakt;
  QPushButton* btnLuk;
};

// The labels from the published version, the product name, the own version and the maker's web
// address.
void SetVersionTexts(TVisVersionsInfo& window, const std::string& published, const std::string& product,
                     const std::string& own, const std::string& hjemmeside);
