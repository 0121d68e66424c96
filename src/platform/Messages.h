#pragma once

#include <string>

namespace tagclean {

enum class MessageIcon { Error, Information, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The modal message box of the program: a window on Windows, a recorder in
// tests. A line break in `text` is a single
// CR, a blank line two CRs.
class Messages {
  public:
    virtual ~Messages() = default;
    virtual MessageAnswer ShowMessage(const std::string& text, MessageIcon icon,
                                      MessageButtons buttons, const std::string& caption) = 0;
};

}  // namespace tagclean
