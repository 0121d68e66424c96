#pragma once

// The program's version: the one place that both the resource scripts and the
// code read.
#define TAGCLEAN_VERSION_MAJOR 1
#define TAGCLEAN_VERSION_MINOR 0
#define TAGCLEAN_VERSION_REVISION 0
#define TAGCLEAN_VERSION_TEXT "1.0.0"
