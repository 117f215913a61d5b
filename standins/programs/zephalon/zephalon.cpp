// Stand-in for ZEPHALON, the suite's made-to-measure program: answers the
// technical limits dialog with five values in millimetres (see
// limits_program.h).
#include "standins/programs/limits_program.h"

int main() { return standin::run_limits_program("zephalon"); }
