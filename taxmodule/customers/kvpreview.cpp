// The customer-file open dialog.
#include "taxmodule/customers/kvpreview.h"

namespace {

struct TPreviewState {
  std::string Title;
  int Year = 0;
  bool Initialized = false;
};

TPreviewState& State() {
  static TPreviewState s;
  return s;
}

}  // namespace

void InitKVPreview(const std::string& title, int year) {
  State().Title = title;
  State().Year = year;
  State().Initialized = true;
}

void ResetKVPreview() { State() = TPreviewState{}; }

TKVOpenPreviewDialog::TKVOpenPreviewDialog(QWidget* owner) : TPBOpenPreviewDialog(owner) {}

void TKVOpenPreviewDialog::BuildFilter() {
  if (!State().Initialized) throw EKVPreviewNotInitialized("KVPreview not initialized");
  PreviewExtensions.clear();
  for (char d = '0'; d <= '9'; ++d)
    for (char n = '1'; n <= '9'; ++n) PreviewExtensions.push_back(std::string{d, 'D', n});
  const std::string title = State().Title;
  const std::string yearText = std::to_string(State().Year + AarNr - 2);
  const std::string d(1, yearText.back());
  const std::string own = title + " " + yearText + " kundefil " + "(*." + d + "D*)|*." + d + "D*|";
  if (FilterMode == static_cast<uint8_t>(1u << (AarNr & 7)))
    Filter = own + "Alle filer (*.*)|*.*";
  else
    Filter = own + title + " kundefil (*.*D*)|*.*D*|" + "Alle filer (*.*)|*.*";
}

bool TKVOpenPreviewDialog::Execute() {
  BuildFilter();
  return TPBOpenPreviewDialog::Execute();
}
