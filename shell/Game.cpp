// Placeholder until the command loop is written: a line is parsed and dispatched.
#include "shell/Game.h"

#include "actions/DispatchVerb.h"
#include "parser/ParseCommand.h"

void StartVoidMoth() {}

void RunCommandLine() {
    if (ParseCommand()) DispatchVerb();
}
