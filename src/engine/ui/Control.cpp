/*
 * Tries the control's own two layout keys before falling back to Box::ReadKey.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Key.h"

namespace torvask::ui {

bool Control::ReadKey(const Key& key)
{
    return key.Into("enabled", enabled) || key.Into("reach", reach) || Box::ReadKey(key);
}

} // namespace torvask::ui
