// Opens one link through the program's own launcher, as the About window
// does:
//   OpenLink.exe TARGET-FILE
// where TARGET-FILE holds the link in UTF-8. It runs in the system's own code
// page, not in UTF-8, so that a link the launcher handed to an ANSI call
// would reach the handler changed. Prints the launcher's answer; exits 0 when
// the shell took the link.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "ui/LinkLauncher.h"
#include "ui/win32/Win32LinkShell.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::ifstream file(argv[1], std::ios::binary);
    const std::string target((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
    if (!file && !file.eof()) return 2;
    tagclean::Win32LinkShell shell;
    const std::string answer = tagclean::OpenLink(shell, 0, target);
    std::cout << answer << '\n';
    return answer.empty() ? 0 : 1;
}
