#pragma once
// Every window of the program as it opens, in one table, for the tests that check each of them
// (the keyboard's order, the fit on a small screen): how to open it over a generated character,
// and the order Tab walks it in.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "model/character.h"
#include "model/skill_type_rules.h"

namespace varnholt::testing {

// What one window needs beside itself: a generated character (saved, for the character window
// and the roster), the points a level-up dialog spends, a skill choice.
struct Opened {
    model::Character character;
    int16_t pointsLeft = 40;
    std::unique_ptr<model::SkillChoice> choice;
    std::unique_ptr<QWidget> window;
};

using Opener = std::function<void(Opened&)>;

struct WindowCase {
    const char* name;
    Opener open;
    QStringList order;  // object names, from the first focus, as Tab reaches them
};

const std::vector<WindowCase>& EveryWindow();

// The rows of a test's data function over every window: the column "index" into EveryWindow(),
// each row named after its window.
void AddEveryWindowRows();

// The character the windows open over: generated and saved once (call from initTestCase, with
// the shipped rules in place); open() gives each window a fresh copy.
class EveryWindowCharacter {
public:
    EveryWindowCharacter();
    void open(const WindowCase& row, Opened& opened) const;
    // open(), then shows the window and makes it the active one; false when it never became so.
    bool openActive(const WindowCase& row, Opened& opened) const;

private:
    model::Character generated_;
    int32_t savedId_ = 0;
};

}  // namespace varnholt::testing
