/*
 * Fills one table of talents and one of flaws per degree, using the local enum as array index 0 to
 * 3. Ranges include both ends and join without a gap: among the Minor talents 60 is still Quick
 * Hands, 61 already Night Eyes.
 */
#include "support/talent_tables.h"

namespace varnholt::testing {

model::TalentTables SmallTalentTables() {
    enum { Lesser, Minor, Major, Greater };
    model::TalentTables tables;
    tables.Talents[Lesser] = {{1, 100, "Keen Nose"}};
    tables.Talents[Minor] = {{1, 60, "Quick Hands", "+10 to Sleight of Hand."},
                             {61, 100, "Night Eyes", "Sees by starlight."}};
    tables.Talents[Major] = {{1, 100, "Iron Will"}};
    tables.Talents[Greater] = {{1, 50, "Storm Blood"}, {51, 100, "Far Sight"}};
    tables.Flaws[Lesser] = {{1, 100, "Stammer", "-5 to Public Speaking."}};
    tables.Flaws[Minor] = {{1, 100, "Limp"}};
    tables.Flaws[Major] = {{1, 100, "Dread of Water"}};
    tables.Flaws[Greater] = {{1, 100, "Cursed"}};
    return tables;
}

}  // namespace varnholt::testing
