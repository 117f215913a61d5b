// Collects the messages that a calculation asks to show, as
// "caption|text", in their order.
#pragma once

#include <string>
#include <vector>

#include "thickness/call_args.h"

namespace gbvtest {

struct ShownMessages {
  std::vector<std::string> boxes;
  galbex::ShowMessage show() {
    return [this](const std::string& text, const char* caption) { boxes.push_back(std::string(caption) + "|" + text); };
  }
};

}  // namespace gbvtest
