/*
 * Hands the process arguments to RunOhmira and returns its exit code.
 */
#include "shell/Startup.h"

int main(int argc, char** argv) { return ohmira::shell::RunOhmira(argc, argv); }
