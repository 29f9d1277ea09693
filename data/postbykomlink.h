// Danish postcodes, towns and municipalities with their yearly tax rates, read from the shipped
// XML reference file: the sorted entries and the component that answers lookups for one year.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/objlist.h"
#include "base/tpstring.h"  // CompareTextDa: town and municipality names

// A reference file that is missing, not well-formed or holds a value that is not a number.
class EPostByKomLinkError : public Exception {
public:
  using Exception::Exception;
};

enum class TListSortType : uint8_t { lstPost, lstCity, lstName, lstNo };
const char* ListSortTypeName(TListSortType sortBy);

enum class TXMLParseType : uint8_t { xmlptAll, xmlptPostCity, xmlptMunicipality };

// An entry of the reference lists; SortBy says which key it is compared by.
class TBaseObj : public TSortedObjBase {
public:
  explicit TBaseObj(TListSortType sortBy) : SortBy(sortBy) {}
  const char* ClassName() const override { return "TBaseObj"; }
  const TListSortType SortBy;
};

class TKomNrObj : public TBaseObj {
public:
  explicit TKomNrObj(uint16_t komNr) : TBaseObj(TListSortType::lstNo), KomNr(komNr) {}
  const char* ClassName() const override { return "TKomNrObj"; }
  bool Equals(const TObjBase* obj) const override;
  bool Less(const TObjBase* obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  uint16_t KomNr;
};

// A postcode with its town; sorted by postcode (lstPost) or by town (lstCity).
class TPostNrByNavnObj : public TBaseObj {
public:
  TPostNrByNavnObj(TListSortType sortBy, uint16_t postNr, const std::string& byNavn);
  const char* ClassName() const override { return "TPostNrByNavnObj"; }
  bool Equals(const TObjBase* obj) const override;
  bool Less(const TObjBase* obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  uint16_t PostNr;
  std::string ByNavn;
  std::unique_ptr<TSortedObjList> KomNumre;  // of TKomNrObj
};

// One municipality's rates for one year, in per cent (land tax as the file gives it).
class TSatserObj : public TBaseObj {
public:
  TSatserObj(uint16_t komNr, uint16_t aar, double amtPct = 0, double komPct = 0,
             double kirkePct = 0, double grundskyldPr = 0, double amtGrundskyldPr = 0);
  const char* ClassName() const override { return "TSatserObj"; }
  bool Equals(const TObjBase* obj) const override;
  bool Less(const TObjBase* obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  uint16_t KomNr, Aar;
  double AmtPct, KomPct, KirkePct, GrundskyldPr, AmtGrundskyldPr;
};

// A municipality; sorted by name (lstName) or number (lstNo).
class TKomObj : public TBaseObj {
public:
  TKomObj(TListSortType sortBy, const std::string& komNavn, uint16_t komNr, uint16_t nytNr = 0,
          uint16_t foersteAar = 0, uint16_t sidsteAar = 0, uint16_t startAar = 0);
  const char* ClassName() const override { return "TKomObj"; }
  bool Equals(const TObjBase* obj) const override;
  bool Less(const TObjBase* obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  std::string KomNavn;
  uint16_t KomNr = 0, NytNr = 0, FoersteAar = 0, SidsteAar = 0, StartAar = 0;
  std::unique_ptr<TSortedObjList> Satser;  // of TSatserObj

  // Whether the entry stands for its successor NytNr in Year.
  bool ReplacedIn(uint16_t year) const { return FoersteAar != 0 && FoersteAar <= year; }

private:
  void AssignFields(TListSortType sortBy, const std::string& komNavn, uint16_t komNr,
                    uint16_t nytNr, uint16_t foersteAar, uint16_t sidsteAar, uint16_t startAar);
};

// Municipality KomNr is replaced by NytNr from FoersteAar on.
class TKomSkiftObj : public TBaseObj {
public:
  TKomSkiftObj(uint16_t komNr, uint16_t nytNr, uint16_t foersteAar)
      : TBaseObj(TListSortType::lstNo), KomNr(komNr), NytNr(nytNr), FoersteAar(foersteAar) {}
  const char* ClassName() const override { return "TKomSkiftObj"; }
  bool Equals(const TObjBase* obj) const override;
  bool Less(const TObjBase* obj) const override;
  std::unique_ptr<TSortedObjBase> MakeCopy() const override;
  std::string ObjToStr() const override;

  uint16_t KomNr, NytNr, FoersteAar;
};

// Positions of the linked selectors in their component.
enum TSelectorPos : int { selPostNr = 0, selByNavn = 1, selKomNavn = 2, selKomNr = 3 };

// What the component needs of a drop-down selector (the windowed ones implement it).
class IPostByKomSelector {
public:
  virtual ~IPostByKomSelector() = default;
  // Clears the text and the items, then adds the text of each entry that ItemVisible accepts.
  virtual void FillItems(const TSortedObjList& list) = 0;
  virtual bool ItemVisible(const TBaseObj& entry) const = 0;
  virtual std::string GetText() const = 0;
  virtual int ItemCount() const = 0;
  virtual std::string ItemText(int index) const = 0;
  // The item with that text without regard to case, or -1.
  virtual int IndexOfItem(const std::string& text) const = 0;
  // Sets the selection without a change notice (-1: none).
  virtual void SetItemIndexQuiet(int index) = 0;
  // Selects with a change notice (-1: none).
  virtual void SelectIndex(int index) = 0;
  virtual void ClearItems() = 0;
  // Adds at the end, or at its alphabetical place while sorted.
  virtual void AddItem(const std::string& text) = 0;
  virtual void SetSorted(bool sorted) = 0;
  // Selects the item with that text (without regard to case), false when there is none; an
  // empty text clears the selection.
  virtual bool SelectValue(const std::string& text) = 0;
  // The component gave this selector's place to another one.
  virtual void LinkTaken() = 0;
};

// A list of change entries that the component keeps owning: the container is the caller's.
class TBorrowedObjList : public TSortedObjList {
public:
  ~TBorrowedObjList() override { RemoveAll(); }
};

// A non-visual component of the data layer, so it carries the kit component's texts itself
// rather than deriving from the kit's (windowed) component root.
class TPostByKomLink {
public:
  TPostByKomLink();
  ~TPostByKomLink();
  TPostByKomLink(const TPostByKomLink&) = delete;
  TPostByKomLink& operator=(const TPostByKomLink&) = delete;
  const char* ClassName() const { return "TPostByKomLink"; }

  std::string Author = "No details";
  std::string Date = "2005";
  std::string Version = "1.00";
  std::vector<std::string> Description;

  const std::string& GetXMLFile() const { return XMLFile; }
  // Trimmed; a name that does not exist raises and keeps the old one.
  void SetXMLFile(const std::string& name);
  TXMLParseType XMLParseType = TXMLParseType::xmlptAll;
  uint16_t GetAppYear() const { return AppYear; }
  void SetAppYear(uint16_t year);  // ignored unless above 2000
  bool GetKomLinkToPostBy() const { return KomLinkToPostBy; }
  void SetKomLinkToPostBy(bool value);
  const std::string& GetDataVersion() const { return DataVersion; }
  bool ParseNeeded() const { return ParseNeededFlag; }

  // Reads the file once, then refills the linked selectors. A file that is not well-formed or
  // holds a value out of range raises naming the file and line; the lists are then unchanged.
  void ActivateLink();
  // Reads the file from a buffer instead; FileName names it in messages.
  void ActivateFromBuffer(const std::string& buffer, const std::string& fileName);

  std::string GetByNavn(uint16_t postNr) const;
  uint16_t GetPostNr(const std::string& byNavn) const;  // 65535 when unknown
  std::string GetKommuneNavn(uint16_t komNr) const;
  int16_t GetKommuneNr(const std::string& komNavn) const;  // -1 when unknown
  // The rates of the year or the nearest earlier one; none for an unknown municipality; a
  // municipality without rates at or before Aar raises.
  const TSatserObj* GetSatser(uint16_t komNr, uint16_t aar) const;
  // As GetSatser, but none instead of the error when no rates exist.
  const TSatserObj* FindSatser(uint16_t komNr, uint16_t aar) const;
  std::unique_ptr<TBorrowedObjList> GetKomSkiftFra(uint16_t komNr) const;
  std::unique_ptr<TBorrowedObjList> GetKomSkiftTil(uint16_t nytNr) const;

  void Assign(const TPostByKomLink& other);

  // Registers Selector at its position; one already there is told that it lost its link.
  void LinkSelector(TSelectorPos pos, IPostByKomSelector* selector);
  // Forgets Selector if it is the one at Pos.
  void ForgetSelector(TSelectorPos pos, const IPostByKomSelector* selector);
  IPostByKomSelector* GetSelector(TSelectorPos pos) const { return Selectors[pos]; }
  // Forgets all four selectors without telling them.
  void UnlinkControls() { Selectors.fill(nullptr); }
  void FillControls();
  // A linked selector's text changed: keeps its partners in step.
  void NotifyChange(TSelectorPos pos, const IPostByKomSelector* selector);
  // Sets the selectors from stored values; true when the postcode or town, or the
  // municipality name or number, could be selected.
  bool InitControls(uint16_t postNr, const std::string& byNavn, const std::string& komNavn,
                    uint16_t komNr);
  // Selects Text, after normalising it through the lookups, in the selector at Pos.
  bool SetControlValue(TSelectorPos pos, const std::string& text);

  const TSortedObjList& PostList() const { return *PostNrList; }
  const TSortedObjList& CityList() const { return *ByNavnList; }
  const TSortedObjList& NameList() const { return *KomNavnList; }
  const TSortedObjList& NoList() const { return *KomNrList; }
  const TSortedObjList& SkiftList() const { return *KomSkiftList; }

private:
  const TKomObj* FindKomNr(uint16_t komNr) const;
  const TKomObj* FindKomNavn(const std::string& komNavn) const;
  const TSatserObj* LookupSatser(uint16_t komNr, uint16_t aar, bool raise) const;
  void UpdateKommuneLists(TSelectorPos from);

  std::string XMLFile;
  uint16_t AppYear;
  bool KomLinkToPostBy = true;
  std::string DataVersion;
  bool ParseNeededFlag = true;
  std::array<IPostByKomSelector*, 4> Selectors{};
  std::unique_ptr<TSortedObjList> PostNrList, ByNavnList, KomNavnList, KomNrList, KomSkiftList;
};

// "800" becomes "0800".
std::string FormatPostNr(uint16_t postNr);
// A selector's text as a number: 65535 when it is not a decimal number; a number outside
// 0..65535 raises ERangeError.
uint16_t SelectorNumber(const std::string& text);
// Text that must be a decimal number; other text raises, as does a number beyond 0..65535.
uint16_t StrToWord(const std::string& text);
