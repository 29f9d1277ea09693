// Last year's business data carried into this year's: the opening data of the businesses that
// continue (mode 1), or every business and each person's data as they stood (mode 2), read from
// the business block of last year's customer file in last year's layout.
#pragma once

#include <functional>
#include <string>

#include "business/core/virksession.h"

// Where a transfer's log lines go: the business module's "KVKONV.LOG" in its per-user folder, or
// the conversion library's own log. Empty: nowhere.
using TVirkOverfoerLog = std::function<void(const std::string&)>;

inline constexpr const char* cVirkSidsteAar = "2008";

// Mode 1: the customer part is set up afresh for the customer's name, then every business that
// was not disposed of or converted in full comes with last year's closing balances as its
// opening ones, and each person's scheme data follow. False only when last year's block was not
// found (after the log line and the error box).
bool TransferVirkPrimo(TVirkSession& s, const std::string& lastYearFile, const TVirkOverfoerLog& log);
// Mode 2: every business with all its figures and each person's inputs. False when the block was
// not found or held no business.
bool TransferVirkAlt(TVirkSession& s, const std::string& lastYearFile, const TVirkOverfoerLog& log);

// Clears the business data, sets the customer part up for the customer's name and runs the
// transfer of Kind (1 or 2). On failure the business data are put back as they were, so that a
// later save cannot write an empty block over the customer's businesses.
bool RunVirkTransfer(TVirkSession& s, int kind, const std::string& lastYearFile, const TVirkOverfoerLog& log);

// True when the file holds a business block in last year's layout.
bool HasLastYearVirkData(const std::string& fileName);
// DataFolder/YEAR: the folder of that year's customer files.
std::string GetAarMappe(const std::string& dataFolder, int year);
void ShowVirkNotFound();
