// The tax printouts' print form on the kit's.
#include "taxmodule/results/udskriftform.h"

#include <utility>

#include "kit/printer/printkomp.h"

namespace {

class TSkatUdskriftForm final : public TUdskriftForm {
public:
  explicit TSkatUdskriftForm(std::unique_ptr<TFormPrint> form)
      : TUdskriftForm(form->ProgPrint), Form(std::move(form)) {}

  void AddHeaderFooterSections(THiPrintNT& hiPrint, bool english) override {
    ::AddHeaderFooterSections(*Form, hiPrint, english);
  }
  void SetHiPrint(THiPrintNT& hiPrint) override { Form->HiPrintNT = &hiPrint; }
  void PrintDirect() override { Form->PrintDirect(); }
  void PreviewAndPrint() override { Form->PreviewAndPrint(); }

private:
  std::unique_ptr<TFormPrint> Form;
};

}  // namespace

std::unique_ptr<TUdskriftForm> SkatUdskriftForm(TUdskriftMiljoe& m, const TZediKodeKilde& kilde) {
  auto form = std::make_unique<TFormPrint>(m.Printer, kilde);
  if (!m.SettingsFolder.empty()) form->SettingsFolder = m.SettingsFolder;
  return std::make_unique<TSkatUdskriftForm>(std::move(form));
}
