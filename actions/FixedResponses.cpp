// Placeholder: the handlers of this group are not written yet.
#include "actions/Verbs.h"

void VerbBury() {}
void VerbAwaken() {}
void VerbDevelop() {}
void VerbKnock() {}
void VerbListen() {}
void VerbSellOrBuy() {}
void VerbStand() {}
void VerbSteal() {}
void VerbSpit() {}
void VerbShoot() {}
void VerbSleep() {}
void VerbCheat() {}
void VerbRun() {}
void VerbCrawl() {}
void VerbUndrink() {}
void VerbWrite() {}
void VerbWash() {}
void VerbYell() {}
void VerbAttack() {}
void VerbClimb() {}
void VerbCross() {}
void VerbCut() {}
void VerbDescend() {}
void VerbDo() {}
void VerbEmpty() {}
void VerbFix() {}
void VerbHide() {}
void VerbKick() {}
void VerbKiss() {}
void VerbLight() {}
void VerbLoad() {}
