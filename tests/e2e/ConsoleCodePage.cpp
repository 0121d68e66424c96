// Prints the output code page of the console it runs in, for the test that
// tagclean-cli.exe gives a console its own code page back.
//   ConsoleCodePage
// Exit status 2 when there is no console.
#include <windows.h>

#include <cstdio>

int main() {
    const UINT codePage = ::GetConsoleOutputCP();
    if (codePage == 0) return 2;
    // No blanks: Wine's console may draw them as moves of the cursor.
    std::printf("output-code-page:%u\n", codePage);
    return 0;
}
