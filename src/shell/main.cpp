// Program entry: hands the start routine to the platform.
#include "platform/app.h"
#include "shell/start.h"

int main() { return plat::run(start); }
