/*
 * Builds a Module the way a call starts one, from the chain-shop flag, then stores the call's
 * arguments in its state.
 */
#include "tests/drilledlens/module_forms.h"

namespace rudevitest {

std::unique_ptr<rudevi::Module> make_module(const rudevi::CallArguments& args) {
  // The Module is built from begin_call before store_arguments can write into its state.
  auto module = std::make_unique<rudevi::Module>(rudevi::begin_call(args.chainShopFlag));
  rudevi::store_arguments(module->state(), args);
  return module;
}

}  // namespace rudevitest
