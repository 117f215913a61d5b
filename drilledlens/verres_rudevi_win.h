// One call of the module: the quit confirmation and diagnostics panel made,
// the main form created (libraries, catalogue, photo), the call's values
// stored, the form shown modally until the optician leaves, then the forms
// deleted and the libraries freed. Whatever way the call ends, the host
// finds an answer on the clipboard: the one a leaving path left, or
// "annule".
#pragma once

#include "drilledlens/call_state.h"

namespace rudevi {

void verres_rudevi(const CallArguments& args);

}  // namespace rudevi
