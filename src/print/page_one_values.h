#pragma once
// The texts page one prints for its value fields: a character's, or none at all for a blank sheet
// that players fill in by hand.

#include <QString>
#include <map>
#include <utility>

#include "model/character.h"
#include "print/page_one_table.h"

namespace varnholt::print {

class PageOneValues {
public:
    // A blank sheet: every value prints as its write-in line.
    PageOneValues() = default;
    // The figures the character window shows for this character.
    explicit PageOneValues(const model::Character& character);

    bool blank() const { return blank_; }
    // The text of a field (index: the stat or resistance line); empty when it has none.
    QString text(PageOneField field, int index = 0) const;

private:
    void set(PageOneField field, int index, const QString& text);

    bool blank_ = true;
    std::map<std::pair<PageOneField, int>, QString> texts_;
};

}  // namespace varnholt::print
