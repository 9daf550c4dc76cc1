#pragma once
// A disk that fails under a folder, for tests of writing files: while a FailingDisk lives, every
// write(), or every fsync(), fdatasync(), sync_file_range() and syncfs(), of a file or folder under that folder
// fails with the error given, as a full or failing disk makes it fail. The test program's own
// definitions of these calls stand in for the C library's and pass every other call on to it.

#include <string>

namespace varnholt::testing {

class FailingDisk {
public:
    enum class Fault { Write, Sync };

    FailingDisk(const std::string& folder, Fault fault, int error);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
};

}  // namespace varnholt::testing
