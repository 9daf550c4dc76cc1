#pragma once
#include "model/rule.h"
