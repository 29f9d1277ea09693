// What a print definition's items reach while they are built, printed or shown: the settings,
// the layout flags, the store of line layouts, the factory of specifications, the values of the
// statement codes and the editor's outline. One context per printout or editor, set on the root
// when it is linked; the items find it through their root.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class THiPrintNT;
class TSettingContainer;
class TPRKundeSession;
class TBaseSpecObj;
class TLeafObj;

// The store of the statements' line layouts (built by the statement printing).
class TPRSectionStore {
public:
  virtual ~TPRSectionStore() = default;
  // Puts the layout of base name Name, in its variant with or without last year's column, into
  // the printout's definitions; false when the store has no such layout.
  virtual bool UseSectionDef(const std::string& name, THiPrintNT& hiPrint, bool exYear) = 0;
  // The base names in the order they were built.
  virtual std::vector<std::string> SectionDefNames() const = 0;
  // The layout a heading on a line of its own is printed under.
  virtual std::string GetHeadingSectionName() const = 0;
};

// The specifications of the statement lines (built by the notes).
class TPRSpecFactory {
public:
  virtual ~TPRSpecFactory() = default;
  // The specification type of a statement line's heading text; 0 when it has none.
  virtual uint8_t SpecTypeOfText(const std::string& text) = 0;
  // A new specification of the text's type; the caller owns it.
  virtual std::unique_ptr<TBaseSpecObj> CreateSpecObj(const std::string& text, bool twoColumns) = 0;
};

// The editor's outline, keyed by the items themselves.
class TPROutline {
public:
  virtual ~TPROutline() = default;
  // A new entry under the entry of Parent (nullptr: at the top).
  virtual void AddEntry(const TLeafObj* parent, const std::string& text, TLeafObj* item) = 0;
  virtual bool HasEntry(const TLeafObj* item) const = 0;
  virtual void Expand(const TLeafObj* item) = 0;
  virtual void Collapse(const TLeafObj* item) = 0;
};

// One business's values of the statement codes.
struct TVirkTekster {
  std::string SeNr, EjerNavn, FaelleNavn, EjerAdresse, EjerPostBy, VirkNavn, VirkAdresse, VirkPostBy,
      RevisorNavn, RevisorAdresse, RevisorPostBy;
};

// The values of the statement codes, fixed when the codes are filled. Index 0 is person 1.
struct TOpgKodeKilde {
  bool Enlig = true;  // no person 2: the joined codes hold person 1 only
  std::array<std::string, 2> Navn, CprNr, Adresse, By, Skattekommune, Telefon;
  std::array<int32_t, 2> PostNr{};
  std::array<std::string, 2> RevisorNavn, RevisorTitel;
  std::string FirmaNavn, FirmaAdresse, FirmaPostBy;
  std::string KundeNummer;
  // Business 1, person 1's first business, person 2's first business.
  std::array<TVirkTekster, 3> Virksomheder;
};

struct TPRPrintContext {
  TSettingContainer* Settings = nullptr;
  // The open customer's master data (the persons' names in the headings); may be nil.
  const TPRKundeSession* Session = nullptr;
  bool Zazizezoz = false;
  // Graphic print (lines, boxes and shades), as ReadGrafik last read it.
  bool GrafikOn = false;
  // Width of the number column of the specification headings, in cm.
  double SpecNrWidth = 1.0;
  TPRSectionStore* SectionStore = nullptr;
  TPRSpecFactory* SpecFactory = nullptr;
  const TOpgKodeKilde* KodeKilde = nullptr;
};
