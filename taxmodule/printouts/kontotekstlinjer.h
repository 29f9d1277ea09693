// Printout lines made of an account text and a computed detail: months at a monthly amount,
// days of a 360-day year at an amount, or a rate put into the text.
#pragma once

#include <cstdint>
#include <string>

// The account texts file in the program's folder.
std::string GetKontoTekstFilePath();
// " (" Days " dage / " Total " dage)"; empty when either is 0.
std::string DaysText(int32_t days, int32_t total);
// The text, and when Months is not 0: " ", the months, " mdr. á kr. " and the monthly amount.
void KontoTekstMonths(int32_t textNo, std::string& line, double months, double monthlyAmount);
// The text, " ", DaysText(Days, 360), " * " and the amount.
void KontoTekstDays(int32_t textNo, int32_t days, std::string& line, double amount);
// The text with every "xx" replaced by the estate's settlement limit of the income year: 25913
// and 25917 by the limit for a death before 15 March 2006 or the later one, by the death date;
// 25914 by the repayment limit; other texts lose the "xx".
void KontoTekstRate(int32_t textNo, std::string& line, uint16_t doedDato, uint16_t aar = 2009);

// The same lines with the texts from another account texts file.
void KontoTekstMonths(const std::string& ktoFile, int32_t textNo, std::string& line, double months,
                      double monthlyAmount);
void KontoTekstDays(const std::string& ktoFile, int32_t textNo, int32_t days, std::string& line, double amount);
void KontoTekstRate(const std::string& ktoFile, int32_t textNo, std::string& line, uint16_t doedDato,
                    uint16_t aar = 2009);
