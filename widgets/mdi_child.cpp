#include "widgets/mdi_child.h"
