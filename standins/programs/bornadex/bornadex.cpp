// Stand-in for BORNADEX, the suite's technical-limits program: answers the
// technical limits dialog with the side of the lens pictures it leaves in
// ..\IMAGES (see limits_program.h).
#include "standins/programs/limits_program.h"

int main() { return standin::run_limits_program("bornadex"); }
