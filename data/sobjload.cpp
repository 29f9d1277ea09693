// The class ids of the tax data model and their load constructors.
#include "data/sobjload.h"

#include "base/strmdsk.h"
#include "data/doedsbo.h"
#include "data/sbemobj.h"
#include "data/sfeltobj.h"
#include "data/sindobj.h"
#include "data/sspcobj.h"
#include "data/underskud.h"
#include "data/virkregnskopl.h"
#include "data/zedikunde.h"

std::unique_ptr<TObjStrmBase> CreateSObj(uint16_t id, TStrmDskObj& s) {
  switch (id) {
    case cIdFelt: return std::make_unique<TSFeltObj>(s);
    case cIdSpc: return std::make_unique<TSSpcObj>(s);
    case cIdSpcLine: return std::make_unique<TSSpcLineObj>(s);
    case cIdSpcBil: return std::make_unique<TSSpcBilObj>(s);
    case cIdSpcEjd: return std::make_unique<TSSpcEjdObj>(s);
    case cIdSpcVirkRegnskOpl: return std::make_unique<TSSpcVirkRegnskOplObj>(s);
    case cIdSpcFelt0: return std::make_unique<TSSpcFelt0Obj>(s);
    case cIdSpcFelt: return std::make_unique<TSSpcFeltObj>(s);
    case cIdSpcFrivillig: return std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>(s);
    case cIdDoubFelt: return std::make_unique<TSDoubFeltObj>(s);
    case cIdBoolFelt: return std::make_unique<TSBoolFeltObj>(s);
    case cIdToggFelt: return std::make_unique<TSToggFeltObj>(s);
    case cIdDateFelt: return std::make_unique<TSDateFeltObj>(s);
    case cIdByteFelt: return std::make_unique<TSByteFeltObj>(s);
    case cIdDoub: return std::make_unique<TSDoubObj>(s);
    case cIdStrengFelt: return std::make_unique<TSStrengFeltObj>(s);
    case cIdFrivillige: return std::make_unique<TSFrivilligeIndbetalingerAfRestskatObj>(s);
    case cIdInd: return std::make_unique<TSIndObj>(s);
    case cIdBem: return std::make_unique<TSBemObj>(s);
    case cIdRepr: return std::make_unique<TSReprObj>(s);
    case cIdUdland: return std::make_unique<TSUdlandObj>(s);
    case cIdKunde: return std::make_unique<TSKundeObj>(s);
    case cIdZediKunde: return std::make_unique<TPrvdZediKundeObj>(s);
    case cIdUnderskudPrev: return std::make_unique<TPrvdUnderskudObjPrev>(s);
    case cIdUnderskudNext: return std::make_unique<TPrvdUnderskudObjNext>(s);
    case cIdDoedsbo: return std::make_unique<TPrvdDoedsboObj>(s);
    default: return nullptr;
  }
}

std::unique_ptr<TObjStrmBase> TSObjLoad::CreateObj(uint16_t classId, TStrmDskObj& stream) {
  if (auto obj = TPrvdObjLoad::CreateObj(classId, stream)) return obj;
  return CreateSObj(classId, stream);
}
