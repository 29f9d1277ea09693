// The store of the statement printouts' line layouts: the whole catalogue is built once from the
// print settings (fonts, frames, grey headings, shaded last-year column, dot leaders), each layout
// in a variant with ("_YES") and without ("_NO") last year's column, and a printout takes copies
// of the layouts its lines name. Whoever starts an output makes a store, builds it and puts it
// into the print context.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accounts/core/statements/prprintkontekst.h"
#include "base/objvalue.h"

class TSectionDef;

// The width of the note column of the statement lines and of the page header, in cm.
inline constexpr double cPRNoteColumnWidth = 1.5;

class TfPRPrnDf : public TPRSectionStore {
public:
  explicit TfPRPrnDf(TPRPrintContext* context);
  ~TfPRPrnDf() override;
  TfPRPrnDf(const TfPRPrnDf&) = delete;
  TfPRPrnDf& operator=(const TfPRPrnDf&) = delete;

  // Frees the stored layouts and builds the catalogue afresh from the settings.
  void BuildSectionDefs();
  // The blank line first, then Name's variant, each copied into the printout unless it has a
  // layout of that name already; false (nothing more added) when the store lacks Name.
  bool UseSectionDef(const std::string& name, THiPrintNT& hiPrint, bool exYear) override;
  // The base names (upper case) in the order they were built.
  std::vector<std::string> SectionDefNames() const override;
  // The heading layout of "UdskOverTypo"; empty for a value outside the five types.
  std::string GetHeadingSectionName() const override;
  // Sets Name by "UdskOverTypo"; another value leaves Name as it is.
  static void GetHeadingSectionName(const TPRPrintContext* context, std::string& name);
  void LoadGeneralFont(TFontDesc& font) const;
  void LoadHeadingFont(TFontDesc& font) const;
  void ClearSectionDefs();
  // The stored layout of a full name (any case); nil when there is none.
  const TSectionDef* FindSectionDef(const std::string& fullName) const;

private:
  TPRPrintContext* Context;
  // Upper-case full name and the store's own copy, in build order.
  std::vector<std::pair<std::string, std::unique_ptr<TSectionDef>>> SectionDefs;
};
