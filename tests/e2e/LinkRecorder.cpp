// Stands in for the mail program and the browser in the link tests. Registered
// in the test's Wine registry as the handler of a scheme, with the command
//   "LinkRecorder.exe" "LOG" "%1"
// it appends the text the shell gave it for "%1" to LOG, one line each.
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ofstream log(argv[1], std::ios::app | std::ios::binary);
    log << argv[2] << '\n';
    return log ? 0 : 1;
}
