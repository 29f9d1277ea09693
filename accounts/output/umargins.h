// "Udskriftsmargin": the page margins of the statement printouts and, for the word processor's
// RTF, the distances of the page header and footer from the paper edge, in millimetres.
#pragma once

#include <array>
#include <cstdint>

#include "kit/windows/utqdlg.h"

class QGroupBox;
class QLineEdit;
class TPRKundeSession;

class Tfmargins : public TfTQDlg {
  Q_OBJECT
public:
  Tfmargins(QWidget* owner, TPRKundeSession& session);

  // The fields in the order of their settings.
  enum : int { mfLeft, mfRight, mfTop, mfBottom, mfHeader, mfFooter, mfCount };
  static const char* const cSettings[mfCount];

  void LoadData() override;
  void SaveData() override;
  bool IsModified() override;
  // A field as a whole number; the loaded value when it holds none. Stored not below 0.
  int32_t FieldValue(int field) const;

  std::array<QLineEdit*, mfCount> Fields{};
  std::array<int32_t, mfCount> LoadedValues{};
  QGroupBox* grpAfstand = nullptr;

protected:
  void FormShow() override;

private:
  TPRKundeSession& Session;
};
