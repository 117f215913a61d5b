// The drilled-lens module's forms driven without the entry: a Module made
// as a call makes it, over which a test makes and shows one form.
#pragma once

#include <memory>

#include "drilledlens/module_win.h"
#include "tests/drilledlens/form_driving.h"

namespace rudevitest {

// The module's state after the entry's first steps with these arguments
// (the scale must be usable).
std::unique_ptr<rudevi::Module> make_module(const rudevi::CallArguments& args);

}  // namespace rudevitest
