#pragma once
// The failure of a print job or PDF file while the sheet is drawn.

#include <stdexcept>
#include <string>

namespace varnholt::print {

class SheetPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace varnholt::print
