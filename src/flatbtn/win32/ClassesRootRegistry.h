#pragma once

#include "flatbtn/ServerRegistration.h"

namespace tagclean::flatbtn {

// ClassesRoot over the real HKEY_CLASSES_ROOT.
class ClassesRootRegistry : public ClassesRoot {
  public:
    bool SetText(const ClassesRootValue& value) override;
    bool RemoveTree(const std::string& key) override;
};

}  // namespace tagclean::flatbtn
