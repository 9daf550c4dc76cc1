#pragma once
// A rules text the model cannot use, naming the table and row it came from; the data layer
// reports it as its own error, the windows show it.

#include <stdexcept>
#include <string>
#include <utility>

namespace varnholt::model {

class BadRulesData : public std::runtime_error {
public:
    BadRulesData(std::string table, std::string row, std::string fault)
        : std::runtime_error(table + " row " + row + ": " + fault),
          table_(std::move(table)),
          row_(std::move(row)),
          fault_(std::move(fault)) {}
    const std::string& table() const { return table_; }
    const std::string& row() const { return row_; }
    const std::string& fault() const { return fault_; }

private:
    std::string table_;
    std::string row_;
    std::string fault_;
};

}  // namespace varnholt::model
