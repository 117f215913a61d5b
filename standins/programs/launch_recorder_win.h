// The body of a stand-in program: records its start (launch_record.h) and
// ends. The files to look for are the program's own unless its scenario
// names others.
#pragma once

#include <string>
#include <vector>

namespace standin {

// 0 once the record is written, 1 when it could not be.
int record_launch(const std::string& program, const std::vector<std::string>& files);

}  // namespace standin
