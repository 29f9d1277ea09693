// The members of the master-data and property records by their record names, read and written
// as text: one list per record that covers every byte of it, checked when the tools are built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/ejendomrec.h"
#include "data/stamdatarec.h"

// One member of a record: Antal elements Skridt bytes apart (per person, or an index from 1),
// each of Linier lines LinieSkridt apart. Art: B byte, H int16, W word, T date (word), I int32,
// L date (32 bits), C CPR number (int32), D amount (double, read as typed: "1.234,50"), R a rate,
// share or count (double, "0.87" or "0,87" too), F amount cell (person, column),
// S text (a length byte and Bredde-1 characters), U bytes without a name.
struct TMedlem {
  const char* Navn;
  std::size_t Ofs;
  char Art;
  std::size_t Bredde;
  int Antal = 1;
  std::size_t Skridt = 0;
  int Linier = 1;
  std::size_t LinieSkridt = 0;
};

// Every member of the records in order, the unnamed bytes (Art U) included.
std::span<const TMedlem> StamMedlemmer();
std::span<const TMedlem> EjdMedlemmer();

// How a member is named: NAME, NAME/INDEX (INDEX the person, or from 1), NAME/PERSON/LINE of a
// text with lines, NAME/PERSON[/COLUMN] of an amount cell.
std::string MedlemForm(const TMedlem& m);

// One member's place in a record's bytes.
struct TSted {
  uint8_t* P;
  const TMedlem* M;
  int Person = 1, Kolonne = 1;  // of an amount cell
};

// A member by its name in that form; none when the name is no member, EKvTool for a malformed
// index or person.
std::optional<TSted> FindStam(TStamdataRec& rec, const std::string& name);
std::optional<TSted> FindEjd(TEjendomRec& rec, const std::string& name);

// The member's value as text, and set from text (refused with EKvTool when it does not fit).
std::string GetMedlem(const TSted& s);
void SetMedlem(const TSted& s, const std::string& v);

// The --stamdata arguments stored as the master data window's OK stores them: each member, then
// a deceased person's liability end from the death date, as the window fills it in; an end given
// otherwise is replaced, and Err says so under the tool's name.
void SetStamdata(TStamdataRec& rec, const std::vector<std::pair<std::string, std::string>>& args, std::ostream& err,
                 const char* tool);
