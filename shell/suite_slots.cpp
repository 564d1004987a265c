#include "shell/suite_slots.h"

namespace shell {

SuiteSlots gSlots;

}  // namespace shell
