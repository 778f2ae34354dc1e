#pragma once

namespace test_support {

// A file system that cannot tell where a file's holes are, as some older and network ones: while
// a HolesUnknown lives, every seek for data or for a hole fails with EINVAL. Link the
// holes_unknown library to use it.
class HolesUnknown {
 public:
  HolesUnknown();
  ~HolesUnknown();
  HolesUnknown(const HolesUnknown&) = delete;
  HolesUnknown& operator=(const HolesUnknown&) = delete;
};

}  // namespace test_support
