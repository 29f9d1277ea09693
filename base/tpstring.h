// Small routines for texts, numbers as texts, file and folder names and lookups in constant
// tables. Texts are UTF-8; lengths and columns count characters (one Windows-1252 byte each).
// Paths use "/"; names of existing files are found without regard to case.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "base/exception.h"

// ---- Texts ----

std::string Spaces(int N);
std::string CharStr(char Ch, int Len);
// Blanks on the right up to Len characters; longer texts unchanged.
std::string Pad(std::string_view Text, int Len);
// Ch on the left up to Len characters; longer texts unchanged.
std::string LeftPadCh(std::string_view Text, char Ch, int Len);
std::string LeftZeroPad(std::string_view Text, int Width);
// Without leading / trailing / both characters whose code is 32 or less.
std::string TrimLead(std::string_view Text);
std::string TrimTrail(std::string_view Text);
std::string TrimBlanks(std::string_view Text);
std::string RemoveBlanks(std::string_view Text);
// Upper case by the Windows-1252 letters (æøå become ÆØÅ).
std::string UpperStr(std::string_view Text);
std::string ReplaceChar(std::string_view Text, char From, char To);
std::string BlanksToBars(std::string_view Text);
std::string UnderscoreToNewline(std::string_view Text);
// Left to right; the inserted text is not searched again; an empty Find changes nothing.
std::string ReplaceAllStr(std::string_view Find, std::string_view Repl, std::string_view Text);
// Before the first Sub, or the whole text when Sub does not occur.
std::string CopyBefore(std::string_view Text, std::string_view Sub);
// After the first Sub, or empty when Sub does not occur.
std::string CopyAfter(std::string_view Text, std::string_view Sub);
// Head becomes the part of S before the first Separator (all of S when there is none), and S the
// part after it (empty when there is none).
void SplitOff(std::string& S, std::string_view Separator, std::string& Head);
// True with the zero-based offset of the first C in the zero-terminated P; false when C does not
// occur. The zero character is found at the end: Position becomes the length of P.
bool FindCharPos(const char* P, char C, int32_t& Position);
// Compares without regard to case, with æ, ø and å after z (the Danish order of names and keys).
int CompareTextDa(const std::string& a, const std::string& b);
std::string LeftStr(std::string_view Text, int Count);
std::string RightStr(std::string_view Text, int Count);
std::string LastCharOf(std::string_view Text);
std::string CutAtNul(std::string_view Text);
// Text padded to at least Col + length(Insert) - 1 characters, then Insert written from the
// 1-based column Col (columns below 1 count as 1).
std::string PlaceAtColumn(std::string_view Text, std::string_view Insert, int Col);
bool IsAllDigits(std::string_view Text);
// ":" and the address in upper-case hexadecimal; tells objects apart in traces.
std::string HexPtr(const void* P);

// ---- Numbers as texts ----

std::string Long2Str(int32_t Value);
// True with the value; false with Value set to the 1-based position of the first bad character.
bool Str2Long(std::string_view Text, int32_t& Value);
// Trimmed, "0" when empty, every "." removed.
std::string RemoveDots(std::string_view Text);
// FormatAmount without width or thousands.
std::string FloatToShortStr(uint8_t Decimals, double X);
// "0" when X rounds to 0, else the whole number with "." between thousands.
std::string FloatToThousandsStr(double X);

// A text that is no number where a number is required.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Reads an amount as Danish writes it: "." between groups of exactly three digits groups the
// thousands, "," is the decimal mark: "462.000,00", "1.462.000", "-1.234,5", ",5", "300000".
// A "." that groups no thousands ("1.5", "1234.56", "0.00") is refused: read as a decimal point it
// would make "300.000" three hundred. Blanks at both ends are ignored; Value is kept on failure.
bool TryStrToAmount(std::string_view Text, double& Value);

// Reads a rate or percentage, which has no thousands: digits with one "," or "." as the decimal
// mark ("42,5" and "42.5" alike). Blanks at both ends are ignored; Value is kept on failure.
bool TryStrToRate(std::string_view Text, double& Value);

// How an amount is written, for a message that refuses one.
std::string AmountFormatHint();

// The number in Text as TryStrToAmount reads it, or Default when Text is no number.
double StrToFloatDef(std::string_view Text, double Default);

// The rate in Text as TryStrToRate reads it, or Default when Text is no number.
double StrToRateDef(std::string_view Text, double Default);

// 0 for an empty text; otherwise TryStrToAmount, and EConvertError when the text is no number.
double ShortStrToFloat(std::string_view Text);

// A rate: 0 for an empty text; otherwise TryStrToRate, and EConvertError when the text is no
// number. Decimals is the count the caller writes; the text is read by its own decimal mark, so
// "12,5" is 12.5 whatever Decimals says.
double StrToFloatDK(std::string_view Text, uint8_t Decimals);

// ---- File and folder names ----

std::string JustFilename(std::string_view Path);
// Folder part without trailing "/", except the root ("/FILE" gives "/", "FILE" gives "").
std::string JustPathname(std::string_view Path);
std::string JustExtension(std::string_view Name);
// Empty stays empty; otherwise ends with "/".
std::string AddBackSlash(std::string_view Path);
// Trimmed of blanks, without one trailing "/" (the root stays "/").
std::string RemoveTrailingBackslash(std::string_view Path);
std::string StripTrailingBackslash(std::string_view Path);
// Without one trailing "/", no trimming (the root stays "/").
std::string DropFinalBackslash(std::string_view Path);
// A key for comparing two paths: absolute, resolved where it exists, without trailing "/",
// upper-cased. Not a path to open.
std::string ShortPathUpper(std::string_view Path);
// The text before the last "."; empty when there is none.
std::string StripAfterLastDot(std::string_view Name);
// A file beside a customer file: the name before its last ".", ".", Kind and the customer file's
// whole serial number (its extension after the year digit and the kind letter): "12345678.9D12"
// with "cs" gives "12345678.cs12".
std::string KundeSideFilNavn(std::string_view kundeFilNavn, std::string_view kind);
// Without the first "." and the three characters after it ("12345.9D1" gives "12345").
std::string RemoveDotAndExt(std::string_view Name);
bool IsTmpFileName(std::string_view Name);
// Whether Name can name a file: not empty, none of < > | + ? * , and no "//"; a drive part
// before a ":" is at most a letter and the ":"; after the folders a base name is left (a name
// that is only an extension is not).
bool IsValidFileName(std::string_view Name);
bool HasWildcards(std::string_view Name);
// "*" any run (also none), "?" one character, all else equal; case-sensitive.
bool WildMatch(std::string_view Name, std::string_view Mask);

// The existing file or folder whose name equals Path without regard to case, folder by folder
// (an exact match wins). A last part with wildcards matches as a mask, also without regard to
// case. False when nothing is found.
bool FindPathNoCase(std::string_view Path, std::string& Found);
// True when a file or folder (or, for a mask, any match) exists; see FindPathNoCase.
bool PathExists(std::string_view Name);
// Erases the file (found without regard to case); true when that succeeded. Never raises.
bool EraseFileOk(std::string_view Name);

// A path that does not fit a stored field of MaxLen characters.
class EPathTooLong : public Exception {
public:
  using Exception::Exception;
};
// Raises EPathTooLong with a Danish message when Path is longer than MaxLen Windows-1252 bytes:
// a path is never cut to fit a field.
void RequirePathFits(std::string_view Path, std::size_t MaxLen);

// ---- Lookups in constant tables ----

#pragma pack(push, 1)
struct TIntPair {
  int32_t First;
  int32_t Second;
};
struct TRec7 {
  int32_t Key;
  uint8_t Byte4;
  uint8_t Byte5;
  uint8_t Flag6;
};
#pragma pack(pop)
static_assert(sizeof(TIntPair) == 8);
static_assert(sizeof(TRec7) == 7);

bool IntInArray(int32_t Key, std::span<const int32_t> Table);
bool IntInPairArray(int32_t Key, std::span<const TIntPair> Table);
// The second integer of the first pair whose first is Key; 0 when none.
int32_t PairLookup(int32_t Key, std::span<const TIntPair> Table);
bool IntInRec7Array(int32_t Key, std::span<const TRec7> Table);
// Byte4 / Byte5 of the first record whose key is Key; 0 when none.
uint8_t Rec7LookupByte4(int32_t Key, std::span<const TRec7> Table);
uint8_t Rec7LookupByte5(int32_t Key, std::span<const TRec7> Table);
// True when a record whose key is Key has 1 in Flag6.
bool Rec7Flag6Is1(int32_t Key, std::span<const TRec7> Table);
// The number of specification lines of a field for a person and column, of the open customer.
using TFeltLinjeTal = std::function<int(int32_t felt, int person, int kolonne)>;
// True when one of the fields (of the pairs: the first integers) has a line for the person and
// column; the fields are asked in the table's order and the first with lines ends the search.
bool AnyFieldHasLines(std::span<const int32_t> Table, int person, int kolonne, const TFeltLinjeTal& linjer);
bool AnyPairFieldHasLines(std::span<const TIntPair> Table, int person, int kolonne, const TFeltLinjeTal& linjer);

// Text (its first 255 Windows-1252 characters) without every character that occurs in Chars.
std::string RemoveChars(const std::string& Text, const std::string& Chars);
// True when Ch occurs in Text.
bool CharInText(const std::string& Text, char Ch);
