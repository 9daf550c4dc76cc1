/*
 * Produces the generated parts of the guide and one rules source file from a rules database.
 * GuideSections loads the rules once and lets a series of functions fill a map from section name
 * to Markdown text. UpdateGuide takes such a map and swaps the text between each pair of markers,
 * failing when markers and map do not match. PackageCostsSource prices each package for each
 * profession and writes the rows as bar-separated text.
 */
#include "rules_guide.h"

#include <set>

#include "guide_internal.h"

namespace varnholt::tools {

namespace {

// The spaces belong to the markers, so the name between them is cut out without any. A marker
// typed without the space after the colon is not recognised and stays plain text.
const std::string kBegin = "<!-- generated: ";
const std::string kBeginClose = " -->";
const std::string kEnd = "<!-- end generated -->";

}  // namespace

std::map<std::string, std::string> GuideSections(db::Database& database) {
    const validation::RulesData rules(database);
    const guide::GuideData data(rules);
    std::map<std::string, std::string> sections;
    guide::AddStatSections(sections);
    guide::AddPeopleSections(data, sections);
    guide::AddProfessionSections(data, sections);
    guide::AddSkillSections(data, sections);
    guide::AddMagicSections(data, sections);
    guide::AddPackageSections(data, sections);
    guide::AddBackgroundSections(data, sections);
    guide::AddStatementSections(data, sections);
    return sections;
}

std::string UpdateGuide(const std::string& guide, const std::map<std::string, std::string>& sections) {
    std::string updated;
    std::set<std::string> placed;
    size_t at = 0;
    while (true) {
        const size_t begin = guide.find(kBegin, at);
        if (begin == std::string::npos) break;
        const size_t nameEnd = guide.find(kBeginClose, begin + kBegin.size());
        if (nameEnd == std::string::npos) throw GuideError("a generated-section marker is not closed with \" -->\"");
        const std::string name = guide.substr(begin + kBegin.size(), nameEnd - begin - kBegin.size());
        const size_t end = guide.find(kEnd, nameEnd);
        const size_t next = guide.find(kBegin, nameEnd);
        // npos is the largest size_t, so when no further section follows, next < end is false and
        // the last section passes.
        if (end == std::string::npos || next < end)
            throw GuideError("the generated section \"" + name + "\" has no end marker before the next section");
        const auto section = sections.find(name);
        if (section == sections.end()) throw GuideError("there is no generated section named \"" + name + "\"");
        updated += guide.substr(at, nameEnd + kBeginClose.size() - at) + "\n\n" + section->second + "\n";
        placed.insert(name);
        // Resumes at the end marker, not after it, so the next copy carries it over. The old
        // section text is skipped, which lets an updated guide be updated again without growing.
        at = end;
    }
    updated += guide.substr(at);
    for (const auto& [name, text] : sections)
        if (!placed.count(name)) throw GuideError("the guide does not place the generated section \"" + name + "\"");
    return updated;
}

std::string PackageCostsSource(db::Database& database) {
    const validation::RulesData rules(database);
    const validation::ValueRules values = validation::ReadValueRules(rules);
    std::string text =
        "# Development-point cost of every package for every profession, by the package value model of\n"
        "# docs/rules.md: 8 for each stat gain roll, plus 80% of what the rest is worth to the profession\n"
        "# (its ranks at what the profession pays for them by hand, skill types included, its money and\n"
        "# its items), rounded. The validator keeps every cost within 70% to 90% of that worth, plus the\n"
        "# rolls. rules_guide --package-costs writes this file from the model.\n"
        "IDProfession | IDPackage | Cost\n";
    // Pads to the widths of the header names, 12 and 9 characters. The max keeps a longer value
    // whole, where a plain resize would cut it.
    auto pad = [](std::string value, size_t width) {
        value.resize(std::max(value.size(), width), ' ');
        return value;
    };
    for (const validation::ProfessionCosts& profession : values.professions) {
        text += "\n# " + std::to_string(profession.id) + " " + profession.name + "\n";
        for (const validation::PackageContents& package : values.packages)
            text += pad(std::to_string(profession.id), 12) + " | " + pad(std::to_string(package.id), 9) + " | " +
                    std::to_string(validation::WorthOf(package, profession, values.skills).price()) + "\n";
    }
    return text;
}

}  // namespace varnholt::tools
