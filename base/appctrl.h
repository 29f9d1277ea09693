// The application controller: every live business object, and the business forms in the
// order of their last activation. One for the program; it outlives every business object.
#pragma once

#include <vector>

#include "base/busiobj.h"

class TfBusinessAnc;

class TAppController {
public:
  TBusinessObjBasicList BusinessObjects{false};
  std::vector<TfBusinessAnc*> RecentForms;  // newest first
  int MaxRecentForms = 10;

  void FormActivated(TfBusinessAnc* form);
  void RemoveForm(TfBusinessAnc* form);
};

// Created on first use and never destroyed, so objects that live until the program ends
// can still leave it.
TAppController& AppController();
