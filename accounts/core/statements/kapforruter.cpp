#include "accounts/core/statements/kapforruter.h"

#include "accounts/core/statements/csveksport.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/rootnode.h"

namespace {

void Tilfoej(const char* key, const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
             TBaseNodeObj* node) {
  AddGruppeLinje(key, person, tekst, grupper, par);
  if (node) node->AddLine(tekst, par.Nu, par.Ex);
}

TKapIndNodeObj& Opsparing(TRootNodeObj& rod) {
  return dynamic_cast<TKapIndNodeObj&>(*rod.KapFor->FindKapForNode(3));
}

TKapIndForbrugNodeObj& Forbrug(TRootNodeObj& rod) {
  return dynamic_cast<TKapIndForbrugNodeObj&>(*Opsparing(rod).FindLeaf(3));
}

}  // namespace

void AddKapRegulering(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
                      TRootNodeObj& rod) {
  Tilfoej("Kap_Reg", tekst, par, person, grupper, rod.KapFor->FindKapForNode(1));
}

void AddKapIndtaegt(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
                    TRootNodeObj& rod) {
  Tilfoej("Kap_Opspar_IndSkp", tekst, par, person, grupper, Opsparing(rod).FindLeaf(0));
}

void AddKapZedi(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper, TRootNodeObj& rod) {
  TBaseNodeObj* node = nullptr;
  if (person == 1 || person == 2)
    node = dynamic_cast<TKapIndZediNodeObj&>(*Opsparing(rod).FindLeaf(1)).FindLeaf(person == 1 ? 0 : 1);
  Tilfoej("Kap_Opspar_Zedi", tekst, par, person, grupper, node);
}

void AddKapForbrugListe(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
                        TRootNodeObj& rod) {
  Tilfoej("Kap_Opspar_Priv_List", tekst, par, person, grupper, Forbrug(rod).FindLeaf(0));
}

void AddKapForbrugBeregnet(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
                           TRootNodeObj& rod) {
  TOpgPar vendt = par;
  NegerPar(vendt);
  Tilfoej("Kap_Opspar_Priv_Ber", tekst, vendt, person, grupper, Forbrug(rod).FindLeaf(1));
}
