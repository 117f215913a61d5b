/*
 * Builds a call's fresh state in two steps: begin_call sets chain-shop mode and the brand limits,
 * then store_arguments stores the call's values and places the lens box.
 */
#include "drilledlens/module_state.h"

namespace rudevi {

ModuleState begin_call(std::int32_t chainShopFlag) {
  ModuleState state;
  state.call.chainShopMode = chain_shop_mode(chainShopFlag);
  if (!state.call.chainShopMode) {
    // Outside chain-shop mode the defaults 18 and 17 become 17 and 16.
    --state.brands.brandLimit;
    --state.brands.lastBrand;
  }
  return state;
}

void store_arguments(ModuleState& state, const CallArguments& args) {
  state.call = make_call_state(args);
  state.lensBox.x = state.call.pupil1X;
  state.lensBox.y = initial_lens_box_y(state.call.pupil1Y, state.call.initialSpacing);
  state.lensBox.spacing = state.call.initialSpacing;
}

}  // namespace rudevi
