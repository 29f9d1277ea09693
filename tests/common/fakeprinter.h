// A printer object with two printers, as the print engine will offer, for the print dialogs'
// tests.
#pragma once

#include <QPrinter>
#include <string>
#include <vector>

#include "kit/dialogs/tqdlgs.h"

class TFakePrinter : public ITQPrinter {
public:
  std::vector<std::string> Printers() const override { return {"Kontor", "Kælder"}; }
  int PrinterIndex() const override { return Index; }
  void SetPrinterIndex(int i) override { Index = i; }
  int Copies() const override { return CopyCount; }
  void SetCopies(int c) override { CopyCount = c; }
  void GetDeviceSettings(QPrinter& p) const override { p.setPrinterName(QString::fromStdString(Printers()[Index])); }
  void SetDeviceSettings(const QPrinter&) override { ++Settings; }
  int Index = 0, CopyCount = 2, Settings = 0;
};
