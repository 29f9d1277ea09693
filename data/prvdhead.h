// The customer container's header user string (the container mark, file type and the layout
// version of each block kind), the block kinds with their accepted versions, and the names of
// customer files of earlier income years.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Block kinds by block name.
enum : uint8_t {
  BlockKindContainer = 0,
  BlockKindOperatoer = 1,   // "OPERATOERLIST"
  BlockKindAndet = 2,       // any other name
  BlockKindStamdata = 3,    // "STAMDATA"
  BlockKindSkat = 4,        // "SKATKUNDE", "UNDERSKUD"
  BlockKindVirk = 5,        // "VIRKKUNDE"
  BlockKindPr = 6,          // "PRKUNDE"
  BlockKindDoedsbo = 7,     // "DØDSBO"
  BlockKindLbnr = 8,        // "LBNRKOMMENTAR"
  BlockKindOverfoersel = 9  // "OVERFOERSEL"
};

// The layout version this program writes for each kind (entry 0: the container).
inline constexpr std::array<uint16_t, 10> PrvdBlockVersions = {100, 100, 100, 102, 102,
                                                               100, 210, 102, 100, 100};

// The mark text that opens every customer container's header (its first item).
inline constexpr char PrvdContainerMark[] = "PRVD STREAM";
// Separator of the header's items, and the longest joined header.
inline constexpr char PrvdHeaderSeparator = '\x02';
inline constexpr std::string_view PrvdHeaderSeparatorText{&PrvdHeaderSeparator, 1};
// The other separator an earlier year's file may hold: Windows-1252 character 240, as it reads
// into memory (UTF-8).
inline constexpr std::string_view PrvdHeaderSeparator240 = "\xC3\xB0";
inline constexpr std::size_t PrvdHeaderMaxLen = 240;

// File types of the header's third item.
enum : uint8_t { PrvdFileNorm = 0, PrvdFileSyst = 1 };

uint8_t GetBlockKind(const std::string& blockName);

// Every name a block of a customer file is stored under, by this program, its other modules, the
// securities program and earlier years' versions. Any other name in a customer file's bookmarks
// is a damaged one (customer lists and the users file name their blocks otherwise).
inline constexpr std::array<std::string_view, 13> KundeFilBlokNavne = {
    "STAMDATA",      "SKATKUNDE",   "UNDERSKUD", "DØDSBO",    "VIRKKUNDE",     "PRKUNDE", "SKATTILPR",
    "LBNRKOMMENTAR", "OVERFOERSEL", "ANLAEG2SK", "ANLAEG2PR", "VIRKREGNSKOPL", "SKPROBJ"};
bool IsKundeFilBlokNavn(std::string_view name);
// The 13-item header of a new file; a joined text beyond 240 bytes raises
// "SetSubStr:String too long".
std::string BuildHeaderStr(const std::string& description);
// Reads the header for one kind, its items split at Separator. Returns whether the header is a
// customer container's at all; the version read (or its default) is then judged by
// IsVersionAccepted.
bool ReadHeaderInfo(const std::string& header, uint8_t kind, uint16_t& version,
                    std::string& description, uint8_t& fileType,
                    std::string_view separator = PrvdHeaderSeparatorText);
bool IsVersionAccepted(uint16_t version, uint8_t kind);
// Header is widened to 13 items and the kind's item replaced; a header of no items, or a kind
// above 9, is a range error.
std::string SetHeaderKindVersion(const std::string& header, uint8_t kind, uint16_t version);
std::string StampHeaderKindVersion(const std::string& header, uint8_t kind);
// Valid and accepted for the kind; Version gets what the header says.
bool AcceptHeader(const std::string& header, uint8_t kind, uint16_t& version);
// The versions the header of the customer file FileName gives for kinds 0-9 (entry 0 the
// container's), each as ReadHeaderInfo reads it. False, with Versions untouched, when the header
// is empty or the file cannot be read; never raises.
bool ReadFileBlockVersions(const std::string& fileName, std::array<int16_t, 10>& versions);

// The layout a header records beside the one this program writes. A version item is one of
// items 3 to 11 that comes before the description (the last item); a kind without one reads as
// 100. Only a later program writes a header whose container version (item 1) or a kind's
// version is above this program's, or one with items for kinds this program does not know.
struct TPrvdLayout {
  bool Newer = false;
  // Per kind (entry 0 unused): the item holds no number, or one this program neither reads nor
  // writes (below the accepted versions, or a gap among them).
  std::array<bool, 10> Unreadable{};
  std::array<std::string, 10> Items;  // the version items as they stand, empty when absent
};
// Whether the header is a container's at all is ReadHeaderInfo's to say. The tax data's kind is
// left out of Newer when SkipKind names it (its own check refuses a later layout).
TPrvdLayout ReadHeaderLayout(const std::string& header, int skipKind = -1);

// Items of a header text split at the separator (a trailing separator gives an empty last item).
std::vector<std::string> SplitHeaderItems(const std::string& header,
                                          std::string_view separator = PrvdHeaderSeparatorText);

// The layout version of the block last accepted; load constructors of version-dependent
// classes read it. One per program, as the blocks are read on the main thread only.
uint16_t GetLastBlockVersion();
void SetLastBlockVersion(uint16_t version);

// Earlier years' customer files. Digit is the current year's last digit as text, Folder the
// data folder without the year.
int PrevYearDigit(const std::string& digit);
int YearDigitBack(const std::string& digit, int count);
std::string PrevYearFileBase(const std::string& stem, const std::string& folder,
                             const std::string& digit, int year);
std::string YearFileBase(const std::string& stem, const std::string& folder,
                         const std::string& digit, int targetYear, int year);
bool PrevYearFileExists(const std::string& stem, const std::string& folder,
                        const std::string& digit, int year);
bool YearFileExists(const std::string& stem, const std::string& folder, const std::string& digit,
                    int targetYear, int year);
void ListPrevYearFiles(const std::string& stem, const std::string& folder,
                       const std::string& digit, std::vector<std::string>& list, int year);
void ListYearFiles(const std::string& stem, const std::string& folder, const std::string& digit,
                   std::vector<std::string>& list, int targetYear, int year);
