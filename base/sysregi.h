// Registry and INI-file routines shared by the modules of the suite: registry objects by root,
// key and value tests, typed reads and writes of single values; the Windows folder, the
// program's default INI name and single-value INI reads and writes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/registry.h"

// Root codes: 0 the current user's hive, 1 the machine hive; any other value the current user's.
std::unique_ptr<TRegistry> CreateRegistry(uint8_t root);

// Mode 0: Key opened for writing, created when missing. Mode 1: Key opened read-only, only when
// it exists and holds Value. Null when that cannot be done. Raises ERegistryException.
std::unique_ptr<TRegistry> GetRegDB(uint8_t root, const std::string& key, const std::string& value,
                                    uint8_t mode);
// This program's key (the application title's, base/regini.h) for the group Name.
std::string GetAppRegKey(const std::string& name);
bool RegDBValueExists(uint8_t root, const std::string& key, const std::string& value);
bool RegDBKeyExists(uint8_t root, const std::string& key);
// With its sub-keys; false when the key is missing or could not be deleted.
bool DeleteRegDBKey(uint8_t root, const std::string& key);
// False when the key or the value is missing or could not be deleted.
bool DeleteRegDBValue(uint8_t root, const std::string& key, const std::string& value);
// Empty when the key is missing.
std::vector<std::string> GetRegDBValueNames(uint8_t root, const std::string& key);

// Default when the key or the value is missing.
std::string ReadStrFromRegDB(uint8_t root, const std::string& key, const std::string& value,
                             const std::string& defaultValue);
bool ReadBoolFromRegDB(uint8_t root, const std::string& key, const std::string& name,
                       bool defaultValue);
int32_t ReadIntFromRegDB(uint8_t root, const std::string& key, const std::string& name,
                         int32_t defaultValue);
// Floats and date-times are binary values of the 8 bytes of a double; a value of another type or
// size raises ERegistryException.
double ReadFloatFromRegDB(uint8_t root, const std::string& key, const std::string& name,
                          double defaultValue);
double ReadDateTimeFromRegDB(uint8_t root, const std::string& key, const std::string& name,
                             double defaultValue);

// Create Key when missing; raise ERegistryException when it cannot be opened or written.
void WriteBoolToRegDB(uint8_t root, const std::string& key, const std::string& value, bool data);
void WriteIntToRegDB(uint8_t root, const std::string& key, const std::string& value, int32_t data);
void WriteStrToRegDB(uint8_t root, const std::string& key, const std::string& value,
                     const std::string& data);
// Opens Key (created when missing) and runs Changes on it as one TRegistry::Change: the values it
// writes go into the store in one replacement. Raises as the routines above.
void ChangeRegDB(uint8_t root, const std::string& key, const std::function<void(TRegistry& reg)>& changes);
// Values as the string values Prefix1, Prefix2, … of Key, all in one replacement of the store;
// with ClearRest the values after them are emptied too, for as long as they exist.
void WriteStrListToRegDB(uint8_t root, const std::string& key, const std::string& prefix,
                         const std::vector<std::string>& values, bool clearRest = false);
void WriteFloatToRegDB(uint8_t root, const std::string& key, const std::string& value, double data);
void WriteDateTimeToRegDB(uint8_t root, const std::string& key, const std::string& value,
                          double data);

// The Windows folder (platform/folders.h) with a trailing "/".
std::string GetWinDir();
// The program file's name without folder, upper-cased, with the extension ".INI"
// (KVSKAT09.INI for the tax module).
std::string GetDefaultIniName();

// The program's default INI file in the Windows folder, created empty when missing; empty when it
// cannot be made.
std::string MakeDefaultIniName();
// IniFile, or the default INI file when IniFile is empty.
std::string ResolveIniName(const std::string& iniFile);

// An empty IniFile is the program's default INI file (ResolveIniName); a bare name lies in the
// Windows folder. Texts are not cut to 100 characters: paths kept here are often longer on Linux,
// and a cut path silently names another folder.
std::string ReadIniStr(const std::string& iniFile, const std::string& section,
                       const std::string& ident, const std::string& defaultValue);
bool ReadIniBool(const std::string& iniFile, const std::string& section, const std::string& ident,
                 bool defaultValue);
int32_t ReadIniInt(const std::string& iniFile, const std::string& section, const std::string& ident,
                   int32_t defaultValue);
// Written with a decimal comma and no thousands separators; read by TryStrToAmount (base/
// tpstring.h), so a text that is no number gives Default. The system locale plays no part.
double ReadIniFloat(const std::string& iniFile, const std::string& section, const std::string& ident,
                    double defaultValue);
// Raise EIniFileException (base/inifiles.h) when the file cannot be written.
void WriteIniStr(const std::string& iniFile, const std::string& section, const std::string& ident,
                 const std::string& value);
void WriteIniBool(const std::string& iniFile, const std::string& section, const std::string& ident,
                  bool value);
void WriteIniInt(const std::string& iniFile, const std::string& section, const std::string& ident,
                 int32_t value);
void WriteIniFloat(const std::string& iniFile, const std::string& section, const std::string& ident,
                   double value);
// Values as the keys Prefix1, Prefix2, … of Section, all in one replacement of the file; with
// ClearRest the keys after them are emptied too, for as long as they hold a text.
void WriteIniList(const std::string& iniFile, const std::string& section, const std::string& prefix,
                  const std::vector<std::string>& values, bool clearRest = false);
void EraseIniSection(const std::string& iniFile, const std::string& section);
// Deletes the key when it is there, and then the section when no key is left in it.
void DeleteIniKey(const std::string& iniFile, const std::string& section, const std::string& ident);
