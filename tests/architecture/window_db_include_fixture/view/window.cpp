#include "db/store.h"  // a window that reads the database itself
