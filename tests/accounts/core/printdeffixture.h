// What the tests of the print definitions share: a couple's session and context, a listing of a
// tree, and a writer of the older file layouts, field by field.
#pragma once

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/statements/specifikation.h"
#include "base/strmdsk.h"

inline void SetCouple(TPRKundeSession& s, bool couple = true) {
  s.StamData.Navn1.Set("Anders And");
  s.StamData.Navn2.Set(couple ? "Andersine And" : "");
  s.StamData.CivilSt = couple ? 1 : 2;
}

inline std::string ItemLine(TLeafObj& item) {
  std::ostringstream os;
  os << item.ClassName() << " id=" << item.GetClassId();
  if (auto* n = dynamic_cast<TNrNodeObj*>(&item)) os << " nr=" << int(n->Nr);
  if (auto* s = dynamic_cast<TStatementObj*>(&item)) os << " person=" << s->Person;
  os << " kind=" << int(item.Kind);
  if (auto* node = dynamic_cast<TBaseNodeObj*>(&item))
    os << " \"" << node->GetDefaultText(0) << "\" \"" << node->GetDefaultText(1) << "\"";
  os << " lines=";
  for (int32_t i = 0; i < item.LineDef->Count(); ++i) os << (i ? "," : "") << item.LineDef->Names->GetString(i);
  os << " spec=" << item.SpecLimit << " print=" << item.PrintMode << " sum=" << item.SumPlace
     << " year=" << item.YearIndent << " blank=" << int(item.BlankLines);
  if (auto* node = dynamic_cast<TBaseNodeObj*>(&item))
    os << " onlysum=" << node->OnlySumLimit << " noheading=" << node->NoHeading;
  return os.str();
}

inline void ListItem(TLeafObj& item, int level, std::ostringstream& os) {
  os << std::string(static_cast<size_t>(level) * 2, ' ') << ItemLine(item) << "\n";
  if (auto* node = dynamic_cast<TBaseNodeObj*>(&item))
    for (int32_t i = 0; i < node->ChildCount(); ++i) ListItem(*node->GetChild(i), level + 1, os);
}

inline std::string TreeListing(TRootNodeObj& root) {
  std::ostringstream os;
  for (TLeafObj* item : std::initializer_list<TLeafObj*>{root.IndOpg.get(), root.ForOpg.get(), root.KapFor.get(),
                                                         root.SpecObj.get(), root.SpecObj2.get(), root.SpecObj3.get()})
    ListItem(*item, 0, os);
  return os.str();
}

// Writes a root in the layout of an older file version, field by field. OldBlankCodes gives an
// item the Int32 that versions 100 and 110 kept instead of the set.
struct TOldPrintDefWriter {
  uint16_t Version;
  std::map<const TLeafObj*, int32_t> OldBlankCodes;

  static int32_t BlankCode(uint8_t set) {
    switch (set) {
      case 0: return 0;
      case blAfterHeading: return 1;
      case blAfterSum: return 2;
      case blAfterHeading | blAfterSum: return 3;
      default: return 0;
    }
  }

  void Item(TStrmDskObj& s, const TLeafObj& item) const {
    WriteValue<uint16_t>(s, item.GetClassId());
    WriteValue<uint8_t>(s, item.Kind);
    WriteValue<int32_t>(s, item.TextKind);
    item.Texts->Save(s);
    item.LineDef->Save(s);
    WriteValue<int32_t>(s, item.SpecLimit);
    WriteValue<int32_t>(s, item.PrintMode);
    if (Version == 100 || Version == 110) {
      const auto it = OldBlankCodes.find(&item);
      WriteValue<int32_t>(s, it != OldBlankCodes.end() ? it->second : BlankCode(item.BlankLines));
    } else {
      WriteValue<uint8_t>(s, item.BlankLines);
    }
    WriteValue<int32_t>(s, item.YearIndent);
    WriteValue<int32_t>(s, item.SumPlace);
    WriteBoolean(s, item.Expanded);
    const auto* node = dynamic_cast<const TBaseNodeObj*>(&item);
    if (!node) return;
    WriteValue<uint16_t>(s, 105);
    WriteValue<int16_t>(s, static_cast<int16_t>(node->ChildCount()));
    for (int32_t i = 0; i < node->ChildCount(); ++i) Item(s, *node->GetChild(i));
    node->WordList->Save(s);
    WriteBoolean(s, node->OwnTexts);
    WriteValue<int32_t>(s, node->NoHeading);
    Item(s, *node->LineTemplate);
    WriteValue<int32_t>(s, node->OnlySumLimit);
    if (const auto* n = dynamic_cast<const TNrNodeObj*>(&item)) {
      WriteValue<uint8_t>(s, n->Nr);
      const bool twice = dynamic_cast<const TForGaldNodeObj*>(&item) ||
                         (dynamic_cast<const TForHensatNodeObj*>(&item) && Version > 120);
      if (twice) WriteValue<uint8_t>(s, n->Nr);
    }
    if (const auto* p = dynamic_cast<const TPersonNodeObj*>(&item)) WriteValue<int32_t>(s, p->Person);
  }

  void Write(const std::string& file, const TRootNodeObj& root, const std::string& userStr) const {
    TStrmDskObj s;
    s.OpenWriteStrm(file);
    s.WriteHeaderStr(userStr);
    WriteValue<uint16_t>(s, cIdRootNodeObj);
    WriteBoolean(s, root.ReadOnly);
    Item(s, *root.IndOpg);
    WriteBoolean(s, root.HideIndOpg);
    Item(s, *root.ForOpg);
    WriteBoolean(s, root.HideForOpg);
    Item(s, *root.KapFor);
    WriteBoolean(s, root.HideKapFor);
    if (Version >= 150) Item(s, *root.SpecObj);
    if (Version >= 155) Item(s, *root.SpecObj2);
    if (Version >= 160) Item(s, *root.SpecObj3);
    s.CloseStrm();
  }
  void Write(const std::string& file, const TRootNodeObj& root) const {
    Write(file, root, std::to_string(Version) + std::string(1, '\0'));
  }
};
