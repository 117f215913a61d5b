#include "drilledlens/verres_rudevi_win.h"

#include <optional>

#include "common/win/clipboard.h"
#include "common/win/message_box.h"
#include "drilledlens/main_screen_win.h"
#include "drilledlens/module_texts.h"
#include "drilledlens/module_win.h"

namespace rudevi {
namespace {

void leave_cancelled() {
  // No earlier text may be read as this call's answer.
  if (!clip::write_text(nullptr, kExitCancelled)) clip::clear(nullptr);
}

// Leaves "annule" when the call ends without an answer of its own, also
// when it ends by an exception.
class AnswerOnReturn {
 public:
  explicit AnswerOnReturn(const std::optional<Module>& module) : module_(module) {}
  ~AnswerOnReturn() {
    if (!module_ || !module_->state().exit.answerLeft) leave_cancelled();
  }
  AnswerOnReturn(const AnswerOnReturn&) = delete;
  AnswerOnReturn& operator=(const AnswerOnReturn&) = delete;

 private:
  const std::optional<Module>& module_;
};

}  // namespace

void verres_rudevi(const CallArguments& args) {
  if (!scale_is_usable(args.mmPerPixel)) {
    win::message_box(kUnusableScale);
    leave_cancelled();
    return;
  }
  std::optional<Module> module;  // outlives the answer's guard
  AnswerOnReturn answer(module);
  module.emplace(begin_call(args.chainShopFlag));
  if (module->create_early_forms()) {
    MainScreen main(*module);
    if (main.create()) {
      store_arguments(module->state(), args);
      main.apply_language();
      main.run();
    }
    module->delete_early_forms();
  }
  // Once, after every form is gone: filter, Tracol, Omnexa.
  module->free_libraries();
}

}  // namespace rudevi
