#pragma once
#include "ui/widget.h"  // a rule that reaches up into the window kit
