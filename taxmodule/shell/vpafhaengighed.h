// Removing the customer's dependence on the securities module from the main window.
#pragma once

#include "data/kundesession.h"
#include "data/kvanlaeg.h"
#include "data/stamdatarec.h"
#include "data/vpfelter.h"

class QAction;

std::string RemoveVPDependenceQuestion();
// Unless Silent, asks first; on Yes the transferred lines are released (ReleaseVPFields), the
// menu item offers to restore the dependence, the customer's flag is cleared and the customer
// marked changed. AccountsDependent changes nothing.
void RemoveVPDependence(bool silent, TKundeSession& s, const TStamdataRec& stam, bool accountsDependent, bool& done,
                        bool removeAll, QAction* menuItem);
// Shows, enables and captions the dependence item as the synchronisation answered.
void ApplyAnlaegMenu(const TAnlaegMenu& menu, QAction* menuItem);
