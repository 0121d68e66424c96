#pragma once

namespace tagclean::flatbtn {

// The control's file, which lies beside the program that uses it.
inline constexpr const char* kFlatButtonFile = "FLATBTN.OCX";

}  // namespace tagclean::flatbtn
